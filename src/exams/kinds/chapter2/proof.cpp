#include "exams/kinds/chapter2/proof.h"

#include "arith/numeric.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace exams::kinds {

ProofOrderQuestion drawProofOrder()
{
    ProofOrderQuestion q;
    int remaining[8] = {0, 0, 1, 2, 3, 4, 5, 6}; // 1-based
    int next = 1;
    for (int n = 7; n >= 1; --n) {
        const int j = draw::uniform(n, 1);
        q.ProofStatementOrder(next) = remaining[j];
        ++next;
        for (int i = j; i <= 6; ++i)
            remaining[i] = remaining[i + 1];
    }
    return q;
}

namespace {

// The numbers of a proof text split at ",", each read and rounded; an empty last
// piece (after a final ",") is not a number.
std::vector<std::int64_t> proofNumbers(const QString &text)
{
    QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    std::vector<std::int64_t> numbers;
    numbers.reserve(pieces.size());
    for (const QString &piece : pieces)
        numbers.push_back(arith::NumericRounded(piece.toStdString()));
    return numbers;
}

bool inStatementRange(std::int64_t d) { return d >= 1 && d <= 7; }

} // namespace

QString ProofOrderQuestion::rightOrder() const
{
    QStringList shown;
    for (const QString &statement : ch2T18JD.section(QLatin1Char('#'), 0, 0).split(QLatin1Char(',')))
        for (int d = 1; d <= 7; ++d)
            if (ProofStatementOrder(d) + 1 == statement.toInt())
                shown << QString::number(d);
    return shown.join(QLatin1Char(','));
}

ProofVerdict judgeProofOrder(const ProofOrderQuestion &q, const QString &typed)
{
    const QString proof = platform::trimSpaces(typed);
    if (proof.isEmpty())
        return ProofVerdict::Wrong;
    const auto numbers = proofNumbers(proof);
    for (std::int64_t d : numbers)
        if (!inStatementRange(d))
            return ProofVerdict::OutOfRange;
    // Displayed numbers back to statement numbers, through this paper's order.
    QStringList statements;
    for (std::int64_t d : numbers)
        statements << QString::number(q.ProofStatementOrder(static_cast<int>(d)) + 1);
    const bool sevenItems = typed.count(QLatin1Char(',')) + 1 == 7;
    const bool right = sevenItems && numbers.size() == 7
                       && q.ch2T18JD.split(QLatin1Char('#')).contains(statements.join(QLatin1Char(',')));
    return right ? ProofVerdict::Right : ProofVerdict::Wrong;
}

int ProofAndLinePart::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    const ProofVerdict verdict = judgeProofOrder(proof, typed[0]);
    marks[0] = markFor(verdict == ProofVerdict::Right);
    if (verdict == ProofVerdict::OutOfRange)
        return 0;
    const int points = verdict == ProofVerdict::Right ? 3 : 0;
    return points + scoreImageLine(line, typed[1], marks[1]);
}

void ProofAndLinePart::rightAnswer(std::span<QString, 2> typed) const
{
    typed[0] = proof.rightOrder();
    typed[1] = imageLineText(line);
}

bool proofTextOutOfRange(const QString &text)
{
    const QString t = platform::trimSpaces(text);
    if (t.size() <= 1 || !t.endsWith(QLatin1Char(',')))
        return false;
    for (std::int64_t d : proofNumbers(t))
        if (!inStatementRange(d))
            return true;
    return false;
}

} // namespace exams::kinds
