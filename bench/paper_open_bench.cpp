// How long a student waits for a paper: from the click on the test menu to the end of
// the paper window's first complete paint, on a real X display (the xcb platform), each
// run in a fresh process as after a start of the program. The paper windows and the
// proof work areas should take under 100 ms on an idle machine.
//
// It needs an X server with a window manager, as a student's desktop has one:
//
//   Xvfb :65 -screen 0 1366x768x24 & DISPLAY=:65 openbox &
//   DISPLAY=:65 nice taskset -c 2-7 build/bench/paper_open_bench
//
// Each repetition starts this program again as a child (`--open-once=KEY`), which
// shows the test menu as the program does, waits until the menu is painted and
// the program is idle, clicks the menu's button and measures until the window's
// first paint (the whole window, on its expose by the X server) has been flushed and
// the server has taken it.
// The time reported is the child's own measure; "to_shown" is the part until the
// window was created, laid out and shown (the rest is the expose, the paint and the
// flush), and "main_cpu" the processor time the program's main thread spent meanwhile
// (the rest is waiting: for the X server, the window manager or another thread).

#include "app/launchers.h"
#include "app/warm_up.h"
#include "exams/chapter4/chapter4_window.h"
#include "platform/form.h"
#include "shell/application.h"
#include "shell/launchers.h"
#include "shell/mainform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

const char *const OpenOnce = "--open-once=";

// ---------------------------------------------------------------------------------------
// The child: one click, one window, one measure.

// Runs the event loop for a while (the program idle in front of the student), and then
// until what it prepares on other threads meanwhile is done: a student reads a menu or a
// paper for longer than this machine may need for it.
void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    // (Not waitForDone(): that ends the pool's threads, and the program's stay.)
    while (QThreadPool::globalInstance()->activeThreadCount() > 0) {
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// The processor time of this thread, in ms.
double mainThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A round trip to the X server: everything sent before, the window's pixels included,
// has been handled when it returns.
void syncWithServer()
{
    if (auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}

// Watches for the first paint of the window that was not there before the click and
// ends the loop after it. Nothing is painted before the X server exposes the window;
// the expose repaints the whole window in one pass (the window itself first, then every
// child in view) that ends with the flush to the server, and a zero timer fires after
// that pass.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QEventLoop &loop) : loop_(loop)
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            before_.insert(window);
    }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || painted_ || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && !before_.contains(widget) && qobject_cast<platform::Form *>(widget)) {
            painted_ = true;
            QTimer::singleShot(0, &loop_, &QEventLoop::quit);
        }
        return false;
    }

private:
    QEventLoop &loop_;
    QSet<QWidget *> before_;
    bool painted_ = false;
};

int openOnce(int argc, char **argv, const QString &key)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::initApplication(app);
    app::registerLaunchers();
    platform::setEndProgramHandler([] {});
    // As the program does while the login and the menus show.
    app::warmAtLogin();
    app::warmWhenMenusShow();

    static const QStringList tests = {QStringLiteral("Form0"),  QStringLiteral("Form20"), QStringLiteral("Form30"),
                                      QStringLiteral("Form40"), QStringLiteral("Form50"), QStringLiteral("Frmzonghe")};
    auto *menu = platform::show<shell::mainForm>();
    idleFor(400);

    // The chapter-4 proof work area opens from a drawn paper whose proof is variant 1.
    QPushButton *button = nullptr;
    if (key == QLatin1String("Frmch4T18_1")) {
        menu->Command1(3)->click();
        idleFor(400);
        auto *paper = platform::peek<exams::Form40>();
        for (int tries = 0; paper && paper->paper().variant != 1 && tries < 1000; ++tries)
            paper->drawPaper();
        if (!paper || paper->paper().variant != 1) {
            std::fprintf(stderr, "no paper of proof variant 1 drawn\n");
            return 2;
        }
        idleFor(1000); // the student reads the paper before he opens its proof
        button = paper->CmdCh4ZMT(1);
    } else if (const int index = tests.indexOf(key); index >= 0) {
        button = menu->Command1(index);
    } else {
        std::fprintf(stderr, "unknown window %s\n", qPrintable(key));
        return 2;
    }

    QEventLoop loop;
    FirstPaintWatch watch(loop);
    app.installEventFilter(&watch);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });

    QElapsedTimer clock;
    const double cpuAtClick = mainThreadCpuMs();
    clock.start();
    button->click();
    const qint64 shown = clock.nsecsElapsed();
    const int failed = loop.exec();
    syncWithServer();
    const qint64 painted = clock.nsecsElapsed();
    const double cpu = mainThreadCpuMs() - cpuAtClick;
    if (failed || !watch.painted()) {
        std::fprintf(stderr, "the window of %s was not painted whole within 10 s\n", qPrintable(key));
        return 3;
    }
    // The measured span (click to flush) in monotonic seconds ends the line, so that a
    // profile of one child can be cut to it, e.g.
    //   perf record -k CLOCK_MONOTONIC -g -o p.data paper_open_bench --open-once=Frmzonghe
    //   perf report -i p.data --time <from>,<to>
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double paintedAt = now.tv_sec + now.tv_nsec / 1e9;
    std::printf("shown %.3f painted %.3f cpu %.3f span %.6f,%.6f\n", shown / 1e6, painted / 1e6, cpu,
                paintedAt - painted / 1e9, paintedAt);
    std::fflush(stdout);
    std::_Exit(0); // the measure is taken; tearing the windows down is no part of it
}

// ---------------------------------------------------------------------------------------
// The parent: one benchmark per window, one fresh child per repetition.

std::string self;

void OpenFresh(benchmark::State &state, const char *key)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display with a window manager (see the head of paper_open_bench.cpp)");
        return;
    }
    double shownTotal = 0, cpuTotal = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        static const QTemporaryDir runtime; // Qt wants a private runtime folder
        if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR")))
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QString::fromStdString(self), {QString::fromLatin1(OpenOnce) + QString::fromLatin1(key)});
        if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the child did not measure the window");
            return;
        }
        double shown = 0, painted = 0, cpu = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "shown %lf painted %lf cpu %lf", &shown, &painted,
                        &cpu)
            != 3) {
            state.SkipWithError("the child printed no measure");
            return;
        }
        state.SetIterationTime(painted / 1000.0);
        shownTotal += shown;
        cpuTotal += cpu;
    }
    state.counters["to_shown_ms"] = benchmark::Counter(shownTotal, benchmark::Counter::kAvgIterations);
    state.counters["main_cpu_ms"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}

void registerBenchmarks()
{
    static const std::pair<const char *, const char *> windows[] = {
        {"chapter1", "Form0"},
        {"chapter2", "Form20"},
        {"chapter3", "Form30"},
        {"chapter4", "Form40"},
        {"chapter5", "Form50"},
        {"comprehensive", "Frmzonghe"},
        {"chapter4_proof_area_1", "Frmch4T18_1"},
    };
    for (const auto &[name, key] : windows)
        benchmark::RegisterBenchmark((std::string("OpenPaperOnX/") + name).c_str(), OpenFresh, key)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(6)
            ->ComputeStatistics("min",
                                [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
            ->ComputeStatistics("max",
                                [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
            ->DisplayAggregatesOnly(true);
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], OpenOnce, std::strlen(OpenOnce)) == 0)
            return openOnce(argc, argv, QString::fromLatin1(argv[i] + std::strlen(OpenOnce)));
    QCoreApplication app(argc, argv);
    self = QCoreApplication::applicationFilePath().toStdString();
    registerBenchmarks();
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
