#pragma once
// The chapter-2 test window (being built).

#include "shell/placeholder.h"

namespace exams {

KESTRUM_PLACEHOLDER(Form20, QStringLiteral("线性代数第2章自测题"))

} // namespace exams
