#pragma once
// A fixture for paper windows (exams::PaperWindow and its chapters): a fresh catalog,
// a student signed in (account, shared state) on a 1024 × 768 screen, and the window
// shown. draw() and submit() press the window's buttons as the student would; the
// confirmation box is answered from the script.

#include "support/catalog_fixture.h"
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/analysis_report.h"
#include "exams/paper_window.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace testsupport {

inline const QString paperStudent = QStringLiteral("20240101");

// A full date-time from its stamp text.
inline QDateTime at(const char *text) { return platform::parseStamp(QString::fromLatin1(text)); }

// The width a line edit has for its text: its width less the frame and the margins
// it keeps on either side of the text.
inline int textRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int lineEditMargin = 2;
    return text.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

template <class Window> class PaperFixture : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        platform::setScreenSizeTwipsForTest(15360, 11520); // a 1024 x 768 screen at 96 dpi
        addAccount(paperStudent, QStringLiteral("张三"), QStringLiteral("pw"), 0, QStringLiteral("数学系"),
                   QStringLiteral("数学2401"));
        data::SharedState &s = data::shared();
        s.CurrentUserId = paperStudent;
        s.CurrentUserName = QStringLiteral("张三");
        s.CurrentUserClass = QStringLiteral("数学2401");
        open();
    }
    void TearDown() override
    {
        platform::setScreenSizeTwipsForTest(0, 0);
        CatalogTest::TearDown();
    }

    void open()
    {
        form = platform::show<Window>();
        QApplication::setActiveWindow(form);
    }
    // "生成试题".
    void draw()
    {
        QTest::mouseClick(form->drawButton, Qt::LeftButton);
        settle();
    }
    // "提　交", answering the confirmation with `answer`.
    void submit(int answer = platform::MsgYes)
    {
        messages.answer(answer);
        QTest::mouseClick(form->submitButton, Qt::LeftButton);
        settle();
    }

    Window *form = nullptr;
    platform::MsgBoxScript messages;
};

// Presses the paper's "试卷分析" and returns the analysis it shows.
template <class Report> Report *openAnalysis(exams::PaperWindow *paper)
{
    QTest::mouseClick(paper->analysisButton, Qt::LeftButton);
    settle();
    return platform::peek<Report>();
}

// The analysis of a paper submitted blank: the total the paper shows, 0, and the
// message for 0.
inline void expectBlankPaperAnalysis(const exams::AnalysisReport *report, const exams::PaperWindow *paper)
{
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Label1(4)->text(), QStringLiteral("0"));
    EXPECT_EQ(report->Label1(4)->text(), paper->scoreLabel->text());
    EXPECT_TRUE(report->Label1(18)->text().contains(QStringLiteral("不是您的真实水平")));
}

} // namespace testsupport
