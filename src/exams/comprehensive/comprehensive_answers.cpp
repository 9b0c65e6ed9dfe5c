#include "exams/comprehensive/comprehensive_answers.h"

#include "exams/answer_form.h"
#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter2/answers/question12.h"
#include "exams/chapter2/answers/question13.h"
#include "exams/chapter2/answers/question14.h"
#include "exams/chapter2/answers/question3.h"
#include "exams/chapter2/answers/question4.h"
#include "exams/chapter2/answers/question7.h"
#include "exams/chapter2/answers/question9.h"
#include "exams/chapter3/chapter3_answers.h"
#include "exams/chapter4/chapter4_answers.h"
#include "exams/chapter4/chapter4_computation_answers.h"
#include "exams/chapter5/chapter5_answers.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/comprehensive/elementary_bank_answer.h"
#include "exams/comprehensive/frmzht46.h"

namespace exams {

namespace {

using comprehensive::Templates;

// Opens Member on the question when there is one (a paper is given); either way the
// template has a worked answer.
template <class Member> bool answer(const typename Member::Kind *question, int number)
{
    if (question)
        openWorkedAnswer<Member>(*question, AnswerOpener::comprehensive(comprehensivePaperKey(), number));
    return true;
}

// The table from template to worked answer. Without a paper it only tells whether
// template k has one; with a paper it opens it on that paper's own question k.
bool workedAnswerOf(const ComprehensivePaper *paper, int k)
{
    const Templates *t = paper ? &paper->templates : nullptr;
    const int n = paper && k >= 1 && k <= kTemplateCount ? paper->composition.questionNumber(k) : 0;
    // The question a template poses (its chapter kind), or nullptr without a paper.
    const auto q = [t](auto member) { return t ? &(t->*member).question : nullptr; };
    switch (k) {
    case 1:
        return answer<Form3>(q(&Templates::t1), n);
    case 2:
        return answer<Form4>(q(&Templates::t2), n);
    case 3:
        return answer<Frm2T3>(q(&Templates::t3), n);
    case 4:
        return answer<Frm2T4>(q(&Templates::t4), n);
    case 5:
        // The paper's own bank: its own worked answer.
        return answer<ElementaryBankAnswer>(t ? &t->t5 : nullptr, n);
    case 6:
        return answer<Frm3T4>(q(&Templates::t6), n);
    case 7:
        return answer<Frm3T5>(q(&Templates::t7), n);
    case 8:
        return answer<Frm4T1>(q(&Templates::t8), n);
    case 9:
        return answer<Frm4T2>(q(&Templates::t9), n);
    case 10:
        return answer<Frm4T4>(q(&Templates::t10), n);
    case 11:
        return answer<Frm4T5>(q(&Templates::t11), n);
    case 12:
        return answer<Frm5T1>(q(&Templates::t12), n);
    case 13:
        return answer<Frm5T2>(q(&Templates::t13), n);
    case 14:
        return answer<Frm5T3>(q(&Templates::t14), n);
    case 15:
        return answer<Frm5T4>(q(&Templates::t15), n);
    case 16:
        return answer<Frm5T5>(q(&Templates::t16), n);
    case 17:
        return answer<Form6>(q(&Templates::t17), n);
    case 18:
        return answer<Form8>(q(&Templates::t18), n);
    case 19:
        return answer<Frm1T10>(q(&Templates::t19), n);
    case 20:
        return answer<Frm2T7>(q(&Templates::t20), n);
    case 21:
        return answer<Frm2T9>(q(&Templates::t21), n);
    case 22:
        return answer<Frm3T6>(q(&Templates::t22), n);
    case 23:
        return answer<Frm3T7>(q(&Templates::t23), n);
    case 24:
        return answer<Frm3T9>(q(&Templates::t24), n);
    case 25:
        return answer<Frm4T7>(q(&Templates::t25), n);
    case 26:
        return answer<Frm4T8>(q(&Templates::t26), n);
    case 27:
        return answer<Frm4T9>(q(&Templates::t27), n);
    case 28:
        return answer<Frm5T8>(q(&Templates::t28), n);
    case 29:
        return answer<Frm5T10>(q(&Templates::t29), n);
    case 30:
        return answer<Form10>(q(&Templates::t30), n);
    case 31:
        return answer<Frm2T12>(q(&Templates::t31), n);
    case 32: {
        // Chapter 2's question posed the other way round: A is shown and B asked for.
        if (!t)
            return answer<Frm2T13>(nullptr, n);
        kinds::ShiftedInverseQuestion posed = t->t32.question;
        posed.lettersExchanged = true;
        return answer<Frm2T13>(&posed, n);
    }
    case 33: {
        // The equation as this paper shows it (a zero E term left out).
        if (!t)
            return answer<Frm2T14>(nullptr, n);
        kinds::PolynomialInverseQuestion posed = t->t33.question;
        posed.LabT21403 = t->t33.LabzhT33()(0);
        return answer<Frm2T14>(&posed, n);
    }
    case 34:
        return answer<Frm3T11>(q(&Templates::t34), n);
    case 35:
        return answer<Frm3T12>(q(&Templates::t35), n);
    case 36:
        return answer<Frm3T14>(q(&Templates::t36), n);
    case 37:
        return answer<Frm3T15>(q(&Templates::t37), n);
    case 38:
        return answer<Frm4T11>(q(&Templates::t38), n);
    case 39:
        return answer<Frm4T12>(q(&Templates::t39), n);
    case 40:
        return answer<Frm4T13>(q(&Templates::t40), n);
    case 41:
        return answer<Frm5T11>(q(&Templates::t41), n);
    case 42:
        return answer<Frm5T12>(q(&Templates::t42), n);
    case 43:
        return answer<Frm5T13>(q(&Templates::t43), n);
    case 44:
        return answer<Frm5T14>(q(&Templates::t44), n);
    case 45:
        return answer<Frm5T15>(q(&Templates::t45), n);
    case 46:
        // Its own window, under its own caption whatever the question's number.
        if (paper)
            showFrmzht46(*paper);
        return true;
    default:
        return false;
    }
}

} // namespace

bool comprehensiveWorkedAnswerBuilt(int k) { return workedAnswerOf(nullptr, k); }

void showComprehensiveWorkedAnswer(const ComprehensivePaper &paper, int k)
{
    // Only a question of this paper has a number to be explained under.
    if (k < 1 || k > kTemplateCount || !paper.composition.TemplateOnPaper(k))
        return;
    workedAnswerOf(&paper, k);
}

} // namespace exams
