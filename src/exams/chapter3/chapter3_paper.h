#pragma once
// The chapter-3 paper as data: every visible data label and hidden key of its 18
// questions (elementary transformations, rank, linear systems), the generators that
// draw them and the scorers that mark a submission.
//
// How a window uses it:
//   - It keeps one Chapter3Paper and shows its texts (paper.LabT3102,
//     paper.LabT2802(4), ...); keys (LabT1Jd, LabT13Jd(2), ...) are never shown.
//   - Drawing: after its own steps (token, Randomize, stamps, buttons) it blanks the
//     answer boxes, clears the answer flags and calls generateChapter3Questions(paper)
//     (set3T1 .. set3T15, set3T16, set3T17, set3T18 in this order, each from
//     platform::Rnd()). The paper keeps its own copy of the proof's statement order;
//     the window publishes it in the shared state.
//   - Submitting: it copies the box texts into a Chapter3Answers and calls
//     scoreChapter3Paper(paper, answers); the result holds one mark per box, the
//     points per question, the area points and the total.
// Nothing here touches a widget or the database.

#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/figures.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/declarations.h"
#include "exams/score_analysis.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <utility>

namespace exams {

using kinds::BoxMark;

struct Chapter3Paper : kinds::ElementaryOperationsQuestion, // 1
                       kinds::ReducibleFormQuestion,        // 2
                       kinds::ElementaryProductQuestion,    // 3
                       kinds::MinorRankQuestion,            // 4
                       kinds::NonzeroSolutionQuestion,      // 5
                       kinds::EquivalentRankQuestion,       // 6
                       kinds::SolvabilityConditionQuestion, // 7
                       kinds::ElementaryMatrixQuestion,     // 8
                       kinds::RankBoundQuestion,            // 9
                       kinds::MinorCountQuestion,           // 10
                       kinds::ReducedFormQuestion,          // 11
                       kinds::EchelonRankQuestion,          // 12
                       kinds::RowInverseQuestion,           // 13
                       kinds::RowMatrixEquationQuestion,    // 14
                       kinds::GeneralSolutionQuestion,      // 15
                       kinds::PlanesQuestion,               // 16
                       kinds::FaceTransformQuestion,        // 17
                       kinds::ProofQuestion                 // 18
{};

// Box `index` of array `group` in anything that names its box arrays as the window names its
// text boxes: the paper's typed answers and marks, and the window itself.
template <class R, class Arrays> R chapter3Box(const Arrays &arrays, int group, int index)
{
    switch (group) {
    case 0:
        return arrays.TxtT2(index);
    case 1:
        return arrays.Txtch3T16(index);
    case 2:
        return arrays.Txtch3T17(index);
    case 3:
        return arrays.TxtCh3T18_1;
    case 4:
        return arrays.TxtCh3T18_2;
    default:
        return arrays.TxtCh3T18_3(index);
    }
}

// The paper's answer boxes, one value per box, array by array as the window names
// its text boxes: Chapter3Answers holds the typed texts, Chapter3Marks the marks.
template <class T> struct Chapter3PaperBoxes {
    platform::FixedArray<T, 1, 58> TxtT2;      // questions 1 to 15
    platform::FixedArray<T, 0, 1> Txtch3T16;   // R(A), R(B)
    platform::FixedArray<T, 0, 3> Txtch3T17;   // a11, a21, a12, a22
    T TxtCh3T18_1{}, TxtCh3T18_2{};            // the orders of variants 1 and 2
    platform::FixedArray<T, 0, 4> TxtCh3T18_3; // variant 3: order, a11, a21, a12, a22

    // Box `index` of array `group` (0 TxtT2, 1 Txtch3T16, 2 Txtch3T17, 3 TxtCh3T18_1,
    // 4 TxtCh3T18_2, 5 TxtCh3T18_3); the two single boxes have index 0.
    T &box(int group, int index) { return const_cast<T &>(std::as_const(*this).box(group, index)); }
    const T &box(int group, int index) const { return chapter3Box<const T &>(*this, group, index); }
};
using Chapter3Answers = Chapter3PaperBoxes<QString>;
// One mark per answer box; Unmarked boxes keep their colour.
using Chapter3Marks = Chapter3PaperBoxes<BoxMark>;

// The box arrays by group number, named as the window's text boxes.
inline constexpr const char *kChapter3BoxGroups[] = {"TxtT2",       "Txtch3T16",   "Txtch3T17",
                                                     "TxtCh3T18_1", "TxtCh3T18_2", "TxtCh3T18_3"};

// The paper's boxes: question, box array, first box, count, in the order the parts
// below take them. Question 18's part takes the boxes of all three variants.
inline constexpr kinds::BoxRun kChapter3Boxes[] = {
    {1, 0, 1, 1},    {2, 0, 2, 1},  {3, 0, 3, 1},   {4, 0, 4, 1},    {5, 0, 5, 1},   {6, 0, 6, 1},   {7, 0, 7, 1},
    {8, 0, 8, 9},    {9, 0, 17, 1}, {10, 0, 18, 1}, {11, 0, 19, 12}, {12, 0, 31, 1}, {13, 0, 32, 9}, {14, 0, 41, 6},
    {15, 0, 47, 12}, {16, 1, 0, 2}, {17, 2, 0, 4},  {18, 3, 0, 1},   {18, 4, 0, 1},  {18, 5, 0, 5},
};

// The question kinds of the paper in box order: v(question, kind).
template <class V> void forEachChapter3Part(const Chapter3Paper &p, V &&v)
{
    v(1, static_cast<const kinds::ElementaryOperationsQuestion &>(p));
    v(2, static_cast<const kinds::ReducibleFormQuestion &>(p));
    v(3, static_cast<const kinds::ElementaryProductQuestion &>(p));
    v(4, static_cast<const kinds::MinorRankQuestion &>(p));
    v(5, static_cast<const kinds::NonzeroSolutionQuestion &>(p));
    v(6, static_cast<const kinds::EquivalentRankQuestion &>(p));
    v(7, static_cast<const kinds::SolvabilityConditionQuestion &>(p));
    v(8, static_cast<const kinds::ElementaryMatrixQuestion &>(p));
    v(9, static_cast<const kinds::RankBoundQuestion &>(p));
    v(10, static_cast<const kinds::MinorCountQuestion &>(p));
    v(11, static_cast<const kinds::ReducedFormQuestion &>(p));
    v(12, static_cast<const kinds::EchelonRankQuestion &>(p));
    v(13, static_cast<const kinds::RowInverseQuestion &>(p));
    v(14, static_cast<const kinds::RowMatrixEquationQuestion &>(p));
    v(15, static_cast<const kinds::GeneralSolutionQuestion &>(p));
    v(16, static_cast<const kinds::PlanesQuestion &>(p));
    v(17, static_cast<const kinds::FaceTransformQuestion &>(p));
    v(18, static_cast<const kinds::ProofQuestion &>(p));
}
struct Chapter3Parts {
    template <class V> void operator()(const Chapter3Paper &p, V &&v) const { forEachChapter3Part(p, v); }
};

inline constexpr int kChapter3AreaCount = 5;
// Maxima of the knowledge areas 1 to 5 (they add up to 100).
inline constexpr int kChapter3AreaMaxima[kChapter3AreaCount + 1] = {0, 19, 13, 8, 45, 15};
// Names of the knowledge areas 1 to 5.
QString chapter3AreaName(int area);
// The knowledge area of question q (1..18).
int chapter3AreaOf(int q);

struct Chapter3Score {
    Chapter3Marks marks;
    platform::FixedArray<int, 1, 18> points;
    platform::FixedArray<int, 1, 5> areas;
    int total = 0;
};

// The answer boxes of questions 1 to 15: question q has boxes first..first+count-1
// of TxtT2 (an empty run for any other q).
using Chapter3Boxes = kinds::BoxRun;
Chapter3Boxes chapter3Boxes(int q);

// --- Generators (each overwrites its question's fields from platform::Rnd()).
void set3T1(Chapter3Paper &paper);
void set3T2(Chapter3Paper &paper);
void set3T3(Chapter3Paper &paper);
void set3T4(Chapter3Paper &paper);
void set3T5(Chapter3Paper &paper);
void set3T6(Chapter3Paper &paper);
void set3T7(Chapter3Paper &paper);
void set3T8(Chapter3Paper &paper);
void set3T9(Chapter3Paper &paper);
void set3T10(Chapter3Paper &paper);
void set3T11(Chapter3Paper &paper);
void set3T12(Chapter3Paper &paper);
void set3T13(Chapter3Paper &paper);
void set3T14(Chapter3Paper &paper);
void set3T15(Chapter3Paper &paper);
void set3T16(Chapter3Paper &paper);
void set3T17(Chapter3Paper &paper);
void set3T18(Chapter3Paper &paper);
// set3T1 .. set3T18 in this order.
void generateChapter3Questions(Chapter3Paper &paper);

// --- Scorers.
// Question q (1..15): its points, and the marks of its own boxes.
int scoreChapter3Question(int q, const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks);
int ch3T16score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks);
int ch3T17score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks);
int ch3T18score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks);
// The whole paper in the submission's order.
Chapter3Score scoreChapter3Paper(const Chapter3Paper &paper, const Chapter3Answers &answers);

// The answers of a student who gets every question right (tests and benchmark).
Chapter3Answers chapter3RightAnswers(const Chapter3Paper &paper);

// The analysis as texts, from the area points and the total (the shared analysis rules
// with chapter 3's areas, bands and verdicts).
struct Chapter3Analysis {
    QString message;              // the whole analysis at total 0 or 100, else empty
    QStringList good, fair, poor; // area names by band, in area order
    QString computation;          // "有待提高！！", "一般。", "很好。", "很棒！！"
    QString rating, wish;         // e.g. "较好，" and "更加努力。"
};
AnalysisRules chapter3AnalysisRules();
Chapter3Analysis analyseChapter3(const platform::FixedArray<int, 1, 5> &areas, int total, const QString &name);

// The fields of question q's worked answer (1..15) on this paper (the working of
// exams/kinds/chapter3/working.h for the question's kind).
QHash<QString, QString> chapter3WorkedFields(int q, const Chapter3Paper &paper);

} // namespace exams
