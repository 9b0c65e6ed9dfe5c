#pragma once

// Polynomials in the letters a to z with fraction-text coefficients.

#include <array>
#include <string>
#include <string_view>

namespace arith {

// Exponents of the letters a..z at indexes 1..26 (index 0 unused).
using LetterExps = std::array<int, 27>;

// A polynomial of up to 30 terms, as a plain value. Only terms 1..TermCount are
// meaningful (slot 0 is never used).
//   Coef[t]: coefficient as a fraction text with an explicit sign ("+1", "-1/2");
//   Mono[t]: monomial text, the term's letters each repeated by its exponent and
//            sorted ("aab" for a^2b), empty for a constant; like terms have equal
//            Mono texts;
//   Exps[t][k]: exponent of letter k (1 = a .. 26 = z) in term t.
// The zero polynomial is one term with coefficient "0" and an empty monomial.
//
// A result that would need more than 30 terms, and a quotient that cannot be
// found within 30 terms, is OutOfRangePolynomial(): the constant kOutOfRange
// (written "9E99"), which never equals a correct key.
struct Polynomial {
    static constexpr int MaxTerms = 30;

    int TermCount = 0;
    std::array<std::string, MaxTerms + 1> Coef;
    std::array<std::string, MaxTerms + 1> Mono;
    std::array<LetterExps, MaxTerms + 1> Exps{};

    bool operator==(const Polynomial &other) const = default;
};

// The zero polynomial, and the constant that stands for a result out of range.
Polynomial ZeroPolynomial();
Polynomial OutOfRangePolynomial();

// Reads a polynomial from text such as "2a^2b-1/2c+3". Coefficients are kept as
// written (a one-character text that is not a letter keeps its character, "5",
// without a sign; the first term gets "+" when it reads positive), like terms
// are not combined, and the terms come back in canonical order. An empty or
// blank text gives the zero polynomial.
Polynomial PolyParse(std::string_view text);

// Display text of the terms in record order: "-1/2ab^2+3"; "0" when empty.
std::string PolyToText(const Polynomial &p);

// Puts the terms in canonical order (exponent rows descending, letter a most
// significant, the constant last), in place, and returns the sorted record.
Polynomial PolySortTerms(Polynomial &p);

// True exactly for the zero polynomial's form.
bool PolyIsZero(const Polynomial &p);

// P + Q, P * Q and the quotient of P by D (a remainder is dropped). P - Q is
// PolyAdd(P, PolyMul(Q, PolyParse("-1"))).
Polynomial PolyAdd(const Polynomial &P, const Polynomial &Q);
Polynomial PolyMul(const Polynomial &P, const Polynomial &Q);
Polynomial PolyDiv(const Polynomial &P, const Polynomial &D);

// True when monomial text a sorts before b by character codes, or equals it
// (a, aa, aab, ab, b).
bool MonoBefore(std::string_view a, std::string_view b);

// True when none of the 26 exponents is negative.
bool ExpsNonNegative(const LetterExps &exps);

// Counts of each letter a..z in the text (other characters ignored).
LetterExps CountLetters(std::string_view text);

// The characters of the text sorted by character code.
std::string SortLetters(std::string_view text);

// Monomial text: each letter a..z repeated by its exponent (negative counts as 0).
std::string MonoExpand(const LetterExps &exps);

// Display monomial: each letter with a nonzero exponent, followed by "^" and the
// exponent when it is 2 or more ("a^2b").
std::string MonoFromExps(const LetterExps &exps);

} // namespace arith
