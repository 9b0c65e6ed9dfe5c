#include "arith/matrix.h"

#include "arith/exact.h"
#include "arith/fraction.h"
#include "arith/numeric.h"

namespace arith {

void FracRref(FracMatrix &, int, int) {}
void FracEchelon4x5(FracMatrix &) {}
int FracRank(const FracMatrix &, int, int) { return 0; }
void ZeroRowsDown(FracMatrix &, int, int) {}
std::string FracDeterminant(const FracMatrix &) { return "0"; }
void DeleteRowCol(FracMatrix &, int, int) {}
void Minor3x3(const FracMatrix &, int, int, IntMatrix &Q) { Q = IntMatrix(1, 2, 1, 2); }
std::int64_t Factorial(int) { return 1; }
void InitPermTable(PermState &state) { state = PermState{}; }

} // namespace arith
