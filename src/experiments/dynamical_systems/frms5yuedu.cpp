#include "experiments/dynamical_systems/frms5yuedu.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "platform/document_view.h"
#include "platform/twips.h"

#include <QVBoxLayout>

#include <algorithm>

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
    layout->setContentsMargins(platform::twipsToPixels(40), platform::twipsToPixels(40), platform::twipsToPixels(40),
                               platform::twipsToPixels(40));
    layout->addWidget(OLE3);
}

void Frms5yuedu::formLoad()
{
    // Lines of reading length on a wide screen; the window's frame, title bar included,
    // stays on the screen.
    const double width = std::min(platform::screenWidthTwips() - 80, 16800.0);
    resize(platform::twipsToPixels(width), platform::twipsToPixels(platform::screenHeightTwips() - 1200));
    move(platform::twipsToPixels(40), platform::twipsToPixels(40));
}

} // namespace experiments
