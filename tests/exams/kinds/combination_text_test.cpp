// A linear combination is written as a teacher writes it, whoever writes it: a zero
// term left out, a coefficient ±1 shown by its sign, no plus before the first term, the
// signs between terms spaced, and "0" for a combination without a term.

#include "exams/kinds/combination_text.h"

#include <gtest/gtest.h>

#include <array>

using namespace exams::kinds;

namespace {

const QStringList alphas = {QStringLiteral("α1"), QStringLiteral("α2"), QStringLiteral("α3")};

} // namespace

TEST(CombinationText, IntegerCoefficients)
{
    struct Case {
        std::array<long long, 3> coefficients;
        const char *text;
    };
    for (const Case &c : {Case{{-3, -1, -1}, "-3α1 - α2 - α3"}, Case{{0, 8, 7}, "8α2 + 7α3"},
                          Case{{1, 0, -1}, "α1 - α3"}, Case{{0, 0, -5}, "-5α3"}, Case{{0, -1, 0}, "-α2"},
                          Case{{0, 0, 0}, "0"}, Case{{12, 1, 10}, "12α1 + α2 + 10α3"}})
        EXPECT_EQ(combinationText(c.coefficients, alphas), QString::fromUtf8(c.text)) << c.text;
}

TEST(CombinationText, TextCoefficientsAndConstants)
{
    struct Case {
        QStringList coefficients, variables;
        const char *text;
    };
    const QStringList powers = {QStringLiteral("λ³"), QStringLiteral("λ²"), QStringLiteral("λ"), QString()};
    for (const Case &c : {
             // A label's shown coefficient: a sign alone or an empty text is 1.
             Case{{QStringLiteral("+"), QStringLiteral("-7"), QStringLiteral("+3")}, alphas, "α1 - 7α2 + 3α3"},
             Case{{QString(), QStringLiteral("-"), QStringLiteral("+0")}, alphas, "α1 - α2"},
             // Fractions and a two-term coefficient in brackets.
             Case{{QStringLiteral("-5/4"), QStringLiteral("1/2"), QStringLiteral("0")}, alphas, "-5/4α1 + 1/2α2"},
             Case{{QStringLiteral("-1"), QStringLiteral("(x + 3)"), QStringLiteral("-x"), QStringLiteral("-2x + 5")},
                  powers,
                  "-λ³ + (x + 3)λ² - xλ - 2x + 5"},
             // A constant keeps its 1, and a leading minus of a constant stays with it.
             Case{{QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")},
                  powers,
                  "-λ³ + 1"},
             Case{{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1")}, powers, "-1"},
             Case{{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}, powers, "0"},
         })
        EXPECT_EQ(combinationText(c.coefficients, c.variables), QString::fromUtf8(c.text)) << c.text;
}

TEST(CombinationText, TermsTellSignsAndCoefficientsApart)
{
    const std::vector<CombinationTerm> terms = combinationTerms(std::array<long long, 3>{0, -1, 12}, alphas);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].index, 1);
    EXPECT_EQ(terms[0].sign, QStringLiteral("-"));
    EXPECT_EQ(terms[0].coefficient, QString());
    EXPECT_EQ(terms[1].index, 2);
    EXPECT_EQ(terms[1].sign, QStringLiteral(" + "));
    EXPECT_EQ(terms[1].coefficient, QStringLiteral("12"));
}
