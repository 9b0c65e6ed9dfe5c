// Drawing and scoring whole chapter-5 papers on the model, without a window: one
// draw and one scoring of a full paper together must stay well under 100 µs.

#include "exams/chapter5/chapter5_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

void DrawChapter5Paper(benchmark::State &state)
{
    platform::seedRandom(1);
    for (auto _ : state) {
        exams::Chapter5Paper paper;
        exams::generateChapter5Questions(paper);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(DrawChapter5Paper);

void ScoreChapter5Paper(benchmark::State &state, bool answered)
{
    platform::seedRandom(2);
    exams::Chapter5Paper paper;
    exams::generateChapter5Questions(paper);
    const exams::Chapter5Answers answers = answered ? exams::chapter5RightAnswers(paper) : exams::Chapter5Answers();
    if (exams::scoreChapter5Paper(paper, answers).total != (answered ? 100 : 0)) {
        state.SkipWithError("the answers do not score as intended");
        return;
    }
    for (auto _ : state) {
        exams::Chapter5Score score = exams::scoreChapter5Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK_CAPTURE(ScoreChapter5Paper, answered, true);
BENCHMARK_CAPTURE(ScoreChapter5Paper, empty, false);

// A fresh paper drawn and its right sheet scored, as one submission of a student.
void DrawAndScoreChapter5Paper(benchmark::State &state)
{
    platform::seedRandom(3);
    for (auto _ : state) {
        exams::Chapter5Paper paper;
        exams::generateChapter5Questions(paper);
        const exams::Chapter5Answers answers = exams::chapter5RightAnswers(paper);
        exams::Chapter5Score score = exams::scoreChapter5Paper(paper, answers);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(DrawAndScoreChapter5Paper)->Unit(benchmark::kMicrosecond);

} // namespace
