#pragma once
// Exact arithmetic includes only itself.
#include "arith/other.h"
