#include "app/launchers.h"

#include "exams/chapter1/form0.h"
#include "exams/chapter2/form20.h"
#include "shell/launchers.h"

namespace app {

// One line per finished window: its launcher key (the window's name) and its class.
// A key without a line opens the window's "not finished" placeholder.
void registerLaunchers()
{
    using shell::registerWindow;
    // The test menu.
    registerWindow<exams::Form0>(QStringLiteral("Form0"));
    registerWindow<exams::Form20>(QStringLiteral("Form20"));
    // The experiment menu.
    // The administrator home's reports.
}

} // namespace app
