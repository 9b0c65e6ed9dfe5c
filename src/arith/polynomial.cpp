#include "arith/polynomial.h"

#include "arith/exact.h"
#include "arith/fraction.h"
#include "arith/numeric.h"

namespace arith {

Polynomial ZeroPolynomial() { Polynomial p; p.TermCount = 1; p.Coef[1] = "0"; return p; }
Polynomial OutOfRangePolynomial() { Polynomial p; p.TermCount = 1; p.Coef[1] = "+"; p.Coef[1] += kOutOfRange; return p; }
Polynomial PolyParse(std::string_view) { return ZeroPolynomial(); }
std::string PolyToText(const Polynomial &) { return "0"; }
Polynomial PolySortTerms(Polynomial &p) { return p; }
bool PolyIsZero(const Polynomial &p) { return p.TermCount == 1 && p.Coef[1] == "0" && p.Mono[1].empty(); }
Polynomial PolyAdd(const Polynomial &P, const Polynomial &) { return P; }
Polynomial PolyMul(const Polynomial &P, const Polynomial &) { return P; }
Polynomial PolyDiv(const Polynomial &P, const Polynomial &) { return P; }
bool MonoBefore(std::string_view a, std::string_view b) { return a <= b; }
bool ExpsNonNegative(const LetterExps &) { return true; }
LetterExps CountLetters(std::string_view) { return {}; }
std::string SortLetters(std::string_view t) { return std::string(t); }
std::string MonoExpand(const LetterExps &) { return {}; }
std::string MonoFromExps(const LetterExps &) { return {}; }

} // namespace arith
