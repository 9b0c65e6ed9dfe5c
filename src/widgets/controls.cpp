#include "widgets/controls.h"

#include "platform/document_view.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace widgets {

QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font, double left, double top)
{
    auto *label = new QLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    platform::moveTwips(label, left, top);
    setCaption(label, text);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font, double left, double top, double width,
                  double height)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    platform::setGeometryTwips(label, left, top, width, height);
    return label;
}

namespace {
// Sizes a rich label as adjustSize() does. A paper repeats the same small labels ("=",
// brackets, captions) many times, and measuring one lays its text out several times
// over: labels made alike with the same text in the same face take the size the first
// of them was given.
void fitRichLabel(QLabel *label)
{
    static QHash<QString, QSize> sizes;
    label->ensurePolished();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                            .arg(label->font().key(), label->font().families().join(QLatin1Char(',')))
                            .arg(label->logicalDpiY())
                            .arg(reinterpret_cast<quintptr>(label->style()))
                            .arg(label->text());
    if (const auto found = sizes.constFind(key); found != sizes.constEnd()) {
        label->resize(found.value());
        return;
    }
    label->adjustSize();
    if (sizes.size() >= 4096)
        sizes.clear();
    sizes.insert(key, label->size());
}
} // namespace

namespace {
// Hands the label's document the pictures its text shows from the program's content,
// before the label lays its text out: the document would otherwise read and render
// each of them again.
void givePictures(QLabel *label, const QString &html)
{
    if (!html.contains(QLatin1String("<img")))
        return;
    auto *document = label->findChild<QTextDocument *>();
    if (!document)
        return;
    static const QRegularExpression image(QStringLiteral("<img\\s[^>]*src=\"(:/[^\"]+)\""));
    for (auto it = image.globalMatch(html); it.hasNext();) {
        const QString source = it.next().captured(1);
        const QImage picture = platform::contentPicture(source);
        // The rich text engine names a picture of the program's content by its qrc URL.
        if (!picture.isNull())
            document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc") + source), picture);
    }
}
} // namespace

QLabel *makeRichLabel(QWidget *parent, const QString &html, const QFont &font, double left, double top)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setText(html);
    givePictures(label, html);
    label->setFont(font);
    platform::moveTwips(label, left, top);
    fitRichLabel(label);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &text, const QFont &font, double left, double top, double width,
                        double height)
{
    auto *button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    button->setFont(font);
    setBackColour(button, buttonColour());
    platform::setGeometryTwips(button, left, top, width, height);
    return button;
}

QLineEdit *makeTextBox(QWidget *parent, const QFont &font, double left, double top, double width, double height)
{
    auto *box = new QLineEdit(parent);
    box->setFont(font);
    setBackColour(box, blankColour());
    platform::setGeometryTwips(box, left, top, width, height);
    return box;
}

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace widgets
