// The chapter-2 question kinds called directly: the image line's text and scorer,
// the proof box's key checks and the edge matrices a parallelogram accepts.

#include "exams/kinds/chapter2/computation.h"
#include "exams/kinds/chapter2/fill_in.h"
#include "exams/kinds/chapter2/geometry.h"
#include "exams/kinds/chapter2/proof.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using namespace exams;
using namespace exams::kinds;

namespace {

// Calls the question functions directly with small fixed inputs and compares the returned text,
// points or verdict, without opening a window or drawing random numbers. Most tests walk a table
// of cases in which each row pairs an input with its expected result. The image-line cases first
// pass through a shared helper that writes four matrix entries into the question's labels, column
// by column, and the formatter and the scorer then read those labels.
void setKeys(platform::FixedArray<QString, 0, 3> &keys, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        keys(i) = texts[i];
}

TEST(Chapter2Kinds, ImageLine)
{
    // The entries are written along the rows, and each matrix is singular, so its image is a line
    // or, for the zero matrix, would shrink to a point. The line follows a nonzero column: 7 0 / 9
    // 0 has the column (7, 9) and the slope 9/7, shown as 1.286.
    struct Case {
        int a11, a12, a21, a22;
        QString line;
    };
    const std::vector<Case> lines = {
        {2, 4, 1, 2, "y=0.5x"}, {0, 0, 3, 5, "x=0"},         {3, 6, 0, 0, "y=0"},       {1, 2, 1, 2, "y=x"},
        {-3, 6, 3, -6, "y=-x"}, {3, 6, -2, -4, "y=-0.667x"}, {7, 0, 9, 0, "y=1.286x"},  {2, 0, 0, 0, "y=0"},
        {1, 2, 2, 4, "y=2x"},   {2, 4, -3, -6, "y=-1.5x"},   {0, -4, 0, 1, "y=-0.25x"}, {3, 0, 2, 0, "y=0.667x"},
    };
    for (const auto &c : lines) {
        kinds::ImageLineQuestion q;
        // The labels go down the columns, so a21 comes before a12.
        setKeys(q.LabCh2T18,
                {QString::number(c.a11), QString::number(c.a21), QString::number(c.a12), QString::number(c.a22)});
        EXPECT_EQ(kinds::imageLineText(q), c.line) << c.a11 << " " << c.a12 << " " << c.a21 << " " << c.a22;
    }

    struct Typed {
        QString text;
        bool right;
    };
    // The answer is compared as text, not as a number: spaces are ignored, but a tab, a capital
    // letter, 0.50 or 1/2 loses both points.
    const std::vector<Typed> typed = {{"y=0.5x", true},  {"y = 0.5 x", true}, {" y=0.5x ", true},
                                      {"Y=0.5X", false}, {"y=.5x", false},    {"y=0.50x", false},
                                      {"y=1/2x", false}, {"", false},         {"y\t=0.5x", false}};
    kinds::ImageLineQuestion p;
    setKeys(p.LabCh2T18, {" 2", " 1", " 4", " 2"}); // rows (2, 4) and (1, 2)
    for (const auto &t : typed) {
        kinds::BoxMark mark = BoxMark::Unmarked;
        EXPECT_EQ(kinds::scoreImageLine(p, t.text, mark), t.right ? 2 : 0) << t.text.toStdString();
        EXPECT_EQ(mark, kinds::markFor(t.right));
    }
    kinds::ImageLineQuestion negative;
    // The column (3, -2) gives -2/3, rounded to -0.667. Only the keyboard's hyphen counts as the
    // minus; the two typographic dashes score 0.
    setKeys(negative.LabCh2T18, {" 3", "-2", " 6", "-4"});
    kinds::BoxMark mark;
    EXPECT_EQ(kinds::scoreImageLine(negative, "y=-0.667x", mark), 2);
    EXPECT_EQ(kinds::scoreImageLine(negative, QString::fromUtf8("y=\u22120.667x"), mark), 0);
    EXPECT_EQ(kinds::scoreImageLine(negative, QString::fromUtf8("y=\u20130.667x"), mark), 0);
}

TEST(Chapter2Kinds, ProofBoxWhileTyping)
{
    struct Case {
        QString text;
        bool message;
    };
    // Numbers from 1 to 7 are accepted, and repeats do not matter. The 8 in "8,1,2" passes until a
    // closing comma is typed, since a number still being typed is not judged. An empty place
    // between two numbers is reported, but a lone comma is not.
    const std::vector<Case> cases = {
        {"8,", true},    {"8,1,2,", true}, {"8,1,2", false}, {"1,2,", false},
        {"1,", false},   {",", false},     {"1,,2,", true},  {"99999,", true},
        {" 3, ", false}, {"7,0,", true},   {"", false},      {"1,2,3,4,5,6,7,1,2,3,4,5,6,7,1,2,3,4,5,6,7,1,", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(proofTextOutOfRange(c.text), c.message) << c.text.toStdString();

    for (const QString &key : QStringList{"0", "5", "9", ","})
        EXPECT_TRUE(proofKeyAllowed(0, key)) << key.toStdString();
    // Full-width digits and commas are refused although they look alike, as is a key without text.
    for (const QString &key : QStringList{"a", "-", " ", QString::fromUtf8("，"), QString::fromUtf8("５"), ""})
        EXPECT_FALSE(proofKeyAllowed(0, key)) << key.toStdString();
    // Editing keys are let through by their key code, although their text is neither a digit nor a
    // comma.
    EXPECT_TRUE(proofKeyAllowed(Qt::Key_Backspace, "\b"));
    EXPECT_TRUE(proofKeyAllowed(Qt::Key_Return, "\r"));
    EXPECT_TRUE(proofKeyAllowed(Qt::Key_Enter, "\r"));
}

TEST(Chapter2Kinds, ParallelogramEdgeMatrices)
{
    const double x[4] = {1, 3, 4, 2}, y[4] = {1, 2, 5, 4};
    // The corners give the edges (2, 1) and (1, 3), which form the matrix columns. Either edge may
    // come first and each may point either way, so 2 * 2 * 2 = 8 matrices are accepted; the
    // comparison also fixes their order.
    EXPECT_EQ("#" + kinds::acceptedEdgeMatrices(std::span<const double, 4>(x), std::span<const double, 4>(y)).join('#')
                  + "#",
              "#2,1,1,3#1,2,3,1#-2,1,-1,3#1,-2,3,-1#-1,-2,-3,-1#-2,-1,-1,-3#-1,2,-3,1#2,-1,1,-3#");
}

// Question 10's transformation as a system: the terms in their letters' columns, a left-out
// term an empty column, the sign between two terms a cell of its own, a leading sign kept.
TEST(Chapter2Kinds, TransformationSystemRow)
{
    // Each row has seven cells and so six separators, whatever terms are left out. A leading minus
    // stays in its term's cell, as in -5b, while a leading plus is dropped, so +5b becomes 5b.
    const struct {
        const char *line, *row;
    } cases[] = {
        {"x = -7a+2b-c", "x|=|-7a|+|2b|-|c"}, {"y = a-b+10c", "y|=|a|-|b|+|10c"}, {"x =    +5b-c", "x|=|||5b|-|c"},
        {"y =    -5b   ", "y|=|||-5b||"},     {"x = 3a      ", "x|=|3a||||"},     {"y =       -c", "y|=|||||-c"},
    };
    // The table writes a bar where the function returns a tab, so the expected text is converted
    // before comparing.
    for (const auto &c : cases)
        EXPECT_EQ(transformationSystemRow(QString::fromLatin1(c.line)),
                  QString::fromLatin1(c.row).replace(QLatin1Char('|'), QLatin1Char('\t')))
            << c.line;
}
} // namespace
