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
#include "platform/control_array.h"

#include <QString>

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

// The typed answers, indexed as the answer boxes are named (Text1, Text5 .. Text23;
// Text2 to Text4 do not exist and stay empty).
struct Chapter1Answers {
    platform::FixedArray<QString, 1, 23> Text;
    platform::FixedArray<QString, 0, 1> Txtch1T16;
    platform::FixedArray<QString, 0, 1> Txtch1T17;
    QString Txtch1T18;
};

struct Chapter1Marks {
    platform::FixedArray<BoxMark, 1, 23> Text;
    platform::FixedArray<BoxMark, 0, 1> Txtch1T16;
    platform::FixedArray<BoxMark, 0, 1> Txtch1T17;
    BoxMark Txtch1T18 = BoxMark::Unmarked;
};

// The answer boxes of question q (1..15) among Text1 .. Text23, in order.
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

} // namespace exams

