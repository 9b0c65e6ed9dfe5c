#pragma once
// The worked-answer window of one question (every AnswerForm of the program).
//
// A worked answer is computed once, while the window loads, from the paper that
// the student has just sat, and the window keeps what it showed until it is
// unloaded. Windows that also explain a question of the comprehensive paper
// choose their paper when they load, by the question's flag in
// shell::shared().ComprehensiveAnswerFlags.

#include "platform/form.h"

namespace exams {

class AnswerForm : public platform::Form {
    Q_OBJECT
public:
    // questionNumber is the question on the chapter paper; comprehensiveTemplate the
    // template of the comprehensive paper that the window also explains (0 for none).
    AnswerForm(int questionNumber, int comprehensiveTemplate = 0);

    int questionNumber() const { return questionNumber_; }
    int comprehensiveTemplate() const { return comprehensiveTemplate_; }

    void formLoad() override;

protected:
    // Fills the window from the chapter paper; false when that paper is not loaded.
    virtual bool showChapterAnswer() { return true; }

private:
    int questionNumber_;
    int comprehensiveTemplate_;
};

} // namespace exams
