/*
 * Shows the experiment's reading material in one scrolling document view. The constructor puts the
 * view into a layout, so formLoad has to size only the window and the view follows.
 */
#include "experiments/exp5_8/frms5yuedu.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "platform/document_view.h"
#include "platform/twips.h"

#include <QVBoxLayout>

namespace experiments {

Frms5yuedu::Frms5yuedu()
{
    setWindowTitle(QStringLiteral("离散动力系统阅读材料"));
    paintArea(this);
    // The material is longer than a screen: the view scrolls it (wheel and bar).
    OLE3 = new platform::DocumentView(this);
    OLE3->setFont(songFont(12));
    OLE3->setDocumentPath(QStringLiteral(":/content/experiments/frms5yuedu/reading.html"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(platform::twipsToPixels(40), platform::twipsToPixels(40),
                               platform::twipsToPixels(40), platform::twipsToPixels(40));
    layout->addWidget(OLE3);
}

void Frms5yuedu::formLoad()
{
    // Leaves 40 twips free on every side: the window starts at 40 and is 80 smaller than the
    // screen each way.
    platform::setGeometryTwips(this, 40, 40, platform::screenWidthTwips() - 80, platform::screenHeightTwips() - 80);
}

} // namespace experiments
