#pragma once
// Experiment 3 (applications of linear systems): the diet problem's keys, the traffic
// network's recorded flows, its augmented matrix and reduced keys, the correction
// guard and the scoring. Qt Core only.
//
// The network has six crossings and seven unknown flows x1 … x7; nine streets with
// recorded flows r0 … r8 enter or leave it. Row i of the augmented matrix is the
// balance of crossing i.

#include "experiments/experiment_model.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace experiments {

// 6 rows × 8 columns of fraction texts, row-major.
using NetworkMatrix = std::array<QString, 48>;

// The flows as generated: each 50k + 100 with k = int(10r).
std::array<int, 9> drawFlows(const RandomSource &rnd);
// A recorded flow as the student may correct it is read as a cell (exactCellValue): a
// number or a fraction, exactly, the whole box ("250.0" is 250, "1/2" one half); an
// empty box is 0. The submission refuses the first of r0 … r8 that is no number
// (unreadableCell) by name.
QString flowRefusal(int i);
// The augmented matrix from the recorded flows, column 8 their exact sums and
// differences as fraction texts (arith::kOutOfRange where a flow has no value). Column 8
// of row 2 is the text of r1 itself when the fraction routines read it as its value (a
// whole number or a fraction of whole numbers, blanks kept), else its fraction text.
NetworkMatrix networkMatrix(const std::array<QString, 9> &flows);
// The reduced row echelon form (fractions in lowest terms, zero rows "0").
NetworkMatrix reduced(const NetworkMatrix &m);
// Whether the recorded flows balance (the system is solvable), decided exactly.
bool flowsBalance(const std::array<QString, 9> &flows);
// How many flows differ in value from the generated ones (a flow that is no number differs).
int correctionCount(const std::array<QString, 9> &flows, const std::array<int, 9> &generated);
QString correctionMessage();

// The calculator's grid read cell by cell (cell k is row k div 8 + 1, column k mod 8 + 1
// of the augmented matrix, tagged k): the exact fraction text of each cell, "0" for an
// empty one, for the fraction routines; a cell that is no number is refused by `read`.
NetworkMatrix calculatorMatrix(const std::array<QString, 48> &cells, CellReader &read);

// The two basis vectors of the general solution (x6, x7 free).
const std::array<std::array<int, 7>, 2> &KeyBasis();
// The accepted reason phrases (0–16) and solution phrases (17–22).
const QStringList &PhraseList();
// What the reason and solution boxes look for, shown beside them: an answer is right
// when it contains one of the accepted phrases, of which each hint quotes one.
QString reasonHint();
QString solutionHint();

struct DietAnswers {
    QString exists1, milk, soy, whey, exists2, reason, solution;
};
struct DietMarks {
    bool exists1 = false, milk = false, soy = false, whey = false, exists2 = false, reason = false, solution = false;
    bool secondTaskImpossible = false; // the amount boxes of task (2) turn white
    int points = 0;
};
DietMarks scoreDiet(const DietAnswers &a);

struct NetworkAnswers {
    std::array<QString, 9> flows;                   // r0 … r8 as they now stand
    std::array<QString, 7> x;                       // x1 … x7
    NetworkMatrix matrix;                           // the typed augmented matrix
    std::array<std::array<QString, 7>, 3> solution; // two basis vectors, particular solution
};
struct NetworkMarks {
    bool crossings = false, matrix = false, basis = false, particular = false;
    int points = 0;
};
NetworkMarks scoreNetwork(const NetworkAnswers &a);

} // namespace experiments
