#pragma once
// Proof question kinds: the student orders shuffled proof statements and types the
// order by the numbers the statements are shown under.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter2/geometry.h"
#include "exams/kinds/declarations.h"
#include "exams/kinds/proof_order.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// The accepted orders of chapter 2's proof, in statement numbers, separated by "#".
inline const QString kChapter2ProofOrders = QStringLiteral("1,2,3,4,5,6,7#2,3,4,5,1,6,7");

// Seven statements shown in a drawn order; the typed order must be one accepted order.
struct ProofOrderQuestion {
    // Entry i is (statement number - 1) of the statement shown as number i. The
    // paper's own copy, so that a later draw in another test cannot change how this
    // paper's proof is scored.
    platform::FixedArray<int, 1, 7> ProofStatementOrder;
    // The accepted orders (fixed).
    QString ch2T18JD = kChapter2ProofOrders;

    template <class V> void fields(V &v) const
    {
        v.key("ProofStatementOrder", ProofStatementOrder);
        v.key("ch2T18JD", ch2T18JD);
    }
    // The shown numbers of the first accepted order, e.g. "3,1,2,4,5,6,7".
    QString rightOrder() const;
};
// Shuffles the seven statements: the places are drawn without replacement.
ProofOrderQuestion drawProofOrder();

enum class ProofVerdict { Right, Wrong, OutOfRange };
// The typed order through the shared scorer (proof_order.h): Right when it is one
// whole accepted order; OutOfRange when an item is not 1 to 7; Wrong otherwise.
ProofVerdict judgeProofOrder(const ProofOrderQuestion &q, const QString &typed);

// Chapter 2's question 18: the proof (3 points) and the image line (2 points) in
// boxes 0 and 1, scored independently (a malformed proof does not void the line).
struct ProofAndLinePart {
    const ProofOrderQuestion &proof;
    const ImageLineQuestion &line;

    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        line.fields(v);
        proof.fields(v);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};

// The out-of-range message of the order box while typing (proof_order.h), n = 7.
bool proofTextOutOfRange(const QString &text);

} // namespace exams::kinds
