#pragma once
// The proof work areas of chapter 4's question 18 ("证明题操作区"), members of the
// ProofWorkArea family:
//   Frmch4T18_3  A of full column rank and AB = C: Bx = 0 and Cx = 0 have the same
//                solutions (19 statements);
//   Frmch4T18_5  variants 5 to 7, three rank propositions sharing 19 statements: the
//                heading and the answer box are the drawn variant's, and the statements
//                of variant 5 show the paper's numbers a and b (filled in before the
//                statements are measured).
// Each shows its statements in the order the paper drew for it (kept for the paper, so
// reopening the window shows the same order) and writes the submitted numbers into the
// paper's proof box of its variant.

#include "exams/proof/proof_work_area.h"

namespace exams {

class Chapter4ProofArea : public ProofWorkArea {
    Q_OBJECT
public:
    // The work area of proof variant `variant` (3; 5 for variants 5 to 7).
    explicit Chapter4ProofArea(int variant);
    // The variant whose proof the area shows (for the shared area, the paper's variant
    // when it loaded).
    int variant() const { return variant_; }

protected:
    std::vector<int> statementOrder() const override;
    void writeAnswer(const QString &text) override;

    int variant_;
};

class Frmch4T18_3 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_3() : Chapter4ProofArea(3) {}
};

class Frmch4T18_5 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_5();
};

} // namespace exams
