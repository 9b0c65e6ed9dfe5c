#include "app/launchers.h"

#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/comprehensive/comprehensive_window.h"
#include "experiments/conics/frmqxxz.h"
#include "experiments/dynamical_systems/frmtezhenzhi.h"
#include "experiments/hill_cipher/frmxier.h"
#include "experiments/homogeneous_coordinates/frmshiyan77.h"
#include "experiments/linear_systems/frmfangchengzu.h"
#include "experiments/markov_chains/frmmaerkefu.h"
#include "experiments/plane_areas/frmmj.h"
#include "experiments/solid_volumes/frmtj.h"
#include "experiments/space_transformations/timu10.h"
#include "experiments/transformations/frmbianhuan.h"
#include "reports/final_grade_windows.h"
#include "reports/frmscorelist.h"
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
    registerWindow<exams::Form50>(QStringLiteral("Form50"));
    registerWindow<exams::Frmzonghe>(QStringLiteral("Frmzonghe"));
    // The experiment menu.
    registerWindow<experiments::Frmmj>(QStringLiteral("Frmmj"));
    registerWindow<experiments::Frmxier>(QStringLiteral("Frmxier"));
    registerWindow<experiments::Frmfangchengzu>(QStringLiteral("Frmfangchengzu"));
    registerWindow<experiments::Frmbianhuan>(QStringLiteral("Frmbianhuan"));
    registerWindow<experiments::Frmmaerkefu>(QStringLiteral("Frmmaerkefu"));
    registerWindow<experiments::Frmtezhenzhi>(QStringLiteral("Frmtezhenzhi"));
    registerWindow<experiments::Frmshiyan77>(QStringLiteral("Frmshiyan77"));
    registerWindow<experiments::frmqxxz>(QStringLiteral("frmqxxz"));
    registerWindow<experiments::volumes::Frmtj>(QStringLiteral("Frmtj"));
    registerWindow<experiments::space::Timu10>(QStringLiteral("timu10"));
    // The administrator home's reports. A report asked for while its window is open
    // is built anew, so the window never shows an older request.
    shell::registerLauncher(QStringLiteral("FrmScoreList"),
                            {[]() -> platform::Form * {
                                 if (auto *open = platform::peek<reports::FrmScoreList>())
                                     open->rebuild();
                                 return platform::show<reports::FrmScoreList>();
                             },
                             []() -> platform::Form * { return platform::peek<reports::FrmScoreList>(); }});
    registerWindow<reports::FrmPSCJ>(QStringLiteral("FrmPSCJ"));
    registerWindow<reports::FrmZPCJ>(QStringLiteral("FrmZPCJ"));
    registerWindow<reports::FrmPSCJ1>(QStringLiteral("FrmPSCJ1"));
    registerWindow<reports::FrmZPCJ1>(QStringLiteral("FrmZPCJ1"));
}

} // namespace app
