#include "experiments/area_widgets.h"

#include "platform/form.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QLabel>
#include <QRect>

#include <algorithm>

namespace experiments {

QLabel *captionLabel(QWidget *parent, const QString &html, double left, double top, double points)
{
    return widgets::makeRichLabel(parent, html, widgets::songFont(points, true), left, top);
}

QLabel *resultLabel(QWidget *parent, double left, double top, double width, double height, double points)
{
    QLabel *label = widgets::makeLabel(parent, QString(), widgets::songFont(points, true), left, top, width, height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QWidget *matrixBrackets(QWidget *parent, double left, double top, double width, double height)
{
    constexpr double side = 150;
    auto *open = new widgets::Bracket(widgets::Bracket::Open, parent);
    platform::setGeometryTwips(open, left, top, side, height);
    auto *close = new widgets::Bracket(widgets::Bracket::Close, parent);
    platform::setGeometryTwips(close, left + width - side, top, side, height);
    open->lower();
    close->lower();
    return open;
}

void placeAroundContent(QWidget *window, double margin)
{
    const QRect content = window->childrenRect();
    const double width =
        std::min(platform::pixelsToTwips(content.right() + 1) + margin, platform::screenWidthTwips() - 80);
    // The title bar and borders, as the window manager last drew them, count against
    // the screen too.
    const QMargins frame = platform::Form::knownFrameMargins();
    const double height =
        std::min(platform::pixelsToTwips(content.bottom() + 1) + margin,
                 platform::screenHeightTwips() - 80 - platform::pixelsToTwips(frame.top() + frame.bottom()));
    window->resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    // The frame (title bar included) goes to the corner, so the title bar stays on the
    // screen with its close button.
    window->move(platform::twipsToPixels(40), platform::twipsToPixels(40));
}

} // namespace experiments
