// Drawing and scoring whole chapter-1 papers on the model, without a window, and
// working out every worked answer of a paper.

#include "exams/chapter1/chapter1_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

// Times the drawing of a new paper on each pass, and the scoring of one paper drawn beforehand,
// once with its right answers and once with an empty sheet.
void DrawChapter1Paper(benchmark::State &state)
{
    platform::seedRandom(1);
    for (auto _ : state) {
        exams::Chapter1Paper paper;
        exams::generateChapter1Questions(paper);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(DrawChapter1Paper);

void ScoreChapter1Paper(benchmark::State &state, bool answered)
{
    platform::seedRandom(2);
    exams::Chapter1Paper paper;
    exams::generateChapter1Questions(paper);
    const exams::Chapter1Answers answers = answered ? exams::chapter1RightAnswers(paper) : exams::Chapter1Answers();
    // The right answers must earn 100 and the empty sheet 0; checked ahead of the loop, so that a
    // mismatch is reported as an error instead of being timed.
    if (exams::scoreChapter1Paper(paper, answers).total != (answered ? 100 : 0)) {
        state.SkipWithError("the answers do not score as intended");
        return;
    }
    for (auto _ : state) {
        exams::Chapter1Score score = exams::scoreChapter1Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK_CAPTURE(ScoreChapter1Paper, answered, true);
BENCHMARK_CAPTURE(ScoreChapter1Paper, empty, false);

} // namespace
