/*
 * Shuffles seven proof statements into a display order and judges a typed order against the
 * accepted ones. Judging and giving the right answer both start from the same stored order, turned
 * into shown numbers by the shared proof helpers. The combined question adds the proof points to
 * those of the image line.
 */
#include "exams/kinds/chapter2/proof.h"

#include "exams/kinds/draw_helpers.h"

#include <QStringList>

namespace exams::kinds {

ProofOrderQuestion drawProofOrder()
{
    ProofOrderQuestion q;
    int remaining[8] = {0, 0, 1, 2, 3, 4, 5, 6}; // 1-based
    int next = 1;
    // Slot j is closed up after each draw, so the statements left stay in slots 1 to n. With j = 3
    // first, place 1 gets 2 (statement 3) and slots 1 to 6 become 0, 1, 3, 4, 5, 6.
    for (int n = 7; n >= 1; --n) {
        const int j = draw::uniform(n, 1);
        q.ProofStatementOrder(next) = remaining[j];
        ++next;
        for (int i = j; i <= 6; ++i)
            remaining[i] = remaining[i + 1];
    }
    return q;
}

QString ProofOrderQuestion::rightOrder() const
{
    return shownProofOrder(shownStatements(ProofStatementOrder, 7), ch2T18JD.section(QLatin1Char('#'), 0, 0));
}

ProofVerdict judgeProofOrder(const ProofOrderQuestion &q, const QString &typed)
{
    switch (judgeProofOrder(typed, shownStatements(q.ProofStatementOrder, 7), q.ch2T18JD)) {
    case ProofOrderOutcome::Accepted:
        return ProofVerdict::Right;
    case ProofOrderOutcome::OutOfRange:
        return ProofVerdict::OutOfRange;
    default:
        return ProofVerdict::Wrong;
    }
}

int ProofAndLinePart::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    const ProofVerdict verdict = judgeProofOrder(proof, typed[0]);
    // A malformed proof is wrong; the line is scored all the same.
    marks[0] = markFor(verdict == ProofVerdict::Right);
    const int points = verdict == ProofVerdict::Right ? 3 : 0;
    return points + scoreImageLine(line, typed[1], marks[1]);
}

void ProofAndLinePart::rightAnswer(std::span<QString, 2> typed) const
{
    typed[0] = proof.rightOrder();
    typed[1] = imageLineText(line);
}

bool proofTextOutOfRange(const QString &text) { return proofTextOutOfRange(text, 7); }

} // namespace exams::kinds
