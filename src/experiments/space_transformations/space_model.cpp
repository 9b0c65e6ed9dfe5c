/*
 * Keeps the state of a work area that carries a cube through a data matrix and then through one
 * 3×3 step after another, along with the geometry, exact rank, layout and dialog readings it
 * needs. generate puts the figure in VtxBefore, change or applyRotation puts the stepped figure in
 * VtxAfter, and nextStep makes that result the new start. These operations are guarded by their
 * button flags and end in applyRow, which takes the next flags from stateTable, so the permitted
 * order lives in that table. MatBefore and MatAfter gather the steps without the data matrix. load
 * must run before the rest.
 */
#include "experiments/space_transformations/space_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace experiments::space {

Matrix3 identity()
{
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        m[i][i] = 1;
    return m;
}

Matrix3 zeroMatrix() { return Matrix3{}; }

// Gives a·b, in which b acts first. Callers that add a step therefore pass the newer matrix as a.
Matrix3 multiply(const Matrix3 &a, const Matrix3 &b)
{
    Matrix3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return r;
}

// The eight vertices are the columns of v: v[i][j] is coordinate i of vertex j.
VertexSet applyMatrix(const Matrix3 &m, const VertexSet &v)
{
    VertexSet r{};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 3; ++i)
            r[i][j] = m[i][0] * v[0][j] + m[i][1] * v[1][j] + m[i][2] * v[2][j];
    return r;
}

Point3 applyMatrix(const Matrix3 &m, const Point3 &p)
{
    Point3 r{};
    for (int i = 0; i < 3; ++i)
        r[i] = m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2];
    return r;
}

VertexSet scaled(const VertexSet &v, double factor)
{
    VertexSet r = v;
    for (auto &row : r)
        for (double &c : row)
            c *= factor;
    return r;
}

// A text that cellValue cannot read becomes 0 here without notice, so generate and change ask for
// their refusal first.
Matrix3 matrixFromTexts(const std::array<QString, 9> &texts)
{
    Matrix3 m{};
    for (int k = 0; k < 9; ++k)
        m[k / 3][k % 3] = cellValue(texts[std::size_t(k)]).value_or(0.0);
    return m;
}

// Turns the index 0 to 8 into a row and column counted from 1: k = 5 names row 2, column 3.
QString dataCellMessage(int k) { return cellRefusal(cellName(QStringLiteral("数据矩阵"), k / 3 + 1, k % 3 + 1)); }

QString transformCellMessage(int k) { return cellRefusal(cellName(QStringLiteral("变换矩阵"), k / 3 + 1, k % 3 + 1)); }

// Vertices 0 to 3 go round the square at z = 1, and vertex j + 4 lies behind vertex j at z = 0.
// cubeFaces refers to these numbers, so the two must change together.
VertexSet unitCube()
{
    static constexpr double xs[8] = {0, 0, 1, 1, 0, 0, 1, 1};
    static constexpr double ys[8] = {0, 1, 1, 0, 0, 1, 1, 0};
    static constexpr double zs[8] = {1, 1, 1, 1, 0, 0, 0, 0};
    VertexSet v{};
    for (int j = 0; j < 8; ++j) {
        v[0][j] = xs[j];
        v[1][j] = ys[j];
        v[2][j] = zs[j];
    }
    return v;
}

// Each face lists its corners in ring order, neighbours sharing an edge; Top, for example, is 1,
// 5, 6, 2, the four with y = 1. Front and Back run the same way round in x and y, so seen from
// outside their windings differ.
const std::array<FaceInfo, 6> &cubeFaces()
{
    static const std::array<FaceInfo, 6> faces{{
        {Face::Front, {0, 1, 2, 3}, {0.2f, 0.2f, 1}},
        {Face::Back, {4, 5, 6, 7}, {0.8f, 0, 0.8f}},
        {Face::Top, {1, 5, 6, 2}, {1, 0.2f, 0.2f}},
        {Face::Bottom, {0, 4, 7, 3}, {0, 0.8f, 0.8f}},
        {Face::Right, {7, 6, 2, 3}, {0, 0.8f, 0}},
        {Face::Left, {4, 0, 1, 5}, {0.8f, 0.8f, 0}},
    }};
    return faces;
}

// Lays the faces end to end in the order of cubeFaces, so face f owns entries 4f to 4f + 3: Top,
// the third face, fills 8 to 11 with 1, 5, 6, 2.
std::array<int, 24> faceWalk()
{
    std::array<int, 24> walk{};
    int k = 0;
    for (const FaceInfo &f : cubeFaces())
        for (int v : f.vertices)
            walk[std::size_t(k++)] = v;
    return walk;
}

// ---------------------------------------------------------------------------------
// Exact signs of sums of products of doubles: every product is split into its rounded
// value and its rounding error (both exact through fma), and the terms are summed into a
// non-overlapping expansion, which is zero exactly when every component is zero.
namespace {

using Expansion = std::vector<double>;

// s is the rounded sum and e the part that rounding lost, so s + e equals a + b exactly, whichever
// is larger. With a = 1 and b = 2^−60, s is 1 and e is 2^−60. Compiler options that let
// floating-point sums be regrouped would reduce e to zero and break rank.
void twoSum(double a, double b, double &s, double &e)
{
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

// Carries b through the components from the smallest up, leaves each rounding error behind as its
// own component and puts the final sum last. Zeros are dropped, so terms that cancel fully leave
// an empty expansion: adding −1 to {1} gives {}. The order of the components must be kept for
// later calls.
void addTerm(Expansion &x, double b)
{
    Expansion out;
    double q = b;
    for (double c : x) {
        double s, e;
        twoSum(q, c, s, e);
        if (e != 0)
            out.push_back(e);
        q = s;
    }
    if (q != 0)
        out.push_back(q);
    x = std::move(out);
}

// The exact terms of a·b·c (up to four doubles).
void addProduct3(Expansion &x, double a, double b, double c, double sign)
{
    const double p = a * b;
    // fma rounds once only, so this is exactly what a · b lost in p. The loop then splits p · c
    // and pe · c the same way, which gives the four terms.
    const double pe = std::fma(a, b, -p);
    for (double t : {p, pe}) {
        const double q = t * c;
        // sign must be 1 or −1; another factor could round and spoil the exactness.
        addTerm(x, sign * q);
        addTerm(x, sign * std::fma(t, c, -q));
    }
}

bool isZero(const Expansion &x)
{
    return std::all_of(x.begin(), x.end(), [](double c) { return c == 0; });
}

// Works out m[r1][c1]·m[r2][c2] − m[r1][c2]·m[r2][c1]; the third factor of 1 only lets both
// products go through addProduct3.
bool minorIsZero(const Matrix3 &m, int r1, int r2, int c1, int c2)
{
    Expansion x;
    addProduct3(x, m[r1][c1], m[r2][c2], 1, 1);
    addProduct3(x, m[r1][c2], m[r2][c1], 1, -1);
    return isZero(x);
}

// The six products of the determinant, three added and three subtracted, go into one expansion, so
// even terms that nearly cancel are judged by their exact sum.
bool determinantIsZero(const Matrix3 &m)
{
    Expansion x;
    addProduct3(x, m[0][0], m[1][1], m[2][2], 1);
    addProduct3(x, m[0][1], m[1][2], m[2][0], 1);
    addProduct3(x, m[0][2], m[1][0], m[2][1], 1);
    addProduct3(x, m[0][2], m[1][1], m[2][0], -1);
    addProduct3(x, m[0][0], m[1][2], m[2][1], -1);
    addProduct3(x, m[0][1], m[1][0], m[2][2], -1);
    return isZero(x);
}

} // namespace

// Uses no tolerance: a matrix that is nearly singular still has rank 3. The tests run in a fixed
// order, all zero, then the determinant, then the minors, because each later one relies on the
// earlier answers. diag(1, 1, 1e-200) gives 3, since scaling brings its last entry up beside the
// others.
int rank(const Matrix3 &input)
{
    // Scaling a row or a column by a power of two keeps the rank and is exact; bringing
    // every row and then every column to a largest entry in [0.5, 1) keeps the products
    // away from overflow whatever was typed.
    Matrix3 m = input;
    for (auto &row : m)
        for (double &v : row)
            if (!std::isfinite(v))
                v = 0; // a value beyond the range of doubles has no place in a figure
    // frexp splits a number into a fraction in [0.5, 1) and a power of two: 6 is 0.75 · 2³, so e
    // is 3 and ldexp by −3 turns a largest entry of 6 into 0.75.
    auto normalise = [](double largest) {
        int e = 0;
        std::frexp(largest, &e);
        return e;
    };
    for (auto &row : m) {
        double largest = 0;
        for (double v : row)
            largest = std::max(largest, std::abs(v));
        if (largest > 0) {
            const int e = normalise(largest);
            for (double &v : row)
                v = std::ldexp(v, -e);
        }
    }
    // After the row pass no entry reaches 1 in size, so this pass only raises entries or leaves
    // them, and a column of tiny values is brought up to the others.
    for (int j = 0; j < 3; ++j) {
        double largest = 0;
        for (int i = 0; i < 3; ++i)
            largest = std::max(largest, std::abs(m[i][j]));
        if (largest > 0) {
            const int e = normalise(largest);
            for (int i = 0; i < 3; ++i)
                m[i][j] = std::ldexp(m[i][j], -e);
        }
    }

    // Must come before the determinant: a zero matrix has a zero determinant and zero minors and
    // would otherwise end as rank 1.
    bool anyEntry = false;
    for (const auto &row : m)
        for (double v : row)
            anyEntry = anyEntry || v != 0;
    if (!anyEntry)
        return 0;
    if (!determinantIsZero(m))
        return 3;
    // Three pairs of rows and three pairs of columns make nine minors, and one that is not zero
    // settles rank 2.
    for (int r1 = 0; r1 < 3; ++r1)
        for (int r2 = r1 + 1; r2 < 3; ++r2)
            for (int c1 = 0; c1 < 3; ++c1)
                for (int c2 = c1 + 1; c2 < 3; ++c2)
                    if (!minorIsZero(m, r1, r2, c1, c2))
                        return 2;
    return 1;
}

// ---------------------------------------------------------------------------------
WorkAreaLayout workAreaLayout(double W, double H)
{
    constexpr double c = 975; // the cells' designed width
    // The rectangles are placed in passes, and later passes read what earlier ones set: the cells
    // follow the pictures, the brackets follow the cells and the labels follow the brackets.
    // Moving a line to another pass can make it read a position that is not yet final. moveLeft
    // and moveTop shift a rectangle and keep its size.
    WorkAreaLayout l;
    // L1
    l.window = QRectF(0, 0, W, H);
    // Designed sizes the rules do not set.
    l.pictureOrigin = QRectF(0, 0, 6495, 6375);
    l.labelOria = QRectF(0, 0, 1500, 255);
    l.labelChaa = QRectF(0, 0, 1500, 255);
    l.letterD = QRectF(0, 0, 375, 375);
    l.letterA = QRectF(0, 0, 375, 375);
    l.bracketL1 = l.bracketL2 = QRectF(0, 0, 615, 2175);
    l.bracketR1 = l.bracketR2 = QRectF(0, 0, 735, 2175);
    l.labelOrigin = l.labelChange = QRectF(0, 0, 1575, 375);
    l.labelHelp = QRectF(0, 0, 4575, 375);
    l.help = QRectF(0, 0, 975, 495);
    QRectF generate(0, 0, 1335, 615);

    // L2
    l.pictureOrigin.moveLeft(W / 2 * 0.05);
    // The button column fits between the pictures. With W = 20000 the left picture spans 500 to
    // 8500, the column 9000 to 11000 and the right picture 11500 to 19500, before the pictures are
    // made square.
    generate.setWidth(W * 0.1);
    l.pictureOrigin.setWidth(W / 2 * 0.8);
    generate.moveLeft(W / 2 * 0.9);
    l.pictureChange = QRectF(W / 2 * 1.15, 0, l.pictureOrigin.width(), l.pictureOrigin.height());
    l.help.moveLeft(l.window.width() - l.help.width() - 400);

    // L3
    auto gridLefts = [&](std::array<QRectF, 9> &grid, const QRectF &picture) {
        // Centres the grid under the middle of the picture: three cells of 975 and two gaps of 100
        // make 3125, and half of that is 1.5 · 975 + 100.
        const double left0 = picture.left() + picture.width() / 2 - 1.5 * c - 100;
        for (int k = 0; k < 9; ++k)
            grid[std::size_t(k)] = QRectF(left0 + (k % 3) * (c + 100), 0, c, 495);
    };
    gridLefts(l.text1, l.pictureOrigin);
    gridLefts(l.text2, l.pictureChange);
    l.bracketL1.moveLeft(l.text1[0].left() - 240);
    l.bracketR1.moveLeft(l.bracketL1.left() + 2950);
    l.bracketL2.moveLeft(l.text2[0].left() - 240);
    l.bracketR2.moveLeft(l.bracketL2.left() + 2950);
    l.labelOria.moveLeft(l.bracketL1.left() - l.labelOria.width());
    l.labelChaa.moveLeft(l.bracketL2.left() - l.labelChaa.width());
    l.labelOrigin.moveLeft(l.pictureOrigin.left() + l.pictureOrigin.width() / 2 - l.labelOrigin.width() / 2);
    l.labelChange.moveLeft(l.pictureChange.left() + l.pictureChange.width() / 2 - l.labelChange.width() / 2);
    l.labelHelp.moveLeft(generate.left() + generate.width() / 2 - l.labelHelp.width() / 2);
    l.letterD.moveLeft(l.labelOria.left() + 1040);
    l.letterA.moveLeft(l.labelChaa.left() + 1040);

    // L4: the cells are 0.04 H high, and each row stands 0.005 H below the one above: rows
    // that overlapped would hide the lower part of a row's text (a "y" would read "v"),
    // and the three rows still end inside the brackets and above the pictures.
    for (auto *grid : {&l.text1, &l.text2}) {
        // All heights are set first, because the loop below reads the height of the row above to
        // place the next.
        for (auto &cell : *grid)
            cell.setHeight(H * 0.04);
        for (int k = 0; k < 9; ++k) {
            QRectF &cell = (*grid)[std::size_t(k)];
            // The rows start at 0.05 H, 0.095 H and 0.14 H, and the last ends at 0.18 H, above the
            // pictures at 0.2 H.
            const int row = k / 3;
            if (row == 0)
                cell.moveTop(H * 0.05);
            else {
                const QRectF &above = (*grid)[std::size_t((row - 1) * 3)];
                cell.moveTop(above.top() + above.height() + H * 0.005);
            }
        }
    }
    // The brackets are 0.15 H high and start at 0.0362 H, so they reach 0.1862 H and enclose the
    // cells on both sides.
    const double bracketHeight = H * 0.12 * 1.25;
    l.bracketL1.moveTop(l.text1[0].top() - H * 0.12 * 0.115);
    l.bracketR1.moveTop(l.bracketL1.top());
    l.bracketL2.moveTop(l.text2[0].top() - H * 0.12 * 0.115);
    l.bracketR2.moveTop(l.bracketL2.top());
    for (QRectF *b : {&l.bracketL1, &l.bracketR1, &l.bracketL2, &l.bracketR2})
        b->setHeight(bracketHeight);
    // Centres the label on the middle row: half the difference in height is taken off the cell's
    // top.
    l.labelOria.moveTop(l.text1[3].top() - (l.labelOria.height() - l.text1[3].height()) / 2);
    l.labelChaa.moveTop(l.text2[3].top() - (l.labelChaa.height() - l.text2[3].height()) / 2);
    l.pictureOrigin.moveTop(H * 0.2);
    l.pictureOrigin.setHeight(H * 0.65);
    l.pictureChange.moveTop(l.pictureOrigin.top());
    // Run again once the pictures are square, because a picture that loses height has a higher
    // lower edge and the captions must follow it.
    auto placeCaptions = [&] {
        l.labelOrigin.moveTop(l.pictureOrigin.top() + l.pictureOrigin.height() + 100);
        l.labelChange.moveTop(l.labelOrigin.top());
        l.labelOrigin.setHeight(H * 0.04);
        l.labelChange.setHeight(H * 0.04);
        l.labelHelp.moveTop(l.labelOrigin.top());
    };
    placeCaptions();
    l.letterD.moveTop(l.labelOria.top() - 30);
    l.letterA.moveTop(l.labelChaa.top() - 30);

    // L5: square pictures.
    if (l.pictureOrigin.width() < l.pictureOrigin.height())
        l.pictureOrigin.setHeight(l.pictureOrigin.width());
    else
        l.pictureOrigin.setWidth(l.pictureOrigin.height());
    l.pictureChange.setSize(l.pictureOrigin.size());
    l.shapel = l.pictureOrigin;
    l.shaper = l.pictureChange;
    placeCaptions();

    // L6: the button column.
    generate.moveTop(l.pictureOrigin.top() + l.pictureOrigin.height() * 0.05);
    generate.setHeight(l.pictureOrigin.height() * 0.1);
    l.buttons[0] = generate;
    // Each button starts at the bottom of the one before, so the first rectangle decides the place
    // and size of the whole column.
    for (std::size_t k = 1; k < l.buttons.size(); ++k)
        l.buttons[k] = QRectF(generate.left(), l.buttons[k - 1].bottom(), generate.width(), generate.height());
    l.help.moveTop(l.window.height() - l.help.height() - 1000);
    return l;
}

// ---------------------------------------------------------------------------------
const std::vector<StateRow> &stateTable()
{
    using S = Set;
    // 绘图, 变换, 旋转, 下一次, 还原, exchange; cells; HasTransformed; saves.
    static const std::vector<StateRow> table{
        {Operation::Load, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::On, S::Off, false},
        {Operation::Generate, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::Keep, S::Keep, false},
        {Operation::Change, {S::Off, S::Off, S::Off, S::On, S::On, S::Keep}, S::Off, S::On, true},
        {Operation::Rotation, {S::Off, S::Off, S::Off, S::On, S::On, S::Keep}, S::Off, S::On, true},
        {Operation::NextStep, {S::Off, S::On, S::On, S::Off, S::Keep, S::On}, S::Keep, S::Keep, true},
        {Operation::Initialize, {S::Off, S::Off, S::On, S::Off, S::Off, S::Off}, S::On, S::Off, true},
        {Operation::ShowInitial, {S::Keep, S::Off, S::Off, S::Off, S::Keep, S::Keep}, S::Keep, S::Keep, false},
        {Operation::ShowCurrent, {S::Keep, S::Saved, S::Saved, S::Saved, S::Keep, S::Keep}, S::Keep, S::Keep, false},
        {Operation::DataCell, {S::Computed, S::Keep, S::Keep, S::Keep, S::Keep, S::Keep}, S::Keep, S::Keep, false},
        {Operation::TransformCellAfterStep,
         {S::Keep, S::Saved, S::Saved, S::Keep, S::Keep, S::Keep},
         S::Keep,
         S::Keep,
         false},
        {Operation::TransformCellBeforeStep,
         {S::Keep, S::Computed, S::Keep, S::Keep, S::Keep, S::Keep},
         S::Keep,
         S::Keep,
         false},
    };
    return table;
}

// Carries out one row of stateTable. The six entries stand in the order of Button's values, since
// b is cast to Button. The computed argument is read only for Set::Computed, so callers whose row
// has none leave it out, and an operation without a row changes nothing.
void Shiyan10::applyRow(Operation operation, bool computed)
{
    const auto &table = stateTable();
    const auto row =
        std::find_if(table.begin(), table.end(), [&](const StateRow &r) { return r.operation == operation; });
    if (row == table.end())
        return;
    for (std::size_t b = 0; b < 6; ++b) {
        bool &on = buttons.on[b];
        switch (row->buttons[b]) {
        case Set::Keep:
            break;
        case Set::On:
            on = true;
            break;
        case Set::Off:
            on = false;
            break;
        case Set::Computed:
            on = computed;
            break;
        case Set::Saved:
            // Only these three buttons have a saved flag; Set::Saved leaves the others as they
            // are.
            switch (Button(b)) {
            case Button::Change:
                on = SavedChangeEnabled;
                break;
            case Button::NextStep:
                on = SavedNextEnabled;
                break;
            case Button::Rotate:
                on = SavedRotateEnabled;
                break;
            default:
                break;
            }
            break;
        }
    }
    // On means that the cells can be edited, the reverse of the flag, and Keep leaves the lock
    // alone.
    if (row->cells == Set::On)
        cellsLocked = false;
    else if (row->cells == Set::Off)
        cellsLocked = true;
    if (row->transformed == Set::On)
        HasTransformed = true;
    else if (row->transformed == Set::Off)
        HasTransformed = false;
    // Saved after the loop, so the new flags are kept. The row of ShowInitial turns these buttons
    // off and must not save, or ShowCurrent would bring back the off state.
    if (row->saves) {
        SavedChangeEnabled = buttons[Button::Change];
        SavedNextEnabled = buttons[Button::NextStep];
        SavedRotateEnabled = buttons[Button::Rotate];
    }
}

// Names the figure that the next press will show, not the one on view.
QString Shiyan10::exchangeCaption() const
{
    return showingInitial ? QStringLiteral("显示当前图") : QStringLiteral("显示初始图");
}

void Shiyan10::load()
{
    camera = cameraAtLoad();
    MatAfter = identity();
    HasTransformed = false;
    // Has to be zero before the generate() below, which scales the cube by 1.2 to this power.
    ZoomCount = 0;
    DrawnZoomCount = 0;
    showingInitial = false;
    changeVisible = false;
    cellsLocked = false;
    buttons = Buttons{};
    buttons[Button::Generate] = true;
    buttons[Button::Rotate] = true;
    for (int k = 0; k < 9; ++k) {
        dataTexts[std::size_t(k)].clear();
        transformTexts[std::size_t(k)].clear();
    }
    readTyped();
    for (int k : {0, 4, 8})
        dataTexts[std::size_t(k)] = QStringLiteral("1");
    readTyped();
    VtxInitial = unitCube();
    VtxSwap = unitCube();
    VtxAfter = unitCube();
    VtxBefore = VtxInitial;
    // The load's 绘图 runs whatever the drawn values of an earlier opening were.
    buttons[Button::Generate] = true;
    generate();
    // Comes after generate(), whose own row leaves the cell lock and HasTransformed untouched.
    applyRow(Operation::Load);
}

void Shiyan10::readTyped()
{
    for (int k = 0; k < 9; ++k)
        // A cell that is no number equals no drawn value, so 绘图 stays on to say so.
        TypedDataValues[std::size_t(k)] =
            cellValue(dataTexts[std::size_t(k)]).value_or(std::numeric_limits<double>::quiet_NaN());
}

// Compares values, not texts, so another spelling of a drawn number does not turn 绘图 on, and
// typing the drawn values back turns it off again. Locked cells refuse the text altogether.
void Shiyan10::setDataText(int k, const QString &text)
{
    if (k < 0 || k > 8 || cellsLocked)
        return;
    dataTexts[std::size_t(k)] = text;
    readTyped();
    applyRow(Operation::DataCell, TypedDataValues != DrawnDataValues);
}

// Keeps the text in every state and lets only the buttons depend on it, so what was typed while a
// step waited is there for the next one.
void Shiyan10::setTransformText(int k, const QString &text)
{
    if (k < 0 || k > 8)
        return;
    transformTexts[std::size_t(k)] = text;
    // While 下一次 waits, or while the initial figure is shown, nothing can be transformed.
    if (buttons[Button::NextStep] || showingInitial)
        return;
    // A step has been taken and nextStep has followed, so its saved flags, with 变换 and 旋转 on, are
    // put back.
    if (HasTransformed) {
        applyRow(Operation::TransformCellAfterStep);
        return;
    }
    // One filled data cell is enough; with all nine empty 变换 goes off.
    const bool anyData = std::any_of(dataTexts.begin(), dataTexts.end(), [](const QString &t) { return !t.isEmpty(); });
    applyRow(Operation::TransformCellBeforeStep, anyData);
}

// An empty string means that nothing stands in the way, which is how generate reads it.
QString Shiyan10::generateRefusal() const
{
    const int k = unreadableCell(dataTexts);
    return k < 0 ? QString() : dataCellMessage(k);
}

QString Shiyan10::changeRefusal() const
{
    const int k = unreadableCell(transformTexts);
    return k < 0 ? QString() : transformCellMessage(k);
}

void Shiyan10::generate()
{
    if (!buttons[Button::Generate] || !generateRefusal().isEmpty())
        return;
    MatData = matrixFromTexts(dataTexts);
    // The zoom so far is built into the new figure: at a ZoomCount of 2 the cube has edges of 1.44
    // before the data matrix acts. Being uniform, the scaling gives the same figure before or
    // after the matrix, up to rounding.
    VtxInitial = applyMatrix(MatData, scaled(unitCube(), std::pow(1.2, double(ZoomCount))));
    VtxBefore = VtxInitial;
    // This copy and the count below are what initialize returns to; later steps and zooms leave
    // them alone.
    VtxDrawn = VtxInitial;
    DrawnZoomCount = ZoomCount;
    MatBefore = identity();
    applyRow(Operation::Generate);
    // From here on setDataText measures edits against these values.
    DrawnDataValues = TypedDataValues;
}

// Does nothing while the button is off or a cell is unreadable. MatAfter collects all steps, A2·A1
// after two of them, while the vertices take only the new step, because VtxBefore already holds
// the earlier ones.
void Shiyan10::change()
{
    if (!buttons[Button::Change] || !changeRefusal().isEmpty())
        return;
    MatTransform = matrixFromTexts(transformTexts);
    MatAfter = multiply(MatTransform, MatAfter);
    VtxAfter = applyMatrix(MatTransform, VtxBefore);
    changeVisible = true;
    applyRow(Operation::Change);
}

// Takes the step from the argument and leaves the transform texts alone. It starts from MatBefore,
// which equals MatAfter whenever 旋转 is on, so it accumulates just as change does.
bool Shiyan10::applyRotation(const Matrix3 &rotation)
{
    if (!buttons[Button::Rotate])
        return false;
    MatRotation = rotation;
    MatTransform = rotation;
    MatAfter = multiply(MatTransform, MatBefore);
    VtxAfter = applyMatrix(MatTransform, VtxBefore);
    changeVisible = true;
    applyRow(Operation::Rotation);
    return true;
}

// Makes the result the start of the next step. VtxAfter is not cleared, so both sets hold the same
// figure until another step. Its row also saves the flags that setTransformText and exchange
// restore.
void Shiyan10::nextStep()
{
    if (!buttons[Button::NextStep])
        return;
    MatBefore = MatAfter;
    VtxBefore = VtxAfter;
    applyRow(Operation::NextStep);
}

void Shiyan10::initialize()
{
    if (!buttons[Button::Initialize])
        return;
    // Back to the figure as 绘图 drew it, with the zoom it was drawn at.
    ZoomCount = DrawnZoomCount;
    VtxAfter = unitCube();
    MatBefore = identity();
    MatAfter = identity();
    for (auto &t : transformTexts)
        t.clear();
    // Overwriting both sets also undoes an exchange in progress, so there is no need to swap back
    // first. The data texts stay, and 绘图 stays off until a cell differs from the drawn values.
    VtxBefore = VtxDrawn;
    VtxInitial = VtxDrawn;
    changeVisible = false;
    showingInitial = false;
    applyRow(Operation::Initialize);
}

void Shiyan10::exchange()
{
    if (!buttons[Button::Exchange])
        return;
    // The hidden figure waits in the other set, so a second swap brings it back. While the initial
    // figure is in VtxBefore, VtxInitial holds the current one.
    std::swap(VtxBefore, VtxInitial);
    if (!showingInitial) {
        // The initial figure has had no step, so MatBefore must be the identity beside it; the
        // real product waits in MatBeforeSaved until the switch back.
        MatBeforeSaved = MatBefore;
        MatBefore = identity();
        showingInitial = true;
        applyRow(Operation::ShowInitial);
    } else {
        MatBefore = MatBeforeSaved;
        showingInitial = false;
        applyRow(Operation::ShowCurrent);
    }
}

// factor must be 1.2 to the power of step, or ZoomCount would no longer describe the figures. At
// the limit neither changes. VtxInitial is scaled too, so exchange shows both figures at one size,
// and the matrices stay as they are because a zoom is no step.
void Shiyan10::zoom(double factor, int step)
{
    const int next = ZoomCount + step;
    if (next > ZoomLimit || next < -ZoomLimit)
        return;
    ZoomCount = next;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 8; ++v) {
            VtxInitial[c][v] *= factor;
            VtxAfter[c][v] *= factor;
            VtxBefore[c][v] *= factor;
        }
}

// One state for the whole process, built at the first call. It outlives a closed window, which is
// why load sets the fields again.
Shiyan10 &shiyan10()
{
    static Shiyan10 state;
    return state;
}

void Shiyan10::enlarge() { zoom(1.2, 1); }
// Multiplies by the rounded inverse, so enlarging and then reducing returns to the old size only
// to within rounding.
void Shiyan10::reduce() { zoom(1 / 1.2, -1); }

// ---------------------------------------------------------------------------------
Camera cameraAtLoad()
{
    // theta is measured from the y axis and phi around it. At 45° each with radius 1 the eye is at
    // about (0.5, 0.707, 0.5).
    Camera c;
    c.theta = 45;
    c.phi = 45;
    c.radius = 1;
    c.x = c.radius * std::sin(c.theta * DegreeFactor) * std::cos(0.785385);
    c.y = c.radius * std::cos(c.theta * DegreeFactor);
    c.z = c.radius * std::sin(c.theta * DegreeFactor) * std::sin(c.phi * DegreeFactor);
    return c;
}

// Changes the sign of the caller's dy, even when the step is refused. theta stays strictly between
// 0 and 180, because at a pole x and z vanish and phi loses its effect. A refused step drops dx as
// well: theta 170 with dy −15 would reach 185, so nothing moves.
bool seteyepoint(Camera &c, double dx, double &dy)
{
    dy = -dy;
    if (c.theta + dy <= 0 || c.theta + dy >= 180)
        return false;
    c.phi += dx;
    c.theta += dy;
    // One turn is taken off or added, which is enough for steps of up to 360: 350 + 20 becomes 10.
    if (c.phi > 360)
        c.phi -= 360;
    if (c.phi < 0)
        c.phi += 360;
    c.x = c.radius * std::sin(c.theta * DegreeFactor) * std::cos(c.phi * DegreeFactor);
    c.y = c.radius * std::cos(c.theta * DegreeFactor);
    c.z = c.radius * std::sin(c.theta * DegreeFactor) * std::sin(c.phi * DegreeFactor);
    return true;
}

// ---------------------------------------------------------------------------------
namespace {

constexpr double LetterPi = 3.141592;

// Places a point (u, v) of the unit square on a face of the cube. One coordinate is fixed by the
// face; on Top, Bottom, Right and Left the running depth is turned round, so v = 0 or u = 0 lies
// at the edge shared with Front.
Point3 onFace(Face face, double u, double v)
{
    switch (face) {
    case Face::Front:
        return {u, v, 1};
    case Face::Back:
        return {u, v, 0};
    case Face::Top:
        return {u, 1, 1 - v};
    case Face::Bottom:
        return {u, 0, 1 - v};
    case Face::Right:
        return {1, v, 1 - u};
    case Face::Left:
        return {0, v, 1 - u};
    }
    // Reached only by a value outside the enumeration, which is then treated as Front.
    return {u, v, 1};
}

// Gives count points one degree apart, the first at firstDegree and the last at firstDegree +
// count − 1.
std::vector<Point3> arc(Face face, double cu, double cv, double r, int firstDegree, int count)
{
    std::vector<Point3> points;
    points.reserve(std::size_t(count));
    const double degree = LetterPi / 180;
    for (int k = 0; k < count; ++k) {
        const double t = firstDegree * degree + k * degree;
        points.push_back(onFace(face, cu + r * std::cos(t), cv + r * std::sin(t)));
    }
    return points;
}

} // namespace

LetterCurves faceLetters(Face face)
{
    LetterCurves l;
    // The drawn points of each curve: the right half arcs and the lower arc of s end at
    // +89°, the left half arcs draw 90° to 269°.
    l.strips.push_back(arc(face, 1.0 / 32, 0.5, 3.0 / 32, -90, 180));
    // This left half arc touches the right half arc above it back to back: 1/32 + 3/32 and 7/32 −
    // 3/32 are both u = 4/32. The next pair meets the same way at 12/32.
    l.strips.push_back(arc(face, 7.0 / 32, 0.5, 3.0 / 32, 90, 180));
    l.strips.push_back(arc(face, 9.0 / 32, 0.5, 3.0 / 32, -90, 180));
    l.strips.push_back(arc(face, 15.0 / 32, 0.5, 3.0 / 32, 90, 180));
    // At 270° this arc reaches v = 1/2 − 1/8 = 3/8, the lower end of the stem, and runs on to
    // 290°.
    l.strips.push_back(arc(face, 11.0 / 16, 0.5, 1.0 / 8, 90, 201));
    l.strips.push_back(arc(face, 7.0 / 8, 9.0 / 16, 1.0 / 16, 0, 271));
    // The arcs centred at v = 9/16 and 7/16 have radius 1/16, so they meet at v = 1/2, up to the
    // last degree.
    l.strips.push_back(arc(face, 7.0 / 8, 7.0 / 16, 1.0 / 16, -180, 270));
    l.stem = {onFace(face, 11.0 / 16, 3.0 / 8), onFace(face, 11.0 / 16, 3.0 / 4)};
    return l;
}

// Recomputes the letters from the plain cube instead of from the stored vertices. They lie on the
// figure only if step is the product of all steps so far and zoomCount the zoom of that figure.
LetterCurves drawnLetters(Face face, const Matrix3 &data, const Matrix3 &step, int zoomCount)
{
    LetterCurves l = faceLetters(face);
    const double factor = std::pow(1.2, double(zoomCount));
    auto carry = [&](Point3 &p) {
        p = applyMatrix(step, applyMatrix(data, p));
        for (double &c : p)
            c *= factor;
    };
    for (auto &strip : l.strips)
        for (Point3 &p : strip)
            carry(p);
    for (Point3 &p : l.stem)
        carry(p);
    return l;
}

// ---------------------------------------------------------------------------------
std::optional<Matrix3> rotationMatrix(double ax, double ay, double az, double angleDegrees)
{
    const double n = std::sqrt(ax * ax + ay * ay + az * az);
    // Written as !(n > 0) so that NaN is refused along with a zero axis; an axis whose squares
    // overflow fails the second test.
    if (!(n > 0) || !std::isfinite(n))
        return std::nullopt;
    const double x = ax / n, y = ay / n, z = az / n;
    const double angle = angleDegrees * DegreeFactor;
    const double c = std::cos(angle), s = std::sin(angle);
    auto term = [&](double p) { return p - p * c; };
    Matrix3 m{};
    // Rotation about the unit axis (x, y, z), which is why the division by n comes first. The axis
    // (0, 0, 2) with 90° gives z = 1, c ≈ 0 and s ≈ 1, so m[0][0] ≈ 0, m[0][1] ≈ −1, m[1][0] ≈ 1
    // and m[2][2] = 1: the x axis turns onto the y axis.
    m[0][0] = 1 + (c - 1) * (y * y + z * z);
    m[1][1] = 1 + (c - 1) * (z * z + x * x);
    m[2][2] = 1 + (c - 1) * (y * y + x * x);
    m[0][1] = term(x * y) - z * s;
    m[1][0] = term(x * y) + z * s;
    m[0][2] = term(x * z) + y * s;
    m[2][0] = term(x * z) - y * s;
    m[1][2] = term(y * z) - x * s;
    m[2][1] = term(y * z) + x * s;
    return m;
}

// Returns either a matrix or a message. An empty box is reported first, then an unreadable one,
// then an axis that has no direction.
RotationReading readRotation(const QString &x, const QString &y, const QString &z, const QString &angle)
{
    RotationReading r;
    if (x.isEmpty() || y.isEmpty() || z.isEmpty() || angle.isEmpty()) {
        r.message = IncompleteRotation;
        return r;
    }
    // Each box is read as a cell; the first that is no number is named, as the work
    // area names its cells.
    CellReader read;
    // Separate statements fix the order of reading, and with it which bad box is named; as
    // arguments of one call the order would be open.
    const double ax = read(x, QStringLiteral("旋转轴方向的第1个分量"));
    const double ay = read(y, QStringLiteral("旋转轴方向的第2个分量"));
    const double az = read(z, QStringLiteral("旋转轴方向的第3个分量"));
    const double degrees = read(angle, QStringLiteral("旋转角"));
    if (read.refused()) {
        r.message = read.message();
        return r;
    }
    r.matrix = rotationMatrix(ax, ay, az, degrees);
    if (!r.matrix)
        r.message = ZeroAxisRotation;
    return r;
}

// Reads all eighteen cells before it decides. The tags run from 0 to 8 for the left matrix and
// from 9 to 17 for the right, so a bad cell in row 2, column 1 of the right one gives badCell 3 +
// 9 = 12. After a refusal no product cell is filled.
CalculatorProduct calculatorProduct(const std::array<QString, 9> &left, const std::array<QString, 9> &right)
{
    std::array<double, 9> a{}, b{};
    CellReader read;
    for (std::size_t k = 0; k < 9; ++k)
        a[k] = read(left[k], cellName(QStringLiteral("第一个矩阵"), int(k / 3) + 1, int(k % 3) + 1), int(k));
    for (std::size_t k = 0; k < 9; ++k)
        b[k] = read(right[k], cellName(QStringLiteral("第二个矩阵"), int(k / 3) + 1, int(k % 3) + 1), int(k) + 9);
    CalculatorProduct out;
    if (read.refused()) {
        out.refusal = read.message();
        out.badCell = read.tag();
        return out;
    }
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            out.cells[3 * i + j] = numberText(a[3 * i] * b[j] + a[3 * i + 1] * b[j + 3] + a[3 * i + 2] * b[j + 6]);
    return out;
}

} // namespace experiments::space
