/*
 * Generates the recorded flows, turns them into the augmented matrix and scores both tasks,
 * working on texts and exact ratios. Flows pass through flowValues into optional ratios; plus and
 * minus carry a missing value along, and it ends as the arith::kOutOfRange text or a failed
 * comparison. scoreNetwork derives its key anew from the flows it is given, so corrected flows
 * yield corrected keys. Nothing but constant tables is kept between calls; the caller passes the
 * generated flows back in to have corrections counted.
 */
#include "experiments/linear_systems/experiment3_model.h"

#include "arith/fraction.h"
#include "arith/matrix.h"

#include <algorithm>
#include <cmath>

namespace experiments {

std::array<int, 9> drawFlows(const RandomSource &rnd)
{
    std::array<int, 9> flows{};
    // The cast truncates: 0.37 gives k = 3 and a flow of 250. For rnd() in [0, 1) the flows run
    // from 100 to 550.
    for (int &f : flows)
        f = 50 * static_cast<int>(10 * rnd()) + 100;
    return flows;
}

QString flowRefusal(int i) { return cellRefusal(QStringLiteral("记录的流量 r%1").arg(i)); }

namespace {

std::array<std::optional<Ratio>, 9> flowValues(const std::array<QString, 9> &flows)
{
    std::array<std::optional<Ratio>, 9> r;
    for (std::size_t i = 0; i < 9; ++i)
        r[i] = exactCellValue(flows[i]);
    return r;
}

std::optional<Ratio> plus(const std::optional<Ratio> &a, const std::optional<Ratio> &b)
{
    return a && b ? *a + *b : std::nullopt;
}

std::optional<Ratio> minus(const std::optional<Ratio> &a, const std::optional<Ratio> &b)
{
    return a && b ? *a - *b : std::nullopt;
}

QString keyText(const std::optional<Ratio> &v)
{
    return v ? fractionText(*v) : QString::fromLatin1(arith::kOutOfRange.data(), qsizetype(arith::kOutOfRange.size()));
}

// The fraction routines read a whole number or a fraction of whole numbers as the cell
// does; a decimal they would not read exactly.
bool readsAsFraction(const QString &text)
{
    static const QString decimalMarks = QStringLiteral(".eEdD");
    return std::none_of(text.begin(), text.end(), [](QChar c) { return decimalMarks.contains(c); });
}

} // namespace

NetworkMatrix networkMatrix(const std::array<QString, 9> &flows)
{
    const std::array<std::optional<Ratio>, 9> r = flowValues(flows);
    static const int coefficients[6][7] = {
        {1, 0, 1, 0, 0, 0, 0}, {1, -1, 0, 1, 0, 0, 0}, {0, 1, 0, 0, -1, 0, 0},
        {0, 0, 1, 0, 0, 1, 0}, {0, 0, 0, 1, 0, 1, -1}, {0, 0, 0, 0, 1, 0, -1},
    };
    NetworkMatrix m;
    // Row i starts at index 8i; its seven coefficients fill 8i to 8i + 6 and leave 8i + 7 for the
    // right-hand side. Row 2, for example, is x1 - x2 + x4 = r1.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 7; ++j)
            m[8 * i + j] = QString::number(coefficients[i][j]);
    m[7] = keyText(plus(r[3], r[0]));
    m[15] = r[1] && readsAsFraction(flows[1]) ? flows[1] : keyText(r[1]);
    m[23] = keyText(minus(r[4], r[2]));
    m[31] = keyText(plus(r[5], r[7]));
    // Crossing 5 touches no recorded flow, so its balance x4 + x6 - x7 is 0.
    m[39] = QStringLiteral("0");
    m[47] = keyText(minus(r[8], r[6]));
    return m;
}

NetworkMatrix calculatorMatrix(const std::array<QString, 48> &cells, CellReader &read)
{
    NetworkMatrix m;
    for (int k = 0; k < 48; ++k)
        m[std::size_t(k)] =
            keyText(read.exact(cells[std::size_t(k)], cellName(QStringLiteral("增广矩阵的"), k / 8 + 1, k % 8 + 1), k));
    return m;
}

NetworkMatrix reduced(const NetworkMatrix &m)
{
    // The fraction matrix counts from 1 and is reduced in place: k = 17 lands in row 3, column 2.
    auto fm = arith::FracMatrix::oneBased(6, 8);
    for (int k = 0; k < 48; ++k)
        fm(k / 8 + 1, k % 8 + 1) = m[k].toStdString();
    arith::FracRref(fm, 6, 8);
    NetworkMatrix out;
    for (int k = 0; k < 48; ++k)
        out[k] = QString::fromStdString(fm(k / 8 + 1, k % 8 + 1));
    return out;
}

bool flowsBalance(const std::array<QString, 9> &flows)
{
    const std::array<std::optional<Ratio>, 9> r = flowValues(flows);
    // Rows 1 and 5 minus rows 2, 3, 4 and 6 of the augmented matrix cancel every unknown and leave
    // these two sums, inflow against outflow; the system is solvable just when they agree.
    const std::optional<Ratio> in = plus(plus(r[0], r[2]), plus(r[3], r[6]));
    const std::optional<Ratio> out = plus(plus(plus(r[1], r[4]), plus(r[5], r[7])), r[8]);
    return in && out && *in == *out;
}

int correctionCount(const std::array<QString, 9> &flows, const std::array<int, 9> &generated)
{
    int n = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        // Compared by value, so 500/2 for a generated 250 is no correction, while an emptied box
        // reads 0 and counts as one.
        const std::optional<Ratio> v = exactCellValue(flows[i]);
        if (!v || *v != Ratio{generated[i], 1})
            ++n;
    }
    return n;
}

QString correctionMessage() { return QStringLiteral("您修改的数据已超过3个，请重新修改！！"); }

const std::array<std::array<int, 7>, 2> &KeyBasis()
{
    // Each row solves the homogeneous system: in the first, crossing 1 gives x1 + x3 = 1 - 1 = 0.
    // scoreNetwork relies on the 1 at place c of row c to recognise a negated vector.
    static const std::array<std::array<int, 7>, 2> basis{{{1, 0, -1, -1, 0, 1, 0}, {0, 1, 0, 1, 1, 0, 1}}};
    return basis;
}

const QStringList &PhraseList()
{
    // scoreDiet picks reasons and solutions by position, so an insertion here has to move its
    // index ranges too.
    static const QStringList phrases{
        QStringLiteral("解为负数"),
        QStringLiteral("有一个解为负数"),
        QStringLiteral("根为负数"),
        QStringLiteral("有一个根为负数"),
        QStringLiteral("脱脂牛奶的数量为负数"),
        QStringLiteral("脱脂牛奶的用量为负数"),
        QStringLiteral("-0.162<0"),
        QStringLiteral("有一个根小于零"),
        QStringLiteral("有一个解小于零"),
        QStringLiteral("脱脂牛奶的数量小于零"),
        QStringLiteral("脱脂牛奶的用量小于零"),
        QStringLiteral("解为负"),
        QStringLiteral("有一个解为负"),
        QStringLiteral("根为负"),
        QStringLiteral("有一个根为负"),
        QStringLiteral("脱脂牛奶的数量为负"),
        QStringLiteral("脱脂牛奶的用量为负"),
        QStringLiteral("增加食物种类"),
        QStringLiteral("增加食物品种"),
        QStringLiteral("加大食物品种"),
        QStringLiteral("加大食物种类"),
        QStringLiteral("使用更多的食物品种"),
        QStringLiteral("使用更多的食物种类"),
    };
    return phrases;
}

QString reasonHint() { return QStringLiteral("（写明哪个量为负数，如“脱脂牛奶的用量为负数”）"); }
QString solutionHint() { return QStringLiteral("（写明办法，如“增加食物种类”）"); }

namespace {
// A number box is right when it begins with a number whose value is the key.
bool numberIs(const QString &typed, double key) { return trimmedBeginsWithNumber(typed) && numberValue(typed) == key; }

bool containsPhrase(const QString &typed, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (typed.contains(trimShownBlanks(PhraseList()[i])))
            return true;
    return false;
}
} // namespace

DietMarks scoreDiet(const DietAnswers &a)
{
    DietMarks m;
    m.exists1 = numberIs(a.exists1, 1);
    // The amounts are compared without tolerance; 0.27 for the milk earns nothing.
    m.milk = numberIs(a.milk, 0.272);
    m.soy = numberIs(a.soy, 0.395);
    m.whey = numberIs(a.whey, 0.235);
    m.points = 4 * m.exists1 + 2 * m.milk + 2 * m.soy + 2 * m.whey;
    // The value alone decides this branch, so the box itself must also hold a typed number to earn
    // its points. An answer of 1 leaves the reason and solution unscored.
    if (numberValue(a.exists2) == 0) {
        m.secondTaskImpossible = true;
        m.exists2 = !a.exists2.isEmpty() && trimmedBeginsWithNumber(a.exists2);
        m.reason = containsPhrase(a.reason, 0, 16);
        m.solution = containsPhrase(a.solution, 17, 22);
        m.points += 2 * m.exists2 + 4 * m.reason + 4 * m.solution;
    }
    return m;
}

NetworkMarks scoreNetwork(const NetworkAnswers &a)
{
    NetworkMarks m;
    // The balances are decided exactly: the flows as read, the typed x by their leading
    // numbers (a box without one balances nothing).
    const std::array<std::optional<Ratio>, 9> r = flowValues(a.flows);
    std::array<std::optional<Ratio>, 8> x;
    for (int j = 1; j <= 7; ++j)
        x[std::size_t(j)] = exactNumber(a.x[std::size_t(j - 1)]);
    auto same = [](const std::optional<Ratio> &u, const std::optional<Ratio> &v) { return u && v && *u == *v; };
    // Each equality sets the inflow of one crossing against its outflow, and a missing number
    // makes it false.
    m.crossings = same(plus(r[0], r[3]), plus(x[3], x[1])) && same(plus(r[1], x[2]), plus(x[4], x[1]))
                  && same(plus(r[2], x[2]), plus(x[5], r[4])) && same(plus(x[3], x[6]), plus(r[7], r[5]))
                  && same(plus(x[4], x[6]), x[7]) && same(plus(x[5], r[6]), plus(r[8], x[7]));

    // Every box of the matrix must hold a number (an empty box is never right).
    NetworkMatrix typed;
    m.matrix = true;
    for (int k = 0; k < 48; ++k) {
        typed[k] = trimShownBlanks(a.matrix[k]);
        m.matrix = m.matrix && trimmedBeginsWithNumber(typed[k]);
    }
    // Both matrices are compared in reduced form, which is unique, so a typed matrix with rows
    // swapped or scaled still matches.
    const NetworkMatrix key = reduced(networkMatrix(a.flows));
    const NetworkMatrix mine = reduced(typed);
    for (int k = 0; k < 48; ++k)
        m.matrix = m.matrix && trimShownBlanks(key[k]) == trimShownBlanks(mine[k]);

    // The solution read as whole numbers, halves to even.
    std::array<std::array<double, 7>, 3> s{};
    std::array<bool, 3> filled{true, true, true};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 7; ++i) {
            s[c][i] = std::nearbyint(numberValue(trimShownBlanks(a.solution[c][i])));
            filled[c] = filled[c] && trimmedBeginsWithNumber(a.solution[c][i]);
        }
    // A basis vector may be typed with the opposite sign: a first vector of -1, 0, 1, 1, 0, -1, 0
    // is flipped to the key. Other multiples, or the two vectors swapped, fail.
    for (int c = 0; c < 2; ++c)
        if (s[c][c] != 1)
            for (double &v : s[c])
                v = -v;
    m.basis = filled[0] && filled[1];
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 7; ++i)
            m.basis = m.basis && s[c][i] == KeyBasis()[c][i];

    // The particular solution with x6 = x7 = 0; none when the flows do not balance.
    m.particular = filled[2] && flowsBalance(a.flows) && s[2][6] == 0;
    // With x6 = x7 = 0 the reduced rows 1 to 5 give x1 to x5 directly, and the zero row 6 demands
    // x6 = 0.
    for (int i = 0; i < 6 && m.particular; ++i)
        m.particular = numberValue(key[8 * i + 7]) == s[2][i];

    // At most 80 points, which with the 20 of scoreDiet make 100.
    m.points = 30 * m.crossings + 20 * m.matrix + 20 * m.basis + 10 * m.particular;
    return m;
}

} // namespace experiments
