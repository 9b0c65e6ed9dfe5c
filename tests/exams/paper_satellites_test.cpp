// The proof work area of every chapter's paper serves that paper only while it is being
// answered: it closes when the paper is submitted, drawn anew or closed, and one opened
// on a submitted paper writes nothing into its marked boxes.

#include "support/paper_fixture.h"

#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/proof/proof_work_area.h"
#include "widgets/style.h"

#include <QPointer>

using namespace exams;
using testsupport::settle;

namespace {

// One chapter's paper with its proof question: how to open it, and the opener button
// and the order box of the drawn variant.
struct ChapterProof {
    const char *chapter;
    PaperWindow *(*open)();
    QPushButton *(*opener)(PaperWindow *);
    QLineEdit *(*orderBox)(PaperWindow *);
};

template <class Window> Window *as(PaperWindow *paper) { return static_cast<Window *>(paper); }

const ChapterProof kChapters[] = {
    {"chapter 2", []() -> PaperWindow * { return platform::show<Form20>(); },
     [](PaperWindow *p) { return as<Form20>(p)->CmdCh2ZMT; },
     [](PaperWindow *p) { return as<Form20>(p)->TxtCh2T18(0); }},
    {"chapter 3", []() -> PaperWindow * { return platform::show<Form30>(); },
     [](PaperWindow *p) {
         Form30 *w = as<Form30>(p);
         const int v = w->paper().variant;
         return v == 1 ? w->CmdCh3ZMT1 : v == 2 ? w->CmdCh3ZMT2 : w->CmdCh3ZMT3;
     },
     [](PaperWindow *p) {
         Form30 *w = as<Form30>(p);
         const int v = w->paper().variant;
         return v == 1 ? w->TxtCh3T18_1 : v == 2 ? w->TxtCh3T18_2 : w->TxtCh3T18_3(0);
     }},
    {"chapter 4", []() -> PaperWindow * { return platform::show<Form40>(); },
     [](PaperWindow *p) { return as<Form40>(p)->CmdCh4ZMT(as<Form40>(p)->paper().variant); },
     [](PaperWindow *p) { return as<Form40>(p)->TxtCh4T18(as<Form40>(p)->paper().variant); }},
    {"chapter 5", []() -> PaperWindow * { return platform::show<Form50>(); },
     [](PaperWindow *p) { return as<Form50>(p)->CmdCh5ZMT(as<Form50>(p)->paper().variant); },
     [](PaperWindow *p) { return as<Form50>(p)->TxtCh5T18(as<Form50>(p)->paper().variant); }},
};

// The fixture's student; each case opens its own chapter's paper.
class ProofAreaFollowsItsPaper : public testsupport::PaperFixture<Form20> {
protected:
    static void draw(PaperWindow *paper)
    {
        QTest::mouseClick(paper->drawButton, Qt::LeftButton);
        settle();
    }
    void submit(PaperWindow *paper, int answer = platform::MsgYes)
    {
        messages.answer(answer);
        QTest::mouseClick(paper->submitButton, Qt::LeftButton);
        settle();
    }
    // Opens the drawn variant's work area and puts the statement shown first into its
    // preview.
    QPointer<ProofWorkArea> openAreaWithOneStatement(const ChapterProof &c, PaperWindow *paper)
    {
        QTest::mouseClick(c.opener(paper), Qt::LeftButton);
        settle();
        QPointer<ProofWorkArea> area;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *a = qobject_cast<ProofWorkArea *>(w); a && a->isVisible())
                area = a;
        if (area) {
            area->Frame2_Click(area->shownAt(1));
            area->Command1_Click();
        }
        return area;
    }
};

TEST_P(ProofAreaFollowsItsPaper, ItClosesWithASubmissionARedrawAndAClose)
{
    for (const ChapterProof &c : kChapters) {
        SCOPED_TRACE(c.chapter);
        platform::FormRegistry::unloadAll();
        settle();
        PaperWindow *paper = c.open();
        QApplication::setActiveWindow(paper);
        draw(paper);

        // Submitted with the statement still in the work area: the area closes, and the
        // marked box keeps what was submitted.
        QPointer<ProofWorkArea> area = openAreaWithOneStatement(c, paper);
        ASSERT_FALSE(area.isNull());
        submit(paper, platform::MsgNo); // "否" changes nothing
        EXPECT_FALSE(area.isNull());
        submit(paper);
        ASSERT_EQ(paper->state(), PaperState::Submitted);
        EXPECT_TRUE(area.isNull());
        QLineEdit *box = c.orderBox(paper);
        EXPECT_EQ(box->text(), QString());
        const QColor marked = widgets::backColour(box);

        // Opened on the submitted paper, its ✓ writes nothing into the marked box; the
        // next draw closes it.
        area = openAreaWithOneStatement(c, paper);
        ASSERT_FALSE(area.isNull());
        area->Command5_Click();
        EXPECT_EQ(box->text(), QString());
        EXPECT_EQ(widgets::backColour(box), marked);
        draw(paper);
        EXPECT_TRUE(area.isNull());

        // On the drawn paper its ✓ writes the order; closing the paper closes it.
        area = openAreaWithOneStatement(c, paper);
        ASSERT_FALSE(area.isNull());
        area->Command5_Click();
        box = c.orderBox(paper);
        EXPECT_EQ(box->text(), QStringLiteral("1"));
        const QString key = paper->design().paperKey;
        messages.answer(platform::MsgYes); // to leave the unsubmitted paper
        paper->close();
        EXPECT_EQ(PaperWindow::loaded(key), nullptr);
        settle();
        EXPECT_TRUE(area.isNull());
    }
}

KESTRUM_CATALOG_TESTS(ProofAreaFollowsItsPaper);

} // namespace
