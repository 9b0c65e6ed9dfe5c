/*
 * These tests check the arithmetic behind a matrix cipher on the letters A to Z, from single
 * letter codes up to whole drawn exercises. Letters count modulo 26 with Z as 0, and a key works
 * on blocks of two or three letters taken as a column. Fixed examples pin down encryption,
 * inversion and the reading of typed cells and answers. Seeded draws then compare generated tasks
 * with a matrix product computed here, apart from the tested model.
 */
#include "experiments/hill_cipher/hill_cipher_model.h"
#include "support/shown_spellings.h"

#include <gtest/gtest.h>

#include <random>

using namespace experiments;
using namespace experiments::hill;

namespace {

// Multiplies the leading n by n blocks and reduces to 0..25. With a key and its inverse the result
// must equal identity(n).
Key identityTimes(const Key &a, const Key &b, int n)
{
    Key p{};
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int v = 0;
            for (int k = 0; k < n; ++k)
                v += a[i][k] * b[k][j];
            // The % operator keeps the sign, so -18 would stay -18; adding 26 before the second
            // reduction gives 8.
            p[i][j] = ((v % 26) + 26) % 26;
        }
    return p;
}

Key identity(int n)
{
    // Cells outside the n by n block stay zero here and in identityTimes, so whole keys can be
    // compared even when n is 2.
    Key k{};
    for (int i = 0; i < n; ++i)
        k[i][i] = 1;
    return k;
}

TEST(HillCipher, LetterCodeAndUnitTable)
{
    EXPECT_EQ(letterNumber(QLatin1Char('A')), 1);
    EXPECT_EQ(letterNumber(QLatin1Char('Y')), 25);
    EXPECT_EQ(letterNumber(QLatin1Char('Z')), 0);
    EXPECT_EQ(letterOf(0), QLatin1Char('Z'));
    EXPECT_EQ(letterOf(26), QLatin1Char('Z'));
    EXPECT_EQ(letterOf(1), QLatin1Char('A'));
    const UnitTable &t = UnitInverseTable();
    // Row 0 holds the numbers coprime to 26 and row 1 the inverse at the same index, for example 7
    // * 15 = 105 = 4 * 26 + 1. The outer parentheses keep the macro from splitting the list at its
    // commas.
    EXPECT_EQ(t[0], (std::array<int, 12>{1, 3, 5, 7, 9, 11, 15, 17, 19, 21, 23, 25}));
    EXPECT_EQ(t[1], (std::array<int, 12>{1, 9, 21, 15, 3, 19, 7, 23, 11, 5, 17, 25}));
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(t[0][c] * t[1][c] % 26, 1);
}

TEST(HillCipher, KeyTestIsExactWithoutReduction)
{
    // A key is read as a cell: the whole box is the number, "9/3" is 3 and "3abc" no number.
    for (const char *yes : {"1", "3", "25", " 3", "9/3", "9.0"})
        EXPECT_TRUE(iskeni(QString::fromLatin1(yes))) << yes;
    // 27 and 29 are coprime to 26 but lie above 25, and they are refused rather than reduced to 1
    // and 3. 2 and 13 share a factor with 26.
    for (const char *no : {"27", "29", "-1", "2", "13", "3.5", "", "abc", "0", "3abc", "7/2", "1/2"})
        EXPECT_FALSE(iskeni(QString::fromLatin1(no))) << no;
    EXPECT_EQ(keyValue(QStringLiteral("15/1")), 15);
}

TEST(HillCipher, EncryptAndDecryptWithKnownKeys)
{
    const Key k2{{{1, 2, 0}, {0, 3, 0}, {0, 0, 0}}};
    // The determinant is 3 and its inverse 9. The adjugate {3, -2; 0, 1} times 9 is {27, -18; 0,
    // 9}, which reduces to {1, 8; 0, 9}.
    EXPECT_EQ(inverseKey(k2, 2), (Key{{{1, 8, 0}, {0, 9, 0}, {0, 0, 0}}}));
    EXPECT_EQ(encrypt(k2, 2, QStringLiteral("HI")), QStringLiteral("ZA"));
    EXPECT_EQ(decrypt(k2, 2, QStringLiteral("ZA")), QStringLiteral("HI"));
    // Padding with Z: 13 letters give 13, and the last letter uses only the first column.
    const QString thirteen = QStringLiteral("HELLOWORLDABC");
    const QString cipher = encrypt(k2, 2, thirteen);
    EXPECT_EQ(cipher.size(), 13);
    // The added Z counts 0, so place 13 is 1 * 3 + 2 * 0 = 3, the letter C. The last letter of the
    // completed pair is dropped, which keeps cipher and text equally long.
    EXPECT_EQ(cipher, encrypt(k2, 2, thirteen + QLatin1Char('Z')).left(13));
    EXPECT_EQ(cipher.at(12), letterOf(1 * letterNumber(QLatin1Char('C'))));
    // A key with determinant 27 is invertible mod 26 but not a key of the page.
    const Key k27{{{3, 0, 0}, {0, 9, 0}, {0, 0, 0}}};
    EXPECT_EQ(determinant(k27, 2), 27);
    EXPECT_FALSE(inverseKey(k27, 2));
    // The adjugate of order 3.
    const Key a{{{2, 0, 1}, {1, 1, 0}, {0, 3, 1}}};
    EXPECT_EQ(determinant(a, 3), 5);
    // The adjugate keeps its negative entries; reduction modulo 26 belongs to inverseKey.
    EXPECT_EQ(adjugate(a, 3), (Key{{{1, 3, -1}, {-1, 2, 1}, {3, -6, 2}}}));
}

// Over 10,000 draws: every key's determinant is a unit, its inverse is right, and
// decryption undoes encryption at the full lengths.
TEST(HillCipher, EveryDrawnKeyIsInvertibleAndItsTasksAreRight)
{
    std::mt19937_64 engine(2026);
    std::uniform_real_distribution<double> uniform(0, 1);
    // The lambda refers to the engine, so successive tasks continue one sequence, and the fixed
    // seed makes a failing draw repeatable.
    const RandomSource rnd = [&] { return uniform(engine); };
    int padded = 0;
    for (int draw = 0; draw < 10000; ++draw) {
        const int n = 2 + draw % 2;
        // The size alternates with each draw and the kind of task every two draws, so both sizes
        // occur with both kinds.
        const Task t = draw % 4 < 2 ? drawEncryptTask(rnd, n) : drawDecryptTask(rnd, n);
        ASSERT_TRUE(unitInverse(determinant(t.key, n))) << draw;
        const auto inv = inverseKey(t.key, n);
        ASSERT_TRUE(inv);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                ASSERT_GE((*inv)[i][j], 0);
                ASSERT_LE((*inv)[i][j], 25);
                ASSERT_LE(t.key[i][j], 8);
            }
        ASSERT_EQ(identityTimes(t.key, *inv, n), identity(n));
        const int length = static_cast<int>(t.message.size());
        ASSERT_TRUE(n == 2 ? (length == 13 || length == 14) : (length == 11 || length == 12));
        ASSERT_EQ(t.answer.size(), length);
        for (QChar c : t.answer + t.message)
            ASSERT_TRUE(c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        // Only full blocks can be undone: at lengths 13 and 11 the letters past the end of the
        // last block were cut off, and decryption would need them.
        if (draw % 4 < 2 && length % n == 0) {
            ASSERT_EQ(decrypt(t.key, n, t.answer), t.message);
        }
        // In a decryption task the message is the cipher text and the answer the plain text, so
        // the check encrypts the answer.
        if (draw % 4 >= 2 && length % n == 0) {
            ASSERT_EQ(encrypt(t.key, n, t.answer), t.message);
        }
        if (length % n != 0)
            ++padded;
    }
    // Makes sure that lengths with an incomplete last block really came up often; the round trips
    // above skip them.
    EXPECT_GT(padded, 1000);
}

TEST(HillCipher, TheOneLetterExampleNeverShowsZ)
{
    std::mt19937_64 engine(11);
    std::uniform_real_distribution<double> uniform(0, 1);
    const RandomSource rnd = [&] { return uniform(engine); };
    for (int draw = 0; draw < 10000; ++draw) {
        const OneLetter e = drawOneLetter(rnd);
        ASSERT_NE(e.plain, QLatin1Char('Z'));
        ASSERT_NE(e.cipher, QLatin1Char('Z'));
        ASSERT_EQ(letterNumber(e.cipher), letterNumber(e.plain) * e.key % 26);
        if (e.key == 1) {
            ASSERT_EQ(e.plain, e.cipher);
        }
    }
    // r = 0.99… for the letter gives Z, which becomes I.
    double draws[] = {0, 0.999999};
    int i = 0;
    // The two prepared numbers are used in order, the first for the key and the second for the
    // letter, so this case depends on drawOneLetter asking for no more than two.
    const OneLetter e = drawOneLetter([&] { return draws[i++]; });
    EXPECT_EQ(e.key, 1);
    EXPECT_EQ(e.plain, QLatin1Char('I'));
}

TEST(HillCipher, InverseTrial)
{
    struct Case {
        double a, k;
        InverseTrial::Outcome outcome;
        qint64 x;
    };
    // A trial looks for a whole x with a * x = 26 * k + 1. For a = 3, k = 1 gives 27 / 3 = 9, k =
    // 2 gives 53, which 3 does not divide, and k = -2 gives -51 / 3 = -17. The x is not reduced
    // modulo 26.
    const Case cases[] = {
        {3, 1, InverseTrial::Found, 9},          {3, 2, InverseTrial::NotFound, 0},
        {29, 10, InverseTrial::Found, 9},        {3, -2, InverseTrial::Found, -17},
        {3, 0, InverseTrial::BadK, 0},           {3, 1.5, InverseTrial::BadK, 0},
        {2, 7, InverseTrial::NotFound, 0},       {3, 1e300, InverseTrial::OutOfRange, 0},
        {1e300, 1, InverseTrial::OutOfRange, 0}, {1.5, 1, InverseTrial::BadA, 0},
        {0, 1, InverseTrial::BadA, 0},           {-3, 1, InverseTrial::Found, -9},
    };
    for (const Case &c : cases) {
        const InverseTrial t = inverseTrial(c.a, c.k);
        EXPECT_EQ(t.outcome, c.outcome) << c.a << " " << c.k;
        // x is compared only for a found inverse; the zeros in the other rows are fillers.
        if (c.outcome == InverseTrial::Found) {
            EXPECT_EQ(t.x, c.x) << c.a << " " << c.k;
        }
    }
    EXPECT_EQ(multiplyLetter(7, QLatin1Char('Z')), QLatin1Char('Z'));
    for (int c = 0; c < 12; ++c) {
        // Both factors come from the same column of the table, so multiplying by u and then by v
        // must bring each letter back.
        const int u = UnitInverseTable()[0][c];
        const int v = UnitInverseTable()[1][c];
        for (QChar letter = QLatin1Char('A'); letter <= QLatin1Char('Z'); letter = QChar(letter.unicode() + 1))
            ASSERT_EQ(multiplyLetter(v, multiplyLetter(u, letter)), letter);
    }
}

TEST(HillCipher, PlaintextAnswersAreReadWithoutRegardToCase)
{
    EXPECT_TRUE(answerIsRight(QStringLiteral(" hello "), QStringLiteral("HELLO"), true));
    EXPECT_TRUE(answerIsRight(QStringLiteral("HeLLo"), QStringLiteral("HELLO"), true));
    EXPECT_FALSE(answerIsRight(QStringLiteral("hello"), QStringLiteral("HELLO"), false));
    EXPECT_TRUE(answerIsRight(QStringLiteral("HELLO"), QStringLiteral("HELLO"), false));
    EXPECT_FALSE(answerIsRight(QStringLiteral("  "), QStringLiteral(""), true));
    EXPECT_FALSE(answerIsRight(QStringLiteral("HELL"), QStringLiteral("HELLO"), true));
}

// The cipher and plain texts are read as the box shows them: a pasted carriage return,
// line feed or tab around the letters is a blank like any other, a blank between them
// is a character.
TEST(HillCipher, AnAnswerIsReadAsItsBoxShowsIt)
{
    // Blanks count alike for both kinds of answer, so every spelling is tried with the flag on and
    // off.
    for (const bool plaintext : {false, true})
        for (const QString &answer : {QStringLiteral("HELLO"), QStringLiteral("QZ")}) {
            for (const auto &[name, text] : testsupport::shownSpellings(answer))
                EXPECT_TRUE(answerIsRight(text, answer, plaintext)) << name << ", plain " << plaintext;
            for (const auto &[name, text] :
                 testsupport::shownSpellings(answer.left(1) + QLatin1Char(' ') + answer.mid(1)))
                EXPECT_FALSE(answerIsRight(text, answer, plaintext)) << "a blank inside, " << name;
            for (const auto &[name, text] :
                 testsupport::shownSpellings(answer.left(1) + QLatin1Char('\r') + answer.mid(1)))
                EXPECT_FALSE(answerIsRight(text, answer, plaintext)) << "a line break inside, " << name;
            for (const auto &[name, text] : testsupport::emptySpellings())
                EXPECT_FALSE(answerIsRight(text, answer, plaintext)) << name;
        }
    // The case counts in the cipher text only.
    for (const auto &[name, text] : testsupport::shownSpellings(QStringLiteral("hello"))) {
        EXPECT_TRUE(answerIsRight(text, QStringLiteral("HELLO"), true)) << name;
        EXPECT_FALSE(answerIsRight(text, QStringLiteral("HELLO"), false)) << name;
    }
}

TEST(HillCipher, CalculatorEntriesAndModulus)
{
    // Halves round to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(entryValue(QStringLiteral("2.5")), 2);
    EXPECT_EQ(entryValue(QStringLiteral("3.5")), 4);
    // Entries are cells: "12abc" is no number (once 12); "6/2" is 3, "5/2" rounds to 2.
    EXPECT_FALSE(entryValue(QStringLiteral("12abc")));
    EXPECT_EQ(entryValue(QStringLiteral("6/2")), 3);
    EXPECT_EQ(entryValue(QStringLiteral("5/2")), 2);
    EXPECT_EQ(entryValue(QStringLiteral("")), 0);
    EXPECT_FALSE(entryValue(QStringLiteral("1e30")));
    // The product 12 * 10^18 exceeds the 64-bit limit of about 9.2 * 10^18, so the result is no
    // entry instead of a wrapped number.
    EXPECT_FALSE(mul(Entry(4000000000000000000LL), Entry(3)));
    EXPECT_EQ(entryText(Entry()), QString());
    // The modulus is rounded before the test, so 0.4 counts as zero.
    EXPECT_TRUE(modulusIsZero(QStringLiteral("0.4")));
    EXPECT_TRUE(modulusIsZero(QStringLiteral("")));
    EXPECT_FALSE(modulusIsZero(QStringLiteral("5")));
    EXPECT_FALSE(modulusIsZero(QStringLiteral("-"))); // a sign on its way to a number
    EXPECT_FALSE(modulusValue(QStringLiteral("-")));
    // The sign of a modulus is dropped.
    EXPECT_EQ(modulusValue(QStringLiteral("-5")), 5);
    EXPECT_EQ(residue(Entry(7), 5), 2);
    // A residue lies in 0..4 for modulus 5: -7 % 5 is -2 in C++, and adding 5 gives 3.
    EXPECT_EQ(residue(Entry(-7), 5), 3);
    EXPECT_EQ(residue(Entry(0), 5), 0);
}

} // namespace
