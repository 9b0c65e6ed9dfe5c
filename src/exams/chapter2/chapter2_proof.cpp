/*
 * Sets up the shared proof work area for chapter 2 and ties it to the chapter's paper. The
 * settings go to the base class at construction; later the overrides take the statement order from
 * the loaded paper and send the finished answer back to it.
 */
#include "exams/chapter2/chapter2_proof.h"

#include "exams/chapter2/answers/answers_common.h"
#include "exams/chapter2/chapter2_openers.h"

namespace exams {

namespace {
ProofMember chapter2Proof()
{
    ProofMember member;
    member.statementCount = 7;
    member.mirroredCopies = true;
    // The heading as designed, 1935 high; the preview starts under it.
    member.headingHeight = 1935;
    member.previewTop = 2160;
    member.areaHeight = 11000;
    member.contentFolder = chapter2ProofFolder();
    member.paperKey = chapter2PaperKey();
    return member;
}
} // namespace

QString chapter2ProofFolder() { return QStringLiteral(":/content/exams/proof/frmch2t18"); }

Frmch2t18::Frmch2t18() : ProofWorkArea(chapter2Proof()) {}

std::vector<int> Frmch2t18::statementOrder() const
{
    const Chapter2Paper *paper = loadedChapter2Paper();
    // Without a loaded paper there is no own copy of the order, so the base class's order is used.
    if (!paper)
        return ProofWorkArea::statementOrder();
    std::vector<int> order;
    // The paper counts statements from 1 and the vector from 0, so statement place 1 becomes
    // order[0].
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper->ProofStatementOrder(d));
    return order;
}

void Frmch2t18::writeAnswer(const QString &text) { writeChapter2ProofAnswer(text); }

} // namespace exams
