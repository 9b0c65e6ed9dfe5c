// The "解　答" of the comprehensive paper: for every template with a worked answer, the
// window opens under "综合测试题第N题解答" (N the question's number on this paper) and
// explains this paper's own question; a new paper closes it.

#include "support/window_helpers.h"

#include "exams/answer_form.h"
#include "exams/comprehensive/comprehensive_answers.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/comprehensive/elementary_bank_answer.h"
#include "exams/kinds/chapter4/working.h"
#include "exams/kinds/chapter5/true_false.h"
#include "exams/paper_satellites.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>

using namespace exams;

namespace {

// A text as a reader compares it: tags gone, the typeset minus a hyphen, no blanks.
QString normalised(QString text)
{
    text.replace(QChar(0x2212), QLatin1Char('-')).replace(QChar(0xFF0D), QLatin1Char('-'));
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    text.remove(QLatin1Char(' ')).remove(QChar(0x3000)).remove(QChar(0xA0)).remove(QLatin1Char('\n'));
    return text;
}

QString plain(const QString &richOrPlain)
{
    QTextDocument document;
    document.setHtml(richOrPlain);
    return document.toPlainText();
}

// Everything a window shows: its labels and documents, descendants included, without
// what separates one label from the next (a matrix reads as its entries in a row).
QString shownText(const QWidget *window)
{
    QString out;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (!label->isHidden())
            out += plain(label->text());
    for (const QTextEdit *edit : window->findChildren<QTextEdit *>())
        if (!edit->isHidden())
            out += edit->toPlainText();
    return normalised(out);
}

// The visible worked-answer window under this caption, if any.
AnswerForm *answerWindow(const QString &caption)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<AnswerForm *>(widget);
            form && form->isVisible() && form->windowTitle() == caption)
            return form;
    return nullptr;
}

// A paper that holds template k (papers drawn from a fixed seed until one does).
ComprehensivePaper paperHolding(int k, std::uint64_t seed)
{
    platform::seedRandom(seed);
    for (;;) {
        ComprehensivePaper paper = drawComprehensivePaper();
        if (paper.composition.TemplateOnPaper(k))
            return paper;
    }
}

class ComprehensiveAnswers : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(20490, 11520);
    }
};

// Every label of a template, data and keys, by name ("LabzhT21Jd(2)").
class AllLabels {
public:
    QHash<QString, QString> texts;
    void data(const char *name, const QString &text) { texts.insert(QString::fromLatin1(name), text); }
    template <int Lo, int Hi> void data(const char *name, const platform::FixedArray<QString, Lo, Hi> &items)
    {
        for (int i = Lo; i <= Hi; ++i)
            texts.insert(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), items(i));
    }
    template <class T> void data(const char *, const T &) {}
    template <class T> void key(const char *name, const T &value) { data(name, value); }
};

QHash<QString, QString> labelsOf(const ComprehensivePaper &paper, int k)
{
    AllLabels labels;
    comprehensive::forEachTemplate(paper.templates, [&](int t, const auto &kind) {
        if (t == k)
            kind.fields(labels);
    });
    return labels.texts;
}

// Items first..last of a label array, each as a reader compares it, joined.
QString joined(const QHash<QString, QString> &labels, const char *name, int first, int last)
{
    QString out;
    for (int i = first; i <= last; ++i)
        out += labels.value(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i)).trimmed();
    return out;
}

// The verdict of a judgement as the chapter windows word it.
QStringList verdict(const QString &key)
{
    return {key.trimmed() == QLatin1String("1") ? QStringLiteral("正确") : QStringLiteral("不正确")};
}

// The working of a bank template's own question (templates 8 to 10 and 12 to 16).
QHash<QString, QString> bankWorkedFields(const ComprehensivePaper &paper, int k)
{
    const comprehensive::Templates &t = paper.templates;
    switch (k) {
    case 12:
        return kinds::workedFields(t.t12.question);
    case 13:
        return kinds::workedFields(t.t13.question);
    case 14:
        return kinds::workedFields(t.t14.question);
    case 15:
        return kinds::workedFields(t.t15.question);
    case 16:
        return kinds::workedFields(t.t16.question);
    case 8:
        return kinds::workedFields(t.t8.question);
    case 9:
        return kinds::workedFields(t.t9.question);
    default:
        return kinds::workedFields(t.t10.question);
    }
}

// The verdict of a chapter-5 bank statement (and chapter 4's question 4) as its worked
// answer words it.
QStringList statementVerdict(const QString &key)
{
    return {key.trimmed() == QLatin1String("1") ? QStringLiteral("本题的说法是正确的")
                                                : QStringLiteral("本题的说法是错误的")};
}

// The verdict of a chapter-4 bank statement of questions 1 and 2 as its worked answer
// words it (question 4's says "说法", as chapter 5's do).
QStringList conclusionVerdict(const QString &key)
{
    return {key.trimmed() == QLatin1String("1") ? QStringLiteral("本题的结论是正确的")
                                                : QStringLiteral("本题的结论是错误的")};
}

using Expected = std::function<QStringList(const ComprehensivePaper &, const QHash<QString, QString> &)>;

// For each template with a worked answer: texts of this paper's question that its
// window must show (data it restates or keys it works out).
const std::map<int, Expected> &expectations()
{
    static const std::map<int, Expected> table = {
        {1,
         [](const auto &, const auto &l) {
             return QStringList{QStringLiteral("i=") + l.value(QStringLiteral("LabzhT1(0)")).left(1),
                                QStringLiteral("j=") + l.value(QStringLiteral("LabzhT1(1)")).left(1)};
         }},
        {2,
         [](const ComprehensivePaper &p, const auto &) {
             QString coefficients;
             for (int i = 1; i <= 3; ++i)
                 for (int j = 1; j <= 3; ++j)
                     coefficients += QString::number(p.templates.t2.question.Ch1Q4Matrix[i][j]);
             return QStringList{coefficients};
         }},
        {3, [](const auto &, const auto &l) { return verdict(l.value(QStringLiteral("LabzhT3Jd"))); }},
        {4,
         [](const auto &, const auto &l) {
             return QStringList{QString(l.value(QStringLiteral("LabzhT4(0)"))).replace(QLatin1Char('*'), QChar(0xD7)),
                                QString(l.value(QStringLiteral("LabzhT4(1)"))).replace(QLatin1Char('*'), QChar(0xD7))};
         }},
        {5, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabT3202(0)"))}; }},
        {6,
         [](const auto &, const auto &l) {
             return QStringList{QString(l.value(QStringLiteral("LabzhT6(0)"))).replace(QLatin1Char('*'), QChar(0xD7))};
         }},
        {7,
         [](const auto &, const auto &l) {
             return QStringList{QString(l.value(QStringLiteral("LabzhT7(0)"))).replace(QLatin1Char('*'), QChar(0xD7))};
         }},
        {8, [](const auto &, const auto &l) { return conclusionVerdict(l.value(QStringLiteral("LabzhT8Jd(0)"))); }},
        {9, [](const auto &, const auto &l) { return conclusionVerdict(l.value(QStringLiteral("LabzhT9Jd(0)"))); }},
        {10, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT10Jd(0)"))); }},
        {11, [](const auto &, const auto &l) {
             return QStringList{joined(l, "LabzhT11", 1, 3), joined(l, "LabzhT11", 4, 6), joined(l, "LabzhT11", 7, 9)};
         }},
        {12, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT12Jd(0)"))); }},
        {13, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT13Jd(0)"))); }},
        {14, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT14Jd(0)"))); }},
        {15, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT15Jd(0)"))); }},
        {16, [](const auto &, const auto &l) { return statementVerdict(l.value(QStringLiteral("LabzhT16Jd(0)"))); }},
        {17, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT17"))}; }},
        {18,
         [](const ComprehensivePaper &p, const auto &) {
             const auto &indices = p.templates.t18.question.Ch1Q8Indices;
             return QStringList{QStringLiteral("列标排列为%1%2%3").arg(indices(1)).arg(indices(2)).arg(indices(3))};
         }},
        {19,
         [](const auto &, const auto &l) {
             // "a =" and "b =" are formula pictures (U+FFFC in the text), each followed by
             // this paper's value.
             const QString picture(QChar(0xFFFC));
             return QStringList{picture + l.value(QStringLiteral("LabzhT19(0)")).trimmed() + QStringLiteral("，") + picture
                                    + l.value(QStringLiteral("LabzhT19(1)")).trimmed() + QStringLiteral("，代入"),
                                l.value(QStringLiteral("LabzhT19Jd")).trimmed()};
         }},
        {20, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT20Jd"))}; }},
        {21, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT21Jd", 0, 3)}; }},
        {22, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT22Jd")) + "。"}; }},
        {23, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT23Jd"))}; }},
        {24, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT24Jd")) + "。"}; }},
        {25, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT25Jd(1)"))}; }},
        {26, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT26Jd", 0, 3)}; }},
        {27, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT27Jd"))}; }},
        // A fractional key stands built up, its numerator over its denominator.
        {28,
         [](const auto &, const auto &l) {
             return QStringList{QString(l.value(QStringLiteral("LabzhT28Jd(0)"))).remove(QLatin1Char('/'))};
         }},
        {29, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT29Jd(0)"))}; }},
        // The last "=" is a formula picture (U+FFFC in the text) before the value.
        {30,
         [](const auto &, const auto &l) { return QStringList{QChar(0xFFFC) + l.value(QStringLiteral("LabzhT30Jd"))}; }},
        {31, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT31Jd", 0, 8)}; }},
        {32,
         [](const auto &, const auto &l) {
             return QStringList{QStringLiteral("B＝E＋"), joined(l, "LabzhT32Jd", 0, 8)};
         }},
        {33, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("LabzhT33(0)"))}; }},
        {34, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT34Jd", 0, 11)}; }},
        {35,
         [](const auto &, const auto &l) {
             return QStringList{QStringLiteral("有") + l.value(QStringLiteral("LabzhT35Jd(20)")) + "个非零行"};
         }},
        {36, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT36Jd", 0, 5)}; }},
        {37, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT37Jd", 12, 26)}; }},
        {38, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT38", 0, 19)}; }},
        {39, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT39Jd", 1, 15)}; }},
        {40, [](const auto &, const auto &l) {
             return QStringList{joined(l, "LabzhT40", 0, 2), joined(l, "LabzhT40", 3, 5), joined(l, "LabzhT40", 6, 8),
                                joined(l, "LabzhT40", 9, 11),
                                QStringLiteral("(%1,%2,%3)")
                                    .arg(l.value(QStringLiteral("LabzhT40Jd(0)")), l.value(QStringLiteral("LabzhT40Jd(1)")),
                                         l.value(QStringLiteral("LabzhT40Jd(2)")))};
         }},
        {41, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT41", 0, 8)}; }},
        {42, [](const auto &, const auto &l) {
             return QStringList{l.value(QStringLiteral("LabzhT42Jd(0)")), l.value(QStringLiteral("LabzhT42Jd(1)"))};
         }},
        {43, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT43Jd", 3, 11)}; }},
        {44, [](const auto &, const auto &l) { return QStringList{joined(l, "LabzhT44Jd", 12, 20)}; }},
        {45, [](const auto &, const auto &l) { return QStringList{l.value(QStringLiteral("range"))}; }},
        {46, [](const auto &, const auto &l) {
             return QStringList{joined(l, "LabzhT46", 0, 2), joined(l, "LabzhT46", 3, 5), joined(l, "LabzhT46", 6, 8),
                                joined(l, "LabzhT46", 9, 11)};
         }},
    };
    return table;
}

TEST_F(ComprehensiveAnswers, EveryWorkedAnswerExplainsThisPapersQuestionUnderItsNumber)
{
    int checked = 0;
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!comprehensiveWorkedAnswerBuilt(k))
            continue;
        ASSERT_TRUE(expectations().count(k)) << "template " << k << " has a worked answer but no test";
        for (std::uint64_t seed : {100u + k, 200u + k, 300u + k}) {
            const ComprehensivePaper paper = paperHolding(k, seed);
            const int n = paper.composition.questionNumber(k);
            showComprehensiveWorkedAnswer(paper, k);
            // Template 46's window keeps its own caption whatever the question's number.
            const QString caption =
                k == 46 ? QStringLiteral("综合题15题解答") : QStringLiteral("综合测试题第%1题解答").arg(n);
            AnswerForm *w = answerWindow(caption);
            ASSERT_NE(w, nullptr) << "template " << k << ": no window titled " << qPrintable(caption);
            const QString shown = shownText(w);
            for (const QString &text : expectations().at(k)(paper, labelsOf(paper, k)))
                EXPECT_TRUE(shown.contains(normalised(text)))
                    << "template " << k << " does not show " << qPrintable(text) << " in\n"
                    << qPrintable(shown);
            // The banks explain the drawn statement by its number: the window shows the
            // working of this paper's own question.
            if ((k >= 8 && k <= 10) || (k >= 12 && k <= 16)) {
                EXPECT_EQ(w->shownFields(), bankWorkedFields(paper, k)) << k;
            }
            // A new paper closes it.
            announceNewDraw(comprehensivePaperKey());
            testsupport::settle();
            EXPECT_EQ(answerWindow(caption), nullptr) << k;
            ++checked;
        }
    }
    // Every template has its worked answer, each opened on three papers.
    EXPECT_EQ(checked, 3 * kTemplateCount);
}

// A window open for one paper's question is replaced when another paper's question
// of the same template is opened: it never shows the previous paper.
TEST_F(ComprehensiveAnswers, ASecondPaperReplacesTheFirstPapersWindow)
{
    const ComprehensivePaper first = paperHolding(31, 11);
    showComprehensiveWorkedAnswer(first, 31);
    ComprehensivePaper second = paperHolding(31, 12);
    second.composition.questionNumber(31) = first.composition.questionNumber(31) + 1;
    showComprehensiveWorkedAnswer(second, 31);
    testsupport::settle();
    EXPECT_EQ(answerWindow(QStringLiteral("综合测试题第%1题解答").arg(first.composition.questionNumber(31))), nullptr);
    AnswerForm *w = answerWindow(QStringLiteral("综合测试题第%1题解答").arg(second.composition.questionNumber(31)));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shownText(w).contains(joined(labelsOf(second, 31), "LabzhT31Jd", 0, 8)));
}

// Template 33's worked answer restates the equation as the paper shows it: a zero E
// term is left out there too.
TEST_F(ComprehensiveAnswers, TemplateThirtyThreeShowsTheEquationAsThePaperDoes)
{
    platform::seedRandom(33);
    for (int n = 0; n < 100000; ++n) {
        ComprehensivePaper paper = drawComprehensivePaper();
        // (A + z1E)(A + z2E) = z3E has a zero E term when z1·z2 = z3.
        const QStringList z = paper.templates.t33.question.LabT21408.split(QLatin1Char('#'));
        if (!paper.composition.TemplateOnPaper(33) || z.size() != 3
            || z[0].toLongLong() * z[1].toLongLong() != z[2].toLongLong())
            continue;
        const QString shownEquation = paper.templates.t33.LabzhT33()(0);
        ASSERT_FALSE(shownEquation.contains(QStringLiteral("0E")));
        showComprehensiveWorkedAnswer(paper, 33);
        AnswerForm *w = answerWindow(QStringLiteral("综合测试题第%1题解答").arg(paper.composition.questionNumber(33)));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(shownText(w).contains(normalised(shownEquation))) << qPrintable(shownText(w));
        EXPECT_FALSE(shownText(w).contains(QStringLiteral("0E"))) << qPrintable(shownText(w));
        return;
    }
    FAIL() << "no paper with a zero E term";
}

// Template 5's own bank: every statement has its reason, and the verdict follows the key.
TEST_F(ComprehensiveAnswers, EveryBankStatementIsExplained)
{
    for (int s = 1; s <= comprehensive::kElementaryBankSize; ++s) {
        comprehensive::ElementaryBankQuestion q;
        q.statement = s;
        q.LabT3202 = comprehensive::elementaryBankStatement(s);
        q.LabzhT5Jd(0) = comprehensive::elementaryBankTrue(s) ? QStringLiteral("1") : QStringLiteral("0");
        q.LabzhT5Jd(1) = QString::number(s);
        const QHash<QString, QString> fields = elementaryBankWorkedFields(q);
        EXPECT_FALSE(fields.value(QStringLiteral("reason")).isEmpty()) << s;
        EXPECT_EQ(fields.value(QStringLiteral("verdict")),
                  comprehensive::elementaryBankTrue(s) ? QStringLiteral("正确的。") : QStringLiteral("错误的。"));
        EXPECT_EQ(fields.value(QStringLiteral("statement")), q.LabT3202);
    }
    EXPECT_THROW(elementaryBankReason(16), std::out_of_range);
}

// Numbers that are no template, and templates this paper does not hold, open nothing.
TEST_F(ComprehensiveAnswers, ATemplateOffThePaperOrNoTemplateOpensNothing)
{
    EXPECT_FALSE(comprehensiveWorkedAnswerBuilt(0));
    EXPECT_FALSE(comprehensiveWorkedAnswerBuilt(47));
    const ComprehensivePaper paper = paperHolding(1, 5);
    showComprehensiveWorkedAnswer(paper, 47);
    showComprehensiveWorkedAnswer(paper, 0);
    for (int k = 1; k <= kTemplateCount; ++k)
        if (!paper.composition.TemplateOnPaper(k))
            showComprehensiveWorkedAnswer(paper, k);
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible() && qobject_cast<AnswerForm *>(widget)) << qPrintable(widget->windowTitle());
}

} // namespace
