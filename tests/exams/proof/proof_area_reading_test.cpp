// What a student sees in the proof work areas: the statement clicked is highlighted,
// the preview scrolls to what was just added, no line of a statement begins with the
// punctuation that closes the formula before it, and no statement or heading is cut
// at the side or at the bottom, with the numbers of real papers filled in.

#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_proof.h"
#include "exams/chapter3/chapter3_proof.h"
#include "exams/chapter4/chapter4_paper.h"
#include "exams/chapter4/chapter4_proof.h"
#include "exams/chapter5/chapter5_paper.h"
#include "exams/chapter5/chapter5_proof.h"
#include "exams/proof/proof_work_area.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace exams;

namespace {

class ProofAreaReadingTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        // Each area shows its statements in their own order.
        for (int d = 1; d <= 25; ++d)
            data::shared().ProofStatementOrder(d) = d - 1;
    }
};

// The first characters of every line but the first of each paragraph.
QStringList lineStarts(QTextDocument *document)
{
    document->size(); // laid out
    QStringList starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            if (at < block.text().size())
                starts << block.text().mid(at, 1);
        }
    }
    return starts;
}

// The heading and every statement of the area (the statements, not their copies)
// read whole: no line begins with closing punctuation, no line is wider than its
// view, and no document is taller than its view. The preview starts below the heading.
void expectReadable(platform::Form *form, ProofWorkArea *area, const std::string &what)
{
    form->show();
    testsupport::settle();
    const QString closing = QStringLiteral("，。、；：！？）》”’");
    std::vector<platform::DocumentView *> views{area->OLE2};
    for (int index = 0; index < area->statementCount(); ++index)
        views.push_back(area->OLE1(index));
    for (platform::DocumentView *view : views) {
        const std::string name = what + " " + view->documentPath().toStdString();
        for (const QString &start : lineStarts(view->document()))
            EXPECT_FALSE(closing.contains(start)) << name << " has a line beginning with " << start.toStdString();
        QTextDocument *document = view->document();
        EXPECT_LE(document->idealWidth(), view->viewport()->width() + 0.5)
            << name << " is cut at the side: " << document->toPlainText().toStdString();
        EXPECT_LE(document->size().height(), view->viewport()->height() + 0.5)
            << name << " is cut at the bottom: " << document->toPlainText().toStdString();
    }
    EXPECT_GE(area->PreviewTop + 1, platform::topTwips(area->OLE2) + platform::heightTwips(area->OLE2)) << what;
}

template <class Area> void expectReadable(const std::string &what)
{
    Area *area = platform::show<Area>();
    expectReadable(area, area, what);
    platform::unload<Area>();
    testsupport::settle();
}

// A member of the family made from its parameters, as a paper window's button makes it.
class MemberArea : public ProofWorkArea {
public:
    explicit MemberArea(const ProofMember &member) : ProofWorkArea(member) { formLoad(); }

protected:
    void writeAnswer(const QString &) override {}
};

void expectReadable(const ProofMember &member, const std::string &what)
{
    MemberArea area(member);
    expectReadable(&area, &area, what);
}

// A chapter-4 paper whose proof is the given variant, drawn from the seed onwards.
Chapter4Paper chapter4Paper(int variant, std::uint64_t &seed)
{
    Chapter4Paper paper;
    do {
        platform::seedRandom(seed++);
        static_cast<kinds::Chapter4ProofQuestion &>(paper) = kinds::drawChapter4Proof();
    } while (paper.as<kinds::Chapter4ProofQuestion>().variant != variant);
    return paper;
}

// A chapter-5 paper whose proof is the given variant and sub-variant (variant 1: a
// repeated eigenvalue; variants 3 and 5: the proposition shown).
Chapter5Paper chapter5Paper(int variant, int sub, std::uint64_t &seed)
{
    Chapter5Paper paper;
    for (;;) {
        platform::seedRandom(seed++);
        kinds::EigenProofQuestion &proof = paper;
        proof = kinds::drawEigenProof();
        const int drawnSub = proof.variant == 1   ? (proof.repeatedEigenvalue() ? 1 : 0)
                             : proof.variant == 3 ? proof.OLECh5T18_3
                             : proof.variant == 5 ? proof.OLECh5T18_5
                                                  : 0;
        if (proof.variant == variant && drawnSub == sub)
            return paper;
    }
}

// Whether the frame stands whole inside its area (the area clips what lies beyond it)
// and, in the window, between the banner and the bottom strip.
::testing::AssertionResult wholeInView(ProofWorkArea *area, int areaIndex, QWidget *frame)
{
    QWidget *list = area->Frame1(areaIndex);
    const QRect inList = frame->geometry();
    if (!list->rect().contains(inList))
        return ::testing::AssertionFailure()
               << "cut by its area: frame " << inList.y() << " to " << inList.y() + inList.height() << " px, area "
               << list->height() << " px high";
    const double top = platform::topTwips(list) + platform::topTwips(frame);
    const double bottom = top + platform::heightTwips(frame);
    const double bannerBottom = platform::topTwips(area->Picture1) + platform::heightTwips(area->Picture1);
    const double stripTop = platform::topTwips(area->Picture3);
    if (top < bannerBottom - 15 || bottom > stripTop + 15)
        return ::testing::AssertionFailure()
               << "out of view: " << top << " to " << bottom << " twips, view " << bannerBottom << " to " << stripTop;
    return ::testing::AssertionSuccess();
}

// Scrolls the selection list to its end and checks that its last statement reads
// whole; then adds every statement to the preview, scrolls the preview to its end and
// checks its last copy the same way.
void expectScrollsToTheEnd(platform::Form *form, ProofWorkArea *area, const std::string &what)
{
    form->show();
    testsupport::settle();
    const int n = area->statementCount();
    area->VScroll1->setValue(area->VScroll1->maximum());
    testsupport::settle();
    EXPECT_TRUE(wholeInView(area, 0, area->Frame2(area->shownAt(n))))
        << what << ": the last statement, at bar value " << area->VScroll1->value();
    for (int d = 1; d <= n; ++d)
        area->Frame2_Click(area->shownAt(d));
    area->Command1_Click();
    area->VScroll2->setValue(area->VScroll2->maximum());
    testsupport::settle();
    ASSERT_EQ(area->PreviewList(0), n) << what;
    EXPECT_TRUE(wholeInView(area, 1, area->Frame2(area->copyOf(area->PreviewList(n)))))
        << what << ": the last preview copy, at bar value " << area->VScroll2->value();
}

template <class Area> void expectScrollsToTheEnd(const std::string &what)
{
    Area *area = platform::show<Area>();
    expectScrollsToTheEnd(area, area, what);
    platform::unload<Area>();
    testsupport::settle();
}

void expectScrollsToTheEnd(const ProofMember &member, const std::string &what)
{
    MemberArea area(member);
    expectScrollsToTheEnd(&area, &area, what);
}

} // namespace

// Every list of every area scrolls until its last statement is wholly in view, with
// the numbers of real papers in the statements (they decide the statements' heights).
TEST_F(ProofAreaReadingTest, EveryListScrollsToItsLastStatement)
{
    expectScrollsToTheEnd<Frmch2t18>("chapter 2");
    expectScrollsToTheEnd<Frmch3t18_1>("chapter 3 area 1");
    expectScrollsToTheEnd<Frmch3t182>("chapter 3 area 2");
    expectScrollsToTheEnd<Frmch3t18_3>("chapter 3 area 3");
    expectScrollsToTheEnd(chapter4ProofMember(2, nullptr), "chapter 4 area 2");
    expectScrollsToTheEnd(chapter4ProofMember(3, nullptr), "chapter 4 area 3");
    std::uint64_t seed = 7100;
    for (int variant : {1, 4, 5, 6, 7})
        for (int paper = 0; paper < 2; ++paper) {
            const Chapter4Paper p = chapter4Paper(variant, seed);
            expectScrollsToTheEnd(chapter4ProofMember(variant, &p),
                                  "chapter 4 variant " + std::to_string(variant) + " seed " + std::to_string(seed - 1));
        }
    const std::pair<int, int> propositions[] = {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 0}, {5, 0}, {5, 1}};
    for (const auto &[variant, sub] : propositions)
        for (int paper = 0; paper < 2; ++paper) {
            const Chapter5Paper p = chapter5Paper(variant, sub, seed);
            expectScrollsToTheEnd(chapter5ProofMember(variant, &p), "chapter 5 variant " + std::to_string(variant) + "."
                                                                        + std::to_string(sub) + " seed "
                                                                        + std::to_string(seed - 1));
        }
}

TEST_F(ProofAreaReadingTest, EveryStatementOfEveryAreaReadsWhole)
{
    expectReadable<Frmch2t18>("chapter 2");
    expectReadable<Frmch3t18_1>("chapter 3 area 1");
    expectReadable<Frmch3t182>("chapter 3 area 2");
    expectReadable<Frmch3t18_3>("chapter 3 area 3");
    // Chapter 4: the areas without numbers as they stand, the others with the numbers
    // of several papers (area 5 under each of its three headings).
    expectReadable(chapter4ProofMember(2, nullptr), "chapter 4 area 2");
    expectReadable(chapter4ProofMember(3, nullptr), "chapter 4 area 3");
    std::uint64_t seed = 4100;
    for (int variant : {1, 4, 5, 6, 7})
        for (int paper = 0; paper < 4; ++paper) {
            const Chapter4Paper p = chapter4Paper(variant, seed);
            expectReadable(chapter4ProofMember(variant, &p),
                           "chapter 4 variant " + std::to_string(variant) + " seed " + std::to_string(seed - 1));
        }
    // Chapter 5: every variant and proposition, with the numbers of several papers.
    const std::pair<int, int> propositions[] = {{1, 0}, {1, 1}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {4, 0}, {5, 0}, {5, 1}};
    for (const auto &[variant, sub] : propositions)
        for (int paper = 0; paper < 4; ++paper) {
            const Chapter5Paper p = chapter5Paper(variant, sub, seed);
            expectReadable(chapter5ProofMember(variant, &p), "chapter 5 variant " + std::to_string(variant) + "."
                                                                 + std::to_string(sub) + " seed "
                                                                 + std::to_string(seed - 1));
        }
}

// Variants 5 to 7 of chapter 4 write a unit multiple of E as E or −E in every
// statement, the rank of their sum included.
TEST_F(ProofAreaReadingTest, Chapter4RankStatementsWriteNoUnitCoefficient)
{
    std::uint64_t seed = 4242;
    int units = 0;
    for (int paper = 0; paper < 200 && units < 4; ++paper) {
        const Chapter4Paper p = chapter4Paper(5, seed);
        const auto &proof = p.as<kinds::Chapter4ProofQuestion>();
        const long long sum = proof.Labch4T18_5(2).toLongLong() + proof.Labch4T18_5(3).toLongLong();
        if (sum != 1 && sum != -1)
            continue;
        ++units;
        MemberArea area(chapter4ProofMember(5, &p));
        const QString statement = area.OLE1(3)->toPlainText();
        EXPECT_TRUE(statement.contains(sum == 1 ? QStringLiteral("R(E) = n") : QStringLiteral("R(−E) = n")))
            << statement.toStdString();
        for (int k = 0; k < area.statementCount(); ++k) {
            const QString text = area.OLE1(k)->toPlainText();
            for (const char *unit : {"1E", "−1E"})
                EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|[^0-9])") + QString::fromUtf8(unit))))
                    << text.toStdString();
        }
    }
    EXPECT_EQ(units, 4);
}

// Chapter 5's variant-1 heading and determinant: a zero on the diagonal leaves −λ,
// another entry less λ has its sign spaced ("17 − λ", as the factors "(λ − 9)"), and λ
// in the determinant is the slanted λ of the statements.
TEST_F(ProofAreaReadingTest, Chapter5DeterminantWritesMinusLambdaForAZeroEntry)
{
    std::uint64_t seed = 500;
    int zeros = 0;
    for (int paper = 0; paper < 2000 && zeros < 3; ++paper) {
        const Chapter5Paper p = chapter5Paper(1, paper % 2, seed);
        bool zero = false;
        for (int i : {0, 4, 8})
            zero = zero || p.Lab5T18_1(i).trimmed() == QStringLiteral("0");
        if (!zero)
            continue;
        ++zeros;
        const QHash<QString, QString> fields = chapter5ProofFields(1, p);
        for (int i : {0, 4, 8}) {
            const QString cell = fields.value(QStringLiteral("d(%1)").arg(i));
            EXPECT_EQ(cell, p.Lab5T18_1(i).trimmed() == QStringLiteral("0")
                                ? QStringLiteral("-λ")
                                : p.Lab5T18_1(i).trimmed() + QStringLiteral(" - λ"));
        }
        MemberArea area(chapter5ProofMember(1, &p));
        const QString statement = area.OLE1(1)->toPlainText();
        EXPECT_FALSE(statement.contains(QStringLiteral("0−"))) << statement.toStdString();
        EXPECT_FALSE(statement.contains(QStringLiteral("λ"))) << "λ as an upright letter: " << statement.toStdString();
        EXPECT_TRUE(statement.contains(QStringLiteral("−\U0001D706"))) << statement.toStdString();
        bool lessened = false;
        for (int i : {0, 4, 8})
            lessened = lessened || p.Lab5T18_1(i).trimmed() != QStringLiteral("0");
        EXPECT_EQ(statement.contains(QStringLiteral(" − \U0001D706")), lessened) << statement.toStdString();
        EXPECT_FALSE(statement.contains(QRegularExpression(QStringLiteral("[0-9]−")))) << statement.toStdString();
    }
    EXPECT_EQ(zeros, 3);
}

// Chapter 5's areas 3 to 5 name their areas: the preview of area 3, both areas of 4
// and 5; the statements and the heading start below the names.
TEST_F(ProofAreaReadingTest, Chapter5AreasNameTheirAreas)
{
    const struct {
        int variant;
        const char *selection, *preview;
    } cases[] = {{1, "", ""},
                 {2, "", ""},
                 {3, "", "证明题操作区"},
                 {4, "证明题选择区", "证明题选择区"},
                 {5, "证明题选择区", "证明题选择区"}};
    for (const auto &c : cases) {
        MemberArea area(chapter5ProofMember(c.variant, nullptr));
        for (int i = 0; i <= 1; ++i) {
            const QString expected = QString::fromUtf8(i == 0 ? c.selection : c.preview);
            auto *caption = area.Frame1(i)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
            EXPECT_EQ(caption ? caption->text() : QString(), expected) << c.variant << " area " << i;
            if (!caption)
                continue;
            const int below = caption->geometry().bottom();
            if (i == 0) {
                for (int k = 0; k < area.statementCount(); ++k)
                    EXPECT_GT(area.Frame2(k)->y(), below) << c.variant;
            } else {
                EXPECT_GT(area.OLE2->y(), below) << c.variant;
            }
        }
    }
}

TEST_F(ProofAreaReadingTest, TheClickedStatementIsHighlightedAgainAfterItWasAdded)
{
    Frmch2t18 *area = platform::show<Frmch2t18>();
    testsupport::settle();
    area->Frame2_Click(1);
    ASSERT_TRUE(area->isSelected(1));
    area->Command1_Click(); // added and whitened
    EXPECT_FALSE(area->isSelected(1));
    area->Frame2_Click(1);
    EXPECT_TRUE(area->isSelected(1));
    // A preview copy whitened by another copy's selection is selected by its next click.
    const int first = area->copyOf(1);
    area->Frame2_Click(2);
    area->Command1_Click();
    const int second = area->copyOf(2);
    area->Frame2_Click(first);
    area->Frame2_Click(second);
    EXPECT_FALSE(area->isSelected(first));
    EXPECT_TRUE(area->isSelected(second));
    area->Frame2_Click(first);
    EXPECT_TRUE(area->isSelected(first));
    EXPECT_FALSE(area->isSelected(second));
}

TEST_F(ProofAreaReadingTest, ThePreviewScrollsToTheStatementsJustAdded)
{
    Frmch3t18_1 *area = platform::show<Frmch3t18_1>();
    testsupport::settle();
    const double stripTop = platform::topTwips(area->Picture3);
    for (int k = 0; k < area->statementCount(); ++k) {
        area->Frame2_Click(k);
        area->Command1_Click();
        // The copy just added stands between the banner and the bottom strip.
        QFrame *copy = area->Frame2(area->copyOf(k));
        const double top = platform::topTwips(area->Frame1(1)) + platform::topTwips(copy);
        EXPECT_LE(top + platform::heightTwips(copy), stripTop + 15)
            << k << " area height " << platform::heightTwips(area->Frame1(1)) << " max " << area->VScroll2->maximum();
        EXPECT_GE(top, platform::topTwips(area->Picture1)) << k;
    }
    EXPECT_GT(area->VScroll2->value(), 0);
}
