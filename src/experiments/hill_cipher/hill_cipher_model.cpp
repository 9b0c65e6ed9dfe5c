/*
 * Enciphers and deciphers capital letters with a matrix key modulo 26. Both directions run through
 * apply; decryption first builds the inverse key from determinant, unitInverse and adjugate. The
 * task generators draw a key until its determinant passes the same unit test, then compute the
 * answer with it straight away. The calculator functions read a box into an optional whole number
 * and hand a failed reading or an overflow on as an empty value. Apart from the constant unit
 * table, nothing is kept between calls.
 */
#include "experiments/hill_cipher/hill_cipher_model.h"

#include <cmath>
#include <limits>

namespace experiments::hill {

// Z has code 90, and 26 % 26 gives 0. Adding 26 before the second remainder keeps characters below
// code 64 from giving a negative number.
int letterNumber(QChar letter) { return ((letter.unicode() - 64) % 26 + 26) % 26; }

QChar letterOf(int number)
{
    const int v = ((number % 26) + 26) % 26;
    return v == 0 ? QLatin1Char('Z') : QChar(64 + v);
}

const UnitTable &UnitInverseTable()
{
    // Built on the first call and then shared. The odd numbers 1 to 25 without 13 fill the twelve
    // columns exactly; for 3 the search finds 9, since 27 % 26 = 1.
    static const UnitTable table = [] {
        UnitTable t{};
        int c = 0;
        for (int k = 0; k <= 12; ++k) {
            if (k == 6)
                continue; // 13 shares a factor with 26
            t[0][c] = 2 * k + 1;
            for (int v = 1; v < 26; ++v)
                if ((t[0][c] * v) % 26 == 1)
                    t[1][c] = v;
            ++c;
        }
        return t;
    }();
    return table;
}

std::optional<int> unitInverse(std::int64_t unit)
{
    const UnitTable &t = UnitInverseTable();
    for (int c = 0; c < 12; ++c)
        if (t[0][c] == unit)
            return t[1][c];
    return std::nullopt;
}

std::optional<std::int64_t> keyValue(const QString &text)
{
    const std::optional<double> v = cellIsEmpty(text) ? std::nullopt : cellValue(text);
    for (int u : UnitInverseTable()[0])
        if (v && *v == u)
            return u;
    return std::nullopt;
}

bool iskeni(const QString &text) { return keyValue(text).has_value(); }

std::int64_t determinant(const Key &k, int n)
{
    // The cast on the first factor makes the whole product 64 bits wide. The result keeps its sign
    // and is not reduced modulo 26.
    if (n == 2)
        return std::int64_t(k[0][0]) * k[1][1] - std::int64_t(k[0][1]) * k[1][0];
    return std::int64_t(k[0][0]) * k[1][1] * k[2][2] + std::int64_t(k[0][1]) * k[1][2] * k[2][0]
           + std::int64_t(k[0][2]) * k[1][0] * k[2][1] - std::int64_t(k[0][2]) * k[1][1] * k[2][0]
           - std::int64_t(k[0][1]) * k[1][0] * k[2][2] - std::int64_t(k[0][0]) * k[1][2] * k[2][1];
}

Key adjugate(const Key &k, int n)
{
    Key a{};
    if (n == 2) {
        a[0][0] = k[1][1];
        a[0][1] = -k[0][1];
        a[1][0] = -k[1][0];
        a[1][1] = k[0][0];
        return a;
    }
    a[0][0] = k[1][1] * k[2][2] - k[1][2] * k[2][1];
    a[0][1] = k[0][2] * k[2][1] - k[0][1] * k[2][2];
    a[0][2] = k[0][1] * k[1][2] - k[0][2] * k[1][1];
    a[1][0] = k[1][2] * k[2][0] - k[1][0] * k[2][2];
    a[1][1] = k[0][0] * k[2][2] - k[0][2] * k[2][0];
    a[1][2] = k[0][2] * k[1][0] - k[0][0] * k[1][2];
    a[2][0] = k[1][0] * k[2][1] - k[1][1] * k[2][0];
    a[2][1] = k[0][1] * k[2][0] - k[0][0] * k[2][1];
    a[2][2] = k[0][0] * k[1][1] - k[0][1] * k[1][0];
    return a;
}

// Multiplies the adjugate by the inverse of the determinant. For the rows (3, 2) and (4, 5) the
// determinant is 7 with inverse 15; the adjugate rows (5, -2) and (-4, 3) become (23, 22) and (18,
// 19).
std::optional<Key> inverseKey(const Key &k, int n)
{
    const std::optional<int> dInverse = unitInverse(determinant(k, n));
    if (!dInverse)
        return std::nullopt;
    const Key adj = adjugate(k, n);
    Key inv{};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int v = (adj[i][j] * *dInverse) % 26;
            if (v < 0)
                v += 26;
            inv[i][j] = v;
        }
    return inv;
}

QString apply(const Key &k, int n, const QString &text)
{
    const int length = static_cast<int>(text.size());
    QString result;
    for (int start = 0; start < length; start += n) {
        // Zero is the code of Z, so a short last group is padded without further work.
        int m[3] = {0, 0, 0};
        for (int i = 0; i < n && start + i < length; ++i)
            m[i] = letterNumber(text[start + i]);
        // Each row of the key gives one letter: the row (3, 2) on "AB" gives 3·1 + 2·2 = 7, which
        // is G.
        for (int i = 0; i < n; ++i) {
            int v = 0;
            for (int j = 0; j < n; ++j)
                v += k[i][j] * m[j];
            result += letterOf(v % 26);
        }
    }
    // Drops the letters that padding added: 13 letters with n = 2 make 7 groups and 14 letters, of
    // which 13 are returned.
    return result.left(length);
}

QString encrypt(const Key &k, int n, const QString &plaintext) { return apply(k, n, plaintext); }

QString decrypt(const Key &k, int n, const QString &ciphertext)
{
    const std::optional<Key> inv = inverseKey(k, n);
    return inv ? apply(*inv, n, ciphertext) : QString();
}

Key drawKey(const RandomSource &rnd, int n)
{
    // Ends only when a drawn matrix passes the test inverseKey makes, so decrypt has an inverse
    // for every drawn key. The source must vary: equal entries give determinant 0 each time.
    for (;;) {
        Key k{};
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                k[i][j] = static_cast<int>(9 * rnd());
        if (unitInverse(determinant(k, n)))
            return k;
    }
}

QString drawMessage(const RandomSource &rnd, int n)
{
    const int length = n == 2 ? (rnd() < 0.5 ? 13 : 14) : (rnd() < 0.5 ? 11 : 12);
    QString message;
    for (int i = 0; i < length; ++i)
        message += QChar(static_cast<int>(26 * rnd()) + 65);
    return message;
}

Task drawEncryptTask(const RandomSource &rnd, int n)
{
    Task t;
    t.n = n;
    t.key = drawKey(rnd, n);
    t.message = drawMessage(rnd, n);
    t.answer = encrypt(t.key, n, t.message);
    return t;
}

// The message is itself random letters taken as ciphertext; the plaintext answer is derived from
// it, not the other way round.
Task drawDecryptTask(const RandomSource &rnd, int n)
{
    Task t;
    t.n = n;
    t.key = drawKey(rnd, n);
    t.message = drawMessage(rnd, n);
    t.answer = decrypt(t.key, n, t.message);
    return t;
}

OneLetter drawOneLetter(const RandomSource &rnd)
{
    OneLetter e;
    e.key = UnitInverseTable()[0][static_cast<int>(12 * rnd())];
    int code = static_cast<int>(26 * rnd()) + 65;
    // Z would give 64 + 0 = "@" below, which is no letter, so it is replaced by I. Codes 1 to 25
    // times a unit are never 0 modulo 26. With key 3, I (9) gives 27 % 26 = 1, A.
    if (code == 90)
        code = 73;
    e.plain = QChar(code);
    e.cipher = QChar(64 + ((code - 64) * e.key) % 26);
    return e;
}

// The finite test is needed because an infinity equals its own truncation.
bool isTrialNumber(double a) { return std::isfinite(a) && a != 0 && a == std::trunc(a); }

InverseTrial inverseTrial(double a, double k)
{
    InverseTrial t;
    if (!isTrialNumber(a)) {
        t.outcome = std::isfinite(a) ? InverseTrial::BadA : InverseTrial::OutOfRange;
        return t;
    }
    if (k == 0 || k != std::trunc(k)) {
        t.outcome = InverseTrial::BadK;
        return t;
    }
    // Whole numbers up to 2^53 are exact in a double; 26k + 1 must stay in 64 bits.
    constexpr double Limit = 9007199254740992.0 / 32;
    if (std::abs(a) > Limit || std::abs(k) > Limit) {
        t.outcome = InverseTrial::OutOfRange;
        return t;
    }
    const std::int64_t ai = static_cast<std::int64_t>(a);
    const std::int64_t numerator = 26 * static_cast<std::int64_t>(k) + 1;
    // An even a or a multiple of 13 never divides 26k + 1, so it ends here as NotFound for every
    // k. With a = 7 and k = 4, 105 / 7 gives x = 15.
    if (numerator % ai != 0)
        return t;
    t.x = (numerator / ai) % 26;
    t.outcome = InverseTrial::Found;
    return t;
}

bool answerIsRight(const QString &typed, const QString &key, bool plaintext)
{
    const QString answer = trimShownBlanks(typed);
    // Without this test a blank answer would match an empty key.
    if (answer.isEmpty())
        return false;
    return answer.compare(trimShownBlanks(key), plaintext ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

QChar multiplyLetter(std::int64_t key, QChar letter)
{
    const std::int64_t p = letterNumber(letter);
    // Reducing the key first keeps the product small for any 64-bit key. A negative key leaves a
    // negative remainder, which letterOf brings back into range: -1 times A is 25, Y.
    return letterOf(static_cast<int>(((key % 26) * p) % 26));
}

Entry entryValue(const QString &text)
{
    const std::optional<double> cell = cellValue(text);
    if (!cell)
        return std::nullopt;
    const double v = std::nearbyint(*cell); // halves to even
    // The bound lies just below 2^63, so the cast is defined and the result can also be negated
    // without overflow, as modulusValue does.
    if (!std::isfinite(v) || std::abs(v) >= 9.2e18)
        return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// An empty operand makes the result empty, here and in sub and mul, so calls can be chained and
// checked once at the end.
Entry add(Entry a, Entry b)
{
    std::int64_t r;
    if (!a || !b || __builtin_add_overflow(*a, *b, &r))
        return std::nullopt;
    return r;
}

Entry sub(Entry a, Entry b)
{
    std::int64_t r;
    if (!a || !b || __builtin_sub_overflow(*a, *b, &r))
        return std::nullopt;
    return r;
}

Entry mul(Entry a, Entry b)
{
    std::int64_t r;
    if (!a || !b || __builtin_mul_overflow(*a, *b, &r))
        return std::nullopt;
    return r;
}

QString entryText(Entry value) { return value ? QString::number(*value) : QString(); }

bool modulusIsZero(const QString &text)
{
    const Entry m = entryValue(text);
    return m && *m == 0;
}

Entry modulusValue(const QString &text)
{
    const Entry m = entryValue(text);
    if (!m || *m == 0)
        return std::nullopt;
    return *m < 0 ? -*m : *m;
}

Entry residue(Entry v, std::int64_t m)
{
    if (!v || m <= 0)
        return std::nullopt;
    // The remainder takes the sign of v, so -7 with m = 26 gives -7 and is lifted to 19.
    std::int64_t r = *v % m;
    if (r < 0)
        r += m;
    return r;
}

QString capitalLetterMessage() { return QStringLiteral("输入错误！！你只能输入单个的大写英文字母，请重新输入！！"); }

} // namespace experiments::hill
