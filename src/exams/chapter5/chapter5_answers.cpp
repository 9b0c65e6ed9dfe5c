/*
 * Connects each chapter-5 question to the document that works it out. A window's constructor names
 * its HTML template; fill later turns the question it is handed into named fields through
 * kinds::workedFields and passes them to showWorking. The mathematics therefore stays with the
 * question kinds and the wording mostly in the templates. Two windows do more: question 14
 * composes a paragraph of reasoning here, and question 15 changes its template when there is
 * nothing to work on.
 */
#include "exams/chapter5/chapter5_answers.h"

#include "exams/question_document.h"

namespace exams {

Frm5T1::Frm5T1() : WorkedAnswer(1, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q01.html"));
}
void Frm5T1::fill(const kinds::Chapter5Statement<1> &question) { showWorking(kinds::workedFields(question)); }

Frm5T2::Frm5T2() : WorkedAnswer(2, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q02.html"));
}
// The number in the question type is checked by the compiler, since override fails unless it
// matches the base class's type. The number in the template path is plain text, so when a window
// is copied for another question a wrong path still compiles and shows another question's
// document.
void Frm5T2::fill(const kinds::Chapter5Statement<2> &question) { showWorking(kinds::workedFields(question)); }

Frm5T3::Frm5T3() : WorkedAnswer(3, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q03.html"));
}
void Frm5T3::fill(const kinds::Chapter5Statement<3> &question) { showWorking(kinds::workedFields(question)); }

Frm5T4::Frm5T4() : WorkedAnswer(4, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q04.html"));
}
void Frm5T4::fill(const kinds::Chapter5Statement<4> &question) { showWorking(kinds::workedFields(question)); }

Frm5T5::Frm5T5() : WorkedAnswer(5, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q05.html"));
}
void Frm5T5::fill(const kinds::Chapter5Statement<5> &question) { showWorking(kinds::workedFields(question)); }

Frm5T6::Frm5T6() : WorkedAnswer(6, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q06.html"));
}
void Frm5T6::fill(const kinds::OrthogonalityQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T7::Frm5T7() : WorkedAnswer(7, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q07.html"));
}
void Frm5T7::fill(const kinds::EigenProductQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T8::Frm5T8() : WorkedAnswer(8, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q08.html"));
}
void Frm5T8::fill(const kinds::MatrixPolynomialQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T9::Frm5T9() : WorkedAnswer(9, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q09.html"));
}
void Frm5T9::fill(const kinds::QuadraticMatrixQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T10::Frm5T10() : WorkedAnswer(10, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q10.html"));
}
void Frm5T10::fill(const kinds::RankTwoFormQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T11::Frm5T11() : WorkedAnswer(11, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q11.html"));
}
void Frm5T11::fill(const kinds::EigenvectorQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T12::Frm5T12() : WorkedAnswer(12, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q12.html"));
}
void Frm5T12::fill(const kinds::SimilarityQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T13::Frm5T13() : WorkedAnswer(13, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q13.html"));
}
void Frm5T13::fill(const kinds::DiagonaliseQuestion &question) { showWorking(kinds::workedFields(question)); }

namespace {

// A symbol with a subscript, in the face of the formula pictures, the Greek slanted from
// the mathematics face as the pictures set it: λ₃, ξ₁.
QString subscripted(const QString &symbol, int n)
{
    // The result is markup, not plain text: for ξ and 2 it is the slanted letter followed by a 2
    // inside a sub element. It belongs in fields that are shown as HTML.
    return QuestionDocument::formulaGreekHtml(symbol) + QStringLiteral("<sub>")
           + QuestionDocument::formulaHtml(QString::number(n)) + QStringLiteral("</sub>");
}

// Why the third eigenvector is orthogonal to the two given ones. Eigenvectors of a
// symmetric matrix for different eigenvalues are orthogonal; when λ3 repeats the
// eigenvalue of a given vector, that reason holds only against the other one, and the
// third vector is chosen orthogonal within the repeated eigenvalue's plane.
QString orthogonalityReason(const QString &repeated)
{
    auto l = [](int n) { return subscripted(QStringLiteral("λ"), n); };
    auto xi = [](int n) { return subscripted(QStringLiteral("ξ"), n); };
    // An empty string means λ3 differs from both given eigenvalues; a field missing from the hash
    // also reads as empty and lands here. Both versions of the reason end in a comma, so the
    // template's text after the field has to carry the sentence on.
    if (repeated.isEmpty())
        return QStringLiteral("因为 %1 与 %2、%3 都不相等，而实对称矩阵对应于不同特征值的特征向量是正交的，"
                              "所以 %4 与 %5、%6 都正交，")
            .arg(l(3), l(1), l(2), xi(3), xi(1), xi(2));
    // The field holds the index of the repeated eigenvalue, 1 or 2, not its value. Subtracting
    // from 3 gives the other index: "1" makes k = 1 and m = 2, "2" makes k = 2 and m = 1.
    const int k = repeated.toInt(), m = 3 - k;
    // For k = 1 this says that λ3 = λ1 and λ3 ≠ λ2, so the eigenvectors for λ3 are orthogonal to
    // ξ2, and ξ3 is picked orthogonal to ξ1 in their plane. The twelve markers are filled by a
    // single arg call, in the order of the arguments; splitting it into chained calls would let
    // later ones search the text already inserted. A new marker needs its argument at the matching
    // position.
    return QStringLiteral(
               "这里 %1%11%2，它是 %9 的二重特征值。因为 %1%12%3，而实对称矩阵对应于不同特征值的特征向量是正交的，"
               "所以对应于 %1 的特征向量都与 %4 正交；又实对称矩阵的二重特征值恰有两个线性无关的特征向量，"
               "所以对应于 %2 的特征向量连同零向量恰好构成与 %4 正交的平面，%5 也在其中。"
               "为使 %10 成为正交矩阵，在这个平面中取与 %5 正交的向量作为 %6，它仍是对应于 %1 的特征向量。"
               "这样取的 %6 与 %7、%8 都正交，")
        .arg(l(3), l(k), l(m), xi(m), xi(k), xi(3), xi(1), xi(2), QuestionDocument::formulaHtml(QStringLiteral("A")),
             QuestionDocument::formulaHtml(QStringLiteral("Q")),
             // The relations in the formula face with its blanks, as the formulas around them.
             QuestionDocument::formulaHtml(QStringLiteral(" = ")),
             QuestionDocument::formulaHtml(QStringLiteral(" ≠ ")));
}

} // namespace

Frm5T14::Frm5T14() : WorkedAnswer(14, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q14.html"));
}
void Frm5T14::fill(const kinds::SymmetricMatrixQuestion &question)
{
    QHash<QString, QString> fields = kinds::workedFields(question);
    // The reason has to be added before showWorking, and it depends on the "repeated" field that
    // the working supplies; renaming that field would silently select the text for three different
    // eigenvalues.
    fields.insert(QStringLiteral("reason"), orthogonalityReason(fields.value(QStringLiteral("repeated"))));
    showWorking(fields);
}

Frm5T15::Frm5T15() : WorkedAnswer(15, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q15.html"));
}
void Frm5T15::fill(const kinds::PositiveDefiniteQuestion &question)
{
    const QHash<QString, QString> fields = kinds::workedFields(question);
    // An empty set of fields is the sign that no matrix has been drawn, so the working must return
    // at least one field for a drawn question.
    if (fields.isEmpty()) {
        // Opened before its paper is drawn: nothing to work on.
        Working->setTemplatePath(QStringLiteral(":/content/exams/chapter5/answers/q15_none.html"));
        showWorking({{QStringLiteral("notice"), QStringLiteral("尚未生成试卷")}});
        return;
    }
    showWorking(fields);
}

} // namespace exams
