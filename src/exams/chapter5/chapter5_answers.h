#pragma once
// The worked answers of chapter-5 questions ("第N题解答").
//
// Questions 1 to 5 (and comprehensive templates 12 to 16) are true/false statements:
// each window lists the conclusions of its topic, marks the one that decides the drawn
// statement and names it in the closing sentence with the verdict. Each shows one
// document, content/exams/chapter5/answers/qNN.html, filled with the kind's working;
// so do the fill-in questions 6 to 10 and the computation questions 11 to 15, which
// work their answer out on the data of the question they are handed (the working is
// kinds::workedFields beside each kind; that of questions 12 to 15 is in
// kinds/chapter5/computation_working.cpp). The paper offers "解　答" on all fifteen
// (kChapter5WorkedAnswers). Frm5T13 reuses question 11's working on its A and the
// columns of P; Frm5T14 adds why its third eigenvector is orthogonal (the `repeated`
// field says when λ3 repeats a given eigenvalue); Frm5T15 shows
// positiveDefiniteWorking's key, or "尚未生成试卷" for a question without a drawn
// matrix. Forms and polynomials write a coefficient of ±1 as its sign alone.

#include "exams/answer_form.h"
#include "exams/chapter5/chapter5_paper.h"

namespace exams {

// Question 1 (and comprehensive template 12): orthogonality.
class Frm5T1 : public WorkedAnswer<kinds::Chapter5Statement<1>> {
public:
    Frm5T1();
    void fill(const kinds::Chapter5Statement<1> &question) override;
};

// Question 2 (and comprehensive template 13): orthogonal matrices.
class Frm5T2 : public WorkedAnswer<kinds::Chapter5Statement<2>> {
public:
    Frm5T2();
    void fill(const kinds::Chapter5Statement<2> &question) override;
};

// Question 3 (and comprehensive template 14): eigenvalues and eigenvectors.
class Frm5T3 : public WorkedAnswer<kinds::Chapter5Statement<3>> {
public:
    Frm5T3();
    void fill(const kinds::Chapter5Statement<3> &question) override;
};

// Question 4 (and comprehensive template 15): similar matrices.
class Frm5T4 : public WorkedAnswer<kinds::Chapter5Statement<4>> {
public:
    Frm5T4();
    void fill(const kinds::Chapter5Statement<4> &question) override;
};

// Question 5 (and comprehensive template 16): quadratic forms and positive definiteness.
class Frm5T5 : public WorkedAnswer<kinds::Chapter5Statement<5>> {
public:
    Frm5T5();
    void fill(const kinds::Chapter5Statement<5> &question) override;
};

// Question 6: the t that makes two vectors orthogonal.
class Frm5T6 : public WorkedAnswer<kinds::OrthogonalityQuestion> {
public:
    Frm5T6();
    void fill(const kinds::OrthogonalityQuestion &question) override;
};

// Question 7: the determinant from the eigenvalues.
class Frm5T7 : public WorkedAnswer<kinds::EigenProductQuestion> {
public:
    Frm5T7();
    void fill(const kinds::EigenProductQuestion &question) override;
};

// Question 8: the determinant of a matrix polynomial from the eigenvalues.
class Frm5T8 : public WorkedAnswer<kinds::MatrixPolynomialQuestion> {
public:
    Frm5T8();
    void fill(const kinds::MatrixPolynomialQuestion &question) override;
};

// Question 9: the matrix of a quadratic form.
class Frm5T9 : public WorkedAnswer<kinds::QuadraticMatrixQuestion> {
public:
    Frm5T9();
    void fill(const kinds::QuadraticMatrixQuestion &question) override;
};

// Question 10 (and comprehensive template 29): the coefficient that gives a form rank 2.
class Frm5T10 : public WorkedAnswer<kinds::RankTwoFormQuestion> {
public:
    Frm5T10();
    void fill(const kinds::RankTwoFormQuestion &question) override;
};

// Question 11 (and comprehensive template 41): eigenvalues and eigenvectors.
class Frm5T11 : public WorkedAnswer<kinds::EigenvectorQuestion> {
public:
    Frm5T11();
    void fill(const kinds::EigenvectorQuestion &question) override;
};

// Question 12 (and comprehensive template 42): the unknowns of two similar matrices
// from their characteristic polynomials.
class Frm5T12 : public WorkedAnswer<kinds::SimilarityQuestion> {
public:
    Frm5T12();
    void fill(const kinds::SimilarityQuestion &question) override;
};

// Question 13 (and comprehensive template 43): a diagonalisation.
class Frm5T13 : public WorkedAnswer<kinds::DiagonaliseQuestion> {
public:
    Frm5T13();
    void fill(const kinds::DiagonaliseQuestion &question) override;
};

// Question 14 (and comprehensive template 44): a symmetric matrix from its eigenvalues
// and two eigenvectors. Says why the third eigenvector is taken orthogonal to the two,
// also when its eigenvalue repeats one of theirs.
class Frm5T14 : public WorkedAnswer<kinds::SymmetricMatrixQuestion> {
public:
    Frm5T14();
    void fill(const kinds::SymmetricMatrixQuestion &question) override;
};

// Question 15 (and comprehensive template 45): the range of a that makes the form
// positive definite, by leading principal minors; its "key" field is the question's
// key. A question without a drawn matrix shows "尚未生成试卷".
class Frm5T15 : public WorkedAnswer<kinds::PositiveDefiniteQuestion> {
public:
    Frm5T15();
    void fill(const kinds::PositiveDefiniteQuestion &question) override;
};

} // namespace exams
