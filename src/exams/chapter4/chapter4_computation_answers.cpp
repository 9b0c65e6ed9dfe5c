/*
 * Turns the drawn data of questions 11 to 15 into the fields of their answer documents. For
 * questions 11 to 14 a static workedFields asks kinds for the finished working, flattens its
 * arrays into a hash of texts keyed like "B(7)", and fill passes the hash to showWorking. Question
 * 15 first tests whether its matrix is drawn, then builds its fields through a free function and
 * keeps the answer keys of the question shown. The field names are the link to the HTML documents,
 * so a renamed key has to change in both.
 */
#include "exams/chapter4/chapter4_computation_answers.h"

#include "exams/kinds/combination_text.h"
#include "exams/question_document.h"

#include <QStringList>

namespace exams {

namespace {

// QLatin1String reads each byte as one character, so the names passed in must be plain ASCII.
QString answerPath(const char *name)
{
    return QStringLiteral(":/content/exams/chapter4/answers/") + QLatin1String(name);
}

// α with its subscript, in the face of the formulas (α slanted from the mathematics face).
QString alpha(const QString &subscript)
{
    return QuestionDocument::formulaGreekHtml(QStringLiteral("α")) + QStringLiteral("<sub>")
           + QuestionDocument::formulaHtml(subscript) + QStringLiteral("</sub>");
}

// "(x1，x2，x3)" for a row that the document marks as transposed.
template <class Array> QString transposedRow(const Array &a, int first, int last)
{
    // Both bounds are included: 1 to 4 joins four entries, and a range with last below first gives
    // "()".
    QStringList items;
    for (int k = first; k <= last; ++k)
        items << a(k);
    return QStringLiteral("(") + items.join(QStringLiteral(", ")) + QStringLiteral(")");
}

// Adds a(first) to a(last), both included, under keys that keep the array's own index: name "B"
// and k = 7 give "B(7)". QHash::insert replaces an existing value, so two arrays of one document
// need different names.
template <class Array>
void insertAll(QHash<QString, QString> &f, const QString &name, const Array &a, int first, int last)
{
    for (int k = first; k <= last; ++k)
        f.insert(QStringLiteral("%1(%2)").arg(name).arg(k), a(k));
}

} // namespace

// --- Question 11 -------------------------------------------------------------

Frm4T11::Frm4T11() : WorkedAnswer(11, 12600, 10125) { makeWorking(answerPath("q11.html")); }

// A and B hold 20 entries counted from 0, row after row with five columns, while column numbers in
// subset and lines count from 1. B is the reduced form, from which the coefficients below are
// read.
QHash<QString, QString> Frm4T11::workedFields(const kinds::MaximalSubsetQuestion &question)
{
    const kinds::MaximalSubsetWorking w = kinds::maximalSubsetWorking(question);
    QHash<QString, QString> f;
    insertAll(f, QStringLiteral("LabT21202"), w.A, 0, 19);
    insertAll(f, QStringLiteral("B"), w.B, 0, 19);
    f.insert(QStringLiteral("rank"), QString::number(w.rank));
    QStringList subset;
    for (int s : w.subset)
        subset << alpha(QString::number(s));
    f.insert(QStringLiteral("subset"), subset.join(QStringLiteral("，")));
    // Each remaining column as a combination of the subset, written as by hand: a zero
    // term left out, a coefficient ±1 shown by its sign alone, a fraction built up. A
    // line is a row of cells, so that a fraction stands beside its α.
    QString lines;
    for (const kinds::SubsetExpressionLine &line : w.lines) {
        auto cell = [](const QString &html) {
            return QStringLiteral("<td valign=\"middle\" style=\"white-space:nowrap; color:#0000ff\">%1</td>")
                .arg(html);
        };
        // Each line starts with the column being expressed and the equals sign; the terms follow
        // as further cells of the same row.
        QString row =
            cell(alpha(QString::number(line.expressed)) + QuestionDocument::formulaHtml(QStringLiteral(" = ")));
        QStringList coefficients, variables;
        for (std::size_t m = 0; m < line.subscripts.size(); ++m) {
            // In the reduced form the m-th column of the subset has its leading 1 in row m, so row
            // m of the expressed column holds its coefficient. For column 4 and m = 1 the index is
            // 5 * 1 + 4 - 1 = 8, the second row's fourth entry. This needs the subscripts in the
            // order of the pivot rows.
            coefficients << w.B(5 * static_cast<int>(m) + line.expressed - 1).trimmed();
            variables << alpha(QString::number(line.subscripts[m]));
        }
        // Zero coefficients drop out here, so a term's place in the list need not be its place in
        // variables; term.index leads back to the right α. With coefficients 0 and 3 the single
        // term has index 1.
        const std::vector<kinds::CombinationTerm> terms = kinds::combinationTerms(coefficients, variables);
        for (const kinds::CombinationTerm &term : terms) {
            // The blanks around a sign between terms are no-break spaces inside the formula's
            // face (a table cell would drop ordinary ones).
            if (!term.sign.isEmpty())
                row += cell(QuestionDocument::formulaHtml(QString(term.sign).replace(QLatin1Char(' '), QChar::Nbsp)));
            // A fraction is built up in the formulas' face; a whole number is set in it.
            if (!term.coefficient.isEmpty())
                row +=
                    cell(term.coefficient.contains(QLatin1Char('/')) ? QuestionDocument::builtUpHtml(term.coefficient)
                                                                     : QuestionDocument::formulaHtml(term.coefficient));
            row += cell(variables[term.index]);
        }
        // A zero column leaves no terms at all; without this cell its line would end at the equals
        // sign.
        if (terms.empty())
            row += cell(QuestionDocument::formulaHtml(QStringLiteral("0")));
        // Each line is a table of its own, since the rows of a common table would share column
        // widths and pull the terms apart.
        lines +=
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\"><tr>") + row + QStringLiteral("</tr></table>");
    }
    f.insert(QStringLiteral("expressions"), lines);
    return f;
}

void Frm4T11::fill(const kinds::MaximalSubsetQuestion &question) { showWorking(workedFields(question)); }

// --- Question 12 -------------------------------------------------------------

Frm4T12::Frm4T12() : WorkedAnswer(12, 11175, 9000) { makeWorking(answerPath("q12.html")); }

// Indices start at 1 here, unlike question 11. The 15 entries of each matrix are three equations
// with four coefficients and a constant. The two basis solutions go in entry by entry, while eta
// becomes one ready text such as "(1, 0, 2, 0)".
QHash<QString, QString> Frm4T12::workedFields(const kinds::FundamentalSystemQuestion &question)
{
    const kinds::FundamentalSystemWorking w = kinds::fundamentalSystemWorking(question);
    QHash<QString, QString> f;
    insertAll(f, QStringLiteral("equation"), w.equations, 1, 3);
    insertAll(f, QStringLiteral("B"), w.augmented, 1, 15);
    insertAll(f, QStringLiteral("R"), w.reduced, 1, 15);
    f.insert(QStringLiteral("count"), w.count);
    insertAll(f, QStringLiteral("xi1"), w.xi1, 1, 4);
    insertAll(f, QStringLiteral("xi2"), w.xi2, 1, 4);
    f.insert(QStringLiteral("eta"), transposedRow(w.eta, 1, 4));
    return f;
}

void Frm4T12::fill(const kinds::FundamentalSystemQuestion &question) { showWorking(workedFields(question)); }

// --- Question 13 -------------------------------------------------------------

Frm4T13::Frm4T13() : WorkedAnswer(13, 11175, 7500) { makeWorking(answerPath("q13.html")); }

QHash<QString, QString> Frm4T13::workedFields(const kinds::BasisCoordinatesQuestion &question)
{
    const kinds::BasisCoordinatesWorking w = kinds::basisCoordinatesWorking(question);
    QHash<QString, QString> f;
    // The keys keep the label numbers of the paper, with 71 to 73 left out: 62 to 70 and 74 to 76
    // make twelve entries, as many as G has. Trimming keeps blanks around a number out of the
    // document.
    for (int k = 62; k <= 76; ++k)
        if (k < 71 || k > 73)
            f.insert(QStringLiteral("LabT3501(%1)").arg(k), question.LabT3501(k).trimmed());
    insertAll(f, QStringLiteral("G"), w.G, 1, 12);
    insertAll(f, QStringLiteral("R"), w.reduced, 1, 12);
    f.insert(QStringLiteral("coordinates"), transposedRow(w.coordinates, 1, 3));
    return f;
}

void Frm4T13::fill(const kinds::BasisCoordinatesQuestion &question) { showWorking(workedFields(question)); }

// --- Question 14 -------------------------------------------------------------

Frm4T14::Frm4T14() : WorkedAnswer(14, 11175, 8500) { makeWorking(answerPath("q14.html")); }

QHash<QString, QString> Frm4T14::workedFields(const kinds::TransitionMatrixQuestion &question)
{
    const kinds::TransitionMatrixWorking w = kinds::transitionMatrixWorking(question);
    QHash<QString, QString> f;
    // Labels 92 and 93 are passed over, which leaves two runs of nine, 83 to 91 and 94 to 102.
    // Together they give the 18 entries of (A, B) that C and its reduced form also have.
    for (int k = 83; k <= 102; ++k)
        if (k <= 91 || k >= 94)
            f.insert(QStringLiteral("LabT3501(%1)").arg(k), question.LabT3501(k).trimmed());
    insertAll(f, QStringLiteral("C"), w.C, 1, 18);
    insertAll(f, QStringLiteral("R"), w.reduced, 1, 18);
    insertAll(f, QStringLiteral("P"), w.P, 1, 9);
    return f;
}

void Frm4T14::fill(const kinds::TransitionMatrixQuestion &question) { showWorking(workedFields(question)); }

// --- Question 15 -------------------------------------------------------------

bool representationDrawn(const kinds::RepresentationData &data)
{
    // All twelve entries must hold text: a single blank one makes the whole matrix count as not
    // drawn.
    for (int k = 109; k <= 120; ++k)
        if (data(k).trimmed().isEmpty())
            return false;
    return true;
}

QHash<QString, QString> representationFields(const kinds::RepresentationData &data,
                                             const kinds::RepresentationWorking &working)
{
    QHash<QString, QString> f;
    for (int k = 109; k <= 120; ++k)
        f.insert(QStringLiteral("LabT3501(%1)").arg(k), data(k).trimmed());
    // Both matrices share the name LabT415: entries 1 to 12 are the matrix before elimination, 13
    // to 24 the one after it. So after(1) lands in LabT415(13).
    for (int k = 1; k <= 12; ++k) {
        f.insert(QStringLiteral("LabT415(%1)").arg(k), working.before(k));
        f.insert(QStringLiteral("LabT415(%1)").arg(12 + k), working.after(k));
    }
    f.insert(QStringLiteral("Label1(31)"), working.noneText);
    f.insert(QStringLiteral("Label1(36)"), working.uniqueText);
    f.insert(QStringLiteral("Label1(41)"), working.manyText);
    return f;
}

Frm4T15::Frm4T15() : WorkedAnswer(15, 12945, 9900) { makeWorking(answerPath("q15.html")); }

void Frm4T15::fill(const kinds::ParameterRepresentationQuestion &question)
{
    // The test comes before representationWorking, which would otherwise have to work on blank
    // entries.
    if (!representationDrawn(question.LabT3501)) {
        // Without this reset LabT15Jd() would go on returning the keys of a question explained
        // earlier.
        keys_ = {};
        Working->setTemplatePath(answerPath("q15_nopaper.html"));
        showWorking({});
        return;
    }
    const kinds::RepresentationWorking w = kinds::representationWorking(question.LabT3501);
    keys_ = w.LabT15Jd;
    showWorking(representationFields(question.LabT3501, w));
}

} // namespace exams
