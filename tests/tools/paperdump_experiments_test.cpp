// Runs the paper-dump tool on the experiment pages and rechecks every printed key from
// the printed data with arithmetic of the test's own (exact where the data are
// decimals, long double where the keys are floating-point values).

#include "support/built_programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <tuple>
#include <vector>

namespace {

// Runs the built tool to its end and returns its standard output. The wait is capped at two
// minutes, and running past it is recorded as a failure without ending the test, so callers may
// still get partial or empty output.
QByteArray runDump(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP), arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    // Callers that only want the text leave the pointer null; the refusal checks pass one to read
    // the status.
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput();
}

// Each page comes as one JSON object on a line of its own. The default seed of 7 makes every run
// check the same pages, so a failure can be repeated.
std::vector<QJsonObject> pages(int experiment, int count, int seed = 7)
{
    const QByteArray out =
        runDump({QStringLiteral("--experiment"), QString::number(experiment), QStringLiteral("--count"),
                 QString::number(count), QStringLiteral("--seed"), QString::number(seed)});
    std::vector<QJsonObject> result;
    // Output ending in a newline leaves an empty last piece after the split, which must not count
    // as a page. A line that is not valid JSON becomes an empty object and still counts, so it
    // shows up later as missing tasks.
    for (const QByteArray &line : out.split('\n'))
        if (!line.isEmpty())
            result.push_back(QJsonDocument::fromJson(line).object());
    EXPECT_EQ(result.size(), static_cast<std::size_t>(count));
    return result;
}

// Searches by the printed task number, not by position, so the order of the tasks does not matter.
// A missing task records a failure and yields an empty object, whose lookups then give undefined
// values, not a crash.
QJsonObject taskOf(const QJsonObject &page, int number)
{
    for (const QJsonValue &t : page[QStringLiteral("tasks")].toArray())
        if (t[QStringLiteral("number")].toInt() == number)
            return t.toObject();
    ADD_FAILURE() << "no task " << number;
    return {};
}

// Reads a value printed either as a JSON number or as decimal text. Text that is no number reads
// as 0.
double num(const QJsonValue &v) { return v.isString() ? v.toString().toDouble() : v.toDouble(); }

// A decimal text with at most `places` decimals as a whole number of 10^-places.
std::int64_t scaled(const QString &text, int places)
{
    // "12.3" with one place becomes 123. Rounding removes the small binary error of the parsed
    // decimal, and the check below then rejects text with more decimals than allowed: "0.15" with
    // one place gives 1.5, which is half a unit from a whole number.
    const long double v = text.toDouble() * std::pow(10.0L, places);
    const std::int64_t r = std::llround(v);
    EXPECT_NEAR(static_cast<double>(v), static_cast<double>(r), 1e-6) << text.toStdString();
    return r;
}

TEST(PaperdumpExperiments, EveryExperimentPrintsItsPagesAndRefusesOthers)
{
    for (int experiment = 1; experiment <= 8; ++experiment) {
        const auto list = pages(experiment, 3);
        for (std::size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(list[k][QStringLiteral("experiment")].toInt(), experiment);
            EXPECT_EQ(list[k][QStringLiteral("page")].toInt(), static_cast<int>(k + 1));
            EXPECT_EQ(list[k][QStringLiteral("seed")].toString(), QStringLiteral("7"));
            // Compares two truth values, so it works in both directions: experiments 1 to 6 must
            // have tasks, while 7 and 8 must have none.
            EXPECT_EQ(list[k][QStringLiteral("tasks")].toArray().isEmpty(), experiment >= 7) << experiment;
        }
    }
    // The same arguments print the same lines; another seed other pages.
    const QStringList args{QStringLiteral("--experiment"), QStringLiteral("6"), QStringLiteral("--count"),
                           QStringLiteral("20")};
    // No seed is passed here, so this also requires the tool's default seed to be a fixed one.
    EXPECT_EQ(runDump(args), runDump(args));
    EXPECT_NE(runDump(args + QStringList{QStringLiteral("--seed"), QStringLiteral("2")}), runDump(args));
    // Zero, a number above those the tests use (they go up to 10) and a word that is no number
    // must each end with exit status 2.
    for (const char *bad : {"0", "11", "x"}) {
        int code = 0;
        runDump({QStringLiteral("--experiment"), QString::fromLatin1(bad)}, &code);
        EXPECT_EQ(code, 2) << bad;
    }
}

TEST(PaperdumpExperiments, PlaneAreaKeysAreTheShoelaceAreasOfThePrintedPoints)
{
    for (const QJsonObject &page : pages(1, 300)) {
        // Twice the area of a fan of triangles from a point, in exact tenths squared.
        auto fan = [](const std::vector<std::array<std::int64_t, 2>> &p, std::array<std::int64_t, 2> apex) {
            // Every triangle counts as positive, so it makes no difference whether the points run
            // clockwise or the other way. The sum stays in whole numbers, and rounding can enter
            // only at the caller's division.
            std::int64_t twice = 0;
            for (std::size_t j = 0; j + 1 < p.size(); ++j)
                twice += std::llabs((p[j][0] - apex[0]) * (p[j + 1][1] - apex[1])
                                    - (p[j][1] - apex[1]) * (p[j + 1][0] - apex[0]));
            return twice;
        };
        // The name serves both as the key to look up and as the label of a failure. Three points
        // give a fan of one triangle, six points a fan of four.
        for (const auto &[number, name, verticesName, anglesName] :
             {std::tuple{1, "LabT21", "TriangleVertices", "triangleAngles"},
              std::tuple{2, "LabT22", "HexagonVertices", "hexagonAngles"}}) {
            const QJsonObject t = taskOf(page, number);
            const QJsonArray vertices = t[QStringLiteral("data")][QLatin1String(verticesName)].toArray();
            const QJsonArray angles = t[QStringLiteral("data")][QLatin1String(anglesName)].toArray();
            std::vector<std::array<std::int64_t, 2>> p;
            for (int i = 0; i < vertices.size(); ++i) {
                const QJsonArray v = vertices[i].toArray();
                p.push_back({scaled(v[0].toString(), 1), scaled(v[1].toString(), 1)});
                // On the circle of radius 20 at the printed angle, to a tenth.
                const double theta = angles[i].toInt() * 3.141592653589793 / 180;
                // (Each coordinate is cut toward zero after adding half a tenth, so a
                // negative one may lie up to 0.15 inside the circle; the keys are those of
                // the points shown.)
                EXPECT_NEAR(p.back()[0] / 10.0, 20 * std::cos(theta), 0.1501);
                // At 240 degrees the sine coordinate is -17.3205; adding 0.05 and cutting gives
                // -17.2, which is 0.1205 off. The same value with a plus sign becomes 17.3, only
                // 0.0205 off. The extra 0.0001 in the bound leaves room for floating-point error.
                EXPECT_NEAR(p.back()[1] / 10.0, 20 * std::sin(theta), 0.1501);
            }
            const std::array<std::int64_t, 2> apex = p[0];
            const std::vector<std::array<std::int64_t, 2>> rest(p.begin() + 1, p.end());
            // The sum is twice the area in hundredths, hence the division by 2 times 100. The
            // points (0, 0), (1, 0) and (0, 1) are 0 and 10 in tenths, giving 100 and so an area
            // of 0.5.
            const double area = fan(rest, apex) / 200.0;
            EXPECT_NEAR(num(t[QStringLiteral("keys")][QLatin1String(name)]), area, 1e-9) << name;
        }
        // The curve: n + 2 equally spaced points of one of the five curves, to a
        // thousandth, and the fan of triangles from (b, 0) through (a, 0) and them.
        const QJsonObject t3 = taskOf(page, 3);
        const double a = num(t3[QStringLiteral("data")][QStringLiteral("a")]);
        const double b = num(t3[QStringLiteral("data")][QStringLiteral("b")]);
        const std::function<double(double)> curves[] = {
            [](double x) { return std::exp(x); }, [](double x) { return x * x; }, [](double x) { return 1 / x; },
            [](double x) { return std::sqrt(x); }, [](double x) { return std::sin(x); }};
        // The key holds one row for each possible number of inner points, under the texts "1" to
        // "8", so all eight answers are checked on every page.
        const QJsonObject byCount = t3[QStringLiteral("keys")][QStringLiteral("byPointCount")].toObject();
        for (int n = 1; n <= 8; ++n) {
            const QJsonObject row = byCount[QString::number(n)].toObject();
            const QJsonArray cells = row[QStringLiteral("Labxy")].toArray();
            // The polygon starts on the axis at (a, 0). Going through text with six decimals lets
            // scaled confirm that a lies on the thousandths grid, which b need not do.
            std::vector<std::array<std::int64_t, 2>> p{{scaled(QString::number(a, 'f', 6), 3), 0}};
            int matching = 0;
            for (const auto &f : curves) {
                bool all = true;
                // With n inner points there are n + 1 equal steps, so i runs over both ends. For n
                // = 1 the positions are a, the midpoint and b. Cell 2i holds x and cell 2i + 1
                // holds y.
                for (int i = 0; i <= n + 1; ++i) {
                    const double x = cells[2 * i].toString().toDouble(), y = cells[2 * i + 1].toString().toDouble();
                    // The printed point is compared with the curve at the exact position, not at
                    // the rounded x, so each coordinate may be off by its own rounding only, half
                    // a thousandth.
                    all = all && std::abs(x - (a + i * (b - a) / (n + 1))) <= 0.0005 + 1e-9
                          && std::abs(y - f(a + i * (b - a) / (n + 1))) <= 0.0005 + 1e-9;
                }
                matching += all ? 1 : 0;
            }
            // Zero would mean that the points belong to none of the curves, and two or more that
            // the printed points do not tell the curves apart.
            EXPECT_EQ(matching, 1) << n;
            for (int i = 0; i <= n + 1; ++i)
                p.push_back({scaled(cells[2 * i].toString(), 3), scaled(cells[2 * i + 1].toString(), 3)});
            // The n + 2 points fill cells 0 to 2n + 3, and the cell after them must be blank. For
            // n = 1 that is cell 6. With n = 8 the points reach cell 19, and the check is waived.
            EXPECT_TRUE(cells[2 * (n + 2)].toString().isEmpty() || n == 8);
            // b is 1.570796 for the sine: the apex is then not on the thousandths grid.
            double twice = 0;
            // The apex lies on the axis, so only the x values need it subtracted. The first
            // triangle is (b, 0), (a, 0) and the first curve point, which joins the polygon to the
            // axis on the left.
            for (std::size_t j = 0; j + 1 < p.size(); ++j)
                twice += std::abs((p[j][0] / 1000.0 - b) * (p[j + 1][1] / 1000.0)
                                  - (p[j][1] / 1000.0) * (p[j + 1][0] / 1000.0 - b));
            EXPECT_NEAR(num(row[QStringLiteral("LabT3")]), twice / 2, 1e-9) << n;
        }
    }
}

// Expects capitals A to Z; other characters are not checked for.
int letterNumber(QChar c) { return (c.unicode() - 64) % 26; } // A = 1 … Y = 25, Z = 0
// The inverse of letterNumber for any whole number, negative ones included: 33 becomes 7, which is
// G, and -1 becomes 25, which is Y. The second remainder is needed because % keeps the sign of its
// left side in C++.
QChar letterOf(int v)
{
    v = ((v % 26) + 26) % 26;
    return v == 0 ? QLatin1Char('Z') : QChar(64 + v);
}

// Multiplies each block of letter numbers by the key, row by column. With key rows (1, 2) and (0,
// 1), "AB" is (1, 2) and becomes (5, 2), "EB". The key must have two or three rows here: block has
// room for three, and with no rows the outer loop would never advance.
QString hill(const QJsonArray &key, const QString &text)
{
    const int n = key.size();
    QString out;
    for (int start = 0; start < text.size(); start += n) {
        // The zeros stand for Z, so a short last block is completed without a separate step.
        std::array<int, 3> block{};
        for (int i = 0; i < n && start + i < text.size(); ++i)
            block[i] = letterNumber(text[start + i]);
        for (int i = 0; i < n; ++i) {
            int v = 0;
            for (int j = 0; j < n; ++j)
                v += key[i].toArray()[j].toInt() * block[j];
            out += letterOf(v);
        }
    }
    // Drops the letters that came from completing the last block. "ABC" with the key above first
    // gives "EBCZ" and is returned as "EBC".
    return out.left(text.size());
}

TEST(PaperdumpExperiments, HillCipherKeysEncipherAndDecipherTheMessages)
{
    for (const QJsonObject &page : pages(2, 300)) {
        const QJsonObject example = taskOf(page, 2);
        const int unit = example[QStringLiteral("keys")][QStringLiteral("LabT2")].toInt();
        // A multiplier sharing a factor with 26 would send different letters to the same one, so
        // the example could not be undone. This rules out even numbers and 13.
        EXPECT_EQ(std::gcd(unit, 26), 1);
        const QChar plain = example[QStringLiteral("data")][QStringLiteral("Label4_77")].toString()[0];
        EXPECT_EQ(example[QStringLiteral("data")][QStringLiteral("Label4_80")].toString()[0],
                  letterOf(unit * letterNumber(plain)));
        for (int number = 3; number <= 6; ++number) {
            const QJsonObject t = taskOf(page, number);
            const QJsonObject data = t[QStringLiteral("data")].toObject();
            const QJsonArray key = data[QStringLiteral("key")].toArray();
            const int n = data[QStringLiteral("n")].toInt();
            // Must stop the test here: the determinant below indexes the key by n, and hill takes
            // its block size from the number of rows.
            ASSERT_EQ(key.size(), n);
            // The key is invertible modulo 26: its determinant is prime to 26.
            auto e = [&](int i, int j) { return static_cast<std::int64_t>(key[i].toArray()[j].toInt()); };
            // The 3 by 3 case expands along the first row.
            const std::int64_t det = n == 2 ? e(0, 0) * e(1, 1) - e(0, 1) * e(1, 0)
                                            : e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1))
                                                  - e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0))
                                                  + e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
            // The determinant is brought into 0 to 25 first: -3 becomes 23, which is prime to 26.
            // A determinant of 0 gives a gcd of 26 and fails.
            EXPECT_EQ(std::gcd(((det % 26) + 26) % 26, std::int64_t{26}), 1);
            // Takes the first entry of the task's keys whatever it is called, so one loop serves
            // all four tasks.
            const QString answer = t[QStringLiteral("keys")].toObject().begin().value().toString();
            // Tasks 3 and 5 ask for the ciphertext, which can be computed directly. Tasks 4 and 6
            // ask for the plaintext and are checked backwards, which spares the test from
            // inverting the key modulo 26.
            if (number % 2 == 1) {
                EXPECT_EQ(answer, hill(key, data[QStringLiteral("plaintext")].toString()));
            } else {
                // Enciphering the plaintext gives the ciphertext back, block by whole
                // block (a last, shorter block was completed with Z before deciphering).
                const QString cipher = data[QStringLiteral("ciphertext")].toString();
                ASSERT_EQ(answer.size(), cipher.size());
                // Integer division drops the incomplete block: 11 letters with n = 3 give 9. That
                // tail cannot be enciphered back, because the answer shows only part of the
                // deciphered block.
                const qsizetype whole = cipher.size() / n * n;
                EXPECT_EQ(hill(key, answer.left(whole)), cipher.left(whole));
            }
        }
    }
}

TEST(PaperdumpExperiments, TrafficKeysSolveTheCrossingBalances)
{
    for (const QJsonObject &page : pages(3, 300)) {
        const QJsonObject t = taskOf(page, 2);
        const QJsonArray r = t[QStringLiteral("data")][QStringLiteral("Text3")].toArray();
        const QJsonObject keys = t[QStringLiteral("keys")].toObject();
        // Index 0 of x stays unused so that the indices match the unknowns x1 to x7. The
        // comparisons are exact, with no tolerance. With homogeneous set, the printed flows count
        // as zero.
        auto balanced = [&](const std::array<double, 8> &x, bool homogeneous) {
            auto rv = [&](int i) { return homogeneous ? 0.0 : r[i].toDouble(); };
            // Flows into each of the six crossings equal the flows out of it.
            return rv(0) + rv(3) == x[3] + x[1] && rv(1) + x[2] == x[4] + x[1] && rv(2) + x[2] == x[5] + rv(4)
                   && x[3] + x[6] == rv(7) + rv(5) && x[4] + x[6] == x[7] && x[5] + rv(6) == rv(8) + x[7];
        };
        // A basis vector must satisfy the balances with all printed flows zero; only then can
        // multiples of it be added to a solution without upsetting a crossing.
        for (const QJsonValue &v : keys[QStringLiteral("KeyBasis")].toArray()) {
            std::array<double, 8> x{};
            for (int i = 0; i < 7; ++i)
                x[i + 1] = v.toArray()[i].toDouble();
            EXPECT_TRUE(balanced(x, true));
        }
        // Whether the six balances can hold at all, by elimination of the test's own on
        // the crossing equations (unknowns x1 … x7, then the right-hand side).
        const double rv[9] = {r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble(), r[4].toDouble(),
                              r[5].toDouble(), r[6].toDouble(), r[7].toDouble(), r[8].toDouble()};
        // The same six balances as in balanced, with the unknowns moved to the left. Taking the
        // rows with alternating signs, first minus second plus third and so on, cancels every
        // unknown. The balances can therefore hold only if r0 + r2 + r3 + r6 equals r1 + r4 + r5 +
        // r7 + r8.
        long double m[6][8] = {
            {1, 0, 1, 0, 0, 0, 0, rv[0] + rv[3]}, {1, -1, 0, 1, 0, 0, 0, rv[1]}, {0, -1, 0, 0, 1, 0, 0, rv[2] - rv[4]},
            {0, 0, 1, 0, 0, 1, 0, rv[7] + rv[5]}, {0, 0, 0, 1, 0, 1, -1, 0},     {0, 0, 0, 0, 1, 0, -1, rv[8] - rv[6]},
        };
        int row = 0;
        for (int col = 0; col < 7 && row < 6; ++col) {
            int pivot = row;
            for (int i = row; i < 6; ++i)
                if (std::abs(m[i][col]) > std::abs(m[pivot][col]))
                    pivot = i;
            // A column without a usable pivot belongs to a free unknown; row stays where it is, so
            // the next column tries the same row.
            if (std::abs(m[pivot][col]) < 1e-12)
                continue;
            std::swap(m[pivot], m[row]);
            // Clears the column above the pivot as well as below it.
            for (int i = 0; i < 6; ++i)
                if (i != row) {
                    const long double f = m[i][col] / m[row][col];
                    for (int j = 0; j < 8; ++j)
                        m[i][j] -= f * m[row][j];
                }
            ++row;
        }
        bool solvable = true;
        // The rows past the last pivot have only zeros on the left, so their right-hand side must
        // vanish too.
        for (int i = row; i < 6; ++i)
            solvable = solvable && std::abs(m[i][7]) < 1e-9;
        // One of the six balances follows from the others, so five pivots remain and two of the
        // seven unknowns are free.
        EXPECT_EQ(row, 5);
        EXPECT_EQ(keys[QStringLiteral("balances")].toBool(), solvable);
        // A particular solution is read only when the balances can hold. Any valid one passes,
        // since it is put into the equations and not compared with a solution of the test's own.
        if (keys[QStringLiteral("balances")].toBool()) {
            std::array<double, 8> x{};
            const QJsonArray p = keys[QStringLiteral("particular")].toArray();
            for (int i = 0; i < 7; ++i)
                x[i + 1] = p[i].toString().toDouble();
            EXPECT_TRUE(balanced(x, false));
        }
    }
}

TEST(PaperdumpExperiments, TransformationKeysFollowFromTheShownMatrices)
{
    for (const QJsonObject &page : pages(4, 300)) {
        const QJsonArray l7 = taskOf(page, 7)[QStringLiteral("data")][QStringLiteral("Label3")].toArray();
        // In hundredths the products are whole numbers, so the test for a zero determinant can be
        // exact.
        const std::int64_t a = scaled(l7[0].toString(), 2), c = scaled(l7[1].toString(), 2),
                           ka = scaled(l7[2].toString(), 2), kc = scaled(l7[3].toString(), 2);
        EXPECT_EQ(a * kc - c * ka, 0); // singular
        // The slope divides by a. Both numbers are in hundredths and the factor cancels: 1.50 and
        // 3.00 give 300 / 150 = 2.
        EXPECT_NE(a, 0);
        // The image is the line through (a, ka): slope ka / a.
        EXPECT_NEAR(num(taskOf(page, 7)[QStringLiteral("keys")][QStringLiteral("slope")]), static_cast<double>(ka) / a,
                    1e-12);
        const QJsonArray m = taskOf(page, 8)[QStringLiteral("data")][QStringLiteral("Label3")].toArray();
        const int det = m[0].toInt() * m[3].toInt() - m[1].toInt() * m[2].toInt();
        EXPECT_NE(det, 0);
        EXPECT_EQ(taskOf(page, 8)[QStringLiteral("keys")][QStringLiteral("determinant")].toInt(), det);
    }
}

using Mat = std::array<std::array<long double, 3>, 3>;
Mat product(const Mat &a, const Mat &b)
{
    Mat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}
// For n = 5, binary 101, r takes m, skips the square and then takes the fourth power. An exponent
// of 0 leaves the identity.
Mat power(Mat m, long n) // by squaring, unlike the page
{
    Mat r{};
    for (int i = 0; i < 3; ++i)
        r[i][i] = 1;
    while (n > 0) {
        if (n & 1)
            r = product(r, m);
        m = product(m, m);
        n >>= 1;
    }
    return r;
}

TEST(PaperdumpExperiments, MarkovKeysArePowersOfThePrintedMatrices)
{
    for (const QJsonObject &page : pages(5, 200)) {
        auto labels = [&](int task) {
            return taskOf(page, task)[QStringLiteral("data")][QStringLiteral("Labdata")].toArray();
        };
        auto keys = [&](int task) { return taskOf(page, task)[QStringLiteral("keys")].toObject(); };
        // Reads the first nine cells row by row; any cells after them are left to the caller.
        auto matrix = [](const QJsonArray &l) {
            Mat m{};
            for (int k = 0; k < 9; ++k)
                m[k / 3][k % 3] = l[k].toString().toDouble();
            return m;
        };
        // Task 1: a stochastic matrix (columns of non-negative entries adding to 1) or not.
        {
            const Mat m = matrix(labels(1));
            bool stochastic = true;
            for (int j = 0; j < 3; ++j) {
                long double sum = 0;
                for (int i = 0; i < 3; ++i) {
                    stochastic = stochastic && m[i][j] >= 0;
                    sum += m[i][j];
                }
                // The tolerance is needed because decimals such as 0.1 are not exact in binary, so
                // a correct column may miss 1 by a tiny amount.
                stochastic = stochastic && std::abs(static_cast<double>(sum - 1)) < 1e-9;
            }
            EXPECT_EQ(keys(1)[QStringLiteral("LabJD_0")].toString(), stochastic ? "1" : "0");
        }
        // Task 2: regular when some power up to the fifth is positive throughout.
        {
            const Mat m = matrix(labels(2));
            bool regular = false;
            Mat p = m;
            // At the top of each pass p is the k-th power. Stopping at five is enough: a
            // non-negative 3 by 3 matrix with any wholly positive power already has one at (3 -
            // 1)² + 1 = 5.
            for (int k = 1; k <= 5 && !regular; ++k, p = product(p, m)) {
                bool positive = true;
                for (const auto &row : p)
                    for (long double v : row)
                        positive = positive && v > 0;
                regular = positive;
            }
            EXPECT_EQ(keys(2)[QStringLiteral("LabJD_1")].toString(), regular ? "1" : "0");
        }
        {
            const Mat p =
                power(matrix(labels(3)),
                      taskOf(page, 3)[QStringLiteral("data")][QStringLiteral("Label1_12")].toString().toLong());
            const QJsonArray rows = keys(3)[QStringLiteral("power")].toArray();
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    EXPECT_NEAR(num(rows[i].toArray()[j]), static_cast<double>(p[i][j]), 1e-9);
        }
        {
            // Twelve cells: the matrix, then the starting state in cells 9 to 11. The state after
            // n steps is the n-th power times that column.
            const QJsonArray l = labels(4);
            const Mat p = power(
                matrix(l), taskOf(page, 4)[QStringLiteral("data")][QStringLiteral("Label1_19")].toString().toLong());
            const QJsonArray state = keys(4)[QStringLiteral("state")].toArray();
            for (int i = 0; i < 3; ++i) {
                long double y = 0;
                for (int j = 0; j < 3; ++j)
                    y += p[i][j] * l[9 + j].toString().toDouble();
                EXPECT_NEAR(num(state[i]), static_cast<double>(y), 1e-9);
            }
        }
        // Tasks 5 to 7 in whole percentages: exact in 10^-8.
        {
            const QJsonArray l = labels(5);
            const std::int64_t p00 = scaled(l[0].toString(), 0), p10 = scaled(l[1].toString(), 0),
                               p11 = scaled(l[3].toString(), 0);
            // The chance after two steps, summed over both states in between. With 60, 40 and 30
            // for p00, p10 and p11 it is 40·60 + 30·40 = 3600, and dividing by 100 gives 36
            // percent.
            EXPECT_NEAR(num(keys(5)[QStringLiteral("rainPercent")]), (p10 * p00 + p11 * p10) / 100.0, 1e-9);
        }
        {
            const QJsonArray l = labels(6);
            const std::int64_t a = scaled(l[0].toString(), 0), b = scaled(l[1].toString(), 0),
                               c = scaled(l[2].toString(), 0);
            // The second shop's share: a and b are the percentages staying at the first and second
            // shop, and c is the second shop's share at the start. For 80, 70 and 50 this is 20·50
            // + 70·50 = 4500, or 45 percent; the next month gives 20·5500 + 70·4500 = 425000, or
            // 42.5 percent.
            const std::int64_t month1 = (100 - a) * (100 - c) + b * c; // over 10^4
            const std::int64_t x1 = a * (100 - c) + (100 - b) * c;     // first shop, over 10^4
            const std::int64_t month2 = (100 - a) * x1 + b * month1;   // over 10^6
            EXPECT_NEAR(num(keys(6)[QStringLiteral("oneMonthPercent")]), month1 / 100.0, 1e-9);
            EXPECT_NEAR(num(keys(6)[QStringLiteral("twoMonthsPercent")]), month2 / 10000.0, 1e-9);
            std::int64_t s = 100, o = 0; // at the first shop now, over 100^k
            for (int k = 0; k < 4; ++k) {
                // Both new values are computed from the old pair before either is replaced. Each
                // step adds a factor of 100, so after four the value is over 100^5 = 10^10, and
                // the key is a fraction, not a percentage.
                const std::int64_t s2 = a * s + (100 - b) * o, o2 = (100 - a) * s + b * o;
                s = s2, o = o2;
            }
            EXPECT_NEAR(num(keys(6)[QStringLiteral("stays")]), s / 1e10, 1e-12);
        }
        {
            const QJsonArray l = labels(7);
            auto v = [&](int k) { return scaled(l[k].toString(), 0); };
            // Columns add up to 100. The first column is printed in full, while the last entries
            // of the other two are derived from the entries above them.
            const std::int64_t m[3][3] = {
                {v(0), v(3), v(5)}, {v(1), v(4), v(6)}, {v(2), 100 - v(3) - v(4), 100 - v(5) - v(6)}};
            const std::int64_t u[3] = {v(7), v(8), 100 - v(7) - v(8)};
            EXPECT_NEAR(num(keys(7)[QStringLiteral("country")]),
                        (m[2][0] * u[0] + m[2][1] * u[1] + m[2][2] * u[2]) / 1e4, 1e-12);
            // Here the first share is the derived one, unlike in u. Three steps take the scale
            // from 100 to 100^4 = 10^8.
            std::int64_t x[3] = {100 - v(9) - v(10), v(9), v(10)};
            for (int k = 0; k < 3; ++k) {
                std::int64_t y[3];
                for (int i = 0; i < 3; ++i)
                    y[i] = m[i][0] * x[0] + m[i][1] * x[1] + m[i][2] * x[2];
                std::copy(y, y + 3, x);
            }
            EXPECT_NEAR(num(keys(7)[QStringLiteral("city")]), x[0] / 1e8, 1e-12);
        }
    }
}

TEST(PaperdumpExperiments, DynamicsKeysAreEigenpairsAndClassifyTheOrigin)
{
    for (const QJsonObject &page : pages(6, 500)) {
        // Gives 1 when both sizes are below 1 and the origin attracts, 2 when both are above 1 and
        // it repels, and 3 otherwise: 0.5 and 1.2 give 3. A size of exactly 1 would also land in
        // 3, so the checks below reject an eigenvalue of 1.
        auto kindOf = [](long double l1, long double l2) {
            const long double a = std::abs(l1), b = std::abs(l2);
            return a < 1 && b < 1 ? 1 : a > 1 && b > 1 ? 2 : 3;
        };
        for (int n = 1; n <= 3; ++n) {
            const QJsonObject t = taskOf(page, n);
            const QJsonArray l = t[QStringLiteral("data")][QStringLiteral("Label1")].toArray();
            // With zeros off the diagonal, the eigenvalues are simply the two diagonal entries.
            EXPECT_EQ(l[1].toString(), "0");
            EXPECT_EQ(l[2].toString(), "0");
            const double a = l[0].toString().toDouble(), d = l[3].toString().toDouble();
            EXPECT_NE(a, 1);
            EXPECT_NE(d, 1);
            EXPECT_EQ(t[QStringLiteral("keys")][QStringLiteral("kind")].toInt(), kindOf(a, d));
        }
        const QJsonObject t4 = taskOf(page, 4);
        const QJsonArray l = t4[QStringLiteral("data")][QStringLiteral("Label1")].toArray();
        const long double a = l[0].toString().toDouble(), b = l[1].toString().toDouble(),
                          c = l[2].toString().toDouble(), d = l[3].toString().toDouble();
        const QJsonObject k4 = t4[QStringLiteral("keys")].toObject();
        const QJsonArray values = k4[QStringLiteral("eigenvalues")].toArray();
        const QJsonArray vectors = k4[QStringLiteral("eigenvectors")].toArray();
        // Each key eigenvalue (to four decimals) is within rounding of a root of the
        // characteristic polynomial, and each eigenvector is one of the unrounded root.
        const long double tr = a + d, det = a * d - b * c, disc = tr * tr - 4 * det;
        // Two distinct real roots are required; a negative value would make the square roots below
        // meaningless.
        ASSERT_GT(disc, 0);
        // Larger root first, which is also the order the printed eigenvalues and eigenvectors must
        // follow.
        const long double roots[2] = {(tr + std::sqrt(disc)) / 2, (tr - std::sqrt(disc)) / 2};
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(num(values[i]), static_cast<double>(roots[i]), 0.00005 + 1e-12);
            EXPECT_NE(num(values[i]), 1);
            const long double x = num(vectors[i].toArray()[0]), y = num(vectors[i].toArray()[1]);
            EXPECT_NEAR(static_cast<double>(a * x + b * y - roots[i] * x), 0, 1e-9);
            EXPECT_NEAR(static_cast<double>(c * x + d * y - roots[i] * y), 0, 1e-9);
        }
        EXPECT_EQ(k4[QStringLiteral("kind")].toInt(), kindOf(roots[0], roots[1]));
        // Task 6: eigenvalues of ((x, y), (-p, z)); the population grows while p is at
        // most K, the predation at which the larger eigenvalue is 1.
        const QJsonObject t6 = taskOf(page, 6);
        const QJsonArray l6 = t6[QStringLiteral("data")][QStringLiteral("Label1")].toArray();
        const long double x = l6[0].toString().toDouble(), y = l6[1].toString().toDouble(),
                          z = l6[2].toString().toDouble(), p = l6[7].toString().toDouble();
        const QJsonObject k6 = t6[QStringLiteral("keys")].toObject();
        const long double e1 = num(k6[QStringLiteral("eigenvalues")].toArray()[0]),
                          e2 = num(k6[QStringLiteral("eigenvalues")].toArray()[1]);
        // Sum and product, the trace and the determinant, fix the pair of eigenvalues whatever
        // their order.
        EXPECT_NEAR(static_cast<double>(e1 + e2), static_cast<double>(x + z), 1e-9);
        EXPECT_NEAR(static_cast<double>(e1 * e2), static_cast<double>(x * z + p * y), 1e-9);
        // K = (x + z - xz - 1) / y, cut to four decimals, exactly from the hundredths;
        // the populations stay while p is at most K.
        const std::int64_t X = scaled(l6[0].toString(), 2), Y = scaled(l6[1].toString(), 2),
                           Z = scaled(l6[2].toString(), 2), P = scaled(l6[7].toString(), 2);
        // An eigenvalue is 1 when 1 - (x + z) + xz + Ky = 0, which gives K. For x = 0.50, y = 0.40
        // and z = 1.10 the bracket is 500 and the result 100·500 / 40 = 1250, that is 0.1250.
        const std::int64_t K4 = 100 * (100 * Z + 100 * X - X * Z - 10000) / Y; // in 10^-4
        EXPECT_EQ(scaled(k6[QStringLiteral("CriticalPredation")].toString(), 4), K4);
        // P is in hundredths and K4 in ten-thousandths, hence the factor 100. With K4 = 1250, a
        // predation of 0.12 still counts as growing and 0.13 does not.
        EXPECT_EQ(k6[QStringLiteral("grows")].toInt(), 100 * P > K4 ? 0 : 1);
        // Both stay level at p = K, where (A − I)u = 0 gives u = (y, 1 − x): the rats per
        // owl and the owls per rat.
        const QJsonArray ratios = k6[QStringLiteral("ratios")].toArray();
        ASSERT_EQ(ratios.size(), 2);
        // With x = 0.50 and y = 0.40 the two ratios are 1.25 and 0.8.
        EXPECT_NEAR(num(ratios[0]), (100.0 - X) / Y, 0.00005 + 1e-12);
        EXPECT_NEAR(num(ratios[1]), Y / (100.0 - X), 0.00005 + 1e-12);
    }
}

} // namespace

TEST(PaperdumpExperiments, SpaceTransformationKeysFollowFromTheShownData)
{
    // Nine texts, row by row, in one flat array: row i, column j is at 3i + j.
    auto matrixOf = [](const QJsonValue &v) {
        const QJsonArray a = v.toArray();
        std::array<long double, 9> m{};
        for (int k = 0; k < 9; ++k)
            m[std::size_t(k)] = a[k].toString().toDouble();
        return m;
    };
    auto times = [](const std::array<long double, 9> &a, const std::array<long double, 9> &b) {
        std::array<long double, 9> r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k)
                    r[std::size_t(3 * i + j)] += a[std::size_t(3 * i + k)] * b[std::size_t(3 * k + j)];
        return r;
    };
    for (const QJsonObject &page : pages(10, 200)) {
        // Mission 1: A·D is L times the identity.
        const auto d1 = matrixOf(taskOf(page, 1)[QStringLiteral("data")][QStringLiteral("Label2")]);
        const double edge = num(taskOf(page, 1)[QStringLiteral("data")][QStringLiteral("Label3")]);
        const auto a1 = matrixOf(taskOf(page, 1)[QStringLiteral("keys")][QStringLiteral("Text1")]);
        const auto ad = times(a1, d1);
        // In the flat layout the diagonal sits at 0, 4 and 8, the multiples of 4.
        for (int k = 0; k < 9; ++k)
            EXPECT_NEAR(double(ad[std::size_t(k)]), k % 4 == 0 ? edge : 0, 1e-12);
        // Mission 3: A·D is the identity.
        const auto d3 = matrixOf(taskOf(page, 3)[QStringLiteral("data")][QStringLiteral("Label5")]);
        const auto i3 = times(matrixOf(taskOf(page, 3)[QStringLiteral("keys")][QStringLiteral("Text3")]), d3);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(double(i3[std::size_t(k)]), k % 4 == 0 ? 1 : 0);
        // Mission 5: every column of the matrix lies on the plane, which is not 0 = 0.
        const auto m5 = matrixOf(taskOf(page, 5)[QStringLiteral("data")][QStringLiteral("Label9")]);
        const QJsonArray plane = taskOf(page, 5)[QStringLiteral("keys")][QStringLiteral("plane")].toArray();
        const long double n[3] = {num(plane[0]), num(plane[1]), num(plane[2])};
        EXPECT_FALSE(n[0] == 0 && n[1] == 0 && n[2] == 0);
        // Column c is in cells c, 3 + c and 6 + c. If all three columns lie on the plane, so does
        // the image of every vector.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(double(n[0] * m5[std::size_t(c)] + n[1] * m5[std::size_t(3 + c)] + n[2] * m5[std::size_t(6 + c)]),
                      0);
        // Mission 6: A = Ak⋯A2A1 of the printed factors.
        const QJsonObject keys6 = taskOf(page, 6)[QStringLiteral("keys")].toObject();
        const QJsonArray factors = keys6[QStringLiteral("factors")].toArray();
        EXPECT_EQ(factors.size(), keys6[QStringLiteral("Text9")].toInt());
        // The first factor acts first, so each later one is multiplied on from the left. With
        // three factors the result is A3(A2A1); the other order would generally give another
        // matrix.
        auto product = matrixOf(factors[0]);
        for (int f = 1; f < factors.size(); ++f)
            product = times(matrixOf(factors[f]), product);
        EXPECT_EQ(product, matrixOf(taskOf(page, 6)[QStringLiteral("data")][QStringLiteral("Label10")]));
    }
}

TEST(PaperdumpExperiments, VolumeKeysAreTheVolumesOfThePrintedSolids)
{
    // The parallelepiped of tasks 2 and 3 spanned from vertex 0 by vertices 1, 2 and 3,
    // by a determinant of the test's own; task 3's tetrahedron is a sixth of it.
    auto spanned = [](const QJsonArray &v) {
        // Coordinate c of the edge from vertex 0 to vertex j.
        auto at = [&](int j, int c) {
            return static_cast<long double>(num(v[j].toArray()[c])) - static_cast<long double>(num(v[0].toArray()[c]));
        };
        const long double d = at(1, 0) * (at(2, 1) * at(3, 2) - at(3, 1) * at(2, 2))
                              - at(2, 0) * (at(1, 1) * at(3, 2) - at(3, 1) * at(1, 2))
                              + at(3, 0) * (at(1, 1) * at(2, 2) - at(2, 1) * at(1, 2));
        // The determinant's sign depends only on the order of the edges, so it is dropped.
        return std::fabs(static_cast<double>(d));
    };
    for (const QJsonObject &page : pages(9, 300)) {
        const QJsonObject t2 = taskOf(page, 2), t3 = taskOf(page, 3), t4 = taskOf(page, 4), t5 = taskOf(page, 5);
        const QJsonArray v2 = t2[QStringLiteral("data")][QStringLiteral("T2VtxShown")].toArray();
        const QJsonArray v3 = t3[QStringLiteral("data")][QStringLiteral("T3VtxShown")].toArray();
        // Both sizes are settled before spanned indexes vertices 0 to 3.
        ASSERT_EQ(v2.size(), 8);
        ASSERT_EQ(v3.size(), 4);
        const double key2 = num(t2[QStringLiteral("keys")][QStringLiteral("TaskAnswer")]);
        const double key3 = num(t3[QStringLiteral("keys")][QStringLiteral("TaskAnswer")]);
        // The tolerance is relative for volumes above 1 and absolute below: a key of 500 may
        // differ by 0.0005, a key of 0.2 by 0.000001.
        EXPECT_NEAR(key2, spanned(v2), 1e-6 * std::max(1.0, key2));
        EXPECT_NEAR(key3, spanned(v3) / 6, 1e-6 * std::max(1.0, key3));
        // For tasks 4 and 5 the volume is required to be positive and is not recomputed; task 4
        // must also give an apex with three coordinates.
        EXPECT_GT(num(t4[QStringLiteral("keys")][QStringLiteral("TaskAnswer")]), 0);
        EXPECT_GT(num(t5[QStringLiteral("keys")][QStringLiteral("TaskAnswer")]), 0);
        EXPECT_EQ(t4[QStringLiteral("keys")][QStringLiteral("apex")].toArray().size(), 3);
    }
}
