/*
 * Turns the text typed into answer boxes into numbers, reduced fractions, marks and points. Outer
 * blanks are stripped first, then the text is read or compared with a key; scoreCells runs
 * answerMatches over a matrix of boxes and converts the misses into points. Nothing is kept
 * between calls.
 */
#include "exams/kinds/answer_check.h"

#include "arith/fraction.h"
#include "arith/numeric.h"
#include "platform/text.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

#include <string>
#include <string_view>

namespace exams::kinds {

bool beginsWithNumber(std::string_view text) { return arith::BeginsWithNumber(text); }

QString shownText(const QString &typed) { return platform::trimShownBlanks(typed); }

std::optional<double> numberInBox(const QString &typed)
{
    const std::string text = platform::trimShownBlanks(typed).toStdString();
    if (!beginsWithNumber(text))
        return std::nullopt;
    return arith::NumericValue(text);
}

QString reducedAnswer(const QString &typed)
{
    // A pasted tab or line break around a fraction is no part of it.
    const std::string text = shownText(typed).toStdString();
    // Without a slash this is npos, and the substr below then takes the whole text as the
    // numerator.
    const std::size_t slash = text.find('/');
    if (!beginsWithNumber(std::string_view(text).substr(0, slash)))
        return QString();
    if (slash != std::string::npos) {
        std::string_view denominator = std::string_view(text).substr(slash + 1);
        denominator = denominator.substr(0, denominator.find('/'));
        // "6/0" and "3/x" stop here and give an empty result, before the reduction sees them.
        if (!beginsWithNumber(denominator) || arith::NumericValue(denominator) == 0.0)
            return QString();
    }
    const std::string reduced = arith::FracReduce(text);
    if (reduced.empty() || arith::FracOutOfRange(reduced))
        return QString();
    return QString::fromStdString(reduced);
}

bool answerMatches(Comparison way, const QString &typedText, const QString &key)
{
    // Blanks the student cannot see never make an answer wrong.
    const QString typed = platform::trimShownBlanks(typedText);
    // The typed side is already trimmed, so Trimmed and AsTyped differ only in whether the key is
    // trimmed too.
    switch (way) {
    case Comparison::Trimmed:
        return typed == platform::trimSpaces(key);
    case Comparison::AsTyped:
        return typed == key;
    case Comparison::Reduced: {
        const QString reduced = reducedAnswer(typed);
        // The empty test keeps an unreadable answer from matching an empty key.
        return !reduced.isEmpty() && reduced == key;
    }
    }
    return false;
}

int scoreCells(int maximum, Comparison way, std::span<const QString> keys, std::span<const QString> typed,
               std::span<BoxMark> marks)
{
    const std::size_t cells = keys.size();
    int wrong = 0;
    for (std::size_t k = 0; k < cells; ++k) {
        // A cell without a typed counterpart counts as wrong.
        const bool right = k < typed.size() && answerMatches(way, typed[k], keys[k]);
        if (k < marks.size())
            marks[k] = markFor(right);
        if (!right)
            ++wrong;
    }
    // With a maximum of 10 and 9 cells, 2 misses give 8, but 9 misses give 0 instead of 1.
    if (cells > 0 && wrong == static_cast<int>(cells))
        return 0;
    return std::max(0, maximum - wrong);
}

bool proofKeyAllowed(int qtKey, const QString &keyText)
{
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return true;
    if (keyText.size() != 1)
        return false;
    const QChar c = keyText.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

} // namespace exams::kinds
