#pragma once
// The proof work area of chapter-2 question 18: seven statements proving that a 2x2
// matrix with four nonzero entries and determinant 0 maps every plane figure onto a
// line through the origin. Its answer goes into the chapter-2 paper's proof box.

#include "exams/proof/proof_work_area.h"

namespace exams {

// The content folder of the chapter's proof work area.
QString chapter2ProofFolder();

class Frmch2t18 : public ProofWorkArea {
    Q_OBJECT
public:
    Frmch2t18();

protected:
    // The chapter-2 paper's own copy of the order, so that a proof drawn since by
    // another test cannot change what this window shows.
    std::vector<int> statementOrder() const override;
    void writeAnswer(const QString &text) override;
};

} // namespace exams
