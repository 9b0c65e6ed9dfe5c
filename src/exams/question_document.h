#pragma once
// A question's document: a content HTML template whose fields are filled from the
// paper.
//
// Fields in the template:
//   {{Name}} {{Name(3)}}           a generated text, shown as mathematics (letters
//                                  in italics, Greek slanted from the mathematics
//                                  face, a true minus sign) in the face and size of
//                                  the typeset formula pictures
//   {{Name|plain}}                 the same without italics (marks such as "T")
//   {{Name|size}}                  a matrix size such as "5 * 3", shown as 5×3
//   {{matrix R C Name(0..5)}}      an R×C matrix in brackets, cells row by row
//                                  (set as a {{Name}} field);
//                                  fields may also be listed one by one
//   {{matrix R C Name(0..5) fractions}}  the same, a fraction p/q in an entry built
//                                  up, the numerator over the denominator
//   {{det R C Name(0..8)}}         the same between the bars of a determinant
//   {{system Name1 Name2}}         equations one above the other behind a brace
//   {{Name|fractions}}             a generated text with each fraction built up
//                                  ("a = 7/2 且 b ≠ 1", "φ(λ) = 1/λ + 3"); a text
//                                  with a fraction becomes a one-row table, so the
//                                  field stands in a table cell of its own
//   {{Name|html}}                  a text the program composed as rich text
// A field the paper has not filled yet shows empty.

#include "platform/document_view.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace exams {

// Which signs of a formula's text stand apart with a blank either side.
enum class SignSpacing {
    // Every sign: "+2A-5E = O", read after A², is "+ 2A - 5E = O".
    EverySign,
    // Signs between two terms only ("-3/2a-1/2" is "-3/2a - 1/2"): a leading sign, or
    // one after an opening bracket, stays with its term.
    BetweenTerms,
};
QString spacedSigns(const QString &text, SignSpacing which);

class QuestionDocument : public platform::DocumentView {
    Q_OBJECT
public:
    explicit QuestionDocument(QWidget *parent = nullptr);
    // Loads the template (":/content/...html") and shows it unfilled; false when it does
    // not exist.
    bool setTemplatePath(const QString &path);
    // Loads the template without showing it: the view stays empty until fill().
    bool loadTemplate(const QString &path);
    // Takes the template as text (a document the window composes itself).
    void setTemplateText(const QString &text);
    // Fills the template with the texts and shows it.
    void fill(const QHash<QString, QString> &fields);
    // Lays the document out at the given width (pixels) and returns its height.
    int documentHeight(int width);
    QString templateText() const { return template_; }
    // The template filled with the texts, as HTML (what fill() shows).
    static QString filledHtml(const QString &templateText, const QHash<QString, QString> &fields);

    // The HTML of a field's text as mathematics in the surrounding face: Latin letters
    // italic unless asked otherwise, '-' as the minus sign, no face of its own (unlike
    // widgets::mathHtml, which sets its runs in the formula face). Windows use it for
    // their own rich-text labels as well.
    // A blank after a comma inside brackets ("(2, 1, −2)ᵀ") and a no-break space of the
    // text do not break; every blank is set as blankHtml().
    static QString plainMathHtml(const QString &text, bool italicLetters = true);
    // A blank of a formula, breaking or not, a third of an em as TeX sets it.
    static QString blankHtml(bool noBreak);
    // plainMathHtml() in the face and size of the formula pictures, as a {{Name}} field.
    static QString formulaHtml(const QString &text);
    // formulaHtml() with each small Greek letter slanted from the mathematics face, as
    // the formula pictures set it (the formula face itself has no Greek, and a
    // fallback face would show it upright and in another weight).
    static QString formulaGreekHtml(const QString &text);
    // An exponent ("-1", "T", "*", "3") set upright in the face and size of the formula
    // pictures, as they print it (Qt makes a superscript smaller), its blanks at both ends
    // dropped.
    static QString exponentHtml(const QString &text);
    // A linear combination as kinds::combinationTerms writes it, in the formula face: the
    // signs and coefficients as formulaGreekHtml() sets them, each variable as the caller
    // composed it (rich text, e.g. a letter with its subscript); "0" without a term. An
    // unbroken combination does not break at the blanks around its signs.
    static QString combinationHtml(const QStringList &coefficients, const QStringList &variablesHtml,
                                   bool unbroken = false);
    static QString sizeHtml(const QString &text);
    static QString matrixHtml(int rows, int cols, const QStringList &cells, bool bars = false);
    // A built-up fraction, numerator over denominator (a small table: rich text has no
    // other way to stack them).
    static QString fractionHtml(const QString &numerator, const QString &denominator);
    // plainMathHtml() of an entry such as "-5/4", "5/4a-5/4" or "|A|/λ" with each fraction
    // (a number or |A| over a number or λ) built up;
    // an entry with a fraction becomes a one-row table.
    static QString builtUpHtml(const QString &text);
    // Lays the document out at the width (pixels). Qt may end a line right after a
    // formula picture, which leaves the punctuation that follows the formula at the
    // start of the next line; such a formula goes to the next line together with its
    // punctuation.
    static void keepPunctuationWithFormulas(QTextDocument *document, qreal width);

private:
    QString template_;
};

} // namespace exams
