#pragma once
// The administrator home window.

#include "shell/placeholder.h"

namespace shell {

class FrmManage : public PlaceholderForm {
    Q_OBJECT
public:
    FrmManage();
};

} // namespace shell
