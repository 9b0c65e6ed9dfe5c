#pragma once

// The exact arithmetic of the program: numeric reading, fraction texts,
// fraction matrices and polynomials.

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/numeric.h"
#include "arith/polynomial.h"
