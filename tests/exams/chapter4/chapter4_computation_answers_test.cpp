// The worked answers of questions 11 to 15: each shows its question's own data, the
// reduced form worked out from it and the answer read off that form, under the caption
// its opener names.

#include "support/window_helpers.h"

#include "arith/fraction.h"
#include "exams/answer_form.h"
#include "exams/chapter4/chapter4_computation_answers.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/computation_working.h"
#include "exams/paper_satellites.h"
#include "exams/question_document.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace exams;
using kinds::LinePiece;

namespace {

// Openers built with this key tie a window to the chapter paper. The last window test announces a
// new draw under it to show that windows opened from another paper's opener stay open.
const QString ChapterKey = QStringLiteral("chapter4-fixture");

// (α reads as the mathematical italic 𝛼: the answers slant it from the mathematics face.)
QString plain(const QString &html)
{
    // Qt drops the tags, and the typographic minus U+2212 becomes an ASCII hyphen, so expected
    // strings can be typed with '-'.
    return QTextDocumentFragment::fromHtml(html).toPlainText().replace(QChar(0x2212), QLatin1Char('-'));
}

// The plain text of rich text with every blank and line break removed.
QString compact(const QString &html)
{
    // Starts from plain(), so minus signs are already hyphens. A built-up fraction has no slash in
    // plain text, so its numerator and denominator run together: -1/3 before 𝛼1 reads "-13𝛼1".
    QString text = plain(html);
    text.removeIf([](QChar c) { return c.isSpace() || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; });
    return text;
}

// Question 11 with A's rows and the key's pivot columns.
kinds::MaximalSubsetQuestion subsetQuestion(const std::vector<std::vector<int>> &rows, const std::vector<int> &pivots)
{
    // The question's labels hold texts, so the integers are written as decimal strings. The caller
    // must give at least four rows of five entries, as the subscripts are not range-checked.
    kinds::MaximalSubsetQuestion q;
    // A is stored row by row from index 0: row 3, column 5 (i = 2, j = 4) lands at 5 × 2 + 4 = 14.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j)
            q.LabT21202(5 * i + j) = QString::number(rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    // Slot 0 holds the rank, taken as the number of pivots; the 1-based pivot columns follow from
    // slot 1. Pivots {1, 3} give "2", "1", "3".
    q.LabTJd(0) = QString::number(pivots.size());
    for (std::size_t k = 0; k < pivots.size(); ++k)
        q.LabTJd(static_cast<int>(k) + 1) = QString::number(pivots[k]);
    return q;
}

// Question 15's matrix from its rows; "a" and "b" stand where the paper has them.
kinds::RepresentationData representationData(const std::vector<std::vector<const char *>> &rows)
{
    // The rows are written as on paper but stored column by column in slots 109 to 120. Row 2,
    // column 4 goes to 108 + 2 + 3 × 3 = 119. Row and column run from 1 to suit that formula,
    // hence the -1 on both subscripts.
    kinds::RepresentationData d;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            d(108 + i + 3 * (j - 1)) =
                QString::fromUtf8(rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)]);
    return d;
}

// Fixture for the tests that open answer windows. The tests of the working alone use plain TEST or
// SubsetLines and need no window set-up.
class Chapter4LateAnswers : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so nothing it does to the screen size can replace the fixed
        // size set after it.
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(20490, 11520);
    }
};

} // namespace

// --- Question 11 -------------------------------------------------------------

struct SubsetCase {
    // Serves both as the label in failure messages and as the suffix of the generated test's name,
    // so it must be unique and hold no blanks or punctuation.
    const char *name;
    // Four rows of five entries, as subsetQuestion reads them.
    std::vector<std::vector<int>> rows;
    // 1-based and in increasing order. The same list is the key given to the question, the
    // expected subset and the expected subscripts of every line.
    std::vector<int> pivots;
    // Per line: the expressed column and the coefficients as shown.
    std::vector<std::pair<int, std::vector<const char *>>> lines;
};

// Runs without a window, since the cases go straight to maximalSubsetWorking.
class SubsetLines : public ::testing::TestWithParam<SubsetCase> {};

TEST_P(SubsetLines, EachRemainingColumnIsExpressedWithTheReducedFormsCoefficientsAndTheirSigns)
{
    const SubsetCase &c = GetParam();
    const kinds::MaximalSubsetWorking w = kinds::maximalSubsetWorking(subsetQuestion(c.rows, c.pivots));
    EXPECT_EQ(w.rank, static_cast<int>(c.pivots.size()));
    EXPECT_EQ(w.subset, c.pivots);
    // Asserted rather than expected: the loop below indexes w.lines by the case's count and would
    // read past the end of a shorter list.
    ASSERT_EQ(w.lines.size(), c.lines.size());
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
        EXPECT_EQ(w.lines[k].expressed, c.lines[k].first) << c.name << " line " << k + 1;
        // Coefficients are compared as texts, blanks included, so "-2" and " - 2" count as
        // different. This pins the spacing of the signs as well as the values.
        QStringList expected;
        for (const char *t : c.lines[k].second)
            expected << QString::fromLatin1(t);
        EXPECT_EQ(w.lines[k].coefficients, expected) << c.name << " line " << k + 1;
        // Every line carries the full list of pivot columns, even where a coefficient is zero, so
        // coefficients and subscripts stay paired by position.
        EXPECT_EQ(w.lines[k].subscripts, c.pivots);
    }
}

// The coefficients can be checked on the columns themselves. In rank2, column 3 is (0, 1, -2, -3)
// = -2 × (1, 0, 1, 2) + (2, 1, 0, 1). In rank3, column 5 starts with 1 = -1/3 × 2 + 5/3 × 1 - 10/3
// × 0. A new case must satisfy the same sums in all four rows.
INSTANTIATE_TEST_SUITE_P(Frm4T11, SubsetLines,
                         ::testing::Values(
                             // A negative first coefficient shows as -2 on line 1 but spaced on lines 2 and 3.
                             SubsetCase{"rank2",
                                        {{1, 2, 0, 1, 3}, {0, 1, 1, -1, 2}, {1, 0, -2, 3, -1}, {2, 1, -3, 5, 0}},
                                        {1, 2},
                                        {{3, {"-2", " + 1"}}, {4, {"3", " - 1"}}, {5, {" - 1", " + 2"}}}},
                             SubsetCase{"rank3",
                                        {{2, 1, 0, 3, 1}, {0, 2, 1, 1, 0}, {1, 0, -1, 2, 3}, {0, 3, 3, 0, -5}},
                                        {1, 2, 3},
                                        {{4, {"1", " + 1", " - 1"}}, {5, {" - 1/3", " + 5/3", " - 10/3"}}}},
                             // A column left of a pivot column has 0 on it; a zero is shown, never dropped.
                             SubsetCase{"pivots1and3",
                                        {{1, 2, 0, 1, 1}, {0, 0, 1, 2, 3}, {1, 2, 1, 3, 4}, {2, 4, 1, 4, 5}},
                                        {1, 3},
                                        {{2, {"2", " + 0"}}, {4, {"1", " + 2"}}, {5, {"1", " + 3"}}}},
                             SubsetCase{"rank4",
                                        {{1, 0, 0, 0, 2}, {0, 1, 0, 0, -1}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 3}},
                                        {1, 2, 3, 4},
                                        {{5, {"2", " - 1", " + 0", " + 3"}}}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Frm4T11Layout, PaibianPlacesEachCoefficientBeforeItsSymbolAndSubscript)
{
    // The line is built by hand, so this checks the layout apart from the elimination. Three terms
    // give nine pieces, and the expressed column 4 is not among them: the list begins with the
    // first coefficient.
    kinds::SubsetExpressionLine line;
    line.expressed = 4;
    line.subscripts = {1, 2, 3};
    // The blanks around a sign belong to the coefficient's text and must come through unchanged.
    line.coefficients = {QStringLiteral("1"), QStringLiteral(" + 1"), QStringLiteral(" - 1")};
    const std::vector<LinePiece> expected{
        {LinePiece::Coefficient, QStringLiteral("1")},    {LinePiece::Symbol, QStringLiteral("α")},
        {LinePiece::Subscript, QStringLiteral("1")},      {LinePiece::Coefficient, QStringLiteral(" + 1")},
        {LinePiece::Symbol, QStringLiteral("α")},         {LinePiece::Subscript, QStringLiteral("2")},
        {LinePiece::Coefficient, QStringLiteral(" - 1")}, {LinePiece::Symbol, QStringLiteral("α")},
        {LinePiece::Subscript, QStringLiteral("3")},
    };
    EXPECT_EQ(kinds::paibian(line), expected);
}

TEST_F(Chapter4LateAnswers, Frm4T11ShowsTheMatrixItsReducedFormAndTheExpressions)
{
    // The same data as the rank2 case, now followed through to the window.
    const auto q = subsetQuestion({{1, 2, 0, 1, 3}, {0, 1, 1, -1, 2}, {1, 0, -2, 3, -1}, {2, 1, -3, 5, 0}}, {1, 2});
    // The opener's number makes the caption: 11 gives 第11题解答.
    auto *w = openWorkedAnswer<Frm4T11>(q, AnswerOpener::chapter(ChapterKey, 11));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("第11题解答"));
    const auto &f = w->shownFields();
    EXPECT_EQ(f.value(QStringLiteral("LabT21202(14)")), QStringLiteral("-1"));
    // The two non-zero rows of the reduced form, indexed from 0 along the rows. Its third column,
    // (-2, 1), holds the coefficients of 𝛼3, its fourth, (3, -1), those of 𝛼4.
    const char *B[] = {"1", "0", "-2", "3", "-1", "0", "1", "1", "-1", "2"};
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(f.value(QStringLiteral("B(%1)").arg(k)), QString::fromLatin1(B[k])) << k;
    // With rank 2, rows 3 and 4 of the reduced form, indices 10 to 19, are zero.
    for (int k = 10; k < 20; ++k)
        EXPECT_EQ(f.value(QStringLiteral("B(%1)").arg(k)), QStringLiteral("0")) << k;
    EXPECT_EQ(f.value(QStringLiteral("rank")), QStringLiteral("2"));
    EXPECT_EQ(plain(f.value(QStringLiteral("subset"))), QStringLiteral("𝛼1，𝛼2"));
    // Written as by hand: a coefficient ±1 by its sign alone.
    EXPECT_EQ(compact(f.value(QStringLiteral("expressions"))), QStringLiteral("𝛼3=-2𝛼1+𝛼2𝛼4=3𝛼1-𝛼2𝛼5=-𝛼1+2𝛼2"));
    // Read from the rendered document rather than the fields, so the sentence is checked as it
    // stands once the subset has been put into it.
    const QString text = w->Working->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("为最大无关组中的向量")));
    // A doubled 为 would still pass the check above, because the longer text contains the sentence,
    // so it is ruled out separately.
    EXPECT_FALSE(text.contains(QStringLiteral("为为")));
}

// Every number and sign of the rich text is set in the formulas' face, a sign between
// terms with its blanks; the number of signs between terms.
int signsSetInTheFormulaFace(const QString &html)
{
    // The HTML is loaded into a document because the face is a property of its fragments, runs of
    // text with one character format. The result leaves out a sign that opens an expression: it is
    // checked for its face but not counted.
    QTextDocument shown;
    shown.setHtml(html);
    int signs = 0;
    // Stepping from block to block covers the whole document, including text inside table cells.
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        // Starts afresh in each block, so a blank ending one line cannot pass for the blank before
        // a sign on the next.
        QString previous;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            const QString text = piece.text();
            // Stores this fragment's text and takes the one before it in a single step. It must
            // precede the continue below, or a skipped fragment, such as a lone blank, would never
            // be seen as the predecessor of a sign.
            const QString before = std::exchange(previous, text);
            const bool sign = text.contains(QChar(0x2212)) || text.contains(QLatin1Char('+'));
            // A sign between terms stands after a no-break blank, which is set as the
            // mathematics face's blank (a fragment of its own).
            if (sign && text.size() == 1 && before.endsWith(QChar(0x00A0)))
                ++signs;
            // Fragments with neither sign nor digit, such as letters and the equals sign, are not
            // held to the face. Subscripts are, since they hold digits.
            if (!sign && !std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                continue;
            EXPECT_TRUE(piece.charFormat().fontFamilies().toStringList().contains(widgets::mathFamily()))
                << qPrintable(text);
            // The second form of a sign between terms: blank and sign share one fragment, which
            // must then begin with the no-break blank.
            if (sign && text.size() > 1) {
                ++signs;
                EXPECT_EQ(text.front(), QChar(0x00A0)) << qPrintable(text);
            }
        }
    }
    return signs;
}

// A zero term is left out of an expression, and a fraction is built up, never written
// as "a/b" on the line.
TEST_F(Chapter4LateAnswers, Frm4T11LeavesOutZeroTermsAndBuildsUpFractions)
{
    // Pivots 1 and 3: the working gives column 2 the coefficients 2 and 0, and the window shows 𝛼2
    // = 2𝛼1 without the zero term.
    const auto zero = subsetQuestion({{1, 2, 0, 1, 1}, {0, 0, 1, 2, 3}, {1, 2, 1, 3, 4}, {2, 4, 1, 4, 5}}, {1, 3});
    auto *w = openWorkedAnswer<Frm4T11>(zero, AnswerOpener::chapter(ChapterKey, 11));
    EXPECT_EQ(compact(w->shownFields().value(QStringLiteral("expressions"))),
              QStringLiteral("𝛼2=2𝛼1𝛼4=𝛼1+2𝛼3𝛼5=𝛼1+3𝛼3"));
    // 𝛼4 and 𝛼5 have one plus between terms each, and 𝛼2 has a single term, which makes two.
    EXPECT_EQ(signsSetInTheFormulaFace(w->shownFields().value(QStringLiteral("expressions"))), 2);
    // The first window goes before the second question is opened; w must not be used again until
    // it is assigned below.
    platform::unload<Frm4T11>();
    testsupport::settle();
    const auto fractions =
        subsetQuestion({{2, 1, 0, 3, 1}, {0, 2, 1, 1, 0}, {1, 0, -1, 2, 3}, {0, 3, 3, 0, -5}}, {1, 2, 3});
    w = openWorkedAnswer<Frm4T11>(fractions, AnswerOpener::chapter(ChapterKey, 11));
    const QString expressions = w->shownFields().value(QStringLiteral("expressions"));
    EXPECT_EQ(compact(expressions), QStringLiteral("𝛼4=𝛼1+𝛼2-𝛼3𝛼5=-13𝛼1+53𝛼2-103𝛼3"));
    // Looked for in the plain text, since the HTML itself has a slash in every closing tag.
    EXPECT_FALSE(plain(expressions).contains(QLatin1Char('/')));
    // Two signs between the terms of 𝛼4 and two in 𝛼5. The minus that opens 𝛼5 = -1/3 𝛼1 + ... is
    // not counted.
    EXPECT_EQ(signsSetInTheFormulaFace(expressions), 4);
    // The strings looped over are numerators over 3. The minus of -1/3 and -10/3 stands outside
    // the fraction, so the unsigned fraction is what the HTML must contain.
    for (const char *denominatorOf : {"1", "5", "10"})
        EXPECT_TRUE(expressions.contains(
            QuestionDocument::fractionHtml(QString::fromLatin1(denominatorOf), QStringLiteral("3"))))
            << denominatorOf;
    // The reduced matrix builds up its fractions too.
    EXPECT_FALSE(w->Working->toPlainText().contains(QLatin1Char('/')));
}

// --- Question 12 -------------------------------------------------------------

TEST_F(Chapter4LateAnswers, Frm4T12ShowsTheSystemItsReducedAugmentedMatrixAndTheKeyedSolutions)
{
    // x + z - w = 2, y - z + 2w = 1, and 3 × the second less 2 × the first.
    kinds::FundamentalSystemQuestion q;
    // The augmented matrix row by row, five numbers to a row with the constant last.
    const int B[15] = {1, 0, 1, -1, 2, 0, 1, -1, 2, 1, -2, 3, -5, 8, -1};
    // One label array holds the question and its key: slot 0 the number of basic solutions, 1 to
    // 15 the augmented matrix, 16 to 19 and 20 to 23 the two solutions of the homogeneous system,
    // 28 to 31 the particular one.
    for (int k = 1; k <= 15; ++k)
        q.LabT11Jd(k) = QString::number(B[k - 1]);
    q.LabT11Jd(0) = QStringLiteral("2");
    // The two solutions set (z, w) to (1, 0) and (0, 1). With z = 1 and w = 0, x + z - w = 0 gives
    // x = -1 and y - z + 2w = 0 gives y = 1.
    const char *keys[] = {"-1", "1", "1", "0", "1", "-2", "0", "1"};
    for (int k = 0; k < 8; ++k)
        q.LabT11Jd(16 + k) = QString::fromLatin1(keys[k]);
    // With z = w = 0 the constants are read off directly: x = 2, y = 1.
    const char *eta[] = {"2", "1", "0", "0"};
    for (int k = 0; k < 4; ++k)
        q.LabT11Jd(28 + k) = QString::fromLatin1(eta[k]);

    // A comprehensive opener puts that paper's name and the question's number there, 9, into the
    // caption, not the template's own 12.
    auto *w = openWorkedAnswer<Frm4T12>(q, AnswerOpener::comprehensive(QStringLiteral("Frmzonghe"), 9));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合测试题第9题解答"));
    const auto &f = w->shownFields();
    // The first two rows are already reduced; the third depends on them and becomes zero.
    const char *R[15] = {"1", "0", "1", "-1", "2", "0", "1", "-1", "2", "1", "0", "0", "0", "0", "0"};
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(f.value(QStringLiteral("B(%1)").arg(k)), QString::number(B[k - 1])) << k;
        EXPECT_EQ(f.value(QStringLiteral("R(%1)").arg(k)), QString::fromLatin1(R[k - 1])) << k;
    }
    EXPECT_EQ(f.value(QStringLiteral("count")), QStringLiteral("2"));
    // The eight key texts hold both solutions one after the other: k = 1 reads keys[0] for the
    // first and keys[4] for the second.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(f.value(QStringLiteral("xi1(%1)").arg(k)), QString::fromLatin1(keys[k - 1]));
        EXPECT_EQ(f.value(QStringLiteral("xi2(%1)").arg(k)), QString::fromLatin1(keys[k + 3]));
    }
    EXPECT_EQ(f.value(QStringLiteral("eta")), QStringLiteral("(2, 1, 0, 0)"));
    // The missing y keeps its place: its sign and its letter become two empty tab cells, so equal
    // unknowns stand under each other. A coefficient 1 shows no digit.
    EXPECT_EQ(f.value(QStringLiteral("equation(1)")), QStringLiteral("x\t\t\t+\tz\t-\tw\t=\t2"));
}

TEST(Frm4T12Working, TheShownReducedFormIsTheOneTheKeyWasDerivedFrom)
{
    // A fixed seed makes the 200 draws the same on every run, so a failing n can be found again.
    platform::seedRandom(4012);
    for (int n = 0; n < 200; ++n) {
        const kinds::FundamentalSystemQuestion q = kinds::drawFundamentalSystem();
        const kinds::FundamentalSystemWorking w = kinds::fundamentalSystemWorking(q);
        for (int k = 1; k <= 15; ++k)
            ASSERT_EQ(w.reduced(k), q.systemReduced(k - 1)) << n << ' ' << k;
        // The shown solutions solve the shown system.
        for (int i = 0; i < 3; ++i) {
            // Running sums of row i times each solution, kept as exact fraction texts so that no
            // rounding can hide an error.
            std::string h1, h2, p;
            for (int j = 1; j <= 4; ++j) {
                const std::string a = w.augmented(5 * i + j).toStdString();
                h1 = arith::FracAddMul(h1, a, w.xi1(j).toStdString());
                h2 = arith::FracAddMul(h2, a, w.xi2(j).toStdString());
                p = arith::FracAddMul(p, a, w.eta(j).toStdString());
            }
            EXPECT_EQ(h1, "0");
            EXPECT_EQ(h2, "0");
            // The constant of row i is the fifth entry of its row, at 5i + 5, which the particular
            // solution must reproduce.
            EXPECT_EQ(p, w.augmented(5 * i + 5).toStdString());
        }
    }
}

// --- Questions 13 and 14 -----------------------------------------------------

TEST_F(Chapter4LateAnswers, Frm4T13ReducesTheBasisWithBetaAndReadsTheCoordinatesOffTheLastColumn)
{
    // α1 = (2, 1, 0), α2 = (0, 1, 1), α3 = (1, 0, 1), β = (1, 0, 0): β = (α1 - α2 + α3)/3.
    kinds::BasisCoordinatesQuestion q;
    // The basis is stored vector by vector in slots 62 to 70, so the first component of α3 is at
    // 62 + 6 = 68, the slot checked at the end.
    const int entries[9] = {2, 1, 0, 0, 1, 1, 1, 0, 1};
    for (int k = 0; k < 9; ++k)
        q.LabT3501(62 + k) = QString::number(entries[k]);
    // β's components have slots of their own, 74 to 76, apart from the basis.
    q.LabT3501(74) = QStringLiteral("1");
    q.LabT3501(75) = QStringLiteral("0");
    q.LabT3501(76) = QStringLiteral("0");
    auto *w = openWorkedAnswer<Frm4T13>(q, AnswerOpener::chapter(ChapterKey, 13));
    const auto &f = w->shownFields();
    // Shown row by row with the vectors as columns, unlike the storage: the first row (2, 0, 1, 1)
    // collects the first components of α1, α2, α3 and β.
    const char *G[12] = {"2", "0", "1", "1", "1", "1", "0", "0", "0", "1", "1", "0"};
    // The left block is the identity, so entries 4, 8 and 12 are the coordinates. First components
    // confirm them: 1/3 × 2 - 1/3 × 0 + 1/3 × 1 = 1.
    const char *R[12] = {"1", "0", "0", "1/3", "0", "1", "0", "-1/3", "0", "0", "1", "1/3"};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(f.value(QStringLiteral("G(%1)").arg(k)), QString::fromLatin1(G[k - 1])) << k;
        EXPECT_EQ(f.value(QStringLiteral("R(%1)").arg(k)), QString::fromLatin1(R[k - 1])) << k;
    }
    EXPECT_EQ(f.value(QStringLiteral("coordinates")), QStringLiteral("(1/3, -1/3, 1/3)"));
    EXPECT_EQ(f.value(QStringLiteral("LabT3501(68)")), QStringLiteral("1"));
}

TEST_F(Chapter4LateAnswers, Frm4T14ReducesABToEPAndShowsP)
{
    // A's columns (1, 0, 0), (1, 1, 0), (0, 0, 1); B's (2, 1, 0), (0, 1, 1), (1, 0, 1).
    kinds::TransitionMatrixQuestion q;
    // Both bases are given vector by vector, A from slot 83 and B from slot 94.
    const int a[9] = {1, 0, 0, 1, 1, 0, 0, 0, 1};
    const int b[9] = {2, 1, 0, 0, 1, 1, 1, 0, 1};
    for (int k = 0; k < 9; ++k) {
        q.LabT3501(83 + k) = QString::number(a[k]);
        q.LabT3501(94 + k) = QString::number(b[k]);
    }
    auto *w = openWorkedAnswer<Frm4T14>(q, AnswerOpener::chapter(ChapterKey, 14));
    const auto &f = w->shownFields();
    // The block [A | B] row by row, six entries to a row: the first row is (1, 1, 0) from A and
    // (2, 0, 1) from B.
    const int C[18] = {1, 1, 0, 2, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0, 1, 1};
    for (int k = 1; k <= 18; ++k)
        EXPECT_EQ(f.value(QStringLiteral("C(%1)").arg(k)), QString::number(C[k - 1])) << k;
    // P row by row, the right block once A has become E. Here one step is enough, row 1 less row
    // 2: (2, 0, 1) - (1, 1, 0) = (1, -1, 1).
    const int P[9] = {1, -1, 1, 1, 1, 0, 0, 1, 1};
    for (int k = 1; k <= 9; ++k)
        EXPECT_EQ(f.value(QStringLiteral("P(%1)").arg(k)), QString::number(P[k - 1])) << k;
    // Samples of the left block of the reduced form: with six entries to a row, R(1) and R(8) lie
    // on the diagonal, and R(2), which was 1 in C, is now 0.
    EXPECT_EQ(f.value(QStringLiteral("R(1)")), QStringLiteral("1"));
    EXPECT_EQ(f.value(QStringLiteral("R(8)")), QStringLiteral("1"));
    EXPECT_EQ(f.value(QStringLiteral("R(2)")), QStringLiteral("0"));
}

TEST(Frm4T13And14Working, TheShownAnswersAreThePapersKeys)
{
    platform::seedRandom(4013);
    for (int n = 0; n < 200; ++n) {
        const kinds::BasisCoordinatesQuestion q13 = kinds::drawBasisCoordinates();
        const kinds::BasisCoordinatesWorking w13 = kinds::basisCoordinatesWorking(q13);
        // The working counts from 1 and the paper's key from 0, so the same entry differs by one
        // in index. The texts must agree, not just the values.
        for (int i = 1; i <= 3; ++i)
            ASSERT_EQ(w13.coordinates(i), q13.LabT13Jd(i - 1)) << n;
        const kinds::TransitionMatrixQuestion q14 = kinds::drawTransitionMatrix();
        const kinds::TransitionMatrixWorking w14 = kinds::transitionMatrixWorking(q14);
        for (int k = 1; k <= 9; ++k)
            ASSERT_EQ(w14.P(k), q14.LabT14Jd(k - 1)) << n;
    }
}

// --- Question 15 -------------------------------------------------------------

TEST_F(Chapter4LateAnswers, Frm4T15EliminatesSymbolicallyAndStatesTheThreeConditions)
{
    kinds::ParameterRepresentationQuestion q;
    // Elimination by hand: row 2 less twice row 1 is (0, -3, -2a+1, b-6). Row 3 less row 1 is (0,
    // -1, -a+2, -1), and less a third of the new row 2 it is (0, 0, -1/3a+5/3, -1/3b+1). The last
    // row vanishes for a = 5 and b = 3.
    q.LabT3501 = representationData({{"1", "2", "a", "3"}, {"2", "1", "1", "b"}, {"1", "1", "2", "2"}});
    auto *w = openWorkedAnswer<Frm4T15>(q, AnswerOpener::chapter(ChapterKey, 15));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("第15题解答"));
    const auto &f = w->shownFields();
    const char *after[12] = {"1", "2", "a", "3", "0", "-3", "-2a+1", "b-6", "0", "0", "-1/3a+5/3", "-1/3b+1"};
    // Labels 1 to 12 show the given matrix and 13 to 24 the eliminated one, both row by row, hence
    // the offset 12.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(f.value(QStringLiteral("LabT415(%1)").arg(12 + k)), QString::fromLatin1(after[k - 1])) << k;
    EXPECT_EQ(f.value(QStringLiteral("LabT415(3)")), QStringLiteral("a"));
    EXPECT_EQ(f.value(QStringLiteral("LabT415(8)")), QStringLiteral("b"));
    // The three cases follow from the last row. With a = 5 and b ≠ 3 it reads 0 = non-zero, so no
    // combination exists; with a ≠ 5 there is exactly one; with a = 5 and b = 3 it is zero and
    // there are infinitely many.
    EXPECT_EQ(f.value(QStringLiteral("Label1(31)")), QStringLiteral("a = 5 且 b ≠ 3"));
    EXPECT_EQ(f.value(QStringLiteral("Label1(36)")), QStringLiteral("a ≠ 5"));
    EXPECT_EQ(f.value(QStringLiteral("Label1(41)")), QStringLiteral("a = 5 且 b = 3"));
    // The first case has two keys, the second one and the third two. They are written as typed,
    // with <> for ≠.
    const char *keys[5] = {"a=5", "b<>3", "a<>5", "a=5", "b=3"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(w->LabT15Jd()(k), QString::fromLatin1(keys[k]));
    EXPECT_TRUE(w->Working->toPlainText().contains(QStringLiteral("线性表示，且表示式不惟一。")));
}

// A root such as 7/2 stands built up in the three conditions, never as "7/2" on the line.
TEST_F(Chapter4LateAnswers, Frm4T15BuildsUpAFractionalRoot)
{
    platform::seedRandom(415);
    // Draws papers until one has a fraction as root a0 or b0, the only kind that can show the
    // layout in question.
    for (int n = 0; n < 2000; ++n) {
        const kinds::ParameterRepresentationQuestion q = kinds::drawParameterRepresentation();
        const kinds::RepresentationWorking working = kinds::representationWorking(q.LabT3501);
        if (!working.a0.contains(QLatin1Char('/')) && !working.b0.contains(QLatin1Char('/')))
            continue;
        auto *w = openWorkedAnswer<Frm4T15>(q, AnswerOpener::chapter(ChapterKey, 15));
        const QString shown = w->Working->toPlainText();
        EXPECT_FALSE(shown.contains(QLatin1Char('/'))) << qPrintable(shown);
        for (const char *sentence : {"不能由向量组", "且表示式惟一；", "且表示式不惟一。"})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(sentence))) << sentence;
        // The condition keeps its blue; the fraction's bar is drawn.
        const QString html = w->Working->toHtml();
        EXPECT_TRUE(html.contains(QStringLiteral("border-top")) || html.contains(QStringLiteral("border-top-width")))
            << qPrintable(html);
        // The scorer's keys are the fractions as typed.
        EXPECT_EQ(w->LabT15Jd()(2), QStringLiteral("a<>") + working.a0);
        // One such paper settles the matter, so the remaining draws are skipped.
        return;
    }
    // Reached only when none of the 2000 draws had a fractional root. Without it the test would
    // pass having checked nothing.
    FAIL() << "no paper with a fractional root";
}

TEST_F(Chapter4LateAnswers, Frm4T15WithoutADrawnPaperSaysSo)
{
    // A default-constructed question has no matrix to eliminate. The window must still open, show
    // just the notice and leave the first key empty.
    auto *w =
        openWorkedAnswer<Frm4T15>(kinds::ParameterRepresentationQuestion{}, AnswerOpener::chapter(ChapterKey, 15));
    EXPECT_EQ(w->Working->toPlainText().trimmed(), QStringLiteral("尚未生成试卷"));
    EXPECT_TRUE(w->LabT15Jd()(0).isEmpty());
}

TEST(Frm4T15Working, ALastPivotWithoutConstantGivesZero)
{
    // Row 3 after elimination: (0, 0, 3a, ...): a0 = 0 and case 2's key is a<>0.
    // (1, 1, a, 1), (1, 2, 0, b), (1, 3, a, 1): row 3 - row 1 = (0, 2, 0, 0), less
    // 2 × (row 2 - row 1) = (0, 2, -2a, 2b - 2) gives (0, 0, 2a, -2b + 2).
    const auto w = kinds::representationWorking(
        representationData({{"1", "1", "a", "1"}, {"1", "2", "0", "b"}, {"1", "3", "a", "1"}}));
    // Entry 11 is row 3, column 3 of the eliminated matrix, counted along rows of four. 2a has no
    // constant, so its root is plain "0", and -2b + 2 = 0 gives b0 = 1.
    EXPECT_EQ(w.after(11), QStringLiteral("2a"));
    EXPECT_EQ(w.a0, QStringLiteral("0"));
    EXPECT_EQ(w.LabT15Jd(2), QStringLiteral("a<>0"));
    EXPECT_EQ(w.b0, QStringLiteral("1"));
}

// --- The comprehensive paper's instances ------------------------------------

TEST_F(Chapter4LateAnswers, TheTemplatesExplainTheComprehensivePapersOwnInstances)
{
    platform::seedRandom(2646);
    for (int round = 0; round < 5; ++round) {
        const ComprehensivePaper paper = drawComprehensivePaper();
        // One opener serves all three windows. Its key ties them to the comprehensive paper, which
        // the closing checks below depend on.
        const auto opener = AnswerOpener::comprehensive(comprehensivePaperKey(), 14);
        auto *w11 = openWorkedAnswer<Frm4T11>(paper.templates.t38.question, opener);
        EXPECT_EQ(w11->windowTitle(), QStringLiteral("综合测试题第14题解答"));
        // All twenty entries are compared, so the window must show the matrix of this very paper
        // rather than one of an earlier round.
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(w11->shownFields().value(QStringLiteral("LabT21202(%1)").arg(k)),
                      paper.templates.t38.question.LabT21202(k));
        EXPECT_EQ(w11->shownFields().value(QStringLiteral("rank")), paper.templates.t38.question.LabTJd(0));
        auto *w12 = openWorkedAnswer<Frm4T12>(paper.templates.t39.question, opener);
        EXPECT_EQ(w12->shownFields().value(QStringLiteral("count")), paper.templates.t39.question.LabT11Jd(0));
        auto *w13 = openWorkedAnswer<Frm4T13>(paper.templates.t40.question, opener);
        EXPECT_EQ(w13->shownFields().value(QStringLiteral("coordinates")),
                  QStringLiteral("(%1, %2, %3)")
                      .arg(paper.templates.t40.question.LabT13Jd(0), paper.templates.t40.question.LabT13Jd(1),
                           paper.templates.t40.question.LabT13Jd(2)));
        // A new comprehensive paper closes them; a new chapter paper does not.
        announceNewDraw(ChapterKey);
        EXPECT_NE(platform::peek<Frm4T11>(), nullptr);
        // This closes the windows, so w11, w12 and w13 must not be used after it, and the next
        // round starts with none open.
        announceNewDraw(comprehensivePaperKey());
        EXPECT_EQ(platform::peek<Frm4T11>(), nullptr);
        EXPECT_EQ(platform::peek<Frm4T12>(), nullptr);
        EXPECT_EQ(platform::peek<Frm4T13>(), nullptr);
    }
}
