/*
 * Draws the eighteen questions, scores a submission and passes the points on to the analysis. Each
 * generator replaces one base part of Chapter5Paper. Scoring and the right answers walk the same
 * kChapter5Boxes and Chapter5Parts, so a change to one of these has to be matched in the other.
 * Points are gathered per question first, then summed into the areas and the total.
 */
#include "exams/chapter5/chapter5_paper.h"

namespace exams {

QString chapter5AreaName(int area)
{
    static const char *const names[] = {"正交向量组与正交矩阵", "特征值与特征向量", "二次型", "相似矩阵",
                                        "二次型的正定性",       "几何题",           "证明题"};
    if (area < 1 || area > kChapter5AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

int chapter5AreaOf(int q)
{
    // Slot 0 is a filler so that the question number is the index: question 4 gives area 4,
    // question 5 area 3. A number outside 1 to 18 gives 0, which chapter5AreaName turns into an
    // empty name.
    static constexpr int areaOf[19] = {0, 1, 1, 2, 4, 3, 1, 2, 2, 3, 3, 2, 4, 4, 4, 5, 6, 6, 7};
    return q >= 1 && q <= 18 ? areaOf[q] : 0;
}

// Assigns through the base reference, so one question is replaced and the other seventeen keep
// their values. This works because each kind is a base class of its own.
template <class Kind> static void put(Chapter5Paper &paper, Kind kind) { static_cast<Kind &>(paper) = std::move(kind); }

void setT1(Chapter5Paper &p) { put(p, kinds::drawChapter5Statement<1>()); }
void SetT2(Chapter5Paper &p) { put(p, kinds::drawChapter5Statement<2>()); }
void SetT3(Chapter5Paper &p) { put(p, kinds::drawChapter5Statement<3>()); }
void SetT4(Chapter5Paper &p) { put(p, kinds::drawChapter5Statement<4>()); }
void SetT5(Chapter5Paper &p) { put(p, kinds::drawChapter5Statement<5>()); }
void setT6(Chapter5Paper &p) { put(p, kinds::drawOrthogonality()); }
void setT7(Chapter5Paper &p) { put(p, kinds::drawEigenProduct()); }
void setT8(Chapter5Paper &p) { put(p, kinds::drawMatrixPolynomial()); }
void setT9(Chapter5Paper &p) { put(p, kinds::drawQuadraticMatrix()); }
void setT10(Chapter5Paper &p) { put(p, kinds::drawRankTwoForm()); }
void setT11(Chapter5Paper &p) { put(p, kinds::drawEigenvector()); }
void setT12(Chapter5Paper &p) { put(p, kinds::drawSimilarity()); }
void setT13(Chapter5Paper &p) { put(p, kinds::drawDiagonalise()); }
void setT14(Chapter5Paper &p) { put(p, kinds::drawSymmetricMatrix()); }
void setT15(Chapter5Paper &p) { put(p, kinds::drawPositiveDefinite()); }
void setT16(Chapter5Paper &p) { put(p, kinds::drawEigenPicture()); }
void setT17(Chapter5Paper &p) { put(p, kinds::drawConic()); }
void setT18(Chapter5Paper &p) { put(p, kinds::drawEigenProof()); }

void generateChapter5Questions(Chapter5Paper &paper)
{
    using Generator = void (*)(Chapter5Paper &);
    // The generators draw from one random stream, so changing this order changes the paper that a
    // given seed yields.
    static constexpr Generator generators[] = {setT1,  SetT2,  SetT3,  SetT4,  SetT5,  setT6,  setT7,  setT8,  setT9,
                                               setT10, setT11, setT12, setT13, setT14, setT15, setT16, setT17, setT18};
    for (Generator generate : generators)
        generate(paper);
}

int scoreChapter5Question(int q, const Chapter5Paper &paper, const Chapter5Answers &answers, Chapter5Marks &marks)
{
    if (q < 1 || q > 18)
        return 0;
    return kinds::scoreQuestionParts(q, paper, kChapter5Boxes, Chapter5Parts(), answers, marks);
}

Chapter5Score scoreChapter5Paper(const Chapter5Paper &paper, const Chapter5Answers &answers)
{
    Chapter5Score score;
    kinds::scoreParts(paper, kChapter5Boxes, Chapter5Parts(), answers, score.marks,
                      [&](int question, int points) { score.points(question) += points; });
    // Runs after scoreParts, since a question's points are added up there. The area index stays
    // within 1 to 7 because q stays within 1 to 18.
    for (int q = 1; q <= 18; ++q) {
        score.total += score.points(q);
        score.areas(chapter5AreaOf(q)) += score.points(q);
    }
    return score;
}

Chapter5Answers chapter5RightAnswers(const Chapter5Paper &paper)
{
    Chapter5Answers answers;
    kinds::fillRightAnswers(paper, kChapter5Boxes, Chapter5Parts(), answers);
    return answers;
}

AnalysisRules chapter5AnalysisRules()
{
    // The computing verdict rates questions 11 to 15, 9 points each.
    return commonChapterRules(kChapter5AreaCount, chapter5AreaName, kChapter5AreaMaxima, 45);
}

ScoreAnalysis analyseChapter5(const platform::FixedArray<int, 1, 7> &areas, int computation, int total,
                              const QString &name)
{
    std::vector<int> points;
    // Area 1 moves to position 0 of the vector.
    for (int k = 1; k <= kChapter5AreaCount; ++k)
        points.push_back(areas(k));
    return analyseScores(chapter5AnalysisRules(), points, computation, total, name);
}

} // namespace exams
