// Drawing and scoring whole chapter-4 papers on the model, without a window: a draw
// and the scoring of a full paper together stay well under 100 µs.

#include "exams/chapter4/chapter4_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

void DrawChapter4Paper(benchmark::State &state)
{
    platform::seedRandom(1);
    for (auto _ : state) {
        exams::Chapter4Paper paper;
        exams::generateChapter4Questions(paper);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(DrawChapter4Paper);

void ScoreChapter4Paper(benchmark::State &state, bool answered)
{
    platform::seedRandom(2);
    exams::Chapter4Paper paper;
    exams::generateChapter4Questions(paper);
    const exams::Chapter4Answers answers = answered ? exams::chapter4RightAnswers(paper) : exams::Chapter4Answers();
    if (exams::scoreChapter4Paper(paper, answers).total != (answered ? 100 : 0)) {
        state.SkipWithError("the answers do not score as intended");
        return;
    }
    for (auto _ : state) {
        exams::Chapter4Score score = exams::scoreChapter4Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK_CAPTURE(ScoreChapter4Paper, answered, true);
BENCHMARK_CAPTURE(ScoreChapter4Paper, empty, false);

// One student's paper from the draw to the marks.
void DrawAndScoreChapter4Paper(benchmark::State &state)
{
    platform::seedRandom(3);
    for (auto _ : state) {
        exams::Chapter4Paper paper;
        exams::generateChapter4Questions(paper);
        exams::Chapter4Score score = exams::scoreChapter4Paper(paper, exams::chapter4RightAnswers(paper));
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(DrawAndScoreChapter4Paper);

} // namespace
