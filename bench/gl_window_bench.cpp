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

#include "experiments/solid_volumes/frms9shiyanqu.h"
#include "experiments/solid_volumes/frmtj.h"
#include "experiments/space3d/gl_view.h"
#include "experiments/space_transformations/experiment.h"
#include "platform/form.h"
#include "shell/application.h"
#include "shell/shared_state.h"
#include "widgets/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

bool allVisibleViewsDrawn(QWidget *window)
{
    for (auto *view : window->findChildren<experiments::space3d::SceneView *>())
        if (view->isVisible() && !view->visibleRegion().isEmpty() && view->frameCount() == 0
            && !view->contextFailed())
            return false;
    return true;
}

// The child: a shown stand-in for the menu, then the window opened as its button would.
int openOnce(const char *name)
{
    QWidget menu;
    menu.setWindowTitle(QStringLiteral("实验"));
    menu.resize(400, 300);
    menu.show();
    for (int i = 0; i < 200 && !(menu.windowHandle() && menu.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    QWidget *window = nullptr;
    if (std::strcmp(name, "Frmtj") == 0)
        window = platform::show<experiments::volumes::Frmtj>();
    else if (std::strcmp(name, "frmS9shiyanqu") == 0)
        window = platform::show<experiments::volumes::frmS9shiyanqu>();
    else if (std::strcmp(name, "experiment") == 0)
        window = platform::show<experiments::space::experiment>();
    if (!window)
        return 2;
    const qint64 inClick = clock.nsecsElapsed();
    // The first complete paint: the window exposed, painted, and every view in sight drawn.
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (window->windowHandle() && window->windowHandle()->isExposed() && allVisibleViewsDrawn(window))
            break;
    }
    window->repaint(); // flushes what is pending, as the first expose's paint does
    const qint64 total = clock.nsecsElapsed();
    std::printf("%.3f %.3f\n", double(total) / 1e6, double(inClick) / 1e6);
    std::fflush(stdout);
    return 0;
}

void OpenFresh(benchmark::State &state, const char *name)
{
    const QString program = QCoreApplication::applicationFilePath();
    double inClickSum = 0;
    for (auto _ : state) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {QStringLiteral("--open-once"), QString::fromLatin1(name)});
        if (!child.waitForFinished(30000) || child.exitCode() != 0) {
            state.SkipWithError("the child did not open the window");
            return;
        }
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 2) {
            state.SkipWithError("the child printed no time");
            return;
        }
        state.SetIterationTime(parts[0].toDouble() / 1000.0);
        inClickSum += parts[1].toDouble();
    }
    state.counters["in_click_ms"] = benchmark::Counter(inClickSum / double(state.iterations()));
}

BENCHMARK_CAPTURE(OpenFresh, Experiment9Page, "Frmtj")->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFresh, Experiment9WorkArea, "frmS9shiyanqu")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenFresh, Experiment10WorkArea, "experiment")
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::initApplication(app);
    platform::setEndProgramHandler([] {});
    shell::shared().CurrentUserName = QStringLiteral("李四");
    shell::shared().CurrentUserClass = QStringLiteral("2401");
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) {
        widgets::warmPaperFonts(); // as the program does while the login shows
        return openOnce(argv[2]);
    }
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
