#pragma once
// The chapter-4 paper as data: every visible data label and hidden key of its 18
// questions (linear dependence, rank of vector sets, the structure of solutions,
// bases, coordinates and transition matrices), the generators that draw them and the
// scorer that marks a submission.
//
// How a window uses it:
//   - It keeps one Chapter4Paper and shows its texts through the kinds' fields; keys
//     are never shown.
//   - Drawing: after its own steps (token, Randomize, stamps, buttons) it blanks the
//     answer boxes and calls generateChapter4Questions(paper) (set4T1 .. set4T18 in
//     this order, each from platform::Rnd()). The paper keeps its own proof order.
//   - Submitting: it copies the box texts into a Chapter4Answers and calls
//     scoreChapter4Paper(paper, answers); the result holds one mark per box, the points
//     per question, the area points and the total.
// Question 15's keys come from kinds::representationWorking(matrix), a pure function of
// the paper's matrix that the scorer calls and the worked answer shows. The scorers of
// sums read typed entries once as exact rationals (chapter4::typedRatio in
// kinds/chapter4/matrix_texts.h) instead of fraction texts, which keeps a draw and a
// score of a whole paper well under 100 µs (bench/chapter4_bench). Proof orders are
// judged by kinds::wholeOrderAccepted (one whole "#"-separated order or nothing).
// Nothing here touches a widget or the database.

#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/fill_in.h"
#include "exams/kinds/chapter4/geometry.h"
#include "exams/kinds/chapter4/proof.h"
#include "exams/kinds/chapter4/true_false.h"
#include "exams/kinds/declarations.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QString>

#include <utility>

namespace exams {

using kinds::BoxMark;

struct Chapter4Paper : kinds::DependenceStatementQuestion,     // 1
                       kinds::RankStatementQuestion,           // 2
                       kinds::SolutionPairQuestion,            // 3
                       kinds::SolutionStatementQuestion,       // 4
                       kinds::ThreeVectorBasisQuestion,        // 5
                       kinds::VectorCombinationQuestion,       // 6
                       kinds::DependentParameterQuestion,      // 7
                       kinds::SolutionsDifferenceQuestion,     // 8
                       kinds::SolutionSpaceDimensionQuestion,  // 9
                       kinds::RedundantEquationsQuestion,      // 10
                       kinds::MaximalSubsetQuestion,           // 11
                       kinds::FundamentalSystemQuestion,       // 12
                       kinds::BasisCoordinatesQuestion,        // 13
                       kinds::TransitionMatrixQuestion,        // 14
                       kinds::ParameterRepresentationQuestion, // 15
                       kinds::VectorTripleFigureQuestion,      // 16
                       kinds::PlaneTripleFigureQuestion,       // 17
                       kinds::Chapter4ProofQuestion            // 18
{
    template <class Kind> const Kind &as() const { return static_cast<const Kind &>(*this); }
};

// Box `index` of array `group` in anything that names its box arrays as the window names its
// text boxes: the paper's typed answers and marks, and the window itself.
template <class R, class Arrays> R chapter4Box(const Arrays &arrays, int group, int index)
{
    switch (group) {
    case 0:
        return arrays.TxtT2(index);
    case 1:
        return arrays.Txtch4T16(index);
    case 2:
        return arrays.Txtch4T17(index);
    default:
        return arrays.TxtCh4T18(index);
    }
}

// The paper's answer boxes, one value per box, array by array as the window names its
// text boxes: Chapter4Answers holds the typed texts, Chapter4Marks the marks.
template <class T> struct Chapter4PaperBoxes {
    platform::FixedArray<T, 1, 87> TxtT2;    // questions 1 to 15
    platform::FixedArray<T, 0, 1> Txtch4T16; // dependent, α_a representable
    platform::FixedArray<T, 0, 1> Txtch4T17; // solvable, uniquely
    platform::FixedArray<T, 1, 7> TxtCh4T18; // TxtCh4T18_1 .. TxtCh4T18_7

    // Box `index` of array `group` (0 TxtT2, 1 Txtch4T16, 2 Txtch4T17, 3 TxtCh4T18_v).
    T &box(int group, int index) { return const_cast<T &>(std::as_const(*this).box(group, index)); }
    const T &box(int group, int index) const { return chapter4Box<const T &>(*this, group, index); }
};
using Chapter4Answers = Chapter4PaperBoxes<QString>;
// One mark per answer box; Unmarked boxes keep their colour.
using Chapter4Marks = Chapter4PaperBoxes<BoxMark>;

// The box arrays by group number, named as the window's text boxes.
inline constexpr const char *kChapter4BoxGroups[] = {"TxtT2", "Txtch4T16", "Txtch4T17", "TxtCh4T18_"};

// The paper's boxes: question, box array, first box, count, in the order the parts
// take them. Question 18 takes the boxes of all seven variants.
inline constexpr kinds::BoxRun kChapter4Boxes[] = {
    {1, 0, 1, 1},   {2, 0, 2, 1},   {3, 0, 3, 1},   {4, 0, 4, 1},   {5, 0, 5, 1},    {6, 0, 6, 3},
    {7, 0, 9, 1},   {8, 0, 10, 12}, {9, 0, 22, 1},  {10, 0, 23, 1}, {11, 0, 24, 32}, {12, 0, 56, 17},
    {13, 0, 73, 3}, {14, 0, 76, 9}, {15, 0, 85, 3}, {16, 1, 0, 2},  {17, 2, 0, 2},   {18, 3, 1, 7},
};

// The question kinds of the paper in box order: v(question, kind).
template <class V> void forEachChapter4Part(const Chapter4Paper &p, V &&v)
{
    v(1, p.as<kinds::DependenceStatementQuestion>());
    v(2, p.as<kinds::RankStatementQuestion>());
    v(3, p.as<kinds::SolutionPairQuestion>());
    v(4, p.as<kinds::SolutionStatementQuestion>());
    v(5, p.as<kinds::ThreeVectorBasisQuestion>());
    v(6, p.as<kinds::VectorCombinationQuestion>());
    v(7, p.as<kinds::DependentParameterQuestion>());
    v(8, p.as<kinds::SolutionsDifferenceQuestion>());
    v(9, p.as<kinds::SolutionSpaceDimensionQuestion>());
    v(10, p.as<kinds::RedundantEquationsQuestion>());
    v(11, p.as<kinds::MaximalSubsetQuestion>());
    v(12, p.as<kinds::FundamentalSystemQuestion>());
    v(13, p.as<kinds::BasisCoordinatesQuestion>());
    v(14, p.as<kinds::TransitionMatrixQuestion>());
    v(15, p.as<kinds::ParameterRepresentationQuestion>());
    v(16, p.as<kinds::VectorTripleFigureQuestion>());
    v(17, p.as<kinds::PlaneTripleFigureQuestion>());
    v(18, p.as<kinds::Chapter4ProofQuestion>());
}
struct Chapter4Parts {
    template <class V> void operator()(const Chapter4Paper &p, V &&v) const { forEachChapter4Part(p, v); }
};

inline constexpr int kChapter4AreaCount = 8;
// Maxima of the knowledge areas 1 to 8 (they add up to 100).
inline constexpr int kChapter4AreaMaxima[kChapter4AreaCount + 1] = {0, 5, 25, 9, 25, 12, 9, 10, 5};
// Names of the knowledge areas 1 to 8.
QString chapter4AreaName(int area);
// The knowledge area of question q (1..18).
int chapter4AreaOf(int q);

struct Chapter4Score {
    Chapter4Marks marks;
    platform::FixedArray<int, 1, 18> points;
    platform::FixedArray<int, 1, 8> areas;
    int total = 0;
};

// --- Generators (each overwrites its question's fields from platform::Rnd()).
void set4T1(Chapter4Paper &paper);
void set4T2(Chapter4Paper &paper);
void set4T3(Chapter4Paper &paper);
void set4T4(Chapter4Paper &paper);
void set4T5(Chapter4Paper &paper);
void set4T6(Chapter4Paper &paper);
void set4T7(Chapter4Paper &paper);
void set4T8(Chapter4Paper &paper);
void set4T9(Chapter4Paper &paper);
void set4T10(Chapter4Paper &paper);
void set4T11(Chapter4Paper &paper);
void set4T12(Chapter4Paper &paper);
void set4T13(Chapter4Paper &paper);
void set4T14(Chapter4Paper &paper);
void set4T15(Chapter4Paper &paper);
void set4T16(Chapter4Paper &paper);
void set4T17(Chapter4Paper &paper);
void set4T18(Chapter4Paper &paper);
// set4T1 .. set4T18 in this order.
void generateChapter4Questions(Chapter4Paper &paper);

// --- Scorers.
// The points of question q (1..18) and the marks of its own boxes.
int scoreChapter4Question(int q, const Chapter4Paper &paper, const Chapter4Answers &answers, Chapter4Marks &marks);
// The whole paper in the submission's order.
Chapter4Score scoreChapter4Paper(const Chapter4Paper &paper, const Chapter4Answers &answers);

// The answers of a student who gets every question right (tests and benchmark).
Chapter4Answers chapter4RightAnswers(const Chapter4Paper &paper);

// The rules of the score analysis: chapter 4's areas, bands and verdicts.
AnalysisRules chapter4AnalysisRules();
// The analysis of the area points, the computation questions' points and the total.
ScoreAnalysis analyseChapter4(const platform::FixedArray<int, 1, 8> &areas, int computationPoints, int total,
                              const QString &name);

} // namespace exams
