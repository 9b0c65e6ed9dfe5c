/*
 * Checks the polynomial routines from text to text: PolyParse builds a record, an operation works
 * on it, and PolyToText renders the result for comparison. Where the stored form matters, termsOf
 * lists the coefficients and monomials and also checks the exponent rows against them. Terms are
 * numbered from 1 and a record holds at most thirty; results that do not fit are expected to be
 * the out-of-range polynomial.
 */
#include "arith/fraction.h"
#include "arith/polynomial.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using arith::Polynomial;
using TermList = std::vector<std::pair<std::string, std::string>>;

// The terms of a record as (coefficient, monomial text), checking on the way
// that every exponent row matches its monomial.
TermList termsOf(const Polynomial &p)
{
    // The check inside is non-fatal: googletest's fatal assertions cannot be used in a function
    // that returns a value, and going on shows every term that disagrees.
    TermList terms;
    for (int t = 1; t <= p.TermCount; ++t) {
        const auto index = static_cast<std::size_t>(t);
        EXPECT_EQ(p.Exps[index], arith::CountLetters(p.Mono[index])) << "term " << t;
        terms.emplace_back(p.Coef[index], p.Mono[index]);
    }
    return terms;
}

// The stored terms and the display are separate because they differ: "25" is stored as "+25" but
// shown without the sign.
struct ParseCase {
    const char *text;
    TermList terms;
    const char *display;
};

TEST(PolyParse, EdgeCases)
{
    // Parsing sorts letters and terms but does not merge: "3-a" becomes -1 a, then +3, while "a+a"
    // stays two terms. A one-character constant such as "5" keeps its bare text, and longer ones
    // get a sign. A lone blank is likewise stored as it is, yet shown as 0.
    const ParseCase cases[] = {
        {"5", {{"5", ""}}, "5"},
        {"25", {{"+25", ""}}, "25"},
        {"0", {{"0", ""}}, "0"},
        {"x", {{"+1", "x"}}, "x"},
        {"ba", {{"+1", "ab"}}, "ab"},
        {"3-a", {{"-1", "a"}, {"+3", ""}}, "-a+3"},
        {"2-a^2b+b^3", {{"-1", "aab"}, {"+1", "bbb"}, {"+2", ""}}, "-a^2b+b^3+2"},
        {"a+a", {{"+1", "a"}, {"+1", "a"}}, "a+a"},
        {"a-b+2-c", {{"+1", "a"}, {"-1", "b"}, {"-1", "c"}, {"+2", ""}}, "a-b-c+2"},
        {"y^12-1", {{"+1", "yyyyyyyyyyyy"}, {"-1", ""}}, "y^12-1"},
        {"1/2x^2+x", {{"+1/2", "xx"}, {"+1", "x"}}, "1/2x^2+x"},
        {"-a", {{"-1", "a"}}, "-a"},
        // Coefficients stay as written.
        {"+2/4a", {{"+2/4", "a"}}, "2/4a"},
        {"2a-b", {{"+2", "a"}, {"-1", "b"}}, "2a-b"},
        {"a^2b^3", {{"+1", "aabbb"}}, "a^2b^3"},
        {"a^1", {{"+1", "a"}}, "a"},
        {"-1", {{"-1", ""}}, "-1"},
        {"-5", {{"-5", ""}}, "-5"},
        // Blanks around the text change nothing; one character is judged untrimmed.
        {"  3-a  ", {{"-1", "a"}, {"+3", ""}}, "-a+3"},
        {" ", {{" ", ""}}, "0"},
        // Outside the syntax: still a record, never a crash.
        {"", {{"0", ""}}, "0"},
        {"   ", {{"0", ""}}, "0"},
        {"a+", {{"+1", "a"}, {"0", ""}}, "a0"},
        {"a^0b", {{"+1", "b"}}, "b"},
    };
    for (const auto &c : cases) {
        const Polynomial p = arith::PolyParse(c.text);
        EXPECT_EQ(termsOf(p), c.terms) << '"' << c.text << '"';
        EXPECT_EQ(arith::PolyToText(p), c.display) << '"' << c.text << '"';
    }
    EXPECT_TRUE(arith::PolyIsZero(arith::PolyParse("0")));
    // A zero coefficient on a letter is not the zero polynomial; that takes the constant 0.
    EXPECT_FALSE(arith::PolyIsZero(arith::PolyParse("0a")));
}

TEST(PolyParse, TooManyTermsOrTooLargeAPowerIsOutOfRange)
{
    // Equal terms are not merged in parsing, so thirty times "+a" fills the record exactly and one
    // more overflows it.
    std::string thirty;
    std::string thirtyOne;
    for (int i = 0; i < 30; ++i)
        thirty += "+a";
    thirtyOne = thirty + "+a";
    EXPECT_EQ(arith::PolyParse(thirty).TermCount, 30);
    EXPECT_EQ(arith::PolyParse(thirtyOne), arith::OutOfRangePolynomial());
    EXPECT_EQ(arith::PolyToText(arith::PolyParse(thirtyOne)), std::string(arith::kOutOfRange));
    EXPECT_EQ(arith::PolyParse("a^1000"), arith::OutOfRangePolynomial());
    // The first index is the term, the second the letter, with a as 1. The largest power accepted
    // is 999.
    EXPECT_EQ(arith::PolyParse("a^999").Exps[1][1], 999);
    EXPECT_EQ(arith::PolyParse("a^150").Exps[1][1], 150);
    // The out-of-range text reads back as itself.
    EXPECT_EQ(arith::PolyToText(arith::PolyParse(arith::kOutOfRange)), std::string(arith::kOutOfRange));
}

TEST(PolyToText, CompletesAFinalUnitConstant)
{
    // A unit coefficient is normally left out of the display, as in "a"; without a monomial the 1
    // has to be written, or "a+1" would end in a bare sign.
    Polynomial p = arith::PolyParse("a+1");
    EXPECT_EQ(arith::PolyToText(p), "a+1");
    p = arith::PolyParse("a-1");
    EXPECT_EQ(arith::PolyToText(p), "a-1");
    Polynomial empty;
    EXPECT_EQ(arith::PolyToText(empty), "0");
    // The display is made from the exponents, not from the monomial text.
    p = arith::PolyParse("ab");
    // Letter 3 is c. Only the exponent row is changed, so the record disagrees with its monomial
    // text "ab" on purpose.
    p.Exps[1][3] = 2;
    EXPECT_EQ(arith::PolyToText(p), "abc^2");
}

TEST(PolySortTerms, OrdersByExponentRows)
{
    Polynomial p;
    // The record is filled by hand because PolyParse would already have sorted it. Its three
    // parallel arrays must be set together for every term.
    const TermList input = {{"+1", "b"}, {"+1", "aa"}, {"+1", "ab"}, {"+7", ""}, {"+1", "a"}};
    p.TermCount = static_cast<int>(input.size());
    for (std::size_t t = 0; t < input.size(); ++t) {
        p.Coef[t + 1] = input[t].first;
        p.Mono[t + 1] = input[t].second;
        p.Exps[t + 1] = arith::CountLetters(input[t].second);
    }
    // Rows compare letter by letter with the larger exponent first, so "ab" comes before "a" and
    // the constant goes last. The argument is sorted in place as well as returned, which is why p
    // is checked too.
    const Polynomial sorted = arith::PolySortTerms(p);
    const TermList expected = {{"+1", "aa"}, {"+1", "ab"}, {"+1", "a"}, {"+1", "b"}, {"+7", ""}};
    EXPECT_EQ(termsOf(sorted), expected);
    EXPECT_EQ(termsOf(p), expected);
}

TEST(PolyHelpers, Monomials)
{
    EXPECT_EQ(arith::SortLetters("cba"), "abc");
    EXPECT_EQ(arith::SortLetters(""), "");
    EXPECT_EQ(arith::SortLetters("zyxwvutsrqponmlkjihgfedcbazyxwvutsrqponmlkjihgfedcba"),
              "aabbccddeeffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz");
    // Only letters are counted; "^2" and "3" are passed over. A power therefore has to be spelled
    // out as "aa" before counting.
    arith::LetterExps e = arith::CountLetters("a^2b3z");
    EXPECT_EQ(e[1], 1);
    EXPECT_EQ(e[2], 1);
    EXPECT_EQ(e[26], 1);
    e = arith::CountLetters("aab");
    EXPECT_EQ(arith::MonoExpand(e), "aab");
    EXPECT_EQ(arith::MonoFromExps(e), "a^2b");
    e[1] = 12;
    EXPECT_EQ(arith::MonoFromExps(e), "a^12b");
    EXPECT_TRUE(arith::ExpsNonNegative(e));
    // A negative exponent on the letter e fails the test for non-negative exponents and adds
    // nothing to the expanded text.
    e[5] = -1;
    EXPECT_FALSE(arith::ExpsNonNegative(e));
    EXPECT_EQ(arith::MonoExpand(e), std::string(12, 'a') + "b");

    // The list is in ascending text order, and a monomial counts as before itself, hence i <= j.
    // This differs from PolySortTerms, which puts "aa" ahead of "a" and the constant last.
    const char *order[] = {"", "a", "aa", "aab", "ab", "b"};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        for (std::size_t j = 0; j < std::size(order); ++j)
            EXPECT_EQ(arith::MonoBefore(order[i], order[j]), i <= j) << order[i] << " " << order[j];
    }
}

// Operands and expected display for the sum, product and quotient tables.
struct ArithmeticCase {
    const char *left;
    const char *right;
    const char *display;
};

TEST(PolyAdd, EdgeCases)
{
    // Terms that cancel are dropped, as with 1/3 - 1/3. In "a+a" plus "a" the new term joins only
    // the first match, which gives "2a+a".
    const ArithmeticCase cases[] = {
        {"a", "-a", "0"},
        {"a+b", "-a", "b"},
        {"2a+1", "3", "2a+4"},
        {"a", "5", "a+5"},
        {"0", "5", "5"},
        {"a", "b", "a+b"},
        {"a^2+2ab+b^2", "-2ab", "a^2+b^2"},
        {"1/2a+1/3", "1/2a-1/3", "a"},
        {"x^2-1", "1", "x^2"},
        {"a+a", "a", "2a+a"},
    };
    for (const auto &c : cases) {
        const Polynomial sum = arith::PolyAdd(arith::PolyParse(c.left), arith::PolyParse(c.right));
        EXPECT_EQ(arith::PolyToText(sum), c.display) << c.left << " + " << c.right;
        // Called just for its check of the exponent rows; the list is not needed.
        termsOf(sum);
    }
    // A zero sum is the zero polynomial.
    EXPECT_TRUE(arith::PolyIsZero(arith::PolyAdd(arith::PolyParse("a"), arith::PolyParse("-a"))));
    // The constant of a one-character text is signed in a sum.
    const Polynomial withFive = arith::PolyAdd(arith::PolyParse("a"), arith::PolyParse("5"));
    // The sum stores "+5" although the operand held "5". Adding to zero, below, skips that and
    // keeps "5".
    EXPECT_EQ(termsOf(withFive), (TermList{{"+1", "a"}, {"+5", ""}}));
    // Adding to zero returns the other record unchanged.
    EXPECT_EQ(arith::PolyAdd(arith::PolyParse("0"), arith::PolyParse("5")), arith::PolyParse("5"));
    // a + b, then + b: the unit coefficient is "+1", the sum 2.
    const Polynomial ab = arith::PolyAdd(arith::PolyParse("a"), arith::PolyParse("b"));
    EXPECT_EQ(termsOf(ab), (TermList{{"+1", "a"}, {"+1", "b"}}));
    EXPECT_EQ(arith::PolyToText(arith::PolyAdd(ab, arith::PolyParse("b"))), "a+2b");
}

TEST(PolyAdd, MoreThanThirtyTermsIsOutOfRange)
{
    std::string left;
    std::string right;
    // Twenty powers of a and twenty of b share no monomial, so the sum would need 40 terms.
    for (int i = 0; i < 20; ++i) {
        left += "+a^" + std::to_string(i + 1);
        right += "+b^" + std::to_string(i + 1);
    }
    EXPECT_EQ(arith::PolyParse(left).TermCount, 20);
    EXPECT_EQ(arith::PolyAdd(arith::PolyParse(left), arith::PolyParse(right)), arith::OutOfRangePolynomial());
}

TEST(PolyMul, EdgeCases)
{
    // In the second case nine products shrink to three terms: the y^3 and y pairs cancel, and 1 -
    // 1 + 1 leaves a single y^2.
    const ArithmeticCase cases[] = {
        {"a+b", "a-b", "a^2-b^2"}, {"y^2+y+1", "y^2-y+1", "y^4+y^2+1"},
        {"x", "0", "0"},           {"2a", "1/2a", "a^2"},
        {"a-1", "a+1", "a^2-1"},   {"3", "-1", "-3"},
        {"ab", "ba", "a^2b^2"},    {"1/2x-1/3", "6", "3x-2"},
    };
    for (const auto &c : cases) {
        const Polynomial product = arith::PolyMul(arith::PolyParse(c.left), arith::PolyParse(c.right));
        EXPECT_EQ(arith::PolyToText(product), c.display) << c.left << " * " << c.right;
        termsOf(product);
    }
    const Polynomial square = arith::PolyMul(arith::PolyParse("2a"), arith::PolyParse("1/2a"));
    EXPECT_EQ(termsOf(square), (TermList{{"+1", "aa"}}));
    EXPECT_TRUE(arith::PolyIsZero(arith::PolyMul(arith::PolyParse("x"), arith::PolyParse("0"))));
}

TEST(PolyMul, ProductsBeyondThirtyCombineBeforeTheLimit)
{
    // 6 x 6 = 36 products, but only 11 distinct monomials.
    const Polynomial p = arith::PolyParse("x^5+x^4+x^3+x^2+x+1");
    // Exponents run from 0 to 10, and x^5 is reached in six ways, which gives its coefficient 6.
    // Counting the 36 products against the limit before combining them would wrongly reject this.
    const Polynomial square = arith::PolyMul(p, p);
    EXPECT_EQ(arith::PolyToText(square), "x^10+2x^9+3x^8+4x^7+5x^6+6x^5+5x^4+4x^3+3x^2+2x+1");
    // 36 distinct products do not fit.
    const Polynomial q = arith::PolyParse("a+b+c+d+e+f");
    // The factors have no letter in common, so nothing combines.
    const Polynomial r = arith::PolyParse("g+h+i+j+k+l");
    EXPECT_EQ(arith::PolyMul(q, r), arith::OutOfRangePolynomial());
}

TEST(PolyMul, CoefficientsBeyondTheRangeAreMarked)
{
    const Polynomial big = arith::PolyParse("65536a");
    // 65536 times 65536 is 4294967296, beyond the range. Only the coefficient is replaced by the
    // out-of-range text, behind its sign; the term itself stays.
    const Polynomial product = arith::PolyMul(big, big);
    EXPECT_EQ(product.Coef[1], std::string("+").append(arith::kOutOfRange));
    EXPECT_NE(arith::PolyToText(product).find(arith::kOutOfRange), std::string::npos);
}

TEST(PolyDiv, EdgeCases)
{
    // The remainder is dropped: "a^2+1" by "a" gives a, and "b" by "a" gives 0. Quotient
    // coefficients may be fractions, as 3 divided by 2/3 is 9/2.
    const ArithmeticCase cases[] = {
        {"a^2-1", "a-1", "a+1"},
        {"a^2+1", "a", "a"},
        {"6a+3", "3", "2a+1"},
        {"3a^2+2a", "2/3a", "9/2a+3"},
        {"0", "a", "0"},
        {"b", "a", "0"},
        {"a^3-b^3", "a-b", "a^2+ab+b^2"},
        {"x^2+3x+2", "x+2", "x+1"},
        {"2x^2-x", "-1/2", "-4x^2+2x"},
        {"a^2b+ab^2", "ab", "a+b"},
    };
    for (const auto &c : cases) {
        const Polynomial quotient = arith::PolyDiv(arith::PolyParse(c.left), arith::PolyParse(c.right));
        EXPECT_EQ(arith::PolyToText(quotient), c.display) << c.left << " / " << c.right;
        termsOf(quotient);
    }
    // A polynomial divided by itself is 1 even for "a+a", whose division by "a" is out of range in
    // the next test.
    for (const char *text : {"a", "a^2-2ab+3", "5", "1/2x-y", "a+a"}) {
        const Polynomial x = arith::PolyParse(text);
        EXPECT_EQ(termsOf(arith::PolyDiv(x, x)), (TermList{{"+1", ""}})) << text;
    }
    EXPECT_TRUE(arith::PolyIsZero(arith::PolyDiv(arith::PolyParse("0"), arith::PolyParse("a"))));
    EXPECT_TRUE(arith::PolyIsZero(arith::PolyDiv(arith::PolyParse("b"), arith::PolyParse("a"))));
    // A constant divisor keeps the dividend's terms and their order.
    const Polynomial halves = arith::PolyDiv(arith::PolyParse("6a+3"), arith::PolyParse("3"));
    EXPECT_EQ(termsOf(halves), (TermList{{"+2", "a"}, {"+1", ""}}));
}

TEST(PolyDiv, AlwaysEndsWithinTheRecord)
{
    // Leading terms that can never cancel, quotients of more than 30 terms and
    // zero divisors all end, with the out-of-range polynomial.
    const std::pair<const char *, const char *> cases[] = {
        {"a+a", "a"}, {"a+a", "a+1"}, {"a", "0a+1"}, {"a^2", "0"}, {"a", "0/5"}, {"a^31-1", "a-1"}, {"9E99a", "a"},
    };
    for (const auto &[left, right] : cases) {
        const Polynomial quotient = arith::PolyDiv(arith::PolyParse(left), arith::PolyParse(right));
        EXPECT_EQ(quotient, arith::OutOfRangePolynomial()) << left << " / " << right;
    }
    // Thirty quotient terms still fit.
    const Polynomial q = arith::PolyDiv(arith::PolyParse("a^30-1"), arith::PolyParse("a-1"));
    EXPECT_EQ(q.TermCount, 30);
    EXPECT_EQ(arith::PolyToText(q).substr(0, 13), "a^29+a^28+a^2");
    // A divisor whose leading term is not first (not canonical) still ends.
    Polynomial d = arith::PolyParse("a+b");
    // All three arrays are swapped together, so each term stays consistent and only the order
    // becomes b, a.
    std::swap(d.Coef[1], d.Coef[2]);
    std::swap(d.Mono[1], d.Mono[2]);
    std::swap(d.Exps[1], d.Exps[2]);
    const Polynomial odd = arith::PolyDiv(arith::PolyParse("a^2+2ab+b^2"), d);
    // Only the size is checked, since no particular quotient is expected for such a divisor.
    EXPECT_LE(odd.TermCount, Polynomial::MaxTerms);
}

} // namespace
