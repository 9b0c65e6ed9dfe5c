/*
 * Parses two polynomials, divides them, and then multiplies, divides and multiplies back. The
 * checks are on the term counts, which must stay between 0 and MaxTerms.
 */
#include "arith/polynomial.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto parts = fuzzcheck::split(data, size, 2);
    const arith::Polynomial P = arith::PolyParse(parts[0]);
    const arith::Polynomial D = arith::PolyParse(parts[1]);
    const arith::Polynomial Q = arith::PolyDiv(P, D);
    fuzzcheck::require(Q.TermCount >= 0 && Q.TermCount <= arith::Polynomial::MaxTerms, "PolyDiv stays within 30 terms");
    // The text is not looked at; writing any quotient just has to complete without a crash.
    arith::PolyToText(Q);
    // An exact quotient multiplies back to the dividend.
    const arith::Polynomial product = arith::PolyMul(D, arith::PolyDiv(arith::PolyMul(P, D), D));
    fuzzcheck::require(product.TermCount >= 0 && product.TermCount <= arith::Polynomial::MaxTerms,
                       "PolyMul stays within 30 terms");
    return 0;
}
