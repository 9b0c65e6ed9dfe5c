/*
 * Builds the worked answer windows for questions 1 to 11 of chapter 5. Each constructor gives the
 * base class the question's number and loads that question's HTML working, and fill later turns a
 * question into named fields and shows the working with them. The windows keep no question of
 * their own here, so what appears depends on the last fill.
 */
#include "exams/chapter5/frm5t_answers.h"

namespace exams {

Frm5T1::Frm5T1() : WorkedAnswer(1, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q01.html"));
}
// The comprehensive paper opens this window too, for its template 12, so the working has to come
// from the argument and not from a chapter 5 paper.
void Frm5T1::fill(const kinds::Chapter5Statement<1> &question) { showWorking(kinds::workedFields(question)); }

Frm5T2::Frm5T2() : WorkedAnswer(2, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q02.html"));
}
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
// From here on each question has a named type instead of a numbered Chapter5Statement. The
// argument's type selects the workedFields overload, so it must belong to the same question as the
// HTML loaded above.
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
// Template 29 of the comprehensive paper is also explained here, captioned by its number there and
// not by 10.
void Frm5T10::fill(const kinds::RankTwoFormQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm5T11::Frm5T11() : WorkedAnswer(11, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter5/answers/q11.html"));
}
void Frm5T11::fill(const kinds::EigenvectorQuestion &question) { showWorking(kinds::workedFields(question)); }

} // namespace exams
