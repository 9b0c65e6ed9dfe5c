/*
 * The three trims share one template and differ only in the predicate that says what a blank is.
 * The number helpers stack the same way: toInt16 rounds through roundHalfEven before it checks the
 * range.
 */
#include "platform/text.h"

namespace platform {

namespace {

template <typename Blank> QString trimmed(const QString &text, Blank blank)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && blank(text.at(begin)))
        ++begin;
    while (end > begin && blank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString trimSpaces(const QString &text)
{
    return trimmed(text, [](QChar c) { return c == QLatin1Char(' '); });
}

QString trimBlanks(const QString &text)
{
    return trimmed(text, [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); });
}

QString trimShownBlanks(const QString &text)
{
    return trimmed(text, [](QChar c) {
        return c == QLatin1Char(' ') || c == QChar(0x3000) || c == QLatin1Char('\t') || c == QLatin1Char('\r')
               || c == QLatin1Char('\n');
    });
}

double roundHalfEven(double value)
{
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5)
        return floor + 1;
    if (diff < 0.5)
        return floor;
    // An exact tie goes to the even neighbour: -2.5 has floor -3, which is odd, so it gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<int> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double rounded = roundHalfEven(value);
    // The range is tested after rounding, so 32767.5 becomes 32768 and is refused, while -32768.5
    // becomes -32768 and passes.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int>(rounded);
}

int CountListItems(const QString &text) { return static_cast<int>(text.count(QLatin1Char(','))) + 1; }

} // namespace platform
