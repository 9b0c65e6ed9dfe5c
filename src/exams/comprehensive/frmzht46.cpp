/*
 * Shows the elimination working for template 46's drawn numbers in the chapter-4 question
 * document. showFrmzht46 passes the question and the opener, made of the paper key and the
 * caption, to openWorkedAnswer, and fill takes both the keys and the document fields from one
 * computed working.
 */
#include "exams/comprehensive/frmzht46.h"

#include "exams/chapter4/chapter4_computation_answers.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/kinds/chapter4/computation_working.h"

namespace exams {

Frmzht46::Frmzht46() : WorkedAnswer(15, 12945, 9900)
{
    setWindowTitle(QStringLiteral("综合题15题解答"));
    makeWorking(QStringLiteral(":/content/exams/chapter4/answers/q15.html"));
}

AnswerOpener Frmzht46::comprehensiveOpener() { return {comprehensivePaperKey(), QStringLiteral("综合题15题解答")}; }

void Frmzht46::fill(const kinds::ParameterRepresentationQuestion &question)
{
    const kinds::RepresentationWorking w = kinds::scaledRepresentationWorking(question.LabT3501);
    keys_ = w.LabT15Jd;
    showWorking(representationFields(question.LabT3501, w));
}

void showFrmzht46(const ComprehensivePaper &paper)
{
    openWorkedAnswer<Frmzht46>(paper.templates.t46.question, Frmzht46::comprehensiveOpener());
}

} // namespace exams
