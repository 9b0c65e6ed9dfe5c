// Drawing and scoring whole chapter-2 papers on the model, without a window.

#include "exams/chapter2/chapter2_paper.h"
#include "platform/random.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The answers a student who gets everything right would type.
exams::Chapter2Answers rightAnswers(const exams::Chapter2Paper &p)
{
    exams::Chapter2Answers a;
    a.TxtT2(1) = p.LabT1Jd;
    a.TxtT2(2) = p.LabT2Jd;
    a.TxtT2(3) = p.LabT3Jd;
    a.TxtT2(4) = p.LabT4Jd;
    a.TxtT2(5) = p.LabT5Jd;
    a.TxtT2(6) = p.LabT6Jd(0);
    a.TxtT2(7) = p.LabT6Jd(1);
    a.TxtT2(8) = p.LabT7Jd;
    for (int i = 0; i < 4; ++i) {
        a.TxtT2(9 + i) = p.LabT8Jd(i);
        a.TxtT2(13 + i) = p.LabT9Jd(i);
    }
    for (int i = 0; i < 6; ++i)
        a.TxtT2(17 + i) = p.LabT10Jd(i);
    const int cells11[6] = {23, 24, 25, 27, 28, 29};
    for (int i = 0; i < 6; ++i)
        a.TxtT2(cells11[i]) = p.LabT11Jd(i);
    a.TxtT2(39) = p.LabT11Jd(6);
    for (int i = 0; i < 9; ++i) {
        a.TxtT2(40 + i) = p.LabT12Jd(i);
        a.TxtT2(49 + i) = p.LabT13Jd(i);
    }
    const QStringList z = p.LabT21408.split(QLatin1Char('#'));
    a.TxtT2(58) = QStringLiteral("1");
    a.TxtT2(59) = QStringLiteral("(A%1E)/%2").arg(z[1].toInt() >= 0 ? "+" + z[1] : z[1], z[2]);
    a.TxtT2(60) = p.LabT15Jd;
    const char *vertices[8] = {"1", "1", "3", "2", "4", "5", "2", "4"};
    for (int i = 0; i < 8; ++i)
        a.TxtCh2T16(i) = QString::fromLatin1(vertices[i]);
    a.TxtCh2T17(0) = QStringLiteral("2");
    a.TxtCh2T17(1) = QStringLiteral("1");
    a.TxtCh2T17(2) = QStringLiteral("1");
    a.TxtCh2T17(3) = QStringLiteral("3");
    // The edge matrix has determinant 5; the area is |det P| times that.
    auto entry = [&](int i) { return p.LabCh2T17(i).trimmed().toLongLong(); };
    a.TxtCh2T17(4) = QString::number(5 * std::llabs(entry(0) * entry(3) - entry(1) * entry(2)));
    // Statements 1 to 7 in order, by the numbers they are shown under.
    QStringList shown;
    for (int statement = 0; statement < 7; ++statement)
        for (int d = 1; d <= 7; ++d)
            if (p.ProofStatementOrder(d) == statement)
                shown << QString::number(d);
    a.TxtCh2T18(0) = shown.join(QLatin1Char(','));
    a.TxtCh2T18(1) = exams::kinds::imageLineText(p);
    return a;
}

void DrawChapter2Paper(benchmark::State &state)
{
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
    const exams::Chapter2Answers answers = answered ? rightAnswers(paper) : exams::Chapter2Answers();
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
