#pragma once
#include "arith/number.h"
#include "platform/form.h"
