#pragma once
// The worked answers of chapter-1 questions 1 to 15.
//
// Each is one member of a small family: a window of the designed size that shows one
// document, content/exams/chapter1/answers/qNN.html, whose fields the member fills
// from the working its question's kind computed on the paper (the rule explained,
// then the steps with this paper's numbers). The members differ only in their
// question, their size and which fields they fill.
//
// Questions 3, 4, 6, 8, 10 and 11 are also templates 1, 2, 17, 18, 19 and 30 of
// the comprehensive paper; with that template's flag set the window explains the
// comprehensive paper, and while that paper is not open it explains the chapter
// paper, as every worked answer does.

#include "exams/answer_form.h"
#include "exams/chapter1/chapter1_paper.h"

#include <QHash>
#include <QString>

namespace exams {

class QuestionDocument;

class Chapter1WorkedAnswer : public AnswerForm {
    Q_OBJECT
public:
    Chapter1WorkedAnswer(int questionNumber, int comprehensiveTemplate, int widthTwips, int heightTwips);

    // The document that shows the worked answer.
    QuestionDocument *Working = nullptr;
    // The fields it was filled with (what the student reads, by name).
    const QHash<QString, QString> &shownFields() const { return shown_; }

protected:
    bool showChapterAnswer() final;
    // The fields of the document for the paper.
    virtual QHash<QString, QString> fields(const Chapter1Paper &paper) const = 0;

private:
    QHash<QString, QString> shown_;
};

#define KESTRUM_CHAPTER1_ANSWER(Name)                                                                                 \
    class Name : public Chapter1WorkedAnswer {                                                                         \
    public:                                                                                                            \
        Name();                                                                                                        \
                                                                                                                       \
    protected:                                                                                                         \
        QHash<QString, QString> fields(const Chapter1Paper &paper) const override;                                    \
    };

KESTRUM_CHAPTER1_ANSWER(Form1)   // question 1: parity of a permutation
KESTRUM_CHAPTER1_ANSWER(Form2)   // question 2: the diagonal rule
KESTRUM_CHAPTER1_ANSWER(Form3)   // question 3: rows and cofactors
KESTRUM_CHAPTER1_ANSWER(Form4)   // question 4: a homogeneous system
KESTRUM_CHAPTER1_ANSWER(Form5)   // question 5: row and column operations
KESTRUM_CHAPTER1_ANSWER(Form6)   // question 6: inversions, element by element
KESTRUM_CHAPTER1_ANSWER(Form7)   // question 7: number of terms
KESTRUM_CHAPTER1_ANSWER(Form8)   // question 8: sign of a term
KESTRUM_CHAPTER1_ANSWER(Form9)   // question 9: a cofactor
KESTRUM_CHAPTER1_ANSWER(Frm1T10) // question 10: equal diagonal, equal off-diagonal
KESTRUM_CHAPTER1_ANSWER(Form10)  // question 11: expansion after one transformation
KESTRUM_CHAPTER1_ANSWER(Form11)  // question 12: Cramer's rule
KESTRUM_CHAPTER1_ANSWER(Form12)  // question 13: the terms that reach x^4
KESTRUM_CHAPTER1_ANSWER(Frm1T14) // question 14: the sum of the minors of a row
KESTRUM_CHAPTER1_ANSWER(Frm1T15) // question 15: when the system has nonzero solutions

#undef KESTRUM_CHAPTER1_ANSWER

} // namespace exams
