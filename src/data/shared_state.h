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
    // Which comprehensive questions had their worked answer opened (true = -1).
    // Written only: kept because the program's record of the paper declares it.
    platform::FixedArray<int, 1, 46> ComprehensiveAnswerFlags;
    // The statement order of the proof question on the paper drawn last, which the
    // proof work areas show.
    platform::FixedArray<int, 1, 25> ProofStatementOrder;
    // Set when the menu opens the chapter-5 (true = -1) or chapter-4 test.
    // Written only: kept because the program's record of the paper declares it.
    int Chapter5TestActive = 0;
    bool Chapter4TestActive = false;
    // Neither written nor read (the chapter-4 geometry keys are computed from the
    // question): kept because the program's record of the paper declares it.
    platform::FixedArray<int, 0, 31> GeometryAnswerTable; // 0..7 by 0..3, row-major

    // The chapter-1 paper's question data (questions 4, 6, 8 and 11), copied when it is
    // drawn. Written only: the worked answers take their question from the window that
    // opens them; kept because the program's record of the paper declares it.
    platform::FixedArray<int, 1, 12> Ch1Q4Matrix; // 1..3 by 1..4, row-major
    platform::FixedArray<int, 1, 9> Ch1Q6Perm;
    int Ch1Q6Length = 0;
    platform::FixedArray<int, 1, 3> Ch1Q8Indices;
    platform::FixedArray<int, 0, 15> Ch1Q11Entries;
};

// The one instance.
SharedState &shared();
// Back to the start values (tests).
void resetSharedState();
// Clears the 46 comprehensive answer flags (a new paper is drawn).
void ClearAnswerFlags();

} // namespace data
