/*
 * Draws, marks and explains the eighteen questions of a paper by handing each to its question
 * kind. A generator replaces one base-class part of the paper; scoring and right answers walk the
 * same parts beside the run table kChapter3Boxes, so both must keep one order. Question points
 * then add up to area points and the total, and the area points feed the analysis texts.
 */
#include "exams/chapter3/chapter3_paper.h"

#include "exams/kinds/chapter3/working.h"

namespace exams {

QString chapter3AreaName(int area)
{
    // Areas count from 1 and the array from 0, so area 4 reads names[3]. A number outside 1 to 5
    // yields a null string.
    static const char *const names[] = {"初等变换", "矩阵的秩", "方程组有解的条件", "初等变换的应用", "几何题和证明题"};
    if (area < 1 || area > kChapter3AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

int chapter3AreaOf(int q)
{
    // Entry 0 is a filler that lets q index directly. Regrouping a question also changes
    // kChapter3AreaMaxima: area 3 holds questions 5 and 7, worth 3 + 5 = 8 points.
    static constexpr int areaOf[19] = {0, 1, 1, 1, 2, 3, 1, 3, 1, 2, 2, 4, 4, 4, 4, 4, 5, 5, 5};
    return q >= 1 && q <= 18 ? areaOf[q] : 0;
}

Chapter3Boxes chapter3Boxes(int q)
{
    // Questions 16 to 18 have runs too, but in other arrays than TxtT2, hence the limit of 15.
    // Question 8 yields first box 8 and count 9, boxes 8 to 16.
    for (const kinds::BoxRun &run : kChapter3Boxes)
        if (q <= 15 && run.question == q)
            return run;
    return Chapter3Boxes{0, 0, 0, 0};
}

// Kind is deduced from the drawn value and names the base class to overwrite, so the other
// seventeen questions stay as they were. It must be exactly one of the paper's bases.
template <class Kind> static void put(Chapter3Paper &paper, Kind kind) { static_cast<Kind &>(paper) = std::move(kind); }

void set3T1(Chapter3Paper &p) { put(p, kinds::drawElementaryOperations()); }
void set3T2(Chapter3Paper &p) { put(p, kinds::drawReducibleForm()); }
void set3T3(Chapter3Paper &p) { put(p, kinds::drawElementaryProduct()); }
void set3T4(Chapter3Paper &p) { put(p, kinds::drawMinorRank()); }
void set3T5(Chapter3Paper &p) { put(p, kinds::drawNonzeroSolution()); }
void set3T6(Chapter3Paper &p) { put(p, kinds::drawEquivalentRank()); }
void set3T7(Chapter3Paper &p) { put(p, kinds::drawSolvabilityCondition()); }
void set3T8(Chapter3Paper &p) { put(p, kinds::drawElementaryMatrix()); }
void set3T9(Chapter3Paper &p) { put(p, kinds::drawRankBound()); }
void set3T10(Chapter3Paper &p) { put(p, kinds::drawMinorCount()); }
void set3T11(Chapter3Paper &p) { put(p, kinds::drawReducedForm()); }
void set3T12(Chapter3Paper &p) { put(p, kinds::drawEchelonRank()); }
void set3T13(Chapter3Paper &p) { put(p, kinds::drawRowInverse()); }
void set3T14(Chapter3Paper &p) { put(p, kinds::drawRowMatrixEquation()); }
void set3T15(Chapter3Paper &p) { put(p, kinds::drawGeneralSolution()); }
void set3T16(Chapter3Paper &p) { put(p, kinds::drawPlanes()); }
void set3T17(Chapter3Paper &p) { put(p, kinds::drawFaceTransform()); }
void set3T18(Chapter3Paper &p) { put(p, kinds::drawProof()); }

void generateChapter3Questions(Chapter3Paper &paper)
{
    using Generator = void (*)(Chapter3Paper &);
    // The draws share one random sequence, so changing this order changes the paper that a given
    // sequence produces.
    static constexpr Generator generators[] = {set3T1,  set3T2,  set3T3,  set3T4,  set3T5,  set3T6,
                                               set3T7,  set3T8,  set3T9,  set3T10, set3T11, set3T12,
                                               set3T13, set3T14, set3T15, set3T16, set3T17, set3T18};
    for (Generator generate : generators)
        generate(paper);
}

namespace {

// The points of question `question`; the marks of its boxes.
int scoreQuestion(int question, const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    int points = 0;
    // The last lambda admits just the wanted question, and points stays 0 when nothing is reported
    // for it.
    kinds::scoreParts(
        paper, kChapter3Boxes, Chapter3Parts(), answers, marks, [&](int, int p) { points += p; },
        [question](int q) { return q == question; });
    return points;
}

} // namespace

int scoreChapter3Question(int q, const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    // Questions 16 to 18 give 0 here and are marked by their own functions below.
    return q >= 1 && q <= 15 ? scoreQuestion(q, paper, answers, marks) : 0;
}

int ch3T16score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    return scoreQuestion(16, paper, answers, marks);
}

int ch3T17score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    return scoreQuestion(17, paper, answers, marks);
}

int ch3T18score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    return scoreQuestion(18, paper, answers, marks);
}

Chapter3Score scoreChapter3Paper(const Chapter3Paper &paper, const Chapter3Answers &answers)
{
    Chapter3Score score;
    kinds::scoreParts(paper, kChapter3Boxes, Chapter3Parts(), answers, score.marks,
                      [&](int question, int points) { score.points(question) += points; });
    for (int q = 1; q <= 18; ++q) {
        score.total += score.points(q);
        // For 1 to 18 the area number lies within 1 to 5, the bounds of areas. Each question
        // counts in one area, so the area points sum to the total.
        score.areas(chapter3AreaOf(q)) += score.points(q);
    }
    return score;
}

Chapter3Answers chapter3RightAnswers(const Chapter3Paper &paper)
{
    Chapter3Answers answers;
    kinds::fillRightAnswers(paper, kChapter3Boxes, Chapter3Parts(), answers);
    return answers;
}

AnalysisRules chapter3AnalysisRules()
{
    // The last argument is area 4's maximum, 45, the full mark for the computation questions.
    return commonChapterRules(kChapter3AreaCount, chapter3AreaName, kChapter3AreaMaxima, kChapter3AreaMaxima[4]);
}

Chapter3Analysis analyseChapter3(const platform::FixedArray<int, 1, 5> &areas, int total, const QString &name)
{
    // The shared analysis takes a list counted from 0, so area 1 lands in points[0].
    std::vector<int> points;
    for (int k = 1; k <= kChapter3AreaCount; ++k)
        points.push_back(areas(k));
    // The computing verdict rates the computation questions, knowledge area 4.
    const ScoreAnalysis s = analyseScores(chapter3AnalysisRules(), points, areas(4), total, name);
    Chapter3Analysis a;
    a.message = s.message;
    a.good = s.good;
    a.fair = s.fair;
    a.poor = s.poor;
    a.computation = s.computation;
    a.rating = s.overall;
    a.wish = s.advice;
    return a;
}

QHash<QString, QString> chapter3WorkedFields(int q, const Chapter3Paper &paper)
{
    QHash<QString, QString> fields;
    forEachChapter3Part(paper, [&](int question, const auto &kind) {
        // Kinds without a workedFields overload are dropped at compile time. For them, and for a q
        // that matches no part, the result stays empty.
        if constexpr (requires { kinds::workedFields(kind); }) {
            if (question == q)
                fields = kinds::workedFields(kind);
        }
    });
    return fields;
}

} // namespace exams
