#include "exams/question_document.h"

#include "exams/kinds/combination_text.h"
#include "platform/text.h"
#include "widgets/style.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace exams {

QuestionDocument::QuestionDocument(QWidget *parent) : platform::DocumentView(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setSeeThrough();
}

bool QuestionDocument::setTemplatePath(const QString &path)
{
    if (!loadTemplate(path)) {
        clear();
        return false;
    }
    fill({});
    return true;
}

bool QuestionDocument::loadTemplate(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setDocumentBase(path);
    template_ = QString::fromUtf8(file.readAll());
    return true;
}

void QuestionDocument::setTemplateText(const QString &text)
{
    template_ = text;
    fill({});
}

namespace {

// Mathematics filled in at run time is set in the face and size of the typeset formula
// pictures (Latin Modern, the shapes of TeX, at their 18 pixels an em), so a number
// beside a formula picture reads as part of it.
const QString FormulaFaceStyle = QStringLiteral("font-family:'%1'; font-size:18px").arg(widgets::mathFamily());
// The numerator and denominator of a built-up fraction, a little smaller.
const QString FractionFaceStyle = QStringLiteral("font-family:'%1'; font-size:15px").arg(widgets::mathFamily());

QString inFormulaFace(const QString &html)
{
    return html.isEmpty() ? html : QStringLiteral("<span style=\"%1\">%2</span>").arg(FormulaFaceStyle, html);
}

} // namespace

QString QuestionDocument::plainMathHtml(const QString &text, bool italicLetters)
{
    QString html;
    int brackets = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++brackets;
        else if (c == QLatin1Char(')') && brackets > 0)
            --brackets;
        if (c == QLatin1Char(' ') || c == QChar::Nbsp) {
            // A vector or a point, "(2, 1, −2)ᵀ", stays on one line: the blanks after its
            // commas do not break.
            const bool kept = c == QChar::Nbsp || (brackets > 0 && i > 0 && text.at(i - 1) == QLatin1Char(','));
            html += blankHtml(kept);
        } else if (c == QLatin1Char('.') && i + 1 < text.size() && text.at(i + 1).isDigit()
                   && (i == 0 || !text.at(i - 1).isDigit())) {
            // A number kept as ".5" (the form the paper's data holds) is written as a
            // teacher writes it: 0.5.
            html += QStringLiteral("0.");
        } else if (italicLetters && c.isLetter() && c.unicode() < 128)
            html += QStringLiteral("<i>") + c + QStringLiteral("</i>");
        else
            html += widgets::mathCharHtml(c, false); // a size's '*' is set by sizeHtml
    }
    return html;
}

QString QuestionDocument::blankHtml(bool noBreak)
{
    // The blank of the mathematics face, a third of an em whether it may break or not:
    // the formula face's own no-break space is half an em, and a no-wrap style turns
    // every blank it holds into a no-break space, so a formula kept on one line would
    // stand with its blanks stretched.
    return QStringLiteral("<span style=\"font-family:'Latin Modern Math'\">%1</span>")
        .arg(noBreak ? QStringLiteral("&nbsp;") : QStringLiteral(" "));
}

QString QuestionDocument::formulaHtml(const QString &text) { return inFormulaFace(plainMathHtml(text)); }

namespace {

// Each small Greek letter of the HTML slanted from the mathematics face.
QString slantGreek(QString html)
{
    for (char32_t c = 0x03B1; c <= 0x03C9; ++c) {
        const QString letter = QString::fromUcs4(&c, 1);
        if (!html.contains(letter))
            continue;
        // Mathematical italic small alpha and its followers, in the order of the Greek block.
        const char32_t slanted = 0x1D6FC + (c - 0x03B1);
        html.replace(letter, QStringLiteral("<span style=\"font-family:'Latin Modern Math'; font-style:normal\">")
                                 + QString::fromUcs4(&slanted, 1) + QStringLiteral("</span>"));
    }
    return html;
}

} // namespace

QString QuestionDocument::formulaGreekHtml(const QString &text) { return slantGreek(formulaHtml(text)); }

QString QuestionDocument::exponentHtml(const QString &text)
{
    return QStringLiteral("<sup>") + inFormulaFace(plainMathHtml(platform::trimSpaces(text), false))
           + QStringLiteral("</sup>");
}

QString QuestionDocument::combinationHtml(const QStringList &coefficients, const QStringList &variablesHtml,
                                          bool unbroken)
{
    QString html;
    for (const kinds::CombinationTerm &term : kinds::combinationTerms(coefficients, variablesHtml)) {
        QString written = term.sign + term.coefficient;
        if (unbroken)
            written.replace(QLatin1Char(' '), QChar::Nbsp);
        html += formulaGreekHtml(written) + variablesHtml.value(term.index);
    }
    return html.isEmpty() ? formulaHtml(QStringLiteral("0")) : html;
}

QString QuestionDocument::sizeHtml(const QString &text)
{
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    compact.replace(QLatin1Char('*'), QChar(0x00D7));
    return plainMathHtml(compact, false);
}

QString QuestionDocument::matrixHtml(int rows, int cols, const QStringList &cells, bool bars)
{
    // Brackets are the outer borders of two narrow columns either side of the entries.
    const QString line = QStringLiteral("1px solid #000000");
    auto bracketCell = [&](bool left, int row) {
        QString style = (left ? QStringLiteral("border-left:") : QStringLiteral("border-right:")) + line;
        if (row == 0 && !bars)
            style += QStringLiteral("; border-top:") + line;
        if (row == rows - 1 && !bars)
            style += QStringLiteral("; border-bottom:") + line;
        return QStringLiteral("<td width=\"5\" style=\"%1\"></td>").arg(style);
    };
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\" style=\"border-collapse:collapse\">");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>") + bracketCell(true, r);
        for (int c = 0; c < cols; ++c) {
            const int k = r * cols + c;
            const QString cell = k < cells.size() ? cells[k] : QString();
            html +=
                QStringLiteral(
                    "<td align=\"right\" style=\"white-space:nowrap; padding-left:6px; padding-right:6px; %1\">%2</td>")
                    .arg(FormulaFaceStyle, cell.isEmpty() ? QStringLiteral("&nbsp;") : cell);
        }
        html += bracketCell(false, r) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

namespace {

// Expands "Name(2..5)" into its fields; any other name stands for itself.
QStringList expandNames(const QStringList &names)
{
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    QStringList out;
    for (const QString &name : names) {
        const auto m = range.match(name);
        if (m.hasMatch()) {
            const int lo = m.captured(2).toInt();
            const int hi = m.captured(3).toInt();
            for (int i = lo; i <= hi; ++i)
                out << QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i);
        } else {
            out << name;
        }
    }
    return out;
}

// One equation of a system. A text whose terms are separated by tabs is set one term a
// cell, so that the unknowns of all equations stand in columns: terms to the right,
// the right-hand side to the left, a sign alone in its cell with the spaces of TeX
// around it (4 pixels around + and −, 5 around =).
QString systemRowHtml(const QString &text)
{
    // An equation written out on one line has its signs between terms spaced as the
    // columns' signs stand apart: "5x + 9y − 3z = 0", "(4 − a)x − 13y = 0", a missing
    // term leaving no double blank.
    if (!text.contains(QLatin1Char('\t')))
        return QStringLiteral("<tr><td style=\"white-space:pre; %1\">%2</td></tr>")
            .arg(FormulaFaceStyle,
                 slantGreek(QuestionDocument::plainMathHtml(spacedSigns(text, SignSpacing::BetweenTerms))));
    const QStringList cells = text.split(QLatin1Char('\t'));
    QString row = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QString &cell = cells[i];
        const bool last = i == cells.size() - 1;
        QString padding;
        if (cell == QLatin1String("+") || cell == QLatin1String("-"))
            padding = QStringLiteral("; padding-left:4px; padding-right:4px");
        else if (cell == QLatin1String("="))
            padding = QStringLiteral("; padding-left:5px; padding-right:5px");
        else if (last)
            padding = QStringLiteral("; padding-right:6px"); // the right-hand side keeps clear of what follows
        row += QStringLiteral("<td align=\"%1\" style=\"white-space:nowrap; %2%3\">%4</td>")
                   .arg(last ? QStringLiteral("left") : QStringLiteral("right"), FormulaFaceStyle, padding,
                        slantGreek(QuestionDocument::plainMathHtml(cell)));
    }
    return row + QStringLiteral("</tr>");
}

} // namespace

void QuestionDocument::fill(const QHash<QString, QString> &fields) { setHtml(filledHtml(template_, fields)); }

QString QuestionDocument::filledHtml(const QString &source, const QHash<QString, QString> &fields)
{
    static const QRegularExpression field(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    QString html;
    qsizetype last = 0;
    auto it = field.globalMatch(source);
    while (it.hasNext()) {
        const auto m = it.next();
        html += source.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QStringList words = m.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if ((words[0] == QLatin1String("matrix") || words[0] == QLatin1String("det")) && words.size() >= 4) {
            const int rows = words[1].toInt();
            const int cols = words[2].toInt();
            // "fractions" after the names: a fraction in an entry is built up.
            QStringList names = words.mid(3);
            const bool builtUp = names.last() == QLatin1String("fractions");
            if (builtUp)
                names.removeLast();
            QStringList cells;
            for (const QString &name : expandNames(names)) {
                const QString entry = platform::trimSpaces(fields.value(name));
                cells << (builtUp ? builtUpHtml(spacedSigns(entry, SignSpacing::BetweenTerms))
                                  : slantGreek(plainMathHtml(entry)));
            }
            html += matrixHtml(rows, cols, cells, words[0] == QLatin1String("det"));
        } else if (words[0] == QLatin1String("system")) {
            QString lines;
            for (const QString &name : expandNames(words.mid(1)))
                lines += systemRowHtml(fields.value(name));
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr>"
                                   "<td valign=\"middle\"><span style=\"font-size:28pt; font-weight:200\">{</span></td>"
                                   "<td valign=\"middle\"><table cellspacing=\"0\" cellpadding=\"1\">%1</table></td>"
                                   "</tr></table>")
                        .arg(lines);
        } else {
            const QStringList parts = words[0].split(QLatin1Char('|'));
            const QString text = fields.value(parts[0]);
            const QString filter = parts.value(1);
            if (filter == QLatin1String("size"))
                html += inFormulaFace(sizeHtml(text));
            else if (filter == QLatin1String("html"))
                html += text;
            else if (filter == QLatin1String("plain"))
                html += plainMathHtml(platform::trimSpaces(text), false);
            else if (filter == QLatin1String("fractions")) {
                const QString built = builtUpHtml(platform::trimSpaces(text));
                html += built.startsWith(QLatin1String("<table")) ? built : inFormulaFace(built);
            } else
                html += formulaGreekHtml(platform::trimSpaces(text));
        }
    }
    html += source.mid(last);
    return html;
}

QString QuestionDocument::fractionHtml(const QString &numerator, const QString &denominator)
{
    // The bar is the top border of the denominator's cell, as wide as the wider of the two.
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\">"
                          "<tr><td align=\"center\" style=\"%1; padding-left:2px; padding-right:2px\">%2</td></tr>"
                          "<tr><td align=\"center\" style=\"%1; padding-left:2px; padding-right:2px; "
                          "border-top:1px solid #000000\">%3</td></tr></table>")
        .arg(FractionFaceStyle, slantGreek(plainMathHtml(numerator)), slantGreek(plainMathHtml(denominator)));
}

QString QuestionDocument::builtUpHtml(const QString &text)
{
    // A number or |A| over a number or λ: "7/2", "1/λ", "|A|/λ".
    static const QRegularExpression fraction(QStringLiteral("(\\d+|\\|A\\|)/(\\d+|λ)"));
    auto cell = [](const QString &html) {
        return QStringLiteral("<td valign=\"middle\" style=\"white-space:nowrap; %1\">%2</td>")
            .arg(FormulaFaceStyle, html);
    };
    // A blank at the edge of a cell would be dropped: "−1/3 且 b" keeps its blanks.
    auto piece = [](QString part) { return slantGreek(plainMathHtml(part.replace(QLatin1Char(' '), QChar(0x00A0)))); };
    QString row;
    qsizetype last = 0;
    for (auto it = fraction.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedStart() > last)
            row += cell(piece(text.mid(last, m.capturedStart() - last)));
        row += cell(fractionHtml(m.captured(1), m.captured(2)));
        last = m.capturedEnd();
    }
    if (last == 0)
        return slantGreek(plainMathHtml(text));
    if (last < text.size())
        row += cell(piece(text.mid(last)));
    return QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>") + row + QStringLiteral("</tr></table>");
}

void QuestionDocument::keepPunctuationWithFormulas(QTextDocument *document, qreal width)
{
    static const QString closing = QStringLiteral("，。、；：！？）》”’");
    // A document typeset at this width already is not laid out afresh.
    if (document->textWidth() != width)
        document->setTextWidth(width);
    for (int moves = 0; moves < 50; ++moves) {
        document->size(); // lays the document out
        bool moved = false;
        for (QTextBlock block = document->begin(); block.isValid() && !moved; block = block.next()) {
            const QTextLayout *layout = block.layout();
            const QString text = block.text();
            for (int i = 1; i < layout->lineCount() && !moved; ++i) {
                const int start = layout->lineAt(i).textStart();
                if (start < 1 || start >= text.size() || !closing.contains(text.at(start))
                    || text.at(start - 1) != QChar::ObjectReplacementCharacter
                    || start - 1 == layout->lineAt(i - 1).textStart())
                    continue;
                QTextCursor cursor(document);
                cursor.setPosition(block.position() + start - 1);
                cursor.insertText(QString(QChar::LineSeparator));
                moved = true;
            }
        }
        if (!moved)
            return;
    }
}

int QuestionDocument::documentHeight(int width)
{
    resize(width, height() > 0 ? height() : 100);
    // A document already laid out at this width (by the view on a resize) is not laid
    // out again: each layout shapes every line anew.
    const qreal textWidth = viewport()->width() > 0 ? viewport()->width() : width;
    if (document()->textWidth() != textWidth)
        document()->setTextWidth(textWidth);
    return static_cast<int>(std::ceil(document()->size().height())) + 2 * frameWidth();
}

QString spacedSigns(const QString &text, SignSpacing which)
{
    QString spaced;
    for (const QChar c : text) {
        const bool sign = c == QLatin1Char('+') || c == QLatin1Char('-') || c == QChar(0x2212);
        const QString before = spaced.trimmed();
        const bool afterTerm = !before.isEmpty()
                               && (before.back().isLetterOrNumber() || before.back() == QLatin1Char(')')
                                   || before.back() == QLatin1Char('|'));
        if (sign && (which == SignSpacing::EverySign || afterTerm))
            spaced = before + QLatin1Char(' ') + c + QLatin1Char(' ');
        else if (!(c == QLatin1Char(' ') && spaced.endsWith(QLatin1Char(' '))))
            spaced += c;
    }
    return spaced.trimmed();
}

} // namespace exams
