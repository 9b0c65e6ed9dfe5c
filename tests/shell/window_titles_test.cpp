// The titles the desktop shows: exactly each window's caption, nothing added, and a
// message box without a title shows none. Read back from the X server (xprop) in a
// child run of this program on the xcb platform, when a display is at hand.

#include "support/window_helpers.h"

#include "platform/form.h"
#include "platform/message_box.h"
#include "shell/frminfolist.h"
#include "shell/frmmanage.h"
#include "shell/frmstudent.h"
#include "shell/frmuserlogin1.h"
#include "shell/frmxdsy.h"
#include "shell/launchers.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A property of a window as the X server holds it, in xprop's words.
QString windowProperty(QWidget *window, const QString &property)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-notype"), QStringLiteral("-id"), QString::number(window->winId()), property});
    if (!xprop.waitForFinished(10000))
        return QStringLiteral("<xprop did not answer>");
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// The title the X server holds for a window, as the desktop shows it.
QString shownTitle(QWidget *window)
{
    const QString out = windowProperty(window, QStringLiteral("_NET_WM_NAME"));
    const qsizetype first = out.indexOf(QLatin1Char('"'));
    const qsizetype last = out.lastIndexOf(QLatin1Char('"'));
    return first >= 0 && last > first ? out.mid(first + 1, last - first - 1) : QStringLiteral("<%1>").arg(out);
}

// Runs in the child on the xcb platform; skipped in the ordinary offscreen run.
TEST(TitleProbe, TitlesOnTheDesktop)
{
    if (qEnvironmentVariable("KESTRUM_TITLE_PROBE") != QLatin1String("1"))
        GTEST_SKIP() << "runs as a child of WindowTitles.TheDesktopShowsEachCaptionExactly";
    // Built without loading: only their captions are looked at.
    std::unique_ptr<QWidget> windows[] = {
        std::make_unique<shell::FrmUserLogin1>(), std::make_unique<shell::FrmManage>(),
        std::make_unique<shell::FrmStudent>(),    std::make_unique<shell::FrmInfoList>(),
        std::make_unique<shell::mainForm>(),      std::make_unique<shell::Frmxdsy>(),
    };
    for (auto &window : windows) {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->show();
        testsupport::settle();
        EXPECT_EQ(shownTitle(window.get()), window->windowTitle());
        if (window == windows[0]) {
            // The login asks the desktop for a close button only: the Motif functions
            // (the second number) hold neither minimise (8) nor maximise (16).
            const QString hints = windowProperty(window.get(), QStringLiteral("_MOTIF_WM_HINTS"));
            const QStringList numbers = hints.section(QLatin1Char('='), 1).split(QLatin1Char(','));
            ASSERT_GE(numbers.size(), 2) << qPrintable(hints);
            const int functions = numbers[1].trimmed().toInt(nullptr, 16);
            EXPECT_EQ(functions & (8 | 16), 0) << qPrintable(hints);
            EXPECT_NE(functions & 32, 0) << qPrintable(hints);
        }
        window->hide();
    }
    platform::Form *unfinished = shell::launch(QStringLiteral("Frmmj"));
    testsupport::settle();
    EXPECT_EQ(shownTitle(unfinished), QStringLiteral("平面图形面积的研究"));
    platform::FormRegistry::unloadAll();

    // Message boxes, read while they wait for their answer.
    const struct {
        const char *title;
        const char *shown;
    } boxes[] = {{"提示", "提示"}, {"", " "}};
    for (const auto &box : boxes) {
        QString seen;
        QTimer::singleShot(300, [&seen] {
            QWidget *modal = QApplication::activeModalWidget();
            seen = modal ? shownTitle(modal) : QStringLiteral("<no box>");
            if (auto *message = qobject_cast<QMessageBox *>(modal))
                message->buttons().first()->click();
        });
        platform::msgBox(QStringLiteral("请输入学号！"), platform::MsgInformation, QString::fromUtf8(box.title));
        EXPECT_EQ(seen, QString::fromUtf8(box.shown)) << box.title;
    }
}

TEST(WindowTitles, TheDesktopShowsEachCaptionExactly)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs an X display and xprop";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KESTRUM_TITLE_PROBE"), QStringLiteral("1"));
    // The child runs the probe alone: not one shard of it, and its results are not ours.
    for (const char *name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"})
        env.remove(QString::fromLatin1(name));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TitleProbe.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(output);
}

} // namespace
