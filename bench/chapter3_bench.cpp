// Drawing and scoring whole chapter-3 papers on the model, without a window.

#include "exams/chapter3/chapter3_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

// Measures two costs apart: drawing, with a fresh paper on each pass, and scoring, where one paper
// and one sheet, full or empty, are made first and reused.
void DrawChapter3Paper(benchmark::State &state)
{
    platform::seedRandom(1);
    for (auto _ : state) {
        exams::Chapter3Paper paper;
        exams::generateChapter3Questions(paper);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(DrawChapter3Paper);

void ScoreChapter3Paper(benchmark::State &state, bool answered)
{
    platform::seedRandom(2);
    exams::Chapter3Paper paper;
    exams::generateChapter3Questions(paper);
    const exams::Chapter3Answers answers = answered ? exams::chapter3RightAnswers(paper) : exams::Chapter3Answers();
    // Confirms before timing that the sheet is what the case's name says: 100 points when
    // answered, 0 when empty. Otherwise the case ends with an error and no figure.
    if (exams::scoreChapter3Paper(paper, answers).total != (answered ? 100 : 0)) {
        state.SkipWithError("the answers do not score as intended");
        return;
    }
    for (auto _ : state) {
        exams::Chapter3Score score = exams::scoreChapter3Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK_CAPTURE(ScoreChapter3Paper, answered, true);
BENCHMARK_CAPTURE(ScoreChapter3Paper, empty, false);

} // namespace
