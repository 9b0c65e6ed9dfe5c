#pragma once
// Experiment 6's reading material: a stage-matrix model of an owl population.

#include "platform/form.h"

class QScrollArea;

namespace platform {
class DocumentView;
}

namespace experiments {

class Frms5yuedu : public platform::Form {
    Q_OBJECT
public:
    Frms5yuedu();
    void formLoad() override;

    platform::DocumentView *OLE3 = nullptr;
};

} // namespace experiments
