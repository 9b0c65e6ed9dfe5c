#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_proof.h"
#include "exams/chapter2/chapter2_window.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace exams;

namespace {

class Chapter2ProofArea : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(15360, 11520);
        form = platform::show<Form20>();
    }
    void draw(std::initializer_list<double> draws)
    {
        platform::RandomScript script(draws);
        script.setFallback(true);
        form->Command1_Click();
        testsupport::settle();
    }
    Frmch2t18 *openArea()
    {
        QTest::mouseClick(form->CmdCh2ZMT, Qt::LeftButton);
        testsupport::settle();
        return platform::peek<Frmch2t18>();
    }
    // Puts the statements with these statement numbers into the preview, in this order.
    static void compose(Frmch2t18 *area, const QList<int> &statements)
    {
        for (int s : statements) {
            while (!area->isSelected(s - 1))
                area->Frame2_Click(s - 1);
            area->Command1_Click();
        }
    }

    Form20 *form = nullptr;
};

// The heading stands at its designed 1935 twips, and the preview stacks below it: the
// first copy never covers the heading, and the last of all seven stays in its area.
TEST_F(Chapter2ProofArea, ThePreviewStacksBelowTheHeading)
{
    draw({0.1, 0.2, 0.3});
    Frmch2t18 *area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_NEAR(platform::heightTwips(area->OLE2), 1935, 15);
    compose(area, {1, 2, 3, 4, 5, 6, 7});
    const double headingBottom = platform::topTwips(area->OLE2) + platform::heightTwips(area->OLE2);
    const QFrame *first = area->Frame2(area->copyOf(area->PreviewList(1)));
    EXPECT_GE(platform::topTwips(first), headingBottom);
    // The buttons and scroll bars stay inside the window.
    for (QWidget *control :
         std::initializer_list<QWidget *>{area->Command1, area->Command5, area->VScroll1, area->VScroll2})
        EXPECT_LE(control->geometry().bottom(), area->height());
}

TEST_F(Chapter2ProofArea, ShowsThePapersOwnOrderAndSubmitsIntoItsProofBox)
{
    draw({0.1, 0.2, 0.3});
    // Another test drew a proof since: the paper's own order still holds here.
    for (int d = 1; d <= 7; ++d)
        data::shared().ProofStatementOrder(d) = 7 - d;
    Frmch2t18 *area = openArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->windowTitle(), QStringLiteral("证明题操作区"));
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(area->shownAt(d), form->paper().ProofStatementOrder(d));
        EXPECT_EQ(area->Label1(form->paper().ProofStatementOrder(d))->text(), QString::number(d));
    }

    form->TxtCh2T18(1)->setText(QStringLiteral("y=x"));
    compose(area, {2, 3, 4, 5, 1, 6, 7});
    area->Command5_Click();
    EXPECT_TRUE(area->windowState() & Qt::WindowMinimized);
    QStringList expected;
    for (int s : {2, 3, 4, 5, 1, 6, 7})
        for (int d = 1; d <= 7; ++d)
            if (form->paper().ProofStatementOrder(d) == s - 1)
                expected << QString::number(d);
    EXPECT_EQ(form->TxtCh2T18(0)->text(), expected.join(QLatin1Char(',')));
    EXPECT_EQ(form->TxtCh2T18(1)->text(), QStringLiteral("y=x")); // the line box is not touched

    // The paper's question-18 scorer accepts it.
    Chapter2Marks marks;
    const Chapter2Answers answers = form->typedAnswers();
    EXPECT_GE(ch2T18score(form->paper(), answers, marks), 3);
    EXPECT_EQ(marks.TxtCh2T18(0), kinds::BoxMark::Right);

    // Shown again, the window keeps its state; an empty preview clears the box.
    EXPECT_EQ(openArea(), area);
    EXPECT_EQ(area->PreviewList(0), 7);
    for (int i = 0; i < 7; ++i) {
        const int copy = area->copyOf(area->PreviewList(1));
        while (!area->isSelected(copy))
            area->Frame2_Click(copy);
        area->Command4_Click();
    }
    area->Command5_Click();
    EXPECT_EQ(form->TxtCh2T18(0)->text(), QString());
}

TEST_F(Chapter2ProofArea, ANewPaperUnloadsItAndReopeningShowsTheNewOrder)
{
    draw({0.5, 0.9});
    Frmch2t18 *area = openArea();
    area->Frame2_Click(area->shownAt(1));
    area->Command1_Click();
    ASSERT_EQ(area->PreviewList(0), 1);

    draw({0.7, 0.05, 0.6});
    EXPECT_EQ(platform::peek<Frmch2t18>(), nullptr);
    area = openArea();
    EXPECT_EQ(area->PreviewList(0), 0);
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(area->shownAt(d), form->paper().ProofStatementOrder(d));
}

TEST_F(Chapter2ProofArea, ItClosesWithItsPaperAndAClosedPaperIsNeverLoadedToTakeTheAnswer)
{
    draw({0.3});
    QPointer<Frmch2t18> area = openArea();
    platform::unload<Form20>();
    testsupport::settle();
    EXPECT_TRUE(area.isNull());
    // Opened without its paper, it hands its answer to no one.
    area = platform::show<Frmch2t18>();
    compose(area, {1});
    area->Command5_Click();
    EXPECT_EQ(platform::peek<Form20>(), nullptr);
}

} // namespace
