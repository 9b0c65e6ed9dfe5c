// Runs the paper-dump tool and checks what it prints: one JSON object per line, the
// same lines for the same seed, and keys that are mathematically right, recomputed
// here with small routines of the test's own.

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// Runs the built tool to its end and returns all it wrote to standard output; standard error is
// not part of the result. Pass exitCode only where the test needs it.
QByteArray runDump(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), arguments);
    // The wait also fails when the program could not be started. EXPECT is used because gtest's
    // ASSERT macros need a function returning void.
    EXPECT_TRUE(process.waitForFinished(120000));
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// An exact rational of the test's own.
struct Rational {
    // After construction d is positive and shares no factor with n, so each value has exactly one
    // form. The denominator passed in must not be 0.
    std::int64_t n = 0, d = 1;
    Rational(std::int64_t num = 0, std::int64_t den = 1) : n(num), d(den)
    {
        // The sign moves to the numerator: 3/-6 becomes -3/6 here and -1/2 after the reduction
        // below.
        if (d < 0) {
            n = -n;
            d = -d;
        }
        // For a zero numerator the gcd is d itself, so 0/5 becomes 0/1.
        const std::int64_t g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    // The braces go through the constructor, so each result comes back reduced: 1/2 - 1/6 gives
    // 4/12, stored as 1/3. Unreduced products must fit in 64 bits.
    friend Rational operator+(Rational a, Rational b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Rational operator-(Rational a, Rational b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Rational operator*(Rational a, Rational b) { return {a.n * b.n, a.d * b.d}; }
    // Comparing the fields is enough only because both sides are in lowest terms with a positive
    // denominator.
    friend bool operator==(Rational a, Rational b) { return a.n == b.n && a.d == b.d; }
};

// A key text must be in normal form: an integer, or n/d in lowest terms, d >= 2.
bool normalFraction(const QString &text, Rational &value)
{
    // The pattern shuts out leading zeros, a plus sign, "-0" and a zero denominator. It is static
    // so that it is built once, not for each entry.
    static const QRegularExpression form(QStringLiteral("^(-?[1-9][0-9]*|0)(/([1-9][0-9]*))?$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    const std::int64_t n = m.captured(1).toLongLong();
    const std::int64_t d = m.captured(3).isEmpty() ? 1 : m.captured(3).toLongLong();
    // "3/1" has to be refused here, since it is already in lowest terms and would pass the
    // comparison below.
    if (d == 1 && !m.captured(3).isEmpty())
        return false;
    // The constructor reduces, so a changed pair means the text was not in lowest terms: "6/4"
    // becomes 3/2 and "0/5" becomes 0/1, and both are refused. In that case value has still been
    // overwritten.
    value = Rational(n, d);
    return value.n == n && value.d == d;
}

std::vector<std::int64_t> integers(const QJsonArray &texts)
{
    std::vector<std::int64_t> out;
    for (const auto &t : texts) {
        bool ok = false;
        // Blanks used as padding are trimmed before parsing. A bad text is still pushed, as 0, so
        // that later entries keep their index while the check below reports it.
        out.push_back(t.toString().trimmed().toLongLong(&ok));
        EXPECT_TRUE(ok) << t.toString().toStdString();
    }
    return out;
}

std::vector<Rational> fractions(const QJsonArray &texts)
{
    std::vector<Rational> out;
    for (const auto &t : texts) {
        Rational r;
        // Checks the written form as well as reading the value. A refused text is reported but
        // still takes its place in the result, so positions stay aligned.
        EXPECT_TRUE(normalFraction(t.toString(), r)) << t.toString().toStdString();
        out.push_back(r);
    }
    return out;
}

// Determinant by cofactor expansion along the first row.
std::int64_t det(const std::vector<std::int64_t> &m, int order)
{
    if (order == 1)
        return m[0];
    std::int64_t sum = 0;
    for (int c = 0; c < order; ++c) {
        // The matrix is stored row by row; the minor leaves out row 0 and column c. For order 2
        // with 1, 2, 3, 4 the sum is 1*4 - 2*3 = -2.
        std::vector<std::int64_t> minor;
        for (int i = 1; i < order; ++i)
            for (int j = 0; j < order; ++j)
                if (j != c)
                    minor.push_back(m[i * order + j]);
        sum += (c % 2 ? -1 : 1) * m[c] * det(minor, order - 1);
    }
    return sum;
}

// The 3x3 product of an integer and a rational matrix is the identity.
bool productIsIdentity(const std::vector<std::int64_t> &a, const std::vector<Rational> &b)
{
    // Both matrices hold nine entries, row by row. Arithmetic is exact, so no tolerance is needed,
    // and for square matrices a product of E on one side proves the inverse on both.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Rational sum;
            for (int k = 0; k < 3; ++k)
                sum = sum + Rational(a[i * 3 + k]) * b[k * 3 + j];
            if (!(sum == Rational(i == j ? 1 : 0)))
                return false;
        }
    return true;
}

// The coefficients of "x = 2a-3b+c" (three blanks for a zero term).
std::vector<std::int64_t> termCoefficients(QString line)
{
    // Each pass below cuts one term off the front: "2a-3b+c" gives 2, then "-3b+c" gives -3, then
    // "+c" gives 1.
    line = line.mid(4); // "x = "
    std::vector<std::int64_t> out;
    for (QChar letter : {QChar('a'), QChar('b'), QChar('c')}) {
        // A zero term shows no letter, so it must be recognised before the search for the letter.
        if (line.startsWith(QLatin1String("   "))) {
            out.push_back(0);
            line = line.mid(3);
            continue;
        }
        const qsizetype at = line.indexOf(letter);
        const QString coefficient = line.left(at);
        line = line.mid(at + 1);
        if (coefficient.isEmpty() || coefficient == QLatin1String("+"))
            out.push_back(1);
        else if (coefficient == QLatin1String("-"))
            out.push_back(-1);
        else
            out.push_back(coefficient.toLongLong());
    }
    return out;
}

// The coefficient in "+2A-5E = O": "+" alone is 1, "-" alone -1.
std::int64_t coefficientValue(const QString &text)
{
    if (text == QLatin1String("+"))
        return 1;
    if (text == QLatin1String("-"))
        return -1;
    return text.toLongLong();
}

void checkPaper(const QJsonObject &paper)
{
    ASSERT_EQ(paper.value("chapter").toInt(), 2);
    const QJsonArray questions = paper.value("questions").toArray();
    // Fatal, because everything below indexes the questions directly. Question n sits at index n -
    // 1.
    ASSERT_EQ(questions.size(), 18);
    auto data = [&](int i) { return questions[i].toObject().value("data").toObject(); };
    auto keys = [&](int i) { return questions[i].toObject().value("keys").toObject(); };
    auto text = [](const QJsonObject &o, const char *name) { return o.value(name).toString(); };
    const std::string where = "paper " + std::to_string(paper.value("paper").toInt());
    // Adds the paper number to any failure reported below, which otherwise could not be traced to
    // one of many papers.
    SCOPED_TRACE(where);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(questions[i].toObject().value("number").toInt(), i + 1);

    // 1: the operation is defined exactly when the sizes fit it.
    {
        // Each size splits into rows and columns. A sum needs both to agree, a product only the
        // columns of A and the rows of B: "2 * 3" and "3 * 4" can be multiplied but not added.
        const QStringList a = text(data(0), "LabT2102").split(" * "), b = text(data(0), "LabT2105").split(" * ");
        const bool sum = text(data(0), "LabT2107") == "A + B";
        const bool defined = sum ? (a == b) : (a[1] == b[0]);
        EXPECT_EQ(text(keys(0), "LabT1Jd"), defined ? "1" : "0");
    }
    // 2: AB = O forces B = O exactly when A is nonsingular.
    {
        const auto &d = data(1);
        const std::int64_t m = text(d, "LabT2202").toLongLong() * text(d, "LabT2205").toLongLong()
                               - text(d, "LabT2203").toLongLong() * text(d, "LabT2204").toLongLong();
        EXPECT_EQ(text(keys(1), "LabT2Jd"), m != 0 ? "1" : "0");
    }
    // 3: (AB)^T = B^T A^T and (AB)^-1 = B^-1 A^-1.
    EXPECT_EQ(text(keys(2), "LabT3Jd"), text(data(2), "LabT2305") == "B" ? "1" : "0");
    // 4: |AB| = |A||B| needs A and B square of one order.
    {
        const QStringList a = text(data(3), "LabT2402").split('*'), b = text(data(3), "LabT2405").split('*');
        // The sizes are m*n and n*m, so AB is square in any case and the key turns only on whether
        // m equals n.
        EXPECT_EQ(a[1], b[0]);
        EXPECT_EQ(b[1], a[0]);
        EXPECT_EQ(text(keys(3), "LabT4Jd"), a[0] == a[1] ? "1" : "0");
    }
    // 5: an odd skew-symmetric matrix is singular.
    {
        // Transposing gives |A| = (-1)^n |A|, so for odd n the determinant must be 0. For even n
        // it need not be.
        const QString n = text(data(4), "LabT2502");
        EXPECT_TRUE(n.startsWith(' '));
        EXPECT_EQ(text(keys(4), "LabT5Jd"), n.trimmed().toInt() % 2 ? "1" : "0");
    }
    // 6: x and y are the entries hidden in the two copies of one matrix.
    {
        // Cells 0 to 5 are the first copy and 6 to 11 the second, so the value hidden at i in one
        // copy is shown six places away in the other.
        const QJsonArray cells = data(5).value("LabT2602").toArray();
        const QJsonArray key = keys(5).value("LabT6Jd").toArray();
        for (int i = 0; i < 6; ++i) {
            if (cells[i].toString() == "x") {
                EXPECT_EQ(key[0].toString(), cells[i + 6].toString());
            }
            if (cells[i + 6].toString() == "y") {
                EXPECT_EQ(key[1].toString(), cells[i].toString());
            }
        }
    }
    // 7: |k A^-1| = k^n / d, |k A*| = k^n d^(n-1).
    {
        const auto &d = data(6);
        const int n = text(d, "LabT2702").toInt();
        const std::int64_t dd = text(d, "LabT2704").toLongLong();
        const QString kText = text(d, "LabT2706");
        // A factor of 1 is shown as nothing and -1 as a lone minus, neither of which parses as a
        // number.
        const std::int64_t k = kText.isEmpty() ? 1 : kText == "-" ? -1 : kText.toLongLong();
        std::int64_t kn = 1, dn1 = 1;
        for (int i = 0; i < n; ++i)
            kn *= k;
        for (int i = 0; i < n - 1; ++i)
            dn1 *= dd;
        Rational key;
        ASSERT_TRUE(normalFraction(text(keys(6), "LabT7Jd"), key));
        // With n = 3, d = 2 and k = 2 the inverse gives 8/2 = 4, and the other case 8 * 4 = 32.
        EXPECT_TRUE(key == (text(d, "LabT2708") == "-1" ? Rational(kn, dd) : Rational(kn * dn1)));
    }
    // 8: pA -/+ qB.
    {
        const QString expr = text(data(7), "LabT2812");
        // Both factors are read as a single digit, p from the first character and q from the one
        // before B: "3A - 2B" gives 3 and 2.
        const std::int64_t p = expr.left(1).toLongLong(), q = expr.mid(expr.indexOf('B') - 1, 1).toLongLong();
        const bool minus = expr.contains(" - ");
        const auto ab = integers(data(7).value("LabT2802").toArray());
        const auto key = integers(keys(7).value("LabT8Jd").toArray());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(key[i], minus ? p * ab[i] - q * ab[i + 4] : p * ab[i] + q * ab[i + 4]);
    }
    // 9: A X = B.
    {
        // The first four cells are A and the last four B. The key is multiplied back into the
        // equation, so nothing has to be solved here.
        const auto ab = integers(data(8).value("LabT2902").toArray());
        const auto x = fractions(keys(8).value("LabT9Jd").toArray());
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                EXPECT_TRUE(Rational(ab[2 * i]) * x[j] + Rational(ab[2 * i + 1]) * x[2 + j]
                            == Rational(ab[4 + 2 * i + j]));
    }
    // 10: the key is the coefficient matrix of the two equations.
    {
        const auto key = integers(keys(9).value("LabT10Jd").toArray());
        const auto x = termCoefficients(text(data(9), "LabT21002"));
        const auto y = termCoefficients(text(data(9), "LabT21003"));
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(key[j], x[j]);
            EXPECT_EQ(key[3 + j], y[j]);
        }
    }
    // 11: k AB + (m C)^T and |2 C^T C|.
    {
        // The cells hold three matrices in a row: A (2x4) from 0, B (4x3) from 8 and C (3x2) from
        // 20.
        const QJsonArray cells = data(10).value("LabT21102").toArray();
        for (const auto &c : cells)
            EXPECT_TRUE(c.toString().startsWith(' ') || c.toString().startsWith('-'));
        const auto e = integers(cells);
        const std::int64_t k = text(data(10), "LabT21129").toLongLong();
        const std::int64_t m = text(data(10), "LabT21131").toLongLong();
        const auto key = integers(keys(10).value("LabT11Jd").toArray());
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                std::int64_t ab = 0;
                for (int l = 0; l < 4; ++l)
                    ab += e[4 * i + l] * e[8 + 3 * l + j];
                // Row j, column i of C is read for entry (i, j), which is the transpose.
                EXPECT_EQ(key[3 * i + j], k * ab + m * e[20 + 2 * j + i]);
            }
        // The factor 2 goes into every entry of the 2x2 matrix before the determinant is taken, so
        // it counts as 4 in the result.
        std::vector<std::int64_t> g(4, 0);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int l = 0; l < 3; ++l)
                    g[2 * i + j] += 2 * e[20 + 2 * l + i] * e[20 + 2 * l + j];
        EXPECT_EQ(key[6], det(g, 2));
    }
    // 12: A times the key is the identity; no entry is 0.
    {
        const auto a = integers(data(11).value("LabT21202").toArray());
        for (auto v : a)
            EXPECT_NE(v, 0);
        EXPECT_NE(det(a, 3), 0);
        EXPECT_TRUE(productIsIdentity(a, fractions(keys(11).value("LabT12Jd").toArray())));
    }
    // 13: AB - B = A, that is (A - E)(B - E) = E, checked as (B - E)(A - E) = E.
    {
        QJsonArray cells = data(12).value("LabT21205").toArray();
        // The first cell is not an entry of B; the nine after it are.
        cells.removeFirst();
        auto b = integers(cells);
        // Positions 0, 4 and 8 are the diagonal, so this forms B - E. B comes first in the product
        // because productIsIdentity takes the integer matrix as its first argument.
        for (int d : {0, 4, 8})
            b[d] -= 1;
        auto a = fractions(keys(12).value("LabT13Jd").toArray());
        for (int d : {0, 4, 8})
            a[d] = a[d] - Rational(1);
        EXPECT_TRUE(productIsIdentity(b, a));
    }
    // 14: the equation is (A + z1 E)(A + z2 E) = z3 E multiplied out.
    {
        // Multiplied out, the A term has z1 + z2 and the E term z1*z2 - z3: for 1#2#7 the text
        // must end in "+3A-5E = O".
        const QStringList z = text(keys(13), "LabT21408").split('#');
        ASSERT_EQ(z.size(), 3);
        const std::int64_t z1 = z[0].toLongLong(), z2 = z[1].toLongLong(), z3 = z[2].toLongLong();
        EXPECT_NE(z3, 0);
        // A zero sum would leave the equation without an A term.
        EXPECT_NE(z1 + z2, 0);
        static const QRegularExpression equation(QStringLiteral("^([+-][0-9]*|-?[0-9]+)A([+-][0-9]*|0)E = O$"));
        const auto m = equation.match(text(data(13), "LabT21403"));
        ASSERT_TRUE(m.hasMatch()) << text(data(13), "LabT21403").toStdString();
        EXPECT_EQ(coefficientValue(m.captured(1)), z1 + z2);
        EXPECT_EQ(coefficientValue(m.captured(2)), z1 * z2 - z3);
    }
    // 15: |A^n| = |A|^n of the 4x4 matrix as shown.
    {
        const auto a = integers(data(14).value("LabT21502").toArray());
        const int n = text(data(14), "LabT21504").toInt();
        std::int64_t power = 1;
        for (int i = 0; i < n; ++i)
            power *= det(a, 4);
        EXPECT_NE(det(a, 4), 0);
        // Compared as text, so the key must also be written as a plain integer without padding or
        // a plus sign.
        EXPECT_EQ(text(keys(14), "LabT15Jd"), QString::number(power));
    }
    // 17: P is invertible; 18: A is singular and the order a permutation.
    {
        const auto p = integers(data(16).value("LabCh2T17").toArray());
        EXPECT_NE(p[0] * p[3] - p[1] * p[2], 0);
        const auto a = integers(data(17).value("LabCh2T18").toArray());
        EXPECT_EQ(a[0] * a[3] - a[2] * a[1], 0);
        const QJsonArray order = keys(17).value("ProofStatementOrder").toArray();
        ASSERT_EQ(order.size(), 7);
        int seen = 0;
        // Seven entries can fill the seven bits 0 to 6 only if each value occurs once, so the full
        // mask proves a permutation.
        for (const auto &o : order)
            seen |= 1 << o.toInt();
        EXPECT_EQ(seen, 0x7f);
        // The line y = kx passes through the image of either column of A.
        const QString line = text(keys(17), "line");
        if (line == "x=0") {
            EXPECT_TRUE(a[0] == 0 && a[2] == 0);
        } else if (line == "y=0") {
            EXPECT_TRUE(a[1] == 0 && a[3] == 0);
        } else {
            // Cuts off "y=" and the final "x": "y=-2x" leaves "-2", and "y=x" leaves nothing,
            // which stands for slope 1.
            QString k = line.mid(2, line.size() - 3);
            const double slope = k == "" ? 1 : k == "-" ? -1 : k.toDouble();
            // A is singular, so both pairs lie on one line through the origin and either gives the
            // slope, provided its x is not 0.
            const int col = a[0] != 0 ? 0 : 2;
            // The tolerance admits a slope rounded to three decimals, such as 0.333 for 1/3.
            EXPECT_NEAR(slope, double(a[col + 1]) / a[col], 0.0005);
        }
    }
}

} // namespace

TEST(PaperDump, ThousandChapter2PapersWithRightKeys)
{
    // Starts at a value other than the expected 0, so that a pass depends on the code the run
    // reports.
    int exitCode = -1;
    const QByteArray out = runDump({"--chapter", "2", "--count", "1000", "--seed", "20240605"}, &exitCode);
    EXPECT_EQ(exitCode, 0);
    const QList<QByteArray> lines = out.split('\n');
    // Every line ends in a newline, so splitting 1000 lines gives one more, empty piece.
    ASSERT_EQ(lines.size(), 1001);
    EXPECT_TRUE(lines.last().isEmpty());
    for (int i = 0; i < 1000; ++i) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(lines[i], &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << "line " << i + 1;
        ASSERT_TRUE(doc.isObject());
        EXPECT_EQ(doc.object().value("paper").toInt(), i + 1);
        EXPECT_EQ(doc.object().value("seed").toString(), "20240605");
        checkPaper(doc.object());
    }
}

TEST(PaperDump, SameSeedSameLines)
{
    const QByteArray first = runDump({"--count", "20", "--seed", "7"});
    EXPECT_EQ(first, runDump({"--count", "20", "--seed", "7"}));
    // Without this a tool that ignored its seed would pass the comparison above.
    EXPECT_NE(first, runDump({"--count", "20", "--seed", "8"}));
    EXPECT_EQ(first.count('\n'), 20);
}

TEST(PaperDump, RefusesWhatItCannotDo)
{
    // The cases are a chapter that is refused, a negative count, an option without its value and
    // an unknown option. Each must leave standard output empty and exit with 2.
    for (const QStringList &arguments : {QStringList{"--chapter", "9"}, QStringList{"--count", "-1"},
                                         QStringList{"--count"}, QStringList{"--colour", "red"}}) {
        int exitCode = 0;
        EXPECT_TRUE(runDump(arguments, &exitCode).isEmpty());
        EXPECT_EQ(exitCode, 2) << arguments.join(' ').toStdString();
    }
}
