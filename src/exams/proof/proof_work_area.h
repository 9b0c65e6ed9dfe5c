#pragma once
// The proof work area (every ProofWorkArea of the program).

#include "platform/form.h"

namespace exams {

class ProofWorkArea : public platform::Form {
    Q_OBJECT
public:
    ProofWorkArea();
};

} // namespace exams
