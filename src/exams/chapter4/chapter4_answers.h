#pragma once
// The worked answers of chapter-4 questions 1 to 10 ("第N题解答").
//
// Each shows one document, content/exams/chapter4/answers/qNN.html, filled with the
// kind's working (kinds::workedFields in exams/kinds/chapter4/working.h). The
// true/false questions 1, 2 and 4 list the conclusions of their topic and highlight
// the one that decides the drawn statement; the others work the answer out on the
// drawn numbers. Every member explains the question its opener hands it, so the
// comprehensive paper opens the same windows with its own copies of the kinds.

#include "exams/answer_form.h"
#include "exams/kinds/chapter4/fill_in.h"
#include "exams/kinds/chapter4/true_false.h"

namespace exams {

// Question 1 (and comprehensive template 8): linear dependence and representation.
class Frm4T1 : public WorkedAnswer<kinds::DependenceStatementQuestion> {
public:
    Frm4T1();
    void fill(const kinds::DependenceStatementQuestion &question) override;
};

// Question 2 (and comprehensive template 9): the rank of a vector set.
class Frm4T2 : public WorkedAnswer<kinds::RankStatementQuestion> {
public:
    Frm4T2();
    void fill(const kinds::RankStatementQuestion &question) override;
};

// Question 3: two solutions of a rank-2 homogeneous system as its general solution.
class Frm4T3 : public WorkedAnswer<kinds::SolutionPairQuestion> {
public:
    Frm4T3();
    void fill(const kinds::SolutionPairQuestion &question) override;
};

// Question 4 (and comprehensive template 10): the solutions of Ax = 0 and Ax = b.
class Frm4T4 : public WorkedAnswer<kinds::SolutionStatementQuestion> {
public:
    Frm4T4();
    void fill(const kinds::SolutionStatementQuestion &question) override;
};

// Question 5 (and comprehensive template 11): three vectors as a basis, decided by
// their determinant.
class Frm4T5 : public WorkedAnswer<kinds::ThreeVectorBasisQuestion> {
public:
    Frm4T5();
    void fill(const kinds::ThreeVectorBasisQuestion &question) override;
};

// Question 6: a linear combination of three vectors.
class Frm4T6 : public WorkedAnswer<kinds::VectorCombinationQuestion> {
public:
    Frm4T6();
    void fill(const kinds::VectorCombinationQuestion &question) override;
};

// Question 7 (and comprehensive template 25): the parameter that makes three vectors
// dependent.
class Frm4T7 : public WorkedAnswer<kinds::DependentParameterQuestion> {
public:
    Frm4T7();
    void fill(const kinds::DependentParameterQuestion &question) override;
};

// Question 8 (and comprehensive template 26): the general solution from three solutions.
class Frm4T8 : public WorkedAnswer<kinds::SolutionsDifferenceQuestion> {
public:
    Frm4T8();
    void fill(const kinds::SolutionsDifferenceQuestion &question) override;
};

// Question 9 (and comprehensive template 27): the dimension of a solution space.
class Frm4T9 : public WorkedAnswer<kinds::SolutionSpaceDimensionQuestion> {
public:
    Frm4T9();
    void fill(const kinds::SolutionSpaceDimensionQuestion &question) override;
};

// Question 10: the number of redundant equations.
class Frm4T10 : public WorkedAnswer<kinds::RedundantEquationsQuestion> {
public:
    Frm4T10();
    void fill(const kinds::RedundantEquationsQuestion &question) override;
};

} // namespace exams
