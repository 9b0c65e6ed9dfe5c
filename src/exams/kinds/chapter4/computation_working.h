#pragma once
// What the worked answers of chapter-4 questions 11 to 14 show, worked out on the
// question's own data (no widgets): the matrices before and after the elementary row
// operations and the answer read off the reduced form. Question 15's working is
// representationWorking (computation.h); the comprehensive paper's own copy of that
// question shows the same elimination with the last row cleared of its fraction.

#include "exams/kinds/chapter4/computation.h"
#include "platform/control_array.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace exams::kinds {

// One expression line of question 11: column `expressed` as a combination of the
// subset's columns `subscripts`, with the coefficients as the window shows them.
struct SubsetExpressionLine {
    int expressed = 0;
    std::vector<int> subscripts;
    // One per subset column. The first coefficient of the first line is the plain
    // fraction text; the first of the other lines is plain when not negative and
    // " - " with its magnitude otherwise; every later one carries " + " or " - ".
    QStringList coefficients;
};

struct MaximalSubsetWorking {
    platform::FixedArray<QString, 0, 19> A; // row by row, as on the paper
    platform::FixedArray<QString, 0, 19> B; // its reduced row echelon form
    int rank = 0;
    std::vector<int> subset;                 // the key's pivot columns, increasing
    std::vector<SubsetExpressionLine> lines; // one per column outside the subset
};
MaximalSubsetWorking maximalSubsetWorking(const MaximalSubsetQuestion &question);

// One piece of an expression line: a coefficient, the symbol α, or a subscript.
struct LinePiece {
    enum Kind { Coefficient, Symbol, Subscript } kind;
    QString text;
    bool operator==(const LinePiece &) const = default;
};
// The pieces of a line's right-hand side from left to right: each coefficient, then
// α, then its subscript (the order the line is laid out in, term after term).
std::vector<LinePiece> paibian(const SubsetExpressionLine &line);

struct FundamentalSystemWorking {
    // The equations, one tab-separated cell a term (as the question document sets them).
    platform::FixedArray<QString, 1, 3> equations;
    platform::FixedArray<QString, 1, 15> augmented; // B row by row
    platform::FixedArray<QString, 1, 15> reduced;   // its reduced row echelon form
    QString count;                                  // the size of a fundamental system
    platform::FixedArray<QString, 1, 4> xi1, xi2, eta;
};
FundamentalSystemWorking fundamentalSystemWorking(const FundamentalSystemQuestion &question);

struct BasisCoordinatesWorking {
    platform::FixedArray<QString, 1, 12> G;       // (α1, α2, α3, β) row by row
    platform::FixedArray<QString, 1, 12> reduced; // its reduced row echelon form
    platform::FixedArray<QString, 1, 3> coordinates;
};
BasisCoordinatesWorking basisCoordinatesWorking(const BasisCoordinatesQuestion &question);

struct TransitionMatrixWorking {
    platform::FixedArray<QString, 1, 18> C;       // (A, B) row by row
    platform::FixedArray<QString, 1, 18> reduced; // (E, P)
    platform::FixedArray<QString, 1, 9> P;        // row by row
};
TransitionMatrixWorking transitionMatrixWorking(const TransitionMatrixQuestion &question);

// Question 15's working as the comprehensive paper's template shows it: the same
// elimination, its last row multiplied by the second pivot, so that the coefficients
// of a and b are integers when the minors allow (the conditions are the same).
RepresentationWorking scaledRepresentationWorking(const RepresentationData &data);

} // namespace exams::kinds
