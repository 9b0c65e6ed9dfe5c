/*
 * Turns the data of the fifteen chapter 1 questions into the text fields of their worked-answer
 * documents. Each constructor passes on its question number and designed size in twips and loads
 * one HTML template with makeWorking(), which has to come first because showWorking() writes into
 * the document it creates. explain() in the base class then calls fill(), which mostly lets a
 * kinds:: work function do the mathematics, puts the results into display form and hands them over
 * as a hash keyed by field name. Those keys are the contract with the templates, so a key and its
 * {{…}} field must be renamed together. A class's number is not always its question's: Form10 to
 * Form12 answer questions 11 to 13.
 */
#include "exams/chapter1/chapter1_answers.h"

#include "exams/chapter1/chapter1_openers.h"
#include "exams/kinds/combination_text.h"
#include "exams/kinds/number_text.h"
#include "exams/question_document.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace exams {

namespace {

// Comparisons as a student reads them.
QString shownComparison(QString text)
{
    // Only these two-character signs are replaced; a lone "<", ">" or "=" passes through
    // unchanged.
    text.replace(QStringLiteral("<="), QStringLiteral("≤"));
    text.replace(QStringLiteral("<>"), QStringLiteral("≠"));
    return text;
}

// The value after "= " of a worked line such as "D2 = -5".
QString valueOf(const QString &line)
{
    // Cuts at the first "= ": in "D2 = -5" it is found at 3, so the text from 5 on, "-5", is
    // returned. A line without it comes back whole.
    const qsizetype at = line.indexOf(QStringLiteral("= "));
    return at < 0 ? line : line.mid(at + 2);
}

// Stores array(from) to array(to), both ends included, under names that restart at 0. With name
// "a", from 32 and to 47, the keys run from a(0) to a(15), so a template does not depend on where
// a question's cells lie in the paper's array. A key already in f is overwritten.
template <class Array>
void addCells(QHash<QString, QString> &f, const QString &name, const Array &array, int from, int to)
{
    for (int i = from; i <= to; ++i)
        f.insert(QStringLiteral("%1(%2)").arg(name).arg(i - from), array(i));
}

} // namespace

// --- Questions 1 to 5.

Form1::Form1() : WorkedAnswer(1, 10215, 1770)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q01.html"));
}

void Form1::fill(const kinds::PermutationParityQuestion &q)
{
    const auto w = kinds::workPermutationParity(q);
    showWorking(
        {{"permutation", w.permutation}, {"inversions", kinds::integerText(w.inversions)}, {"verdict", w.verdict}});
}

Form2::Form2() : WorkedAnswer(2, 9045, 2055)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q02.html"));
}

void Form2::fill(const kinds::DiagonalRuleQuestion &q)
{
    const auto w = kinds::workDiagonalRule(q);
    showWorking({{"comparison", shownComparison(w.comparison)}, {"verdict", w.verdict}});
}

Form3::Form3() : WorkedAnswer(3, 10110, 3195)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q03.html"));
}

void Form3::fill(const kinds::CofactorSumQuestion &q)
{
    // Only the first character of each label counts; the two feed the comparison line as well as
    // the fields i and j, so all three agree.
    const QString i = q.Label25.left(1), j = q.Label29.left(1);
    showWorking({{"line", shownComparison(kinds::cofactorSumLine(i, j))}, {"i", i}, {"j", j}});
}

Form4::Form4() : WorkedAnswer(4, 7275, 6315)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q04.html"));
}

void Form4::fill(const kinds::HomogeneousSystemQuestion &q)
{
    const auto w = kinds::workHomogeneousSystem(q);
    QHash<QString, QString> f{{"value", w.value}, {"verdict", w.verdict}};
    addCells(f, QStringLiteral("c"), w.coefficients, 0, 8);
    showWorking(f);
}

Form5::Form5() : WorkedAnswer(5, 10155, 3195)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q05.html"));
}

void Form5::fill(const kinds::RowColumnOperationQuestion &q)
{
    const auto w = kinds::workRowColumnOperation(q);
    // Only the part after "= " goes into each field, without the name in front of it.
    showWorking({{"D", valueOf(w.D)}, {"D1", valueOf(w.D1)}, {"D2", valueOf(w.D2)}});
}

// --- Questions 6 to 10.

Form6::Form6() : WorkedAnswer(6, 10760, 7620)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q06.html"));
}

void Form6::fill(const kinds::InversionCountQuestion &q)
{
    const auto w = kinds::workInversionCount(q.Ch1Q6Perm, q.Ch1Q6Length);
    QStringList rows;
    // value and larger are parallel, one entry per element. The second arg() fills both places
    // marked %2, so the count of larger elements and the inversion number in a sentence are the
    // same figure.
    for (std::size_t i = 0; i < w.value.size(); ++i)
        rows
            << QStringLiteral("元素 %1 的前面有 %2 个元素比它大，所以它的逆序数为 %2").arg(w.value[i]).arg(w.larger[i]);
    // All the sentences go into one field, separated by line breaks, so the template needs no
    // fixed number of rows.
    showWorking({{"permutation", w.permutation},
                 {"rows", rows.join(QStringLiteral("<br>"))},
                 {"sum", platform::trimSpaces(w.sumLine)}});
}

Form7::Form7() : WorkedAnswer(7, 10065, 2100)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q07.html"));
}

void Form7::fill(const kinds::TermCountQuestion &q)
{
    const auto w = kinds::workTermCount(q);
    showWorking({{"n", valueOf(w.n)}, {"count", w.count}});
}

Form8::Form8() : WorkedAnswer(8, 10290, 1890)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q08.html"));
}

void Form8::fill(const kinds::TermSignQuestion &q)
{
    const auto w = kinds::workTermSign(q.Ch1Q8Indices);
    // The sign is trimmed before its first character is taken; otherwise a leading blank would be
    // shown in its place.
    showWorking({{"indices", platform::trimSpaces(w.indices)},
                 {"t", kinds::integerText(w.inversions)},
                 {"sign", platform::trimSpaces(w.sign).left(1)}});
}

Form9::Form9() : WorkedAnswer(9, 10320, 5490)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q09.html"));
}

void Form9::fill(const kinds::CofactorQuestion &q)
{
    const auto w = kinds::workCofactor(q);
    QHash<QString, QString> f{{"subscript", w.subscript}, {"exponent", w.exponent}, {"value", valueOf(w.value)}};
    // (-1)^(i+j) with the paper's i + j, in the face of the formula pictures.
    f.insert(QStringLiteral("signFactor"),
             QuestionDocument::formulaHtml(QStringLiteral("(-1)")) + QStringLiteral("<sup>")
                 + QuestionDocument::formulaHtml(platform::trimSpaces(w.exponent)) + QStringLiteral("</sup>"));
    // The nine entries a(0) to a(8) come from the question itself, the four cells m(0) to m(3)
    // from the minor worked out above.
    addCells(f, QStringLiteral("a"), q.Label78, 0, 8);
    addCells(f, QStringLiteral("m"), w.minor, 0, 3);
    showWorking(f);
}

Frm1T10::Frm1T10() : WorkedAnswer(10, 12045, 7125)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q10.html"));
}

void Frm1T10::fill(const kinds::EqualEntriesQuestion &q)
{
    // Reads cells 9 and 10 of Label78, whereas question 9 reads cells 0 to 8 of its array of that
    // name.
    const auto w = kinds::workEqualEntries(q.Label78(9), q.Label78(10), q.Lab10Jd);
    showWorking({{"a", w.a}, {"b", w.b}, {"value", w.value}});
}

// --- Questions 11 to 15.

Form10::Form10() : WorkedAnswer(11, 10760, 5020)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q11.html"));
}

void Form10::fill(const kinds::DeterminantExpansionQuestion &q)
{
    // The working starts from Ch1Q11Entries, but the determinant shown comes from Label7. Both
    // must hold the same entries, or the steps would not follow from what the student sees.
    const auto w = kinds::workDeterminantExpansion(q.Ch1Q11Entries);
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("e"), q.Label7, 0, 15);
    // Leaves before any result of the expansion is read; only the e cells and the note are filled
    // in this case.
    if (!w.valid) {
        // Nothing to expand by: a determinant without an entry 1 or -1 is not one
        // this worked answer can explain.
        f.insert(QStringLiteral("note"), QStringLiteral("本行列式中没有元素 1 或 −1，无法用本题的方法展开。"));
        showWorking(f);
        return;
    }
    // "按第 3 列展开", the number in the formula face, written over the "=" it explains.
    QString note = w.expandNote.toHtmlEscaped();
    // The pattern takes in the blanks around the number, so the replacement leaves exactly one on
    // either side whether or not the note had them. The note is escaped before this step; escaping
    // it afterwards would turn the formula markup into visible text.
    static const QRegularExpression number(QStringLiteral("\\s*(\\d+)\\s*"));
    const auto m = number.match(note);
    if (m.hasMatch())
        note.replace(m.capturedStart(), m.capturedLength(),
                     QLatin1Char(' ') + QuestionDocument::formulaHtml(m.captured(1)) + QLatin1Char(' '));
    f.insert(QStringLiteral("note"), note);
    // These results are numbers, so they pass through integerText here instead of addCells, which
    // stores its cells as they are.
    for (int k = 0; k < 16; ++k)
        f.insert(QStringLiteral("t(%1)").arg(k), kinds::integerText(w.transformed(k)));
    // Only a negative sign is written; otherwise the field is filled with nothing rather than a
    // plus.
    f.insert(QStringLiteral("sign"), w.ExpandSign < 0 ? QStringLiteral("−") : QString());
    for (int k = 0; k < 9; ++k)
        f.insert(QStringLiteral("m(%1)").arg(k), kinds::integerText(w.minor3(k)));
    for (int k = 0; k < 12; ++k)
        f.insert(QStringLiteral("s(%1)").arg(k), kinds::integerText(w.minors2(k)));
    // The coefficients are read from index 1, and c1 to c3 keep that number, unlike the cell
    // fields above, which start at 0.
    for (int k = 1; k <= 3; ++k)
        f.insert(QStringLiteral("c%1").arg(k), platform::trimSpaces(w.coefficients(k)));
    f.insert(QStringLiteral("total"), kinds::integerText(w.total));
    showWorking(f);
}

Form11::Form11() : WorkedAnswer(12, 11400, 7200)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q12.html"));
}

void Form11::fill(const kinds::CramerSystemQuestion &q)
{
    const auto w = kinds::workCramerSystem(q);
    QHash<QString, QString> f{{"D", kinds::integerText(w.D)}};
    // The names pair with w.matrices by position, so their order must stay that of the matrices
    // workCramerSystem returns.
    static const char *const names[4] = {"d", "dx", "dy", "dz"};
    for (int m = 0; m < 4; ++m)
        addCells(f, QString::fromLatin1(names[m]), w.matrices[m], 0, 8);
    static const char *const unknowns[3] = {"x", "y", "z"};
    // One index serves the determinant and its unknown: j = 1 fills D2 and y.
    for (int j = 0; j < 3; ++j) {
        f.insert(QStringLiteral("D%1").arg(j + 1), kinds::integerText(w.Dj[j]));
        f.insert(QString::fromLatin1(unknowns[j]), valueOf(w.solutions[j]));
    }
    // The label numbers run backwards: the first equation is in Label91 and the third in Label89.
    f.insert(QStringLiteral("e1"), q.Label91);
    f.insert(QStringLiteral("e2"), q.Label90);
    f.insert(QStringLiteral("e3"), q.Label89);
    showWorking(f);
}

Form12::Form12() : WorkedAnswer(13, 11400, 7800)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q13.html"));
}

void Form12::fill(const kinds::PolynomialDegreeQuestion &q)
{
    const auto w = kinds::workPolynomialDegree(q);
    QHash<QString, QString> f{{"count", kinds::integerText(static_cast<long long>(w.terms.size()))},
                              {"summary", spacedSigns(w.summary, SignSpacing::BetweenTerms)}};
    // This question's sixteen cells start at 16 in Label7, so Label7(16) becomes g(0) and
    // Label7(31) becomes g(15).
    addCells(f, QStringLiteral("g"), q.Label7, 16, 31);
    // Each line is one formula, set throughout in the face of the formula pictures as
    // the window's other formulas are: (−1)ᵗa₁₁a₂₃a₃₄a₄₂ = (−1)²(9x)·(−4x)·… = 36x⁴.
    auto math = [](const QString &text) { return QuestionDocument::formulaHtml(text); };
    auto raised = [&](const QString &base, const QString &exponent) {
        return math(base) + QStringLiteral("<sup>") + math(exponent) + QStringLiteral("</sup>");
    };
    QStringList lines;
    for (const auto &term : w.terms) {
        QString line = raised(QStringLiteral("(-1)"), QStringLiteral("t"));
        for (const QString &pair : term.indexPairs)
            line += math(QStringLiteral("a")) + QStringLiteral("<sub>") + math(pair) + QStringLiteral("</sub>");
        // A factor or a coefficient ±1 is written as its sign alone: (x), (−x), −x⁴.
        QString product = term.product;
        // The brackets are part of the match, so a coefficient that merely ends in 1, as in
        // "(11x)", is left alone. "(1x)*(-1x)" becomes "(x)·(-x)".
        product.replace(QStringLiteral("(1x)"), QStringLiteral("(x)"));
        product.replace(QStringLiteral("(-1x)"), QStringLiteral("(-x)"));
        product.replace(QLatin1Char('*'), QStringLiteral("·"));
        // The value is written with a plain x, and the 4 is raised right behind it below. It
        // therefore has to end in x for the exponent to stand on the unknown.
        const QString value = kinds::combinationText(std::array<long long, 1>{term.value}, {QStringLiteral("x")});
        line += raised(QStringLiteral(" = (-1)"), QString::number(term.inversions))
                + raised(product + QStringLiteral(" = ") + value, QStringLiteral("4"));
        lines << line;
    }
    f.insert(QStringLiteral("terms"), lines.join(QStringLiteral("<br>")));
    showWorking(f);
}

Frm1T14::Frm1T14() : WorkedAnswer(14, 10800, 6600)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q14.html"));
}

void Frm1T14::fill(const kinds::MinorSumQuestion &q)
{
    const auto w = kinds::workMinorSum(q);
    QHash<QString, QString> f{{"k", w.row}, {"value", w.value}};
    // Cells 32 to 47 of Label7 become a(0) to a(15); g holds the sixteen cells of the grid worked
    // out from them.
    addCells(f, QStringLiteral("a"), q.Label7, 32, 47);
    addCells(f, QStringLiteral("g"), w.grid, 0, 15);
    showWorking(f);
}

Frm1T15::Frm1T15() : WorkedAnswer(15, 10800, 6600)
{
    makeWorking(QStringLiteral(":/content/exams/chapter1/answers/q15.html"));
}

void Frm1T15::fill(const kinds::EigenvalueSystemQuestion &q)
{
    const auto w = kinds::workEigenvalueSystem(q);
    QHash<QString, QString> f{{"e1", w.equations[0]},
                              {"e2", w.equations[1]},
                              {"e3", w.equations[2]},
                              {"factored", spacedSigns(w.factored, SignSpacing::BetweenTerms)},
                              {"roots", w.roots}};
    addCells(f, QStringLiteral("g"), w.grid, 0, 8);
    // The diagonal's "4 − a" with its sign spaced, as the factors beside it.
    for (int i = 0; i < 9; i += 4) {
        // Steps of 4 reach g(0), g(4) and g(8), the diagonal of a 3 by 3 grid stored row by row.
        // The text is read back from f and replaced under the same key, so this must follow
        // addCells, which would otherwise overwrite the spaced form.
        const QString name = QStringLiteral("g(%1)").arg(i);
        f.insert(name, spacedSigns(f.value(name), SignSpacing::BetweenTerms));
    }
    showWorking(f);
}

} // namespace exams
