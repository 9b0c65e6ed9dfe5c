#include "app/launchers.h"

#include "exams/chapter1/form0.h"
#include "exams/chapter2/form20.h"
#include "exams/chapter3/form30.h"
#include "exams/chapter4/form40.h"
#include "experiments/exp5_8/frmmaerkefu.h"
#include "experiments/exp5_8/frmtezhenzhi.h"
#include "experiments/exp5_8/reading_pages.h"
#include "experiments/frmbianhuan.h"
#include "experiments/frmfangchengzu.h"
#include "experiments/frmmj.h"
#include "experiments/frmxier.h"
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
    registerWindow<exams::Form30>(QStringLiteral("Form30"));
    registerWindow<exams::Form40>(QStringLiteral("Form40"));
    // The experiment menu.
    registerWindow<experiments::Frmmj>(QStringLiteral("Frmmj"));
    registerWindow<experiments::Frmxier>(QStringLiteral("Frmxier"));
    registerWindow<experiments::Frmfangchengzu>(QStringLiteral("Frmfangchengzu"));
    registerWindow<experiments::Frmbianhuan>(QStringLiteral("Frmbianhuan"));
    registerWindow<experiments::Frmmaerkefu>(QStringLiteral("Frmmaerkefu"));
    registerWindow<experiments::Frmtezhenzhi>(QStringLiteral("Frmtezhenzhi"));
    registerWindow<experiments::Frmshiyan77>(QStringLiteral("Frmshiyan77"));
    registerWindow<experiments::frmqxxz>(QStringLiteral("frmqxxz"));
    // The administrator home's reports.
}

} // namespace app
