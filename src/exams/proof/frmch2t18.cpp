#include "exams/proof/frmch2t18.h"

#include "exams/chapter2/form20.h"

#include <QLineEdit>

namespace exams {

namespace {
ProofMember chapter2Proof()
{
    ProofMember member;
    member.statementCount = 7;
    member.mirroredCopies = true;
    member.previewTop = 1800;
    member.areaHeight = 11000;
    member.contentFolder = QStringLiteral(":/content/exams/proof/frmch2t18");
    return member;
}
} // namespace

Frmch2t18::Frmch2t18() : ProofWorkArea(chapter2Proof()) {}

std::vector<int> Frmch2t18::statementOrder() const
{
    const Form20 *paper = platform::peek<Form20>();
    if (!paper)
        return ProofWorkArea::statementOrder();
    std::vector<int> order;
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper->paper().ProofStatementOrder(d));
    return order;
}

void Frmch2t18::writeAnswer(const QString &text)
{
    // Only a loaded paper takes the answer: loading a closed one would hand the
    // proof to an empty paper.
    if (Form20 *paper = platform::peek<Form20>())
        paper->TxtCh2T18(0)->setText(text);
}

} // namespace exams
