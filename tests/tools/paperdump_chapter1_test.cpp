// The paper-dump tool's chapter-1 papers: 1,000 papers, every key rechecked from the
// data the paper shows with routines of the test's own (determinants by cofactor
// expansion, permutation parity by counting inversions, Cramer's rule by substitution).

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

using Int = std::int64_t;
using Square = std::vector<std::vector<Int>>;

// Expands along the first row: each entry times the determinant of what is left without its row
// and column, with signs alternating from plus. For rows 1 2 and 3 4 this gives 1*4 - 2*3 = -2.
// The matrix must be square; the cost grows as n!, which is fine for the orders 2 to 4 used here.
Int cofactorDeterminant(const Square &m)
{
    const std::size_t n = m.size();
    if (n == 1)
        return m[0][0];
    Int sum = 0;
    for (std::size_t j = 0; j < n; ++j) {
        Square minor;
        for (std::size_t i = 1; i < n; ++i) {
            std::vector<Int> row;
            for (std::size_t k = 0; k < n; ++k)
                if (k != j)
                    row.push_back(m[i][k]);
            minor.push_back(row);
        }
        sum += (j % 2 == 0 ? 1 : -1) * m[0][j] * cofactorDeterminant(minor);
    }
    return sum;
}

// Counts the pairs that stand in descending order. For 3 1 2 these are (3,1) and (3,2), so the
// result is 2 and the permutation is even.
int inversions(const std::vector<Int> &p)
{
    int count = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            count += p[i] > p[j];
    return count;
}

// Accepts a value stored either as text, possibly padded with blanks, or as a JSON number. Text
// that is not a whole number reads as 0.
Int number(const QJsonValue &v) { return v.isString() ? v.toString().trimmed().toLongLong() : v.toInteger(); }

std::vector<Int> numbers(const QJsonArray &a)
{
    std::vector<Int> out;
    for (const auto &v : a)
        out.push_back(number(v));
    return out;
}

// Fills the matrix row by row, so with n = 3 cell 5 lands in row 1, column 2, both from 0. The
// caller must supply at least n * n cells, since the size is not checked.
Square square(const std::vector<Int> &cells, std::size_t n)
{
    Square m(n, std::vector<Int>(n));
    for (std::size_t k = 0; k < n * n; ++k)
        m[k / n][k % n] = cells[k];
    return m;
}

// The blank-led values of a permutation label, e.g. " 3 1 2".
std::vector<Int> permutation(const QString &label)
{
    // Skipping empty parts matters because the leading blank would otherwise yield an empty piece
    // that reads as 0.
    std::vector<Int> out;
    for (const QString &part : label.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.push_back(part.toLongLong());
    return out;
}

// n/d of a key text in normal form; false when it is not in normal form.
bool fraction(const QString &text, Int &n, Int &d)
{
    // The pattern refuses leading zeros, a plus sign, "-0" and a zero denominator.
    static const QRegularExpression form(QStringLiteral("^(-?[1-9][0-9]*|0)(/([1-9][0-9]*))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    // From here n and d are set even if the result is false; without a match they stay untouched.
    n = m.captured(1).toLongLong();
    d = m.captured(3).isEmpty() ? 1 : m.captured(3).toLongLong();
    // A written denominator must be at least 2 and share no factor with the numerator, so "3/2"
    // passes while "6/4", "3/1" and "0/5" fail.
    return !m.captured(3).isEmpty() ? d >= 2 && std::gcd(n < 0 ? -n : n, d) == 1 : true;
}

// Recomputes the answers from the data fields and compares them with the keys. A failed ASSERT
// leaves only this function, so the caller has to look for fatal failures itself.
void checkPaper(const QJsonObject &paper)
{
    const QJsonArray q = paper.value("questions").toArray();
    ASSERT_EQ(q.size(), 18);
    // Question numbers start at 1 and array positions at 0, hence n - 1 in both lookups.
    auto data = [&](int n) { return q[n - 1].toObject().value("data").toObject(); };
    auto keys = [&](int n) { return q[n - 1].toObject().value("keys").toObject(); };
    // Suits questions whose Ch1Keys is a single value; an array there would read as 0, so question
    // 13 fetches its keys itself.
    auto key = [&](int n) { return number(keys(n).value("Ch1Keys")); };
    const std::string where = "paper " + std::to_string(paper.value("paper").toInt());

    // 1: parity of a permutation of 1..4.
    const auto p1 = permutation(data(1).value("Label16").toString());
    // The size must be settled first, because this form of is_permutation reads as many reference
    // values as p1 holds.
    ASSERT_EQ(p1.size(), 4u) << where;
    EXPECT_TRUE(std::is_permutation(p1.begin(), p1.end(), std::vector<Int>{1, 2, 3, 4}.begin())) << where;
    EXPECT_EQ(key(1), inversions(p1) % 2 == 0 ? 1 : 0) << where;
    // 2: the diagonal rule holds for orders 2 and 3.
    const Int order = data(2).value("Label19").toString().trimmed().toLongLong();
    EXPECT_TRUE(order >= 2 && order <= 9) << where;
    EXPECT_EQ(key(2), order <= 3 ? 1 : 0) << where;
    // 3: the cofactor sum is D exactly for equal rows.
    EXPECT_EQ(key(3),
              data(3).value("Label25").toString().left(1) == data(3).value("Label29").toString().left(1) ? 1 : 0)
        << where;
    // 4: a nonzero solution exactly when the coefficient determinant is 0.
    {
        // Each row holds three coefficients followed by the right-hand side, which must be 0 for a
        // homogeneous system. Only the coefficients go into the determinant.
        std::vector<Int> cells;
        for (const auto &row : data(4).value("Ch1Q4Matrix").toArray()) {
            const auto r = numbers(row.toArray());
            EXPECT_EQ(r[3], 0) << where;
            cells.insert(cells.end(), r.begin(), r.begin() + 3);
        }
        EXPECT_EQ(key(4), cofactorDeterminant(square(cells, 3)) == 0 ? 1 : 0) << where;
    }
    // 5: D2 = -D.
    EXPECT_EQ(key(5), number(data(5).value("Label58")) == -number(data(5).value("Label45")) ? 1 : 0) << where;
    EXPECT_NE(number(data(5).value("Label49")), 0) << where;
    // 6: inversions of a permutation of 1..n.
    const auto p6 = permutation(data(6).value("Label9").toString());
    EXPECT_TRUE(p6.size() >= 5 && p6.size() <= 8) << where;
    EXPECT_EQ(key(6), inversions(p6)) << where;
    // 7: n! terms.
    Int factorial = 1;
    for (Int k = 2; k <= data(7).value("Label62").toString().trimmed().toLongLong(); ++k)
        factorial *= k;
    EXPECT_EQ(key(7), factorial) << where;
    // 8: the sign of a_{1p1} a_{2p2} a_{3p3}.
    const std::vector<Int> p8{data(8).value("Label66").toString().mid(1).toLongLong(),
                              data(8).value("Label69").toString().mid(1).toLongLong(),
                              data(8).value("Label71").toString().mid(1).toLongLong()};
    // The first character of each label, the row digit, has been dropped, leaving the column.
    // Columns 2, 3, 1 have two inversions, so the sign is plus and the key is 1.
    EXPECT_EQ(key(8), inversions(p8) % 2 == 0 ? 1 : 0) << where;
    // 9: the cofactor A_RC.
    {
        const Square m = square(numbers(data(9).value("Label78").toArray()), 3);
        const QString rc = data(9).value("Label80").toString();
        // The label gives row and column as two digits from 1, so "23" becomes R = 1 and C = 2.
        // Taking 1 from both leaves the parity of their sum, and so the cofactor's sign,
        // unchanged.
        const int R = rc.at(0).digitValue() - 1, C = rc.at(1).digitValue() - 1;
        Square minor;
        for (int i = 0; i < 3; ++i) {
            if (i == R)
                continue;
            std::vector<Int> row;
            for (int j = 0; j < 3; ++j)
                if (j != C)
                    row.push_back(m[i][j]);
            minor.push_back(row);
        }
        EXPECT_EQ(key(9), ((R + C) % 2 == 0 ? 1 : -1) * cofactorDeterminant(minor)) << where;
    }
    // 10: the determinant with equal diagonal and equal off-diagonal entries.
    EXPECT_EQ(number(keys(10).value("Lab10Jd")),
              cofactorDeterminant(square(numbers(data(10).value("Label78").toArray()), 3)))
        << where;
    // 11: the 4x4 determinant; no line holds two zeros, and some entry is 1 or -1.
    {
        const auto cells = numbers(data(11).value("Label7").toArray());
        const Square m = square(cells, 4);
        EXPECT_EQ(number(keys(11).value("Ch1Keys")), cofactorDeterminant(m)) << where;
        EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](Int v) { return v == 1 || v == -1; })) << where;
        // One pass over k and j counts the zeros of row k and of column k together.
        for (int k = 0; k < 4; ++k) {
            int rowZeros = 0, colZeros = 0;
            for (int j = 0; j < 4; ++j) {
                rowZeros += m[k][j] == 0;
                colZeros += m[j][k] == 0;
            }
            EXPECT_LE(rowZeros, 1) << where;
            EXPECT_LE(colZeros, 1) << where;
        }
    }
    // 12: the solution satisfies every equation.
    {
        const QJsonArray system = data(12).value("Ch1Q12System").toArray();
        const QJsonArray solution = keys(12).value("Ch1Q12Solution").toArray();
        Int n[3], d[3];
        // The assertion also guards the arithmetic below, since n and d hold no value until
        // fraction() has matched the text.
        for (int j = 0; j < 3; ++j)
            ASSERT_TRUE(fraction(solution[j].toString(), n[j], d[j])) << where << solution[j].toString().toStdString();
        // Multiplying each equation by the common denominator keeps the check in whole numbers.
        // For the solution 1/2, 2/3, 3 it is 6, so the unknowns count as 3, 4 and 18 and the
        // right-hand side is taken 6 times.
        const Int l = std::lcm(std::lcm(d[0], d[1]), d[2]);
        for (int i = 0; i < 3; ++i) {
            const auto row = numbers(system[i].toArray());
            Int lhs = 0;
            for (int j = 0; j < 3; ++j)
                lhs += row[j] * n[j] * (l / d[j]);
            EXPECT_EQ(lhs, row[3] * l) << where << " equation " << i + 1;
        }
    }
    // 13: the x^4 coefficient from the entries as shown, over all 24 permutations.
    {
        const QJsonArray labels = data(13).value("Label7").toArray();
        Int value[4][4];
        bool x[4][4];
        for (int k = 0; k < 16; ++k) {
            QString t = labels[k].toString();
            // Records whether the entry carries x and keeps its factor apart: "3x" gives 3, "x"
            // gives 1, "-x" gives -1, and a plain "5" stays a constant.
            x[k / 4][k % 4] = t.endsWith(QLatin1Char('x'));
            if (x[k / 4][k % 4]) {
                t.chop(1);
                if (t.isEmpty() || t == QLatin1String("-"))
                    t += QLatin1Char('1');
            }
            value[k / 4][k % 4] = t.toLongLong();
        }
        // Starting in ascending order is what lets next_permutation run through all 24
        // arrangements before it returns false.
        std::vector<Int> p{0, 1, 2, 3};
        Int coefficient = 0;
        do {
            bool all = true;
            Int product = inversions(p) % 2 == 0 ? 1 : -1;
            for (int i = 0; i < 4; ++i) {
                all = all && x[i][p[i]];
                product *= value[i][p[i]];
            }
            // A product reaches x^4 only if all four of its entries carry x; one constant among
            // them lowers the degree.
            if (all)
                coefficient += product;
        } while (std::next_permutation(p.begin(), p.end()));
        // The key is a pair here: the degree first, then the coefficient.
        const auto k13 = numbers(keys(13).value("Ch1Keys").toArray());
        EXPECT_EQ(k13[0], 4) << where;
        EXPECT_EQ(k13[1], coefficient) << where;
        EXPECT_NE(coefficient, 0) << where;
    }
    // 14: the sum of the four minors of row k.
    {
        const Square m = square(numbers(data(14).value("Label7").toArray()), 4);
        // The row number counts from 1 in the data and from 0 in m.
        const int k = static_cast<int>(number(data(14).value("Label92").toArray()[0])) - 1;
        Int sum = 0;
        for (int j = 0; j < 4; ++j) {
            Square minor;
            for (int i = 0; i < 4; ++i) {
                if (i == k)
                    continue;
                std::vector<Int> row;
                for (int c = 0; c < 4; ++c)
                    if (c != j)
                        row.push_back(m[i][c]);
                minor.push_back(row);
            }
            // Minors are added without the alternating sign, unlike the cofactor in question 9.
            sum += cofactorDeterminant(minor);
        }
        // Compared as text, so the key must be written exactly as the plain number, without
        // padding.
        EXPECT_EQ(keys(14).value("Lab14Jd").toString(), QString::number(sum)) << where;
    }
    // 15: det(A - aE) = -(a - d1)(a - d2)(a - d3) with three distinct nonzero roots.
    {
        // Elements 0 to 8 are the matrix by rows, 9 to 11 the three roots, and 12 the roots again
        // as one comma-separated text.
        const auto jd = keys(15).value("Lab15Jd").toArray();
        std::vector<Int> a;
        for (int k = 0; k < 9; ++k)
            a.push_back(number(jd[k]));
        const Int d1 = number(jd[9]), d2 = number(jd[10]), d3 = number(jd[11]);
        EXPECT_TRUE(d1 != d2 && d2 != d3 && d1 != d3 && d1 != 0 && d2 != 0 && d3 != 0) << where;
        EXPECT_EQ(jd[12].toString(), QStringLiteral("%1,%2,%3").arg(d1).arg(d2).arg(d3)) << where;
        // Both sides are cubics in t with leading coefficient -1, so their difference has degree 2
        // at most. Agreement at three different values already proves them equal for every t; six
        // are tried.
        for (Int t : {-7, -1, 0, 2, 5, 11}) {
            Square m = square(a, 3);
            for (int i = 0; i < 3; ++i)
                m[i][i] -= t;
            EXPECT_EQ(cofactorDeterminant(m), -(t - d1) * (t - d2) * (t - d3)) << where;
        }
    }
    // 18: one of the eight pictures.
    const int picture = data(18).value("PictureJHT").toInt();
    // An absent field would read as 0 and fail the lower bound.
    EXPECT_TRUE(picture >= 1 && picture <= 8) << where;
}

} // namespace

TEST(PaperDumpChapter1, ThousandPapersWithIndependentlyCheckedKeys)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), {"--chapter", "1", "--count", "1000", "--seed", "11"});
    // Also false if the program could not be started, so the exit code is read only after a
    // completed run.
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0);
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    int papers = 0;
    for (const QByteArray &line : lines) {
        // Output ends with a newline, so splitting leaves an empty last piece.
        if (line.isEmpty())
            continue;
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError);
        const QJsonObject paper = doc.object();
        EXPECT_EQ(paper.value("chapter").toInt(), 1);
        // Papers are numbered from 1 in output order, while the counter goes up only after the
        // check.
        EXPECT_EQ(paper.value("paper").toInt(), papers + 1);
        checkPaper(paper);
        ++papers;
        // Stops at the first paper with a fatal failure instead of repeating it for the rest of
        // the run.
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_EQ(papers, 1000);
}

TEST(PaperDumpChapter1, SameSeedSameLines)
{
    // The lambda returns a value, so it has to use EXPECT; ASSERT works only in functions
    // returning void.
    auto run = [](const char *seed) {
        QProcess process;
        process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), {"--chapter", "1", "--count", "20", "--seed", seed});
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.readAllStandardOutput();
    };
    const QByteArray first = run("5");
    // Counting the lines first keeps two empty outputs from passing as equal.
    EXPECT_EQ(first.count('\n'), 20);
    EXPECT_EQ(first, run("5"));
    EXPECT_NE(first, run("6"));
}
