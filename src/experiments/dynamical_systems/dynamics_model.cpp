/*
 * Finds the eigenvalues and eigenvectors of 2x2 matrices, draws random exercises on them, scores
 * the typed answers, and builds trajectories and sample matrices. drawDynamicsTasks writes the
 * numbers of a task as label texts, and the scorers read those same texts back, so keys follow
 * from what is shown. realEigen is the common solver: tezhengzhi rounds its result into a key, and
 * calculateEigen turns it into display text. scoreDynamicsTasks sends the answers through one
 * scorer per task, which mark separate ranges of boxes in a shared DynamicsScore. trajectory
 * iterates the system itself and uses the eigenvalues to describe and scale it.
 */
#include "experiments/dynamical_systems/dynamics_model.h"

#include "experiments/numbers_model.h"
#include "platform/random.h"

#include <QStringList>

#include <cmath>

namespace experiments {

// Cell k belongs to row k / 2 + 1 and column k % 2 + 1, so cell 2 is named row 2, column 1 and
// becomes c. The cells are read in order through the one reader, which the caller can ask about a
// refusal afterwards.
SystemMatrix readSystemMatrix(CellReader &read, const std::array<QString, 4> &cells)
{
    double v[4];
    for (int k = 0; k < 4; ++k)
        v[k] = read(cells[std::size_t(k)], cellName(QStringLiteral("矩阵 A 的"), k / 2 + 1, k % 2 + 1), k);
    return {v[0], v[1], v[2], v[3]};
}

// This equals (a + d)² - 4(ad - bc), the discriminant of the characteristic polynomial. For ((2,
// 1), (1, 2)) it is 0 + 4 = 4, which gives the eigenvalues (4 ± 2) / 2, that is 3 and 1.
double discriminant(const SystemMatrix &m) { return (m.a - m.d) * (m.a - m.d) + 4 * m.b * m.c; }

std::optional<RealEigen> realEigen(const SystemMatrix &m)
{
    const double delta = discriminant(m);
    // Written as a negated comparison so that a NaN is turned away together with zero and negative
    // values; an overflow to infinity is caught by the second test.
    if (!(delta > 0) || !std::isfinite(delta))
        return std::nullopt;
    RealEigen e;
    // The positive root goes to lambda1, which keeps lambda1 the larger one; slopeKeys builds on
    // that order. For ((2, 1), (1, 2)) the vectors become v1 = (1, (3 - 2) / 1) = (1, 1) and v2 =
    // ((1 - 2) / 1, 1) = (-1, 1).
    e.lambda1 = (m.a + m.d + std::sqrt(delta)) / 2;
    e.lambda2 = (m.a + m.d - std::sqrt(delta)) / 2;
    // (A - lambda) v = 0 row by row: (a - l) x + b y = 0 and c x + (d - l) y = 0. When
    // one row has no use for the wanted normalisation, the other row gives it.
    if (m.b != 0)
        e.v1 = {1, (e.lambda1 - m.a) / m.b};
    else if (e.lambda1 != m.d)
        e.v1 = {1, m.c / (e.lambda1 - m.d)};
    else
        e.v1 = {0, 1};
    // The same choice mirrored for v2, whose second component is the one set to 1: the second row
    // serves when c is not 0, otherwise the first row.
    if (m.c != 0)
        e.v2 = {(e.lambda2 - m.d) / m.c, 1};
    else if (e.lambda2 != m.a)
        e.v2 = {m.b / (e.lambda2 - m.a), 1};
    else
        e.v2 = {1, 0};
    return e;
}

double cutHundredths(double u)
{
    // Each sign has its own branch so that the nudge moves away from zero on both sides: -1.2395
    // becomes -1.24, as 1.2395 becomes 1.24. A NaN fails both comparisons and comes out as 0.
    if (u > 0)
        return trunc(100 * u + 0.1) / 100;
    if (u < 0)
        return -trunc(100 * -u + 0.1) / 100;
    return 0;
}

double round4(double s)
{
    // The negative side is rounded as a positive number and negated, so -2/3 gives -0.6667, the
    // mirror of 0.6667.
    if (s > 0)
        return trunc(10000 * s + 0.5) / 10000;
    return -trunc(10000 * -s + 0.5) / 10000;
}

// ---- the page ----

const std::array<QString, 6> &kindOrders()
{
    // Each string is a permutation of 1, 2 and 3, so tasks 1 to 3 together show every kind exactly
    // once.
    static const std::array<QString, 6> orders = {QStringLiteral("123"), QStringLiteral("132"), QStringLiteral("213"),
                                                  QStringLiteral("231"), QStringLiteral("312"), QStringLiteral("321")};
    return orders;
}

// With KindOrderPick 4 the order is 231: task 1 is a repeller, task 2 a saddle and task 3 an
// attractor. Neither index is checked, so the pick must lie in 1 to 6 and the task in 1 to 3.
int DynamicsTasks::kindOfTask(int task) const
{
    return kindOrders()[static_cast<std::size_t>(KindOrderPick - 1)][task - 1].digitValue();
}

namespace {

// Rounding to the nearest hundredth makes the upper end reachable: with low 0.2 and width 0.8, a
// draw of 0.999 gives 0.9992 and so 1.
double hundredthsBetween(double low, double width) { return trunc((width * platform::Rnd() + low) * 100 + 0.5) / 100; }

// An eigenvalue of a task whose origin is to be classified: an eigenvalue of exactly 1
// makes the origin neither an attractor, a repeller nor a saddle, so such a draw is
// drawn anew.
double eigenvalueBetween(double low, double width)
{
    double v = hundredthsBetween(low, width);
    while (v == 1)
        v = hundredthsBetween(low, width);
    return v;
}

// The diagonal matrices of the three kinds, each in two columns.
std::array<std::array<double, 6>, 2> setmat()
{
    // Kind n occupies columns 2(n - 1) and 2(n - 1) + 1. The entries that are not set stay 0 and
    // form the off-diagonal of each matrix.
    std::array<std::array<double, 6>, 2> k{};
    k[0][0] = eigenvalueBetween(0.2, 0.8);
    k[1][1] = eigenvalueBetween(0.2, 0.8);
    // Equal eigenvalues would leave no preferred axis to ask for, so the first one is replaced: by
    // 0.5, or by 0.6 where both were 0.5.
    if (k[0][0] == k[1][1])
        k[0][0] = k[0][0] == 0.5 ? 0.6 : 0.5;
    k[0][2] = eigenvalueBetween(1, 3);
    k[1][3] = eigenvalueBetween(1, 3);
    if (k[0][2] == k[1][3])
        k[0][2] = k[0][2] == 1.2 ? 1.4 : 1.2;
    // The saddle needs no such test, since its first eigenvalue is above 1 and its second below 1.
    k[0][4] = eigenvalueBetween(1, 3);
    k[1][5] = eigenvalueBetween(0.2, 0.8);
    return k;
}

// q is the inverse of p in each pair below, so p D q has the eigenvalues of D and the columns of p
// as eigenvectors. A new pair must keep this; scoring relies on it indirectly through the matrix
// shown.
struct Basis {
    double p[2][2];
    double q[2][2];
};

Basis setaa()
{
    // The entries are integers, so a D in hundredths gives a matrix in hundredths that can be
    // shown exactly. No column contains a 0, so neither eigenvector is vertical and both slopes
    // exist.
    static const Basis bases[4] = {
        {{{1, -1}, {-1, 2}}, {{2, 1}, {1, 1}}},
        {{{2, -3}, {-1, 2}}, {{2, 3}, {1, 2}}},
        {{{1, -2}, {-1, 3}}, {{3, 2}, {1, 1}}},
        {{{3, -1}, {-2, 1}}, {{1, 1}, {2, 3}}},
    };
    const int n = static_cast<int>(trunc(4 * platform::Rnd() + 1));
    return bases[n - 1];
}

// Cut back to hundredths, with a nudge against the rounding error of the product.
double cutProduct(double v)
{
    // A product that should be 0.57 but is stored slightly below it would be cut to 0.56; the
    // added 0.01 lifts it back over the edge.
    if (v > 0)
        return trunc(100 * v + 0.01) / 100;
    if (v < 0)
        return -trunc(100 * -v + 0.01) / 100;
    return 0;
}

// Draws the matrix ((x, y), (-p, z)) of task 6 and returns K, the p at which its larger eigenvalue
// is 1. That follows from (x - 1)(z - 1) + p y = 0, hence K = (z - 1)(1 - x) / y.
double setT6(DynamicsTasks &t)
{
    auto drawIn = [](double width, double low) { return trunc((width * platform::Rnd() + low) * 100) / 100; };
    double x = 0, y = 0, z = 0, p = 0, K = 0;
    double delta = -1;
    while (delta <= 0) {
        // x, y and z are drawn on the first pass only: z is above 1 and x below 1, so K comes out
        // positive and later passes redraw p alone.
        if (!(K > 0)) {
            x = drawIn(0.35, 0.25);
            y = drawIn(0.35, 0.25);
            while (x <= y) {
                x = drawIn(0.35, 0.25);
                y = drawIn(0.35, 0.25);
            }
            z = drawIn(0.3, 1.1);
            K = (z + x - z * x - 1) / y;
        }
        p = drawIn(0.3, 0.1);
        // This is (x - z)² - 4 p y, which must be positive for two distinct real eigenvalues. The
        // loop can end for each draw: even x = 0.59, y = 0.58, z = 1.1 with p = 0.1 leaves 0.2601
        // - 0.232.
        delta = (x + z) * (x + z) - 4 * (z * x + p * y);
    }
    // K cut to four decimals, from the hundredths x, y and z exactly: floating point
    // would put a K of exactly 0.25 at 0.2499 now and then, and with p = 0.25 key a
    // population that stays (the larger eigenvalue exactly 1) as dying out.
    const long long X = std::llround(100 * x), Y = std::llround(100 * y), Z = std::llround(100 * z);
    // With x = 0.5, y = 0.4 and z = 1.2 this is 12000 + 5000 - 6000 - 10000 = 1000, and the
    // integer division 100000 / 40 = 2500 gives K = 0.25.
    const long long numerator = 100 * Z + 100 * X - X * Z - 10000; // K = numerator / (100 Y)
    K = static_cast<double>(100 * numerator / Y) / 10000;
    // Labels 16, 17, 18 and 23 are the ones T6score and stableRatios read back; the others repeat
    // the values within the task text.
    t.Label1(16) = t.Label1(19) = numberText(x);
    t.Label1(17) = t.Label1(22) = numberText(y);
    t.Label1(18) = t.Label1(20) = numberText(z);
    t.Label1(21) = numberText(100 * (z - 1));
    t.Label1(23) = numberText(p);
    return K;
}

} // namespace

// Labels 0 to 11 hold the matrices of tasks 1 to 3, 12 to 15 that of task 4, and 16 to 23 the
// numbers of task 6. All draws share one random sequence, so reordering the calls changes the
// exercises a given seed produces.
DynamicsTasks drawDynamicsTasks()
{
    DynamicsTasks t;
    const auto kinds = setmat();
    const Basis basis = setaa();
    t.KindOrderPick = static_cast<int>(trunc(6 * platform::Rnd() + 1));
    for (int task = 1; task <= 3; ++task) {
        const int kind = t.kindOfTask(task);
        // The row i stays and the kind selects the column pair, so kind 3 copies columns 4 and 5.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                t.Label1(4 * (task - 1) + 2 * i + j) = numberText(kinds[i][2 * (kind - 1) + j]);
    }
    // Task 4's eigenvalues must differ, or the matrix is a multiple of the unit matrix
    // with no directions of its own to ask for; neither may be 1, or the kind asked for
    // has no answer.
    double d0 = eigenvalueBetween(0.2, 1.8);
    double d1 = eigenvalueBetween(0.2, 1.8);
    while (d0 == d1) {
        d0 = eigenvalueBetween(0.2, 1.8);
        d1 = eigenvalueBetween(0.2, 1.8);
    }
    const double D[2] = {d0, d1};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Sums p D q entry by entry; D is diagonal, so one index k is enough for both
            // products.
            double y = 0;
            for (int k = 0; k < 2; ++k)
                y += basis.p[i][k] * D[k] * basis.q[k][j];
            t.Label1(12 + 2 * i + j) = numberText(cutProduct(y));
        }
    t.CriticalPredation = setT6(t);
    return t;
}

std::optional<EigenTable> tezhengzhi(const DynamicsTasks &t)
{
    const SystemMatrix m{numberValue(t.Label1(12)), numberValue(t.Label1(13)), numberValue(t.Label1(14)),
                         numberValue(t.Label1(15))};
    const auto e = realEigen(m);
    if (!e)
        return std::nullopt;
    EigenTable table;
    table.v1 = e->v1;
    table.v2 = e->v2;
    // eigenItems compares eigenvalues with ==, so a computed 0.7299999999 has to return to 0.73
    // before it can serve as a key.
    table.lambda1 = trunc(10000 * e->lambda1 + 0.5) / 10000;
    table.lambda2 = trunc(10000 * e->lambda2 + 0.5) / 10000;
    return table;
}

// The line of greatest attraction belongs to the smaller eigenvalue and that of greatest repulsion
// to the larger; a belongs to the x axis and d to the y axis. An attractor with a = 0.3 and d =
// 0.7 gives "y=0" for attraction and "0" for the repulsion it does not have.
LineKeys diagonalLineKeys(int kind, double a, double d)
{
    const QString xAxis = QStringLiteral("y=0"), yAxis = QStringLiteral("x=0"), none = QStringLiteral("0");
    switch (kind) {
    case 1:
        return {d > a ? xAxis : yAxis, none};
    case 2:
        return {none, d >= a ? yAxis : xAxis};
    default:
        return {d > a ? xAxis : yAxis, d > a ? yAxis : xAxis};
    }
}

SlopeKeys slopeKeys(const EigenTable &table)
{
    SlopeKeys keys;
    const double l1 = table.lambda1, l2 = table.lambda2;
    // The eigenvalues drawn for task 4 are positive and differ from 1, so comparing them with 1
    // decides the kind without absolute values.
    keys.kind = l1 < 1 && l2 < 1 ? 1 : (l1 > 1 && l2 > 1 ? 2 : 3);
    auto slope = [](const Vector2 &v) -> std::optional<double> {
        if (v[0] == 0)
            return std::nullopt;
        return round4(v[1] / v[0]);
    };
    // s0 belongs to lambda1 and s1 to lambda2. An eigenvector along (-3, 2) gives the slope
    // -0.6667.
    const auto s0 = slope(table.v1), s1 = slope(table.v2);
    switch (keys.kind) {
    case 1:
        keys.attraction = l1 >= l2 ? s1 : s0;
        // A direction that the kind does not have is keyed as the number 0, which differs from the
        // missing key of a vertical direction.
        keys.repulsion = 0.0;
        break;
    case 2:
        keys.attraction = 0.0;
        keys.repulsion = l1 > l2 ? s0 : s1;
        break;
    default:
        keys.attraction = l1 >= l2 ? s1 : s0;
        keys.repulsion = l1 >= l2 ? s0 : s1;
        break;
    }
    return keys;
}

namespace {

// Keeps a reference to the typed answers, not a copy, so the array must outlive the reader.
class BoxReader {
public:
    explicit BoxReader(const DynamicsAnswers &typed) : typed_(typed) {}
    // Whether a box can be right against a numeric key at all: an empty box, a box of
    // blanks or one beginning with a letter never is, not even where the key is 0.
    bool numeric(int box) const { return trimmedBeginsWithNumber(typed_[box]); }
    double value(int box) const { return numberValue(typed_[box]); }
    const QString &text(int box) const { return typed_[box]; }

private:
    const DynamicsAnswers &typed_;
};

// Tests A v = lambda v directly, so every nonzero multiple of an eigenvector is accepted. The
// tolerance covers floating-point error, not rounded input: (3, -2) can pass where (1, -0.6667)
// does not.
bool isEigenvector(const SystemMatrix &m, double lambda, double p, double q)
{
    if (p == 0 && q == 0)
        return false;
    const double p1 = m.a * p + m.b * q;
    const double q1 = m.c * p + m.d * q;
    return std::abs(p1 - lambda * p) < 1e-10 && std::abs(q1 - lambda * q) < 1e-10;
}

// Items 1 to 6, shared by all four tasks: eigenvalues, eigenvectors, closed form.
int eigenItems(const BoxReader &r, int base, const SystemMatrix &m, double key1, double key2, DynamicsScore &score)
{
    int accepted = 0;
    // An item may span several boxes but counts once: both components of a vector are marked right
    // together for one accepted item.
    auto accept = [&](std::initializer_list<int> boxes) {
        for (int b : boxes)
            score.right[b] = true;
        ++accepted;
    };
    const double e1 = r.value(base), e2 = r.value(base + 1);
    if (r.numeric(base) && (e1 == key1 || e1 == key2))
        accept({base});
    // The eigenvalues may come in either order, but the second must differ from the first, so
    // typing one of them twice earns one item.
    if (r.numeric(base + 1) && (e2 == key1 || e2 == key2) && e2 != e1)
        accept({base + 1});
    // The vector is tested against the eigenvalue typed in its own pair, which lets the vectors
    // follow whichever order was chosen.
    if (r.numeric(base + 2) && r.numeric(base + 3) && isEigenvector(m, e1, r.value(base + 2), r.value(base + 3)))
        accept({base + 2, base + 3});
    if (r.numeric(base + 4) && r.numeric(base + 5) && isEigenvector(m, e2, r.value(base + 4), r.value(base + 5)))
        accept({base + 4, base + 5});
    // The closed form must repeat the typed eigenvalue; a 0 is refused so that it cannot match an
    // eigenvalue box that reads as 0.
    if (r.numeric(base + 6) && r.value(base + 6) != 0 && r.value(base + 6) == e1)
        accept({base + 6});
    if (r.numeric(base + 7) && r.value(base + 7) != 0 && r.value(base + 7) == e2)
        accept({base + 7});
    return accepted;
}

// A task has nine items at one point each, and a complete one is raised to 10; eight items stay at
// 8.
int pointsFor(int accepted) { return accepted == 9 ? 10 : accepted; }

// Lets "y = 0" match the key "y=0", which is compared as text.
QString withoutBlanks(const QString &text)
{
    QString t = trimShownBlanks(text);
    t.remove(QChar(0x20));
    return t;
}

int scoreDiagonalTask(const DynamicsTasks &t, const BoxReader &r, int task, DynamicsScore &score)
{
    // Each of these tasks owns 11 boxes and 4 labels: task 2 has boxes 11 to 21 and labels 4 to 7.
    const int base = 11 * (task - 1);
    const int first = 4 * (task - 1);
    const SystemMatrix m{numberValue(t.Label1(first)), numberValue(t.Label1(first + 1)),
                         numberValue(t.Label1(first + 2)), numberValue(t.Label1(first + 3))};
    // The matrix is diagonal, so its diagonal entries serve as the eigenvalue keys without
    // solving.
    int accepted = eigenItems(r, base, m, m.a, m.d, score);
    const int kind = t.kindOfTask(task);
    if (r.numeric(base + 8) && r.value(base + 8) == kind) {
        score.right[base + 8] = true;
        ++accepted;
    }
    const LineKeys keys = diagonalLineKeys(kind, m.a, m.d);
    const QString att = withoutBlanks(r.text(base + 9)), rep = withoutBlanks(r.text(base + 10));
    if (!att.isEmpty() && att == keys.attraction) {
        score.right[base + 9] = true;
        ++accepted;
    }
    if (!rep.isEmpty() && rep == keys.repulsion) {
        score.right[base + 10] = true;
        ++accepted;
    }
    return pointsFor(accepted);
}

int T4score(const DynamicsTasks &t, const BoxReader &r, DynamicsScore &score)
{
    const auto table = tezhengzhi(t);
    if (!table)
        return 0;
    const SystemMatrix m{numberValue(t.Label1(12)), numberValue(t.Label1(13)), numberValue(t.Label1(14)),
                         numberValue(t.Label1(15))};
    // Task 4 owns boxes 33 to 43: eight for the shared items, then the kind and the two slopes.
    int accepted = eigenItems(r, 33, m, table->lambda1, table->lambda2, score);
    const SlopeKeys keys = slopeKeys(*table);
    if (r.numeric(41) && r.value(41) == keys.kind) {
        score.right[41] = true;
        ++accepted;
    }
    auto slopeItem = [&](int box, const std::optional<double> &key) {
        if (!key || !r.numeric(box))
            return;
        // Against a key of -0.6667 the answer -0.667 is right and -0.67 is not.
        if (std::abs(r.value(box) - *key) < 0.001) {
            score.right[box] = true;
            ++accepted;
        }
    };
    slopeItem(42, keys.attraction);
    slopeItem(43, keys.repulsion);
    return pointsFor(accepted);
}

// The answers to task 5 do not depend on the draw. Each box is compared as a whole text with its
// three accepted spellings, for 5 points apiece.
int T5score(const BoxReader &r, DynamicsScore &score)
{
    static const QStringList accepted[3] = {
        {QStringLiteral("=1"), QStringLiteral("= 1"), QStringLiteral("等于1")},
        {QStringLiteral(">1"), QStringLiteral("> 1"), QStringLiteral("大于1")},
        {QStringLiteral("<1"), QStringLiteral("< 1"), QStringLiteral("小于1")},
    };
    int points = 0;
    for (int k = 0; k < 3; ++k)
        if (accepted[k].contains(trimShownBlanks(r.text(44 + k)))) {
            score.right[44 + k] = true;
            points += 5;
        }
    return points;
}

int T6score(const DynamicsTasks &t, const BoxReader &r, DynamicsScore &score)
{
    const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17)), z = numberValue(t.Label1(18)),
                 p = numberValue(t.Label1(23));
    const double K = t.CriticalPredation;
    // With x = 0.5, y = 0.4, z = 1.2 and p = 0.25 this is 0.49 - 0.4 = 0.09, so the root is 0.3
    // and the eigenvalues are 1 and 0.7.
    const double delta = (x - z) * (x - z) - 4 * p * y;
    const double root = std::sqrt(std::max(delta, 0.0));
    const double l1 = (x + z + root) / 2, l2 = (x + z - root) / 2;
    int points = 0;
    auto give = [&](int box, int value) {
        score.right[box] = true;
        points += value;
    };
    auto near = [](double v, double key, double t) { return std::abs(v - key) < t; };
    // The two eigenvalue boxes take the two eigenvalues in either order, each at most
    // once: one eigenvalue typed twice earns one box.
    const double e47 = r.value(47), e48 = r.value(48);
    const bool first[2] = {r.numeric(47) && near(e47, l1, 0.001), r.numeric(47) && near(e47, l2, 0.001)};
    const bool second[2] = {r.numeric(48) && near(e48, l1, 0.0001), r.numeric(48) && near(e48, l2, 0.0001)};
    if ((first[0] && second[1]) || (first[1] && second[0])) {
        give(47, 6);
        give(48, 6);
    } else if (first[0] || first[1]) {
        give(47, 6);
    } else if (second[0] || second[1]) {
        give(48, 6);
    }
    // 1 stands for a population that does not die out, which includes p equal to K, where the
    // larger eigenvalue is 1. Both boxes share this key.
    const double grows = p > K ? 0 : 1;
    for (int box : {49, 50})
        if (r.numeric(box) && r.value(box) == grows)
            give(box, 6);
    // Takes an answer such as "=0.25": the sign must come first, and the number after it must lie
    // within 0.001 of K.
    auto afterSign = [&](int box, QChar sign) {
        const QString text = trimShownBlanks(r.text(box));
        return text.startsWith(sign) && trimmedBeginsWithNumber(text.mid(1))
               && near(numberValue(text.mid(1)), K, 0.001);
    };
    if (afterSign(51, QLatin1Char('=')))
        give(51, 7);
    const std::array<double, 2> ratios = stableRatios(t);
    if (r.numeric(52) && (near(r.value(52), ratios[0], 0.01) || near(r.value(52), ratios[1], 0.01)))
        give(52, 7);
    if (afterSign(53, QLatin1Char('>')))
        give(53, 7);
    return points;
}

} // namespace

std::array<double, 2> stableRatios(const DynamicsTasks &t)
{
    const double x = numberValue(t.Label1(16)), y = numberValue(t.Label1(17));
    // x = 0.5 and y = 0.4 give 1.25 and its reciprocal 0.8. The drawn x stays below 1 and y above
    // 0, so neither division meets a zero.
    const double rho = (1 - x) / y;
    return {round4(rho), round4(1 / rho)};
}

// Full marks are four times 10, then 15 for task 5 and 45 for task 6, 100 together.
DynamicsScore scoreDynamicsTasks(const DynamicsTasks &t, const DynamicsAnswers &typed)
{
    DynamicsScore score;
    const BoxReader r(typed);
    for (int task = 1; task <= 3; ++task)
        score.taskPoints[task - 1] = scoreDiagonalTask(t, r, task, score);
    score.taskPoints[3] = T4score(t, r, score);
    score.taskPoints[4] = T5score(r, score);
    score.taskPoints[5] = T6score(t, r, score);
    for (int p : score.taskPoints)
        score.total += p;
    return score;
}

// ---- the calculator ----

CalculatorResult calculateEigen(const SystemMatrix &m)
{
    CalculatorResult result;
    if (const auto e = realEigen(m)) {
        result.real = true;
        result.lambda1 = numberText(cut4(e->lambda1));
        result.lambda2 = numberText(cut4(e->lambda2));
        result.components = {numberText(cutHundredths(e->v1[0])), numberText(cutHundredths(e->v1[1])),
                             numberText(cutHundredths(e->v2[0])), numberText(cutHundredths(e->v2[1]))};
        return result;
    }
    // Reached without two distinct real eigenvalues. ((1, -1), (1, 1)) has the discriminant -4 and
    // shows (1,1) and (1,-1); a discriminant of 0 also lands here, with an imaginary part of 0 and
    // no vectors.
    const double delta = discriminant(m);
    const double re = cut4((m.a + m.d) / 2);
    const double im = cut4(std::sqrt(std::abs(delta)) / 2);
    result.lambda1 = QStringLiteral("(") + numberText(re) + QStringLiteral(",") + numberText(im) + QStringLiteral(")");
    result.lambda2 = QStringLiteral("(") + numberText(re) + QStringLiteral(",") + numberText(-im) + QStringLiteral(")");
    return result;
}

// ---- the work area ----

namespace {
double realScale(double rho)
{
    if (rho < 1)
        return 1500;
    if (rho < 1.5)
        return 800;
    if (rho < 2)
        return 300;
    return 500;
}
double complexScale(double r)
{
    // A modulus of exactly 1 keeps the states at a bounded size and still gets the largest scale,
    // whereas realScale moves to 800 at 1.
    if (r <= 1)
        return 1500;
    if (r <= 2)
        return 800;
    return 500;
}
} // namespace

Trajectory trajectory(const SystemMatrix &a, const Vector2 &x0)
{
    Trajectory t;
    const double delta = discriminant(a);
    if (delta == 0) {
        // Returns with no states and a scale of 0, so a caller has to look at this flag before
        // using either.
        t.equalEigenvalues = true;
        return t;
    }
    if (delta > 0) {
        t.lambda1 = (a.a + a.d + std::sqrt(delta)) / 2;
        t.lambda2 = (a.a + a.d - std::sqrt(delta)) / 2;
        t.scale = realScale(std::max(std::abs(t.lambda1), std::abs(t.lambda2)));
    } else {
        t.complex = true;
        const double re = (a.a + a.d) / 2;
        const double im = std::sqrt(std::abs(delta)) / 2;
        // im is positive here, so the angle lies strictly between 0 and π.
        t.angle = std::atan2(im, re);
        t.modulus = std::sqrt(re * re + im * im);
        t.scale = complexScale(t.modulus);
    }
    // The states are the system itself, x(k) = A x(k-1): c1 l1^k e1 + c2 l2^k e2 for
    // real eigenvalues (and right for triangular matrices too); for complex ones a turn
    // and stretch along an ellipse of the matrix's own basis, clockwise or not, which a
    // plain rotation by the eigenvalue's angle would not show.
    t.states.push_back(x0);
    for (int k = 1; k <= 30; ++k) {
        // x refers into the vector, and push_back may move its storage, so next is computed
        // completely before it is appended.
        const Vector2 &x = t.states.back();
        const Vector2 next{a.a * x[0] + a.b * x[1], a.c * x[0] + a.d * x[1]};
        if (!std::isfinite(next[0]) || !std::isfinite(next[1]))
            break;
        t.states.push_back(next);
    }
    return t;
}

Vector2 plotPoint(const Vector2 &state, double scale)
{
    Vector2 p{state[0] * scale, state[1] * scale};
    for (double &v : p)
        if (!(std::abs(v) < 10000))
            v = 10000;
    return p;
}

std::array<int, 3> dotColour(long drawCount, int k)
{
    if (k == 0)
        return {0, 0, 0};
    // The shade shifts by 4 per step: at k = 30, j is 116 and the first scheme has gone from (0,
    // 0, 255) to (116, 116, 139). Channels stay within 0 to 255 up to k = 64.
    const int j = 4 * (k - 1);
    switch (drawCount % 4) {
    case 0:
        return {j, j, 255 - j};
    case 1:
        return {j, 255 - j, j};
    case 2:
        return {255 - j, j, j};
    default:
        return {255 - j, 255 - j, j};
    }
}

namespace {
// A = F M F^-1 with F = ((2, -1), (-1, 1)), F^-1 = ((1, 1), (1, 2)).
SystemMatrix similar(double m00, double m01, double m10, double m11)
{
    const double F[2][2] = {{2, -1}, {-1, 1}};
    const double Fi[2][2] = {{1, 1}, {1, 2}};
    const double M[2][2] = {{m00, m01}, {m10, m11}};
    double T[2][2], A[2][2];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            T[i][j] = F[i][0] * M[0][j] + F[i][1] * M[1][j];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            A[i][j] = T[i][0] * Fi[0][j] + T[i][1] * Fi[1][j];
    return {A[0][0], A[0][1], A[1][0], A[1][1]};
}
} // namespace

GeneratedMatrix generateComplexMatrix()
{
    GeneratedMatrix g;
    const double u = platform::Rnd();
    double c = 0, s = 0;
    // Three families: fixed cores of modulus 1 or just under it, cores with c from 0.1 to 0.5 and
    // s from 0.6 to 0.9, and free draws between -1 and 1.
    if (u < 0.3) {
        const double v = platform::Rnd();
        if (v <= 0.4) {
            c = 0.8;
            s = 0.6;
        } else if (v <= 0.75) {
            c = 0.866;
            s = 0.5;
        } else {
            c = 0.707;
            s = 0.707;
        }
    } else if (u < 0.7) {
        c = static_cast<float>(trunc(5 * platform::Rnd() + 1) / 10);
        s = trunc(4 * platform::Rnd() + 6) / 10;
    } else {
        do {
            c = static_cast<float>(trunc((2 * platform::Rnd() - 1) * 100) / 100);
            // s = 0 would make the eigenvalues real and equal, and c = 0 purely imaginary; both
            // are drawn again.
            s = trunc((2 * platform::Rnd() - 1) * 100) / 100;
        } while (c * s == 0);
    }
    // The core ((c, -s), (s, c)) has the eigenvalues c ± i s.
    SystemMatrix a = similar(c, -s, s, c);
    for (double *e : {&a.a, &a.b, &a.c, &a.d})
        *e = trunc(*e * 1000 + 0.5) / 1000;
    g.matrix = a;
    g.c = c;
    g.s = s;
    return g;
}

GeneratedMatrix generateRealMatrix()
{
    GeneratedMatrix g;
    const double u = platform::Rnd();
    auto hundredth = [] { return trunc(100 * platform::Rnd()) / 100; };
    auto beyond = [] { return trunc((platform::Rnd() + 1.5) * 100) / 100; };
    double l1 = 0, l2 = 0;
    // The three ranges give two eigenvalues below 1, one on each side of 1, or two from 1.5 up.
    // Equal ones are excluded because trajectory yields no states for them; lambda1 need not be
    // the larger one here.
    if (u < 0.3) {
        // Both eigenvalues compared in one precision, so equal draws are drawn again.
        do {
            l1 = hundredth();
            l2 = hundredth();
        } while (l1 * l2 == 0 || l1 == l2);
    } else if (u < 0.7) {
        l1 = beyond();
        do
            l2 = hundredth();
        while (l2 == 0);
    } else {
        do {
            l1 = beyond();
            l2 = beyond();
        } while (l1 == l2);
    }
    SystemMatrix a = similar(l1, 0, 0, l2);
    for (double *e : {&a.a, &a.b, &a.c, &a.d})
        *e = trunc(*e * 100) / 100;
    g.matrix = a;
    g.lambda1 = l1;
    g.lambda2 = l2;
    return g;
}

} // namespace experiments
