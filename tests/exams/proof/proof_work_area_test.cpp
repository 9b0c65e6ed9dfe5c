#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/proof/proof_work_area.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "platform/wheel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace exams;

namespace {

ProofMember sevenStatements(bool mirrored)
{
    ProofMember member;
    member.statementCount = 7;
    member.mirroredCopies = mirrored;
    member.previewTop = 1800;
    member.contentFolder = QStringLiteral(":/content/exams/proof/frmch2t18");
    return member;
}

// A member of the family that needs nothing but its parameters: it shows the shared
// order and keeps what it submits.
class MirroredArea : public ProofWorkArea {
public:
    MirroredArea() : ProofWorkArea(sevenStatements(true)) {}
    QString written;
    int writes = 0;

protected:
    void writeAnswer(const QString &text) override
    {
        written = text;
        ++writes;
    }
};

ProofMember shiftedNamed()
{
    ProofMember member = sevenStatements(false);
    member.selectionCaption = QStringLiteral("证明题选择区");
    member.previewCaption = QStringLiteral("证明题选择区");
    return member;
}

class ShiftedArea : public ProofWorkArea {
public:
    ShiftedArea() : ProofWorkArea(shiftedNamed()) {}

protected:
    void writeAnswer(const QString &) override {}
};

const int Order[] = {3, 0, 6, 1, 5, 2, 4}; // statement index shown at display 1..7

class ProofAreaTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        for (int d = 1; d <= 7; ++d)
            data::shared().ProofStatementOrder(d) = Order[d - 1];
        area = platform::show<MirroredArea>();
        testsupport::settle();
    }

    // Clicks the statement shown as d.
    void clickShown(int d) { area->Frame2_Click(Order[d - 1]); }
    // Clicks the preview copy of the statement shown as d.
    void clickCopyOfShown(int d) { area->Frame2_Click(area->copyOf(Order[d - 1])); }
    // The display numbers of the preview, top to bottom.
    QStringList preview() const
    {
        QStringList numbers;
        for (int i = 1; i <= area->PreviewList(0); ++i)
            numbers << area->Label1(area->copyOf(area->PreviewList(i)))->text();
        return numbers;
    }
    void addShown(std::initializer_list<int> shown)
    {
        for (int d : shown)
            clickShown(d);
        area->Command1_Click();
    }

    MirroredArea *area = nullptr;
};

TEST_F(ProofAreaTest, LoadStacksTheStatementsInTheDrawnOrder)
{
    EXPECT_EQ(area->windowTitle(), QStringLiteral("证明题操作区"));
    double top = 10;
    for (int d = 1; d <= 7; ++d) {
        QFrame *frame = area->Frame2(Order[d - 1]);
        EXPECT_NEAR(platform::topTwips(frame), top, 15) << d;
        EXPECT_NEAR(platform::leftTwips(frame), 240, 15);
        EXPECT_EQ(area->Label1(Order[d - 1])->text(), QString::number(d));
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(area->isSelected(Order[d - 1]));
        top = platform::topTwips(frame) + platform::heightTwips(frame);
    }
    for (int index = 7; index < 14; ++index)
        EXPECT_FALSE(area->Frame2(index)->isVisible());
    EXPECT_EQ(area->PreviewList(0), 0);
    EXPECT_EQ(area->copyOf(0), 13);
    EXPECT_EQ(area->copyOf(6), 7);
    EXPECT_EQ(area->Command1->toolTip(), QStringLiteral("把答案选择区中选中的语句送入答案预览区"));
    EXPECT_EQ(area->Command5->toolTip(), QStringLiteral("提交预览区中的证明"));
    // Every statement and the proposition have their documents.
    EXPECT_FALSE(area->OLE2->toPlainText().isEmpty());
    for (int index = 0; index < 14; ++index)
        EXPECT_FALSE(area->OLE1(index)->toPlainText().isEmpty()) << index;
}

TEST_F(ProofAreaTest, AddTakesTheSelectionInDisplayOrder)
{
    for (int d : {5, 2, 7})
        clickShown(d);
    EXPECT_TRUE(area->isSelected(Order[4]));
    area->Command1_Click();
    EXPECT_EQ(preview(), (QStringList{"2", "5", "7"}));
    for (int d : {5, 2, 7})
        EXPECT_FALSE(area->isSelected(Order[d - 1]));
    // The copies stack from the preview top, in list order.
    double top = 1800;
    for (int i = 1; i <= 3; ++i) {
        QFrame *copy = area->Frame2(area->copyOf(area->PreviewList(i)));
        EXPECT_TRUE(copy->isVisible());
        EXPECT_NEAR(platform::topTwips(copy), top, 15);
        EXPECT_NEAR(platform::leftTwips(copy), 0, 15);
        top = platform::topTwips(copy) + platform::heightTwips(copy);
    }
    // A statement whitened by Add is selected again by one click, and adding it again
    // only whitens it.
    clickShown(5);
    EXPECT_TRUE(area->isSelected(Order[4]));
    area->Command1_Click();
    EXPECT_EQ(preview(), (QStringList{"2", "5", "7"}));
    EXPECT_FALSE(area->isSelected(Order[4]));
    // Add with nothing selected changes nothing.
    area->Command1_Click();
    EXPECT_EQ(preview(), (QStringList{"2", "5", "7"}));
}

TEST_F(ProofAreaTest, AtMostOnePreviewCopyIsSelected)
{
    addShown({1, 2, 3});
    clickCopyOfShown(1);
    clickCopyOfShown(2);
    EXPECT_FALSE(area->isSelected(area->copyOf(Order[0])));
    EXPECT_TRUE(area->isSelected(area->copyOf(Order[1])));
    clickCopyOfShown(1); // whitened by the other's selection: one click selects it
    EXPECT_TRUE(area->isSelected(area->copyOf(Order[0])));
    EXPECT_FALSE(area->isSelected(area->copyOf(Order[1])));
    clickCopyOfShown(1);
    EXPECT_FALSE(area->isSelected(area->copyOf(Order[0])));
}

TEST_F(ProofAreaTest, UpDownAndDelete)
{
    addShown({1, 2, 3, 4});
    clickCopyOfShown(3);
    area->Command2_Click();
    EXPECT_EQ(preview(), (QStringList{"1", "3", "2", "4"}));
    area->Command2_Click();
    EXPECT_EQ(preview(), (QStringList{"3", "1", "2", "4"}));
    area->Command2_Click(); // already at the top
    EXPECT_EQ(preview(), (QStringList{"3", "1", "2", "4"}));
    area->Command3_Click();
    EXPECT_EQ(preview(), (QStringList{"1", "3", "2", "4"}));
    clickCopyOfShown(3); // deselect
    clickCopyOfShown(4);
    area->Command3_Click(); // already at the bottom
    EXPECT_EQ(preview(), (QStringList{"1", "3", "2", "4"}));

    clickCopyOfShown(4); // 4's count even: nothing selected
    clickCopyOfShown(2);
    area->Command4_Click();
    EXPECT_EQ(preview(), (QStringList{"1", "3", "4"}));
    EXPECT_FALSE(area->Frame2(area->copyOf(Order[1]))->isVisible());
    // Added again, it goes to the end and still shows selected. (Add whitened it; one
    // click selects it again.)
    clickShown(2);
    EXPECT_TRUE(area->isSelected(Order[1]));
    area->Command1_Click();
    EXPECT_EQ(preview(), (QStringList{"1", "3", "4", "2"}));
    EXPECT_TRUE(area->isSelected(area->copyOf(Order[1])));
    // With nothing selected, Up, Down and Delete change nothing.
    clickCopyOfShown(1);
    clickCopyOfShown(1);
    // The commands as calls: GCC 12 under the address sanitizer reads calls through
    // member-function pointers outside their stack slots.
    const std::function<void()> commands[] = {[this] { area->Command2_Click(); }, [this] { area->Command3_Click(); },
                                              [this] { area->Command4_Click(); }};
    for (const auto &command : commands) {
        command();
        EXPECT_EQ(preview(), (QStringList{"1", "3", "4", "2"}));
    }
}

TEST_F(ProofAreaTest, SubmitWritesTheDisplayNumbersAndMinimises)
{
    addShown({3});
    addShown({1});
    addShown({2});
    EXPECT_EQ(preview(), (QStringList{"3", "1", "2"}));
    QTest::mouseClick(area->Command5, Qt::LeftButton);
    EXPECT_EQ(area->written, QStringLiteral("3,1,2"));
    EXPECT_TRUE(area->windowState() & Qt::WindowMinimized);
    // The state stays; submitting an empty preview writes the empty text.
    EXPECT_EQ(area->PreviewList(0), 3);
    for (int i = 0; i < 3; ++i) {
        clickCopyOfShown(3);
        area->Command4_Click();
        clickCopyOfShown(1);
        area->Command4_Click();
        clickCopyOfShown(2);
        area->Command4_Click();
    }
    ASSERT_EQ(area->PreviewList(0), 0);
    area->Command5_Click();
    EXPECT_EQ(area->written, QString());
    EXPECT_EQ(area->writes, 2);
}

TEST_F(ProofAreaTest, ClicksReachTheFramesThroughTheStatementDocuments)
{
    QFrame *frame = area->Frame2(Order[0]);
    QTest::mouseClick(area->OLE1(Order[0])->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
    // The document lets the click through to its frame.
    if (!area->isSelected(Order[0]))
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(area->isSelected(Order[0]));
    QTest::mouseClick(area->Command1, Qt::LeftButton);
    EXPECT_EQ(preview(), (QStringList{"1"}));
}

TEST_F(ProofAreaTest, SelectionStartsAfreshAtEveryLoad)
{
    clickShown(4); // odd
    addShown({});  // Add whitens it, its parity stays odd
    platform::unload<MirroredArea>();
    testsupport::settle();
    area = platform::show<MirroredArea>();
    for (bool parity : area->ClickParity)
        EXPECT_FALSE(parity);
    EXPECT_EQ(area->PreviewList(0), 0);
    clickShown(4); // one click selects again
    EXPECT_TRUE(area->isSelected(Order[3]));
}

TEST_F(ProofAreaTest, ParityNeverOverflows)
{
    for (int i = 0; i < 70001; ++i)
        clickShown(6);
    EXPECT_TRUE(area->isSelected(Order[5]));
}

// A member as long as the chapter-3 proofs: nineteen statements, more than an area shows.
ProofMember nineteenStatements()
{
    ProofMember member;
    member.statementCount = 19;
    member.previewTop = 1800;
    member.areaHeight = 20855;
    member.contentFolder = QStringLiteral(":/content/exams/proof/frmch3t18_1");
    return member;
}

class LongArea : public ProofWorkArea {
public:
    LongArea() : ProofWorkArea(nineteenStatements()) {}

protected:
    void writeAnswer(const QString &) override {}
};

class LongAreaTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        for (int d = 1; d <= 19; ++d)
            data::shared().ProofStatementOrder(d) = d - 1;
        area = platform::show<LongArea>();
        testsupport::settle();
    }
    void addAll()
    {
        for (int k = 0; k < 19; ++k)
            area->Frame2_Click(k);
        area->Command1_Click();
    }
    // Where the last statement of an area ends, in the window's twips.
    double lastBottom(int areaIndex) const
    {
        double bottom = 0;
        for (int k = 0; k < 19; ++k) {
            QFrame *frame = area->Frame2(areaIndex == 0 ? k : area->copyOf(k));
            if (frame->isVisibleTo(area))
                bottom = std::max(bottom, platform::topTwips(area->Frame1(areaIndex)) + platform::topTwips(frame)
                                              + platform::heightTwips(frame));
        }
        return bottom;
    }
    LongArea *area = nullptr;
};

TEST_F(LongAreaTest, ScrollingMovesTheAreaFromUnderTheBanner)
{
    const double home = platform::topTwips(area->Frame1(0));
    EXPECT_NEAR(home, platform::topTwips(area->Picture1) + platform::heightTwips(area->Picture1), 15);
    area->VScroll1->setValue(100);
    EXPECT_NEAR(platform::topTwips(area->Frame1(0)), 0, 15);
    area->VScroll1->setValue(400);
    EXPECT_NEAR(platform::topTwips(area->Frame1(0)), -300, 15);
    area->VScroll1->setValue(0);
    EXPECT_NEAR(platform::topTwips(area->Frame1(0)), home, 15);
    addAll();
    area->VScroll2->setValue(100);
    EXPECT_NEAR(platform::topTwips(area->Frame1(1)), 0, 15);
    EXPECT_NEAR(platform::topTwips(area->Frame1(0)), home, 15);
}

TEST_F(LongAreaTest, ScrollingStopsWhenTheLastStatementIsInView)
{
    const double stripTop = platform::topTwips(area->Picture3);
    // The preview is empty: it has nothing to scroll.
    EXPECT_EQ(area->VScroll2->maximum(), 0);
    area->VScroll1->setValue(area->VScroll1->maximum());
    EXPECT_LE(lastBottom(0), stripTop);
    EXPECT_GT(lastBottom(0), stripTop - 400);
    // Filling the preview gives its bar the length of the filled list.
    addAll();
    ASSERT_GT(area->VScroll2->maximum(), 0);
    area->VScroll2->setValue(area->VScroll2->maximum());
    EXPECT_LE(lastBottom(1), stripTop);
    EXPECT_GT(lastBottom(1), stripTop - 400);
}

TEST_F(LongAreaTest, OneWheelNotchPagesTheFocusedScrollBar)
{
    addAll();
    area->VScroll2->setValue(0); // Add scrolled the preview to its end
    area->activateWindow();
    QApplication::setActiveWindow(area);
    auto wheel = [&](int delta) {
        QPointF pos(20, 20);
        QWheelEvent event(pos, area->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &event);
    };
    const int step = platform::WheelPager::of(area->VScroll1)->notchStep();
    EXPECT_GE(step, 300);
    area->Frame1_Click(0); // gives the selection area's scroll bar the focus
    testsupport::settle();
    ASSERT_TRUE(area->VScroll1->hasFocus());
    wheel(-120);
    EXPECT_EQ(area->VScroll1->value(), step);
    EXPECT_EQ(area->VScroll2->value(), 0);
    area->Frame1_Click(1);
    testsupport::settle();
    ASSERT_TRUE(area->VScroll2->hasFocus());
    wheel(-120);
    wheel(-120);
    EXPECT_EQ(area->VScroll2->value(), 2 * step);
    EXPECT_EQ(area->VScroll1->value(), step);
    wheel(120);
    EXPECT_EQ(area->VScroll2->value(), step);
}

TEST_F(LongAreaTest, TheWheelPagesTheAreaUnderThePointer)
{
    addAll();
    area->VScroll2->setValue(0); // Add scrolled the preview to its end
    const int step = platform::WheelPager::of(area->VScroll1)->notchStep();
    auto wheelOver = [&](QWidget *over, int delta) {
        QPointF pos(5, 5);
        QWheelEvent event(pos, over->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    area->Frame1_Click(0); // the selection area's scroll bar has the focus
    testsupport::settle();
    wheelOver(area->Frame1(1), -120); // over the preview area
    EXPECT_EQ(area->VScroll2->value(), step);
    EXPECT_EQ(area->VScroll1->value(), 0);
    wheelOver(area->Frame1(0), -120);
    EXPECT_EQ(area->VScroll1->value(), step);
}

TEST(ProofAreaOrder, AnOrderOfAnotherProofShowsTheStatementsInTheirOwnOrder)
{
    data::resetSharedState();
    const int foreign[] = {12, 0, 3, 3, 1, 2, 19};
    for (int d = 1; d <= 7; ++d)
        data::shared().ProofStatementOrder(d) = foreign[d - 1];
    auto *area = platform::show<ShiftedArea>();
    for (int d = 1; d <= 7; ++d)
        EXPECT_EQ(area->shownAt(d), d - 1);
    EXPECT_EQ(area->copyOf(0), 7);
    EXPECT_EQ(area->copyOf(6), 13);
    // This member names its areas.
    for (int i = 0; i <= 1; ++i) {
        auto *caption = area->Frame1(i)->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("证明题选择区"));
    }
    area->Frame2_Click(2);
    area->Command1_Click();
    EXPECT_TRUE(area->Frame2(9)->isVisibleTo(area));
    platform::unload<ShiftedArea>();
    testsupport::settle();
    data::resetSharedState();
}

// The order the student builds, submitted and scored by the chapter-2 paper's scorer.
TEST_F(ProofAreaTest, TheSubmittedOrderScoresThroughTheChapter2Scorer)
{
    Chapter2Paper paper;
    {
        platform::RandomScript script{0.9, 0.1, 0.5, 0.3, 0.7, 0.2, 0.0};
        script.setFallback(true);
        setT18(paper);
    }
    // As the paper window does after its draw.
    for (int d = 1; d <= 7; ++d)
        data::shared().ProofStatementOrder(d) = paper.ProofStatementOrder(d);
    platform::unload<MirroredArea>();
    testsupport::settle();
    area = platform::show<MirroredArea>(); // shows the order just drawn
    for (int d = 1; d <= 7; ++d)
        ASSERT_EQ(area->shownAt(d), paper.ProofStatementOrder(d));

    for (const QString &accepted : paper.ch2T18JD.split(QLatin1Char('#'))) {
        // Empty the preview, then add the statements one by one in the accepted order.
        while (area->PreviewList(0) > 0) {
            const int copy = area->copyOf(area->PreviewList(1));
            while (!area->isSelected(copy))
                area->Frame2_Click(copy);
            area->Command4_Click();
        }
        for (const QString &s : accepted.split(QLatin1Char(','))) {
            const int k = s.toInt() - 1;
            while (!area->isSelected(k))
                area->Frame2_Click(k);
            area->Command1_Click();
        }
        area->Command5_Click();
        Chapter2Answers answers;
        answers.TxtCh2T18(0) = area->written;
        Chapter2Marks marks;
        EXPECT_EQ(ch2T18score(paper, answers, marks), 3) << area->written.toStdString();
        EXPECT_EQ(marks.TxtCh2T18(0), kinds::BoxMark::Right);
    }
    // Swapping two statements makes the proof wrong.
    const int first = area->copyOf(area->PreviewList(1));
    while (!area->isSelected(first))
        area->Frame2_Click(first);
    area->Command3_Click();
    area->Command5_Click();
    Chapter2Answers answers;
    answers.TxtCh2T18(0) = area->written;
    Chapter2Marks marks;
    EXPECT_EQ(ch2T18score(paper, answers, marks), 0);
    EXPECT_EQ(marks.TxtCh2T18(0), kinds::BoxMark::Wrong);
}

} // namespace
