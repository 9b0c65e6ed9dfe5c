// Pictures of the experiment windows for looking at them: runs only when
// KESTRUM_SCREENSHOTS names a folder (screen sizes 1366×768 and 1920×1080).

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "experiments/hill_cipher/frmjisuanqi.h"
#include "experiments/hill_cipher/frmxier.h"
#include "experiments/linear_systems/frmfangchengqiujie.h"
#include "experiments/linear_systems/frmfangchengzu.h"
#include "experiments/plane_areas/frmmj.h"
#include "experiments/plane_areas/frms1shiyanqu.h"
#include "experiments/plane_areas/hlsjs.h"
#include "experiments/transformations/frmbhshiyan.h"
#include "experiments/transformations/frmbianhuan.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace experiments;
using testsupport::settle;

namespace {

// Works each experiment's page and helper windows into a filled-in state and saves what they show
// as PNG files; nothing is compared, the pictures are for the eye. Each test walks both screen
// sizes: fix the size, show the page, take the loaded and generated pictures, answer, submit, open
// the helper windows, then unload all forms. The random draws are not scripted here, so right
// answers are read from the page after generating.
class ScreenshotsTest : public testsupport::CatalogTest {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("KESTRUM_SCREENSHOTS");
        // Asked before the base SetUp, so an ordinary run skips without preparing a catalog. An
        // unset variable and an empty one count the same.
        if (folder.isEmpty())
            GTEST_SKIP() << "KESTRUM_SCREENSHOTS not set";
        testsupport::CatalogTest::SetUp();
        // A skip or fatal failure in the base SetUp does not leave this function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Creates missing parent folders too and accepts a folder that already exists.
        QDir().mkpath(folder);
        addAccount(QStringLiteral("20240101"), QStringLiteral("张三"), QStringLiteral("pw"));
        data::SharedState &s = data::shared();
        // The same id as the account just added, so that what a submission stores belongs to an
        // existing user.
        s.CurrentUserId = QStringLiteral("20240101");
        s.CurrentUserName = QStringLiteral("张三");
        s.CurrentUserClass = QStringLiteral("数学2401");
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        // TearDown also runs after a skip. An empty folder means that the base SetUp was never
        // called, so its TearDown must not be either.
        if (!folder.isEmpty())
            testsupport::CatalogTest::TearDown();
    }
    void shot(QWidget *w, const QString &name)
    {
        // Pending events are handled first, then 50 ms pass with the event loop running, so that
        // late layout and painting reach the picture. grab() renders the widget itself, so other
        // windows lying over it do not show.
        settle();
        QTest::qWait(50);
        w->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // A template because the pages are separate classes that only need to share the names
    // generateButton and VScroll1. The loaded picture has to come before the click, which changes
    // the page for good. Names come out like frmmj_generated_6000_1366x768.png.
    template <class Page>
    void pageShots(Page *page, const QString &name, const QString &size, const std::vector<int> &values)
    {
        shot(page, name + QStringLiteral("_loaded_") + size);
        QTest::mouseClick(page->generateButton, Qt::LeftButton);
        for (int v : values) {
            page->VScroll1->setValue(v);
            shot(page, name + QStringLiteral("_generated_%1_").arg(v) + size);
        }
    }
    QString folder;
};

TEST_P(ScreenshotsTest, ExperimentOne)
{
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        // Twips are 15 to the pixel, so 1366 becomes 20490. The size must be set before the page
        // is shown, or the page would be laid out for the size of the previous round.
        platform::setScreenSizeTwipsForTest(w * 15, h * 15);
        Frmmj *page = platform::show<Frmmj>();
        pageShots(page, QStringLiteral("frmmj"), size, {0, 6000, 12000, 18000, 22000});
        page->Text4->setText(QStringLiteral("3"));
        // Fills LabT3, which is copied into Text5 below; without this press there would be no
        // curve value to copy.
        QTest::mouseClick(page->Command9, Qt::LeftButton);
        // The triangle and curve answers are the page's own keys, while the hexagon box Text3
        // stays empty, so the submitted pictures show answered and unanswered parts side by side.
        page->Text2->setText(page->figures.LabT21);
        page->Text5->setText(page->LabT3);
        page->VScroll1->setValue(19000);
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        page->VScroll1->setValue(0);
        shot(page, QStringLiteral("frmmj_submitted_top_") + size);
        page->VScroll1->setValue(19000);
        shot(page, QStringLiteral("frmmj_submitted_19000_") + size);

        QTest::mouseClick(page->thirdButton, Qt::LeftButton);
        Frms1shiyanqu *area = platform::peek<Frms1shiyanqu>();
        // The entries go in before the command, because editing an entry empties the command
        // boxes.
        area->Text1(0)->setText(QStringLiteral("3"));
        area->Text1(1)->setText(QStringLiteral("1"));
        area->Text1(2)->setText(QStringLiteral("1"));
        area->Text1(3)->setText(QStringLiteral("2"));
        area->Text1(5)->setText(QStringLiteral("2"));
        area->Text1(4)->setText(QStringLiteral("-0.5"));
        area->Text1(7)->setText(QStringLiteral("1"));
        // Pressed before Command1 so that the drawing includes the result. The second column
        // becomes (1 - 0.5 × 3, 2 - 0.5 × 1) = (-0.5, 1.5), and the determinant stays 3 × 1.5 +
        // 0.5 × 1 = 5.
        QTest::mouseClick(area->Command2, Qt::LeftButton);
        QTest::mouseClick(area->Command1, Qt::LeftButton);
        shot(area, QStringLiteral("frms1shiyanqu_") + size);
        QTest::mouseClick(area->Command3, Qt::LeftButton);
        hlsjs *calc = platform::peek<hlsjs>();
        calc->Text1(0)->setText(QStringLiteral("2"));
        calc->Text1(1)->setText(QStringLiteral("3"));
        calc->Text1(2)->setText(QStringLiteral("1"));
        calc->Text1(3)->setText(QStringLiteral("4"));
        QTest::mouseClick(calc->Command1, Qt::LeftButton);
        shot(calc, QStringLiteral("hlsjs_") + size);
        // Ends the round with no window left over, so the next size starts from a new page and
        // peek cannot find an old helper window. The pointers above must not be used after this.
        platform::FormRegistry::unloadAll();
        settle();
    }
}

TEST_P(ScreenshotsTest, ExperimentTwo)
{
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        platform::setScreenSizeTwipsForTest(w * 15, h * 15);
        Frmxier *page = platform::show<Frmxier>();
        pageShots(page, QStringLiteral("frmxier"), size, {0, 7000, 14000, 19000, 24000, 30800});
        // Each box is filled just before the button that follows it, and the four buttons are
        // pressed ahead of the submission.
        page->Text1(0)->setText(QStringLiteral("3"));
        QTest::mouseClick(page->Command2, Qt::LeftButton);
        page->Text1(6)->setText(QStringLiteral("1"));
        QTest::mouseClick(page->Command3, Qt::LeftButton);
        page->Text1(7)->setText(QStringLiteral("5"));
        QTest::mouseClick(page->Command8, Qt::LeftButton);
        page->Text1(1)->setText(QStringLiteral("3"));
        page->Text1(12)->setText(QStringLiteral("H"));
        QTest::mouseClick(page->Command4, Qt::LeftButton);
        // Copied only after the presses above, so that the answer is the key of this round; the
        // next box gets a fixed text instead.
        page->Text1(2)->setText(page->LabT3);
        page->Text1(3)->setText(QStringLiteral("ABC"));
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        page->VScroll1->setValue(19000);
        shot(page, QStringLiteral("frmxier_submitted_19000_") + size);
        page->VScroll1->setValue(24000);
        shot(page, QStringLiteral("frmxier_submitted_24000_") + size);
        QTest::mouseClick(page->Command5, Qt::LeftButton);
        shot(platform::peek<Frmjiami>(), QStringLiteral("frmjiami_") + size);
        QTest::mouseClick(page->thirdButton, Qt::LeftButton);
        Frmjisuanqi *calc = platform::peek<Frmjisuanqi>();
        const int a[9] = {2, 0, 1, 1, 1, 0, 0, 3, 1};
        // No button is pressed in this window, so its picture shows what typing alone brings up.
        for (int k = 0; k < 9; ++k)
            calc->Text2(k)->setText(QString::number(a[k]));
        calc->Text2(21)->setText(QStringLiteral("-7"));
        shot(calc, QStringLiteral("frmjisuanqi_") + size);
        platform::FormRegistry::unloadAll();
        settle();
    }
}

TEST_P(ScreenshotsTest, ExperimentThree)
{
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        platform::setScreenSizeTwipsForTest(w * 15, h * 15);
        Frmfangchengzu *page = platform::show<Frmfangchengzu>();
        pageShots(page, QStringLiteral("frmfangchengzu"), size, {0, 6000, 12000, 18000, 26000});
        page->Text1(0)->setText(QStringLiteral("1"));
        page->Text1(1)->setText(QStringLiteral("0.272"));
        page->Text1(4)->setText(QStringLiteral("0"));
        // A whole sentence, about the amount of skim milk being negative, which also shows how a
        // longer Chinese answer fits its box.
        page->Text1(8)->setText(QStringLiteral("脱脂牛奶的用量为负数"));
        // Taken after pageShots() has pressed generate, since the flows belong to that generation.
        // The same 48 entries fill the page's answer boxes here and the solver's boxes further
        // down, so both pictures show one system.
        const NetworkMatrix key = networkMatrix(page->recordedFlows());
        for (int k = 0; k < 48; ++k)
            page->Text4(k)->setText(key[k]);
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        page->VScroll1->setValue(6000);
        shot(page, QStringLiteral("frmfangchengzu_submitted_6000_") + size);
        page->VScroll1->setValue(14000);
        shot(page, QStringLiteral("frmfangchengzu_submitted_14000_") + size);
        QTest::mouseClick(page->thirdButton, Qt::LeftButton);
        Frmfangchengqiujie *calc = platform::peek<Frmfangchengqiujie>();
        for (int k = 0; k < 48; ++k)
            calc->Text1(k)->setText(key[k]);
        QTest::mouseClick(calc->Cmdzuijianxi, Qt::LeftButton);
        shot(calc, QStringLiteral("frmfangchengqiujie_") + size);
        platform::FormRegistry::unloadAll();
        settle();
    }
}

TEST_P(ScreenshotsTest, ExperimentFour)
{
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const QString size = QStringLiteral("%1x%2").arg(w).arg(h);
        platform::setScreenSizeTwipsForTest(w * 15, h * 15);
        Frmbianhuan *page = platform::show<Frmbianhuan>();
        pageShots(page, QStringLiteral("frmbianhuan"), size, {0, 5000, 10000, 16767});
        // The entries -1, 0, 0, 1 form the matrix that mirrors in the vertical axis; being
        // diagonal, it reads the same by rows and by columns.
        page->Text2(0)->setText(QStringLiteral("-1"));
        page->Text2(1)->setText(QStringLiteral("0"));
        page->Text2(2)->setText(QStringLiteral("0"));
        page->Text2(3)->setText(QStringLiteral("1"));
        page->Text2(21)->setText(QStringLiteral("2"));
        QTest::mouseClick(page->submitButton, Qt::LeftButton);
        // The pictures after submitting reuse scroll positions from the generated series, so the
        // page can be compared before and after at the same place.
        page->VScroll1->setValue(5000);
        shot(page, QStringLiteral("frmbianhuan_submitted_5000_") + size);
        page->VScroll1->setValue(16767);
        shot(page, QStringLiteral("frmbianhuan_submitted_16767_") + size);
        QTest::mouseClick(page->thirdButton, Qt::LeftButton);
        Frmbhshiyan *area = platform::peek<Frmbhshiyan>();
        area->Text1(0)->setText(QStringLiteral("1"));
        area->Text1(1)->setText(QStringLiteral("1"));
        area->Text1(2)->setText(QStringLiteral("0"));
        area->Text1(3)->setText(QStringLiteral("-1"));
        QTest::mouseClick(area->Command4, Qt::LeftButton);
        shot(area, QStringLiteral("frmbhshiyan_") + size);
        platform::FormRegistry::unloadAll();
        settle();
    }
}

} // namespace

KESTRUM_CATALOG_TESTS(ScreenshotsTest);
