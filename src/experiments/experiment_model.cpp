#include "experiments/experiment_model.h"

#include "arith/numeric.h"

#include <cmath>

namespace experiments {

QString numberText(double value)
{
    if (value == 0)
        return QStringLiteral("0"); // also for -0
    if (!std::isfinite(value))
        return value > 0 ? QStringLiteral("1.#INF") : value < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("-1.#IND");
    QString text = QString::number(value, 'g', 15);
    // 1e+20 is written 1E+20.
    text.replace(QLatin1Char('e'), QLatin1Char('E'));
    return text;
}

double numberValue(const QString &text) { return arith::NumericValue(text.toStdString()); }


bool beginsWithNumber(const QString &text)
{
    const QString t = trimBlanks(text);
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        ++i;
    return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
}

} // namespace experiments
