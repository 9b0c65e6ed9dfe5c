#include "exams/proof/frmch4t18.h"

#include "exams/chapter4/chapter4_paper.h"
#include "exams/chapter4/chapter4_windows.h"

namespace exams {

namespace {

ProofMember chapter4Proof(int variant)
{
    ProofMember member;
    member.statementCount = kinds::chapter4ProofStatementCount(variant);
    member.mirroredCopies = false;
    member.previewTop = variant == 3 ? 1600 : 1920;
    member.areaHeight = 20855;
    member.contentFolder = QStringLiteral(":/content/exams/proof/frmch4t18_%1").arg(variant);
    member.paperKey = chapter4PaperKey();
    if (variant >= 5) {
        // One pool of statements for variants 5 to 7: the drawn variant's heading, and
        // the paper's numbers a and b in the statements of variant 5's proof.
        const Chapter4Paper *paper = loadedChapter4Paper();
        const int drawn = paper && paper->variant >= 5 ? paper->variant : 5;
        member.headingDocument = QStringLiteral("heading%1.html").arg(drawn);
        if (paper)
            member.documentFields = chapter4ProofFields(*paper);
    }
    return member;
}

} // namespace

Chapter4ProofArea::Chapter4ProofArea(int variant) : ProofWorkArea(chapter4Proof(variant)), variant_(variant) {}

std::vector<int> Chapter4ProofArea::statementOrder() const
{
    // The paper's own copy, drawn once with the paper: reopening the window shows the
    // same order, so numbers typed earlier still name the same statements. Without a
    // paper of this variant the statements stand in their own order.
    const Chapter4Paper *paper = loadedChapter4Paper();
    std::vector<int> order;
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper && kinds::chapter4ProofWorkArea(paper->variant) == kinds::chapter4ProofWorkArea(variant_)
                            ? paper->ProofStatementOrder(d)
                            : d - 1);
    return order;
}

void Chapter4ProofArea::writeAnswer(const QString &text) { writeChapter4ProofAnswer(variant_, text); }

Frmch4T18_5::Frmch4T18_5() : Chapter4ProofArea(5)
{
    // The shared area follows the drawn variant of the paper it was opened for.
    if (const Chapter4Paper *paper = loadedChapter4Paper(); paper && paper->variant >= 5)
        variant_ = paper->variant;
}

} // namespace exams
