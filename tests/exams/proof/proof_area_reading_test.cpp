// What a student sees in the proof work areas: the statement clicked is highlighted,
// the preview scrolls to what was just added, and no line of a statement begins with
// the punctuation that closes the formula before it.

#include "support/window_helpers.h"

#include "exams/chapter2/chapter2_proof.h"
#include "exams/chapter3/chapter3_proof.h"
#include "exams/chapter4/chapter4_proof.h"
#include "exams/proof/proof_work_area.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "shell/shared_state.h"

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
            shell::shared().ProofStatementOrder(d) = d - 1;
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

template <class Area> void expectNoLineBeginsWithPunctuation()
{
    Area *area = platform::show<Area>();
    testsupport::settle();
    const QString closing = QStringLiteral("，。、；：！？）");
    std::vector<platform::DocumentView *> views{area->OLE2};
    for (int index = 0; index < area->statementCount(); ++index)
        views.push_back(area->OLE1(index));
    for (platform::DocumentView *view : views)
        for (const QString &start : lineStarts(view->document()))
            EXPECT_FALSE(closing.contains(start))
                << view->documentPath().toStdString() << " has a line beginning with " << start.toStdString();
    platform::unload<Area>();
    testsupport::settle();
}

} // namespace

TEST_F(ProofAreaReadingTest, NoLineBeginsWithTheFormulasPunctuation)
{
    expectNoLineBeginsWithPunctuation<Frmch2t18>();
    expectNoLineBeginsWithPunctuation<Frmch3t18_1>();
    expectNoLineBeginsWithPunctuation<Frmch3t182>();
    expectNoLineBeginsWithPunctuation<Frmch3t18_3>();
    expectNoLineBeginsWithPunctuation<Frmch4T18_1>();
    expectNoLineBeginsWithPunctuation<Frmch4T18_2>();
    expectNoLineBeginsWithPunctuation<Frmch4T18_4>();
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
