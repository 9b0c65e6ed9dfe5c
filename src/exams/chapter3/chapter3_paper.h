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
#include "platform/control_array.h"

#include <QString>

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
{
};

// The typed answers, indexed as the answer boxes are.
struct Chapter3Answers {
    platform::FixedArray<QString, 1, 58> TxtT2;    // questions 1 to 15
    platform::FixedArray<QString, 0, 1> Txtch3T16; // R(A), R(B)
    platform::FixedArray<QString, 0, 3> Txtch3T17; // a11, a21, a12, a22
    QString TxtCh3T18_1, TxtCh3T18_2;              // the orders of variants 1 and 2
    platform::FixedArray<QString, 0, 4> TxtCh3T18_3; // variant 3: order, a11, a21, a12, a22
};

// One mark per answer box; Unmarked boxes keep their colour.
struct Chapter3Marks {
    platform::FixedArray<BoxMark, 1, 58> TxtT2;
    platform::FixedArray<BoxMark, 0, 1> Txtch3T16;
    platform::FixedArray<BoxMark, 0, 3> Txtch3T17;
    BoxMark TxtCh3T18_1 = BoxMark::Unmarked, TxtCh3T18_2 = BoxMark::Unmarked;
    platform::FixedArray<BoxMark, 0, 4> TxtCh3T18_3;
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

// The answer boxes of questions 1 to 15: question q has boxes first..first+count-1.
struct Chapter3Boxes {
    int first = 0, count = 0;
};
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

} // namespace exams
