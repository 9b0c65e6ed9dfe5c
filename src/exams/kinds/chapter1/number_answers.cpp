#include "exams/kinds/chapter1/number_answers.h"

#include "arith/numeric.h"

namespace exams::kinds {

namespace {
bool isBlank(QChar c) { return c == QChar(0x0020) || c == QChar(0x3000); }
} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

std::optional<double> typedValue(const QString &typed)
{
    const std::string text = trimBlanks(typed).toStdString();
    if (!beginsWithNumber(text))
        return std::nullopt;
    return arith::NumericValue(text);
}

std::optional<long long> roundedNumber(const QString &typed)
{
    const std::string text = trimBlanks(typed).toStdString();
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
    return key != 0 || trimBlanks(typed) == QLatin1String("0");
}

} // namespace exams::kinds
