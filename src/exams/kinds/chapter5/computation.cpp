/*
 * Draws, works out and scores the eigenvalue, similarity, diagonalisation, symmetric-matrix and
 * positive-definiteness questions 11 to 15. Questions 11 to 13 start from chosen eigenvalues and
 * an integer matrix P of determinant ±1 and form A = P D P⁻¹, so the answers are known before the
 * matrix is and its entries stay whole. Question 14 does the same with fixed orthogonal matrices,
 * and question 15 forms P Pᵀ and hides one entry. Entries are kept as text; the scorers of 11 and
 * 13 parse them again and test the typed vectors against A itself, so answers other than the
 * stored key can also earn points.
 */
#include "exams/kinds/chapter5/computation.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "exams/kinds/chapter1/computation.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/number_text.h"
#include "platform/random.h"

#include <cmath>
#include <numeric>
#include <optional>
#include <string>

namespace exams::kinds {

using platform::RndInt;

namespace {

std::string utf8(const QString &s) { return s.toStdString(); }

// Returns the floor of √v and reports through exact whether v is a perfect square: 9 gives 3 and
// true, 8 gives 2 and false. A negative v gives 0 and false, which callers use to reject a
// negative discriminant.
long long isqrtExact(long long v, bool &exact)
{
    if (v < 0) {
        exact = false;
        return 0;
    }
    long long r = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(v))));
    // The double root may be rounded up or be slightly off, so integer steps settle it: for v = 8
    // the rounded start is 3, and 9 > 8 brings it down to 2.
    while (r > 0 && r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    exact = r * r == v;
    return r;
}

// n / d reduced, sign on the numerator: "3", "-4/3", "0".
QString ratioText(long long n, long long d)
{
    // d must not be zero. Moving the sign first keeps the denominator positive, so 4 and -3 become
    // "-4/3".
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // For n = 0 the gcd is d itself, which leaves a denominator of 1 and the text "0".
    const long long g = std::gcd(n < 0 ? -n : n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    return d == 1 ? integerText(n) : integerText(n) + QLatin1Char('/') + integerText(d);
}

// Matches typed values against key values as a multiset: each key value is used by
// at most one box. Returns, per box, whether it took a key value.
template <std::size_t N>
std::array<bool, N> matchValues(const std::array<QString, N> &typed, const std::array<QString, N> &keys)
{
    // Against the keys 2, -1, 3, typing 2, 2, 3 accepts the first and third boxes: the second 2
    // finds its key already used. Taking the first free equal key is enough, since equal texts are
    // interchangeable.
    std::array<bool, N> used{}, matched{};
    for (std::size_t b = 0; b < N; ++b) {
        const QString t = trimShownBlanks(typed[b]);
        if (t.isEmpty())
            continue;
        for (std::size_t k = 0; k < N; ++k)
            if (!used[k] && t == keys[k]) {
                used[k] = matched[b] = true;
                break;
            }
    }
    return matched;
}

// (A v)_r as a fraction text, A an integer matrix and v fraction texts.
std::string rowTimes(const IntMatrix3 &a, int r, const std::string v[3])
{
    std::string sum;
    for (int k = 0; k < 3; ++k)
        sum = arith::FracAddMul(sum, std::to_string(a[static_cast<std::size_t>(3 * r + k)]), v[k]);
    // The sum is reduced because isEigenvector compares it as a string with a FracMul result; both
    // sides have to be in the same normal form.
    return arith::FracReduce(sum);
}

// Whether v (three exact fractions, not all zero) satisfies A v = λ v.
bool isEigenvector(const IntMatrix3 &a, const std::string &lambda, const std::string v[3])
{
    // The zero vector satisfies A v = λ v for every λ, so it has to be refused before the rows are
    // compared. The test against "0" relies on the components being normalised already.
    if (v[0] == "0" && v[1] == "0" && v[2] == "0")
        return false;
    for (int r = 0; r < 3; ++r)
        if (rowTimes(a, r, v) != arith::FracMul(lambda, v[r]))
            return false;
    return true;
}

// The integer a text writes ("-12", "7"), when it writes one of at most 9 digits.
std::optional<long long> integerOf(const QString &text)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text.at(0) == QLatin1Char('-');
    if (negative)
        i = 1;
    // An empty text and a lone "-" stop here. At most nine digits also means that v cannot
    // overflow. A leading "+" is not accepted and fails the digit test below.
    if (i >= text.size() || text.size() - i > 9)
        return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = 10 * v + (c.unicode() - '0');
    }
    return negative ? -v : v;
}

// The integers of nine texts, when every text is one.
std::optional<IntMatrix3> integers(std::span<const QString> texts)
{
    // Reads texts[0] to texts[8], so the span must hold at least nine; one text that is not an
    // integer makes the whole result empty.
    IntMatrix3 m{};
    for (std::size_t i = 0; i < 9; ++i) {
        const std::optional<long long> v = integerOf(texts[i]);
        if (!v)
            return std::nullopt;
        m[i] = *v;
    }
    return m;
}

// A typed entry as an exact fraction in normal form, or empty when the trimmed text is
// not a whole number or a fraction of whole numbers (what exactFraction accepts,
// read without a regular expression, since the scorers read many boxes).
QString typedFraction(const QString &typed)
{
    const QString t = trimShownBlanks(typed);
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    auto whole = [](QStringView part) {
        qsizetype i = !part.isEmpty() && (part.at(0) == QLatin1Char('+') || part.at(0) == QLatin1Char('-')) ? 1 : 0;
        if (i >= part.size())
            return false;
        for (; i < part.size(); ++i)
            if (part.at(i) < QLatin1Char('0') || part.at(i) > QLatin1Char('9'))
                return false;
        return true;
    };
    const QStringView view(t);
    // Only the first slash splits the text, so "1/2/3" fails because its right part still holds a
    // slash. Each part may carry its own sign, but needs at least one digit.
    if (!whole(slash < 0 ? view : view.left(slash)) || (slash >= 0 && !whole(view.mid(slash + 1))))
        return QString();
    if (reducedAnswer(t).isEmpty())
        return QString();
    // Multiplying by 1 rewrites the typed number in the form FracMul produces, the form
    // isEigenvector compares with.
    return QString::fromStdString(arith::FracMul(t.toStdString(), "1"));
}

} // namespace

long long determinant3(const IntMatrix3 &a)
{
    // Expansion along the first row, with the entry in row r and column c at 3r + c, the layout
    // used for every IntMatrix3 here.
    return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) + a[2] * (a[3] * a[7] - a[4] * a[6]);
}

std::array<int, 3> drawSignedDiagonal()
{
    std::array<int, 3> d{};
    for (int &v : d)
        v = RndInt(3, 1);
    // The magnitudes are 1..3; now one, two or all three signs are flipped. For 2, 1, 3 with s = 2
    // and keep = 1 the result is 2, -1, -3, which then goes through distinctEigenvalues.
    const int s = RndInt(3, 1);
    if (s == 1) {
        d[static_cast<std::size_t>(RndInt(3, 1) - 1)] *= -1;
    } else if (s == 2) {
        const int keep = RndInt(3, 1);
        for (int i = 1; i <= 3; ++i)
            if (i != keep)
                d[static_cast<std::size_t>(i - 1)] *= -1;
    } else {
        for (int &v : d)
            v = -v;
    }
    return distinctEigenvalues(d);
}

IntMatrix3 drawUnimodular()
{
    IntMatrix3 p{};
    long long det = 0;
    // Entries from -3..3 are redrawn as a whole until the determinant is 1 or -1, the condition
    // for an integer matrix to have an integer inverse.
    do {
        for (long long &v : p)
            v = RndInt(7, -3);
        det = determinant3(p);
    } while (det != 1 && det != -1);
    return p;
}

IntMatrix3 unimodularInverse(const IntMatrix3 &p)
{
    const long long det = determinant3(p); // ±1, its own inverse
    auto m = [&](int r, int c) { return p[static_cast<std::size_t>(3 * r + c)]; };
    IntMatrix3 inv{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Cofactor of (j, i), the adjugate's entry (i, j).
            const int r0 = j == 0 ? 1 : 0, r1 = j == 2 ? 1 : 2;
            // r0, r1 are the two rows other than j and c0, c1 the two columns other than i: index
            // 0 leaves 1, 2, index 1 leaves 0, 2 and index 2 leaves 0, 1.
            const int c0 = i == 0 ? 1 : 0, c1 = i == 2 ? 1 : 2;
            const long long minor = m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
            // Multiplying by det stands in for dividing by it, which is valid only for ±1; p must
            // come from drawUnimodular or meet the same condition.
            inv[static_cast<std::size_t>(3 * i + j)] = ((i + j) % 2 ? -minor : minor) * det;
        }
    return inv;
}

IntMatrix3 conjugatedDiagonal(const IntMatrix3 &p, const std::array<int, 3> &d)
{
    // A = P D P⁻¹ gives A P = P D, so column k of P is an eigenvector of A for d[k]. The question
    // keys depend on this pairing of columns and eigenvalues.
    const IntMatrix3 inv = unimodularInverse(p);
    IntMatrix3 a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            long long sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += p[static_cast<std::size_t>(3 * i + k)] * d[static_cast<std::size_t>(k)]
                       * inv[static_cast<std::size_t>(3 * k + j)];
            a[static_cast<std::size_t>(3 * i + j)] = sum;
        }
    return a;
}

// --- Question 11.

QHash<QString, QString> workedFields(const EigenvectorQuestion &question)
{
    QHash<QString, QString> f;
    long long a[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = question.LabT21102(i).trimmed().toLongLong();
        f.insert(QStringLiteral("A%1").arg(i + 1), question.LabT21102(i));
    }
    QString polynomial = QStringLiteral("|A - λE| = ");
    for (int k = 1; k <= 3; ++k) {
        const QString lambda = question.LabT11Jd(k - 1).trimmed();
        const long long l = lambda.toLongLong();
        polynomial += QLatin1Char('(') + lambda + QStringLiteral(" - λ)");
        f.insert(QStringLiteral("lambda%1").arg(k), lambda);
        // i % 4 == 0 picks the diagonal places 0, 4 and 8, so these nine fields are the entries of
        // A - λE for the k-th eigenvalue.
        for (int i = 0; i < 9; ++i)
            f.insert(QStringLiteral("M%1_%2").arg(k).arg(i + 1), QString::number(a[i] - (i % 4 == 0 ? l : 0)));
        f.insert(QStringLiteral("p%1").arg(k),
                 QStringLiteral("(%1, %2, %3)ᵀ")
                     .arg(question.LabT11Jd(3 * k).trimmed(), question.LabT11Jd(3 * k + 1).trimmed(),
                          question.LabT11Jd(3 * k + 2).trimmed()));
    }
    f.insert(QStringLiteral("polynomial"), polynomial);
    return f;
}

EigenvectorQuestion drawEigenvector()
{
    const std::array<int, 3> d = drawSignedDiagonal();
    IntMatrix3 p{}, a{};
    int nonzero = 0;
    // Only P is redrawn, until A has at least five nonzero entries. The eigenvalues must not all
    // be equal: A would then be a multiple of E with three nonzero entries at most, and the loop
    // would not end.
    do {
        p = drawUnimodular();
        a = conjugatedDiagonal(p, d);
        nonzero = 0;
        for (long long v : a)
            nonzero += v != 0 ? 1 : 0;
    } while (nonzero <= 4);
    EigenvectorQuestion q;
    for (int i = 0; i < 9; ++i)
        q.LabT21102(i) = integerText(a[static_cast<std::size_t>(i)]);
    for (int k = 0; k < 3; ++k) {
        q.LabT11Jd(k) = integerText(d[static_cast<std::size_t>(k)]);
        // The keys hold the eigenvalues at 0..2 and then one eigenvector after another, so column
        // k of P is read downwards: k = 1 fills 6..8 from p[1], p[4], p[7].
        for (int i = 0; i < 3; ++i)
            q.LabT11Jd(3 * (k + 1) + i) = integerText(p[static_cast<std::size_t>(3 * i + k)]);
    }
    return q;
}

int EigenvectorQuestion::score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
{
    // The boxes come in groups of four, an eigenvalue followed by its three components, so the
    // values sit at 0, 4 and 8. The groups may be typed in any order.
    const std::array<QString, 3> values{typed[0], typed[4], typed[8]};
    const std::array<QString, 3> keys{LabT11Jd(0), LabT11Jd(1), LabT11Jd(2)};
    const std::array<bool, 3> accepted = matchValues(values, keys);
    const std::optional<IntMatrix3> a = integers(std::span<const QString>(&LabT21102(0), 9));
    int points = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        marks[4 * c] = markFor(accepted[c]);
        points += accepted[c] ? 1 : 0;
        bool right = false;
        // A vector is tested only under an accepted eigenvalue, and against A rather than the key,
        // so a nonzero multiple also counts: (1/2, 1, 0) is as good as (1, 2, 0).
        if (accepted[c] && a) {
            std::string v[3];
            bool numbers = true;
            for (std::size_t r = 0; r < 3; ++r) {
                const QString f = typedFraction(typed[4 * c + 1 + r]);
                numbers = numbers && !f.isEmpty();
                v[r] = utf8(f);
            }
            // numbers is tested first, so a blank or unreadable component never reaches the
            // fraction arithmetic.
            right = numbers && isEigenvector(*a, utf8(trimShownBlanks(values[c])), v);
        }
        for (std::size_t r = 1; r <= 3; ++r)
            marks[4 * c + r] = markFor(right);
        // One point for the value and two for its vector, nine for three full groups.
        points += right ? 2 : 0;
    }
    return points;
}

void EigenvectorQuestion::rightAnswer(std::span<QString, 12> typed) const
{
    // Changes the key order, values first, into the box order, groups of four: for k = 1 key 1
    // goes to box 4 and keys 6..8 to boxes 5..7.
    for (int k = 0; k < 3; ++k) {
        typed[static_cast<std::size_t>(4 * k)] = LabT11Jd(k);
        for (int i = 0; i < 3; ++i)
            typed[static_cast<std::size_t>(4 * k + 1 + i)] = LabT11Jd(3 * (k + 1) + i);
    }
}

// --- Question 12.

bool similarityDetermined(const IntMatrix3 &a, int s, const std::array<int, 3> &d, int t)
{
    // Similar matrices share trace, sum of principal 2x2 minors and determinant. Each is linear in
    // x, at place s of A, and in y, at place t of the diagonal, so the three equalities form a
    // linear system in x and y.
    const int r = s / 3, c = s % 3; // 0-based place of x
    auto at = [&](int i, int j) { return a[static_cast<std::size_t>(3 * i + j)]; };
    // Coefficients of x in trace, in the sum of the principal 2x2 minors, in det A.
    const long long xTrace = r == c ? 1 : 0;
    // On the diagonal x meets each of the other two diagonal entries in one minor; off it, x
    // occurs only in the minor of rows r and c, multiplied by -at(c, r). The value still stored at
    // x's own place has no influence.
    const long long xMinors = r == c ? at(0, 0) + at(1, 1) + at(2, 2) - at(r, r) : -at(c, r);
    const int r0 = r == 0 ? 1 : 0, r1 = r == 2 ? 1 : 2, c0 = c == 0 ? 1 : 0, c1 = c == 2 ? 1 : 2;
    const long long cofactor = ((r + c) % 2 ? -1 : 1) * (at(r0, c0) * at(r1, c1) - at(r0, c1) * at(r1, c0));
    // Coefficients of y in the same three of diag(d).
    long long others[2];
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (i != t)
            others[n++] = d[static_cast<std::size_t>(i)];
    const long long rows[3][2] = {
        {xTrace, -1}, {xMinors, -(others[0] + others[1])}, {cofactor, -(others[0] * others[1])}};
    // Two rows with a nonzero 2x2 determinant fix both unknowns. With x in the centre between
    // diagonal entries 2 and 5, and -1 and 3 beside y, the first two rows are (1, -1) and (7, -2),
    // whose determinant is 5.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            if (rows[i][0] * rows[j][1] - rows[i][1] * rows[j][0] != 0)
                return true;
    return false;
}

SimilarityQuestion drawSimilarity()
{
    const std::array<int, 3> d = drawSignedDiagonal();
    IntMatrix3 a{};
    int s = 0, t = 0;
    for (;;) {
        a = conjugatedDiagonal(drawUnimodular(), d);
        do {
            // Of the places 4..7 the 6 is redrawn, so x lands in the centre, at the end of the
            // second row or in the middle of the third.
            s = RndInt(4, 4);
        } while (s == 6);
        const int r = s / 3, c = s % 3;
        const int r0 = r == 0 ? 1 : 0, r1 = r == 2 ? 1 : 2, c0 = c == 0 ? 1 : 0, c1 = c == 2 ? 1 : 2;
        auto at = [&](int i, int j) { return a[static_cast<std::size_t>(3 * i + j)]; };
        // This is x's minor; at zero the determinant would not depend on x, so a new matrix and a
        // new place are drawn.
        if (at(r0, c0) * at(r1, c1) - at(r1, c0) * at(r0, c1) == 0)
            continue;
        // 9 and 10 are the label indices of the first two diagonal entries, hence t - 9 as the
        // 0-based diagonal place below.
        t = RndInt(2, 9);
        // The three conditions of similarity must fix x and y, or the key would be
        // one of many right answers.
        if (similarityDetermined(a, s, d, t - 9))
            break;
    }
    SimilarityQuestion q;
    for (int i = 0; i < 9; ++i)
        q.LabT21202(i) = integerText(a[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        q.LabT21202(9 + i) = integerText(d[static_cast<std::size_t>(i)]);
    // Each key is copied out before its label is overwritten with the letter; in the other order
    // the value would be lost.
    q.LabT12Jd(0) = q.LabT21202(s);
    q.LabT21202(s) = QStringLiteral("x");
    q.LabT12Jd(1) = q.LabT21202(t);
    q.LabT21202(t) = QStringLiteral("y");
    return q;
}

int SimilarityQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    const int points =
        scoreSameText(LabT12Jd(0), typed[0], 5, marks[0]) + scoreSameText(LabT12Jd(1), typed[1], 5, marks[1]);
    // Two boxes of five points add up to 10, but the question is worth 9.
    return points == 10 ? 9 : points;
}

// --- Question 13.

DiagonaliseQuestion drawDiagonalise()
{
    const std::array<int, 3> b = drawSignedDiagonal();
    const IntMatrix3 p = drawUnimodular();
    const IntMatrix3 a = conjugatedDiagonal(p, b);
    DiagonaliseQuestion q;
    // The shown matrix is stored from index 1. P's key goes row by row into 3..11, unlike question
    // 11, where each eigenvector is stored in one run.
    for (int i = 0; i < 9; ++i) {
        q.LabT21205(i + 1) = integerText(a[static_cast<std::size_t>(i)]);
        q.LabT13Jd(i + 3) = integerText(p[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 3; ++i)
        q.LabT13Jd(i) = integerText(b[static_cast<std::size_t>(i)]);
    return q;
}

int DiagonaliseQuestion::score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
{
    const std::array<QString, 3> values{typed[9], typed[10], typed[11]};
    const std::array<QString, 3> keys{LabT13Jd(0), LabT13Jd(1), LabT13Jd(2)};
    const std::array<bool, 3> matched = matchValues(values, keys);
    int count = 0;
    for (std::size_t b = 0; b < 3; ++b) {
        marks[9 + b] = markFor(matched[b]);
        count += matched[b] ? 1 : 0;
    }
    bool right = false;
    const std::optional<IntMatrix3> a = integers(std::span<const QString>(&LabT21205(1), 9));
    // P is examined only when all three eigenvalues are matched. They may stand in any order as
    // long as the columns follow it: for 3, 2, -1 the first column must belong to 3.
    if (count == 3 && a) {
        // P is right when it is invertible and A P = P diag(t): its columns are
        // eigenvectors of the typed eigenvalues, in their order.
        arith::FracMatrix p = arith::FracMatrix::oneBased(3, 3);
        bool numbers = true;
        for (int i = 0; i < 9; ++i) {
            const QString f = typedFraction(typed[static_cast<std::size_t>(i)]);
            numbers = numbers && !f.isEmpty();
            p(i / 3 + 1, i % 3 + 1) = utf8(f);
        }
        // Eigenvector columns alone are not enough, since a repeated column would pass the test
        // below; rank 3 makes P invertible.
        if (numbers && arith::FracRank(p, 3, 3) == 3) {
            right = true;
            for (int j = 1; j <= 3 && right; ++j) {
                const std::string column[3] = {p(1, j), p(2, j), p(3, j)};
                right = isEigenvector(*a, utf8(trimShownBlanks(values[static_cast<std::size_t>(j - 1)])), column);
            }
        }
    }
    for (std::size_t i = 0; i < 9; ++i)
        marks[i] = markFor(right);
    // One point per eigenvalue and six for P as a whole, nine in all.
    return count + (right ? 6 : 0);
}

void DiagonaliseQuestion::rightAnswer(std::span<QString, 12> typed) const
{
    for (int i = 0; i < 9; ++i)
        typed[static_cast<std::size_t>(i)] = LabT13Jd(i + 3);
    for (int i = 0; i < 3; ++i)
        typed[static_cast<std::size_t>(9 + i)] = LabT13Jd(i);
}

// --- Question 14.

namespace {

// √s times the orthogonal matrices of question 14, row by row, and √s.
struct OrthogonalSet {
    long long scaled[9];
    long long root;
};
// In each set the rows are orthogonal and have squared length root²: 1 + 4 + 4 = 9 for the first,
// 16 + 9 = 25 for the second. A changed set must keep this, or the stored Q is no longer
// orthogonal and the stored values are no longer A's eigenvalues.
constexpr OrthogonalSet kOrthogonalSets[3] = {
    {{1, 2, 2, 2, 1, -2, 2, -2, 1}, 3},
    {{4, 0, -3, 0, 5, 0, 3, 0, 4}, 5},
    {{5, 0, 0, 0, 3, -4, 0, 4, 3}, 5},
};

} // namespace

SymmetricMatrixQuestion drawSymmetricMatrix()
{
    SymmetricMatrixQuestion q;
    q.set = RndInt(3, 1);
    const OrthogonalSet &o = kOrthogonalSets[q.set - 1];
    long long m[3];
    for (long long &v : m)
        v = RndInt(3, 1);
    const int u = RndInt(3, 1);
    if (u == 1) {
        m[RndInt(3, 1) - 1] *= -1;
    } else if (u == 2) {
        const int w = RndInt(3, 1);
        for (int i = 1; i <= 3; ++i)
            if (i != w)
                m[i - 1] *= -1;
    } else {
        for (long long &v : m)
            v = -v;
    }
    // Three equal values, possible only when all signs were flipped, would make A a multiple of E.
    // Then -1, -1, -1 becomes -1, -1, 0, so here an eigenvalue can be 0.
    if (m[2] == m[1] && m[1] == m[0])
        m[2] = 0;
    // With Q = O / √s and D = s diag(m), A = Q D Qᵀ = O diag(m) Oᵀ, an integer matrix.
    const long long s = o.root * o.root;
    for (int i = 0; i < 3; ++i) {
        // The keys hold the eigenvalues at 0..2, Q row by row at 3..11 and A row by row at 12..20;
        // only A is scored.
        q.LabT14Jd(i) = integerText(m[i] * s);
        for (int j = 0; j < 3; ++j) {
            long long sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += o.scaled[3 * i + k] * m[k] * o.scaled[3 * j + k];
            q.LabT14Jd(12 + 3 * i + j) = integerText(sum);
            q.LabT14Jd(3 + 3 * i + j) = ratioText(o.scaled[3 * i + j], o.root);
        }
    }
    q.LabT21401(1) = q.LabT14Jd(0);
    q.LabT21401(3) = q.LabT14Jd(1);
    q.LabT21401(4) = q.LabT14Jd(2);
    // Only the first two columns of O are given, as whole numbers without the division by √s. The
    // third eigenvector follows from being orthogonal to both.
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            q.LabT21401(10 + 3 * k + j) = integerText(o.scaled[3 * j + k]);
    return q;
}

int SymmetricMatrixQuestion::score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const
{
    // All nine entries must match for the 9 points, and every box gets the same mark, so a single
    // wrong entry marks them all wrong.
    bool all = true;
    for (int i = 0; i < 9; ++i)
        all = all && sameText(typed[static_cast<std::size_t>(i)], LabT14Jd(12 + i));
    for (BoxMark &m : marks)
        m = markFor(all);
    return all ? 9 : 0;
}

void SymmetricMatrixQuestion::rightAnswer(std::span<QString, 9> typed) const
{
    for (int i = 0; i < 9; ++i)
        typed[static_cast<std::size_t>(i)] = LabT14Jd(12 + i);
}

// --- Question 15.

PositiveDefiniteWorking positiveDefiniteWorking(std::span<const QString, 9> matrix)
{
    PositiveDefiniteWorking w;
    std::array<QString, 9> texts;
    // The two places of a get a "0" only so that the nine texts parse as integers; S(1, 2) and
    // S(2, 1) are not read afterwards.
    for (std::size_t i = 0; i < 9; ++i)
        texts[i] = i == 1 || i == 3 ? QStringLiteral("0") : matrix[i].trimmed();
    if (matrix[1] != QLatin1String("a") || matrix[3] != QLatin1String("a"))
        return w;
    const std::optional<IntMatrix3> s = integers(texts);
    if (!s)
        return w;
    auto S = [&](int i, int j) { return (*s)[static_cast<std::size_t>(3 * (i - 1) + j - 1)]; };
    if (S(1, 1) <= 0 || S(2, 2) <= 0 || S(3, 3) <= 0)
        return w;
    bool exact = false;
    // The second leading minor is pq - a², positive exactly for -s2 < a < s2. A pq that is not a
    // perfect square ends the work with valid not set.
    w.pq = S(1, 1) * S(2, 2);
    w.s2 = isqrtExact(w.pq, exact);
    if (!exact)
        return w;
    // The determinant as c2 a² + c1 a + c0. S(3, 3) > 0 makes c2 negative, so it is positive only
    // between its two roots, and a discriminant of zero or less leaves no range.
    w.c2 = -S(3, 3);
    w.c1 = S(2, 3) * S(3, 1) + S(1, 3) * S(3, 2);
    w.c0 = S(1, 1) * S(2, 2) * S(3, 3) - S(1, 3) * S(2, 2) * S(3, 1) - S(1, 1) * S(2, 3) * S(3, 2);
    const long long disc = w.c1 * w.c1 - 4 * w.c0 * w.c2;
    const long long root = isqrtExact(disc, exact);
    if (!exact || disc <= 0)
        return w;
    // Roots (-c1 ± w) / (2 c2); c2 < 0, so the one with + is the smaller.
    const long long den = 2 * w.c2;
    const long long smallNum = -w.c1 + root, largeNum = -w.c1 - root;
    w.smallerRoot = ratioText(smallNum, den);
    w.largerRoot = ratioText(largeNum, den);
    // lower = max(-s2, smaller root), upper = min(s2, larger root), compared exactly:
    // with den < 0, x/den > y  <=>  x < y den.
    const bool rootAboveLower = smallNum < -w.s2 * den;
    const bool rootBelowUpper = largeNum > w.s2 * den;
    // For rows (1, a, 1), (a, 1, 1), (1, 1, 2) the determinant is -2a² + 2a with roots 0 and 1,
    // and s2 is 1. The lower end is the root 0, the upper end is s2 because the larger root is not
    // below it, and the key reads "0<a<1".
    w.lower = rootAboveLower ? w.smallerRoot : integerText(-w.s2);
    w.upper = rootBelowUpper ? w.largerRoot : integerText(w.s2);
    w.key = w.lower + QStringLiteral("<a<") + w.upper;
    w.valid = true;
    return w;
}

PositiveDefiniteQuestion drawPositiveDefinite()
{
    IntMatrix3 a{};
    for (;;) {
        IntMatrix3 p{};
        // P Pᵀ with an invertible P is symmetric and positive definite, so the entry later hidden
        // behind a is itself a value inside the range.
        do {
            for (long long &v : p)
                v = RndInt(7, -3);
        } while (determinant3(p) == 0);
        bool zero = false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                long long sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += p[static_cast<std::size_t>(3 * i + k)] * p[static_cast<std::size_t>(3 * j + k)];
                a[static_cast<std::size_t>(3 * i + j)] = sum;
                zero = zero || sum == 0;
            }
        if (zero)
            continue;
        // Both minors must have whole roots, so that the range is a pair of exact
        // fractions.
        bool exact = false;
        isqrtExact(a[0] * a[4], exact);
        if (!exact)
            continue;
        // The same coefficients as in positiveDefiniteWorking, with 0-based indices. Only exact is
        // used from these calls; the two tests have to stay in step, or a drawn question could end
        // up without a key.
        const long long c2 = -a[8], c1 = a[5] * a[6] + a[2] * a[7];
        const long long c0 = a[0] * a[4] * a[8] - a[0] * a[5] * a[7] - a[2] * a[4] * a[6];
        isqrtExact(c1 * c1 - 4 * c0 * c2, exact);
        if (exact)
            break;
    }
    PositiveDefiniteQuestion q;
    for (int i = 0; i < 9; ++i)
        q.LabT15Jd(i) = i == 1 || i == 3 ? QStringLiteral("a") : integerText(a[static_cast<std::size_t>(i)]);
    // Coefficient texts of the quadratic form: a square's coefficient 1 is written as a bare "+",
    // and the first term drops its plus, so 1 becomes an empty text and 4 becomes "4". Cross terms
    // carry 2a_ij; a negative one brings its own minus, and zero was excluded by the loop.
    auto square = [](long long v) { return v == 1 ? QStringLiteral("+") : QLatin1Char('+') + integerText(v); };
    auto twice = [](long long v) { return v > 0 ? QLatin1Char('+') + integerText(2 * v) : integerText(2 * v); };
    q.LabT2902(32) = square(a[0]).mid(1);
    q.LabT2902(36) = square(a[4]);
    q.LabT2902(39) = square(a[8]);
    q.LabT2902(44) = twice(a[2]);
    q.LabT2902(46) = twice(a[5]);
    return q;
}

int PositiveDefiniteQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    const QString k = key();
    const QString answer = ysblank(trimShownBlanks(typed[0]));
    // The test for an empty key comes first, so that an empty box cannot earn points by equalling
    // it.
    return markedPoints(!k.isEmpty() && answer == k, 9, marks[0]);
}

} // namespace exams::kinds
