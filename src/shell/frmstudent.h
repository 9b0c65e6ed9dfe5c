#pragma once
// The student home window.

#include "shell/placeholder.h"

namespace shell {

class FrmStudent : public PlaceholderForm {
    Q_OBJECT
public:
    FrmStudent();
};

} // namespace shell
