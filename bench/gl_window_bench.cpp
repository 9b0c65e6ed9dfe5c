// How long the three-dimensional windows take to open on the software renderer: from the
// click that opens the window to its first complete paint (every visible view drawn),
// each time in a fresh process, as a student meets it after starting the program. The
// goal is under 100 ms for each.
//
// Runs under X with a window manager and Mesa's software renderer:
//   Xvfb :66 -screen 0 1920x1080x24 & DISPLAY=:66 openbox &
//   DISPLAY=:66 QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 build/bench/gl_window_bench
//
// Each iteration starts this program again with "--open-once NAME"; that child shows a
// stand-in for the experiment menu, then times the opening and prints the milliseconds.
// "Warmed" is the program as it runs: the renderer is made once the menu has shown; "Cold"
// leaves the whole cost of the first context and the first frame to the click.

#include "data/shared_state.h"
#include "experiments/experiment_page.h"
#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "experiments/solid_volumes/frmtj.h"
#include "experiments/space3d/gl_view.h"
#include "experiments/space_transformations/experiment.h"
#include "experiments/space_transformations/timu10.h"
#include "platform/form.h"
#include "shell/application.h"
#include "widgets/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// The processor time of the whole process (every thread, the renderer's included).
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

bool allVisibleViewsDrawn(QWidget *window)
{
    if (!experiments::space3d::SceneView::platformDrawsOpenGl())
        return true;
    for (auto *view : window->findChildren<experiments::space3d::SceneView *>())
        if (view->isVisible() && !view->visibleRegion().isEmpty() && view->frameCount() == 0 && !view->contextFailed())
            return false;
    return true;
}

// The child: a shown stand-in for the menu, then the window opened as its button would.
int openOnce(const char *name, bool warm, bool draw)
{
    experiments::space3d::setViewsDraw(draw);
    QWidget menu;
    menu.setWindowTitle(QStringLiteral("实验"));
    menu.resize(400, 300);
    menu.show();
    for (int i = 0; i < 200 && !(menu.windowHandle() && menu.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (warm)
        experiments::space3d::warmRenderer(); // as main() does once the experiment menu has shown
    QCoreApplication::processEvents();

    const double cpuStart = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    QWidget *window = nullptr;
    if (std::strcmp(name, "Frmtj") == 0)
        window = platform::show<experiments::volumes::Frmtj>();
    else if (std::strcmp(name, "frmS9shiyanqu") == 0)
        window = platform::show<experiments::volumes::frmS9shiyanqu>();
    else if (std::strcmp(name, "experiment") == 0)
        window = platform::show<experiments::space::experiment>();
    else if (std::strcmp(name, "timu10") == 0)
        window = platform::show<experiments::space::Timu10>();
    if (!window)
        return 2;
    const qint64 inClick = clock.nsecsElapsed();
    // The first complete paint: the window exposed, painted, and every view in sight drawn.
    // Sleeps between events (a tick wakes it), so the waiting costs no processor time.
    QTimer tick;
    tick.start(2);
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (window->windowHandle() && window->windowHandle()->isExposed() && allVisibleViewsDrawn(window))
            break;
    }
    window->repaint(); // flushes what is pending, as the first expose's paint does
    const qint64 total = clock.nsecsElapsed();
    std::printf("%.3f %.3f %.3f\n", double(total) / 1e6, double(inClick) / 1e6, processCpuMs() - cpuStart);
    std::fflush(stdout);
    return 0;
}

// How the child opens the window: the renderer warmed first, cold, or with views that do
// not draw (the same page without its drawing, for the views' share of its opening).
enum class Start { Warmed, Cold, Undrawn };

void OpenFresh(benchmark::State &state, const char *name, Start start)
{
    const QString program = QCoreApplication::applicationFilePath();
    double inClickSum = 0, cpuSum = 0;
    std::vector<double> totals;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {QStringLiteral("--open-once"), QString::fromLatin1(name),
                              start == Start::Warmed ? QStringLiteral("warmed")
                              : start == Start::Cold ? QStringLiteral("cold")
                                                     : QStringLiteral("undrawn")});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not open the window");
            return;
        }
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 3) {
            state.SkipWithError("the child printed no time");
            return;
        }
        state.SetIterationTime(parts[0].toDouble() / 1000.0);
        totals.push_back(parts[0].toDouble());
        inClickSum += parts[1].toDouble();
        cpuSum += parts[2].toDouble();
    }
    // Wall time is what a student waits; on a busy machine the processor time the
    // opening took tells the cost itself.
    state.counters["in_click_ms"] = benchmark::Counter(inClickSum / double(state.iterations()));
    state.counters["cpu_ms"] = benchmark::Counter(cpuSum / double(state.iterations()));
    std::sort(totals.begin(), totals.end());
    if (!totals.empty())
        state.counters["median_ms"] =
            benchmark::Counter(totals.size() % 2 ? totals[totals.size() / 2]
                                                 : (totals[totals.size() / 2 - 1] + totals[totals.size() / 2]) / 2);
}

#define KESTRUM_OPEN_FRESH(label, name, start)                                                                         \
    BENCHMARK_CAPTURE(OpenFresh, label, name, start)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond)
KESTRUM_OPEN_FRESH(Experiment9Page / Warmed, "Frmtj", Start::Warmed);
KESTRUM_OPEN_FRESH(Experiment9WorkArea / Warmed, "frmS9shiyanqu", Start::Warmed);
KESTRUM_OPEN_FRESH(Experiment10WorkArea / Warmed, "experiment", Start::Warmed);
// For scale: the same windows whose views do not draw, and a page without a
// three-dimensional view, on the same machine at the same time.
KESTRUM_OPEN_FRESH(Experiment9Page / Undrawn, "Frmtj", Start::Undrawn);
KESTRUM_OPEN_FRESH(Experiment9WorkArea / Undrawn, "frmS9shiyanqu", Start::Undrawn);
KESTRUM_OPEN_FRESH(Experiment10WorkArea / Undrawn, "experiment", Start::Undrawn);
KESTRUM_OPEN_FRESH(Experiment10Page / WithoutViews, "timu10", Start::Cold);
KESTRUM_OPEN_FRESH(Experiment9Page / Cold, "Frmtj", Start::Cold);
KESTRUM_OPEN_FRESH(Experiment9WorkArea / Cold, "frmS9shiyanqu", Start::Cold);
KESTRUM_OPEN_FRESH(Experiment10WorkArea / Cold, "experiment", Start::Cold);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::initApplication(app);
    platform::setEndProgramHandler([] {});
    data::shared().CurrentUserName = QStringLiteral("李四");
    data::shared().CurrentUserClass = QStringLiteral("2401");
    if (argc == 4 && std::strcmp(argv[1], "--open-once") == 0) {
        // As the program does while the login shows, seconds before any window is
        // opened: what it starts on other threads then is done by the click.
        widgets::warmPaperFonts();
        experiments::warmPageFonts();
        experiments::warmPageCovers();
        QThreadPool::globalInstance()->waitForDone();
        return openOnce(argv[2], std::strcmp(argv[3], "warmed") == 0, std::strcmp(argv[3], "undrawn") != 0);
    }
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
