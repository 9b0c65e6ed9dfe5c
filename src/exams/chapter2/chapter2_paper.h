#pragma once
// The chapter-2 paper as data: every visible data label and hidden key of its 18
// questions, the generators that draw them and the scorers that mark a submission.
//
// How a window uses it:
//   - It keeps one Chapter2Paper and shows the paper's texts in its labels
//     (paper.LabT2102, paper.LabT2602(3), paper.LabCh2T17(0), ...). Keys
//     (LabT1Jd, LabT12Jd(4), ...) are never shown.
//   - Drawing: after its own steps (token, Randomize, stamps, buttons) it empties
//     and whitens the answer boxes, clears the answer flags and calls
//     generateChapter2Questions(paper), which runs setT1 .. setT15, setT18 and
//     setT16_17 in that order, each from platform::Rnd(). setT18 shuffles the proof
//     statements into the paper's own ProofStatementOrder, which the proof work area
//     shows and ch2T18score uses; the window copies it into the shared state after
//     the draw, for the windows that read it there.
//   - Submitting: it copies the box texts into a Chapter2Answers and calls
//     scoreChapter2Paper(paper, answers). The result holds one mark per box (colour
//     Right green, Wrong red, leave Unmarked boxes as they are), the points table,
//     the area points and the total. The window only colours and shows.
// Nothing here touches a widget or the database.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter2/computation.h"
#include "exams/kinds/chapter2/fill_in.h"
#include "exams/kinds/chapter2/geometry.h"
#include "exams/kinds/chapter2/proof.h"
#include "exams/kinds/chapter2/true_false.h"
#include "exams/kinds/declarations.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <utility>

namespace exams {

using kinds::BoxMark;
using kinds::kChapter2ProofOrders;
using kinds::proofKeyAllowed;
using kinds::proofTextOutOfRange;

// The data and keys of one chapter-2 paper. Each base is one question kind, so the
// fields read as flat names: paper.LabT1Jd, paper.LabT21202(0), ...
struct Chapter2Paper : kinds::OperationDefinedQuestion,     // 1
                       kinds::ZeroProductQuestion,          // 2
                       kinds::ProductRuleQuestion,          // 3
                       kinds::ProductDeterminantQuestion,   // 4
                       kinds::SkewDeterminantQuestion,      // 5
                       kinds::MatrixEqualityQuestion,       // 6
                       kinds::ScaledDeterminantQuestion,    // 7
                       kinds::LinearCombinationQuestion,    // 8
                       kinds::MatrixEquation2Question,      // 9
                       kinds::TransformationMatrixQuestion, // 10
                       kinds::ProductTransposeQuestion,     // 11
                       kinds::Inverse3Question,             // 12
                       kinds::ShiftedInverseQuestion,       // 13
                       kinds::PolynomialInverseQuestion,    // 14
                       kinds::BlockPowerQuestion,           // 15
                       kinds::ParallelogramQuestion,        // 16 and 17
                       kinds::ImageLineQuestion,            // 18, the line
                       kinds::ProofOrderQuestion            // 18, the proof
{};

// Box `index` of array `group` in anything that names its box arrays as the window names its
// text boxes: the paper's typed answers and marks, and the window itself.
template <class R, class Arrays> R chapter2Box(const Arrays &arrays, int group, int index)
{
    switch (group) {
    case 0:
        return arrays.TxtT2(index);
    case 1:
        return arrays.TxtCh2T16(index);
    case 2:
        return arrays.TxtCh2T17(index);
    default:
        return arrays.TxtCh2T18(index);
    }
}

// The paper's answer boxes, one value per box, array by array as the window names
// its text boxes: Chapter2Answers holds the typed texts, Chapter2Marks the marks.
template <class T> struct Chapter2Boxes {
    platform::FixedArray<T, 1, 60> TxtT2;    // questions 1 to 15
    platform::FixedArray<T, 0, 7> TxtCh2T16; // question 16: x1, y1, x2, y2, ...
    platform::FixedArray<T, 0, 4> TxtCh2T17; // question 17: b11, b21, b12, b22, area
    platform::FixedArray<T, 0, 1> TxtCh2T18; // question 18: proof, line

    // Box `index` of array `group` (0 TxtT2, 1 TxtCh2T16, 2 TxtCh2T17, 3 TxtCh2T18).
    T &box(int group, int index) { return const_cast<T &>(std::as_const(*this).box(group, index)); }
    const T &box(int group, int index) const { return chapter2Box<const T &>(*this, group, index); }
};
using Chapter2Answers = Chapter2Boxes<QString>;
// Unmarked boxes are not coloured by the scoring.
using Chapter2Marks = Chapter2Boxes<BoxMark>;

// The box arrays by group number, named as the window's text boxes.
inline constexpr const char *kChapter2BoxGroups[] = {"TxtT2", "TxtCh2T16", "TxtCh2T17", "TxtCh2T18"};

// The paper's boxes: question, box array, first box, count, in the order the parts
// below take them.
inline constexpr kinds::BoxRun kChapter2Boxes[] = {
    {1, 0, 1, 1},   {2, 0, 2, 1},   {3, 0, 3, 1},   {4, 0, 4, 1},    {5, 0, 5, 1},  {6, 0, 6, 2},  {7, 0, 8, 1},
    {8, 0, 9, 4},   {9, 0, 13, 4},  {10, 0, 17, 6}, {11, 0, 23, 17}, // the 4x4 grid 23..38, then the determinant 39
    {12, 0, 40, 9}, {13, 0, 49, 9}, {14, 0, 58, 2}, {15, 0, 60, 1},  {16, 1, 0, 8}, {17, 2, 0, 5}, {18, 3, 0, 2},
};

// The question kinds of the paper in box order: v(question, kind) where question is
// the one whose statement shows the kind's fields. Questions 16 and 17 are one
// figure (its boxes are 16's and 17's, its data 17's); question 18 is the proof and
// the line.
template <class V> void forEachChapter2Part(const Chapter2Paper &p, V &&v)
{
    v(1, static_cast<const kinds::OperationDefinedQuestion &>(p));
    v(2, static_cast<const kinds::ZeroProductQuestion &>(p));
    v(3, static_cast<const kinds::ProductRuleQuestion &>(p));
    v(4, static_cast<const kinds::ProductDeterminantQuestion &>(p));
    v(5, static_cast<const kinds::SkewDeterminantQuestion &>(p));
    v(6, static_cast<const kinds::MatrixEqualityQuestion &>(p));
    v(7, static_cast<const kinds::ScaledDeterminantQuestion &>(p));
    v(8, static_cast<const kinds::LinearCombinationQuestion &>(p));
    v(9, static_cast<const kinds::MatrixEquation2Question &>(p));
    v(10, static_cast<const kinds::TransformationMatrixQuestion &>(p));
    v(11, static_cast<const kinds::ProductTransposeQuestion &>(p));
    v(12, static_cast<const kinds::Inverse3Question &>(p));
    v(13, static_cast<const kinds::ShiftedInverseQuestion &>(p));
    v(14, static_cast<const kinds::PolynomialInverseQuestion &>(p));
    v(15, static_cast<const kinds::BlockPowerQuestion &>(p));
    v(17, static_cast<const kinds::ParallelogramQuestion &>(p));
    v(18, kinds::ProofAndLinePart{p, p});
}
struct Chapter2Parts {
    template <class V> void operator()(const Chapter2Paper &p, V &&v) const { forEachChapter2Part(p, v); }
};

// The answers that score full marks (100) on the paper.
Chapter2Answers chapter2RightAnswers(const Chapter2Paper &paper);
// The texts the paper's statements show, by label name ("LabT2102", "LabT2602(3)").
QHash<QString, QString> chapter2VisibleTexts(const Chapter2Paper &paper);

inline constexpr int kChapter2AreaCount = 7;
// Maxima of the knowledge areas 1 to 7 (they add up to 100).
inline constexpr int kChapter2AreaMaxima[kChapter2AreaCount + 1] = {0, 25, 6, 26, 5, 14, 9, 15};
// Names of the knowledge areas 1 to 7.
QString chapter2AreaName(int area);

struct Chapter2Score {
    Chapter2Marks marks;
    // 1..15 the questions, 16 questions 16 and 17 together, 17 question 18.
    platform::FixedArray<int, 1, 17> points;
    // Knowledge areas 1..7 (area 7 = points 16 + points 17).
    platform::FixedArray<int, 1, 7> areas;
    int total = 0;
};

// --- Generators (each overwrites its question's fields from platform::Rnd()).
void setT1(Chapter2Paper &paper);
void SetT2(Chapter2Paper &paper);
void SetT3(Chapter2Paper &paper);
void SetT4(Chapter2Paper &paper);
void SetT5(Chapter2Paper &paper);
void setT6(Chapter2Paper &paper);
void setT7(Chapter2Paper &paper);
void setT8(Chapter2Paper &paper);
void setT9(Chapter2Paper &paper);
void setT10(Chapter2Paper &paper);
void setT11(Chapter2Paper &paper);
void setT12(Chapter2Paper &paper);
void setT13(Chapter2Paper &paper);
void setT14(Chapter2Paper &paper);
void setT15(Chapter2Paper &paper);
// Shuffles the proof statements (the paper's own order) and draws the singular
// matrix of the image line.
void setT18(Chapter2Paper &paper);
// Draws the invertible matrix P of question 17.
void setT16_17(Chapter2Paper &paper);
// setT1 .. setT15, setT18, setT16_17 in this order.
void generateChapter2Questions(Chapter2Paper &paper);

// Empties the answer boxes of questions 1 to 15 (the window also whitens them and
// empties the total).
void SetNull(Chapter2Answers &answers);
// Empty the boxes of question 18 and of questions 16 and 17, as their generators do.
void clearQuestion18Answers(Chapter2Answers &answers);
void clearQuestion16_17Answers(Chapter2Answers &answers);

// --- Scorers.
// Question q (1..15): its points, and the marks of its own boxes.
int scoreChapter2Question(int q, const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks);
// Questions 16 and 17 together: 0, 5, 8 or 10.
int ch2T16_17score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks);
// Question 18: 0, 2, 3 or 5.
int ch2T18score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks);
// The whole paper in the submission's order: 1 to 15, then 16 and 17, then 18.
Chapter2Score scoreChapter2Paper(const Chapter2Paper &paper, const Chapter2Answers &answers);

// The rules of the score analysis: chapter 2's areas, bands and verdicts.
AnalysisRules chapter2AnalysisRules();

} // namespace exams
