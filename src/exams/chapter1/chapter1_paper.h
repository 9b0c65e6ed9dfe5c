#pragma once
// The chapter-1 paper (determinants) as data: the data and keys of its 18
// questions, the generators that draw them and the scorers that mark a submission.
//
// How a window uses it:
//   - It keeps one Chapter1Paper and shows each question's texts (paper.q1.Label16,
//     paper.q11.Label7(5), ...). Keys (paper.Ch1Keys(k), q10.Lab10Jd, q14.Lab14Jd,
//     q15.Lab15Jd, q12.Ch1Q12Solution) are never shown.
//   - Drawing: after its own steps it calls generateChapter1Questions(paper), which
//     runs set1 .. set18 in that order, each from platform::Rnd().
//   - Submitting: it copies the box texts into a Chapter1Answers and calls
//     scoreChapter1Paper(paper, answers): one mark per box, the points per score
//     slot, the knowledge areas and the total. The window only colours and shows.
// Nothing here touches a widget or the database.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter1/computation.h"
#include "exams/kinds/chapter1/fill_in.h"
#include "exams/kinds/chapter1/geometry.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/declarations.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace exams {

using kinds::BoxMark;

struct Chapter1Paper {
    kinds::PermutationParityQuestion q1;
    kinds::DiagonalRuleQuestion q2;
    kinds::CofactorSumQuestion q3;
    kinds::HomogeneousSystemQuestion q4;
    kinds::RowColumnOperationQuestion q5;
    kinds::InversionCountQuestion q6;
    kinds::TermCountQuestion q7;
    kinds::TermSignQuestion q8;
    kinds::CofactorQuestion q9;
    kinds::EqualEntriesQuestion q10;
    kinds::DeterminantExpansionQuestion q11;
    kinds::CramerSystemQuestion q12;
    kinds::PolynomialDegreeQuestion q13;
    kinds::MinorSumQuestion q14;
    kinds::EigenvalueSystemQuestion q15;
    kinds::PlaneVectorsQuestion q16;
    kinds::SpaceVectorsQuestion q17;
    kinds::PlanesPictureQuestion q18;

    // The numeric keys 1..15: 1..9 questions 1 to 9, 10 question 11, 14 and 15 the
    // degree and the leading coefficient of question 13; 11 to 13 are unused (0).
    long long Ch1Keys(int k) const;
};

// Box `index` of array `group` in anything that names its box arrays as the window names its
// text boxes: the paper's typed answers and marks, and the window itself.
template <class R, class Arrays> R chapter1Box(const Arrays &arrays, int group, int index)
{
    switch (group) {
    case 0:
        return arrays.Text(index);
    case 1:
        return arrays.Txtch1T16(index);
    case 2:
        return arrays.Txtch1T17(index);
    default:
        return arrays.Txtch1T18;
    }
}

// The paper's answer boxes, one value per box, as the window names its text boxes:
// Chapter1Answers holds the typed texts (Text2 to Text4 do not exist and stay
// empty), Chapter1Marks the marks.
template <class T> struct Chapter1Boxes {
    platform::FixedArray<T, 1, 23> Text; // questions 1 to 15
    platform::FixedArray<T, 0, 1> Txtch1T16;
    platform::FixedArray<T, 0, 1> Txtch1T17;
    T Txtch1T18{};

    // Box `index` of array `group` (0 Text, 1 Txtch1T16, 2 Txtch1T17, 3 Txtch1T18).
    T &box(int group, int index) { return const_cast<T &>(std::as_const(*this).box(group, index)); }
    const T &box(int group, int index) const { return chapter1Box<const T &>(*this, group, index); }
};
using Chapter1Answers = Chapter1Boxes<QString>;
// Unmarked boxes are not coloured by the scoring.
using Chapter1Marks = Chapter1Boxes<BoxMark>;

// The box arrays by group number, named as the window's text boxes.
inline constexpr const char *kChapter1BoxGroups[] = {"Text", "Txtch1T16", "Txtch1T17", "Txtch1T18"};

// The paper's boxes: question, box array, first box, count, in question order.
inline constexpr kinds::BoxRun kChapter1Boxes[] = {
    {1, 0, 6, 1},   {2, 0, 7, 1},   {3, 0, 8, 1},   {4, 0, 9, 1},   {5, 0, 10, 1}, {6, 0, 5, 1},
    {7, 0, 11, 1},  {8, 0, 12, 1},  {9, 0, 13, 1},  {10, 0, 19, 1}, {11, 0, 1, 1}, {12, 0, 14, 3},
    {13, 0, 17, 2}, {14, 0, 20, 1}, {15, 0, 21, 3}, {16, 1, 0, 2},  {17, 2, 0, 2}, {18, 3, 0, 1},
};

// The question kinds of the paper in box order: v(question, kind).
template <class V> void forEachChapter1Part(const Chapter1Paper &p, V &&v)
{
    v(1, p.q1);
    v(2, p.q2);
    v(3, p.q3);
    v(4, p.q4);
    v(5, p.q5);
    v(6, p.q6);
    v(7, p.q7);
    v(8, p.q8);
    v(9, p.q9);
    v(10, p.q10);
    v(11, p.q11);
    v(12, p.q12);
    v(13, p.q13);
    v(14, p.q14);
    v(15, p.q15);
    v(16, p.q16);
    v(17, p.q17);
    v(18, p.q18);
}
struct Chapter1Parts {
    template <class V> void operator()(const Chapter1Paper &p, V &&v) const { forEachChapter1Part(p, v); }
};

// The texts the paper's statements show, by label name ("Label16", "Label7(3)").
QHash<QString, QString> chapter1VisibleTexts(const Chapter1Paper &paper);

// The answer boxes of question q (1..15) among Text1 .. Text23, in order (from the
// box table).
std::vector<int> chapter1Boxes(int q);
// The score slot of question q: slots 10 to 13 hold questions 11, 12, 13 and 10.
int chapter1Slot(int q);

inline constexpr int kChapter1AreaCount = 7;
// Maxima of the knowledge areas 1 to 7 (they add up to 100).
inline constexpr int kChapter1AreaMaxima[kChapter1AreaCount + 1] = {0, 8, 22, 6, 14, 14, 21, 15};
// The name of an area as the score analysis lists it ("排列", ..., "应用").
QString chapter1AreaName(int area);
// The points of each area from the points per score slot.
platform::FixedArray<int, 1, 7> chapter1AreaPoints(const platform::FixedArray<int, 1, 18> &points);

struct Chapter1Score {
    Chapter1Marks marks;
    platform::FixedArray<int, 1, 18> QuestionScores; // by score slot
    platform::FixedArray<int, 1, 7> areas;
    int total = 0;
};

// --- Generators (each overwrites its question from platform::Rnd()).
void set1(Chapter1Paper &paper);
void set2(Chapter1Paper &paper);
void set3(Chapter1Paper &paper);
void set4(Chapter1Paper &paper);
void set5(Chapter1Paper &paper);
void set6(Chapter1Paper &paper);
void set7(Chapter1Paper &paper);
void set8(Chapter1Paper &paper);
void set9(Chapter1Paper &paper);
void set10(Chapter1Paper &paper);
void set11(Chapter1Paper &paper);
void set12(Chapter1Paper &paper);
void set13(Chapter1Paper &paper);
void set14(Chapter1Paper &paper);
void set15(Chapter1Paper &paper);
void set16(Chapter1Paper &paper);
void set17(Chapter1Paper &paper);
void set18(Chapter1Paper &paper);
// set1 .. set18 in this order, on a paper whose keys start at 0.
void generateChapter1Questions(Chapter1Paper &paper);

// --- Scorers.
// Question q (1..14): its points and the marks of its boxes.
int scoreChapter1Question(int q, const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks);
int Ch1T15score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks);
int Ch1T16score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks);
int Ch1T17score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks);
int Ch1T18score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks);
// The whole paper in the submission's order.
Chapter1Score scoreChapter1Paper(const Chapter1Paper &paper, const Chapter1Answers &answers);

// Answers that score every question in full (tests, benchmark and the paper tool's
// self-check).
Chapter1Answers chapter1RightAnswers(const Chapter1Paper &paper);

// The rules of the score analysis: chapter 1's areas, bands and verdicts.
AnalysisRules chapter1AnalysisRules();

} // namespace exams
