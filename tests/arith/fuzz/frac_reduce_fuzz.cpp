/*
 * Feeds one arbitrary text to the reading functions and checks that FracReduce is idempotent and
 * keeps the value.
 */
#include "arith/fraction.h"
#include "arith/numeric.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const std::string reduced = arith::FracReduce(text);
    // A text without "/" is only trimmed, so normal form is required just for the others.
    if (text.find('/') != std::string::npos)
        fuzzcheck::require(fuzzcheck::isNormalForm(reduced), "FracReduce of a text with / is in normal form", reduced);
    fuzzcheck::require(arith::FracReduce(reduced) == reduced, "FracReduce is idempotent", reduced);
    // The results are dropped; these calls only have to return without crashing.
    arith::NumericValue(text);
    arith::NumericRounded(text);
    arith::FracNum(text);
    arith::FracDen(text);
    // Reducing changes no value: multiplying by 1 gives the same normal form.
    const std::string once = arith::FracMul(text, "1");
    fuzzcheck::require(fuzzcheck::isNormalForm(once), "FracMul is in normal form", once);
    fuzzcheck::require(arith::FracMul(reduced, "1") == once || text.find('/') == std::string::npos,
                       "FracReduce keeps the value", once);
    return 0;
}
