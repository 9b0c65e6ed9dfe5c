// Runs the paper-dump tool on comprehensive papers and rechecks, with arithmetic of
// the test's own, the composition of a thousand papers and every template's key from
// the data a student reads: the banks' truth by statement number, determinants,
// inverses by A·A⁻¹ = E, matrix equations by A·X = B, inversion numbers, ranks by its
// own elimination, general solutions by substitution, eigenpairs by A v = λ v, the
// similarity invariants, orthogonal diagonalisations and the positive-definite range
// from the leading minors.

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Runs the tool to its end and checks the exit status here, so callers deal with the output alone.
// Failures are recorded without stopping, because ASSERT cannot be used in a function that returns
// a value.
QByteArray runDump(const QStringList &arguments)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

// Exact fraction with d positive and no common factor. Equality by fields, the zero tests on n and
// the printing in text() all rest on that form.
struct Q {
    std::int64_t n = 0, d = 1;
    // Moves a negative sign to the numerator, then divides by the gcd: Q(6, -4) becomes -6/4 and
    // then -3/2. Zero becomes 0/1, because the gcd of 0 and d is d.
    Q(std::int64_t num = 0, std::int64_t den = 1) : n(num), d(den)
    {
        if (d < 0)
            n = -n, d = -d;
        const std::int64_t g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1)
            n /= g, d /= g;
    }
    friend Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Q operator-(Q a, Q b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
    // The divisor must not be zero. rank and det divide by a pivot they have just found to be
    // nonzero.
    friend Q operator/(Q a, Q b) { return {a.n * b.d, a.d * b.n}; }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
};
using Matrix = std::vector<std::vector<Q>>;

// Reads an integer or a fraction from a string value and reduces it, so "-3/6" gives -1/2. Text
// that is no number reads as 0. A JSON number has no string and would read as 0 too.
Q value(const QJsonValue &v)
{
    const QString text = v.toString().trimmed();
    const qsizetype slash = text.indexOf('/');
    if (slash < 0)
        return Q(text.toLongLong());
    return Q(text.left(slash).toLongLong(), text.mid(slash + 1).toLongLong());
}

// Takes rows * cols entries row by row from index first, which lets one flat label hold several
// matrices and vectors one after another.
Matrix matrix(const QJsonArray &items, int first, int rows, int cols)
{
    Matrix m(rows, std::vector<Q>(cols));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            m[i][j] = value(items[first + i * cols + j]);
    return m;
}

// The columns of a must match the rows of b in number. The sums start from the default Q, which is
// 0.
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
    Matrix e(n, std::vector<Q>(n));
    for (int i = 0; i < n; ++i)
        e[i][i] = Q(1);
    return e;
}

// Counts the pivots of an elimination on its own copy. Pivot rows are not scaled to 1, since the
// number of pivots does not depend on it.
int rank(Matrix m)
{
    int r = 0;
    const int cols = static_cast<int>(m[0].size());
    for (int c = 0; c < cols && r < static_cast<int>(m.size()); ++c) {
        int p = r;
        while (p < static_cast<int>(m.size()) && m[p][c].n == 0)
            ++p;
        if (p == static_cast<int>(m.size()))
            continue;
        std::swap(m[p], m[r]);
        for (int i = 0; i < static_cast<int>(m.size()); ++i)
            if (i != r && m[i][c].n != 0) {
                // Copied before the row changes, because the first steps of the loop may overwrite
                // m[i][c]. With pivot 2 and entry 3 the factor is 3/2.
                const Q f = m[i][c] / m[r][c];
                for (int j = 0; j < cols; ++j)
                    m[i][j] = m[i][j] - f * m[r][j];
            }
        ++r;
    }
    return r;
}

// Reduces a square matrix to triangular form and multiplies the pivots. For rows (0, 2) and (3, 4)
// the swap gives -1, the pivots 3 and 2 follow, and the result is -6.
Q det(Matrix m)
{
    Q d(1);
    const int n = static_cast<int>(m.size());
    for (int c = 0; c < n; ++c) {
        int p = c;
        while (p < n && m[p][c].n == 0)
            ++p;
        // A column with no pivot left makes the determinant zero, and going on would divide by
        // zero.
        if (p == n)
            return Q(0);
        // The comma keeps both steps under the if: a row swap changes the sign of the determinant.
        if (p != c)
            std::swap(m[p], m[c]), d = d * Q(-1);
        d = d * m[c][c];
        for (int i = c + 1; i < n; ++i) {
            const Q f = m[i][c] / m[c][c];
            // Starts at column c, as the entries further left are already zero in both rows.
            for (int j = c; j < n; ++j)
                m[i][j] = m[i][j] - f * m[c][j];
        }
    }
    return d;
}

// Writes the normal form, an integer without a denominator. Comparing it with a key as text
// therefore also checks that the key is reduced.
QString text(Q q) { return q.d == 1 ? QString::number(q.n) : QStringLiteral("%1/%2").arg(q.n).arg(q.d); }

// The whole square root of v, or -1 when v is not a square.
std::int64_t squareRoot(std::int64_t v)
{
    if (v < 0)
        return -1;
    // The floating-point root is a first guess, and the two integer loops correct it in either
    // direction. For 50 the guess 7 stays, 7 * 7 is not 50, and the answer is -1.
    std::int64_t r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r * r == v ? r : -1;
}

// The statements of each true/false bank that are true, by number.
bool bankTrue(int k, int n)
{
    static const std::map<int, std::set<int>> trueOnes = {
        {5, {2, 3, 5, 7, 8, 11, 12, 14}},    {12, {1, 3, 4, 5, 6, 8}},
        {13, {1, 3, 5, 7, 9, 11, 12}},       {14, {2, 4, 5, 7, 8, 11, 12}},
        {15, {1, 2, 3, 4, 5, 7, 9, 11, 12}}, {16, {1, 4, 5, 8, 12, 13}},
    };
    // at() throws for a bank missing from the table, while a statement number missing from its set
    // counts as false.
    return trueOnes.at(k).count(n) > 0;
}

Matrix column(const QJsonArray &items, int first) { return matrix(items, first, 3, 1); }

Matrix scaled(const Matrix &m, Q f)
{
    Matrix out = m;
    for (auto &row : out)
        for (Q &v : row)
            v = v * f;
    return out;
}

Matrix transposed(const Matrix &m)
{
    Matrix t(m[0].size(), std::vector<Q>(m.size()));
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[0].size(); ++j)
            t[j][i] = m[i][j];
    return t;
}

// A coefficient as a form shows it: "+" 1, "-" -1, "+7", "-5", "" 1.
std::int64_t shownCoefficient(const QString &shown)
{
    if (shown.isEmpty() || shown == "+")
        return 1;
    if (shown == "-")
        return -1;
    return shown.toLongLong();
}

TEST(PaperdumpComprehensive, AThousandPapersRecheckedIndependently)
{
    const QList<QByteArray> lines = runDump({"--comprehensive", "--count", "1000", "--seed", "26"}).split('\n');
    int papers = 0;
    std::set<int> seenTemplates;
    for (const QByteArray &line : lines) {
        // The newline after the last paper leaves an empty piece, which must not count as a paper.
        if (line.isEmpty())
            continue;
        ++papers;
        const QJsonObject paper = QJsonDocument::fromJson(line).object();
        // This ASSERT and those below stand in the test body itself, so the first one to fail ends
        // the whole run, not just the current paper.
        ASSERT_TRUE(paper.value("comprehensive").toBool());
        const QJsonArray drawnTemplates = paper.value("DrawnTemplates").toArray();
        ASSERT_EQ(drawnTemplates.size(), 15);
        // Pools of the drawnTemplates, in template order.
        static const std::vector<std::vector<int>> pools = {
            {1, 2},       {3, 4},       {5, 6, 7},        {8, 9, 10, 11},   {12, 13, 14, 15, 16},
            {17, 18, 19}, {20, 21},     {22, 23, 24},     {25, 26, 27},     {28, 29},
            {30},         {31, 32, 33}, {34, 35, 36, 37}, {38, 39, 40, 46}, {41, 42, 43, 44, 45}};
        std::map<int, int> areaOf, pointsOf, numberOf;
        // Keyed by template number. The checks from template 1 on run for each paper whether or
        // not the template was drawn, so the "templates" list has to carry undrawn ones as well.
        std::map<int, QJsonObject> byTemplate;
        for (const QJsonValue &t : paper.value("templates").toArray()) {
            const QJsonObject o = t.toObject();
            byTemplate[o.value("template").toInt()] = o;
        }
        std::vector<int> drawn;
        // Indexed by area 1 to 6; entry 0 stays unused.
        int maxima[7] = {};
        for (int s = 0; s < 15; ++s) {
            const int k = drawnTemplates[s].toInt();
            // Position s of the draw must come from pool s. Template 46 belongs to the fourteenth
            // pool although its number is above those of the fifteenth.
            ASSERT_NE(std::find(pools[s].begin(), pools[s].end(), k), pools[s].end()) << s + 1;
            drawn.push_back(k);
            seenTemplates.insert(k);
            // The area of each template by number, with a filler at index 0. A new template needs
            // an entry here, in its pool and in the count at the end of the test.
            static const int area[47] = {0, 1, 5, 2, 2, 3, 3, 5, 4, 4, 5, 4, 6, 6, 6, 6, 6, 1, 1, 1, 2, 2, 3, 5,
                                         3, 4, 5, 4, 6, 6, 1, 2, 2, 2, 3, 3, 3, 5, 4, 5, 4, 6, 6, 6, 6, 6, 4};
            // Templates up to 16 carry 4 points, 17 to 29 carry 6 and the rest 10. Five pools lie
            // in each band, so a paper totals 5 * 4 + 5 * 6 + 5 * 10 = 100.
            maxima[area[k]] += k <= 16 ? 4 : k <= 29 ? 6 : 10;
        }
        const QJsonArray shownMaxima = paper.value("AreaMaxima").toArray();
        int sum = 0;
        for (int a = 1; a <= 6; ++a) {
            EXPECT_EQ(shownMaxima[a - 1].toInt(), maxima[a]);
            sum += maxima[a];
        }
        EXPECT_EQ(sum, 100);
        // Numbered in template order.
        std::sort(drawn.begin(), drawn.end());
        for (int i = 0; i < 15; ++i)
            if (byTemplate.count(drawn[i])) {
                EXPECT_EQ(byTemplate[drawn[i]].value("number").toInt(), i + 1);
            }

        // A template absent from the map gives an empty object, so its labels come back as
        // undefined values.
        const auto data = [&](int k, const char *name) { return byTemplate[k]["data"].toObject().value(name); };
        const auto key = [&](int k, const char *name) { return byTemplate[k]["keys"].toObject().value(name); };

        // 1: true exactly when the two rows are the same.
        const QJsonArray l1 = data(1, "LabzhT1").toArray();
        // Just the first character of each entry is compared; anything after it has no effect on
        // the verdict.
        EXPECT_EQ(key(1, "LabzhT1Jd").toString(), l1[0].toString().left(1) == l1[1].toString().left(1) ? "1" : "0");
        // 2: true exactly when the coefficient determinant vanishes.
        {
            // This label holds nested rows of JSON numbers, not a flat list of strings, so
            // matrix() cannot read it.
            const QJsonArray rows = data(2, "Ch1Q4Matrix").toArray();
            Matrix m(3, std::vector<Q>(3));
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    m[i][j] = Q(rows[i].toArray()[j].toInt());
            EXPECT_EQ(key(2, "LabzhT2Jd").toString(), det(m).n == 0 ? "1" : "0");
        }
        // 17: the inversion number; 18: the sign of the term.
        {
            const QStringList perm = data(17, "LabzhT17").toString().split(' ', Qt::SkipEmptyParts);
            int inversions = 0;
            // Counts the pairs in which a larger number stands before a smaller one: 3 1 2 has
            // two, (3,1) and (3,2).
            for (int i = 0; i < perm.size(); ++i)
                for (int j = 0; j < i; ++j)
                    inversions += perm[j].toInt() > perm[i].toInt();
            EXPECT_EQ(key(17, "LabzhT17Jd").toString(), QString::number(inversions));
            const QJsonArray l18 = data(18, "LabzhT18").toArray();
            int signInversions = 0;
            // The first character of each factor is dropped and the remaining numbers are compared
            // in the order shown. Remainders 2, 3, 1 make two inversions, an even count, so the
            // sign is "+".
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < i; ++j)
                    signInversions += l18[j].toString().mid(1).toInt() > l18[i].toString().mid(1).toInt();
            EXPECT_EQ(key(18, "LabzhT18Jd").toString(), signInversions % 2 == 0 ? "+" : "-");
        }
        // 19: the 3x3 determinant.
        EXPECT_EQ(key(19, "LabzhT19Jd").toString(), text(det(matrix(data(19, "LabzhT19").toArray(), 0, 3, 3))));
        // 20: |m A^-1| = m^n / |A|, |m A*| = m^n |A|^(n-1).
        {
            const QJsonArray l = data(20, "LabzhT20").toArray();
            // The label holds n, the determinant of A, the text of the factor m, and "-1" when the
            // inverse is meant.
            const int n = l[0].toString().toInt();
            const std::int64_t k = l[1].toString().toLongLong();
            const QString ms = l[2].toString();
            // A factor of 1 or -1 is shown without its digit, as an empty text or a bare minus.
            const std::int64_t m = ms.isEmpty() ? 1 : ms == "-" ? -1 : ms.toLongLong();
            std::int64_t mn = 1, kn = 1;
            for (int i = 0; i < n; ++i)
                mn *= m;
            for (int i = 0; i < n - 1; ++i)
                kn *= k;
            // With n = 3, |A| = 2 and m = -2, mn is -8 and kn is 4: the inverse gives -8/2 = -4,
            // the adjugate -8 * 4 = -32.
            const Q expected = l[3].toString() == "-1" ? Q(mn, k) : Q(mn * kn);
            EXPECT_EQ(key(20, "LabzhT20Jd").toString(), text(expected));
        }
        // 21: A X = B.
        {
            const QJsonArray l = data(21, "LabzhT21").toArray();
            const Matrix a = matrix(l, 0, 2, 2), b = matrix(l, 4, 2, 2);
            EXPECT_EQ(product(a, matrix(key(21, "LabzhT21Jd").toArray(), 0, 2, 2)), b);
        }
        // 22: the rank is kept; 24: the bound.
        EXPECT_EQ(key(22, "LabzhT22Jd").toString(), data(22, "LabzhT22").toArray()[0].toString());
        {
            const QJsonArray l = data(24, "LabzhT24").toArray();
            const int a = l[0].toString().toInt(), b = l[1].toString().toInt();
            // The rank of a product is at most the smaller rank, the other bound is the sum. Ranks
            // 2 and 3 give 2 or 5.
            const int bound = l[2].toString().contains("A B") ? std::min(a, b) : a + b;
            EXPECT_EQ(key(24, "LabzhT24Jd").toString(), QString::number(bound));
        }

        // 5, 12 to 16: the key is the truth of the numbered statement of the bank.
        for (const auto &[k, name] : std::vector<std::pair<int, const char *>>{{5, "LabzhT5Jd"},
                                                                               {12, "LabzhT12Jd"},
                                                                               {13, "LabzhT13Jd"},
                                                                               {14, "LabzhT14Jd"},
                                                                               {15, "LabzhT15Jd"},
                                                                               {16, "LabzhT16Jd"}}) {
            // Entry 0 is the verdict and entry 1 the number of the statement in its bank, which is
            // what bankTrue looks up.
            const QJsonArray jd = key(k, name).toArray();
            EXPECT_EQ(jd[0].toString(), bankTrue(k, jd[1].toString().toInt()) ? "1" : "0") << k;
        }
        // 28: the product of φ(λ) over the eigenvalues.
        {
            const QJsonArray l = data(28, "LabzhT28").toArray();
            const QStringList lambdas = l[0].toString().split(',');
            ASSERT_EQ(lambdas.size(), 3);
            const std::int64_t p = shownCoefficient(l[2].toString()), q = shownCoefficient(l[3].toString());
            // d is the determinant of A, the product of its eigenvalues. The adjugate case needs
            // it, because A* has the eigenvalue d/λ where A has λ.
            std::int64_t d = 1;
            for (const QString &v : lambdas)
                d *= v.toLongLong();
            Q product(1);
            for (const QString &v : lambdas) {
                const std::int64_t lambda = v.toLongLong();
                // The inverse and the adjugate both divide by λ.
                ASSERT_NE(lambda, 0);
                const QString power = l[1].toString();
                const Q first = power == "3"    ? Q(lambda * lambda * lambda)
                                : power == "-1" ? Q(1, lambda)
                                                : Q(d, lambda);
                // Each factor is the chosen power plus pλ + q. For the adjugate with eigenvalues
                // 1, 2, -1, p = 1 and q = 3, d is -2 and the factors are 2, 4 and 4, so the key is
                // 32.
                product = product * (first + Q(p * lambda + q));
            }
            EXPECT_EQ(key(28, "LabzhT28Jd").toArray()[0].toString(), text(product));
        }
        // 29: the c that makes the form's matrix singular leaves it rank 2.
        {
            const QJsonArray l = data(29, "LabzhT29").toArray();
            const Q a11(l[0].toString().toLongLong()), a22(l[1].toString().toLongLong());
            // A cross term appears twice in the symmetric matrix, so each entry is half the shown
            // coefficient and may be a fraction.
            const Q a12(l[3].toString().toLongLong(), 2), a13(l[4].toString().toLongLong(), 2),
                a23(l[5].toString().toLongLong(), 2);
            EXPECT_EQ(l[2].toString(), " + c");
            // det = c (a11 a22 - a12²) + (the determinant with c = 0).
            const Matrix at0 = {{a11, a12, a13}, {a12, a22, a23}, {a13, a23, Q(0)}};
            // Solves the determinant, linear in c, for zero. With a11 = 1, a22 = 2, a12 = 1, a13 =
            // 0 and a23 = 1, the value at c = 0 is -1 and the factor of c is 1, so c = 1.
            const Q c = Q(0) - det(at0) / (a11 * a22 - a12 * a12);
            EXPECT_EQ(key(29, "LabzhT29Jd").toArray()[0].toString(), text(c));
            Matrix form = at0;
            form[2][2] = c;
            // The factor of c is a nonzero 2x2 minor of the form's matrix, so the rank cannot drop
            // below 2.
            EXPECT_EQ(rank(form), 2);
        }
        // 41: A v = λ v for each key pair, v not zero, the eigenvalues distinct.
        {
            const Matrix a = matrix(data(41, "LabzhT41").toArray(), 0, 3, 3);
            const QJsonArray k = key(41, "LabzhT41Jd").toArray();
            std::set<std::int64_t> values;
            for (int j = 0; j < 3; ++j) {
                const Q lambda = value(k[j]);
                values.insert(lambda.n);
                // The key lists three eigenvalues first, then the vectors from indexes 3, 6 and 9.
                const Matrix v = column(k, 3 + 3 * j);
                // The zero vector would satisfy A v = λ v for any λ. A single column has rank 0
                // exactly when it is zero.
                EXPECT_NE(rank(v), 0);
                EXPECT_EQ(product(a, v), scaled(v, lambda));
            }
            EXPECT_EQ(values.size(), 3u);
        }
        // 42: with x and y put back, A and diag(d) share trace, second coefficient and
        // determinant (so, with distinct eigenvalues, they are similar).
        {
            // Entries 0 to 8 are A by rows and 9 to 11 the diagonal. The array is copied so that
            // the key values can replace the letters in either part.
            QJsonArray l = data(42, "LabzhT42").toArray();
            const QJsonArray k = key(42, "LabzhT42Jd").toArray();
            int xs = 0, ys = 0;
            for (int i = 0; i < 12; ++i) {
                if (l[i].toString() == "x")
                    l[i] = k[0], ++xs;
                else if (l[i].toString() == "y")
                    l[i] = k[1], ++ys;
            }
            // Each letter must occur once; otherwise the three equations below would test
            // something other than the two unknowns.
            EXPECT_EQ(xs, 1);
            EXPECT_EQ(ys, 1);
            const Matrix a = matrix(l, 0, 3, 3);
            const Q d1 = value(l[9]), d2 = value(l[10]), d3 = value(l[11]);
            EXPECT_EQ(a[0][0] + a[1][1] + a[2][2], d1 + d2 + d3);
            // The sum of the principal 2x2 minors, which is the second coefficient of the
            // characteristic polynomial. For a diagonal of 1, 2, 3 it must be 2 + 3 + 6 = 11.
            const Q minors = a[0][0] * a[1][1] - a[0][1] * a[1][0] + a[0][0] * a[2][2] - a[0][2] * a[2][0]
                             + a[1][1] * a[2][2] - a[1][2] * a[2][1];
            EXPECT_EQ(minors, d1 * d2 + d1 * d3 + d2 * d3);
            EXPECT_EQ(det(a), d1 * d2 * d3);
        }
        // 43: A P = P Λ with P invertible.
        {
            const Matrix a = matrix(data(43, "LabzhT43").toArray(), 0, 3, 3);
            const QJsonArray k = key(43, "LabzhT43Jd").toArray();
            const Matrix p = matrix(k, 3, 3, 3);
            Matrix lambda(3, std::vector<Q>(3));
            for (int i = 0; i < 3; ++i)
                lambda[i][i] = value(k[i]);
            // Without this test the zero matrix would satisfy A P = P Λ.
            EXPECT_NE(det(p).n, 0);
            // Multiplying by Λ on the right scales column j of P by eigenvalue j, so the
            // eigenvectors have to be columns, in the order of the listed values.
            EXPECT_EQ(product(a, p), product(p, lambda));
        }
        // 44: Q orthogonal with its first columns along ξ1 and ξ2, and A = Q Λ Qᵀ.
        {
            const QJsonArray l = data(44, "LabzhT44").toArray();
            const QJsonArray k = key(44, "LabzhT44Jd").toArray();
            // The key holds the eigenvalues at 0 to 2, Q from 3 and A from 12. The data hold the
            // same eigenvalues, then ξ1 from 3 and ξ2 from 6.
            const Matrix q = matrix(k, 3, 3, 3), a = matrix(k, 12, 3, 3);
            Matrix lambda(3, std::vector<Q>(3));
            for (int i = 0; i < 3; ++i) {
                lambda[i][i] = value(l[i]);
                EXPECT_EQ(value(k[i]), value(l[i]));
            }
            // Holds exactly in fractions, with no tolerance. It makes the transpose the inverse of
            // Q, which the next line uses.
            EXPECT_EQ(product(q, transposed(q)), identity(3));
            EXPECT_EQ(product(q, product(lambda, transposed(q))), a);
            for (int j = 0; j < 2; ++j) {
                const Matrix xi = column(l, 3 + 3 * j);
                EXPECT_EQ(product(a, xi), scaled(xi, lambda[j][j]));
                Matrix both(3, std::vector<Q>(2));
                for (int i = 0; i < 3; ++i)
                    both[i][0] = xi[i][0], both[i][1] = q[i][j];
                // Rank 1 means that q's column is a multiple of ξ. Equality would be too strict,
                // since q has length 1 and either sign: (1, 2, 2) may become (1/3, 2/3, 2/3).
                EXPECT_EQ(rank(both), 1);
            }
        }
        // 45: the leading principal minors positive: a² < c11 c22 and the third minor,
        // a quadratic in a with a negative leading coefficient, positive between its
        // roots.
        {
            const QJsonArray m = key(45, "LabzhT45Jd").toArray();
            EXPECT_EQ(m[1].toString(), "a");
            EXPECT_EQ(m[3].toString(), "a");
            // Takes row and column numbers from 1, as in the formulas. It must not be asked for
            // (1,2) or (2,1), which hold the letter a.
            const auto c = [&](int i, int j) { return m[3 * (i - 1) + (j - 1)].toString().toLongLong(); };
            EXPECT_GT(c(1, 1), 0);
            const std::int64_t s = squareRoot(c(1, 1) * c(2, 2));
            // The second minor is positive for -s < a < s. s has to be a whole number for the
            // bounds to be written exactly.
            ASSERT_GT(s, 0);
            // The third minor as c2 a² + c1 a + c0. With c11 = 1, c22 = 4, c33 = 5, c13 = 1 and
            // c23 = 2 this is -5a² + 4a + 12.
            const std::int64_t c2 = -c(3, 3), c1 = 2 * c(1, 3) * c(2, 3),
                               c0 = c(1, 1) * c(2, 2) * c(3, 3) - c(1, 1) * c(2, 3) * c(2, 3)
                                    - c(1, 3) * c(1, 3) * c(2, 2);
            const std::int64_t root = squareRoot(c1 * c1 - 4 * c2 * c0);
            // The discriminant must be a perfect square, so that both roots are fractions. In the
            // example it is 16 + 240 = 256, root 16.
            ASSERT_GE(root, 0);
            Q r1((-c1 + root), 2 * c2), r2((-c1 - root), 2 * c2);
            // Which root is smaller depends on the sign of c2, so they are put in order.
            // Cross-multiplying keeps the direction of the comparison because denominators are
            // positive.
            if (r2.n * r1.d < r1.n * r2.d)
                std::swap(r1, r2);
            const auto less = [](Q x, Q y) { return x.n * y.d < y.n * x.d; };
            // Both conditions must hold, so the larger lower bound and the smaller upper bound
            // count. The example has roots -6/5 and 2 and s = 2, which gives "-6/5<a<2".
            const Q lower = less(Q(-s), r1) ? r1 : Q(-s), upper = less(r2, Q(s)) ? r2 : Q(s);
            EXPECT_TRUE(less(lower, upper));
            EXPECT_EQ(key(45, "range").toString(), text(lower) + "<a<" + text(upper));
        }
        // 3: (AB)^p = B^p A^p is the true order; 4: |AB| = |A||B| needs both square of
        // one size; 6: every minor of an order above the rank vanishes; 7: a nonzero
        // solution means R(A) < n.
        {
            const QJsonArray l3 = data(3, "LabzhT3").toArray();
            EXPECT_EQ(l3[0].toString(), l3[2].toString());
            EXPECT_EQ(l3[2].toString(), l3[4].toString());
            EXPECT_EQ(key(3, "LabzhT3Jd").toString(), l3[1].toString() == "B" && l3[3].toString() == "A" ? "1" : "0");
            const QJsonArray l4 = data(4, "LabzhT4").toArray();
            const QStringList a = l4[0].toString().split('*'), b = l4[1].toString().split('*');
            // The chain makes all four dimensions equal; square factors of different sizes do not
            // pass.
            EXPECT_EQ(key(4, "LabzhT4Jd").toString(), a[0] == a[1] && a[1] == b[0] && b[0] == b[1] ? "1" : "0");
            const QJsonArray l6 = data(6, "LabzhT6").toArray();
            const QStringList size = l6[0].toString().split('*');
            const int t = l6[1].toString().toInt(), order = l6[2].toString().toInt();
            EXPECT_LT(t, std::min(size[0].toInt(), size[1].toInt()));
            EXPECT_EQ(key(6, "LabzhT6Jd").toString(), t < order ? "1" : "0");
            const QJsonArray l7 = data(7, "LabzhT7").toArray();
            // The number compared with the rank must be the column count of A, the n of the
            // condition: the "4" after the last space against the "4" of "3*4".
            EXPECT_EQ(l7[1].toString().section(' ', -1), l7[0].toString().section('*', 1));
            EXPECT_EQ(key(7, "LabzhT7Jd").toString(), l7[1].toString().trimmed().startsWith('<') ? "1" : "0");
        }
        // 23: the condition for a solution, or for a nonzero one.
        {
            const QString question = data(23, "LabzhT23").toArray()[1].toString();
            // The accepted spellings form one comma-separated string and are compared whole, order
            // included.
            EXPECT_EQ(key(23, "LabzhT23Jd").toString(),
                      question == QStringLiteral("有非零解")
                          ? QStringLiteral("R(A)<n")
                          : QStringLiteral("R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)"));
        }
        // 25: the three columns are dependent exactly at the key value of a.
        {
            QJsonArray l = data(25, "LabzhT25").toArray();
            EXPECT_EQ(l[6].toString(), "a");
            const QJsonArray k = key(25, "LabzhT25Jd").toArray();
            l[6] = k[0];
            // The vectors are read as rows here, which is harmless because transposing leaves the
            // determinant unchanged.
            const Matrix columns = matrix(l, 0, 3, 3);
            EXPECT_EQ(det(columns).n, 0);
            // A linear function that is zero at the key value and not zero one step further has no
            // other root.
            l[6] = QString::number(k[0].toString().toLongLong() + 1);
            EXPECT_NE(det(matrix(l, 0, 3, 3)).n, 0); // and only there: a enters linearly
        }
        // 26: the differences of the three solutions and the third one; the solutions
        // independent.
        {
            const QJsonArray l = data(26, "LabzhT26").toArray(), k = key(26, "LabzhT26Jd").toArray();
            Matrix eta(3, std::vector<Q>(4));
            for (int j = 0; j < 3; ++j)
                for (int i = 0; i < 4; ++i)
                    eta[j][i] = value(l[4 * j + i]);
            // Independent solutions have independent differences, so the two differences compared
            // below can serve as basic solutions.
            EXPECT_EQ(rank(eta), 3);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(value(k[i]), eta[0][i] - eta[1][i]);
                EXPECT_EQ(value(k[4 + i]), eta[1][i] - eta[2][i]);
                EXPECT_EQ(value(k[8 + i]), eta[2][i]);
            }
        }
        // 33: from A² + bA + cE = O, (A + a1 E)(A + (b - a1)E) = (a1 (b - a1) - c) E.
        {
            const QJsonArray l = data(33, "LabzhT33").toArray();
            const QRegularExpression relation(QStringLiteral("^([+-]\\d*)A(?:([+-]\\d*)E)? = O$")),
                shifted(QStringLiteral("^A([+-]\\d*)E$"));
            const QRegularExpressionMatch r = relation.match(l[0].toString()), m = shifted.match(l[1].toString());
            ASSERT_TRUE(r.hasMatch()) << l[0].toString().toStdString();
            ASSERT_TRUE(m.hasMatch()) << l[1].toString().toStdString();
            // A missing E term means c = 0, but a bare sign means 1 or -1. hasCaptured tells the
            // two apart, since shownCoefficient would turn an empty text into 1.
            const std::int64_t b = shownCoefficient(r.captured(1)),
                               c = r.hasCaptured(2) ? shownCoefficient(r.captured(2)) : 0,
                               a1 = shownCoefficient(m.captured(1));
            // With b = 3, c = -5 and a1 = 1 the product (A + E)(A + 2E) is 7E, as 1 * 2 + 5 = 7,
            // and the key reads "1#2#7".
            const std::int64_t d = a1 * (b - a1) - c;
            // The inverse of A + a1 E is the other factor divided by d.
            ASSERT_NE(d, 0);
            const QJsonArray k = key(33, "LabzhT33Jd").toArray();
            EXPECT_EQ(k[0].toString(), "1");
            EXPECT_EQ(k[2].toString(), QStringLiteral("%1#%2#%3").arg(a1).arg(b - a1).arg(d));
        }
        // 46: the coefficient columns are dependent only at a = a0; there the system
        // is solvable only at b = b0.
        {
            const QJsonArray l = data(46, "LabzhT46").toArray();
            EXPECT_EQ(l[6].toString(), "a");
            EXPECT_EQ(l[10].toString(), "b");
            // Builds the augmented matrix for given letters. The data run column by column, so
            // item 6 puts a at the top of the third column and item 10 puts b in the middle of β.
            const auto system = [&](Q a, Q b) {
                Matrix m(3, std::vector<Q>(4));
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 3; ++i) {
                        const int item = 3 * j + i;
                        m[i][j] = item == 6 ? a : item == 10 ? b : value(l[item]);
                    }
                return m;
            };
            const auto coefficients = [](Matrix m) {
                for (auto &row : m)
                    row.pop_back();
                return m;
            };
            // Both determinants are linear in their letter.
            const Q d0 = det(coefficients(system(Q(0), Q(0)))), d1 = det(coefficients(system(Q(1), Q(0))));
            ASSERT_NE(d1 - d0, Q(0));
            // Two values fix a linear function. If the determinant is 6 at a = 0 and 4 at a = 1,
            // its root is -6 / -2 = 3.
            const Q a0 = Q(0) - d0 / (d1 - d0);
            EXPECT_EQ(rank(coefficients(system(a0, Q(0)))), 2);
            // b0 from a 3x3 minor of two independent coefficient columns and β.
            const Matrix at = coefficients(system(a0, Q(0)));
            Q b0;
            bool found = false;
            // Tries the column pairs (0,1), (0,2) and (1,2) until one is independent. The rank 2
            // at a0 means that such a pair exists.
            for (int p = 0; p < 3 && !found; ++p)
                for (int q = p + 1; q < 3 && !found; ++q) {
                    // The determinant of the two chosen columns and β. Since b fills one entry, it
                    // is linear in b, and it vanishes exactly when β depends on the pair.
                    const auto minor = [&](Q b) {
                        const Matrix full = system(a0, b);
                        Matrix m(3, std::vector<Q>(3));
                        for (int i = 0; i < 3; ++i)
                            m[i] = {full[i][p], full[i][q], full[i][3]};
                        return det(m);
                    };
                    Matrix pair(3, std::vector<Q>(2));
                    for (int i = 0; i < 3; ++i)
                        pair[i] = {at[i][p], at[i][q]};
                    if (rank(pair) == 2) {
                        const Q m0 = minor(Q(0)), m1 = minor(Q(1));
                        ASSERT_NE(m1 - m0, Q(0));
                        b0 = Q(0) - m0 / (m1 - m0);
                        found = true;
                    }
                }
            ASSERT_TRUE(found);
            EXPECT_EQ(rank(system(a0, b0)), 2);
            // The key lists the three cases in turn: no solution (a, b), one solution (a),
            // infinitely many (a, b).
            const QJsonArray k = key(46, "LabT15Jd").toArray();
            EXPECT_EQ(k[0].toString(), "a=" + text(a0));
            EXPECT_EQ(k[1].toString(), "b<>" + text(b0));
            EXPECT_EQ(k[2].toString(), "a<>" + text(a0));
            EXPECT_EQ(k[3].toString(), "a=" + text(a0));
            EXPECT_EQ(k[4].toString(), "b=" + text(b0));
        }
        // 11: a basis exactly when the determinant is not 0.
        {
            const QJsonArray l = data(11, "LabzhT11").toArray();
            EXPECT_EQ(key(11, "LabzhT11Jd").toString(), det(matrix(l, 0, 3, 3)).n != 0 ? "1" : "0");
        }
        // 27: n - r.
        {
            const QJsonArray l = data(27, "LabzhT27").toArray();
            // n is the part after the asterisk, the column count: "3*5" with rank 2 leaves 3 basic
            // solutions.
            const int n = l[0].toString().section('*', 1).toInt(), r = l[1].toString().toInt();
            EXPECT_EQ(key(27, "LabzhT27Jd").toString().trimmed(), QString::number(n - r));
        }
        // 40: c1 alpha1 + c2 alpha2 + c3 alpha3 = beta (the alphas are columns).
        {
            const QJsonArray l = data(40, "LabzhT40").toArray();
            const Matrix columns = matrix(l, 0, 3, 3); // row j is alpha j
            Matrix a(3, std::vector<Q>(3));
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    a[i][j] = columns[j][i];
            EXPECT_EQ(product(a, matrix(key(40, "LabzhT40Jd").toArray(), 0, 3, 1)), matrix(l, 9, 3, 1));
        }
        // 38: the rank of the columns, and the named columns independent.
        {
            const Matrix a = matrix(data(38, "LabzhT38").toArray(), 0, 4, 5);
            const QJsonArray k = key(38, "LabzhT38Jd").toArray();
            const int r = k[0].toString().toInt();
            EXPECT_EQ(r, rank(a));
            EXPECT_GE(r, 2);
            Matrix chosen(4, std::vector<Q>(r));
            // Entry 0 of the key is the rank and the next r entries are column numbers counted
            // from 1, hence the - 1. r independent columns in a matrix of rank r form a maximal
            // independent set.
            for (int t = 0; t < r; ++t)
                for (int i = 0; i < 4; ++i)
                    chosen[i][t] = a[i][k[1 + t].toString().toInt() - 1];
            EXPECT_EQ(rank(chosen), r);
        }
        // 39: 4 - R(A) basic solutions solving Ax = 0, independent, and a particular one.
        {
            const QJsonArray k = key(39, "LabzhT39Jd").toArray();
            // The system is read from the key: after the count at 0 come the 3x5 augmented matrix
            // from 1, basic solutions from 16 and 20, and the particular solution from 28.
            const Matrix aug = matrix(k, 1, 3, 5);
            Matrix a(3, std::vector<Q>(4)), rhs(3, std::vector<Q>(1));
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 4; ++j)
                    a[i][j] = aug[i][j];
                rhs[i][0] = aug[i][4];
            }
            EXPECT_EQ(k[0].toString().trimmed().toInt(), 4 - rank(a));
            const Matrix zero(3, std::vector<Q>(1));
            EXPECT_EQ(product(a, matrix(k, 16, 4, 1)), zero);
            EXPECT_EQ(product(a, matrix(k, 20, 4, 1)), zero);
            EXPECT_EQ(product(a, matrix(k, 28, 4, 1)), rhs);
        }
        // 30: the 4x4 determinant.
        EXPECT_EQ(key(30, "LabzhT30Jd").toString(), text(det(matrix(data(30, "LabzhT30").toArray(), 0, 4, 4))));
        // 31: A A^-1 = E; 32: (A - E)(B - E) = E.
        EXPECT_EQ(
            product(matrix(data(31, "LabzhT31").toArray(), 0, 3, 3), matrix(key(31, "LabzhT31Jd").toArray(), 0, 3, 3)),
            identity(3));
        {
            Matrix a = matrix(data(32, "LabzhT32").toArray(), 0, 3, 3);
            Matrix b = matrix(key(32, "LabzhT32Jd").toArray(), 0, 3, 3);
            // Expanding (A - E)(B - E) = E gives AB = A + B. Taking E off both diagonals turns
            // that relation into a plain inverse check.
            for (int i = 0; i < 3; ++i)
                a[i][i] = a[i][i] - Q(1), b[i][i] = b[i][i] - Q(1);
            EXPECT_EQ(product(a, b), identity(3));
        }
        // 34: a reduced form of the same rank, row-equivalent (same rank stacked).
        {
            const Matrix a = matrix(data(34, "LabzhT34").toArray(), 0, 3, 4);
            const Matrix r = matrix(key(34, "LabzhT34Jd").toArray(), 0, 3, 4);
            Matrix both = a;
            both.insert(both.end(), r.begin(), r.end());
            // Stacking adds no rank exactly when the rows of r lie in the row space of a. The zero
            // matrix would pass this too, so r must also reach the full rank.
            EXPECT_EQ(rank(both), rank(a));
            EXPECT_EQ(rank(r), rank(a));
        }
        // 35: the rank of the 4x5 matrix.
        EXPECT_EQ(key(35, "LabzhT35Jd").toArray()[20].toString(),
                  QString::number(rank(matrix(data(35, "LabzhT35").toArray(), 0, 4, 5))));
        // 36: A X = B.
        {
            const QJsonArray l = data(36, "LabzhT36").toArray();
            EXPECT_EQ(product(matrix(l, 0, 3, 3), matrix(key(36, "LabzhT36Jd").toArray(), 0, 3, 2)),
                      matrix(l, 9, 3, 2));
        }
        // 37: the basic solutions solve the homogeneous system and are independent,
        // the particular one the system.
        {
            const QJsonArray k = key(37, "LabzhT37Jd").toArray();
            // The solutions come first here: two basic ones from 0 and 4, the particular one from
            // 8, then the augmented matrix from 12.
            const Matrix aug = matrix(k, 12, 3, 5);
            Matrix a(3, std::vector<Q>(4)), rhs(3, std::vector<Q>(1));
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 4; ++j)
                    a[i][j] = aug[i][j];
                rhs[i][0] = aug[i][4];
            }
            const Matrix x1 = matrix(k, 0, 4, 1), x2 = matrix(k, 4, 4, 1), eta = matrix(k, 8, 4, 1);
            const Matrix zero(3, std::vector<Q>(1));
            EXPECT_EQ(product(a, x1), zero);
            EXPECT_EQ(product(a, x2), zero);
            EXPECT_EQ(product(a, eta), rhs);
            // The two vectors are laid out as rows. Independence is tested apart from the
            // equations because a zero or repeated vector would solve the homogeneous system as
            // well.
            EXPECT_EQ(rank(Matrix{{x1[0][0], x1[1][0], x1[2][0], x1[3][0]}, {x2[0][0], x2[1][0], x2[2][0], x2[3][0]}}),
                      2);
        }
    }
    EXPECT_EQ(papers, 1000);
    // Each of the 46 templates must turn up in some draw of the thousand papers.
    EXPECT_EQ(seenTemplates.size(), 46u);
}

} // namespace
