#pragma once
// A question kind includes only kinds, the platform and arithmetic.
#include "arith/number.h"
#include "exams/kinds/chapter2/working.h"
#include "platform/form.h"
