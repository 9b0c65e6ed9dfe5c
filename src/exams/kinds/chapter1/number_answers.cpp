/*
 * Reads typed box text as numbers and compares it with whole-number keys, with an empty optional
 * standing for text that is no number.
 */
#include "exams/kinds/chapter1/number_answers.h"

#include "arith/numeric.h"

namespace exams::kinds {

std::optional<double> typedValue(const QString &typed) { return numberInBox(typed); }

std::optional<long long> roundedNumber(const QString &typed)
{
    const std::string text = trimShownBlanks(typed).toStdString();
    if (!beginsWithNumber(text))
        return std::nullopt;
    return arith::NumericRounded(text);
}

bool valueEquals(const QString &typed, long long key)
{
    const auto value = typedValue(typed);
    return value && *value == static_cast<double>(key);
}

bool truthEquals(const QString &typed, long long key)
{
    if (!valueEquals(typed, key))
        return false;
    // Only a zero key needs the stricter text test: "1.0" passes for 1, but "0.0" fails for 0.
    if (key != 0)
        return true;
    // What the box shows must be "0".
    return shownText(typed) == QLatin1String("0");
}

} // namespace exams::kinds
