#include "exams/proof/frmch4t18.h"

#include "exams/chapter4/chapter4_paper.h"
#include "exams/chapter4/chapter4_windows.h"
#include "exams/question_document.h"
#include "platform/document_view.h"

#include <QFile>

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

void Frmch4T18_5::showNumbers()
{
    const Chapter4Paper *paper = loadedChapter4Paper();
    const QHash<QString, QString> fields = paper ? chapter4ProofFields(*paper) : QHash<QString, QString>();
    const QString folder = QStringLiteral(":/content/exams/proof/frmch4t18_5/");
    auto fill = [&](platform::DocumentView *view, const QString &name) {
        QFile file(folder + name);
        if (file.open(QIODevice::ReadOnly))
            view->setHtml(QuestionDocument::filledHtml(QString::fromUtf8(file.readAll()), fields));
    };
    fill(OLE2, QStringLiteral("heading%1.html").arg(variant_));
    for (int k = 0; k < 2 * statementCount(); ++k)
        if (OLE1(k))
            fill(OLE1(k), QStringLiteral("s%1.html").arg(k % statementCount() + 1));
}

} // namespace exams
