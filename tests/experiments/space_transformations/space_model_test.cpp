/*
 * Checks the work area's model without a window: exact rank, layout in twips, the table of button
 * states, the camera, the letters on the faces, rotations and the matrix calculator. The work-area
 * tests drive one object through its operations in the order a user would, starting with load(),
 * and read back its public state. A step is typed into the transformation cells, change() computes
 * the figure after it, and nextStep() makes that figure the start of the next. Button states are
 * checked along the way, since they decide which operation may follow.
 */
#include "experiments/space_transformations/space_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace experiments::space;

namespace {

Matrix3 rows(std::array<double, 3> a, std::array<double, 3> b, std::array<double, 3> c) { return Matrix3{a, b, c}; }

// Goes through the cell setters instead of writing the matrix, because the setters also switch the
// buttons. The flag chooses the data grid when true and the transformation grid when false.
void typeMatrix(Shiyan10 &s, const Matrix3 &m, bool data)
{
    for (int k = 0; k < 9; ++k) {
        const QString text = experiments::numberText(m[k / 3][k % 3]);
        data ? s.setDataText(k, text) : s.setTransformText(k, text);
    }
}

bool on(const Shiyan10 &s, Button b) { return s.buttons[b]; }

} // namespace

TEST(SpaceRank, ClassesByExactElimination)
{
    struct Case {
        Matrix3 m;
        int rank;
    };
    // The last two rows strain the number range. A fixed tolerance would take 1e-200 for zero and
    // lose a rank, and plain double products such as 1e300 · 2e300 overflow, although the first
    // row is just a multiple of the second.
    const Case cases[] = {
        {identity(), 3},
        {zeroMatrix(), 0},
        {rows({1, 0, 0}, {0, 1, 0}, {1, 1, 0}), 2}, // singular without a zero or proportional row
        {rows({1, 2, 3}, {2, 4, 6}, {0, 0, 1}), 2},
        {rows({1, 1, 1}, {2, 2, 2}, {3, 3, 3}), 1},
        {rows({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), 2},
        {rows({0, 0, 0}, {0, 0, 0}, {0, 0, 5}), 1},
        {rows({1, 2, 3}, {4, 5, 6}, {7, 8, 9}), 2},
        {rows({0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.5, 0.7, 0.9}), 3}, // 0.1+0.4 ≠ 0.5 in doubles
        {rows({1e200, 0, 0}, {0, 1e-200, 0}, {0, 0, 1}), 3},
        {rows({1e300, 2e300, 0}, {1, 2, 0}, {0, 0, 0}), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rank(c.m), c.rank);
}

TEST(SpaceLayout, At1024x768)
{
    // The sizes are in twips, 15 to a pixel here: 1024 · 15 = 15360 and 768 · 15 = 11520. The
    // picture's side is the smaller of 0.4 W and 0.65 H, here 6144 against 7488, and its top is at
    // 0.2 H = 2304.
    const WorkAreaLayout l = workAreaLayout(15360, 11520);
    EXPECT_EQ(l.pictureOrigin, QRectF(384, 2304, 6144, 6144));
    EXPECT_EQ(l.pictureChange, QRectF(8832, 2304, 6144, 6144));
    EXPECT_EQ(l.shapel, l.pictureOrigin);
    EXPECT_DOUBLE_EQ(l.buttons[0].width(), 1536);
    EXPECT_DOUBLE_EQ(l.buttons[0].height(), 614.4);
    EXPECT_DOUBLE_EQ(l.buttons[0].left(), 6912);
    // The column of buttons keeps 5 % of the picture's height free at both ends: 2304 + 0.05 ·
    // 6144 = 2611.2 at the top, and the last button ends at 95 %.
    EXPECT_DOUBLE_EQ(l.buttons[0].top(), 2611.2);
    EXPECT_NEAR(l.buttons[8].bottom(), 2304 + 6144 * 0.95, 1e-9);
    // The columns are 1075 apart. With boxes 975 wide, the middle one is centred at 2968.5 + 487.5
    // = 3456, which is the picture's own centre, 384 + 3072.
    const double lefts[3] = {1893.5, 2968.5, 4043.5};
    const double tops[3] = {576, 1094.4, 1612.8}; // rows 460.8 high, 57.6 apart
    for (int k = 0; k < 9; ++k) {
        EXPECT_DOUBLE_EQ(l.text1[k].left(), lefts[k % 3]);
        EXPECT_NEAR(l.text1[k].top(), tops[k / 3], 1e-9);
        EXPECT_DOUBLE_EQ(l.text1[k].height(), 460.8);
    }
    EXPECT_EQ(l.help.topLeft(), QPointF(13985, 10025));
}

// The rows of both grids never overlap, at any lab size: each row's text shows whole. The
// three rows stand inside their brackets and above the pictures.
TEST(SpaceLayout, GridRowsStandApartInsideTheirBrackets)
{
    for (const auto &[W, H] : {std::pair{15360.0, 11520.0}, std::pair{20490.0, 11520.0}, std::pair{28800.0, 16200.0}}) {
        const WorkAreaLayout l = workAreaLayout(W, H);
        for (const auto *grid : {&l.text1, &l.text2}) {
            // Compares a box with the one below it in the same column, k + 3, which is why k stops
            // before the last row.
            for (int k = 0; k < 6; ++k)
                EXPECT_LT((*grid)[std::size_t(k)].bottom(), (*grid)[std::size_t(k + 3)].top()) << W << " " << k;
            for (int k = 0; k < 9; ++k)
                for (int j = k + 1; j < 9; ++j)
                    EXPECT_FALSE((*grid)[std::size_t(k)].intersects((*grid)[std::size_t(j)])) << W << " " << k << j;
        }
        // The first box stands for the top row and the last for the bottom row, so these two bound
        // the whole grid.
        EXPECT_GE(l.text1[0].top(), l.bracketL1.top());
        EXPECT_LE(l.text1[8].bottom(), l.bracketL1.bottom());
        EXPECT_GE(l.text2[0].top(), l.bracketL2.top());
        EXPECT_LE(l.text2[8].bottom(), l.bracketL2.bottom());
        EXPECT_LT(l.text1[8].bottom(), l.pictureOrigin.top());
        EXPECT_LT(l.text2[8].bottom(), l.pictureChange.top());
    }
}

TEST(SpaceLayout, At1920x1080KeepsTheGridsOfTheUnsquaredPicture)
{
    // Here the height limits the square: 0.65 · 16200 = 10530 is less than 0.4 · 28800 = 11520.
    // The grid is still centred on the wider, unsquared picture, at 720 + 11520 / 2 = 6480, while
    // the square's own centre is at 5985.
    const WorkAreaLayout l = workAreaLayout(28800, 16200);
    EXPECT_EQ(l.pictureOrigin, QRectF(720, 3240, 10530, 10530));
    EXPECT_DOUBLE_EQ(l.pictureChange.left(), 16560);
    EXPECT_DOUBLE_EQ(l.text1[0].left(), 4917.5);
    EXPECT_DOUBLE_EQ(l.text1[1].left() + 975.0 / 2, 6480);
    EXPECT_DOUBLE_EQ(l.pictureOrigin.center().x(), 5985);
    EXPECT_DOUBLE_EQ(l.labelOrigin.top(), 3240 + 10530 + 100);
}

TEST(SpaceLayout, SquareScreenChangesNothingInTheSquare)
{
    const WorkAreaLayout l = workAreaLayout(13000, 8000); // 0.4 W = 0.65 H
    EXPECT_DOUBLE_EQ(l.pictureOrigin.width(), 5200);
    EXPECT_DOUBLE_EQ(l.pictureOrigin.height(), 5200);
}

// The table of enabled states: every row and what it leaves.
TEST(SpaceStateTable, RowsAsDesigned)
{
    using S = Set;
    struct Expect {
        Operation op;
        std::array<Set, 6> buttons;
        Set cells, transformed;
    };
    // ShowInitial switches Change, Rotate and NextStep off, and ShowCurrent gives these three
    // their Saved states back, so the two rows work only as a pair. Change and Rotation have equal
    // rows because both are one step of the figure.
    const Expect expected[] = {
        {Operation::Load, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::On, S::Off},
        {Operation::Generate, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::Keep, S::Keep},
        {Operation::Change, {S::Off, S::Off, S::Off, S::On, S::On, S::Keep}, S::Off, S::On},
        {Operation::Rotation, {S::Off, S::Off, S::Off, S::On, S::On, S::Keep}, S::Off, S::On},
        {Operation::NextStep, {S::Off, S::On, S::On, S::Off, S::Keep, S::On}, S::Keep, S::Keep},
        {Operation::Initialize, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::On, S::Off},
        {Operation::ShowInitial, {S::Keep, S::Off, S::Off, S::Off, S::Keep, S::Keep}, S::Keep, S::Keep},
        {Operation::ShowCurrent, {S::Keep, S::Saved, S::Saved, S::Saved, S::Keep, S::Keep}, S::Keep, S::Keep},
    };
    for (const Expect &e : expected) {
        const auto &table = stateTable();
        // Looked up by operation, so the order of the table's rows does not matter. The assertion
        // after it stops the test before a missing row is dereferenced.
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const StateRow &r) { return r.operation == e.op; });
        ASSERT_NE(row, table.end());
        EXPECT_EQ(row->buttons, e.buttons) << int(e.op);
        EXPECT_EQ(row->cells, e.cells) << int(e.op);
        EXPECT_EQ(row->transformed, e.transformed) << int(e.op);
    }
}

TEST(SpaceWorkArea, LoadState)
{
    Shiyan10 s;
    s.load();
    EXPECT_FALSE(on(s, Button::Generate));
    EXPECT_FALSE(on(s, Button::Change));
    EXPECT_TRUE(on(s, Button::Rotate));
    EXPECT_FALSE(on(s, Button::NextStep));
    EXPECT_FALSE(on(s, Button::Initialize));
    EXPECT_FALSE(on(s, Button::Exchange));
    EXPECT_EQ(s.exchangeCaption(), QStringLiteral("显示初始图"));
    EXPECT_EQ(s.MatBefore, identity());
    EXPECT_EQ(s.MatAfter, identity());
    EXPECT_EQ(s.VtxBefore, unitCube());
    EXPECT_EQ(s.ZoomCount, 0);
    // With phi and theta both at 45 degrees, x and z are 0.7071 · 0.7071 = 0.5 and y is 0.7071, so
    // the eye lies on the unit sphere.
    EXPECT_NEAR(s.camera.x, 0.50000, 1e-5);
    EXPECT_NEAR(s.camera.y, 0.70712, 1e-5);
    EXPECT_NEAR(s.camera.z, 0.49999, 1e-5);
    // Zeros of the initial identity are shown as empty cells, not as "0".
    EXPECT_EQ(s.dataTexts[0], QStringLiteral("1"));
    EXPECT_TRUE(s.dataTexts[1].isEmpty());
}

TEST(SpaceWorkArea, DataCellTogglesGenerate)
{
    Shiyan10 s;
    s.load();
    s.setDataText(0, QStringLiteral("2"));
    EXPECT_TRUE(on(s, Button::Generate));
    // Typing the old value back makes the cells match the drawn figure again, so there is nothing
    // to generate.
    s.setDataText(0, QStringLiteral("1"));
    EXPECT_FALSE(on(s, Button::Generate));
}

TEST(SpaceWorkArea, TwoStretchesAccumulate)
{
    Shiyan10 s;
    s.load();
    const Matrix3 a = rows({2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    typeMatrix(s, a, false);
    EXPECT_TRUE(on(s, Button::Change));
    s.change();
    EXPECT_TRUE(s.changeVisible);
    // The first index is the coordinate and the second the vertex, so this is the x of vertex 7,
    // which starts at 1.
    EXPECT_DOUBLE_EQ(s.VtxAfter[0][7], 2);
    EXPECT_TRUE(s.cellsLocked);
    EXPECT_TRUE(on(s, Button::NextStep));
    EXPECT_FALSE(on(s, Button::Rotate));
    s.nextStep();
    EXPECT_DOUBLE_EQ(s.VtxBefore[0][7], 2);
    EXPECT_TRUE(on(s, Button::Change));
    EXPECT_TRUE(on(s, Button::Exchange));
    // The transformation cells still hold the stretch after nextStep(), so the same matrix is
    // applied to the stretched figure and x becomes 2 · 2 = 4.
    s.change();
    EXPECT_EQ(s.MatAfter, rows({4, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_DOUBLE_EQ(s.VtxAfter[0][7], 4);
}

TEST(SpaceWorkArea, EmptyDataDrawsAtTheOriginAndLeavesChangeOff)
{
    Shiyan10 s;
    s.load();
    // The cells off the diagonal are already empty after loading, so clearing these three empties
    // the whole grid. It reads as the zero matrix and puts each vertex at the origin.
    for (int k : {0, 4, 8})
        s.setDataText(k, QString());
    s.generate();
    EXPECT_EQ(s.VtxBefore, VertexSet{});
    s.setTransformText(0, QStringLiteral("2"));
    EXPECT_FALSE(on(s, Button::Change));
}

TEST(SpaceWorkArea, SingularStepKeepsNextStepAndPaintsChangeNothing)
{
    Shiyan10 s;
    s.load();
    // The other eight cells are empty and count as 0, so this one edit makes the whole
    // transformation zero. A rank of 0 is still a valid step that can be continued from.
    s.setTransformText(0, QStringLiteral("0"));
    s.change();
    EXPECT_EQ(s.viewRank(), 0);
    EXPECT_TRUE(on(s, Button::NextStep));
}

TEST(SpaceWorkArea, ExchangeShowsTheInitialFigureAndKeepsStepsOff)
{
    Shiyan10 s;
    s.load();
    typeMatrix(s, rows({2, 0, 0}, {0, 1, 0}, {0, 0, 1}), false);
    s.change();
    s.nextStep();
    // Copies taken before the exchange, which overwrites VtxBefore and MatBefore with the initial
    // figure. The second exchange must bring back exactly these values.
    const VertexSet current = s.VtxBefore;
    const Matrix3 before = s.MatBefore;
    s.exchange();
    EXPECT_EQ(s.exchangeCaption(), QStringLiteral("显示当前图"));
    EXPECT_EQ(s.VtxBefore, unitCube());
    EXPECT_EQ(s.MatBefore, identity());
    EXPECT_FALSE(on(s, Button::Change));
    EXPECT_FALSE(on(s, Button::Rotate));
    EXPECT_FALSE(on(s, Button::NextStep));
    // Typing a transformation cell while the initial figure shows turns nothing on.
    s.setTransformText(0, QStringLiteral("3"));
    EXPECT_FALSE(on(s, Button::Change));
    EXPECT_FALSE(on(s, Button::Rotate));
    // The refusal must come from the model itself, since a rotation can be asked for without going
    // through a button.
    EXPECT_FALSE(s.applyRotation(identity()));
    s.exchange();
    EXPECT_EQ(s.VtxBefore, current);
    EXPECT_EQ(s.MatBefore, before);
    EXPECT_TRUE(on(s, Button::Change));
    EXPECT_TRUE(on(s, Button::Rotate));
    // NextStep was already off before the first exchange. What returns is the saved state of each
    // button, not a general switching on.
    EXPECT_FALSE(on(s, Button::NextStep));
    // After it the saved states come back on a cell edit.
    s.setTransformText(0, QStringLiteral("2"));
    EXPECT_TRUE(on(s, Button::Change));
}

TEST(SpaceWorkArea, InitializeRestoresTheFigureWithItsZoom)
{
    Shiyan10 s;
    s.load();
    s.enlarge();
    s.enlarge();
    s.setDataText(0, QStringLiteral("2"));
    s.generate(); // drawn at zoom 2
    // Raises the zoom to 3 after the figure was generated at 2. Initializing must go back to the
    // zoom of the generated figure, so x is 2 · 1.2² = 2.88 and not 2 · 1.2³.
    s.enlarge();
    typeMatrix(s, identity(), false);
    s.change();
    s.initialize();
    EXPECT_EQ(s.ZoomCount, 2);
    EXPECT_NEAR(s.VtxBefore[0][7], 2 * 1.44, 1e-12);
    EXPECT_FALSE(s.HasTransformed);
    EXPECT_FALSE(s.cellsLocked);
    EXPECT_FALSE(s.changeVisible);
    EXPECT_TRUE(s.transformTexts[0].isEmpty());
    EXPECT_TRUE(on(s, Button::Rotate));
    EXPECT_FALSE(on(s, Button::Initialize));
}

TEST(SpaceWorkArea, ZoomReturnsAndIsClamped)
{
    Shiyan10 s;
    s.load();
    for (int i = 0; i < 3; ++i)
        s.enlarge();
    for (int i = 0; i < 3; ++i)
        s.reduce();
    EXPECT_EQ(s.ZoomCount, 0);
    EXPECT_NEAR(s.VtxBefore[0][2], 1, 1e-12);
    // More steps than the limit allows, so the surplus ones must leave both the count and the
    // figure alone. The size stays at 1.2 to the power of the limit, and the later reductions
    // count down from there.
    for (int i = 0; i < 100; ++i)
        s.enlarge();
    EXPECT_EQ(s.ZoomCount, ZoomLimit);
    EXPECT_NEAR(s.VtxBefore[0][2], std::pow(1.2, ZoomLimit), 1e-9);
    for (int i = 0; i < 100; ++i)
        s.reduce();
    EXPECT_EQ(s.ZoomCount, -ZoomLimit);
}

TEST(SpaceWorkArea, RotationIsAStep)
{
    Shiyan10 s;
    s.load();
    const auto r = rotationMatrix(0, 0, 1, 90);
    ASSERT_TRUE(r);
    EXPECT_TRUE(s.applyRotation(*r));
    // Vertex 7 starts with x = 1 and y = 0, so a quarter turn about z takes it to x = 0 and y = 1.
    // The cosine of the angle is only near zero, hence the wider tolerance for x.
    EXPECT_NEAR(s.VtxAfter[0][7], 0, 1e-4);
    EXPECT_NEAR(s.VtxAfter[1][7], 1, 1e-9);
    EXPECT_TRUE(on(s, Button::NextStep));
    EXPECT_FALSE(on(s, Button::Rotate));
    EXPECT_TRUE(s.HasTransformed);
    s.nextStep();
    EXPECT_EQ(s.MatBefore, *r);
}

TEST(SpaceCamera, StepsAndRefusals)
{
    Camera c = cameraAtLoad();
    double dy = 0;
    ASSERT_TRUE(seteyepoint(c, 2, dy));
    EXPECT_DOUBLE_EQ(c.phi, 47);
    // The horizontal step wraps round the full circle: 359 + 2 = 361 becomes 1.
    c.phi = 359;
    dy = 0;
    seteyepoint(c, 2, dy);
    EXPECT_DOUBLE_EQ(c.phi, 1);
    // The vertical step is passed by reference and comes back with its sign flipped, so a caller
    // that reuses the variable must set it again before the next call. Theta goes from 45 to 35.
    dy = 10; // upwards drag of 10: theta + (−10)
    seteyepoint(c, 0, dy);
    EXPECT_DOUBLE_EQ(dy, -10);
    EXPECT_DOUBLE_EQ(c.theta, 35);
    const Camera before = c;
    // Flipped to +145 and added to 35 this gives exactly 180, so the bound itself is refused. A
    // refusal is all or nothing: phi stays too, although its step of 5 would be possible alone.
    dy = -145; // theta would reach 180
    EXPECT_FALSE(seteyepoint(c, 5, dy));
    EXPECT_EQ(c.phi, before.phi);
    EXPECT_EQ(c.theta, before.theta);
}

TEST(SpaceLetters, FrontFaceSpans)
{
    const LetterCurves l = drawnLetters(Face::Front, identity(), identity(), 0);
    ASSERT_EQ(l.strips.size(), 7u);
    // The minima start at 1 and the maxima at 0, the far ends of the unit face, so the first point
    // on the face replaces them.
    double minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (int s : {0, 1}) // the first x
        for (const Point3 &p : l.strips[std::size_t(s)]) {
            minU = std::min(minU, p[0]), maxU = std::max(maxU, p[0]);
            minV = std::min(minV, p[1]), maxV = std::max(maxV, p[1]);
            EXPECT_EQ(p[2], 1);
        }
    EXPECT_NEAR(minU, 1.0 / 32, 1e-6);
    EXPECT_NEAR(maxU, 7.0 / 32, 1e-6);
    EXPECT_NEAR(minV, 13.0 / 32, 1e-3);
    EXPECT_NEAR(maxV, 19.0 / 32, 1e-3);
    EXPECT_NEAR(l.stem[0][1], 3.0 / 8, 1e-12);
    EXPECT_NEAR(l.stem[1][1], 3.0 / 4, 1e-12);
    EXPECT_EQ(l.strips[4].size(), 201u);
    EXPECT_EQ(l.strips[6].size(), 270u);
}

TEST(SpaceLetters, MatricesAndZoom)
{
    const LetterCurves back = faceLetters(Face::Back);
    const LetterCurves front = faceLetters(Face::Front);
    EXPECT_NEAR(back.strips[5][10][0], front.strips[5][10][0], 1e-15);
    // The back face carries the same curves at the same x, not mirrored, and differs in lying at z
    // = 0 where the front lies at z = 1.
    EXPECT_EQ(back.strips[5][10][2], 0);
    const LetterCurves zoomed = drawnLetters(Face::Front, identity(), identity(), 2);
    EXPECT_NEAR(zoomed.stem[1][1], 0.75 * 1.44, 1e-12);
    const LetterCurves flat = drawnLetters(Face::Front, zeroMatrix(), identity(), 0);
    EXPECT_EQ(flat.stem[0], (Point3{0, 0, 0}));
    const Matrix3 stretch = rows({2, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const LetterCurves stretched = drawnLetters(Face::Front, stretch, stretch, 0);
    // Both matrices are applied one after the other, so the stem's x of 11/16 is doubled twice.
    EXPECT_NEAR(stretched.stem[0][0], 4 * 11.0 / 16, 1e-12);
}

TEST(SpaceRotation, AxisAngleAndRefusals)
{
    const auto r = rotationMatrix(0, 0, 1, 90);
    ASSERT_TRUE(r);
    const Matrix3 expect = rows({0, -1, 0}, {1, 0, 0}, {0, 0, 1});
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR((*r)[i][j], expect[i][j], 1e-4);
    // A turn of 120 degrees about the diagonal carries x to y, y to z and z to x. The second axis
    // is twice as long and must give the same matrix, so the axis is normalised first.
    const auto a = rotationMatrix(1, 1, 1, 120), b = rotationMatrix(2, 2, 2, 120);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(applyMatrix(*a, Point3{1, 0, 0})[1], 1, 1e-4);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR((*a)[i][j], (*b)[i][j], 1e-15);
    EXPECT_EQ(rotationMatrix(1, 0, 0, 0), identity());

    // An axis of zeros has no direction and so gives a message and no matrix. An empty box is told
    // apart from it as incomplete.
    EXPECT_EQ(readRotation("0", "0", "0", "90").message, ZeroAxisRotation);
    EXPECT_FALSE(readRotation("0", "0", "0", "90").matrix);
    EXPECT_EQ(readRotation("1", "", "1", "90").message, IncompleteRotation);
    EXPECT_EQ(readRotation("1", "1", "1", "").message, IncompleteRotation);
    EXPECT_TRUE(readRotation(" ", "1", "0", "30").matrix); // blanks are not empty: 0
    // A box that is no number is named, the first of x, y, z and the angle.
    EXPECT_EQ(readRotation("2x", "1", "0", "30").message,
              experiments::cellRefusal(QStringLiteral("旋转轴方向的第1个分量")));
    EXPECT_EQ(readRotation("1", "1/", "-", "30").message,
              experiments::cellRefusal(QStringLiteral("旋转轴方向的第2个分量")));
    EXPECT_EQ(readRotation("1", "1", "abc", "30").message,
              experiments::cellRefusal(QStringLiteral("旋转轴方向的第3个分量")));
    EXPECT_EQ(readRotation("1", "1", "1", "90度").message,
              QStringLiteral("旋转角不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_FALSE(readRotation("1", "1", "1", "90度").matrix);
    EXPECT_TRUE(readRotation("1/2", "0", "1/2", "45/2").matrix);
}

TEST(SpaceCalculator, ChainedProduct)
{
    // The empty cells stand for 0, which makes this the identity, so the first product gives back
    // the second matrix unchanged.
    const std::array<QString, 9> id{"1", "", "", "", "1", "", "", "", "1"};
    const std::array<QString, 9> b{"1", "2", "0", "0", "1", "0", "3", "0", "1"};
    const auto first = calculatorProduct(id, b).cells;
    EXPECT_EQ(first, b);
    const auto second = calculatorProduct(first, b).cells;
    // The second product is b times itself. Its last row is 3 · (1, 2, 0) + (3, 0, 1) = (6, 6, 1).
    EXPECT_EQ(second, (std::array<QString, 9>{"1", "4", "0", "0", "1", "0", "6", "6", "1"}));
    // A fraction is its value (once "1/2" read as 1), an empty cell 0.
    const std::array<QString, 9> half{"1/2", "", "", "", "0.5", "", "", "", "1/3"};
    const CalculatorProduct h = calculatorProduct(half, id);
    EXPECT_TRUE(h.refusal.isEmpty());
    EXPECT_EQ(h.cells[0], QStringLiteral("0.5"));
    EXPECT_EQ(h.cells[4], QStringLiteral("0.5"));
    EXPECT_EQ(h.cells[8], QStringLiteral("0.333333333333333"));
    // A cell that is no number (once "abc" read as 0) gives no product and is named.
    std::array<QString, 9> bad = b;
    // The bad cell's number runs through both matrices: 9 cells of the first plus index 5 gives
    // 14. Index 5 is row 2, column 3 in the message, which counts from 1.
    bad[5] = QStringLiteral("abc");
    const CalculatorProduct refused = calculatorProduct(id, bad);
    EXPECT_EQ(refused.cells, (std::array<QString, 9>{}));
    EXPECT_EQ(refused.badCell, 14);
    EXPECT_EQ(refused.refusal, QStringLiteral("第二个矩阵第2行第3列不是一个数，请输入整数、小数或分数（如 4/5）"));
}
