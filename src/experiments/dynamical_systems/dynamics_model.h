#pragma once
// Experiment 6, discrete dynamical systems x(k+1) = A x(k) for 2x2 matrices A: the
// eigen-solver shared by the page and the calculator, the page's generators and
// scorers, and the trajectories and matrix generators of the work area.

#include "experiments/experiment_model.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace experiments {

// A 2x2 matrix row by row: ((a, b), (c, d)).
struct SystemMatrix {
    double a = 0, b = 0, c = 0, d = 0;
};
using Vector2 = std::array<double, 2>;
// The matrix A typed into the four cells a, b, c, d (tags 0 to 3), each read by `read`.
SystemMatrix readSystemMatrix(CellReader &read, const std::array<QString, 4> &cells);

// Two distinct real eigenvalues lambda1 > lambda2 with an eigenvector of each, unrounded:
// v1 has first component 1 and v2 second component 1 where such a vector exists, else
// v1 = (0, 1) and v2 = (1, 0). Nothing when the discriminant is not positive.
struct RealEigen {
    double lambda1 = 0, lambda2 = 0;
    Vector2 v1{}, v2{};
};
double discriminant(const SystemMatrix &m);
std::optional<RealEigen> realEigen(const SystemMatrix &m);

// An eigenvector component as shown: cut toward zero to two decimals after a nudge of
// a tenth of a hundredth (1.234 shows 1.23, 1.2395 shows 1.24).
double cutHundredths(double u);
// Rounded to four decimals, halves away from zero (used for slope keys).
double round4(double s);

// ---- the page Frmtezhenzhi ----

// The kind of the origin: 1 attractor, 2 repeller, 3 saddle.
const std::array<QString, 6> &kindOrders();

struct DynamicsTasks {
    platform::FixedArray<QString, 0, 23> Label1; // the numbers shown in the task texts
    int KindOrderPick = 1;                       // 1 to 6, into kindOrders()
    double CriticalPredation = 0;                // K: p at which the larger eigenvalue is 1
    int kindOfTask(int task) const;              // task 1..3
};

// Draws tasks 1 to 4 and 6 from the one random generator.
DynamicsTasks drawDynamicsTasks();

// Task 4's key, from the matrix its labels show: eigenvectors unrounded, eigenvalues
// rounded half up to four decimals. Nothing when the matrix has no two distinct real
// eigenvalues (the generator never draws such a matrix).
struct EigenTable {
    Vector2 v1{}, v2{};
    double lambda1 = 0, lambda2 = 0;
};
std::optional<EigenTable> tezhengzhi(const DynamicsTasks &tasks);

constexpr int DynamicsBoxCount = 54;
using DynamicsAnswers = std::array<QString, DynamicsBoxCount>;
struct DynamicsScore {
    int total = 0;
    std::array<int, 6> taskPoints{};
    std::array<bool, DynamicsBoxCount> right{};
};
DynamicsScore scoreDynamicsTasks(const DynamicsTasks &tasks, const DynamicsAnswers &typed);

// The lines and slopes keyed by tasks 1 to 4 (exposed for tests and explanations).
struct LineKeys {
    QString attraction, repulsion;
};
LineKeys diagonalLineKeys(int kind, double a, double d);
struct SlopeKeys {
    int kind = 0;
    std::optional<double> attraction, repulsion; // nothing for a vertical direction
};
SlopeKeys slopeKeys(const EigenTable &table);

// Task 6 (2)'s ratio of the two populations when both stay level: at p = K the larger
// eigenvalue is 1 with the eigenvector (1, (1 − x)/y), so the rats per owl (1 − x)/y and
// the owls per rat y/(1 − x), each rounded half up to four decimals. Box 52 is right
// within 0.01 of either.
std::array<double, 2> stableRatios(const DynamicsTasks &tasks);

// ---- the calculator Frms5jisuanqi ----
struct CalculatorResult {
    bool real = false;
    QString lambda1, lambda2;          // numbers, or "(re,im)" pairs
    std::array<QString, 4> components; // v1 upper, lower, v2 upper, lower (real case)
};
CalculatorResult calculateEigen(const SystemMatrix &m);

// ---- the work area Frms5shiyanqu ----
struct Trajectory {
    bool equalEigenvalues = false; // the discriminant is 0: no trajectory
    bool complex = false;
    double lambda1 = 0, lambda2 = 0; // the real case
    double angle = 0, modulus = 0;   // the complex case
    double scale = 0;
    std::vector<Vector2> states; // x(0) .. x(30), ending early at the last finite state
};
Trajectory trajectory(const SystemMatrix &a, const Vector2 &x0);
// A state as the plane shows it: scaled, a coordinate of 10000 or more in size put at
// +10000 (outside the plane).
Vector2 plotPoint(const Vector2 &state, double scale);
// The fill colour of dot k of a draw, as RGB; the draw count selects the scheme.
std::array<int, 3> dotColour(long drawCount, int k);

struct GeneratedMatrix {
    SystemMatrix matrix;
    double lambda1 = 0, lambda2 = 0; // the real generator's eigenvalues
    double c = 0, s = 0;             // the complex generator's core c ± i s
};
GeneratedMatrix generateComplexMatrix();
GeneratedMatrix generateRealMatrix();

} // namespace experiments
