/*
 * Draws, scores and solves the paper as plain data, with all state passed in by the caller. Each
 * generator overwrites one or two base parts of Chapter2Paper with freshly drawn questions.
 * Scoring and the right answers both walk the same box table and part list, so a box moved in
 * kChapter2Boxes moves for both. The points per question are then summed into a total and into
 * knowledge areas, which the analysis rules name and judge.
 */
#include "exams/chapter2/chapter2_paper.h"

#include "platform/random.h"
#include "platform/text.h"

namespace exams {

QString chapter2AreaName(int area)
{
    static const char *const names[] = {"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换",
                                        "矩阵方程",       "分块矩阵",     "应用"};
    // Areas count from 1 while the array counts from 0, so area 3 reads names[2]. A number outside
    // 1 to 7 gives a null string instead of reading past the array.
    if (area < 1 || area > kChapter2AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

// Each generator replaces its own question's part of the paper.
void setT1(Chapter2Paper &paper)
{
    // The cast to one base limits the assignment to that part, so the other questions on the paper
    // keep their values.
    static_cast<kinds::OperationDefinedQuestion &>(paper) = kinds::drawOperationDefined();
}
void SetT2(Chapter2Paper &paper) { static_cast<kinds::ZeroProductQuestion &>(paper) = kinds::drawZeroProduct(); }
void SetT3(Chapter2Paper &paper) { static_cast<kinds::ProductRuleQuestion &>(paper) = kinds::drawProductRule(); }
void SetT4(Chapter2Paper &paper)
{
    static_cast<kinds::ProductDeterminantQuestion &>(paper) = kinds::drawProductDeterminant();
}
void SetT5(Chapter2Paper &paper)
{
    static_cast<kinds::SkewDeterminantQuestion &>(paper) = kinds::drawSkewDeterminant();
}
void setT6(Chapter2Paper &paper) { static_cast<kinds::MatrixEqualityQuestion &>(paper) = kinds::drawMatrixEquality(); }
void setT7(Chapter2Paper &paper)
{
    static_cast<kinds::ScaledDeterminantQuestion &>(paper) = kinds::drawScaledDeterminant();
}
void setT8(Chapter2Paper &paper)
{
    static_cast<kinds::LinearCombinationQuestion &>(paper) = kinds::drawLinearCombination();
}
void setT9(Chapter2Paper &paper)
{
    static_cast<kinds::MatrixEquation2Question &>(paper) = kinds::drawMatrixEquation2();
}
void setT10(Chapter2Paper &paper)
{
    static_cast<kinds::TransformationMatrixQuestion &>(paper) = kinds::drawTransformationMatrix();
}
void setT11(Chapter2Paper &paper)
{
    static_cast<kinds::ProductTransposeQuestion &>(paper) = kinds::drawProductTranspose();
}
void setT12(Chapter2Paper &paper) { static_cast<kinds::Inverse3Question &>(paper) = kinds::drawInverse3(); }
void setT13(Chapter2Paper &paper) { static_cast<kinds::ShiftedInverseQuestion &>(paper) = kinds::drawShiftedInverse(); }
void setT14(Chapter2Paper &paper)
{
    static_cast<kinds::PolynomialInverseQuestion &>(paper) = kinds::drawPolynomialInverse();
}
void setT15(Chapter2Paper &paper) { static_cast<kinds::BlockPowerQuestion &>(paper) = kinds::drawBlockPower(); }

// Question 18 is made of two kinds, so both parts are redrawn together.
void setT18(Chapter2Paper &paper)
{
    static_cast<kinds::ProofOrderQuestion &>(paper) = kinds::drawProofOrder();
    static_cast<kinds::ImageLineQuestion &>(paper) = kinds::drawImageLine();
}

void setT16_17(Chapter2Paper &paper)
{
    static_cast<kinds::ParallelogramQuestion &>(paper) = kinds::drawParallelogram();
}

// The generators share one random sequence, so the order of the calls decides the paper: with the
// same seed, swapping two of them would give different questions. Question 18 is drawn before the
// figure of 16 and 17.
void generateChapter2Questions(Chapter2Paper &paper)
{
    setT1(paper);
    SetT2(paper);
    SetT3(paper);
    SetT4(paper);
    SetT5(paper);
    setT6(paper);
    setT7(paper);
    setT8(paper);
    setT9(paper);
    setT10(paper);
    setT11(paper);
    setT12(paper);
    setT13(paper);
    setT14(paper);
    setT15(paper);
    setT18(paper);
    setT16_17(paper);
}

void SetNull(Chapter2Answers &answers) { answers.TxtT2.fill(QString()); }
void clearQuestion18Answers(Chapter2Answers &answers) { answers.TxtCh2T18.fill(QString()); }
// The figure's boxes lie in two arrays, so both are emptied.
void clearQuestion16_17Answers(Chapter2Answers &answers)
{
    answers.TxtCh2T16.fill(QString());
    answers.TxtCh2T17.fill(QString());
}

namespace {

// The question number must be one that forEachChapter2Part reports: 1 to 15, 17 or 18. There is no
// part numbered 16.
int scoreQuestion(int question, const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    return kinds::scoreQuestionParts(question, paper, kChapter2Boxes, Chapter2Parts(), answers, marks);
}

} // namespace

int scoreChapter2Question(int q, const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    // Any other number scores 0 and leaves the marks untouched.
    return q >= 1 && q <= 15 ? scoreQuestion(q, paper, answers, marks) : 0;
}

int ch2T16_17score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    // The parallelogram is listed as part 17, though its boxes belong to both 16 and 17.
    return scoreQuestion(17, paper, answers, marks);
}

int ch2T18score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    return scoreQuestion(18, paper, answers, marks);
}

Chapter2Score scoreChapter2Paper(const Chapter2Paper &paper, const Chapter2Answers &answers)
{
    Chapter2Score score;
    // Points 1..15 are the questions', 16 the figure's (questions 16 and 17), 17 the
    // proof and line's (question 18).
    kinds::scoreParts(paper, kChapter2Boxes, Chapter2Parts(), answers, score.marks, [&](int question, int points) {
        // Since no part is numbered 16, the later ones move down by one: 17 goes to points 16 and
        // 18 to points 17.
        score.points(question <= 15 ? question : question - 1) += points;
    });
    for (int i = 1; i <= 17; ++i)
        score.total += score.points(i);
    // Indexed by question, with entry 0 as a filler: question 10 counts for area 4, and questions
    // 9 and 13 both for area 5. Area 7 is absent because it comes from points 16 and 17, which are
    // added separately below.
    static constexpr int areaOf[16] = {0, 1, 1, 3, 2, 2, 1, 3, 1, 5, 4, 1, 3, 5, 3, 6};
    for (int q = 1; q <= 15; ++q)
        score.areas(areaOf[q]) += score.points(q);
    score.areas(7) = score.points(16) + score.points(17);
    return score;
}

Chapter2Answers chapter2RightAnswers(const Chapter2Paper &paper)
{
    Chapter2Answers answers;
    // Uses the same boxes and parts as scoreChapter2Paper, so each answer lands in the box where
    // it is scored.
    kinds::fillRightAnswers(paper, kChapter2Boxes, Chapter2Parts(), answers);
    return answers;
}

QHash<QString, QString> chapter2VisibleTexts(const Chapter2Paper &paper)
{
    return kinds::visibleTexts(paper, Chapter2Parts());
}

AnalysisRules chapter2AnalysisRules()
{
    // The common rules, with chapter 2's own fair band and verdicts.
    AnalysisRules rules = commonChapterRules(kChapter2AreaCount, chapter2AreaName, kChapter2AreaMaxima, 45);
    rules.fairFrom = 0.6;
    // These thresholds are shares of the maximum, whereas the overall ones below are points out of
    // 100. In both lists they descend, and the final -1 lies below a score of 0, so the last
    // verdict covers whatever the others leave.
    rules.computationVerdicts = {{0.8, false, QStringLiteral("较好。"), {}},
                                 {0.6, true, QStringLiteral("一般。"), {}},
                                 {-1, true, QStringLiteral("非常差，有待提高。"), {}}};
    rules.overallVerdicts = {{80, false, QStringLiteral("较好，"), QStringLiteral("再接再厉。")},
                             {60, true, QStringLiteral("一般，"), QStringLiteral("再接再厉。")},
                             {-1, true, QStringLiteral("很糟糕，"), QStringLiteral("迎头赶上！！")}};
    return rules;
}

} // namespace exams
