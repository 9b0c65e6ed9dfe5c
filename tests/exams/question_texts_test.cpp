// Every question a paper shows writes its linear combinations (equations, relations,
// forms, polynomials) as a teacher writes them: no coefficient 1 or 0 before a variable,
// no plus before a first term, no sign right after another, and a first term's minus
// against its term. Checked on the question texts and answer panels of many drawn
// papers of every chapter and of the comprehensive test, whose templates are drawn
// fifteen at a time.

#include "support/built_programs.h"
#include "support/paper_fixture.h"
#include "support/window_helpers.h"

#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/comprehensive/comprehensive_window.h"
#include "exams/question_document.h"
#include "platform/random.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace exams;

namespace {

const int Papers = testsupport::sanitizedRun() ? 8 : 60;

// A document as read (testsupport::readableText with its scripts marked), a no-break
// blank as a blank.
QString readable(const QTextDocument &document)
{
    return testsupport::readableText(document, true).replace(QChar::Nbsp, QLatin1Char(' '));
}

// The rich labels of an answer panel ("β =", "f(x) ="), read the same way.
QString panelText(const QWidget *panel)
{
    QString out;
    for (const QLabel *label : panel->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(panel))
            continue;
        QTextDocument document;
        document.setHtml(label->text());
        out += readable(document);
    }
    return out;
}

struct Rule {
    const char *name;
    QRegularExpression pattern;
};

// A variable: a single Latin letter, a Greek one (plain or the slanted letters of the
// mathematics face) or a formula picture standing for one.
const QString Variable = QStringLiteral("(?:[A-Za-z](?![A-Za-z])|[α-ω]|[\\x{1D6FC}-\\x{1D71B}])");

const std::vector<Rule> &rules()
{
    static const std::vector<Rule> all = {
        {"a coefficient 1 or 0 before a variable",
         QRegularExpression(QStringLiteral("(?<![\\d.,/_^])[01] ?%1").arg(Variable))},
        {"a coefficient 1 or 0 before a formula picture",
         QRegularExpression(QStringLiteral("(?:^|\\n|[=+\\-−] ?|\\] )[01]\\["))},
        {"a sign right after another", QRegularExpression(QStringLiteral("[+\\-−] *[+\\-−]"))},
        {"a plus before a first term",
         QRegularExpression(QStringLiteral("(?:^|\\n|[=(（{] *)\\+ *(?:\\d|%1)").arg(Variable))},
        {"a first term's minus apart from its term",
         QRegularExpression(QStringLiteral("(?:^|\\n|[=(（{] *)[−\\-] +(?:\\d|%1)").arg(Variable))},
    };
    return all;
}

// Every rule over a text; the first breach of each is reported with its context.
void expectWrittenByHand(const QString &text, const QString &where)
{
    for (const Rule &rule : rules()) {
        const auto m = rule.pattern.match(text);
        if (!m.hasMatch())
            continue;
        const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - 40);
        QString context = text.mid(from, m.capturedStart() - from) + QStringLiteral("«") + m.captured(0)
                          + QStringLiteral("»") + text.mid(m.capturedEnd(), 40);
        context.replace(QLatin1Char('\n'), QStringLiteral("⏎"));
        ADD_FAILURE() << qPrintable(where) << ": " << rule.name << ": " << qPrintable(context);
    }
}

template <class Window> class QuestionTexts : public testsupport::PaperFixture<Window> {
protected:
    void check(const char *chapter, unsigned seed, int papers)
    {
        if (this->GetParam() != testsupport::Backend::Sqlite)
            GTEST_SKIP() << "the texts read no catalog";
        platform::seedRandom(seed);
        int questions = 0;
        for (int n = 0; n < papers && !this->HasFailure(); ++n) {
            this->form->drawPaper();
            testsupport::settle();
            for (int q = 1; q <= this->form->design().questionCount; ++q) {
                if (!this->form->questionFrames(q)->isVisibleTo(this->form))
                    continue;
                ++questions;
                const QString where =
                    QStringLiteral("%1 paper %2 question %3").arg(QLatin1String(chapter)).arg(n).arg(q);
                expectWrittenByHand(readable(*this->form->questionTexts(q)->document()), where);
                expectWrittenByHand(panelText(this->form->answerPanels(q)), where + QStringLiteral(" (answer panel)"));
            }
        }
        EXPECT_GE(questions, papers * 15) << chapter;
    }
};

using Chapter1Texts = QuestionTexts<Form0>;
using Chapter2Texts = QuestionTexts<Form20>;
using Chapter3Texts = QuestionTexts<Form30>;
using Chapter4Texts = QuestionTexts<Form40>;
using Chapter5Texts = QuestionTexts<Form50>;
using ComprehensiveTexts = QuestionTexts<Frmzonghe>;

} // namespace

TEST(QuestionTextRules, TellAHandWrittenCombinationFromAnother)
{
    struct Case {
        const char *text;
        bool written;
    };
    for (const Case &c : {Case{"𝛽_1_ = −3𝛼_1_ − 𝛼_2_ − 𝛼_3_，", true}, Case{"𝛽_1_ = −3𝛼_1_ − 1𝛼_2_ − 1𝛼_3_，", false},
                          Case{"𝛽_2_ = 0𝛼_1_ + 8𝛼_2_ + 7𝛼_3_", false}, Case{"[q18_1_f2.svg] 0[q18_1_a1.svg]", false},
                          Case{"[f1] −1[a1] + 1[a2]", false}, Case{"x − 2y + 4z = 5", true},
                          Case{"+5y − 7z = 6", false}, Case{"− x + 5z = 0", false}, Case{"−x + 5z = 0", true},
                          Case{"2x + −3y", false}, Case{"|A^−1^ + 2A + 7E| = 1/2", true},
                          Case{"a_11_a_23_ = 12x^4^", true}, Case{"“a = 1 且 b ≠ 2”输入为 a=1 and b<>2", true},
                          Case{"[q10_f13.svg]1[q10_f14.svg]1", true}, Case{"−λ^3^ + 0λ^2^ + 7λ", false}})
        EXPECT_EQ(std::none_of(rules().begin(), rules().end(),
                               [&](const Rule &r) { return r.pattern.match(QString::fromUtf8(c.text)).hasMatch(); }),
                  c.written)
            << c.text;
}

TEST_P(Chapter1Texts, EveryQuestionWritesItsCombinationsAsByHand) { check("chapter 1", 101, Papers); }
TEST_P(Chapter2Texts, EveryQuestionWritesItsCombinationsAsByHand) { check("chapter 2", 202, Papers); }
TEST_P(Chapter3Texts, EveryQuestionWritesItsCombinationsAsByHand) { check("chapter 3", 303, Papers); }
TEST_P(Chapter4Texts, EveryQuestionWritesItsCombinationsAsByHand) { check("chapter 4", 404, Papers); }
TEST_P(Chapter5Texts, EveryQuestionWritesItsCombinationsAsByHand) { check("chapter 5", 505, Papers); }
TEST_P(ComprehensiveTexts, EveryTemplateWritesItsCombinationsAsByHand) { check("comprehensive test", 606, 2 * Papers); }

KESTRUM_CATALOG_TESTS(Chapter1Texts);
KESTRUM_CATALOG_TESTS(Chapter2Texts);
KESTRUM_CATALOG_TESTS(Chapter3Texts);
KESTRUM_CATALOG_TESTS(Chapter4Texts);
KESTRUM_CATALOG_TESTS(Chapter5Texts);
KESTRUM_CATALOG_TESTS(ComprehensiveTexts);
