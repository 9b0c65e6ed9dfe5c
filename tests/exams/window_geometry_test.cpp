// Every window a test opens stands with its whole frame, title bar and close button
// included, on the screen: the papers, their score analyses, worked answers and proof
// work areas, on the screens of a computer lab (1366 × 768 and 1920 × 1080).

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter1/chapter1_openers.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_window.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QApplication>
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

KESTRUM_CATALOG_TESTS(ExamWindowGeometryTest);
