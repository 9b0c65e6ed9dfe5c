#include "exams/chapter1/chapter1_answers.h"

#include "exams/chapter1/chapter1_windows.h"
#include "exams/kinds/number_text.h"
#include "exams/question_document.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QStringList>

#include <algorithm>

namespace exams {

namespace {

constexpr double Margin = 240; // twips around the document

QString answerPath(int question)
{
    return QStringLiteral(":/content/exams/chapter1/answers/q%1.html").arg(question, 2, 10, QLatin1Char('0'));
}

// Comparisons as a student reads them.
QString shownComparison(QString text)
{
    text.replace(QStringLiteral("<="), QStringLiteral("≤"));
    text.replace(QStringLiteral("<>"), QStringLiteral("≠"));
    return text;
}

// The value after "= " of a worked line such as "D2 = -5".
QString valueOf(const QString &line)
{
    const qsizetype at = line.indexOf(QStringLiteral("= "));
    return at < 0 ? line : line.mid(at + 2);
}

template <class Array> void addCells(QHash<QString, QString> &f, const QString &name, const Array &array, int from, int to)
{
    for (int i = from; i <= to; ++i)
        f.insert(QStringLiteral("%1(%2)").arg(name).arg(i - from), array(i));
}

} // namespace

Chapter1WorkedAnswer::Chapter1WorkedAnswer(int questionNumber, int comprehensiveTemplate, int widthTwips,
                                           int heightTwips)
    : AnswerForm(chapter1PaperKey(), questionNumber, comprehensiveTemplate, widthTwips, heightTwips)
{
    Working = new QuestionDocument(this);
    QFont font = Working->font();
    font.setPointSizeF(12);
    Working->setFont(font);
    Working->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Working->setTemplatePath(answerPath(questionNumber));
    platform::setGeometryTwips(Working, Margin, Margin, widthTwips - 2 * Margin, heightTwips - 2 * Margin);
}

bool Chapter1WorkedAnswer::showChapterAnswer()
{
    const Chapter1Paper *paper = loadedChapter1Paper();
    if (!paper)
        return false;
    shown_ = fields(*paper);
    Working->fill(shown_);
    // The window keeps its designed width and grows to show the whole document, as
    // far as the screen allows; beyond that the document scrolls.
    const int width = Working->width();
    const double neededTwips = platform::pixelsToTwips(Working->documentHeight(width)) + 2 * Margin;
    const double screenTwips = platform::screenHeightTwips() - 900;
    const double height = std::min(std::max(platform::heightTwips(this), neededTwips), screenTwips);
    setFixedSizeTwips(static_cast<int>(platform::widthTwips(this)), static_cast<int>(height));
    platform::setGeometryTwips(Working, Margin, Margin, platform::widthTwips(this) - 2 * Margin, height - 2 * Margin);
    return true;
}

// --- Questions 1 to 5.

Form1::Form1() : Chapter1WorkedAnswer(1, 0, 10215, 1770) {}
QHash<QString, QString> Form1::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workPermutationParity(p.q1);
    return {{"permutation", w.permutation}, {"inversions", kinds::integerText(w.inversions)}, {"verdict", w.verdict}};
}

Form2::Form2() : Chapter1WorkedAnswer(2, 0, 9045, 2055) {}
QHash<QString, QString> Form2::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workDiagonalRule(p.q2);
    return {{"comparison", shownComparison(w.comparison)}, {"verdict", w.verdict}};
}

Form3::Form3() : Chapter1WorkedAnswer(3, 1, 10110, 3195) {}
QHash<QString, QString> Form3::fields(const Chapter1Paper &p) const
{
    const QString i = p.q3.Label25.left(1), j = p.q3.Label29.left(1);
    return {{"line", shownComparison(kinds::cofactorSumLine(i, j))}, {"i", i}, {"j", j}};
}

Form4::Form4() : Chapter1WorkedAnswer(4, 2, 7275, 6315) {}
QHash<QString, QString> Form4::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workHomogeneousSystem(p.q4);
    QHash<QString, QString> f{{"value", w.value}, {"verdict", w.verdict}};
    addCells(f, QStringLiteral("c"), w.coefficients, 0, 8);
    return f;
}

Form5::Form5() : Chapter1WorkedAnswer(5, 0, 10155, 3195) {}
QHash<QString, QString> Form5::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workRowColumnOperation(p.q5);
    return {{"D", valueOf(w.D)}, {"D1", valueOf(w.D1)}, {"D2", valueOf(w.D2)}};
}

// --- Questions 6 to 10.

Form6::Form6() : Chapter1WorkedAnswer(6, 17, 10760, 7620) {}
QHash<QString, QString> Form6::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workInversionCount(p.q6.Ch1Q6Perm, p.q6.Ch1Q6Length);
    QStringList rows;
    for (std::size_t i = 0; i < w.value.size(); ++i)
        rows << QStringLiteral("元素 %1 的前面有 %2 个元素比它大，所以它的逆序数为 %2").arg(w.value[i]).arg(w.larger[i]);
    return {{"permutation", w.permutation},
            {"rows", rows.join(QStringLiteral("<br>"))},
            {"sum", platform::trimSpaces(w.sumLine)}};
}

Form7::Form7() : Chapter1WorkedAnswer(7, 0, 10065, 2100) {}
QHash<QString, QString> Form7::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workTermCount(p.q7);
    return {{"n", valueOf(w.n)}, {"count", w.count}};
}

Form8::Form8() : Chapter1WorkedAnswer(8, 18, 10290, 1890) {}
QHash<QString, QString> Form8::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workTermSign(p.q8.Ch1Q8Indices);
    return {{"indices", platform::trimSpaces(w.indices)},
            {"t", kinds::integerText(w.inversions)},
            {"sign", platform::trimSpaces(w.sign).left(1)}};
}

Form9::Form9() : Chapter1WorkedAnswer(9, 0, 10320, 5490) {}
QHash<QString, QString> Form9::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workCofactor(p.q9);
    QHash<QString, QString> f{{"subscript", w.subscript}, {"exponent", w.exponent}, {"value", valueOf(w.value)}};
    addCells(f, QStringLiteral("a"), p.q9.Label78, 0, 8);
    addCells(f, QStringLiteral("m"), w.minor, 0, 3);
    return f;
}

Frm1T10::Frm1T10() : Chapter1WorkedAnswer(10, 19, 12045, 7125) {}
QHash<QString, QString> Frm1T10::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workEqualEntries(p.q10.Label78(9), p.q10.Label78(10), p.q10.Lab10Jd);
    return {{"a", w.a}, {"b", w.b}, {"value", w.value}};
}

// --- Questions 11 to 15.

Form10::Form10() : Chapter1WorkedAnswer(11, 30, 10760, 5020) {}
QHash<QString, QString> Form10::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workDeterminantExpansion(p.q11.Ch1Q11Entries);
    QHash<QString, QString> f;
    addCells(f, QStringLiteral("e"), p.q11.Label7, 0, 15);
    if (!w.valid) {
        // Nothing to expand by: a determinant without an entry 1 or -1 is not one
        // this worked answer can explain.
        f.insert(QStringLiteral("note"), QStringLiteral("本行列式中没有元素 1 或 −1，无法用本题的方法展开。"));
        return f;
    }
    f.insert(QStringLiteral("note"), w.expandNote);
    for (int k = 0; k < 16; ++k)
        f.insert(QStringLiteral("t(%1)").arg(k), kinds::integerText(w.transformed(k)));
    f.insert(QStringLiteral("sign"), w.ExpandSign < 0 ? QStringLiteral("−") : QString());
    for (int k = 0; k < 9; ++k)
        f.insert(QStringLiteral("m(%1)").arg(k), kinds::integerText(w.minor3(k)));
    for (int k = 0; k < 12; ++k)
        f.insert(QStringLiteral("s(%1)").arg(k), kinds::integerText(w.minors2(k)));
    for (int k = 1; k <= 3; ++k)
        f.insert(QStringLiteral("c%1").arg(k), platform::trimSpaces(w.coefficients(k)));
    f.insert(QStringLiteral("total"), kinds::integerText(w.total));
    return f;
}

Form11::Form11() : Chapter1WorkedAnswer(12, 0, 11400, 7200) {}
QHash<QString, QString> Form11::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workCramerSystem(p.q12);
    QHash<QString, QString> f{{"D", kinds::integerText(w.D)}};
    static const char *const names[4] = {"d", "dx", "dy", "dz"};
    for (int m = 0; m < 4; ++m)
        addCells(f, QString::fromLatin1(names[m]), w.matrices[m], 0, 8);
    static const char *const unknowns[3] = {"x", "y", "z"};
    for (int j = 0; j < 3; ++j) {
        f.insert(QStringLiteral("D%1").arg(j + 1), kinds::integerText(w.Dj[j]));
        f.insert(QString::fromLatin1(unknowns[j]), valueOf(w.solutions[j]));
    }
    f.insert(QStringLiteral("e1"), p.q12.Label91);
    f.insert(QStringLiteral("e2"), p.q12.Label90);
    f.insert(QStringLiteral("e3"), p.q12.Label89);
    return f;
}

Form12::Form12() : Chapter1WorkedAnswer(13, 0, 11400, 7800) {}
QHash<QString, QString> Form12::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workPolynomialDegree(p.q13);
    QHash<QString, QString> f{{"count", kinds::integerText(static_cast<long long>(w.terms.size()))}, {"summary", w.summary}};
    addCells(f, QStringLiteral("g"), p.q13.Label7, 16, 31);
    QStringList lines;
    for (const auto &term : w.terms) {
        QString line = QStringLiteral("(−1)<sup><i>t</i></sup>");
        for (const QString &pair : term.indexPairs)
            line += QStringLiteral("<i>a</i><sub>%1</sub>").arg(pair);
        QString product = term.product;
        product.replace(QLatin1Char('*'), QStringLiteral("·"));
        product.replace(QLatin1Char('-'), QChar(0x2212));
        product.replace(QLatin1Char('x'), QStringLiteral("<i>x</i>"));
        QString value = kinds::integerText(term.value);
        value.replace(QLatin1Char('-'), QChar(0x2212));
        line += QStringLiteral(" ＝ (−1)<sup>%1</sup>%2 ＝ %3<i>x</i><sup>4</sup>").arg(term.inversions).arg(product, value);
        lines << line;
    }
    f.insert(QStringLiteral("terms"), lines.join(QStringLiteral("<br>")));
    return f;
}

Frm1T14::Frm1T14() : Chapter1WorkedAnswer(14, 0, 10800, 6600) {}
QHash<QString, QString> Frm1T14::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workMinorSum(p.q14);
    QHash<QString, QString> f{{"k", w.row}, {"value", w.value}};
    addCells(f, QStringLiteral("a"), p.q14.Label7, 32, 47);
    addCells(f, QStringLiteral("g"), w.grid, 0, 15);
    return f;
}

Frm1T15::Frm1T15() : Chapter1WorkedAnswer(15, 0, 10800, 6600) {}
QHash<QString, QString> Frm1T15::fields(const Chapter1Paper &p) const
{
    const auto w = kinds::workEigenvalueSystem(p.q15);
    QHash<QString, QString> f{{"e1", w.equations[0]},
                              {"e2", w.equations[1]},
                              {"e3", w.equations[2]},
                              {"factored", w.factored},
                              {"roots", w.roots}};
    addCells(f, QStringLiteral("g"), w.grid, 0, 8);
    return f;
}

} // namespace exams
