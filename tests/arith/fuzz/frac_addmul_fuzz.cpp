/*
 * Splits the input into three texts and checks algebraic laws of FracAddMul and FracMul on them:
 * normal form, commuting factors, and adding then subtracting the same product.
 */
#include "arith/fraction.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto parts = fuzzcheck::split(data, size, 3);
    const std::string &a = parts[0];
    const std::string &b = parts[1];
    const std::string &c = parts[2];
    const std::string sum = arith::FracAddMul(a, b, c);
    fuzzcheck::require(fuzzcheck::isNormalForm(sum), "FracAddMul is in normal form", sum);
    fuzzcheck::require(arith::FracAddMul(a, c, b) == sum, "the product in FracAddMul commutes", sum);
    const std::string product = arith::FracMul(b, c);
    fuzzcheck::require(fuzzcheck::isNormalForm(product), "FracMul is in normal form", product);
    fuzzcheck::require(arith::FracMul(c, b) == product, "FracMul commutes", product);
    // Adding and taking away again gives the addend back, unless the range was left.
    const std::string back = arith::FracAddMul(sum, product, "-1");
    // The addend is compared as a + 0 * 0, since the raw text need not be in normal form while
    // both results are.
    if (sum != arith::kOutOfRange && product != arith::kOutOfRange)
        fuzzcheck::require(back == arith::FracAddMul(a, "0", "0"), "a + bc - bc = a", back);
    return 0;
}
