// Every window a test opens stands with its whole frame, title bar and close button
// included, on the screen: the papers, their score analyses, worked answers and proof
// work areas, on the screens of a computer lab (1366 × 768 and 1920 × 1080). And every
// figure a paper shows stands whole inside its question's frame there: the pictures of
// planes and vectors of chapters 1, 3 and 4 and the drawn pictures of chapter 5.

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter1/chapter1_openers.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/chapter5/chapter5_window.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace exams;
using testsupport::settle;

namespace {

struct Screen {
    int width, height;
};

class ExamWindowGeometryTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        testsupport::CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addAccount(QStringLiteral("20240103"), QStringLiteral("王五"), QStringLiteral("pw"));
        data::SharedState &s = data::shared();
        s.CurrentUserId = QStringLiteral("20240103");
        s.CurrentUserName = QStringLiteral("王五");
        s.CurrentUserClass = QStringLiteral("2401");
    }
    void TearDown() override
    {
        platform::FormRegistry::unloadAll();
        settle();
        platform::setScreenSizeTwipsForTest(0, 0);
        testsupport::CatalogTest::TearDown();
    }

    // Every shown window's frame lies within the screen.
    void expectOnScreen(const Screen &screen, const char *what)
    {
        settle();
        const QRect area(0, 0, screen.width, screen.height);
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !qobject_cast<platform::Form *>(window))
                continue;
            const QRect frame = window->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << what << " " << window->windowTitle().toStdString() << " at " << screen.width << "x" << screen.height
                << ": frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        }
    }

    // Draws and submits the paper, then opens each window around it in turn.
    template <class Paper> void walk(const Screen &screen, const std::vector<std::function<void()>> &openers)
    {
        Paper *paper = platform::show<Paper>();
        expectOnScreen(screen, "paper");
        QTest::mouseClick(paper->drawButton, Qt::LeftButton);
        settle();
        messages.answer(platform::MsgYes);
        QTest::mouseClick(paper->submitButton, Qt::LeftButton);
        expectOnScreen(screen, "submitted paper");
        for (const auto &open : openers) {
            open();
            expectOnScreen(screen, "opened");
        }
        platform::FormRegistry::unloadAll();
        settle();
    }

    // Draws the paper again and again on both screens; after each draw every shown
    // figure lies inside its answer panel, and the panel inside its question's frame:
    // a figure beyond either is cut there.
    template <class Paper> void expectFiguresInside(const char *chapter, int draws)
    {
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            platform::setScreenSizeTwipsForTest(screen.width() * 15.0, screen.height() * 15.0);
            Paper *paper = platform::show<Paper>();
            platform::seedRandom(2026);
            int figures = 0;
            for (int n = 0; n < draws && !HasFailure(); ++n) {
                paper->drawPaper();
                settle();
                for (int q = 1; q <= paper->design().questionCount; ++q) {
                    QWidget *panel = paper->answerPanels(q);
                    const QFrame *frame = paper->questionFrames(q);
                    for (QWidget *figure : panel->findChildren<QWidget *>()) {
                        if (!qobject_cast<platform::Picture *>(figure) && !qobject_cast<widgets::DrawingBox *>(figure))
                            continue;
                        if (!figure->isVisibleTo(paper))
                            continue;
                        ++figures;
                        const QRect inPanel(figure->mapTo(panel, QPoint(0, 0)), figure->size());
                        EXPECT_TRUE(panel->rect().contains(inPanel))
                            << chapter << " question " << q << " at " << screen.width() << "x" << screen.height()
                            << ": a figure of " << inPanel.width() << "x" << inPanel.height() << " at " << inPanel.x()
                            << "," << inPanel.y() << " in a panel of " << panel->width() << "x" << panel->height();
                        const QRect inFrame(figure->mapTo(frame, QPoint(0, 0)), figure->size());
                        EXPECT_TRUE(frame->contentsRect().contains(inFrame))
                            << chapter << " question " << q << " at " << screen.width() << "x" << screen.height()
                            << ": a figure at " << inFrame.x() << "," << inFrame.y() << " " << inFrame.width() << "x"
                            << inFrame.height() << " in a frame of " << frame->width() << "x" << frame->height();
                    }
                }
            }
            EXPECT_GE(figures, draws) << chapter;
            platform::FormRegistry::unloadAll();
            settle();
        }
    }

    platform::MsgBoxScript messages;
};

// A worked answer explains the question its paper hands it: the open paper's own.
template <class PaperForm, class Model> std::vector<std::function<void()>>
openers(void (*answer)(const Model &, int), void (*analysis)(), std::function<void()> more = {})
{
    std::vector<std::function<void()>> list;
    for (int q = 1; q <= 15; ++q)
        list.push_back([answer, q] { answer(platform::peek<PaperForm>()->paper(), q); });
    list.push_back(analysis);
    if (more)
        list.push_back(std::move(more));
    return list;
}

} // namespace

TEST_P(ExamWindowGeometryTest, EveryExamWindowStandsWithItsTitleBarOnTheScreen)
{
    for (const Screen screen : {Screen{1366, 768}, Screen{1920, 1080}}) {
        platform::setScreenSizeTwipsForTest(screen.width * 15.0, screen.height * 15.0);
        walk<Form0>(screen, openers<Form0>(showChapter1WorkedAnswer, showChapter1Analysis));
        walk<Form20>(screen, openers<Form20>(showChapter2WorkedAnswer, showChapter2Analysis, showChapter2Proof));
        walk<Form30>(screen, openers<Form30>(showChapter3WorkedAnswer, showChapter3Analysis, [] {
                         for (int variant = 1; variant <= 3; ++variant)
                             showChapter3Proof(variant);
                     }));
    }
}

TEST_P(ExamWindowGeometryTest, EveryFigureStandsWholeInsideItsQuestionsFrame)
{
    if (GetParam() != testsupport::Backend::Sqlite)
        GTEST_SKIP() << "the figures read no catalog";
    expectFiguresInside<Form0>("chapter 1", 12);
    expectFiguresInside<Form30>("chapter 3", 12);
    expectFiguresInside<Form40>("chapter 4", 12);
    expectFiguresInside<Form50>("chapter 5", 6);
}

KESTRUM_CATALOG_TESTS(ExamWindowGeometryTest);
