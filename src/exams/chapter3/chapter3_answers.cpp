/*
 * Shows the worked answers of chapter 3 by filling one HTML document per question with computed
 * values. Each constructor names its document through makeWorking; each fill then turns a question
 * into field values with workedFields and hands them to showWorking. The windows hold no
 * arithmetic or layout of their own, so a change to the steps belongs in workedFields and a change
 * to the wording in the document.
 */
#include "exams/chapter3/chapter3_answers.h"

#include "exams/kinds/chapter3/working.h"

namespace exams {

// The question number and the document name are given separately and must be kept in step: 1 goes
// with q01.html.
Frm3T1::Frm3T1() : WorkedAnswer(1, 11070, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q01.html"));
}
// The kind's type selects which workedFields applies, so a new kind needs its own before its
// window can be filled.
void Frm3T1::fill(const kinds::ElementaryOperationsQuestion &question) { showWorking(workedFields(question)); }

// Unlike the chapter-2 answers, no comprehensive template number is passed, even though this
// window also serves one.
Frm3T2::Frm3T2() : WorkedAnswer(2, 11130, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q02.html"));
}
void Frm3T2::fill(const kinds::ReducibleFormQuestion &question) { showWorking(workedFields(question)); }

Frm3T3::Frm3T3() : WorkedAnswer(3, 11070, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q03.html"));
}
void Frm3T3::fill(const kinds::ElementaryProductQuestion &question) { showWorking(workedFields(question)); }

Frm3T4::Frm3T4() : WorkedAnswer(4, 11145, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q04.html"));
}
void Frm3T4::fill(const kinds::MinorRankQuestion &question) { showWorking(workedFields(question)); }

Frm3T5::Frm3T5() : WorkedAnswer(5, 11100, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q05.html"));
}
// Works only from the question it is given, so a copy from either paper can be shown.
void Frm3T5::fill(const kinds::NonzeroSolutionQuestion &question) { showWorking(workedFields(question)); }

Frm3T6::Frm3T6() : WorkedAnswer(6, 11145, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q06.html"));
}
void Frm3T6::fill(const kinds::EquivalentRankQuestion &question) { showWorking(workedFields(question)); }

Frm3T7::Frm3T7() : WorkedAnswer(7, 11130, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q07.html"));
}
void Frm3T7::fill(const kinds::SolvabilityConditionQuestion &question) { showWorking(workedFields(question)); }

Frm3T8::Frm3T8() : WorkedAnswer(8, 11145, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q08.html"));
}
void Frm3T8::fill(const kinds::ElementaryMatrixQuestion &question) { showWorking(workedFields(question)); }

Frm3T9::Frm3T9() : WorkedAnswer(9, 11145, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q09.html"));
}
void Frm3T9::fill(const kinds::RankBoundQuestion &question) { showWorking(workedFields(question)); }

// Document numbers have two digits, so from here on no leading zero is needed.
Frm3T10::Frm3T10() : WorkedAnswer(10, 11115, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q10.html"));
}
void Frm3T10::fill(const kinds::MinorCountQuestion &question) { showWorking(workedFields(question)); }

Frm3T11::Frm3T11() : WorkedAnswer(11, 11175, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q11.html"));
}
void Frm3T11::fill(const kinds::ReducedFormQuestion &question) { showWorking(workedFields(question)); }

Frm3T12::Frm3T12() : WorkedAnswer(12, 11130, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q12.html"));
}
void Frm3T12::fill(const kinds::EchelonRankQuestion &question) { showWorking(workedFields(question)); }

Frm3T13::Frm3T13() : WorkedAnswer(13, 11130, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q13.html"));
}
void Frm3T13::fill(const kinds::RowInverseQuestion &question) { showWorking(workedFields(question)); }

Frm3T14::Frm3T14() : WorkedAnswer(14, 11220, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q14.html"));
}
void Frm3T14::fill(const kinds::RowMatrixEquationQuestion &question) { showWorking(workedFields(question)); }

Frm3T15::Frm3T15() : WorkedAnswer(15, 11175, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter3/answers/q15.html"));
}
// The field names that workedFields produces have to match those in q15.html, as with each
// document here.
void Frm3T15::fill(const kinds::GeneralSolutionQuestion &question) { showWorking(workedFields(question)); }

} // namespace exams
