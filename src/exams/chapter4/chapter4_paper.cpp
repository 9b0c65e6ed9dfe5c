/*
 * Draws the 18 questions of the chapter paper, scores the answers and prepares the result for the
 * analysis. The paper holds one part per question kind, and drawing replaces these parts one after
 * another. Scoring and the right answers both go through the same tables of boxes and parts, so
 * they agree on which box belongs to which question. Points are gathered by question first, then
 * added up into areas and the total.
 */
#include "exams/chapter4/chapter4_paper.h"

namespace exams {

QString chapter4AreaName(int area)
{
    static const char *const names[] = {"向量的运算",         "向量组的线性相关性", "最大无关组", "方程组解的结构",
                                        "向量空间的基与坐标", "过渡矩阵",           "几何题",     "证明题"};
    // Areas count from 1 and the array from 0. The check keeps the index inside the array;
    // anything outside gives a null QString.
    if (area < 1 || area > kChapter4AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

int chapter4AreaOf(int q)
{
    // The 0 in front is a filler that lets q be the index directly: question 6 belongs to area 1,
    // question 18 to area 8. Numbers outside 1 to 18 give 0, which is no area.
    static constexpr int areaOf[19] = {0, 2, 2, 4, 4, 5, 1, 2, 4, 4, 2, 3, 4, 5, 6, 2, 7, 7, 8};
    return q >= 1 && q <= 18 ? areaOf[q] : 0;
}

// The cast selects the part of the paper with the kind's own type, so the assignment replaces that
// question and leaves the others alone. It needs each kind to occur just once in the paper.
template <class Kind> static void put(Chapter4Paper &paper, Kind kind) { static_cast<Kind &>(paper) = std::move(kind); }

void set4T1(Chapter4Paper &p) { put(p, kinds::drawDependenceStatement()); }
void set4T2(Chapter4Paper &p) { put(p, kinds::drawRankStatement()); }
void set4T3(Chapter4Paper &p) { put(p, kinds::drawSolutionPair()); }
void set4T4(Chapter4Paper &p) { put(p, kinds::drawSolutionStatement()); }
void set4T5(Chapter4Paper &p) { put(p, kinds::drawThreeVectorBasis()); }
void set4T6(Chapter4Paper &p) { put(p, kinds::drawVectorCombination()); }
void set4T7(Chapter4Paper &p) { put(p, kinds::drawDependentParameter()); }
void set4T8(Chapter4Paper &p) { put(p, kinds::drawSolutionsDifference()); }
void set4T9(Chapter4Paper &p) { put(p, kinds::drawSolutionSpaceDimension()); }
void set4T10(Chapter4Paper &p) { put(p, kinds::drawRedundantEquations()); }
void set4T11(Chapter4Paper &p) { put(p, kinds::drawMaximalSubset()); }
void set4T12(Chapter4Paper &p) { put(p, kinds::drawFundamentalSystem()); }
void set4T13(Chapter4Paper &p) { put(p, kinds::drawBasisCoordinates()); }
void set4T14(Chapter4Paper &p) { put(p, kinds::drawTransitionMatrix()); }
void set4T15(Chapter4Paper &p) { put(p, kinds::drawParameterRepresentation()); }
void set4T16(Chapter4Paper &p) { put(p, kinds::drawVectorTripleFigure()); }
void set4T17(Chapter4Paper &p) { put(p, kinds::drawPlaneTripleFigure()); }
void set4T18(Chapter4Paper &p) { put(p, kinds::drawChapter4Proof()); }

void generateChapter4Questions(Chapter4Paper &paper)
{
    using Generator = void (*)(Chapter4Paper &);
    // The order is that of the question numbers. A question left out of this list would keep its
    // earlier content when a paper is drawn anew.
    static constexpr Generator generators[] = {set4T1,  set4T2,  set4T3,  set4T4,  set4T5,  set4T6,
                                               set4T7,  set4T8,  set4T9,  set4T10, set4T11, set4T12,
                                               set4T13, set4T14, set4T15, set4T16, set4T17, set4T18};
    for (Generator generate : generators)
        generate(paper);
}

int scoreChapter4Question(int q, const Chapter4Paper &paper, const Chapter4Answers &answers, Chapter4Marks &marks)
{
    // An invalid number scores 0 and leaves marks untouched.
    if (q < 1 || q > 18)
        return 0;
    return kinds::scoreQuestionParts(q, paper, kChapter4Boxes, Chapter4Parts(), answers, marks);
}

Chapter4Score scoreChapter4Paper(const Chapter4Paper &paper, const Chapter4Answers &answers)
{
    Chapter4Score score;
    // Points are added rather than assigned because a question can have several parts; this relies
    // on a new Chapter4Score starting at zero.
    kinds::scoreParts(paper, kChapter4Boxes, Chapter4Parts(), answers, score.marks,
                      [&](int question, int points) { score.points(question) += points; });
    // This runs after all parts are scored, since it needs finished question points. Questions 16
    // and 17 both add to area 7, and each question counts in one area, so the areas sum to the
    // total.
    for (int q = 1; q <= 18; ++q) {
        score.total += score.points(q);
        score.areas(chapter4AreaOf(q)) += score.points(q);
    }
    return score;
}

Chapter4Answers chapter4RightAnswers(const Chapter4Paper &paper)
{
    Chapter4Answers answers;
    kinds::fillRightAnswers(paper, kChapter4Boxes, Chapter4Parts(), answers);
    return answers;
}

AnalysisRules chapter4AnalysisRules()
{
    // Questions 11 to 15, 9 points each.
    return commonChapterRules(kChapter4AreaCount, chapter4AreaName, kChapter4AreaMaxima, 45);
}

ScoreAnalysis analyseChapter4(const platform::FixedArray<int, 1, 8> &areas, int computationPoints, int total,
                              const QString &name)
{
    // The vector counts from 0, so areas(1) becomes points[0]; the order must match the area
    // numbers used by the rules.
    std::vector<int> points;
    for (int k = 1; k <= kChapter4AreaCount; ++k)
        points.push_back(areas(k));
    return analyseScores(chapter4AnalysisRules(), points, computationPoints, total, name);
}

} // namespace exams
