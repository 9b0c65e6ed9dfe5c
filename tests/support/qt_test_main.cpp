// The main of every test program: a QApplication on the offscreen platform, settings
// and data kept away from the user's own, fast password hashing, and a program end
// that only counts instead of leaving.

#include "support/window_helpers.h"

#include "app/launchers.h"
#include "data/password.h"
#include "platform/form.h"
#include "shell/application.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::initApplication(app);
    data::setFastPasswordHashingForTests(true);
    app::registerLaunchers(); // the menus open the windows the program opens
    platform::setEndProgramHandler([] { ++testsupport::programEnds(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
