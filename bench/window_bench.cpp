// How long the windows take to open: created, loaded, shown and painted once (what a
// student waits for after a click), on the offscreen platform. The paper windows
// should open in under 100 ms.
//
//   build/bench/window_bench --benchmark_min_time=20x

#include "app/launchers.h"
#include "exams/answer_form.h"
#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/answers/question12.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_answers.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_answers.h"
#include "exams/chapter5/chapter5_answers.h"
#include "exams/comprehensive/comprehensive_window.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/chapter3/elimination.h"
#include "platform/form.h"
#include "platform/random.h"
#include "shell/application.h"
#include "widgets/style.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

// Runs what is pending, deferred deletions included, so an unloaded window is gone.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class Window> void OpenWindow(benchmark::State &state)
{
    for (auto _ : state) {
        Window *window = platform::show<Window>();
        benchmark::DoNotOptimize(window->grab()); // the first paint
        state.PauseTiming();
        platform::unload<Window>();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenWindow<exams::Form0>)->Name("OpenPaperWindow/chapter1")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<exams::Form20>)->Name("OpenPaperWindow/chapter2")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<exams::Form30>)->Name("OpenPaperWindow/chapter3")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWindow<exams::Frmzonghe>)->Name("OpenPaperWindow/comprehensive")->Unit(benchmark::kMillisecond);

// "生成试题" on the comprehensive paper: the draw, the 15 documents filled and the
// paper laid out and painted.
void DrawComprehensivePaper(benchmark::State &state)
{
    exams::Frmzonghe *window = platform::show<exams::Frmzonghe>();
    for (auto _ : state) {
        window->drawPaper();
        benchmark::DoNotOptimize(window->grab());
    }
    platform::unload<exams::Frmzonghe>();
    settle();
}
BENCHMARK(DrawComprehensivePaper)->Unit(benchmark::kMillisecond);

template <class Window, class Kind> void OpenWorkedAnswer(benchmark::State &state, Kind (*draw)())
{
    platform::seedRandom(7);
    const Kind question = draw();
    const exams::AnswerOpener opener = exams::AnswerOpener::chapter(QStringLiteral("bench"), 1);
    for (auto _ : state) {
        Window *window = exams::openWorkedAnswer<Window>(question, opener);
        benchmark::DoNotOptimize(window->grab());
        state.PauseTiming();
        platform::unload<Window>();
        settle();
        state.ResumeTiming();
    }
}

exams::kinds::PermutationParityQuestion drawQ1() { return exams::kinds::drawPermutationParity(); }
exams::kinds::Inverse3Question drawQ12()
{
    exams::Chapter2Paper paper;
    exams::generateChapter2Questions(paper);
    return paper;
}
exams::kinds::RowMatrixEquationQuestion drawQ14() { return exams::kinds::drawRowMatrixEquation(); }

void OpenWorkedAnswerChapter1Q1(benchmark::State &state) { OpenWorkedAnswer<exams::Form1>(state, &drawQ1); }
void OpenWorkedAnswerChapter2Q12(benchmark::State &state) { OpenWorkedAnswer<exams::Frm2T12>(state, &drawQ12); }
void OpenWorkedAnswerChapter3Q14(benchmark::State &state) { OpenWorkedAnswer<exams::Frm3T14>(state, &drawQ14); }
void OpenWorkedAnswerChapter5Q14(benchmark::State &state)
{
    OpenWorkedAnswer<exams::Frm5T14>(state, &exams::kinds::drawSymmetricMatrix);
}
BENCHMARK(OpenWorkedAnswerChapter1Q1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWorkedAnswerChapter2Q12)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWorkedAnswerChapter3Q14)->Unit(benchmark::kMillisecond);
// Chapter 4's longest worked document (three solutions, the key vectors, 28 formulas).
void OpenWorkedAnswerChapter4Q8(benchmark::State &state)
{
    OpenWorkedAnswer<exams::Frm4T8>(state, &exams::kinds::drawSolutionsDifference);
}
BENCHMARK(OpenWorkedAnswerChapter4Q8)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenWorkedAnswerChapter5Q14)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    shell::initApplication(app);
    app::registerLaunchers();
    platform::setEndProgramHandler([] {}); // unloading the last window does not end the run
    widgets::warmPaperFonts();             // as the program does while the login shows
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
