#pragma once
// The proof work areas of chapter 4's question 18 ("证明题操作区"), members of the
// ProofWorkArea family:
//   Frmch4T18_1  β1, β2, β3 expressed by α1, α2, α3 through the paper's invertible
//                relation matrix have the same linear dependence (19 statements; the
//                matrix K, its determinant and a wrong determinant drawn at each load
//                stand in the statements);
//   Frmch4T18_2  α1, α2, α3 dependent and α2, α3, α4 independent: α1 is a combination
//                of α2, α3 and α4 is not one of α1, α2, α3 (25 statements);
//   Frmch4T18_3  A of full column rank and AB = C: Bx = 0 and Cx = 0 have the same
//                solutions (19 statements);
//   Frmch4T18_4  three independent particular solutions give the general solution
//                c1(η_u − η_p) + c2(η_v − η_p) + η_q (20 statements with the paper's
//                subscripts);
//   Frmch4T18_5  variants 5 to 7, three rank propositions sharing 19 statements: the
//                heading and the answer box are the drawn variant's, and the statements
//                of variant 5 show the paper's numbers a and b (filled in before the
//                statements are measured).
// Each shows its statements in the order the paper drew for it (kept for the paper, so
// reopening the window shows the same order) and writes the submitted numbers into the
// paper's proof box of its variant.

#include "exams/proof/proof_work_area.h"

namespace exams {

struct Chapter4Paper;
namespace kinds {
struct Chapter4ProofQuestion;
}

// Variant 1's three relations "β1 = −3α1 − α2 − α3" as the paper and the work area's
// heading both show them (fields relation(0..2), rich text in the formula face).
QHash<QString, QString> chapter4RelationFields(const kinds::Chapter4ProofQuestion &proof);

// The texts of the {{…}} fields of work area `area` (1, 4 or 5) on the paper: the
// relation matrix, its determinant and a wrong determinant (drawn from platform::Rnd()
// at each call) for area 1, the subscripts for area 4, a and b for area 5. Empty for
// a paper of another variant.
QHash<QString, QString> chapter4ProofAreaFields(int area, const Chapter4Paper &paper);

// The parameters of the work area of proof variant `variant` on the given paper
// (nullptr: no paper; a paper of another variant fills no numbers).
ProofMember chapter4ProofMember(int variant, const Chapter4Paper *paper);
// The content folder of the work area of a variant (1..7).
QString chapter4ProofFolder(int variant);

class Chapter4ProofArea : public ProofWorkArea {
    Q_OBJECT
public:
    // The work area of proof variant `variant` (1 to 4; 5 for variants 5 to 7).
    explicit Chapter4ProofArea(int variant);
    // The variant whose proof the area shows (for the shared area, the paper's variant
    // when it loaded).
    int variant() const { return variant_; }

protected:
    std::vector<int> statementOrder() const override;
    void writeAnswer(const QString &text) override;

    int variant_;
};

class Frmch4T18_1 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_1() : Chapter4ProofArea(1) {}
};

class Frmch4T18_2 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_2() : Chapter4ProofArea(2) {}
};

class Frmch4T18_3 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_3() : Chapter4ProofArea(3) {}
};

class Frmch4T18_4 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_4() : Chapter4ProofArea(4) {}
};

class Frmch4T18_5 : public Chapter4ProofArea {
    Q_OBJECT
public:
    Frmch4T18_5();
};

} // namespace exams
