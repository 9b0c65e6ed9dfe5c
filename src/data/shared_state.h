#pragma once
// The state that windows share. Windows never pass arguments to one another: what
// one hands to another, and what outlives a window, lives here, once for the whole
// program. At start every text is empty, every number 0 and every flag false.
//
// Integers that the tests keep in 16 bits are held as int; writers convert through
// platform::toInt16 where a value could leave that range.

#include "platform/control_array.h"

#include <QString>

#include <vector>

namespace data {

struct SharedState {
    // The logged-in user, set once by the login.
    QString CurrentUserId;
    QString CurrentUserName;
    QString CurrentUserClass;
    QString CurrentUserDepartment;
    int CurrentUserLevel = 0; // 0 student, 1 administrator, 2 super administrator
    QString AdminIdPrefix;    // set when the administrator home opens

    // The database server address, copied from the settings by the login window.
    QString ServerAddress;

    // Paper stamps: one slot shared by all tests and experiments.
    QString TestStartStamp;
    QString TestEndStamp;
    QString ClockOrigin; // full date and time of the latest paper draw
    int TestTotalScore = 0;

    // Report query state, set by the administrator home's launchers.
    QString QueryKind;
    QString QueryTestName;
    QString QueryUserId;
    QString QueryUserName;
    QString QueryDepartment;
    QString QueryClass;
    // The class in the administrator home's class box while that home is loaded
    // (empty otherwise): the final-grade weight dialogs list that class's grades.
    QString GradeClass;

    // Scores and flags of the tests.
    platform::FixedArray<int, 1, 18> QuestionScores;
    platform::FixedArray<int, 1, 8> AreaScores;
    platform::FixedArray<int, 1, 6> AreaMaxima;
    platform::FixedArray<int, 1, 46> ComprehensiveScores;
    // The statement order of the proof question on the paper drawn last, which the
    // proof work areas show.
    platform::FixedArray<int, 1, 25> ProofStatementOrder;

    // The fields below are written and never read: nothing decides on them, and each is
    // kept as one field of the record a session leaves, which the program declares whole.
    // Which comprehensive questions had their worked answer opened (true = -1).
    platform::FixedArray<int, 1, 46> ComprehensiveAnswerFlags; // kept: the record's flag per question
    // Set when the menu opens the chapter-5 (true = -1) or chapter-4 test.
    int Chapter5TestActive = 0;      // kept: the record's "chapter 5 is open"
    bool Chapter4TestActive = false; // kept: the record's "chapter 4 is open"
    // Not even written: the chapter-4 geometry keys are computed from the question.
    platform::FixedArray<int, 0, 31> GeometryAnswerTable; // kept: the record's key table, 0..7 by 0..3, row-major
    // The chapter-1 paper's questions 4, 6, 8 and 11, copied when it is drawn; the worked
    // answers take their question from the window that opens them, not from here.
    platform::FixedArray<int, 1, 12> Ch1Q4Matrix;   // kept: the record's question 4, 1..3 by 1..4, row-major
    platform::FixedArray<int, 1, 9> Ch1Q6Perm;      // kept: the record's question 6
    int Ch1Q6Length = 0;                            // kept: the record's question 6
    platform::FixedArray<int, 1, 3> Ch1Q8Indices;   // kept: the record's question 8
    platform::FixedArray<int, 0, 15> Ch1Q11Entries; // kept: the record's question 11
};

// The one instance.
SharedState &shared();
// Back to the start values (tests).
void resetSharedState();
// Clears the 46 comprehensive answer flags (a new paper is drawn).
void ClearAnswerFlags();

} // namespace data
