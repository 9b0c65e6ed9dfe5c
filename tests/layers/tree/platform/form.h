#pragma once
#include "arith/number.h"
