#pragma once
// Experiment 9, "空间立体体积的研究": the solids of tasks 2 to 5 with their keys, the
// scoring of the typed volumes and apex, and the arithmetic of the work area (the
// parallelepiped of a matrix's columns, column operations, the zoom and the determinant
// calculator). Qt Core only: the page, the views and the work area show what is here.

#include "experiments/experiment_model.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace experiments::volumes {

// The experiments' 3×3 matrix (experiments/experiment_model.h), m[row][column].
using experiments::Matrix3;

using Point3 = std::array<double, 3>;

// A vertex array indexed (coordinate, vertex) as the drawers take it: coordinate 0, 1, 2
// is x, y, z (right-handed, y up).
class VertexSet {
public:
    explicit VertexSet(int count = 0) : points_(static_cast<std::size_t>(count), Point3{0, 0, 0}) {}
    double &operator()(int coordinate, int vertex)
    {
        return points_.at(std::size_t(vertex)).at(std::size_t(coordinate));
    }
    double operator()(int coordinate, int vertex) const
    {
        return points_.at(std::size_t(vertex)).at(std::size_t(coordinate));
    }
    const Point3 &vertex(int j) const { return points_.at(std::size_t(j)); }
    Point3 &vertex(int j) { return points_.at(std::size_t(j)); }
    int count() const { return static_cast<int>(points_.size()); }
    // Whether every coordinate is a finite number (a set that is not is never drawn).
    bool isFinite() const;
    bool operator==(const VertexSet &) const = default;

private:
    std::vector<Point3> points_;
};

// The determinant by the rule of Sarrus, in its fixed order of products.
double Det3(const Matrix3 &m);
// The matrix whose columns are a, b and c.
Matrix3 columnsMatrix(const Point3 &a, const Point3 &b, const Point3 &c);
Point3 minus(const Point3 &p, const Point3 &q);
double Distance3(const Point3 &p, const Point3 &q);

// Tenths: rounding moves halves away from zero (2.35 → 2.4, −2.35 → −2.4), truncating
// moves towards zero (2.39 → 2.3, −2.39 → −2.3).
double roundTenths(double v);
double truncTenths(double v);

// The caption of a vertex label, "(x,y,z),", each number in its shortest decimal text.
QString vertexCaption(const Point3 &p);
// The caption of task 5's apex, "( 0, 45.3, 0)": a blank before every number that is
// not negative, no comma after the bracket.
QString apexCaption(const Point3 &p);

// The data of tasks 2 to 5: working arrays (keys and the pyramids' apexes) and the
// shown copies that the views draw, the labels show and picking tests.
struct VolumesTasks {
    VertexSet T2Vtx{8}, T2VtxShown{8};
    VertexSet T3Vtx{4}, T3VtxShown{4};
    VertexSet T4Vtx{7}, T4VtxShown{6};
    VertexSet T5Vtx{9}, T5VtxShown{8};
    std::array<double, 6> TaskAnswer{}; // index 2 to 5
    int t5Passes = 0;                   // passes of task 5's loop in the last draw
};

void SetT2(VolumesTasks &t, const RandomSource &rnd);
void SetT3(VolumesTasks &t, const RandomSource &rnd);
void SetT4(VolumesTasks &t, const RandomSource &rnd);
void SetT5(VolumesTasks &t, const RandomSource &rnd);
// Task 5's two steps: three top vertices at drawn heights, then the fourth where the
// last lateral edge meets their plane. T5One fails (and the loop draws again) when that
// edge runs parallel to the plane or the point is not a finite number.
void T5Three(VolumesTasks &t, const RandomSource &rnd);
bool T5One(VolumesTasks &t);
// The whole draw in the page's order: tasks 3, 2, 4, 5.
void generateVolumes(VolumesTasks &t, const RandomSource &rnd);

// ----- Scoring -----

enum class VolumeMark { Right, Near, Wrong };
struct BoxMark {
    VolumeMark mark = VolumeMark::Wrong;
    int points = 0;
};

// Whether the typed point holds a full-width bracket or comma (typed with a Chinese
// input method); such a point is refused before anything is scored.
bool hasFullWidthPunctuation(const QString &typed);
QString fullWidthMessage(); // "输入格式错误，请检查是否是在英文状态下输入！"

// Reads a typed point "(a,b,c)" after removing every blank: x from the second character
// to the first comma, y up to the next comma, z up to the last character. Each piece is
// read as a number box is; nothing when one is empty, cannot be cut, does not begin with
// a number or holds one no double holds ("1,2,3", "(1,2)", "(x,31.6,0)", "(,31.6,0)").
std::optional<Point3> readPoint(const QString &typed);

// A volume box: full points when the typed number is within `fullTolerance` of the key,
// the partial points when within 1, otherwise none; the edges are decided on the exact
// decimal as typed against the exact key (4571.5 is exactly 1 from 4570.5, so nothing).
// A box that does not begin with a number, or a number too large to hold, is wrong.
BoxMark scoreVolume(const QString &typed, const Ratio &key, const Ratio &fullTolerance, int full, int partial);
// The apex box: 20 when every coordinate is within 0.0001, 10 when every one is within 1,
// each decided exactly against the coordinate as shown. An empty box is wrong.
BoxMark scorePoint(const QString &typed, const Point3 &key);

// The volume of task 2 to 5 computed exactly from the coordinates as the page shows
// them, by the same formula as TaskAnswer (whose doubles lie a hair beside it: 4570.5
// comes out 4570.500000000001). Nothing when a coordinate is not a finite number.
std::optional<Ratio> exactVolume(const VolumesTasks &t, int task);

struct VolumesScore {
    BoxMark answer2, answer3, point, answer4, answer5;
    int total = 0;
};
VolumesScore scoreVolumes(const VolumesTasks &t, const QString &answer2, const QString &answer3, const QString &point,
                          const QString &answer4, const QString &answer5);

// ----- Work area -----

// The parallelepiped spanned by the columns of M: vertex 0 the origin, 1 to 3 the columns,
// 4 = 1 + 2, 5 = 1 + 3, 6 = 2 + 3, 7 = 1 + 2 + 3.
VertexSet MtoV(const Matrix3 &m);
// D from its nine cells, each read by `read` (tagged with its index); cell 3c + r holds
// row r, column c; an empty cell counts 0, one that is no number is refused.
Matrix3 readCells(const std::array<QString, 9> &cells, CellReader &read);
// The text of a D1 or D2 cell: 15 significant digits, no zero before the point, a blank
// before a number that is not negative (" 3", " .5", "-.5").
QString cellText(double value);

enum class ColumnOpOutcome { Refused, Ignored, EqualColumns, Applied };
// Column i plus k times column j (i, j typed, rounded half to even, 1 to 3; k a number or
// a fraction; each box read by `read`, tagged 0 for i, 1 for k, 2 for j; an empty box
// reads 0): `result` = `source` with the operation. A box that is no number is refused;
// columns outside 1 to 3 change nothing; equal columns are refused with
// equalColumnsMessage().
ColumnOpOutcome applyColumnOperation(const Matrix3 &source, const QString &iText, const QString &kText,
                                     const QString &jText, Matrix3 &result, CellReader &read);
QString equalColumnsMessage(); // "您输入的列标相等，错误！请重新输入"

// The work area's zoom: ×1.2 or ÷1.2 per press, kept within MinZoom to MaxZoom; a press
// beyond does nothing.
struct ZoomScale {
    static constexpr float Start = 5.0f;
    static constexpr float MinZoom = 0.05f;
    static constexpr float MaxZoom = 500.0f;
    float value = Start;
    bool zoomIn();
    bool zoomOut();
};

// The determinant calculator: each cell's whole text is one number or fraction, read by
// experiments::cellValue (blanks at its ends allowed; an empty cell is no number); cell k
// is row k div 3, column k mod 3. The result text is "=" and the value, or nothing with
// the number of the first cell that is not a number.
struct CalculatorResult {
    std::optional<QString> text; // "=-3"
    int badCell = -1;            // 0 to 8, when a cell is not a number
};
CalculatorResult calculateDeterminant(const std::array<QString, 9> &cells);
QString calculatorCellMessage(int cell); // the message for a cell that is not a number
QString calculatorRangeMessage();        // the value is beyond what can be held

} // namespace experiments::volumes
