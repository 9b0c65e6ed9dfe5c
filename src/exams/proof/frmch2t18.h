#pragma once
// The proof work area of chapter-2 question 18.

#include "exams/proof/proof_work_area.h"

namespace exams {

class Frmch2t18 : public ProofWorkArea {
    Q_OBJECT
public:
    Frmch2t18();
};

} // namespace exams
