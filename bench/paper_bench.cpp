// Drawing and scoring whole chapter-2 papers on the model, without a window.

#include "exams/chapter2/chapter2_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

// Times drawing a new paper on each pass, and separately times scoring one paper that is drawn
// before its loop starts.
void DrawChapter2Paper(benchmark::State &state)
{
    // Seeded once outside the loop, so the passes do not each restart the sequence and repeat one
    // paper.
    platform::seedRandom(1);
    for (auto _ : state) {
        exams::Chapter2Paper paper;
        exams::generateChapter2Questions(paper);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(DrawChapter2Paper);

void ScoreChapter2Paper(benchmark::State &state, bool answered)
{
    platform::seedRandom(2);
    exams::Chapter2Paper paper;
    exams::generateChapter2Questions(paper);
    const exams::Chapter2Answers answers = answered ? exams::chapter2RightAnswers(paper) : exams::Chapter2Answers();
    // Right answers must total 100 and default-constructed ones 0; otherwise the run ends with an
    // error before anything is timed.
    if (exams::scoreChapter2Paper(paper, answers).total != (answered ? 100 : 0)) {
        state.SkipWithError("the answers do not score as intended");
        return;
    }
    for (auto _ : state) {
        exams::Chapter2Score score = exams::scoreChapter2Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK_CAPTURE(ScoreChapter2Paper, answered, true);
BENCHMARK_CAPTURE(ScoreChapter2Paper, empty, false);

} // namespace
