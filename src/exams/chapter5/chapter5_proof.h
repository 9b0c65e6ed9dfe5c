#pragma once
// The five proof work areas of chapter-5 question 18, one per proof variant:
//   Frmch5T18_1  the drawn matrix A is diagonalisable (12 statements: by three
//                distinct eigenvalues, or by a double eigenvalue of geometric
//                multiplicity 2; two decoys with drawn wrong eigenvalues);
//   Frmch5T18_2  the drawn symmetric A is positive definite (15 statements: by the
//                eigenvalues and the inertia index, or by the leading principal minors);
//   Frmch5T18_3  AB and BA: similar when A is invertible, with the same eigenvalues,
//                similar to one diagonal matrix when AB has n distinct eigenvalues
//                (20 statements, the drawn proposition's proof only);
//   Frmch5T18_4  A² + cA + dE = O with distinct roots a, b makes A diagonalisable
//                (9 statements);
//   Frmch5T18_5  A² + 2kA + (k² - 1)E = O makes A + kE invertible, or |A*| = |A|ⁿ⁻¹
//                (12 statements, the drawn proposition's proof only).
// Each is a ProofWorkArea with the chapter's parameters: the statements' numbers are
// the fields of their documents, filled from the paper when the window is made; the
// decoy eigenvalues are drawn then, different from the true ones.

#include "exams/proof/proof_work_area.h"

namespace exams {

struct Chapter5Paper;

// The parameters of variant v's work area on the given paper (nullptr: no paper).
ProofMember chapter5ProofMember(int variant, const Chapter5Paper *paper);
// The content folder of the work area of a variant (1..5).
QString chapter5ProofFolder(int variant);
// The texts of variant v's documents on the paper (decoys drawn from platform::Rnd()).
QHash<QString, QString> chapter5ProofFields(int variant, const Chapter5Paper &paper);

class Chapter5ProofArea : public ProofWorkArea {
    Q_OBJECT
public:
    explicit Chapter5ProofArea(int variant);
    int variant() const { return variant_; }

protected:
    std::vector<int> statementOrder() const override;
    void writeAnswer(const QString &text) override;

private:
    int variant_;
};

class Frmch5T18_1 : public Chapter5ProofArea {
    Q_OBJECT
public:
    Frmch5T18_1() : Chapter5ProofArea(1) {}
};
class Frmch5T18_2 : public Chapter5ProofArea {
    Q_OBJECT
public:
    Frmch5T18_2() : Chapter5ProofArea(2) {}
};
class Frmch5T18_3 : public Chapter5ProofArea {
    Q_OBJECT
public:
    Frmch5T18_3() : Chapter5ProofArea(3) {}
};
class Frmch5T18_4 : public Chapter5ProofArea {
    Q_OBJECT
public:
    Frmch5T18_4() : Chapter5ProofArea(4) {}
};
class Frmch5T18_5 : public Chapter5ProofArea {
    Q_OBJECT
public:
    Frmch5T18_5() : Chapter5ProofArea(5) {}
};

} // namespace exams
