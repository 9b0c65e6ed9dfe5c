#pragma once
// Whether what a window shows can be read: a caption whose text runs under (or over) an
// answer box is cut where the box stands, and a line of a document that begins with a
// comma or a closing bracket reads as broken.

#include "platform/twips.h"
#include "widgets/math_widgets.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <string>
#include <vector>

namespace testsupport {

// The rectangle a label's text takes, in the label's coordinates, placed as its alignment
// places it (it may reach beyond a label too small for it): the ink of a plain text, the
// laid-out lines of a rich one.
inline QRect textExtent(const QLabel *label)
{
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        const QSize size(static_cast<int>(std::ceil(document.idealWidth())),
                         static_cast<int>(std::ceil(document.size().height())));
        return QStyle::alignedRect(label->layoutDirection(), alignment, size, label->contentsRect());
    }
    const QFontMetrics metrics(label->font());
    const QRect line =
        QStyle::alignedRect(label->layoutDirection(), alignment, metrics.size(0, label->text()), label->contentsRect());
    return metrics.tightBoundingRect(label->text()).translated(line.left(), line.top() + metrics.ascent());
}

// Every shown caption of `window` whose text runs into a shown box, or through the
// bracket of a bracketed grid, of the same window, as "caption | box at x,y" lines; empty
// when every caption stands clear.
inline std::vector<std::string> captionsRunningIntoBoxes(const QWidget *window)
{
    struct Obstacle {
        const QWidget *widget;
        QRect area; // in the window's coordinates
        std::string what;
    };
    std::vector<Obstacle> obstacles;
    auto at = [](const QRect &r) { return std::to_string(r.x()) + "," + std::to_string(r.y()); };
    for (const QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisibleTo(window)) {
            const QRect area(box->mapTo(window, QPoint(0, 0)), box->size());
            obstacles.push_back({box, area, "box at " + at(area)});
        }
    for (const widgets::BracketGrid *grid : window->findChildren<widgets::BracketGrid *>())
        if (grid->isVisibleTo(window)) {
            // Each bracket is a line two pixels inside the grid's edge with stubs half as
            // long as the 150 twips the grid leaves at its side.
            const int side = platform::twipsToPixels(150) / 2 + 3;
            const QRect area(grid->mapTo(window, QPoint(0, 0)), grid->size());
            obstacles.push_back({grid, QRect(area.left(), area.top(), side, area.height()), "bracket at " + at(area)});
            obstacles.push_back(
                {grid, QRect(area.right() + 1 - side, area.top(), side, area.height()), "bracket at " + at(area)});
        }
    std::vector<std::string> found;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QRect text =
            textExtent(label).intersected(label->contentsRect()).translated(label->mapTo(window, QPoint(0, 0)));
        if (text.isEmpty())
            continue;
        for (const Obstacle &o : obstacles)
            if (!o.widget->isAncestorOf(label) && o.area.intersects(text))
                found.push_back(label->text().toStdString() + " | " + o.what);
    }
    return found;
}

// The first character of every line of a laid-out document but the first line of each
// paragraph, where it is closing punctuation ("，", "。", "）" …).
inline std::vector<std::string> linesBeginningWithClosingPunctuation(const QTextDocument *document)
{
    static const QString closing = QStringLiteral("，。、；：！？）》”’,.;:!?)");
    std::vector<std::string> found;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 1; i < layout->lineCount(); ++i) {
            // The first character shown: an invisible one (a word joiner) hides nothing.
            int at = layout->lineAt(i).textStart();
            while (at < block.text().size() && block.text().at(at).category() == QChar::Other_Format)
                ++at;
            if (at < block.text().size() && closing.contains(block.text().at(at)))
                found.push_back(block.text().mid(at, 12).toStdString());
        }
    }
    return found;
}

} // namespace testsupport
