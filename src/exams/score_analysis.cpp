/*
 * Turns the points of one submission into the texts of a report. A total of 0 or of full marks
 * returns early with a single message; otherwise each area is sorted into a list by its ratio and
 * the verdicts are looked up in threshold tables. Both lookups go through firstMet, so a table
 * must run from its highest threshold down. The common builders at the end supply such tables and
 * the rules that analyseScores takes; nothing is kept between calls.
 */
#include "exams/score_analysis.h"

#include <algorithm>

namespace exams {

namespace {

// The result points into the caller's vector and is valid only while that vector is unchanged.
// Null means no rule was met, and analyseScores then leaves the texts empty.
const VerdictRule *firstMet(const std::vector<VerdictRule> &rules, double value)
{
    for (const VerdictRule &rule : rules)
        if (value > rule.threshold || (rule.orEqual && value == rule.threshold))
            return &rule;
    return nullptr;
}

} // namespace

double scoreRatio(int points, int maximum) { return maximum > 0 ? static_cast<double>(points) / maximum : 0.0; }

ScoreAnalysis analyseScores(const AnalysisRules &rules, const std::vector<int> &areaPoints, int computationPoints,
                            int total, const QString &name)
{
    ScoreAnalysis analysis;
    if (total == 0) {
        analysis.kind = ScoreAnalysis::Kind::Zero;
        analysis.message = QStringLiteral("亲爱的") + name
                           + QStringLiteral("同学这不是您的真实水平吧！！希望您从头开始，迎头赶上，老师相信您的能力。");
        return analysis;
    }
    if (total == rules.fullTotal) {
        analysis.kind = ScoreAnalysis::Kind::Full;
        analysis.message = QStringLiteral("亲爱的") + name + QStringLiteral("同学您") + rules.fullMarksSubject
                           + QStringLiteral("学得非常棒！！老师为您高兴，希望您再接再厉。");
        return analysis;
    }
    // The shortest of the three lists bounds the loop, so a surplus name, maximum or area score is
    // ignored rather than read out of range.
    const std::size_t areas =
        std::min({static_cast<std::size_t>(rules.areaNames.size()), rules.areaMaxima.size(), areaPoints.size()});
    for (std::size_t k = 0; k < areas; ++k) {
        if (rules.listOnlyAskedAreas && rules.areaMaxima[k] <= 0)
            continue;
        const double ratio = scoreRatio(areaPoints[k], rules.areaMaxima[k]);
        // With goodFrom 0.8 and fairFrom 0.5, 8 points of 10 are good, 5 of 10 fair and 4 of 10
        // poor.
        QStringList &list = ratio >= rules.goodFrom   ? analysis.good
                            : ratio >= rules.fairFrom ? analysis.fair
                                                      : analysis.poor;
        list << rules.areaNames[static_cast<qsizetype>(k)];
    }
    if (const VerdictRule *rule =
            firstMet(rules.computationVerdicts, scoreRatio(computationPoints, rules.computationMaximum)))
        analysis.computation = rule->text;
    if (const VerdictRule *rule = firstMet(rules.overallVerdicts, total)) {
        analysis.overall = rule->text;
        analysis.advice = rule->advice;
    }
    return analysis;
}

std::vector<VerdictRule> commonComputationVerdicts()
{
    // Points of 0 or more give a ratio of at least 0, so the -1 row catches whatever is below 0.6.
    return {{0.9, true, QStringLiteral("很棒！！"), {}},
            {0.8, true, QStringLiteral("很好。"), {}},
            {0.6, true, QStringLiteral("一般。"), {}},
            {-1, true, QStringLiteral("有待提高！！"), {}}};
}

std::vector<VerdictRule> commonOverallVerdicts()
{
    return {{85, true, QStringLiteral("很棒，"), QStringLiteral("再接再厉。")},
            {75, true, QStringLiteral("较好，"), QStringLiteral("更加努力。")},
            {60, true, QStringLiteral("一般，"), QStringLiteral("更加努力。")},
            {-1, true, QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")}};
}

AnalysisRules commonChapterRules(int areaCount, QString (*areaName)(int), const int *areaMaxima, int computationMaximum)
{
    AnalysisRules rules;
    for (int area = 1; area <= areaCount; ++area) {
        rules.areaNames << areaName(area);
        // Areas count from 1, so the array needs areaCount + 1 entries.
        rules.areaMaxima.push_back(areaMaxima[area]);
    }
    rules.goodFrom = 0.8;
    rules.fairFrom = 0.5;
    rules.computationMaximum = computationMaximum;
    rules.computationVerdicts = commonComputationVerdicts();
    rules.overallVerdicts = commonOverallVerdicts();
    return rules;
}

} // namespace exams
