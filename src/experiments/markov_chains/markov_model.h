#pragma once
// Experiment 5, Markov chains: the seven generated tasks of the page, their scoring,
// and the computations of the Markov-chain work area.
//
// Matrices are column-stochastic: column j holds the probabilities of moving from
// state j to states 0, 1 and 2. The page keeps its data in labels as number texts;
// the keys of tasks 3 to 7 are computed at submission from what the labels show.

#include "experiments/experiment_model.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <optional>

namespace experiments {

using Vector3 = std::array<double, 3>;

Matrix3 identity3();
// base^n by repeated multiplication from the left; n <= 0 gives the identity.
Matrix3 matrixPower(const Matrix3 &base, long n);
Vector3 multiply(const Matrix3 &m, const Vector3 &x);

// Non-negative entries and every column adding up to 1 (within 1e-9).
bool isStochastic(const Matrix3 &m);
// Regular: some power P^k with k <= 5 has every entry positive. For 3 states a
// primitive matrix shows it by the fifth power, so this is exact.
bool isRegular(const Matrix3 &m);

// The data of the page Frmmaerkefu, as its labels show it.
struct MarkovTasks {
    platform::FixedArray<QString, 0, 56> Labdata; // the task numbers
    platform::FixedArray<QString, 0, 1> LabJD;    // keys of tasks 1 and 2: "1" yes, "0" no
    QString Label1_12;                            // the exponent n of task 3
    QString Label1_19;                            // the step count k of task 4
};

// Draws all seven tasks from the one random generator, in the page's order.
MarkovTasks drawMarkovTasks();
// The 3x3 matrix of a task read back from its labels (row by row from `base`).
Matrix3 labelMatrix(const MarkovTasks &tasks, int base);

constexpr int MarkovBoxCount = 43;
constexpr int MarkovFullScore = 90;
using MarkovAnswers = std::array<QString, MarkovBoxCount>;

struct MarkovScore {
    int total = 0;
    std::array<int, 7> taskPoints{};
    std::array<bool, MarkovBoxCount> right{}; // the boxes to turn green
};

// The accepted conclusions of task 3 (typed text without outer blanks, exactly).
const std::array<QString, 12> &markovConclusions();

MarkovScore scoreMarkovTasks(const MarkovTasks &tasks, const MarkovAnswers &typed);

// Which boxes take a percentage (37 for 37 %) and which a probability (0.37).
enum class AnswerForm { Decimal, Percent, Probability, Text };
AnswerForm markovAnswerForm(int box);

// The Markov-chain work area (Frms7shiyanqu).
namespace markov_area {

// The results it shows, cut to four decimals.
Matrix3 power(const Matrix3 &p, long n);
Vector3 stateAfter(const Matrix3 &p, const Vector3 &x0, long k);

enum class SolveResult { Solved, NoMatrix, Faulty };
struct Solution {
    SolveResult result = SolveResult::Solved;
    bool twoVariables = false;
    Vector3 x{}; // normalised to sum 1 and cut to four decimals; x[1] unused for two variables
};
// The nonzero solution of A x = 0 (3 variables, or 2 typed into the upper-left corner
// when the third row is empty), normalised to sum 1.
Solution nonzeroSolution(const Matrix3 &a);

} // namespace markov_area

} // namespace experiments
