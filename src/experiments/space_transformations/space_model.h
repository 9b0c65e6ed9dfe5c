#pragma once
// Experiment 10, "三维图形变换": the work area's arithmetic without a window. The unit
// cube and its faces, the shared matrices and vertex sets (`shiyan10`), the rank class of
// a step's matrix, the layout from the screen size, the enabled states of the buttons as
// one table, the operations' changes of state, the orbit camera, the letters on the
// faces, the rotation about an axis and the matrix-product calculator. Qt Core only.

#include "experiments/experiment_model.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace experiments::space {

// The experiments' 3×3 matrix (experiments/experiment_model.h), m[row][column].
using experiments::Matrix3;

// A vertex set indexed (coordinate, vertex): v[c][j] is coordinate c (x, y, z) of vertex j.
using VertexSet = std::array<std::array<double, 8>, 3>;
using Point3 = std::array<double, 3>;

Matrix3 identity();
Matrix3 zeroMatrix();
// The ordinary product a × b.
Matrix3 multiply(const Matrix3 &a, const Matrix3 &b);
// m × every vertex.
VertexSet applyMatrix(const Matrix3 &m, const VertexSet &v);
Point3 applyMatrix(const Matrix3 &m, const Point3 &p);
VertexSet scaled(const VertexSet &v, double factor);
// The cells of the work area and the rotation dialog are read by experiments::cellValue,
// the first of nine that is no number found by experiments::unreadableCell.
// A matrix read row by row from nine texts (cell k is row k div 3, column k mod 3), each
// by cellValue; a cell that is no number reads 0 here (callers refuse it first).
Matrix3 matrixFromTexts(const std::array<QString, 9> &texts);
// Why 绘图 or 变换 draws nothing: cell k (row k div 3 + 1, column k mod 3 + 1) of the
// data matrix D or of the transformation matrix A is no number.
QString dataCellMessage(int k);
QString transformCellMessage(int k);

// The unit cube: vertex 0 (0,0,1), 1 (0,1,1), 2 (1,1,1), 3 (1,0,1), 4 the origin,
// 5 (0,1,0), 6 (1,1,0), 7 (1,0,0).
VertexSet unitCube();

enum class Face { Front, Back, Top, Bottom, Right, Left };
struct FaceInfo {
    Face face;
    std::array<int, 4> vertices; // drawing order
    std::array<float, 3> colour; // of the solid
};
// The six faces in drawing order; their vertices give the face walk of 24 vertices
// that the solid, the plane view and the line view follow.
const std::array<FaceInfo, 6> &cubeFaces();
std::array<int, 24> faceWalk();

// The rank class 0 to 3 of a step's matrix, by exact arithmetic on the values as they
// stand: [[1,0,0],[0,1,0],[1,1,0]] is 2, a plane.
int rank(const Matrix3 &m);

// ---------------------------------------------------------------------------------
// Layout of the work area from the screen size in twips (the rules run in order; a
// later rule reads what an earlier one set).
struct WorkAreaLayout {
    QRectF window;
    QRectF pictureOrigin, pictureChange, shapel, shaper;
    std::array<QRectF, 9> text1, text2;
    QRectF bracketL1, bracketR1, bracketL2, bracketR2;
    QRectF labelOria, labelChaa, letterD, letterA;
    QRectF labelOrigin, labelChange, labelHelp;
    // The button column from top to bottom: 绘图, 变换, 旋转, 下一次, 还原, the exchange
    // button, 放大, 缩小, 计算器.
    std::array<QRectF, 9> buttons;
    QRectF help;
};
WorkAreaLayout workAreaLayout(double screenWidthTwips, double screenHeightTwips);

// ---------------------------------------------------------------------------------
// The buttons whose enabled state the operations change, and the table that says how.
enum class Button { Generate, Change, Rotate, NextStep, Initialize, Exchange };
// Computed: decided by the operation from the cells (see the rows that use it).
enum class Set { Keep, On, Off, Saved, Computed };
enum class Operation {
    Load,                    // the end of the load (its 绘图)
    Generate,                // 绘图
    Change,                  // 变换
    Rotation,                // a rotation applied by the rotation dialog
    NextStep,                // 下一次
    Initialize,              // 还原
    ShowInitial,             // exchange to the initial figure
    ShowCurrent,             // exchange back to the current figure
    DataCell,                // a data cell changes: 绘图 on when the values differ from the drawn ones
    TransformCellAfterStep,  // a transformation cell changes after a step: the saved states
    TransformCellBeforeStep, // a transformation cell changes before any step: 变换 on when a
                             // data cell holds text
};
struct StateRow {
    Operation operation;
    std::array<Set, 6> buttons; // in the order of Button
    Set cells;                  // On = unlocked, Off = locked
    Set transformed;            // HasTransformed
    bool saves;                 // the states of 变换, 下一次 and 旋转 are put aside after it
};
const std::vector<StateRow> &stateTable();

// The window's own state besides the shared matrices: the enabled buttons, the locked
// data cells and the members of the window.
struct Buttons {
    std::array<bool, 6> on{};
    bool operator[](Button b) const { return on[std::size_t(b)]; }
    bool &operator[](Button b) { return on[std::size_t(b)]; }
};

// The orbit camera: polar angle from +y and azimuth in degrees, radius, eye position.
struct Camera {
    double theta = 0, phi = 0, radius = 0;
    double x = 0, y = 0, z = 0;
};
// Degrees to radians as the experiment turns them.
inline constexpr double DegreeFactor = 0.017453;
Camera cameraAtLoad();
// One camera step: dy is negated (and written back); a step that would bring the polar
// angle to 0, 180 or beyond is refused as a whole (false).
bool seteyepoint(Camera &camera, double dx, double &dy);

// The zoom count stays within these bounds; a press beyond them changes nothing.
inline constexpr int ZoomLimit = 20;

// The shared state of the work area and the rotation dialog, and the window members.
struct Shiyan10 {
    Matrix3 MatData{}, MatTransform{}, MatRotation{}, MatBefore{}, MatAfter{}, MatBeforeSaved{};
    VertexSet VtxInitial{}, VtxBefore{}, VtxAfter{}, VtxDrawn{}, VtxSwap{};
    Camera camera;

    Buttons buttons;
    bool cellsLocked = false;
    bool HasTransformed = false;
    int ZoomCount = 0;
    int DrawnZoomCount = 0; // the zoom the figure of 绘图 carries
    bool SavedChangeEnabled = false, SavedNextEnabled = false, SavedRotateEnabled = false;
    bool showingInitial = false; // the exchange button reads "显示当前图"
    bool changeVisible = false;  // the right picture is shown
    std::array<double, 9> TypedDataValues{}, DrawnDataValues{};
    std::array<QString, 9> dataTexts, transformTexts;

    QString exchangeCaption() const;

    // The load: camera, identity MatAfter, the start cells (identity data, empty
    // transformation), the cube, then 绘图.
    void load();
    // A data cell or a transformation cell got a new text.
    void setDataText(int k, const QString &text);
    void setTransformText(int k, const QString &text);

    // 绘图 and 变换 draw nothing while a cell of their matrix is no number; the window
    // shows the message these give (empty when every cell reads).
    QString generateRefusal() const;
    QString changeRefusal() const;
    void generate();   // 绘图
    void change();     // 变换
    void nextStep();   // 下一次
    void initialize(); // 还原
    void exchange();   // the exchange button
    void enlarge();    // 放大
    void reduce();     // 缩小
    // A rotation matrix applied as the current step (the rotation dialog's 旋转).
    // Refused (false) while 旋转 is off, as while the initial figure is shown.
    bool applyRotation(const Matrix3 &rotation);

    // The rank class of the current step (chooses the right view).
    int viewRank() const { return rank(MatTransform); }

private:
    void applyRow(Operation operation, bool computed = false);
    void zoom(double factor, int step);
    void readTyped();
};

// The one shared state of the work area and the rotation dialog; zero at program start.
Shiyan10 &shiyan10();

// ---------------------------------------------------------------------------------
// The letters x x d s on a face: seven curves as polylines in cube coordinates.
struct LetterCurves {
    std::vector<std::vector<Point3>> strips; // the seven drawn strips in drawing order
    std::array<Point3, 2> stem;              // the stem of d
};
// The letters of one face as generated, before any matrix.
LetterCurves faceLetters(Face face);
// The letters of a face as a picture draws them: 1.2^zoom · step · data · point.
LetterCurves drawnLetters(Face face, const Matrix3 &data, const Matrix3 &step, int zoomCount);
// The faces in the order the pictures letter them.
inline constexpr std::array<Face, 6> LetterOrder{Face::Front,  Face::Back, Face::Top,
                                                 Face::Bottom, Face::Left, Face::Right};

// ---------------------------------------------------------------------------------
// The rotation dialog: the rotation by the angle (degrees) about the axis, counter-
// clockwise seen from the axis's tip. A zero axis has no direction: nothing.
std::optional<Matrix3> rotationMatrix(double x, double y, double z, double angleDegrees);
struct RotationReading {
    std::optional<Matrix3> matrix;
    QString message; // why nothing is rotated, when it is not
};
// The four boxes of the dialog (axis x, y, z, angle) as typed. A box that is no number
// is refused by name ("旋转轴方向的第3个分量不是一个数…", "旋转角不是一个数…"), the first
// of them in that order.
RotationReading readRotation(const QString &x, const QString &y, const QString &z, const QString &angle);
inline const QString IncompleteRotation = QStringLiteral("参数不全，无法进行旋转");
inline const QString ZeroAxisRotation = QStringLiteral("旋转轴方向不能全为0，无法进行旋转");

// The calculator: the product of the left and the middle grid as texts of the right grid.
// Every cell is read by experiments::cellValue (an empty cell is 0); a cell that is no
// number leaves the product empty and is named by the refusal.
struct CalculatorProduct {
    std::array<QString, 9> cells;
    QString refusal;
    int badCell = -1; // 0 to 8 in the left grid, 9 to 17 in the middle grid
};
CalculatorProduct calculatorProduct(const std::array<QString, 9> &left, const std::array<QString, 9> &right);

} // namespace experiments::space
