#pragma once
// The worked answers of chapter-3 questions 1 to 15 ("第N题解答").
//
// Every one is the same window: one document that states the rule and then works the
// drawn question out, its fields filled from the chapter-3 paper on show
// (chapter3WorkedFields). The windows of questions 2, 4, 5, 6, 7, 9, 11, 12, 14 and 15
// also explain a template of the comprehensive paper and choose their paper by its
// flag when they load; while there is no comprehensive paper to read, they show the
// chapter paper.

#include "exams/answer_form.h"

namespace exams {

class QuestionDocument;

class Chapter3Answer : public AnswerForm {
    Q_OBJECT
public:
    Chapter3Answer(int question, int comprehensiveTemplate, int widthTwips);
    QuestionDocument *Worked = nullptr;

protected:
    bool showChapterAnswer() override;

};

#define KESTRUM_CHAPTER3_ANSWER(Name, question, templ, width)                                                         \
    class Name : public Chapter3Answer {                                                                               \
    public:                                                                                                            \
        Name() : Chapter3Answer(question, templ, width) {}                                                             \
    };
KESTRUM_CHAPTER3_ANSWER(Frm3T1, 1, 0, 11070)
KESTRUM_CHAPTER3_ANSWER(Frm3T2, 2, 5, 11130)
KESTRUM_CHAPTER3_ANSWER(Frm3T3, 3, 0, 11070)
KESTRUM_CHAPTER3_ANSWER(Frm3T4, 4, 6, 11145)
KESTRUM_CHAPTER3_ANSWER(Frm3T5, 5, 7, 11100)
KESTRUM_CHAPTER3_ANSWER(Frm3T6, 6, 22, 11145)
KESTRUM_CHAPTER3_ANSWER(Frm3T7, 7, 23, 11130)
KESTRUM_CHAPTER3_ANSWER(Frm3T8, 8, 0, 11145)
KESTRUM_CHAPTER3_ANSWER(Frm3T9, 9, 24, 11145)
KESTRUM_CHAPTER3_ANSWER(Frm3T10, 10, 0, 11115)
KESTRUM_CHAPTER3_ANSWER(Frm3T11, 11, 34, 11175)
KESTRUM_CHAPTER3_ANSWER(Frm3T12, 12, 35, 11130)
KESTRUM_CHAPTER3_ANSWER(Frm3T13, 13, 0, 11130)
KESTRUM_CHAPTER3_ANSWER(Frm3T14, 14, 36, 11220)
KESTRUM_CHAPTER3_ANSWER(Frm3T15, 15, 37, 11175)
#undef KESTRUM_CHAPTER3_ANSWER


} // namespace exams
