/*
 * Builds the fonts, turns lines of mathematics into rich text, and sets and reads widget colours
 * through their palettes. mathHtml walks the text character by character, wraps runs of
 * mathematics in spans of the mathFamily face and passes single characters through mathCharHtml.
 * warmPaperFonts draws samples off screen with the same font functions and the same HTML, so what
 * it loads matches what the windows ask for later.
 */
#include "widgets/style.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTextDocument>
#include <QWidget>

namespace widgets {

QFont songFont(double points, bool bold)
{
    QFont font;
    // Tried in order; the application's own family comes last, for systems where none of the
    // others is installed.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC"), QApplication::font().family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont plainFont(double points, bool bold)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString mathFamily() { return QStringLiteral("Latin Modern Roman"); }

QFont mathFont(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    // Removed first, so that a font that already has the formula face does not list it twice.
    families.removeAll(mathFamily());
    families.prepend(mathFamily());
    font.setFamilies(families);
    return font;
}

namespace {
// The space counts as a sign, so "a + b" stays one run instead of being cut into three.
bool isMathSign(QChar c)
{
    static const QString signs = QStringLiteral("+-*/=()[]|<>.,:;'!^_ \u2212\u00d7\u00b7\u2260\u2264\u2265");
    return signs.contains(c);
}

bool isLetter(QChar c) { return c.unicode() < 128 && c.isLetter(); }
// Outside ASCII only the listed signs count, so Chinese and Greek letters end a run and keep the
// label's face.
bool isMathChar(QChar c) { return c.unicode() < 128 ? (c.isLetterOrNumber() || isMathSign(c)) : isMathSign(c); }

// Named functions stay upright.
bool isFunctionName(const QString &word)
{
    static const QStringList names = {QStringLiteral("det"), QStringLiteral("rank"), QStringLiteral("tr"),
                                      QStringLiteral("max"), QStringLiteral("min"),  QStringLiteral("diag")};
    return names.contains(word);
}

} // namespace

QString mathCharHtml(QChar c, bool timesSign)
{
    if (c == QLatin1Char('-'))
        return QStringLiteral("\u2212");
    if (c == QLatin1Char('*') && timesSign)
        return QStringLiteral("\u00d7");
    if (c == QLatin1Char('<'))
        return QStringLiteral("&lt;");
    if (c == QLatin1Char('>'))
        return QStringLiteral("&gt;");
    if (c == QLatin1Char('&'))
        return QStringLiteral("&amp;");
    return QString(c);
}

// inRun tells whether a span is open, and the branches that leave the mathematics close it first.
// "2x-1" becomes one span holding 2, an italic x, the minus sign and 1.
QString mathHtml(const QString &text, double points)
{
    // Without a size the span takes that of the text around it; 10.5 gives "font-size:10.5pt".
    const QString size = points > 0 ? QStringLiteral("; font-size:%1pt").arg(points, 0, 'f', 1) : QString();
    const QString open = QStringLiteral("<span style=\"font-family:'%1'; font-weight:400%2\">").arg(mathFamily(), size);
    const QString close = QStringLiteral("</span>");
    QString html;
    bool inRun = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        // Markup stays as it is; a run of mathematics ends before it.
        const bool tag =
            c == QLatin1Char('<') && i + 1 < n && (text.at(i + 1).isLetter() || text.at(i + 1) == QLatin1Char('/'));
        const bool entity = c == QLatin1Char('&') && text.indexOf(QLatin1Char(';'), i) > i;
        if (tag || entity) {
            if (inRun) {
                html += close;
                inRun = false;
            }
            const qsizetype end = text.indexOf(tag ? QLatin1Char('>') : QLatin1Char(';'), i);
            html += text.mid(i, end - i + 1);
            i = end + 1;
            continue;
        }
        if (!isMathChar(c)) {
            if (inRun) {
                html += close;
                inRun = false;
            }
            html += c;
            ++i;
            continue;
        }
        // A space does not start a run: one after Chinese text stays in the label's face, one
        // after a letter goes into the open span.
        if (!inRun && c != QLatin1Char(' ')) {
            html += open;
            inRun = true;
        }
        // Letters are taken as a whole word so that a function name can be recognised: "det(A)"
        // gives an upright det and an italic A.
        if (isLetter(c)) {
            qsizetype end = i;
            while (end < n && isLetter(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            html += isFunctionName(word) ? word : QStringLiteral("<i>") + word + QStringLiteral("</i>");
            i = end;
            continue;
        }
        html += c == QLatin1Char(' ') && !inRun ? QStringLiteral(" ") : mathCharHtml(c);
        ++i;
    }
    if (inRun)
        html += close;
    return html;
}

QColor rightColour() { return QColor(0, 255, 0); }
QColor wrongColour() { return QColor(255, 0, 0); }
QColor blankColour() { return QColor(255, 255, 255); }
QColor buttonColour() { return QColor(215, 226, 244); }
QColor valueColour() { return QColor(0, 0, 255); }
QColor clockColour() { return QColor(255, 192, 192); }
QColor totalColour() { return QColor(255, 0, 0); }

namespace {
// Line edits and push buttons paint their background with other roles than plain widgets. Setting
// and reading both choose the role here, so backColour looks where setBackColour wrote.
QPalette::ColorRole backRole(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return QPalette::Base;
    if (qobject_cast<const QPushButton *>(widget))
        return QPalette::Button;
    return QPalette::Window;
}
} // namespace

void setBackColour(QWidget *widget, const QColor &colour)
{
    // A copy of the widget's palette is changed in one role and set back, so a text colour set
    // earlier stays.
    QPalette palette = widget->palette();
    palette.setColor(backRole(widget), colour);
    widget->setPalette(palette);
    // A plain widget does not paint its Window colour by itself.
    if (backRole(widget) == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QColor backColour(const QWidget *widget) { return widget->palette().color(backRole(widget)); }

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText; line edits use Text and push buttons ButtonText, so
    // this role does not colour their text.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void warmPaperFonts()
{
    // The picture is thrown away: drawing on it only makes Qt load and shape the faces, so its
    // small size and the clipped text do not matter. Fonts need the application object to exist
    // first.
    QImage page(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    // Mixes Chinese, digits, letters and signs, so that a face also looks up the fallbacks for
    // what it lacks.
    const QString sample = QStringLiteral("线性代数第一章测试题解答，。0123456789 ABXabx=+−×|");
    // The faces the papers' questions and answer panels set their mathematics in: the
    // formula face in its pixel sizes, upright and italic, and its Greek.
    auto pixelFace = [](const QString &family, int pixels, bool italic) {
        QFont face(family);
        face.setPixelSize(pixels);
        face.setItalic(italic);
        return face;
    };
    const QFont faces[] = {songFont(10.5, true),
                           songFont(10.5), // the proof work areas' statements
                           songFont(12, true),
                           songFont(14.25, true), // the banner's clock and score
                           songFont(24, true),    // the banner's title
                           songFont(12),
                           plainFont(11),
                           plainFont(12),
                           plainFont(12, true),
                           mathFont(plainFont(12)),
                           QFont(mathFamily()),
                           [] {
                               QFont italic = mathFont(plainFont(12));
                               italic.setItalic(true);
                               return italic;
                           }(),
                           pixelFace(mathFamily(), 18, false),
                           pixelFace(mathFamily(), 18, true),
                           pixelFace(mathFamily(), 15, false),
                           pixelFace(mathFamily(), 15, true)};
    for (const QFont &face : faces) {
        painter.setFont(face);
        painter.drawText(0, 6, sample);
    }
    painter.setFont(pixelFace(QStringLiteral("Latin Modern Math"), 18, false));
    painter.drawText(0, 6, QStringLiteral("αβγλμξ𝛼𝛽𝜆"));
    // The answer panels' rich labels: their mathematics with its indices, which rich
    // text sets in a smaller face of its own (two thirds of the formula's pixels).
    QString html = mathHtml(QStringLiteral("x")) + QStringLiteral("<sub>") + mathHtml(QStringLiteral("1"))
                   + QStringLiteral("</sub>");
    // Two sizes in two styles, each once as a letter and once as an index, make eight spans.
    for (const int pixels : {18, 15}) {
        for (const char *style : {"normal", "italic"}) {
            const QString span = QStringLiteral("<span style=\"font-family:'%1'; font-size:%2px; font-style:%3\">")
                                     .arg(mathFamily())
                                     .arg(pixels)
                                     .arg(QLatin1String(style));
            // Letters the formula face lacks come from the faces behind it.
            html += span + QStringLiteral("xβ…</span><sub>") + span + QStringLiteral("1</span></sub>");
        }
    }
    // The tall brace of a system of equations.
    html +=
        QStringLiteral("<span style=\"font-family:'%1'; font-size:28pt; font-weight:200\">{</span>").arg(mathFamily());
    QTextDocument label;
    // The spans from mathHtml name no size here, so their 12 points come from this font.
    label.setDefaultFont(mathFont(plainFont(12)));
    label.setHtml(html);
    label.drawContents(&painter);
}

} // namespace widgets
