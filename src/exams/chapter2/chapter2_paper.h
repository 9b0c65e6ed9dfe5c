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
#include "exams/kinds/chapter2/true_false.h"
#include "platform/control_array.h"

#include <QString>

namespace exams {

using kinds::BoxMark;

// The accepted proof orders of question 18, in statement numbers, separated by "#".
inline const QString kChapter2ProofOrders = QStringLiteral("1,2,3,4,5,6,7#2,3,4,5,1,6,7");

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
                       kinds::ImageLineQuestion             // 18, the line
{
    // Question 18's proof: entry i is (statement number - 1) of the statement shown
    // as number i. The paper's own copy, so that a later draw in another test cannot
    // change how this paper's proof is scored.
    platform::FixedArray<int, 1, 7> ProofStatementOrder;
    // The accepted proof orders (fixed).
    QString ch2T18JD = kChapter2ProofOrders;
};

// The typed answers, indexed as the answer boxes are.
struct Chapter2Answers {
    platform::FixedArray<QString, 1, 60> TxtT2;    // questions 1 to 15
    platform::FixedArray<QString, 0, 7> TxtCh2T16; // question 16: x1, y1, x2, y2, ...
    platform::FixedArray<QString, 0, 4> TxtCh2T17; // question 17: b11, b21, b12, b22, area
    platform::FixedArray<QString, 0, 1> TxtCh2T18; // question 18: proof, line
};

// One mark per answer box; Unmarked boxes are not coloured by the scoring.
struct Chapter2Marks {
    platform::FixedArray<BoxMark, 1, 60> TxtT2;
    platform::FixedArray<BoxMark, 0, 7> TxtCh2T16;
    platform::FixedArray<BoxMark, 0, 4> TxtCh2T17;
    platform::FixedArray<BoxMark, 0, 1> TxtCh2T18;
};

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
int scoreChapter2Question(int q, const Chapter2Paper &paper, const Chapter2Answers &answers,
                          Chapter2Marks &marks);
// Questions 16 and 17 together: 0, 5, 8 or 10.
int ch2T16_17score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks);
// Question 18: 0, 2, 3 or 5.
int ch2T18score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks);
// The whole paper in the submission's order: 1 to 15, then 16 and 17, then 18.
Chapter2Score scoreChapter2Paper(const Chapter2Paper &paper, const Chapter2Answers &answers);

// --- Question 18's proof box while the student types.
// Whether a key pressed in the proof box is one it takes without a complaint: a
// digit, ",", Backspace or Enter (qtKey is the Qt::Key, keyText the key's text).
bool proofKeyAllowed(int qtKey, const QString &keyText);
// True when the changed proof text should show the out-of-range message: trimmed,
// longer than one character, ending with ",", and a number before it outside 1..7.
bool proofTextOutOfRange(const QString &text);

} // namespace exams
