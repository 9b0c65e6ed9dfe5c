#pragma once
// How a test's score analysis judges a submission, without widgets: each knowledge
// area's ratio of points to maximum sorts it into the good, fair or poor list; the
// ratio of the computation questions and the total give the verdicts. A total of 0 or
// of the full 100 gets a message of its own instead. Each paper model holds its own
// rules (chapterNAnalysisRules() beside its areas); the report window only places the
// texts.
//
// Verdict tables are read top down: the first rule the value meets gives the texts.

#include <QString>
#include <QStringList>

#include <vector>

namespace exams {

// A value meets the rule when it is above `threshold`, or equal to it when
// `orEqual`. The last rule of a table usually has a threshold no value falls below.
struct VerdictRule {
    double threshold = 0;
    bool orEqual = true;
    QString text;   // the verdict
    QString advice; // what the student is wished (overall verdicts only)
};

struct AnalysisRules {
    QStringList areaNames;       // the names the lists use, in area order
    std::vector<int> areaMaxima; // the points of each area on a full paper
    // An area whose ratio is at least goodFrom is in the good list (exactly 0.8
    // included), at least fairFrom in the fair list, otherwise in the poor list.
    double goodFrom = 0.8;
    double fairFrom = 0.6;
    int computationMaximum = 45;
    std::vector<VerdictRule> computationVerdicts; // on the computation ratio
    std::vector<VerdictRule> overallVerdicts;     // on the total
    int fullTotal = 100;
    // What the message at full marks praises the student for ("您这一章学得非常棒").
    QString fullMarksSubject = QStringLiteral("这一章");
    // Whether an area with maximum 0 (no question on this paper) is left out of the
    // lists; otherwise its ratio counts 0 and it is poor. A paper that draws its areas
    // leaves them out: there is nothing to say about an area it did not ask.
    bool listOnlyAskedAreas = false;
};

struct ScoreAnalysis {
    enum class Kind { Zero, Full, Banded };
    Kind kind = Kind::Banded;
    QString message;              // Zero and Full: the whole message
    QStringList good, fair, poor; // area names in area order
    QString computation;          // the computing verdict
    QString overall, advice;      // the overall verdict and the wish after it

    // A list as the report writes it: the names joined by "、".
    static QString joined(const QStringList &names) { return names.join(QStringLiteral("、")); }
};

// The ratio of points to a maximum; an area without points on the paper counts 0.
double scoreRatio(int points, int maximum);

// The analysis of one submission. areaPoints holds the points of the areas in area
// order, computationPoints those of the computation questions, name the student's
// name as the report greets the student.
ScoreAnalysis analyseScores(const AnalysisRules &rules, const std::vector<int> &areaPoints, int computationPoints,
                            int total, const QString &name);

// The verdicts most tests share: computing rated at 0.9, 0.8 and 0.6 of its maximum,
// the total at 85, 75 and 60 (each threshold itself included).
std::vector<VerdictRule> commonComputationVerdicts();
std::vector<VerdictRule> commonOverallVerdicts();

// The rules of a chapter test judged the common way: areas 1 to areaCount under their
// names and maxima (areaMaxima indexed by area, 0 unused), mastered well from 0.8 of
// their maximum and fairly from 0.5, computing rated out of computationMaximum, and
// the common verdicts.
AnalysisRules commonChapterRules(int areaCount, QString (*areaName)(int), const int *areaMaxima,
                                 int computationMaximum);

} // namespace exams
