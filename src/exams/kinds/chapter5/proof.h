#pragma once
// Chapter-5 proof question 18: five variants, each a proposition whose proof the
// student orders from a shuffled list of statements in its work area. Variants 3 and
// 5 show one of several propositions (sub-variants); each sub-variant accepts only
// the orders that prove it. Draws come from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/field_slice.h"
#include "exams/kinds/declarations.h"
#include "exams/kinds/proof_order.h"
#include "platform/control_array.h"

#include <QString>

#include <array>
#include <span>

namespace exams::kinds {

// Draws a uniform order of n statements into entries 1..n, as every proof
// question shuffles its statements: for i = n down to 1 the next entry takes the
// j = trunc(i r + 1)-th of the statements not yet taken.
void shuffleStatements(int n, platform::FixedArray<int, 1, 25> &order);

struct EigenProofQuestion {
    int variant = 0; // 1..5
    // Entry p (1..n) is (statement number - 1) of the statement shown as number p.
    platform::FixedArray<int, 1, 25> ProofStatementOrder;
    // Variant 1: A (0..8), its eigenvalues d1, d2, d3 (9..11; d1 = d2 or all distinct).
    platform::FixedArray<QString, 0, 11> Lab5T18_1;
    // Variant 2: the symmetric A (0..8) and its eigenvalues 9 d, ascending (9..11).
    platform::FixedArray<QString, 0, 11> Lab5T18_2;
    // Variant 3: which of the three propositions is shown (0..2).
    int OLECh5T18_3 = 0;
    // Variant 4: the signed coefficients of (x - a)(x - b), then a and b.
    platform::FixedArray<QString, 0, 3> Lab5T18_4;
    // Variant 5: which proposition is shown (0..1), and 2k, k² - 1, k as shown.
    int OLECh5T18_5 = 0;
    platform::FixedArray<QString, 0, 2> Lab5T18_5;

    // The accepted orders of each variant, "#"-separated. Variant 1 has one order
    // for distinct eigenvalues (0) and one for a repeated eigenvalue (1). Variants 3
    // and 5 list the orders of all their propositions; acceptedOrders() picks the
    // drawn one's. Every order that is a complete proof is listed: the third
    // proposition of variant 3 may prove AB diagonalisable before or after the common
    // eigenvalues (the last statement cites both), and the first of variant 5 may
    // state A and E commuting before or after the given equation.
    platform::FixedArray<QString, 0, 1> ch5T18_1JD{};
    QString ch5T18_2JD = QStringLiteral("#1,2,3,4#5,6,7,8,9#");
    QString ch5T18_3JD = QStringLiteral("#1,2,3,4#7,8,9,10,11,12,13,14,15#16,17,18,19,7,8,9,10,11,12,13,14,15,20#"
                                        "19,7,8,9,10,11,12,13,14,15,16,17,18,20#");
    QString ch5T18_4JD = QStringLiteral("#1,2,3,4,5,6,7,8,9#1,2,3,4,5,6,8,7,9#1,2,3,5,4,6,7,8,9#1,2,3,5,4,6,8,7,9#");
    QString ch5T18_5JD = QStringLiteral("#1,2,3,4,5#6,7,8,9,10,11,12#2,3,1,4,5#2,1,3,4,5#");

    EigenProofQuestion();

    // The order boxes TxtCh5T18_1 .. TxtCh5T18_5; only the drawn variant's is scored.
    static constexpr int boxCount = 5;
    template <class V> void fields(V &v) const
    {
        v.data("variant", variant);
        switch (variant) {
        case 1:
            v.data("Lab5T18_1", Lab5T18_1);
            break;
        case 2:
            v.data("Lab5T18_2", Lab5T18_2);
            break;
        case 3:
            v.data("OLECh5T18_3", OLECh5T18_3);
            break;
        case 4:
            v.data("Lab5T18_4", Lab5T18_4);
            break;
        case 5:
            v.data("OLECh5T18_5", OLECh5T18_5);
            v.data("Lab5T18_5", Lab5T18_5);
            break;
        default:
            break;
        }
        v.key("ProofStatementOrder", slice<1, 20>(ProofStatementOrder));
        v.key("accepted", acceptedOrders());
    }
    int score(std::span<const QString, 5> typed, std::span<BoxMark, 5> marks) const;
    void rightAnswer(std::span<QString, 5> typed) const;

    // The number of statements of the drawn variant: 12, 15, 20, 9, 12.
    int statementCount() const;
    // The orders the drawn variant (and sub-variant) accepts.
    QString acceptedOrders() const;
    // Variant 1: whether the first two eigenvalues are one repeated eigenvalue.
    bool repeatedEigenvalue() const { return Lab5T18_1(9) == Lab5T18_1(10); }
};
EigenProofQuestion drawEigenProof();

// The three eigenvalues of the decoy statements of variant 1's work area: each
// trunc(8 r - 4), drawn again while 0; when the paper's first two eigenvalues are
// equal the decoy's are too. Drawn anew until they differ from the true ones as a
// multiset, so that a decoy statement is never true.
std::array<int, 3> drawDecoyEigenvalues1(const std::array<int, 3> &eigenvalues);
// The same for variant 2: each 9 trunc(3 r + 1) (9, 18 or 27).
std::array<int, 3> drawDecoyEigenvalues2(const std::array<int, 3> &eigenvalues);
// Whether two triples are the same multiset.
bool sameMultiset(std::array<int, 3> a, std::array<int, 3> b);
// The number of statements of variant v.
int eigenProofStatementCount(int variant);

} // namespace exams::kinds
