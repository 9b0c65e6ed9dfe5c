/*
 * Puts a title and two documents on a reading page and opens the drawing area on request. The
 * second document starts 240 twips below the first, whose measured height is needed for that, so
 * the first must be added before it.
 */
#include "experiments/homogeneous_coordinates/frmshiyan77.h"

#include "experiments/homogeneous_coordinates/frms77shiyanqu.h"
#include "platform/document_view.h"
#include "platform/twips.h"

#include <QFrame>

namespace experiments {

Frmshiyan77::Frmshiyan77() : ReadingPage(readingDesign(7, QStringLiteral("矩阵在计算机图形学中的应用"), 20000, 200))
{
    addTitle(QStringLiteral("实验七   矩阵在计算机图形学中的应用"));
    platform::DocumentView *first =
        addDocument(QStringLiteral(":/content/experiments/frmshiyan77/doc1.html"), DocumentLeft, 1680, DocumentWidth);
    addDocument(QStringLiteral(":/content/experiments/frmshiyan77/doc2.html"), DocumentLeft,
                1680 + platform::heightTwips(first) + 240, DocumentWidth);
}

void Frmshiyan77::openWorkWindow() { platform::show<Frms77shiyanqu>(); }

} // namespace experiments
