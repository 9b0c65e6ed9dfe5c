#pragma once
// A linear combination c1·v1 + c2·v2 + … as a teacher writes it. Every question text,
// worked answer and proof heading that writes one follows this one rule: a term whose
// coefficient is 0 is left out, a coefficient ±1 before a variable is shown by its sign
// alone, the first term carries only a minus, the signs between terms stand apart
// ("-3α1 - α2 - α3", "8α2 + 7α3"), and a combination without a term is "0".

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace exams::kinds {

struct CombinationTerm {
    int index = 0;       // which coefficient and variable
    QString sign;        // "" or "-" before the first term, " + " or " - " between terms
    QString coefficient; // its size as written ("3", "5/4", "(x + 2)"); empty for 1 before a variable
};

// The terms that are written, in order. A coefficient is an exact text ("3", "-1",
// "+2", "-5/4", "-x + 3", "(2x - 1)"): its leading sign is the term's sign, and a sign
// alone or an empty text stands for 1. An empty variable marks a constant term, whose 1
// stays.
std::vector<CombinationTerm> combinationTerms(const QStringList &coefficients, const QStringList &variables);
std::vector<CombinationTerm> combinationTerms(std::span<const long long> coefficients, const QStringList &variables);

// The combination as plain text; "0" when no term is written.
QString combinationText(const QStringList &coefficients, const QStringList &variables);
QString combinationText(std::span<const long long> coefficients, const QStringList &variables);

} // namespace exams::kinds
