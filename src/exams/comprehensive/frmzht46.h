#pragma once
// Template 46's worked answer (chapter-4 question 15 on the comprehensive paper).

#include "exams/answer_form.h"
#include "exams/kinds/chapter4/computation.h"

namespace exams {

struct ComprehensivePaper;

// Opens (or brings forward) Frmzht46 explaining this paper's template 46.
void showFrmzht46(const ComprehensivePaper &paper);

// The worked answer of template 46, captioned "综合题15题解答" whatever the question's
// number: question 15's document with the last row of the elimination multiplied by
// the second pivot (kinds::scaledRepresentationWorking: the same roots and keys as the
// scorer's). It explains the paper's own instance and unloads itself when the
// comprehensive paper is drawn anew.
class Frmzht46 : public WorkedAnswer<kinds::ParameterRepresentationQuestion> {
public:
    Frmzht46();
    void fill(const kinds::ParameterRepresentationQuestion &question) override;
    // The keys of the instance it explains ("a=a0", "b<>b0", "a<>a0", "a=a0", "b=b0").
    const platform::FixedArray<QString, 0, 4> &LabT15Jd() const { return keys_; }

    static AnswerOpener comprehensiveOpener();

private:
    platform::FixedArray<QString, 0, 4> keys_;
};

} // namespace exams
