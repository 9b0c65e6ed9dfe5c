/*
 * Tests msgBox in two ways: with a MsgBoxScript alive, which supplies the answers and records the
 * calls, and without one, when a real dialog opens. Scripts nest by scope, so the innermost live
 * one takes the calls. The width test has no script and clicks the dialog through a timer.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MessageBoxTest, ScriptAnswersAndRecordsEveryBox)
{
    platform::MsgBoxScript script;
    script.answer(platform::MsgYes);
    EXPECT_EQ(platform::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), platform::MsgYesNo,
                               QStringLiteral("线性代数第2章自测题")),
              platform::MsgYes);
    // When the script runs dry a Yes/No box answers No and an OK box OK.
    EXPECT_EQ(platform::msgBox(QStringLiteral("again?"), platform::MsgYesNo), platform::MsgNo);
    EXPECT_EQ(platform::msgBox(QStringLiteral("请输入学号！"), platform::MsgInformation, QStringLiteral("提示")),
              platform::MsgOk);
    ASSERT_EQ(script.calls().size(), 3u);
    EXPECT_EQ(script.calls()[0].title, QStringLiteral("线性代数第2章自测题"));
    EXPECT_EQ(script.calls()[2].style, 64);
    EXPECT_EQ(script.lastText(), QStringLiteral("请输入学号！"));
}

TEST(MessageBoxTest, NestedScriptsRestoreTheOuterOne)
{
    platform::MsgBoxScript outer;
    {
        platform::MsgBoxScript inner;
        platform::msgBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.calls().size(), 1u);
    }
    platform::msgBox(QStringLiteral("outer"));
    // The inner call was recorded by the inner script alone, so the outer one holds a single call.
    ASSERT_EQ(outer.calls().size(), 1u);
    EXPECT_EQ(outer.lastText(), QStringLiteral("outer"));
}

// A real box (no script), shown and answered at once: its width against its title.
TEST(MessageBoxTest, ABoxIsAtLeastAsWideAsItsTitle)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const QString &title : {QStringLiteral("数据不完整"), QStringLiteral("线性代数第2章自测题"),
                                 QStringLiteral("线性代数Kestrum教学平台——综合测试成绩分析"), QString()}) {
        int width = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                // A box not yet visible is skipped and looked for again on the next tick, 10 ms
                // later.
                if (!box || !box->isVisible())
                    continue;
                width = box->width();
                box->buttons().first()->click();
            }
        });
        // msgBox does not return until the box is answered, so the timer must already be running.
        timer.start();
        platform::msgBox(QStringLiteral("请输入学号"), platform::MsgInformation, title);
        timer.stop();
        // A box that was never seen leaves width at 0 and fails here.
        EXPECT_GE(width, platform::messageBoxMinimumWidth(title)) << qPrintable(title);
        EXPECT_GT(platform::messageBoxMinimumWidth(title), QFontMetrics(bold).horizontalAdvance(title) + 60)
            << qPrintable(title);
    }
}
