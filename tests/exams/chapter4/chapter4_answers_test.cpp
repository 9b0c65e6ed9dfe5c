// The worked answers of chapter-4 questions 1 to 10 on fixture questions handed over
// as the chapter paper or the comprehensive paper hands them: the verdicts of the
// statement banks, the determinant of question 5, the working of the fill-in
// questions, and the caption each opener names.

#include "support/window_helpers.h"

#include "exams/answer_form.h"
#include "exams/chapter4/chapter4_answers.h"
#include "exams/chapter4/chapter4_openers.h"
#include "exams/kinds/chapter4/working.h"
#include "exams/question_document.h"
#include "platform/twips.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace exams;

namespace {

// Handed to AnswerOpener::comprehensive, after which the caption starts with 综合测试题; openers made
// by chapterOpener give a caption without that prefix.
const QString ComprehensiveKey = QStringLiteral("comprehensive");

// The number passed here is the one the caption carries, so 9 gives 第9题解答.
AnswerOpener chapterOpener(int q) { return AnswerOpener::chapter(chapter4PaperKey(), q); }

// Each window test fills a question struct by hand, opens its form through openWorkedAnswer, then
// checks the same answer twice: as named values in shownFields() and as running text in Working.
// Checks that need no window call kinds::workedFields or kinds::workThreeVectorBasis directly on
// the struct.
class Frm4TAnswers : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // Fixes the screen before a test body opens a window, so layout does not depend on the
        // machine. At 15 twips to the pixel this is 1024 by 768.
        platform::setScreenSizeTwipsForTest(15360, 11520);
    }
    // What the student reads, with the typed minus sign as "-".
    static QString readText(const AnswerForm *window)
    {
        // toPlainText() returns a new string, so the replacement leaves the document itself
        // untouched. Expected texts can then be written with the ASCII "-".
        return window->Working->toPlainText().replace(QChar(0x2212), QLatin1Char('-'));
    }
};

// Fills consecutive elements starting at index first: nine texts from 32 on land in 32 to 40. The
// array needs an operator()(int) that yields something assignable, and the caller must keep first
// plus the count inside its range. Elements outside the run keep their old text.
template <class Array> void setTexts(Array &array, int first, std::initializer_list<const char *> texts)
{
    int i = first;
    for (const char *t : texts)
        array(i++) = QString::fromUtf8(t);
}

// One row of question 1: the statement's number, the raw key text, the numbered conclusion that
// must be cited, and the verdict expected for that key.
struct StatementCase {
    int statement;
    const char *key;
    const char *cite;
    const char *verdict;
};

TEST_F(Frm4TAnswers, Question1HighlightsTheDecidingConclusionAndGivesTheVerdictOfTheKey)
{
    // The citation follows the statement while the verdict follows the key. Statement 7 shows this
    // by appearing twice: key "1" gives 正确的。 and key " 1" gives 错误的。, both citing (3).
    const StatementCase cases[] = {
        {1, "1", "(1)", "正确的。"},
        {2, "0", "(1)", "错误的。"},
        {3, "0", "(1)", "错误的。"},
        {4, "1", "(2)", "正确的。"},
        {5, "0", "(2)", "错误的。"},
        {6, "0", "(3)", "错误的。"},
        {7, "1", "(3)", "正确的。"},
        {8, "0", "(4)", "错误的。"},
        {9, "0", "(4)", "错误的。"},
        // Only the exact text "1" is true.
        {7, " 1", "(3)", "错误的。"},
    };
    for (const StatementCase &c : cases) {
        SCOPED_TRACE(c.statement);
        kinds::DependenceStatementQuestion q;
        q.statement = c.statement;
        q.LabT1Jd = QString::fromUtf8(c.key);
        auto *w = openWorkedAnswer<Frm4T1>(q, chapterOpener(1));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("第1题解答"));
        const auto &shown = w->shownFields();
        EXPECT_EQ(shown.value(QStringLiteral("cite")), QString::fromUtf8(c.cite));
        EXPECT_EQ(shown.value(QStringLiteral("verdict")), QString::fromUtf8(c.verdict));
        // Exactly one of the four mark fields may be filled, the one whose number is cited. With
        // cite "(3)", mark3 must be non-empty and mark1, mark2 and mark4 must be empty.
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(shown.value(QStringLiteral("mark%1").arg(m)).isEmpty(),
                      QStringLiteral("(%1)").arg(m) != QString::fromUtf8(c.cite))
                << m;
        // Checks that the field values really reach the sentence the student reads, not just the
        // field table.
        EXPECT_TRUE(readText(w).contains(QStringLiteral("由") + shown.value(QStringLiteral("cite"))
                                         + QStringLiteral("可知，本题的结论是") + QString::fromUtf8(c.verdict)));
        // The next round opens the same form type with another statement, so this one is unloaded
        // first. Neither w nor shown may be used after this line.
        platform::unload<Frm4T1>();
    }
}

TEST_F(Frm4TAnswers, Questions2And4CiteTheirBanksRulesAndTheComprehensivePaperNamesItsNumber)
{
    // Every statement of both banks cites a conclusion, and the verdict follows the
    // banks' truth.
    for (int k = 1; k <= 11; ++k) {
        kinds::RankStatementQuestion q;
        q.statement = k;
        // The key is taken from the bank's own truth function, so a verdict that disagrees with
        // the bank fails for the statement number printed. LabT2Jd is indexed and its element 0
        // holds the key, whereas LabT4Jd below is a single text.
        q.LabT2Jd(0) = kinds::rankStatementTrue(k) ? QStringLiteral("1") : QStringLiteral("0");
        const auto f = kinds::workedFields(q);
        EXPECT_FALSE(f.value(QStringLiteral("cite")).isEmpty()) << k;
        EXPECT_EQ(f.value(QStringLiteral("verdict")) == QStringLiteral("正确的。"), kinds::rankStatementTrue(k)) << k;
    }
    for (int k = 1; k <= 9; ++k) {
        kinds::SolutionStatementQuestion q;
        q.statement = k;
        q.LabT4Jd = kinds::solutionStatementTrue(k) ? QStringLiteral("1") : QStringLiteral("0");
        const auto f = kinds::workedFields(q);
        EXPECT_FALSE(f.value(QStringLiteral("cite")).isEmpty()) << k;
        EXPECT_EQ(f.value(QStringLiteral("verdict")) == QStringLiteral("正确的。"), kinds::solutionStatementTrue(k))
            << k;
    }

    kinds::RankStatementQuestion q2;
    q2.statement = 11; // m > n: dependent
    q2.LabT2Jd(0) = QStringLiteral("1");
    // The opener's number decides the caption: this is question 2 of the chapter, but it sits at
    // place 7 in the comprehensive paper and must be titled so.
    auto *w2 = openWorkedAnswer<Frm4T2>(q2, AnswerOpener::comprehensive(ComprehensiveKey, 7));
    EXPECT_EQ(w2->windowTitle(), QStringLiteral("综合测试题第7题解答"));
    EXPECT_EQ(w2->shownFields().value(QStringLiteral("cite")), QStringLiteral("(5)"));
    EXPECT_TRUE(readText(w2).contains(QStringLiteral("本题的结论是正确的。")));

    kinds::SolutionStatementQuestion q4;
    q4.statement = 1; // only the zero solution does not make Ax = b solvable
    q4.LabT4Jd = QStringLiteral("0");
    auto *w4 = openWorkedAnswer<Frm4T4>(q4, AnswerOpener::comprehensive(ComprehensiveKey, 9));
    EXPECT_EQ(w4->windowTitle(), QStringLiteral("综合测试题第9题解答"));
    EXPECT_EQ(w4->shownFields().value(QStringLiteral("cite")), QStringLiteral("(1)"));
    EXPECT_TRUE(readText(w4).contains(QStringLiteral("由(1)可知，本题的说法是错误的。")));
}

TEST_F(Frm4TAnswers, Question3ShowsTheComponentsAsThePaperDoesAndTheRankOfTheTwoSolutions)
{
    kinds::SolutionPairQuestion dependent;
    dependent.LabT3302(1) = QStringLiteral("5*4");
    // Indexes 3 to 6 hold ξ1 = (1, -7, 0, 2) and 7 to 10 hold ξ2 = (2, -14, 0, 4). LabT3302(8) is
    // therefore the second component of ξ2, -14.
    setTexts(dependent.LabT3302, 3, {"1", "-7", "0", "2", "2", "-14", "0", "4"}); // ξ2 = 2ξ1
    dependent.LabT3Jd = QStringLiteral("0");
    auto *w = openWorkedAnswer<Frm4T3>(dependent, chapterOpener(3));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("LabT3302(8)")), QStringLiteral("-14"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("rank")), QStringLiteral("1"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("dependence")), QStringLiteral("线性相关"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("conclusion")), QStringLiteral("不是通解，结论是错误的。"));
    EXPECT_TRUE(readText(w).contains(QStringLiteral("-14")));
    platform::unload<Frm4T3>();

    // Two zero vectors are the edge case below rank 1: they are proportional too, yet the rank
    // must come out as 0.
    kinds::SolutionPairQuestion zero = dependent; // ξ1 = 0: both zero, rank 0
    setTexts(zero.LabT3302, 3, {"0", "0", "0", "0", "0", "0", "0", "0"});
    EXPECT_EQ(kinds::workedFields(zero).value(QStringLiteral("rank")), QStringLiteral("0"));

    kinds::SolutionPairQuestion independent = dependent;
    // Changes only the last component of ξ2 from 4 to 5. The first and last components then give
    // 1·5 - 2·2 = 1, which is not 0, so the rank rises to 2.
    independent.LabT3302(10) = QStringLiteral("5");
    independent.LabT3Jd = QStringLiteral("1");
    const auto f = kinds::workedFields(independent);
    EXPECT_EQ(f.value(QStringLiteral("rank")), QStringLiteral("2"));
    EXPECT_EQ(f.value(QStringLiteral("dependence")), QStringLiteral("线性无关"));
    EXPECT_EQ(f.value(QStringLiteral("conclusion")), QStringLiteral("是通解，结论是正确的。"));
}

TEST_F(Frm4TAnswers, Question5DecidesByTheDeterminantOfTheColumns)
{
    // α3 = 2α1 - 3α2: D = 0.
    kinds::ThreeVectorBasisQuestion combined;
    // The texts are stored vector by vector: α1 = (1, -2, 3), α2 = (0, 4, -1), α3 = (2, -16, 9).
    // Second component of the combination: 2·(-2) - 3·4 = -16.
    setTexts(combined.LabT3501, 1, {"1", "-2", "3", "0", "4", "-1", "2", "-16", "9"});
    combined.LabT5Jd = QStringLiteral("0");
    auto *w = openWorkedAnswer<Frm4T5>(combined, AnswerOpener::comprehensive(ComprehensiveKey, 12));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合测试题第12题解答"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("value")), QStringLiteral(" = 0"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("dependence")), QStringLiteral("线性相关，因此它不是"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("verdict")), QStringLiteral("错误的。"));
    // Entry (r, c) of the determinant is component r of αc.
    EXPECT_EQ(w->shownFields().value(QStringLiteral("Label1(18)")), QStringLiteral("1"));
    // The labels run row by row from 18, so entry (r, c) is Label1(18 + 3(r - 1) + (c - 1)), while
    // LabT3501 runs column by column. Label1(19) is the first component of α2, 0, and Label1(21)
    // the second component of α1, -2. Mixing the two orders would transpose the determinant shown.
    EXPECT_EQ(w->shownFields().value(QStringLiteral("Label1(19)")), QStringLiteral("0"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("Label1(20)")), QStringLiteral("2"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("Label1(21)")), QStringLiteral("-2"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("Label1(26)")), QStringLiteral("9"));
    EXPECT_TRUE(readText(w).contains(QStringLiteral("本题结论是错误的。")));

    struct Case {
        std::initializer_list<const char *> vectors;
        long long determinant;
        const char *value;
        const char *verdict;
    };
    // The rows cover a positive, a negative and a zero determinant. The second swaps the first two
    // unit vectors, which turns 12 into -12; in the third α2 = 2α1, so the value is 0.
    const Case cases[] = {
        {{"1", "0", "0", "0", "1", "0", "0", "0", "7"}, 7, " = 7 ≠ 0", "正确的。"},
        {{"0", "1", "0", "1", "0", "0", "0", "0", "12"}, -12, " = -12 ≠ 0", "正确的。"},
        {{"1", "2", "3", "2", "4", "6", "0", "1", "-3"}, 0, " = 0", "错误的。"},
    };
    for (const Case &c : cases) {
        kinds::ThreeVectorBasisQuestion q;
        setTexts(q.LabT3501, 1, c.vectors);
        // LabT5Jd is left unset in these cases, yet both verdicts are expected, so the verdict has
        // to come from the determinant and not from the key.
        const auto working = kinds::workThreeVectorBasis(q);
        EXPECT_EQ(working.determinant, c.determinant);
        EXPECT_EQ(working.value, QString::fromUtf8(c.value));
        EXPECT_EQ(working.verdict, QString::fromUtf8(c.verdict));
    }
}

TEST_F(Frm4TAnswers, Question6WorksTheCombinationOutComponentByComponent)
{
    kinds::VectorCombinationQuestion q;
    // Three vectors, (1, 0, -1), (2, 1, 0) and (0, 3, 1), with the coefficients 3, +5 and -4 set
    // next. The first component is 3·1 + 5·2 - 4·0 = 13, which matches LabT6Jd(0).
    setTexts(q.LabT3501, 16, {"1", "0", "-1", "2", "1", "0", "0", "3", "1"});
    setTexts(q.LabT3501, 27, {"3", "+5", "-4"});
    setTexts(q.LabT6Jd, 0, {"13", "-7", "-7"});
    auto *w = openWorkedAnswer<Frm4T6>(q, chapterOpener(6));
    const auto &f = w->shownFields();
    // The coefficient is shown with its plus sign as the paper prints it, but counts as plain 5 in
    // the products.
    EXPECT_EQ(f.value(QStringLiteral("LabT3501(28)")), QStringLiteral("+5"));
    // Products are numbered vector by vector, three to a vector: product(3) is 5·2 = 10 and
    // product(7) is -4·3 = -12.
    EXPECT_EQ(f.value(QStringLiteral("product(3)")), QStringLiteral("10"));
    EXPECT_EQ(f.value(QStringLiteral("product(7)")), QStringLiteral("-12"));
    EXPECT_EQ(f.value(QStringLiteral("sum(0)")), QStringLiteral("3 + 10 + 0"));
    // A negative later term is written as a subtraction, a leading one keeps its sign, and zero
    // terms stay visible so that each sum still has three terms.
    EXPECT_EQ(f.value(QStringLiteral("sum(1)")), QStringLiteral("0 + 5 - 12"));
    EXPECT_EQ(f.value(QStringLiteral("sum(2)")), QStringLiteral("-3 + 0 - 4"));
    EXPECT_EQ(f.value(QStringLiteral("LabT6Jd(1)")), QStringLiteral("-7"));
}

TEST_F(Frm4TAnswers, Question7ShowsTheDeterminantAndItsRoot)
{
    // Columns (1, 2, 3), (4, 5, 6) and their difference with a on top: |A| = -3a - 9.
    kinds::DependentParameterQuestion q;
    // The cofactor of a is 2·6 - 5·3 = -3, and the two entries -3 add 6·(-3) + (-3)·(-3) = -9,
    // giving -3a - 9. At a = -3 the third column equals the first minus the second.
    setTexts(q.LabT3501, 32, {"1", "2", "3", "4", "5", "6", "a", "-3", "-3"});
    q.LabT7Jd = QStringLiteral("-3");
    q.LabT7det = QStringLiteral("-3a-9");
    auto *w = openWorkedAnswer<Frm4T7>(q, AnswerOpener::comprehensive(ComprehensiveKey, 25));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合测试题第25题解答"));
    // f belongs to this first Frm4T7 window, so its last read has to come before the same form is
    // opened again at the end of the test.
    const auto &f = w->shownFields();
    EXPECT_EQ(f.value(QStringLiteral("cell(2)")), QStringLiteral("a"));
    // Cells are numbered from 0 along the rows, although the question stores columns: cell(2) is
    // the top of the third column and cell(3) the second entry of the first.
    EXPECT_EQ(f.value(QStringLiteral("cell(3)")), QStringLiteral("2"));
    EXPECT_EQ(f.value(QStringLiteral("det")), QStringLiteral("-3a - 9"));
    EXPECT_EQ(f.value(QStringLiteral("factored")), QStringLiteral("-3(a + 3)"));
    EXPECT_EQ(f.value(QStringLiteral("a")), QStringLiteral("-3"));
    EXPECT_TRUE(readText(w).contains(QStringLiteral("线性相关")));

    // A key of 0 leaves a multiple of a.
    kinds::DependentParameterQuestion zero;
    // The cofactor of a is 1·2 - 3·1 = -1, and the other two entries add 15 - 15 = 0, leaving -a.
    // The factored form must then show neither a bracket nor the digit 1.
    setTexts(zero.LabT3501, 32, {"2", "1", "1", "1", "3", "2", "a", "-5", "-3"});
    zero.LabT7Jd = QStringLiteral("0");
    zero.LabT7det = QStringLiteral("-a");
    EXPECT_EQ(kinds::workedFields(zero).value(QStringLiteral("factored")), QStringLiteral("-a"));

    // Each form of the determinant once: "= 33a", "= a + 1", "= -3a - 9 = -3(a + 3)".
    EXPECT_EQ(f.value(QStringLiteral("detForms")), QStringLiteral("-3a - 9 = -3(a + 3)"));
    // When the expanded and the factored forms read the same, detForms holds the text once,
    // without a second equals sign.
    EXPECT_EQ(kinds::workedFields(zero).value(QStringLiteral("detForms")), QStringLiteral("-a"));
    kinds::DependentParameterQuestion multiple;
    multiple.LabT7Jd = QStringLiteral("0");
    multiple.LabT7det = QStringLiteral("33a");
    // The cofactor of a is 3·11 - 0·0 = 33.
    setTexts(multiple.LabT3501, 32, {"0", "3", "0", "0", "0", "11", "a", "0", "0"});
    const auto m = kinds::workedFields(multiple);
    EXPECT_EQ(m.value(QStringLiteral("factored")), QStringLiteral("33a"));
    EXPECT_EQ(m.value(QStringLiteral("detForms")), QStringLiteral("33a"));
    kinds::DependentParameterQuestion unit;
    // Cofactor 1·1 - 0·0 = 1 and the root -1: a + 1.
    setTexts(unit.LabT3501, 32, {"0", "1", "0", "0", "0", "1", "a", "1", "0"});
    unit.LabT7Jd = QStringLiteral("-1");
    unit.LabT7det = QStringLiteral("a+1");
    const auto u = kinds::workedFields(unit);
    EXPECT_EQ(u.value(QStringLiteral("factored")), QStringLiteral("a + 1"));
    EXPECT_EQ(u.value(QStringLiteral("detForms")), QStringLiteral("a + 1"));
    // The window shows what the working says.
    auto *shown = openWorkedAnswer<Frm4T7>(multiple, chapterOpener(7));
    EXPECT_EQ(shown->shownFields().value(QStringLiteral("detForms")), QStringLiteral("33a"));
}

TEST_F(Frm4TAnswers, Questions8To10ShowTheKeysOfTheirOwnQuestion)
{
    kinds::SolutionsDifferenceQuestion q8;
    // Three solutions of four components each: (1, 0, 2, -1), (0, 1, 1, 3) and (2, 2, 0, 4).
    setTexts(q8.LabT3501, 46, {"1", "0", "2", "-1", "0", "1", "1", "3", "2", "2", "0", "4"});
    // The key holds the first solution minus the second, the second minus the third, and then the
    // third itself. For example 1 - 0 = 1 and -1 - 3 = -4 are the ends of the first difference.
    setTexts(q8.LabT8Jd, 0, {"1", "-1", "1", "-4", "-2", "-1", "1", "-1", "2", "2", "0", "4"});
    auto *w8 = openWorkedAnswer<Frm4T8>(q8, AnswerOpener::comprehensive(ComprehensiveKey, 26));
    EXPECT_EQ(w8->windowTitle(), QStringLiteral("综合测试题第26题解答"));
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(w8->shownFields().value(QStringLiteral("LabT8Jd(%1)").arg(i)), q8.LabT8Jd(i)) << i;

    kinds::SolutionSpaceDimensionQuestion q9;
    q9.LabT3902 = QStringLiteral("4*7");
    q9.LabT3904 = QStringLiteral("3");
    // The leading space must be gone in the displayed answer, unlike in question 1, where a key
    // with a space is not accepted as "1". The value is 7 - 3 = 4, with 7 read from after the
    // asterisk of "4*7".
    q9.LabT9Jd(0) = QStringLiteral(" 4");
    auto *w9 = openWorkedAnswer<Frm4T9>(q9, chapterOpener(9));
    EXPECT_EQ(w9->windowTitle(), QStringLiteral("第9题解答"));
    EXPECT_EQ(w9->shownFields().value(QStringLiteral("n")), QStringLiteral("7"));
    EXPECT_EQ(w9->shownFields().value(QStringLiteral("answer")), QStringLiteral("4"));
    EXPECT_TRUE(readText(w9).contains(QStringLiteral("方程组有 7 个未知量")));

    kinds::RedundantEquationsQuestion q10;
    q10.LabT31002 = QStringLiteral("5*6");
    q10.LabT31004 = QStringLiteral("3");
    // Here the number before the asterisk counts: m = 5 from "5*6", and 5 - 3 = 2. The running
    // text shows the size with × in place of the asterisk.
    q10.LabT10Jd(0) = QStringLiteral(" 2");
    auto *w10 = openWorkedAnswer<Frm4T10>(q10, chapterOpener(10));
    EXPECT_EQ(w10->shownFields().value(QStringLiteral("m")), QStringLiteral("5"));
    EXPECT_EQ(w10->shownFields().value(QStringLiteral("answer")), QStringLiteral("2"));
    EXPECT_TRUE(readText(w10).contains(QStringLiteral("5×6")));
}

} // namespace

namespace {

// The first characters of every line but the first of each paragraph.
QStringList lineStarts(QTextDocument *document)
{
    // Asking for the size forces the layout. Without it a block's layout may have no lines yet,
    // the list would come back empty, and the punctuation test would pass without checking
    // anything.
    document->size(); // laid out
    QStringList starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        // Starts at 1 because a paragraph's first line begins where the text begins, not where
        // wrapping broke it.
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            // textStart() counts within the block. A line starting at the very end of the text has
            // no first character, and an empty string would count as contained in any punctuation
            // list, failing the test falsely.
            if (at < block.text().size())
                starts << block.text().mid(at, 1);
        }
    }
    return starts;
}

} // namespace

// No line of a worked answer begins with the punctuation that closes the formula
// before it ("，但", "）", "。"), at the window's own width.
TEST_F(Frm4TAnswers, NoLineOfWorkedAnswers1And8BeginsWithPunctuation)
{
    const QString closing = QStringLiteral("，。、；：！？）》”’");
    for (int statement = 1; statement <= 9; ++statement) {
        kinds::DependenceStatementQuestion q;
        q.statement = statement;
        // The same key serves every statement, including the false ones, since only the line
        // breaks matter here.
        q.LabT1Jd = QStringLiteral("1");
        auto *w = openWorkedAnswer<Frm4T1>(q, chapterOpener(1));
        // Line breaks depend on the width of Working, so the window is shown and left to settle
        // before its lines are read.
        w->show();
        testsupport::settle();
        for (const QString &start : lineStarts(w->Working->document()))
            EXPECT_FALSE(closing.contains(start)) << "answer 1, statement " << statement << ": " << start.toStdString();
        platform::unload<Frm4T1>();
    }
    kinds::SolutionsDifferenceQuestion q8;
    setTexts(q8.LabT3501, 46, {"1", "0", "2", "-1", "0", "1", "1", "3", "2", "2", "0", "4"});
    setTexts(q8.LabT8Jd, 0, {"1", "-1", "1", "-4", "-2", "-1", "1", "-1", "2", "2", "0", "4"});
    auto *w8 = openWorkedAnswer<Frm4T8>(q8, chapterOpener(8));
    w8->show();
    testsupport::settle();
    for (const QString &start : lineStarts(w8->Working->document()))
        EXPECT_FALSE(closing.contains(start)) << "answer 8: " << start.toStdString();
    platform::unload<Frm4T8>();
}
