/*
 * Turns coefficients and variable names into the terms of a written linear combination, or into
 * one finished string. Integer input is first converted to text, so both kinds of input share one
 * set of sign, zero and one rules.
 */
#include "exams/kinds/combination_text.h"

namespace exams::kinds {

namespace {

QStringList numberTexts(std::span<const long long> numbers)
{
    QStringList texts;
    for (const long long n : numbers)
        texts << QString::number(n);
    return texts;
}

} // namespace

// Coefficients "0", "-1", "3" with a, b, c give "-b + 3c". A missing variable reads as empty, so a
// surplus coefficient becomes a constant term.
std::vector<CombinationTerm> combinationTerms(const QStringList &coefficients, const QStringList &variables)
{
    std::vector<CombinationTerm> terms;
    for (qsizetype i = 0; i < coefficients.size(); ++i) {
        QString size = coefficients[i].trimmed();
        bool negative = false;
        // The typographic minus U+2212 counts as a minus too.
        if (size.startsWith(QLatin1Char('+')) || size.startsWith(QLatin1Char('-')) || size.startsWith(QChar(0x2212))) {
            negative = size.at(0) != QLatin1Char('+');
            size = size.mid(1).trimmed();
        }
        // Tested after the sign is removed, so "-0" is dropped as well; other spellings of zero,
        // such as "0.0", are kept.
        if (size == QLatin1String("0"))
            continue;
        const bool constant = variables.value(i).isEmpty();
        if (size.isEmpty() && constant)
            size = QStringLiteral("1");
        if (size == QLatin1String("1") && !constant)
            size.clear();
        CombinationTerm term;
        term.index = static_cast<int>(i);
        // Tests for the first written term rather than i == 0, because leading zero coefficients
        // may have been skipped.
        if (terms.empty())
            term.sign = negative ? QStringLiteral("-") : QString();
        else
            term.sign = negative ? QStringLiteral(" - ") : QStringLiteral(" + ");
        term.coefficient = size;
        terms.push_back(term);
    }
    return terms;
}

std::vector<CombinationTerm> combinationTerms(std::span<const long long> coefficients, const QStringList &variables)
{
    return combinationTerms(numberTexts(coefficients), variables);
}

QString combinationText(const QStringList &coefficients, const QStringList &variables)
{
    QString text;
    // The index is the original position, so skipped terms do not shift the variables.
    for (const CombinationTerm &term : combinationTerms(coefficients, variables))
        text += term.sign + term.coefficient + variables.value(term.index);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

QString combinationText(std::span<const long long> coefficients, const QStringList &variables)
{
    return combinationText(numberTexts(coefficients), variables);
}

} // namespace exams::kinds
