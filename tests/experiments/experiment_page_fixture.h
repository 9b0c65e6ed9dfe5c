#pragma once
// The fixture of the window tests of experiment pages 5 to 8: a catalog with one
// student signed in on a 1366 x 768 screen, scripted draws and message boxes, and
// what the catalog keeps of his attempts.

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/database.h"
#include "data/shared_state.h"
#include "experiments/experiment_page.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <utility>

namespace testsupport {

inline void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// Scrolls a page's cover to its end and presses "生成实验": the new page opens at its top
// all the same, where the frame stood at load, with the bar where it was at load.
inline void expectAScrolledCoverOpensThePageAtItsTop(experiments::ExperimentPage *page)
{
    settle();
    const double top = platform::topTwips(page->Frame1);
    page->VScroll1->setValue(page->VScroll1->maximum());
    ASSERT_LT(platform::topTwips(page->Frame1), top - 1000);
    click(page->generateButton);
    EXPECT_EQ(platform::topTwips(page->Frame1), top);
    EXPECT_EQ(page->VScroll1->value(), page->design().scrollValueAtLoad);
}

class ExperimentPageTest : public CatalogTest {
protected:
    const QString user = QStringLiteral("20240105");

    void SetUp() override
    {
        CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::setScreenSizeTwipsForTest(20490, 11520);
        addAccount(user, QStringLiteral("李四"), QStringLiteral("pw"));
        data::SharedState &s = data::shared();
        s.CurrentUserId = user;
        s.CurrentUserName = QStringLiteral("李四");
        s.CurrentUserClass = QStringLiteral("数学2401");
        platform::seedRandom(58);
        script.setFallback(true);
    }
    void TearDown() override
    {
        platform::FormRegistry::unloadAll();
        settle();
        platform::setScreenSizeTwipsForTest(0, 0);
        CatalogTest::TearDown();
    }
    // The score and attempt count of the student's row for a test id, or (-1, -1).
    std::pair<int, int> record(int testId)
    {
        EXPECT_TRUE(data::OpenRecordset(
            QStringLiteral("SELECT Score, Times FROM exam_score WHERE Userid = ? AND Testid = ?"), {user, testId}));
        data::Recordset &rs = data::DbRecordset();
        if (rs.eof())
            return {-1, -1};
        return {rs.integer(QStringLiteral("Score")), rs.integer(QStringLiteral("Times"))};
    }
    // The best score kept for experiment n.
    int best(int n)
    {
        return scalar(QStringLiteral("SELECT Score FROM exam_experiment_0%1 WHERE Userid = ?").arg(n), {user}).toInt();
    }
    platform::RandomScript script;
    platform::MsgBoxScript boxes;
};

} // namespace testsupport
