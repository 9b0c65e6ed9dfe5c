// One table of spellings a student may type or paste into a box, through every reader
// of the papers that turns a box into a number: each must find the same number, or the
// same lack of one, so a box is right or wrong by what it shows.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/chapter2/geometry.h"
#include "exams/kinds/chapter3/figures.h"
#include "exams/kinds/chapter4/geometry.h"
#include "exams/kinds/chapter5/geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

namespace exams::kinds {
namespace {

struct Spelling {
    const char16_t *text;
    std::optional<double> number; // what the box holds, when it holds a number
    const char *reduced;          // its fraction normal form, "" when it is no fraction
};

const QString kZeros400 = QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1");

const Spelling kSpellings[] = {
    {u"\r9", 9, "9"},
    {u"\n9", 9, "9"},
    {u"\t9", 9, "9"},
    {u"9\r\n", 9, "9"},
    {u"\u30009\u3000", 9, "9"},
    {u"\u3000-9 ", -9, "-9"},
    {u"1e-400", std::nullopt, ""},
    {u"-1e-400", std::nullopt, ""},
    {u"0.1e-330", std::nullopt, ""},
    {u"1e400", std::nullopt, ""},
    {u"1/2", 1, "1/2"},
    {u"-1/2", -1, "-1/2"},
    {u"\u22121/2", std::nullopt, ""},    // U+2212 is no minus sign a box reads
    {u"\uff11\uff12", std::nullopt, ""}, // full-width digits are no digits
    {u"", std::nullopt, ""},
    {u"x", std::nullopt, ""},
};

// A reader of a numeric box: whether the typed text answers the whole-number key.
using Reader = std::function<bool(const QString &typed, int key)>;

struct NamedReader {
    const char *name;
    Reader reader;
    bool fractions = false; // reads "1/2" as one half, where its question asks for a fraction
};

std::vector<NamedReader> readers()
{
    std::vector<NamedReader> r;
    r.emplace_back("numberInBox", [](const QString &t, int key) {
        const auto v = numberInBox(t);
        return v && *v == key;
    });
    r.emplace_back("chapter 1 valueEquals", [](const QString &t, int key) { return valueEquals(t, key); });
    r.emplace_back("chapter 3 question 17", [](const QString &t, int key) {
        FaceTransformQuestion q;
        q.matrix = 1;
        q.entries(0) = key;
        q.entries(1) = 1;
        q.entries(2) = 1;
        q.entries(3) = 0;
        const std::array<QString, 4> typed{t, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")};
        std::array<BoxMark, 4> marks{};
        return scoreFaceTransform(q, typed, marks) == 5;
    });
    r.emplace_back("chapter 4 figure boxes", [](const QString &t, int key) { return figureBoxRight(t, key); });
    r.emplace_back(
        "chapter 5 question 16",
        [](const QString &t, int key) {
            EigenPictureQuestion q;
            q.Ch5Q16Matrix(0) = key;
            q.Ch5Q16Matrix(1) = 1;
            q.Ch5Q16Matrix(3) = key;
            q.subQuestion = 1;
            const std::array<QString, 1> typed{t};
            std::array<BoxMark, 1> marks{};
            return q.score(typed, marks) == 5;
        },
        true);
    return r;
}

TEST(NumberReading, EveryPaperReaderReadsEverySpellingAlike)
{
    for (const auto &[name, reader, fractions] : readers()) {
        for (const Spelling &s : kSpellings) {
            const QString typed = QString::fromUtf16(s.text);
            // Against a key of 0 only a box holding 0 is right: "\r9" and "1e-400" are not.
            EXPECT_FALSE(reader(typed, 0)) << name << ": " << typed.toStdString();
            if (s.number && !(fractions && typed.contains(QLatin1Char('/')))) {
                EXPECT_TRUE(reader(typed, int(*s.number))) << name << ": " << typed.toStdString();
            }
        }
        EXPECT_FALSE(reader(kZeros400, 0)) << name << ": 0.(400 zeros)1";
        EXPECT_TRUE(reader(QStringLiteral("\r0"), 0)) << name;
    }
}

TEST(NumberReading, TheTestAndTheValueAgree)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        EXPECT_EQ(beginsWithNumber(platform::trimBlanks(typed).toStdString()), s.number.has_value())
            << typed.toStdString();
        EXPECT_EQ(numberInBox(typed), s.number) << typed.toStdString();
        EXPECT_EQ(typedValue(typed), s.number) << typed.toStdString();
        EXPECT_EQ(reducedAnswer(platform::trimBlanks(typed)), QString::fromLatin1(s.reduced)) << typed.toStdString();
        if (*s.reduced) {
            EXPECT_TRUE(answerMatches(Comparison::Reduced, typed, QString::fromLatin1(s.reduced)));
        }
        EXPECT_FALSE(answerMatches(Comparison::Reduced, typed, QStringLiteral("0"))) << typed.toStdString();
    }
}

// The true/false boxes of chapter 1 take 0 only when the box shows "0".
TEST(NumberReading, ATruthBoxShowingZeroIsZero)
{
    for (const QString &zero :
         {QStringLiteral("0"), QStringLiteral("\r0"), QStringLiteral("0\r\n"), QStringLiteral("\u30000\t")})
        EXPECT_TRUE(truthEquals(zero, 0)) << zero.toStdString();
    for (const QString &other : {QStringLiteral("\r9"), QStringLiteral("1e-400"), QStringLiteral("0.0"), QString()})
        EXPECT_FALSE(truthEquals(other, 0)) << other.toStdString();
    EXPECT_TRUE(truthEquals(QStringLiteral("\r1"), 1));
}

// Question 17 of chapter 2: a vertex box that holds no number is no vertex at 0.
TEST(NumberReading, AParallelogramVertexWithoutANumberIsNoVertex)
{
    ParallelogramQuestion q;
    q.LabCh2T17(0) = QStringLiteral(" 1");
    q.LabCh2T17(1) = QStringLiteral(" 0");
    q.LabCh2T17(2) = QStringLiteral(" 0");
    q.LabCh2T17(3) = QStringLiteral(" 1");
    // (0,1), (1,3), (3,4), (2,2): P1P3 = P1P2 + P1P4, no side along an axis.
    const std::array<double, 4> x{0, 1, 3, 2}, y{1, 3, 4, 2};
    const QStringList accepted = acceptedEdgeMatrices(x, y);
    ASSERT_FALSE(accepted.isEmpty());
    const QStringList b = accepted.front().split(QLatin1Char(','));
    ASSERT_EQ(b.size(), 4);
    const int area = std::abs(b[0].toInt() * b[3].toInt() - b[1].toInt() * b[2].toInt());
    auto score = [&](const QString &x1, const QString &typedArea) {
        const std::array<QString, 8> vertices{x1,
                                              QStringLiteral("1"),
                                              QStringLiteral("1"),
                                              QStringLiteral("3"),
                                              QStringLiteral("3"),
                                              QStringLiteral("4"),
                                              QStringLiteral("2"),
                                              QStringLiteral("2")};
        const std::array<QString, 5> edges{b[0], b[2], b[1], b[3], typedArea};
        ParallelogramMarks marks;
        return scoreParallelogram(q, vertices, edges, marks);
    };
    const QString rightArea = QString::number(area);
    EXPECT_EQ(score(QStringLiteral("0"), rightArea), 10);
    EXPECT_EQ(score(QStringLiteral("\r0"), QStringLiteral("\r") + rightArea), 10);
    EXPECT_EQ(score(QStringLiteral("\u30000\u3000"), rightArea), 10);
    for (const QString &noNumber : {QStringLiteral("x"), QString(), QStringLiteral("1e-400"), QStringLiteral("\uff10")})
        EXPECT_EQ(score(noNumber, rightArea), 0) << noNumber.toStdString();
    EXPECT_EQ(score(QStringLiteral("0"), QStringLiteral("x")), 8);
}

} // namespace
} // namespace exams::kinds
