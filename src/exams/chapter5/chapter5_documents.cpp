/*
 * Builds one table from field name to rich text for the chapter-5 question documents. It starts
 * with the paper's visible labels under their own names, then adds symbols, quadratic forms,
 * vectors and equations put together from those labels. The small helpers turn label texts into
 * formula HTML, and chapter5DocumentFields decides which label feeds which place. A later insert
 * replaces an earlier one of the same name, and the eigenvalue line of question 14 reads two
 * fields back, so the order of the inserts matters.
 */
#include "exams/chapter5/chapter5_documents.h"

#include "exams/question_document.h"

#include <QStringList>

#include <vector>

namespace exams {

namespace {

// Mathematics in the face of the formula pictures, Greek slanted as the pictures set it.
QString math(const QString &text) { return QuestionDocument::formulaGreekHtml(text); }

// A variable of a form or polynomial in the formula face, squared when asked.
QString variableHtml(const QString &variable, bool squared = false)
{
    QString html = math(variable);
    if (squared)
        html += QuestionDocument::exponentHtml(QStringLiteral("2"));
    return html;
}

struct Term {
    QString coefficient; // as the label shows it: "+3", "-", "", " + c", or "-1" and "1"
    const char *variable;
    bool squared;
};

// A quadratic form: −x², + y², never −1x² (kinds::combinationTerms' rule).
QString formHtml(const std::vector<Term> &terms)
{
    QStringList coefficients, variables;
    for (const Term &t : terms) {
        coefficients << t.coefficient;
        variables << variableHtml(QString::fromLatin1(t.variable), t.squared);
    }
    return QuestionDocument::combinationHtml(coefficients, variables);
}

// lead + c1·X + c2·Y, the lead rich text already: A² − 5A + 6E, A − 2E.
QString leadingSumHtml(const QString &leadHtml, const QString &c1, const QString &x, const QString &c2,
                       const QString &y)
{
    // The lead goes in as the first variable with an empty coefficient. It is finished HTML, so
    // passing it through variableHtml would format its markup a second time.
    return QuestionDocument::combinationHtml({QString(), c1, c2}, {leadHtml, variableHtml(x), variableHtml(y)});
}

// "λ₁ = 3": a named value, the sign in the formula face as its sides.
QString equalsHtml(const QString &nameHtml, const QString &value)
{
    return nameHtml + math(QStringLiteral(" = ") + value);
}

QString vectorHtml(const QStringList &components)
{
    // The brackets inside the formula's text, which keeps a vector on one line; the T
    // upright in the formula face, as the pictures print it.
    return math(QStringLiteral("(") + components.join(QStringLiteral(", ")) + QStringLiteral(")"))
           + QuestionDocument::exponentHtml(QStringLiteral("T"));
}

// Both ends count, so items(a, 10, 12) yields three texts, and a first above last gives an empty
// list. It is a template because it needs nothing of the array but a call with an index.
template <class Array> QStringList items(const Array &a, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << a(i);
    return out;
}

} // namespace

QHash<QString, QString> chapter5DocumentFields(const Chapter5Paper &p)
{
    QHash<QString, QString> f = kinds::visibleTexts(p, Chapter5Parts());
    // The letters the documents set as mathematics.
    for (const char *letter : {"A", "B", "E", "P", "x", "y", "t", "c", "a", "f", "n"})
        f.insert(QString::fromLatin1(letter), QString::fromLatin1(letter));
    f.insert(QStringLiteral("alpha"), QStringLiteral("α"));
    f.insert(QStringLiteral("beta"), QStringLiteral("β"));
    f.insert(QStringLiteral("blank"), QString());
    f.insert(QStringLiteral("Ax"), math(QStringLiteral("Ax")));
    f.insert(QStringLiteral("AB"), math(QStringLiteral("AB")));
    f.insert(QStringLiteral("BA"), math(QStringLiteral("BA")));
    const QString adjugate = math(QStringLiteral("A")) + QuestionDocument::exponentHtml(QStringLiteral("*"));
    f.insert(QStringLiteral("Astar"), adjugate);
    // Fills lambda1, lambda2, p1 and p2. It has to run before eigenvalues14 below, which takes the
    // two lambda texts out of the table; a missing key would come back as an empty text without a
    // warning.
    for (int k = 1; k <= 2; ++k) {
        f.insert(QStringLiteral("lambda%1").arg(k), math(QStringLiteral("λ")) + QStringLiteral("<sub>")
                                                        + math(QString::number(k)) + QStringLiteral("</sub>"));
        f.insert(QStringLiteral("p%1").arg(k), math(QStringLiteral("p")) + QStringLiteral("<sub>")
                                                   + math(QString::number(k)) + QStringLiteral("</sub>"));
    }
    // The note explains the star, so it has a text just when the exponent label is *. In the other
    // cases the field is still inserted, empty.
    f.insert(QStringLiteral("note8"), p.LabT2802(1) == QLatin1String("*")
                                          ? QStringLiteral("（其中 ") + adjugate + QStringLiteral(" 为 ")
                                                + math(QStringLiteral("A")) + QStringLiteral(" 的伴随矩阵）")
                                          : QString());
    // These three kinds each bring a member called LabT2902, so the name would be ambiguous on the
    // paper itself. A reference to the base class picks the question meant.
    const kinds::QuadraticMatrixQuestion &q9 = p;
    const kinds::RankTwoFormQuestion &q10 = p;
    const kinds::PositiveDefiniteQuestion &q15 = p;
    // replace works in place and the paper is const, so a copy is changed: 1,2,-3 becomes 1, 2,
    // -3.
    f.insert(QStringLiteral("eigenvalues7"), math(QString(p.LabT2702).replace(QLatin1Char(','), QStringLiteral(", "))));
    f.insert(QStringLiteral("eigenvalues8"),
             math(QString(p.LabT2802(0)).replace(QLatin1Char(','), QStringLiteral(", "))));
    // |A³ − 7A + 5E|, |A⁻¹ + 2A + 5E|, |A* − A − E|.
    const QString mark = p.LabT2802(1) == QLatin1String("-1") ? QStringLiteral("−1") : p.LabT2802(1);
    // The exponent comes from label 1, with a plain -1 turned into a true minus sign. Label 2 goes
    // before A and label 4 before E, and the bars are set as text around the finished sum.
    f.insert(QStringLiteral("polynomial8"),
             math(QStringLiteral("|"))
                 + leadingSumHtml(math(QStringLiteral("A")) + QuestionDocument::exponentHtml(mark), p.LabT2802(2),
                                  QStringLiteral("A"), p.LabT2802(4), QStringLiteral("E"))
                 + math(QStringLiteral("|")));
    f.insert(QStringLiteral("form9"), formHtml({{q9.LabT2902(0), "x", true},
                                                {q9.LabT2902(3), "y", true},
                                                {q9.LabT2902(6), "z", true},
                                                {q9.LabT2902(9), "xy", false},
                                                {q9.LabT2902(11), "xz", false},
                                                {q9.LabT2902(13), "yz", false}}));
    // The label indexes run downwards here, from 31 for x² to 17 for yz, unlike in question 9. A
    // wrong index would still compile and show a wrong form.
    f.insert(QStringLiteral("form10"), formHtml({{q10.LabT2902(31), "x", true},
                                                 {q10.LabT2902(27), "y", true},
                                                 {q10.LabT2902(24), "z", true},
                                                 {q10.LabT2902(21), "xy", false},
                                                 {q10.LabT2902(19), "xz", false},
                                                 {q10.LabT2902(17), "yz", false}}));
    // The xy coefficient is the fixed text +2a, which carries the letter a, while the other five
    // come from labels.
    f.insert(QStringLiteral("form15"), formHtml({{q15.LabT2902(32), "x", true},
                                                 {q15.LabT2902(36), "y", true},
                                                 {q15.LabT2902(39), "z", true},
                                                 {QStringLiteral("+2a"), "xy", false},
                                                 {q15.LabT2902(44), "xz", false},
                                                 {q15.LabT2902(46), "yz", false}}));
    // λ₃ is composed on the spot because the loop above stops at 2. The values sit in labels 1, 3
    // and 4, not in an unbroken run.
    f.insert(QStringLiteral("eigenvalues14"),
             equalsHtml(f.value(QStringLiteral("lambda1")), p.LabT21401(1)) + QStringLiteral("，")
                 + equalsHtml(f.value(QStringLiteral("lambda2")), p.LabT21401(3)) + QStringLiteral("，")
                 + equalsHtml(math(QStringLiteral("λ")) + QStringLiteral("<sub>") + math(QStringLiteral("3"))
                                  + QStringLiteral("</sub>"),
                              p.LabT21401(4)));
    f.insert(QStringLiteral("vector14a"), vectorHtml(items(p.LabT21401, 10, 12)));
    f.insert(QStringLiteral("vector14b"), vectorHtml(items(p.LabT21401, 13, 15)));
    // Question 18, variants 4 and 5: A² + cA + dE = O and A² + 2kA + (k² − 1)E = O.
    const QString squareA = variableHtml(QStringLiteral("A"), true);
    f.insert(QStringLiteral("equation18_4"),
             leadingSumHtml(squareA, p.Lab5T18_4(0), QStringLiteral("A"), p.Lab5T18_4(1), QStringLiteral("E"))
                 + math(QStringLiteral(" = O")));
    // With k = 3, labels 0 and 1 have to be 6 and 8. chapter5ProofFields works the same equation
    // out from label 2 alone, so the three labels must agree.
    f.insert(QStringLiteral("equation18_5"),
             leadingSumHtml(squareA, p.Lab5T18_5(0), QStringLiteral("A"), p.Lab5T18_5(1), QStringLiteral("E"))
                 + math(QStringLiteral(" = O")));
    f.insert(QStringLiteral("shift18_5"),
             QuestionDocument::combinationHtml({QString(), p.Lab5T18_5(2)},
                                               {math(QStringLiteral("A")), math(QStringLiteral("E"))}));
    return f;
}

} // namespace exams
