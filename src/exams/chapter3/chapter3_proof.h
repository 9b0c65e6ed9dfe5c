#pragma once
// The three proof work areas of chapter-3 question 18, one per proof variant:
//   Frmch3t18_1  the cancellation law: AB = AC and A of full column rank give B = C
//                (19 statements);
//   Frmch3t182   A of full column rank gives R(AB) = R(B) (19 statements);
//   Frmch3t18_3  every parallelogram of the plane has an invertible linear map that
//                takes it onto a rectangle (7 statements).
// Each shows the chapter-3 paper's own statement order and submits into the order
// box of its variant.

#include "exams/proof/proof_work_area.h"

class QLineEdit;

namespace exams {

// The content folder of the proof work area of a variant (1..3).
QString chapter3ProofFolder(int variant);

class Chapter3ProofArea : public ProofWorkArea {
    Q_OBJECT
public:
    // variant 1..3.
    explicit Chapter3ProofArea(int variant);
    int variant() const { return variant_; }

protected:
    std::vector<int> statementOrder() const override;
    void writeAnswer(const QString &text) override;

private:
    int variant_;
};

class Frmch3t18_1 : public Chapter3ProofArea {
    Q_OBJECT
public:
    Frmch3t18_1() : Chapter3ProofArea(1) {}
};

class Frmch3t182 : public Chapter3ProofArea {
    Q_OBJECT
public:
    Frmch3t182() : Chapter3ProofArea(2) {}
};

class Frmch3t18_3 : public Chapter3ProofArea {
    Q_OBJECT
public:
    Frmch3t18_3() : Chapter3ProofArea(3) {}
};

} // namespace exams
