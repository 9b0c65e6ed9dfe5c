/*
 * Builds a small fixed-size window around one centred, wrapping label, which shows the given
 * detail text or, when that is empty, a default notice with the caption inserted.
 */
#include "shell/placeholder.h"

#include "platform/twips.h"

#include <QLabel>
#include <QVBoxLayout>

namespace shell {

PlaceholderForm::PlaceholderForm(const QString &caption, const QString &detail)
{
    setWindowTitle(caption);
    setFixedSizeTwips(6000, 2400);
    auto *layout = new QVBoxLayout(this);
    LblNotice = new QLabel(detail.isEmpty() ? QStringLiteral("“%1”尚未完成，敬请期待。").arg(caption) : detail, this);
    LblNotice->setAlignment(Qt::AlignCenter);
    LblNotice->setWordWrap(true);
    layout->addWidget(LblNotice);
}

} // namespace shell
