#pragma once
// The worked answers of chapter-3 questions 1 to 15 ("第N题解答").
//
// Each shows one document, content/exams/chapter3/answers/qNN.html, that states the
// rule and then works the question out; its fields are the kind's working
// (workedFields, chapter3_working.h). Questions 2, 4, 5, 6, 7, 9, 11, 12, 14 and 15
// are also templates of the comprehensive paper, whose opener hands these windows its
// own copy of the kind.

#include "exams/answer_form.h"
#include "exams/chapter3/chapter3_paper.h"

namespace exams {

// Question 1.
class Frm3T1 : public WorkedAnswer<kinds::ElementaryOperationsQuestion> {
public:
    Frm3T1();
    void fill(const kinds::ElementaryOperationsQuestion &question) override;
};

// Question 2 (and comprehensive template 5).
class Frm3T2 : public WorkedAnswer<kinds::ReducibleFormQuestion> {
public:
    Frm3T2();
    void fill(const kinds::ReducibleFormQuestion &question) override;
};

// Question 3.
class Frm3T3 : public WorkedAnswer<kinds::ElementaryProductQuestion> {
public:
    Frm3T3();
    void fill(const kinds::ElementaryProductQuestion &question) override;
};

// Question 4 (and comprehensive template 6).
class Frm3T4 : public WorkedAnswer<kinds::MinorRankQuestion> {
public:
    Frm3T4();
    void fill(const kinds::MinorRankQuestion &question) override;
};

// Question 5 (and comprehensive template 7).
class Frm3T5 : public WorkedAnswer<kinds::NonzeroSolutionQuestion> {
public:
    Frm3T5();
    void fill(const kinds::NonzeroSolutionQuestion &question) override;
};

// Question 6 (and comprehensive template 22).
class Frm3T6 : public WorkedAnswer<kinds::EquivalentRankQuestion> {
public:
    Frm3T6();
    void fill(const kinds::EquivalentRankQuestion &question) override;
};

// Question 7 (and comprehensive template 23).
class Frm3T7 : public WorkedAnswer<kinds::SolvabilityConditionQuestion> {
public:
    Frm3T7();
    void fill(const kinds::SolvabilityConditionQuestion &question) override;
};

// Question 8.
class Frm3T8 : public WorkedAnswer<kinds::ElementaryMatrixQuestion> {
public:
    Frm3T8();
    void fill(const kinds::ElementaryMatrixQuestion &question) override;
};

// Question 9 (and comprehensive template 24).
class Frm3T9 : public WorkedAnswer<kinds::RankBoundQuestion> {
public:
    Frm3T9();
    void fill(const kinds::RankBoundQuestion &question) override;
};

// Question 10.
class Frm3T10 : public WorkedAnswer<kinds::MinorCountQuestion> {
public:
    Frm3T10();
    void fill(const kinds::MinorCountQuestion &question) override;
};

// Question 11 (and comprehensive template 34).
class Frm3T11 : public WorkedAnswer<kinds::ReducedFormQuestion> {
public:
    Frm3T11();
    void fill(const kinds::ReducedFormQuestion &question) override;
};

// Question 12 (and comprehensive template 35).
class Frm3T12 : public WorkedAnswer<kinds::EchelonRankQuestion> {
public:
    Frm3T12();
    void fill(const kinds::EchelonRankQuestion &question) override;
};

// Question 13.
class Frm3T13 : public WorkedAnswer<kinds::RowInverseQuestion> {
public:
    Frm3T13();
    void fill(const kinds::RowInverseQuestion &question) override;
};

// Question 14 (and comprehensive template 36).
class Frm3T14 : public WorkedAnswer<kinds::RowMatrixEquationQuestion> {
public:
    Frm3T14();
    void fill(const kinds::RowMatrixEquationQuestion &question) override;
};

// Question 15 (and comprehensive template 37).
class Frm3T15 : public WorkedAnswer<kinds::GeneralSolutionQuestion> {
public:
    Frm3T15();
    void fill(const kinds::GeneralSolutionQuestion &question) override;
};

} // namespace exams
