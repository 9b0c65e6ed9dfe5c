#include "exams/chapter3/chapter3_proof.h"

#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_paper.h"

namespace exams {

namespace {

ProofMember chapter3Proof(int variant)
{
    ProofMember member;
    member.statementCount = variant == 3 ? 7 : 19;
    member.mirroredCopies = variant == 3;
    member.previewTop = variant == 1 ? 1800 : variant == 2 ? 2540 : 1600;
    member.areaHeight = variant == 3 ? 11000 : 20855;
    member.contentFolder = chapter3ProofFolder(variant);
    member.paperKey = chapter3PaperKey();
    return member;
}

} // namespace

QString chapter3ProofFolder(int variant) { return QStringLiteral(":/content/exams/proof/frmch3t18_%1").arg(variant); }

Chapter3ProofArea::Chapter3ProofArea(int variant) : ProofWorkArea(chapter3Proof(variant)), variant_(variant) {}

std::vector<int> Chapter3ProofArea::statementOrder() const
{
    // The paper's own copy, so that a proof drawn since by another test cannot change
    // what this window shows.
    // Without a paper of this variant the statements stand in their own order.
    const Chapter3Paper *paper = loadedChapter3Paper();
    std::vector<int> order;
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper && paper->variant == variant_ ? paper->ProofStatementOrder(d) : d - 1);
    return order;
}

void Chapter3ProofArea::writeAnswer(const QString &text) { writeChapter3ProofAnswer(variant_, text); }

} // namespace exams
