#pragma once
// Chapter-4 proof kind: one of seven variants, each a set of numbered statements shown
// in an order drawn once per paper, the student typing the screen numbers of a proof.
// Variant 1 carries a drawn invertible 3x3 relation matrix, variant 4 two drawn
// subscripts, variants 5 to 7 (one shared set of statements) two numbers a and b.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/field_slice.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>
#include <vector>

namespace exams::kinds {

using ProofOrder = platform::FixedArray<int, 1, 25>;

// The number of statements of a variant (1..7): 19, 25, 19, 20, 19, 19, 19.
int chapter4ProofStatementCount(int variant);
// The work area (1..5) that shows a variant's statements: variants 5, 6 and 7 share 5.
int chapter4ProofWorkArea(int variant);

// Whether the typed screen numbers, mapped through the paper's first n statements, are
// one whole accepted order of `keys` (the program's one proof scorer, proof_order.h).
bool wholeOrderAccepted(const QString &typed, int n, const ProofOrder &order, const QString &keys);
// The screen numbers that type the statements of `statements` (comma-separated) under
// the paper's order.
QString screenNumbersOf(const QString &statements, int n, const ProofOrder &order);

struct Chapter4ProofQuestion {
    int variant = 0; // 1..7
    // Entry p (1..n) is (statement number - 1) of the statement shown as number p.
    ProofOrder ProofStatementOrder;
    // Variant 1: M(i, j) at 3i + j, shown with its sign ("+0", "+3", "-2").
    platform::FixedArray<QString, 0, 8> Lab4T18_1;
    // Variant 4: the subscripts of c1(η_0 - η_1) + c2(η_2 - η_3) + η_4; (1) and (3) are t.
    platform::FixedArray<QString, 0, 4> Labch4T18_3;
    // Variants 5 to 7: b - a and -ab (with "+" when positive), a, b.
    platform::FixedArray<QString, 0, 3> Labch4T18_5;

    // The keys are the same on every paper (shared, so a paper copies no text).
    QString ch4T18_1JD = QStringLiteral("#1,2,3,4,5,6,7,8#1,2,3,4,5,7,6,8#9,4,10,11,12,8#9,4,10,13,8#");
    QString ch4T18_2JD = proofKeyOfVariant2();
    QString ch4T18_3JD = QStringLiteral("#1,2,3,4,5,6,7,8#9,10,11,12,13,14#");
    platform::FixedArray<QString, 0, 2> ch4T18_4JD = variant4Keys();
    QString ch4T18_5JD = QStringLiteral("#1,2,3,4,5#");
    QString ch4T18_6JD = QStringLiteral("#6,7,8,9,10,11#");
    QString ch4T18_7JD = QStringLiteral("#12,13,14,15,16,17,18,19#");

    // The answer boxes TxtCh4T18_1 .. TxtCh4T18_7; only the drawn variant's is scored.
    static constexpr int boxCount = 7;
    template <class V> void fields(V &v) const
    {
        v.data("variant", variant);
        const int n = chapter4ProofStatementCount(variant);
        if (n == 19)
            v.key("ProofStatementOrder", slice<1, 19>(ProofStatementOrder));
        else if (n == 20)
            v.key("ProofStatementOrder", slice<1, 20>(ProofStatementOrder));
        else
            v.key("ProofStatementOrder", ProofStatementOrder);
        if (variant == 1)
            v.data("Lab4T18_1", Lab4T18_1);
        if (variant == 4)
            v.data("Labch4T18_3", Labch4T18_3);
        if (variant >= 5)
            v.data("Labch4T18_5", Labch4T18_5);
        v.key("key", keys());
    }
    // The accepted orders of the drawn variant (variant 4: the one of its t).
    QString keys() const;
    int score(std::span<const QString, 7> typed, std::span<BoxMark, 7> marks) const;
    void rightAnswer(std::span<QString, 7> typed) const;

    static QString proofKeyOfVariant2();
    static platform::FixedArray<QString, 0, 2> variant4Keys();
};
Chapter4ProofQuestion drawChapter4Proof();

} // namespace exams::kinds
