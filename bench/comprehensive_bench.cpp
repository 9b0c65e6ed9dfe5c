// Drawing and scoring a comprehensive paper (the goal: well under 200 µs together).

#include "exams/comprehensive/comprehensive_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

namespace {

// Times drawing alone and then drawing, answering and scoring together, both from the same seed,
// so the gap between the figures shows what the later steps add.
void BM_DrawComprehensivePaper(benchmark::State &state)
{
    platform::seedRandom(26);
    for (auto _ : state)
        benchmark::DoNotOptimize(exams::drawComprehensivePaper());
}
BENCHMARK(BM_DrawComprehensivePaper)->Unit(benchmark::kMicrosecond);

void BM_DrawAndScoreComprehensivePaper(benchmark::State &state)
{
    platform::seedRandom(26);
    for (auto _ : state) {
        const exams::ComprehensivePaper paper = exams::drawComprehensivePaper();
        // Worked out inside the loop because each pass has a new paper, so its cost counts too.
        const exams::ComprehensiveAnswers answers = exams::comprehensiveRightAnswers(paper);
        benchmark::DoNotOptimize(exams::scoreComprehensivePaper(paper, answers));
    }
}
BENCHMARK(BM_DrawAndScoreComprehensivePaper)->Unit(benchmark::kMicrosecond);

} // namespace
