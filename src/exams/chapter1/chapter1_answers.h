#pragma once
// The worked answers of chapter-1 questions 1 to 15.
//
// Each shows one document, content/exams/chapter1/answers/qNN.html, whose fields it
// fills from the working its question's kind computes (the rule explained, then the
// steps with the question's numbers).
//
// Questions 3, 4, 6, 8, 10 and 11 are also templates 1, 2, 17, 18, 19 and 30 of the
// comprehensive paper, whose opener hands these windows its own copy of the kind.

#include "exams/answer_form.h"
#include "exams/chapter1/chapter1_paper.h"

namespace exams {

// Question 1: parity of a permutation.
class Form1 : public WorkedAnswer<kinds::PermutationParityQuestion> {
public:
    Form1();
    void fill(const kinds::PermutationParityQuestion &question) override;
};

// Question 2: the diagonal rule.
class Form2 : public WorkedAnswer<kinds::DiagonalRuleQuestion> {
public:
    Form2();
    void fill(const kinds::DiagonalRuleQuestion &question) override;
};

// Question 3 (and comprehensive template 1): rows and cofactors.
class Form3 : public WorkedAnswer<kinds::CofactorSumQuestion> {
public:
    Form3();
    void fill(const kinds::CofactorSumQuestion &question) override;
};

// Question 4 (and comprehensive template 2): a homogeneous system.
class Form4 : public WorkedAnswer<kinds::HomogeneousSystemQuestion> {
public:
    Form4();
    void fill(const kinds::HomogeneousSystemQuestion &question) override;
};

// Question 5: row and column operations.
class Form5 : public WorkedAnswer<kinds::RowColumnOperationQuestion> {
public:
    Form5();
    void fill(const kinds::RowColumnOperationQuestion &question) override;
};

// Question 6 (and comprehensive template 17): inversions, element by element.
class Form6 : public WorkedAnswer<kinds::InversionCountQuestion> {
public:
    Form6();
    void fill(const kinds::InversionCountQuestion &question) override;
};

// Question 7: number of terms.
class Form7 : public WorkedAnswer<kinds::TermCountQuestion> {
public:
    Form7();
    void fill(const kinds::TermCountQuestion &question) override;
};

// Question 8 (and comprehensive template 18): sign of a term.
class Form8 : public WorkedAnswer<kinds::TermSignQuestion> {
public:
    Form8();
    void fill(const kinds::TermSignQuestion &question) override;
};

// Question 9: a cofactor.
class Form9 : public WorkedAnswer<kinds::CofactorQuestion> {
public:
    Form9();
    void fill(const kinds::CofactorQuestion &question) override;
};

// Question 10 (and comprehensive template 19): equal diagonal, equal off-diagonal.
class Frm1T10 : public WorkedAnswer<kinds::EqualEntriesQuestion> {
public:
    Frm1T10();
    void fill(const kinds::EqualEntriesQuestion &question) override;
};

// Question 11 (and comprehensive template 30): expansion after one transformation.
class Form10 : public WorkedAnswer<kinds::DeterminantExpansionQuestion> {
public:
    Form10();
    void fill(const kinds::DeterminantExpansionQuestion &question) override;
};

// Question 12: Cramer's rule.
class Form11 : public WorkedAnswer<kinds::CramerSystemQuestion> {
public:
    Form11();
    void fill(const kinds::CramerSystemQuestion &question) override;
};

// Question 13: the terms that reach x^4.
class Form12 : public WorkedAnswer<kinds::PolynomialDegreeQuestion> {
public:
    Form12();
    void fill(const kinds::PolynomialDegreeQuestion &question) override;
};

// Question 14: the sum of the minors of a row.
class Frm1T14 : public WorkedAnswer<kinds::MinorSumQuestion> {
public:
    Frm1T14();
    void fill(const kinds::MinorSumQuestion &question) override;
};

// Question 15: when the system has nonzero solutions.
class Frm1T15 : public WorkedAnswer<kinds::EigenvalueSystemQuestion> {
public:
    Frm1T15();
    void fill(const kinds::EigenvalueSystemQuestion &question) override;
};

} // namespace exams
