// Runs the paper-dump tool on chapter 3 and rechecks every key of a thousand papers
// with arithmetic of the test's own: ranks by its own elimination, inverses by
// A·A⁻¹ = E, matrix equations by A·X = B, and the general solution by substitution.

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// Waits for the tool to end and returns its whole standard output. The exit status goes out
// through exitCode when the caller passes a pointer, so the repeat run in the test can leave it
// out.
QByteArray runDump(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), arguments);
    // The limit is two minutes. EXPECT is used because ASSERT ends a function with a bare return,
    // which a function with a return value does not allow.
    EXPECT_TRUE(process.waitForFinished(120000));
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// Exact fraction. The constructor keeps d positive and n/d in lowest terms, so operator== can
// compare the fields directly. Code that sets n or d by hand must keep this up.
struct Q {
    std::int64_t n = 0, d = 1;
    // Not explicit, so plain integers convert, as in e[i][i] = 1. Q(2, -4) becomes -2/4 by the
    // sign step and -1/2 after division by the gcd 2.
    Q(std::int64_t num = 0, std::int64_t den = 1) : n(num), d(den)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        // For n = 0 the gcd is d itself, so zero always ends as 0/1 and has one form.
        const std::int64_t g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    // The braced results go through the constructor, which reduces them. The cross products are
    // formed in 64 bits before that, so operands must stay small.
    friend Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Q operator-(Q a, Q b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
    // b must not be zero. A negative b puts the sign below the line and the constructor moves it
    // up: 1/2 divided by -3/4 gives 4/-6, then -2/3.
    friend Q operator/(Q a, Q b) { return {a.n * b.d, a.d * b.n}; }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
    bool zero() const { return n == 0; }
};
using Matrix = std::vector<std::vector<Q>>;

// A key cell in normal form: an integer, or n/d in lowest terms with d >= 2.
Q cell(const QJsonValue &v)
{
    // Refuses a plus sign, leading zeros, "-0" and a zero denominator. Lowest terms cannot be seen
    // by a pattern and are tested below.
    static const QRegularExpression form(QStringLiteral("^(-?[1-9][0-9]*|0)(/([1-9][0-9]*))?$"));
    const QString text = v.toString();
    const auto m = form.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    // Group 3 is the denominator without its slash, empty for an integer. Text that failed the
    // pattern reads as 0, so the check carries on after the recorded failure.
    const Q q(m.captured(1).toLongLong(), m.captured(3).isEmpty() ? 1 : m.captured(3).toLongLong());
    // Q has already reduced the fraction, so a changed denominator shows that the text was not in
    // lowest terms: "6/4" gives d = 2, not 4. "3/1" keeps its denominator but fails d >= 2.
    EXPECT_TRUE(m.captured(3).isEmpty() || (q.d == m.captured(3).toLongLong() && q.d >= 2)) << text.toStdString();
    return q;
}

// Reads row by row from index first: entry (i, j) is a[first + i * cols + j]. An index past the
// end gives an undefined value, whose empty text fails in cell.
Matrix matrix(const QJsonArray &a, int rows, int cols, int first = 0)
{
    Matrix m(static_cast<std::size_t>(rows), std::vector<Q>(static_cast<std::size_t>(cols)));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m[i][j] = cell(a[first + i * cols + j]);
    return m;
}

// Reduced row echelon form by Gauss-Jordan elimination; returns the rank.
int rref(Matrix &m)
{
    const int rows = static_cast<int>(m.size()), cols = static_cast<int>(m[0].size());
    int rank = 0;
    for (int c = 0; c < cols && rank < rows; ++c) {
        int p = rank;
        // Any nonzero entry will do as pivot, since the arithmetic is exact and has no rounding to
        // limit.
        while (p < rows && m[p][c].zero())
            ++p;
        // A column without a pivot leaves rank as it is, so the same row looks for its pivot in
        // the next column.
        if (p == rows)
            continue;
        std::swap(m[p], m[rank]);
        // A copy is needed: the loop overwrites m[rank][c] with 1, and later entries would then be
        // divided by 1.
        const Q lead = m[rank][c];
        for (Q &x : m[rank])
            x = x / lead;
        // Rows above the pivot are cleared too, which makes the result the reduced form and not
        // just an echelon form.
        for (int r = 0; r < rows; ++r)
            if (r != rank && !m[r][c].zero()) {
                const Q f = m[r][c];
                for (int k = 0; k < cols; ++k)
                    m[r][k] = m[r][k] - f * m[rank][k];
            }
        ++rank;
    }
    return rank;
}
// Takes the matrix by value, so the elimination leaves the caller's copy untouched.
int rank(Matrix m) { return rref(m); }

Matrix product(const Matrix &a, const Matrix &b)
{
    Matrix c(a.size(), std::vector<Q>(b[0].size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b[0].size(); ++j)
            for (std::size_t k = 0; k < b.size(); ++k)
                c[i][j] = c[i][j] + a[i][k] * b[k][j];
    return c;
}

Matrix identity(int n)
{
    Matrix e(static_cast<std::size_t>(n), std::vector<Q>(static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        e[i][i] = 1;
    return e;
}

// After step i, c equals C(n - k + i, i), so the division leaves no remainder as long as the
// multiplication comes first. For C(5, 2): 1 * 4 / 1 = 4, then 4 * 5 / 2 = 10.
long long choose(int n, int k)
{
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

// An ASSERT here leaves this function alone, so the calling loop goes on with the next paper.
void checkPaper(const QJsonObject &paper)
{
    ASSERT_EQ(paper.value("chapter").toInt(), 3);
    const QJsonArray questions = paper.value("questions").toArray();
    ASSERT_EQ(questions.size(), 18);
    // Questions are numbered from 1 as on the paper, the array from 0.
    auto data = [&](int q) { return questions[q - 1].toObject().value("data").toObject(); };
    auto keys = [&](int q) { return questions[q - 1].toObject().value("keys").toObject(); };
    auto text = [](const QJsonObject &o, const char *name) { return o.value(name).toString(); };
    auto number = [&](const QJsonObject &o, const char *name) { return o.value(name).toString().toInt(); };
    SCOPED_TRACE("paper " + std::to_string(paper.value("paper").toInt()));

    EXPECT_EQ(text(keys(1), "LabT1Jd"),
              text(data(1), "LabT3102") == QStringLiteral("包括初等行变换和初等列变换") ? "1" : "0");
    {
        // Row operations reach the row echelon and reduced forms of any matrix and E
        // from an invertible one; the standard form of an arbitrary matrix may need
        // column operations.
        const bool anyMatrix = text(data(2), "LabT3202") == QStringLiteral("任意矩阵");
        const bool rowsOnly = text(data(2), "LabT3204") == QStringLiteral("单纯的初等行变换");
        const bool standard = text(data(2), "LabT3206") == QStringLiteral("标准形矩阵");
        // The verdict is entry 3 of the key array. The statement is false for one combination: an
        // arbitrary matrix, row operations alone and the standard form as target.
        EXPECT_EQ(keys(2).value("LabT2Jd").toArray()[3].toString(), anyMatrix && rowsOnly && standard ? "0" : "1");
    }
    EXPECT_EQ(text(keys(3), "LabT3Jd"), text(data(3), "LabT3302") == QStringLiteral("可逆矩阵") ? "1" : "0");
    {
        const QStringList size = text(data(4), "LabT3402").split('*');
        const int r = number(data(4), "LabT3405"), k = number(data(4), "LabT3407");
        EXPECT_GE(r, 2);
        // A rank strictly below both dimensions guarantees that minors of order r + 1 exist, so
        // the statement is never about minors the matrix lacks.
        EXPECT_LT(r, std::min(size[0].toInt(), size[1].toInt()));
        EXPECT_LE(std::abs(k - r), 1);
        EXPECT_EQ(text(keys(4), "LabT4Jd"), k > r ? "1" : "0");
    }
    EXPECT_EQ(text(keys(5), "LabT5Jd"), text(data(5), "LabT3505").startsWith(" < ") ? "1" : "0");
    {
        EXPECT_NE(text(data(6), "LabT3602"), text(data(6), "LabT3606"));
        EXPECT_NE(number(data(6), "LabT3604"), 0);
        EXPECT_EQ(keys(6).value("LabT6Jd").toArray()[0].toString(), text(data(6), "LabT3611"));
    }
    {
        const QJsonArray accepted = keys(7).value("accepted").toArray();
        EXPECT_EQ(accepted.size(), text(data(7), "LabT3703") == "x = 0" ? 1 : 4);
        EXPECT_TRUE(accepted.contains(text(data(7), "LabT3703") == "x = 0" ? "R(A)<n" : "R(A)=R(A,b)"));
    }
    {
        const QJsonArray ab = data(8).value("LabT2802").toArray();
        const Matrix A = matrix(ab, 3, 3), B = matrix(ab, 3, 3, 9);
        const Matrix P = matrix(keys(8).value("LabT8Jd").toArray(), 3, 3);
        EXPECT_EQ(rank(A), 3);
        // A has full rank, so P is fixed by the equation and multiplying back is a complete check.
        // The shown equation decides the side on which P stands.
        EXPECT_TRUE((text(data(8), "LabT2812") == "PA = B" ? product(P, A) : product(A, P)) == B);
        EXPECT_EQ(rank(P), 3);
    }
    {
        const int a = number(data(9), "LabT3902"), b = number(data(9), "LabT3904");
        const QString rel = text(data(9), "LabT3906");
        EXPECT_EQ(keys(9).value("LabT9Jd").toArray()[0].toString().toInt(),
                  rel == "R(A B) ≤ " ? std::min(a, b) : a + b);
    }
    {
        const QStringList size = text(data(10), "LabT31002").split('*');
        const int m = size[0].toInt(), n = size[1].toInt(), k = number(data(10), "LabT31004");
        EXPECT_GE(k, 2);
        EXPECT_LE(k, std::min(m, n));
        // A minor of order k picks k rows and k columns: for 3*4 and k = 2 that is 3 * 6 = 18.
        EXPECT_EQ(keys(10).value("LabT10Jd").toArray()[0].toString().toLongLong(), choose(m, k) * choose(n, k));
    }
    {
        Matrix A = matrix(data(11).value("LabT21102").toArray(), 3, 4);
        rref(A);
        // The reduced form of a matrix is unique, so entries can be compared one by one.
        EXPECT_TRUE(A == matrix(keys(11).value("LabT11Jd").toArray(), 3, 4));
    }
    {
        const QJsonArray k = keys(12).value("LabTJd").toArray();
        const Matrix A = matrix(data(12).value("LabT21202").toArray(), 4, 5);
        const Matrix E = matrix(k, 4, 5);
        // Entries 0 to 19 hold the echelon form and entry 20 the rank. An echelon form is not
        // unique, so its shape and rank are checked instead of its entries.
        EXPECT_EQ(k[20].toString().toInt(), rank(A));
        EXPECT_EQ(rank(E), rank(A));
        // Row echelon: each nonzero row starts further right, zero rows last.
        int lastLead = -1;
        for (const auto &row : E) {
            int lead = 0;
            while (lead < 5 && row[lead].zero())
                ++lead;
            // 99 lies beyond the columns 0 to 4, so a nonzero row below a zero row fails the
            // EXPECT_GT.
            if (lead == 5)
                lastLead = 99;
            else {
                EXPECT_GT(lead, lastLead);
                lastLead = lead;
            }
        }
    }
    {
        const QJsonArray a = data(13).value("LabT21205").toArray(); // elements 1..9
        EXPECT_TRUE(product(matrix(a, 3, 3), matrix(keys(13).value("LabT13Jd").toArray(), 3, 3)) == identity(3));
    }
    {
        const QJsonArray ab = data(14).value("LabT1401").toArray();
        const Matrix A = matrix(ab, 3, 3), B = matrix(ab, 3, 2, 9);
        EXPECT_EQ(rank(A), 3);
        EXPECT_TRUE(product(A, matrix(keys(14).value("LabT14Jd").toArray(), 3, 2)) == B);
    }
    {
        const Matrix S = matrix(data(15).value("LabT21501").toArray(), 3, 5);
        Matrix coefficients = S;
        for (auto &row : coefficients)
            row.pop_back();
        // Equal ranks make the system solvable, and 4 unknowns less rank 2 leave two basic
        // solutions.
        EXPECT_EQ(rank(coefficients), 2);
        EXPECT_EQ(rank(S), 2);
        const Matrix K = matrix(keys(15).value("LabT15Jd").toArray(), 3, 4); // rows ξ1, ξ2, η
        for (int v = 0; v < 3; ++v)
            for (int r = 0; r < 3; ++r) {
                Q sum;
                for (int j = 0; j < 4; ++j)
                    sum = sum + S[r][j] * K[v][j];
                EXPECT_TRUE(sum == (v < 2 ? Q(0) : S[r][4])) << "vector " << v << " row " << r;
            }
        EXPECT_EQ(rank({K[0], K[1]}), 2);
        const QJsonArray equations = data(15).value("equations").toArray();
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(
                equations[r].toString().endsWith("=" + data(15).value("LabT21501").toArray()[r * 5 + 4].toString()));
    }
    {
        const int k = data(16).value("PictureJHT").toInt();
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 8);
        const int rA = keys(16).value("R(A)").toInt(), rB = keys(16).value("R(B)").toInt();
        // Pictures 2 and 6 need ranks 3 and 3, pictures 3 and 7 ranks 2 and 2, the other four 2
        // and 3. The last case would also take numbers outside 1 to 8, hence the ASSERTs.
        EXPECT_EQ(std::make_pair(rA, rB), (k == 2 || k == 6)   ? std::make_pair(3, 3)
                                          : (k == 3 || k == 7) ? std::make_pair(2, 2)
                                                               : std::make_pair(2, 3));
    }
    {
        const QJsonArray a = keys(17).value("Ch3Q17Matrix").toArray();
        // The key lists the matrix by rows, so the image of (1,0) is its first column, a[0] and
        // a[2].
        EXPECT_EQ(data(17).value("image(1,0)").toArray(), (QJsonArray{a[0], a[2]}));
        EXPECT_EQ(data(17).value("image(0,1)").toArray(), (QJsonArray{a[1], a[3]}));
        EXPECT_NE(a[0].toInt() * a[3].toInt() - a[1].toInt() * a[2].toInt(), 0);
    }
    {
        const int variant = data(18).value("variant").toInt();
        ASSERT_GE(variant, 1);
        ASSERT_LE(variant, 3);
        const QJsonArray order = keys(18).value("ProofStatementOrder").toArray();
        const int n = variant == 3 ? 7 : 19;
        ASSERT_EQ(order.size(), n);
        std::vector<bool> seen(static_cast<std::size_t>(n), false);
        // at() throws on an index outside 0 to n - 1. With n entries and n marks set, no number is
        // repeated and none is left out.
        for (const auto &v : order)
            seen.at(static_cast<std::size_t>(v.toInt())) = true;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), true), n);
        if (variant == 3) {
            const QJsonArray c = data(18).value("Labch3T18_3").toArray();
            auto at = [&](int i) { return c[i].toString().toLongLong(); };
            // e and f are the sides leaving the first point. The third point must be that point
            // plus e plus f, so the four form a parallelogram.
            const long long e1 = at(3) - at(1), e2 = at(4) - at(2), f1 = at(7) - at(1), f2 = at(8) - at(2);
            EXPECT_EQ(at(5), at(1) + e1 + f1);
            EXPECT_EQ(at(6), at(2) + e2 + f2);
            // The first test keeps the sides from being parallel, the second from being
            // perpendicular. Sides (2,1) and (1,3) give 5 in both and pass.
            EXPECT_NE(e1 * f2 - f1 * e2, 0);
            EXPECT_NE(e1 * f1 + e2 * f2, 0);
            const QString key = keys(18).value("ch3T18_3JD").toString();
            EXPECT_EQ(key, (c[9].toString() == QStringLiteral("矩形") ? "1" : "2") + QStringLiteral("#1,2,3,4,5,6,7#"));
        }
    }
}

TEST(PaperDumpChapter3, ThousandPapersWithRightKeys)
{
    int exitCode = -1;
    const QByteArray out = runDump({"--chapter", "3", "--count", "1000", "--seed", "20261217"}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    const QList<QByteArray> lines = out.split('\n');
    // The newline after the last paper adds an empty piece to the split, hence 1001.
    ASSERT_EQ(lines.size(), 1001);
    for (int i = 0; i < 1000; ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(lines[i], &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "line " << i + 1;
        EXPECT_EQ(doc.object().value("paper").toInt(), i + 1);
        checkPaper(doc.object());
    }
    // The same arguments and seed must print the same bytes again.
    EXPECT_EQ(out, runDump({"--chapter", "3", "--count", "1000", "--seed", "20261217"}));
}

} // namespace
