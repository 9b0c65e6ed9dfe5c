/*
 * Turns doubles into the decimal texts of labels and boxes, and cuts numbers to fixed places. The
 * text path formats in scientific form first, reads the exponent from that rounded text, then
 * picks plain digits or mantissa with exponent, dropping trailing zeros either way.
 */
#include "experiments/numbers_model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace experiments {

QString significantText(double value, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // The exponent must come from the rounded text: 9999999.6 at seven digits gives 1.000000e+07,
    // hence "1E+07".
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    const char *e = std::strchr(buffer, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    if (exponent >= digits || exponent < -15) {
        // Too large or too small for plain digits: mantissa and exponent.
        QString mantissa = QString::fromLatin1(buffer, static_cast<int>(e - buffer));
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        return mantissa + QStringLiteral("E") + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    const int decimals = digits - 1 - exponent;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals > 0 ? decimals : 0, value);
    QString text = QString::fromLatin1(buffer);
    // Without the test for a point, the whole number 100 would shrink to "1".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        return QStringLiteral("0");
    return text;
}

double cut4(double value) { return std::trunc(value * 10000 + 0.5) / 10000; }

// The std:: qualifier is needed; an unqualified call would find this function itself and recurse.
double trunc(double value) { return std::trunc(value); }

} // namespace experiments
