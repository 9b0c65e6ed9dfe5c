/*
 * Draws six random exercises on 3×3 matrices, works out the answer of each and marks typed answers
 * against it. generateMissions runs the six generators one after another on one random source;
 * what they store in the mission structs is all that the key functions and checkers read later. A
 * matrix is nine doubles row by row, so entry (r, c) sits at 3r + c. The checkers turn typed texts
 * into exact ratios before comparing, so rounding does not decide an answer. Adding or moving a
 * draw shifts the values of the missions after it.
 */
#include "experiments/space_transformations/missions_model.h"

#include "experiments/space_transformations/space_model.h"

#include <cmath>

namespace experiments::space {

// Stays within a to b only while rnd() lies in [0, 1). With a = 2 and b = 4 a draw of 0.5 gives
// floor(3 · 0.5 + 2) = 3, and 0.99 gives floor(4.97) = 4.
int randomInteger(const RandomSource &rnd, int a, int b)
{
    return static_cast<int>(std::floor((b - a + 1) * rnd() + a));
}

// One draw. The comparison is strict, so a draw of exactly 0.5 gives −1.
int porm(const RandomSource &rnd) { return rnd() - 0.5 > 0 ? 1 : -1; }

Matrix9 shensuo(const RandomSource &rnd)
{
    Matrix9 m{};
    m[0] = randomInteger(rnd, 1, 3);
    m[4] = randomInteger(rnd, 1, 3);
    // Starting at 2 keeps the scaling from being the identity when the other two factors are both
    // 1.
    m[8] = randomInteger(rnd, 2, 4);
    return m;
}

Matrix9 duichen(const RandomSource &rnd)
{
    Matrix9 m{};
    for (int k : {0, 4, 8})
        m[std::size_t(k)] = porm(rnd);
    // Three positive signs would be the identity, which reflects nothing, so the first is turned.
    // diag(−1, 1, 1) therefore answers two of the eight sign patterns.
    if (m[0] == 1 && m[4] == 1 && m[8] == 1)
        m[0] = -1;
    return m;
}

namespace {

// The two off-diagonal places of row t (1 to 3).
std::array<int, 2> shearPlaces(int t)
{
    // Row t holds the indices 3(t − 1) to 3t − 1, and its diagonal place 4(t − 1) is left out: row
    // 2 holds 3, 4 and 5 and gives 3 and 5.
    switch (t) {
    case 1:
        return {1, 2};
    case 2:
        return {3, 5};
    default:
        return {6, 7};
    }
}

QString planeName(int plane)
{
    switch (plane) {
    case 1:
        return QStringLiteral("XOY");
    case 2:
        return QStringLiteral("XOZ");
    default:
        return QStringLiteral("YOZ");
    }
}

Texts9 texts(const Matrix9 &m)
{
    Texts9 t;
    for (std::size_t k = 0; k < 9; ++k)
        t[k] = numberText(m[k]);
    return t;
}

} // namespace

// Fills both free places of one row of the identity with ±1 to ±3. A size is at least 1, so
// neither place stays zero, and the determinant stays 1. It takes five draws: the row, then a size
// and a sign for each place.
Matrix9 jianqie(const RandomSource &rnd)
{
    Matrix9 m{};
    m[0] = m[4] = m[8] = 1;
    const int t = randomInteger(rnd, 1, 3);
    for (int place : shearPlaces(t)) {
        const int size = randomInteger(rnd, 1, 3);
        m[std::size_t(place)] = size * porm(rnd);
    }
    return m;
}

// The caller owns reflectionUsed and passes the same flag to each call of one generation. It is
// set here but not cleared, and once set it takes kind 0 out of the range drawn.
Matrix9 matrix(const RandomSource &rnd, bool &reflectionUsed, int &kind)
{
    kind = reflectionUsed ? randomInteger(rnd, 1, 2) : randomInteger(rnd, 0, 2);
    if (kind == 0) {
        reflectionUsed = true;
        return duichen(rnd);
    }
    return kind == 1 ? shensuo(rnd) : jianqie(rnd);
}

// Gives a·b, so on a column vector b acts first and a second; swapping the arguments changes the
// result.
Matrix9 product(const Matrix9 &a, const Matrix9 &b)
{
    Matrix9 r{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            r[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[j + 3] + a[3 * i + 2] * b[j + 6];
    return r;
}

Texts9 Mission1::dataTexts() const
{
    Matrix9 d{};
    d[0] = diagonal[0];
    d[4] = diagonal[1];
    d[8] = diagonal[2];
    return texts(d);
}

QString Mission2::planeText() const { return planeName(plane); }

Texts9 Mission3::dataTexts() const { return texts(data); }

QString Mission4::colourText() const
{
    switch (colour) {
    case 1:
        return QStringLiteral("红");
    case 2:
        return QStringLiteral("蓝");
    default:
        return QStringLiteral("绿");
    }
}

// Offers each colour just the two axes that are not the normal of its face. mission4Key depends on
// this, because it needs the normal and the axis to differ.
QString Mission4::axisText() const
{
    switch (colour) {
    case 1:
        return sign == 1 ? QStringLiteral("X") : QStringLiteral("Z");
    case 2:
        return sign == 1 ? QStringLiteral("X") : QStringLiteral("Y");
    default:
        return sign == 1 ? QStringLiteral("Y") : QStringLiteral("Z");
    }
}

QString Mission5::imageText() const
{
    switch (image) {
    case 1:
        return QStringLiteral("原点");
    case 2:
        return QStringLiteral("直线");
    default:
        return QStringLiteral("平面");
    }
}

Texts9 Mission5::dataTexts() const { return texts(data); }

Texts9 Mission6::productTexts() const { return texts(product); }

// The lower bound of 1 matters: mission1Key and mission1_s both divide by the diagonal.
Mission1 mission1_g(const RandomSource &rnd)
{
    Mission1 m;
    for (int &d : m.diagonal)
        d = randomInteger(rnd, 1, 10);
    m.edge = randomInteger(rnd, 1, 10);
    return m;
}

Mission2 mission2_g(const RandomSource &rnd)
{
    Mission2 m;
    m.plane = randomInteger(rnd, 1, 3);
    return m;
}

// Built like jianqie but with sizes up to 10. Only one row leaves the identity, which is what lets
// mission3Key invert it by changing signs.
Mission3 mission3_g(const RandomSource &rnd)
{
    Mission3 m;
    m.data[0] = m.data[4] = m.data[8] = 1;
    const int t = randomInteger(rnd, 1, 3);
    for (int place : shearPlaces(t)) {
        const int size = randomInteger(rnd, 1, 10);
        m.data[std::size_t(place)] = size * porm(rnd);
    }
    return m;
}

Mission4 mission4_g(const RandomSource &rnd)
{
    Mission4 m;
    m.colour = randomInteger(rnd, 1, 3);
    m.sign = porm(rnd);
    return m;
}

// Draws two free rows u and v and makes the third w = coef1·u + coef2·v, which holds the rank at
// 2. With coef1 = 2, coef2 = −1, u = (1, 2, 3) and v = (2, 1, 1), w is (0, 3, 5). The image asked
// for is drawn separately and does not shape the matrix.
Mission5 mission5_g(const RandomSource &rnd)
{
    Mission5 m;
    m.image = randomInteger(rnd, 1, 3);
    m.coef1 = randomInteger(rnd, 1, 5) * porm(rnd);
    m.coef2 = randomInteger(rnd, 1, 5) * porm(rnd);
    std::array<double, 3> u{}, v{}, w{};
    // Two parallel free rows would make the image a line, not the plane the mission asks
    // for: draw them again until the matrix has rank 2.
    for (;;) {
        for (int j = 0; j < 3; ++j) {
            u[std::size_t(j)] = randomInteger(rnd, 1, 5) * porm(rnd);
            v[std::size_t(j)] = randomInteger(rnd, 1, 5) * porm(rnd);
            w[std::size_t(j)] = m.coef2 * v[std::size_t(j)] + m.coef1 * u[std::size_t(j)];
        }
        // Rows are parallel exactly when all three 2×2 minors vanish, and small whole numbers make
        // == exact here. For (1, 2, 3) and (2, 4, 6) the pairs are 4 = 4, 6 = 6 and 12 = 12. A
        // source stuck on one value would make u equal v on each pass and the loop would not end.
        const bool parallel = u[0] * v[1] == u[1] * v[0] && u[0] * v[2] == u[2] * v[0] && u[1] * v[2] == u[2] * v[1];
        if (!parallel)
            break;
    }
    m.dependentRow = randomInteger(rnd, 1, 3);
    const std::array<double, 3> *rows[3];
    // In all three cases u stays above v. mission5PlaneNormal relies on that when it pairs coef1
    // with the upper free row and coef2 with the lower.
    switch (m.dependentRow) {
    case 1:
        rows[0] = &w, rows[1] = &u, rows[2] = &v;
        break;
    case 2:
        rows[0] = &u, rows[1] = &w, rows[2] = &v;
        break;
    default:
        rows[0] = &u, rows[1] = &v, rows[2] = &w;
        break;
    }
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            m.data[3 * r + c] = (*rows[r])[c];
    return m;
}

Mission6 mission6_g(const RandomSource &rnd)
{
    Mission6 m;
    // Gives 2, 3 or 4. Both 3 and 4 lead to the three-factor branch, so three factors come up for
    // two thirds of the range.
    const int drawn = static_cast<int>(std::floor(3 * rnd() + 2));
    if (drawn == 2) {
        m.count = 2;
        bool reflectionUsed = false;
        int kind = 0;
        m.factor1 = jianqie(rnd);
        m.factor2 = matrix(rnd, reflectionUsed, kind);
        // factor1 stands on the left and so acts last. The factors hold whole numbers, hence the
        // product does too, as wholeKey requires.
        m.product = product(m.factor1, m.factor2);
    } else {
        m.count = 3;
        m.factor1 = jianqie(rnd);
        m.factor2 = duichen(rnd);
        m.factor3 = shensuo(rnd);
        m.product = product(product(m.factor1, m.factor2), m.factor3);
    }
    return m;
}

Missions generateMissions(const RandomSource &rnd)
{
    Missions all;
    all.m1 = mission1_g(rnd);
    all.m2 = mission2_g(rnd);
    all.m3 = mission3_g(rnd);
    all.m4 = mission4_g(rnd);
    all.m5 = mission5_g(rnd);
    all.m6 = mission6_g(rnd);
    return all;
}

// ---------------------------------------------------------------------------------
Matrix9 mission1Key(const Mission1 &m)
{
    Matrix9 k{};
    // Each factor times its diagonal entry gives the edge: diag(2, 5, 10) with edge 5 needs 2.5, 1
    // and 0.5. These are doubles, so mission1_s builds its own exact key instead.
    for (std::size_t i = 0; i < 3; ++i)
        k[4 * i] = double(m.edge) / double(m.diagonal[i]);
    return k;
}

Matrix9 mission2Key(const Mission2 &m)
{
    Matrix9 k{};
    k[0] = k[4] = k[8] = 1;
    // The coordinate missing from the plane's name changes sign: plane 1 (XOY) gives index 8 for
    // z, plane 2 index 4 for y, plane 3 index 0 for x.
    k[std::size_t(4 * (3 - m.plane))] = -1;
    return k;
}

Matrix9 mission3Key(const Mission3 &m)
{
    Matrix9 k{};
    // With off-diagonal entries in one row only, negating them gives the inverse: (1, 4, −7)
    // becomes (1, −4, 7). Zeros are kept apart so that they do not turn into −0.
    for (std::size_t i = 0; i < 9; ++i)
        k[i] = i % 4 == 0 ? 1 : (m.data[i] == 0 ? 0 : -m.data[i]);
    return k;
}

Matrix9 mission4Key(const Mission4 &m)
{
    // Outward normal of the face: red y = 1, blue z = 1, green x = 1.
    const int normal = m.colour == 1 ? 1 : m.colour == 2 ? 2 : 0;
    const QString axisName = m.axisText();
    const int axis = axisName == QLatin1String("X") ? 0 : axisName == QLatin1String("Y") ? 1 : 2;
    // The quarter turn carries e_normal to e_axis, keeps the third axis and, being a
    // rotation, carries e_axis to −e_normal.
    const int third = 3 - normal - axis;
    Matrix9 k{};
    k[std::size_t(3 * axis + normal)] = 1;
    k[std::size_t(3 * normal + axis)] = -1;
    k[std::size_t(3 * third + third)] = 1;
    return k;
}

QString mission5RankKey(const Mission5 &m)
{
    return m.image == 1 ? QStringLiteral("0") : m.image == 2 ? QStringLiteral("1") : QStringLiteral("2");
}

// Row p is coef1·row a + coef2·row b, so each image point satisfies x_p − coef1·x_a − coef2·x_b =
// 0. For dependentRow 2, coef1 = 2 and coef2 = −1 the normal is (−2, 1, 1).
std::array<double, 3> mission5PlaneNormal(const Mission5 &m)
{
    std::array<double, 3> n{};
    const int p = m.dependentRow - 1;
    const int a = p == 0 ? 1 : 0;
    const int b = p == 2 ? 1 : 2;
    n[std::size_t(p)] = 1;
    n[std::size_t(a)] = -m.coef1;
    n[std::size_t(b)] = -m.coef2;
    return n;
}

std::optional<double> fractionValue(const QString &text)
{
    const std::optional<Ratio> v = exactFraction(text);
    if (!v)
        return std::nullopt;
    return toDouble(*v);
}

namespace {

// A key entry: the keys of missions 2 to 6 are whole numbers.
Ratio whole(double v) { return Ratio{static_cast<__int128>(std::llround(v)), 1}; }

// Every box reads fractions and decimals alike, exactly; an empty box, a box without a
// leading number, a zero denominator or a number that cannot be held is never right.
std::optional<std::array<Ratio, 9>> typedMatrix(const Texts9 &typed)
{
    std::array<Ratio, 9> m{};
    for (std::size_t k = 0; k < 9; ++k) {
        const std::optional<Ratio> v = exactFraction(typed[k]);
        if (!v)
            return std::nullopt;
        m[k] = *v;
    }
    return m;
}

bool matches(const Texts9 &typed, const std::array<Ratio, 9> &key)
{
    const auto m = typedMatrix(typed);
    return m && *m == key;
}

std::array<Ratio, 9> wholeKey(const Matrix9 &key)
{
    std::array<Ratio, 9> k{};
    for (std::size_t i = 0; i < 9; ++i)
        k[i] = whole(key[i]);
    return k;
}

std::optional<std::array<Ratio, 9>> product(const std::array<Ratio, 9> &a, const std::array<Ratio, 9> &b)
{
    std::array<Ratio, 9> p{};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            Ratio sum{};
            for (std::size_t k = 0; k < 3; ++k) {
                const std::optional<Ratio> term = a[3 * r + k] * b[3 * k + c];
                const std::optional<Ratio> next = term ? sum + *term : std::nullopt;
                // A term or sum that cannot be held ends the whole product, so mission6_s marks it
                // wrong instead of comparing a damaged value.
                if (!next)
                    return std::nullopt;
                sum = *next;
            }
            p[3 * r + c] = sum;
        }
    return p;
}

} // namespace

bool mission1_s(const Mission1 &m, const Texts9 &typed)
{
    std::array<Ratio, 9> key{};
    // Taken from the whole numbers, since a quotient such as 10/3 has no exact double. The
    // dereference relies on the diagonal being 1 to 10, as mission1_g draws it.
    for (std::size_t i = 0; i < 3; ++i)
        key[4 * i] = *ratio(m.edge, m.diagonal[i]);
    return matches(typed, key);
}

bool mission2_s(const Mission2 &m, const Texts9 &typed) { return matches(typed, wholeKey(mission2Key(m))); }
bool mission3_s(const Mission3 &m, const Texts9 &typed) { return matches(typed, wholeKey(mission3Key(m))); }
bool mission4_s(const Mission4 &m, const Texts9 &typed) { return matches(typed, wholeKey(mission4Key(m))); }

// Compared as text, so "2.0" does not pass for "2".
bool mission5RankRight(const Mission5 &m, const QString &typed) { return trimShownBlanks(typed) == mission5RankKey(m); }

bool mission5PlaneRight(const Mission5 &m, const QString &x, const QString &y, const QString &z)
{
    const std::optional<Ratio> cx = exactFraction(x), cy = exactFraction(y), cz = exactFraction(z);
    if (!cx || !cy || !cz)
        return false;
    const std::array<Ratio, 3> c{*cx, *cy, *cz};
    const std::array<double, 3> n = mission5PlaneNormal(m);
    const int p = m.dependentRow - 1;
    // A nonzero multiple of the normal: its entry at p is the multiple.
    const Ratio t = c[std::size_t(p)];
    // Without this, three zeros would pass as zero times the normal. For the normal (−2, 1, 1) and
    // p = 1, the answer (−4, 2, 2) gives t = 2 and each entry agrees.
    if (t.num == 0)
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Ratio> expected = t * whole(n[i]);
        if (!expected || !(c[i] == *expected))
            return false;
    }
    return true;
}

// Reads the count as a number and accepts 1, whereas mission6Count compares text and starts at 2.
// A count can therefore enable grids and still not be an answer.
std::optional<int> factorGridsEnabled(const QString &count)
{
    const double n = numberValue(count);
    for (int k = 1; k <= 4; ++k)
        if (n == k)
            return k;
    return std::nullopt;
}

std::optional<int> mission6Count(const QString &count)
{
    const QString c = trimShownBlanks(count);
    for (int k = 2; k <= 4; ++k)
        if (c == QString::number(k))
            return k;
    return std::nullopt;
}

// Only the product is compared: neither m.count nor the stored factors take part, so another
// factorisation into two to four matrices is right as well. Grids beyond the count are not read.
bool mission6_s(const Mission6 &m, const QString &count, const std::array<Texts9, 4> &factors)
{
    const std::optional<int> counted = mission6Count(count);
    if (!counted)
        return false;
    const int k = *counted;
    // The factors are applied in box order, A1 first, so A = Ak⋯A2A1; each box reads
    // fractions and decimals exactly, and an empty box is never right.
    std::optional<std::array<Ratio, 9>> p = typedMatrix(factors[0]);
    for (int i = 1; i < k && p; ++i) {
        const std::optional<std::array<Ratio, 9>> f = typedMatrix(factors[std::size_t(i)]);
        p = f ? product(*f, *p) : std::nullopt;
    }
    return p && *p == wholeKey(m.product);
}

} // namespace experiments::space
