#include "exams/proof/frmch2t18.h"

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

std::vector<int> Frmch2t18::statementOrder() const { return ProofWorkArea::statementOrder(); }

// The chapter-2 paper window has no proof box yet.
void Frmch2t18::writeAnswer(const QString &) {}

} // namespace exams
