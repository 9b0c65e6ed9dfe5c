/*
 * Parses an arbitrary text, writes it out, parses that again and combines both polynomials,
 * checking the records on the way.
 */
#include "arith/polynomial.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Terms are stored from index 1 to TermCount. Each exponent must equal the letter count of its
// monomial.
void checkRecord(const arith::Polynomial &p, const char *what)
{
    fuzzcheck::require(p.TermCount >= 0 && p.TermCount <= arith::Polynomial::MaxTerms, what);
    for (int t = 1; t <= p.TermCount; ++t) {
        const auto index = static_cast<std::size_t>(t);
        fuzzcheck::require(p.Exps[index] == arith::CountLetters(p.Mono[index]), what, p.Mono[index]);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    arith::Polynomial p = arith::PolyParse(text);
    checkRecord(p, "PolyParse keeps exponents and monomials in step");
    const std::string shown = arith::PolyToText(p);
    fuzzcheck::require(!shown.empty(), "PolyToText writes something");
    arith::Polynomial again = arith::PolyParse(shown);
    checkRecord(again, "PolyParse of PolyToText");
    arith::Polynomial sorted = arith::PolySortTerms(p);
    // Equality holds only if the call reordered p itself, so the sum and product below work on the
    // sorted terms.
    fuzzcheck::require(sorted == p, "PolySortTerms sorts in place");
    checkRecord(arith::PolyAdd(p, again), "PolyAdd");
    checkRecord(arith::PolyMul(p, again), "PolyMul");
    return 0;
}
