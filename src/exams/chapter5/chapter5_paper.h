#pragma once
// The chapter-5 paper as data: every visible data label and hidden key of its 18
// questions (orthogonality, eigenvalues and eigenvectors, similarity, quadratic
// forms), the generators that draw them and the scorers that mark a submission.
//
// How a window uses it:
//   - It keeps one Chapter5Paper and shows its texts; keys are never shown.
//   - Drawing: after its own steps (token, Randomize, stamps, buttons) it blanks the
//     answer boxes and calls generateChapter5Questions(paper) (setT1 .. setT18 in
//     this order, each from platform::Rnd()). The paper keeps its own copy of the
//     proof's statement order.
//   - Submitting: it copies the box texts into a Chapter5Answers and calls
//     scoreChapter5Paper(paper, answers); the result holds one mark per box, the
//     points per question, the area points and the total.
// Question 15's key is positiveDefiniteWorking() of the paper's own matrix, the
// function its worked answer and the comprehensive template call; nothing stores it.
// The proof question scores by the whole-order rule (kinds::wholeOrderAccepted): the
// typed display numbers, translated through the paper's own statement order, must equal
// one whole accepted order; a variant with several propositions accepts only the drawn
// one's orders. Nothing here touches a widget or the database.

#include "exams/kinds/chapter5/computation.h"
#include "exams/kinds/chapter5/fill_in.h"
#include "exams/kinds/chapter5/geometry.h"
#include "exams/kinds/chapter5/proof.h"
#include "exams/kinds/chapter5/true_false.h"
#include "exams/kinds/declarations.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QString>

#include <utility>

namespace exams {

using kinds::BoxMark;

struct Chapter5Paper : kinds::Chapter5Statement<1>,     // 1
                       kinds::Chapter5Statement<2>,     // 2
                       kinds::Chapter5Statement<3>,     // 3
                       kinds::Chapter5Statement<4>,     // 4
                       kinds::Chapter5Statement<5>,     // 5
                       kinds::OrthogonalityQuestion,    // 6
                       kinds::EigenProductQuestion,     // 7
                       kinds::MatrixPolynomialQuestion, // 8
                       kinds::QuadraticMatrixQuestion,  // 9
                       kinds::RankTwoFormQuestion,      // 10
                       kinds::EigenvectorQuestion,      // 11
                       kinds::SimilarityQuestion,       // 12
                       kinds::DiagonaliseQuestion,      // 13
                       kinds::SymmetricMatrixQuestion,  // 14
                       kinds::PositiveDefiniteQuestion, // 15
                       kinds::EigenPictureQuestion,     // 16
                       kinds::ConicQuestion,            // 17
                       kinds::EigenProofQuestion        // 18
{
    template <int Q> const kinds::Chapter5Statement<Q> &statement() const { return *this; }
};

// Box `index` of array `group` in anything that names its box arrays as the window names its
// text boxes: the paper's typed answers and marks, and the window itself.
template <class R, class Arrays> R chapter5Box(const Arrays &arrays, int group, int index)
{
    switch (group) {
    case 0:
        return arrays.TxtT2(index);
    case 1:
        return arrays.Txtch5T16;
    case 2:
        return arrays.Txtch5T17(index);
    default:
        return arrays.TxtCh5T18(index);
    }
}

// The paper's answer boxes, one value per box, array by array as the window names
// its text boxes: Chapter5Answers holds the typed texts, Chapter5Marks the marks.
template <class T> struct Chapter5PaperBoxes {
    platform::FixedArray<T, 1, 54> TxtT2;    // questions 1 to 15
    T Txtch5T16{};                           // question 16
    platform::FixedArray<T, 0, 2> Txtch5T17; // type code, two semi-axes
    platform::FixedArray<T, 1, 5> TxtCh5T18; // TxtCh5T18_1 .. TxtCh5T18_5

    // Box `index` of array `group` (0 TxtT2, 1 Txtch5T16, 2 Txtch5T17, 3 the proof
    // boxes TxtCh5T18_1..5 as items 1..5); the single box has index 0.
    T &box(int group, int index) { return const_cast<T &>(std::as_const(*this).box(group, index)); }
    const T &box(int group, int index) const { return chapter5Box<const T &>(*this, group, index); }
};
using Chapter5Answers = Chapter5PaperBoxes<QString>;
// One mark per answer box; Unmarked boxes keep their colour.
using Chapter5Marks = Chapter5PaperBoxes<BoxMark>;

// The box arrays by group number, named as the window's text boxes.
inline constexpr const char *kChapter5BoxGroups[] = {"TxtT2", "Txtch5T16", "Txtch5T17", "TxtCh5T18"};

// The paper's boxes: question, box array, first box, count, in the order the parts
// below take them.
inline constexpr kinds::BoxRun kChapter5Boxes[] = {
    {1, 0, 1, 1},    {2, 0, 2, 1},   {3, 0, 3, 1},   {4, 0, 4, 1},   {5, 0, 5, 1},    {6, 0, 6, 1},
    {7, 0, 7, 1},    {8, 0, 8, 1},   {9, 0, 9, 9},   {10, 0, 18, 1}, {11, 0, 19, 12}, {12, 0, 31, 2},
    {13, 0, 33, 12}, {14, 0, 45, 9}, {15, 0, 54, 1}, {16, 1, 0, 1},  {17, 2, 0, 3},   {18, 3, 1, 5},
};

// The question kinds of the paper in box order: v(question, kind).
template <class V> void forEachChapter5Part(const Chapter5Paper &p, V &&v)
{
    v(1, p.statement<1>());
    v(2, p.statement<2>());
    v(3, p.statement<3>());
    v(4, p.statement<4>());
    v(5, p.statement<5>());
    v(6, static_cast<const kinds::OrthogonalityQuestion &>(p));
    v(7, static_cast<const kinds::EigenProductQuestion &>(p));
    v(8, static_cast<const kinds::MatrixPolynomialQuestion &>(p));
    v(9, static_cast<const kinds::QuadraticMatrixQuestion &>(p));
    v(10, static_cast<const kinds::RankTwoFormQuestion &>(p));
    v(11, static_cast<const kinds::EigenvectorQuestion &>(p));
    v(12, static_cast<const kinds::SimilarityQuestion &>(p));
    v(13, static_cast<const kinds::DiagonaliseQuestion &>(p));
    v(14, static_cast<const kinds::SymmetricMatrixQuestion &>(p));
    v(15, static_cast<const kinds::PositiveDefiniteQuestion &>(p));
    v(16, static_cast<const kinds::EigenPictureQuestion &>(p));
    v(17, static_cast<const kinds::ConicQuestion &>(p));
    v(18, static_cast<const kinds::EigenProofQuestion &>(p));
}
struct Chapter5Parts {
    template <class V> void operator()(const Chapter5Paper &p, V &&v) const { forEachChapter5Part(p, v); }
};

inline constexpr int kChapter5AreaCount = 7;
// Maxima of the knowledge areas 1 to 7 (they add up to 100).
inline constexpr int kChapter5AreaMaxima[kChapter5AreaCount + 1] = {0, 11, 22, 13, 30, 9, 10, 5};
// Names of the knowledge areas 1 to 7.
QString chapter5AreaName(int area);
// The knowledge area of question q (1..18).
int chapter5AreaOf(int q);

struct Chapter5Score {
    Chapter5Marks marks;
    platform::FixedArray<int, 1, 18> points;
    platform::FixedArray<int, 1, 7> areas;
    int total = 0;
};

// --- Generators (each overwrites its question's fields from platform::Rnd()).
void setT1(Chapter5Paper &paper);
void SetT2(Chapter5Paper &paper);
void SetT3(Chapter5Paper &paper);
void SetT4(Chapter5Paper &paper);
void SetT5(Chapter5Paper &paper);
void setT6(Chapter5Paper &paper);
void setT7(Chapter5Paper &paper);
void setT8(Chapter5Paper &paper);
void setT9(Chapter5Paper &paper);
void setT10(Chapter5Paper &paper);
void setT11(Chapter5Paper &paper);
void setT12(Chapter5Paper &paper);
void setT13(Chapter5Paper &paper);
void setT14(Chapter5Paper &paper);
void setT15(Chapter5Paper &paper);
void setT16(Chapter5Paper &paper);
void setT17(Chapter5Paper &paper);
void setT18(Chapter5Paper &paper);
// setT1 .. setT18 in this order.
void generateChapter5Questions(Chapter5Paper &paper);

// --- Scorers.
// Question q (1..18): its points, and the marks of its own boxes.
int scoreChapter5Question(int q, const Chapter5Paper &paper, const Chapter5Answers &answers, Chapter5Marks &marks);
// The whole paper in the submission's order.
Chapter5Score scoreChapter5Paper(const Chapter5Paper &paper, const Chapter5Answers &answers);

// The answers of a student who gets every question right (tests and benchmark).
Chapter5Answers chapter5RightAnswers(const Chapter5Paper &paper);

// Chapter 5's areas, bands and verdicts for analyseScores.
AnalysisRules chapter5AnalysisRules();
// The analysis from the seven area points, the points of questions 11 to 15, the
// total and the student's name.
ScoreAnalysis analyseChapter5(const platform::FixedArray<int, 1, 7> &areas, int computation, int total,
                              const QString &name);

} // namespace exams
