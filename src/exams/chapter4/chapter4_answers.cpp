/*
 * Ten answer windows share one pattern: the constructor names the HTML document of its question,
 * and fill turns the question it is handed into named fields and shows the document with them. The
 * classes add no data of their own and do no mathematics here. The working comes from
 * kinds::workedFields, so a change to an explanation belongs there or in the HTML.
 */
#include "exams/chapter4/chapter4_answers.h"

#include "exams/kinds/chapter4/working.h"

namespace exams {

Frm4T1::Frm4T1() : WorkedAnswer(1, 10500, 3000)
{
    // The leading ":/" makes this a Qt resource path, looked up at run time: a wrong name still
    // compiles. File numbers are padded to two digits, q01 up to q10.
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q01.html"));
}
// workedFields is overloaded, and the parameter's type picks the working. The type here, in the
// header's base class and in the override must therefore stay the same.
void Frm4T1::fill(const kinds::DependenceStatementQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T2::Frm4T2() : WorkedAnswer(2, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q02.html"));
}
void Frm4T2::fill(const kinds::RankStatementQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T3::Frm4T3() : WorkedAnswer(3, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q03.html"));
}
void Frm4T3::fill(const kinds::SolutionPairQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T4::Frm4T4() : WorkedAnswer(4, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q04.html"));
}
void Frm4T4::fill(const kinds::SolutionStatementQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T5::Frm4T5() : WorkedAnswer(5, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q05.html"));
}
void Frm4T5::fill(const kinds::ThreeVectorBasisQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T6::Frm4T6() : WorkedAnswer(6, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q06.html"));
}
void Frm4T6::fill(const kinds::VectorCombinationQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T7::Frm4T7() : WorkedAnswer(7, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q07.html"));
}
void Frm4T7::fill(const kinds::DependentParameterQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T8::Frm4T8() : WorkedAnswer(8, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q08.html"));
}
void Frm4T8::fill(const kinds::SolutionsDifferenceQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T9::Frm4T9() : WorkedAnswer(9, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q09.html"));
}
void Frm4T9::fill(const kinds::SolutionSpaceDimensionQuestion &question) { showWorking(kinds::workedFields(question)); }

Frm4T10::Frm4T10() : WorkedAnswer(10, 10500, 3000)
{
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q10.html"));
}
void Frm4T10::fill(const kinds::RedundantEquationsQuestion &question) { showWorking(kinds::workedFields(question)); }

} // namespace exams
