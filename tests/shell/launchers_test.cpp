/*
 * Runs the window launcher against its key list to check that each key opens one window and keeps
 * it. launcherKeys() supplies the keys, launch() loads or shows a window, and launched() reports
 * the loaded one or null without opening it. A key that isRegistered() refuses must yield a
 * PlaceholderForm instead. The counts taken from FormRegistry assume that a test starts with no
 * window loaded.
 */
#include "support/window_helpers.h"

#include "exams/chapter2/chapter2_window.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "shell/launchers.h"
#include "shell/placeholder.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <set>

using namespace shell;
using testsupport::settle;

namespace {

class LauncherTest : public testsupport::WindowTest {};

TEST_F(LauncherTest, EveryKeyOpensItsOwnSingleWindowWithItsCaption)
{
    // The score report opened without a query says "请选择查询类型！".
    platform::MsgBoxScript messages;
    const QStringList keys = launcherKeys();
    // Asserted rather than expected, because keys[0] further down needs a list that is not empty.
    ASSERT_EQ(keys.size(), 21);
    std::set<platform::Form *> windows;
    for (const QString &key : keys) {
        EXPECT_EQ(launched(key), nullptr) << qPrintable(key);
        platform::Form *window = launch(key);
        ASSERT_NE(window, nullptr) << qPrintable(key);
        EXPECT_EQ(launched(key), window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), launcherCaption(key)) << qPrintable(key);
        // The set refuses a pointer it already holds, so second is false when two keys share one
        // window.
        EXPECT_TRUE(windows.insert(window).second) << qPrintable(key);
        // Launching again shows the window already loaded.
        window->hide();
        EXPECT_EQ(launch(key), window);
        EXPECT_TRUE(window->isVisible());
        // An unfinished window says so in its caption's words.
        if (!isRegistered(key)) {
            auto *placeholder = qobject_cast<PlaceholderForm *>(window);
            ASSERT_NE(placeholder, nullptr) << qPrintable(key);
            EXPECT_EQ(placeholder->LblNotice->text(),
                      QStringLiteral("“%1”尚未完成，敬请期待。").arg(launcherCaption(key)));
        }
    }
    // Hiding and launching again inside the loop must not have added to the 21 windows.
    EXPECT_EQ(platform::FormRegistry::loadedCount(), keys.size());
    // A closed window is loaded afresh by the next launch.
    platform::Form *first = launched(keys[0]);
    first->close();
    settle();
    EXPECT_EQ(launched(keys[0]), nullptr);
    EXPECT_NE(launch(keys[0]), nullptr);
}

TEST_F(LauncherTest, RegisteredWindowsOpenInsteadOfTheirPlaceholders)
{
    ASSERT_TRUE(isRegistered(QStringLiteral("Form20")));
    platform::Form *window = launch(QStringLiteral("Form20"));
    EXPECT_EQ(window, platform::peek<exams::Form20>());
    EXPECT_EQ(qobject_cast<PlaceholderForm *>(window), nullptr);
    EXPECT_EQ(launched(QStringLiteral("Form20")), window);
}

TEST_F(LauncherTest, AnUnknownKeyOpensNothing)
{
    EXPECT_EQ(launch(QStringLiteral("Form99")), nullptr);
    EXPECT_EQ(launched(QStringLiteral("Form99")), nullptr);
    EXPECT_TRUE(launcherCaption(QStringLiteral("Form99")).isEmpty());
    // A refused launch must leave no half-loaded window in the registry.
    EXPECT_EQ(platform::FormRegistry::loadedCount(), 0);
}

} // namespace
