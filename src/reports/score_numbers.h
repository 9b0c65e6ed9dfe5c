#pragma once
// Exact decimal arithmetic for class averages and final grades.
//
// Scores, percentages and weights are decimal texts ("85", "85.5", "0.05"). They are
// read exactly, summed and weighted exactly and rounded once, at the end, so that an
// exact 62.5 rounds to 63 and 85.5 and 73.5 average to 79.5. A binary double would
// hold 0.05 or 0.1 only approximately and could round an exact half the wrong way.

#include <QString>
#include <QStringView>

#include <optional>

namespace reports {

// value = units / 10^Scale. Every value the reports handle is held at the one scale,
// so sums are plain integer sums.
class Decimal {
public:
    // Twelve decimals: more than any score, percentage or weight carries.
    static constexpr int Scale = 12;

    Decimal() = default;
    static Decimal whole(long long n);

    bool isZero() const { return units_ == 0; }
    bool isNegative() const { return units_ < 0; }
    bool operator==(const Decimal &) const = default;
    Decimal operator+(const Decimal &other) const;
    Decimal operator-(const Decimal &other) const;
    // |this - other| < tolerance, exactly.
    bool within(const Decimal &other, const Decimal &tolerance) const;

    // The sum of products s·w at twice the scale, for a weighted total.
    friend class WeightedSum;

    // Rounded half up to a whole number (82.5 -> 83, 84.49 -> 84).
    long long roundedWhole() const;
    // The plain decimal text ("85.5", "86", "0.05"), for tests and tools.
    QString text() const;

    __int128 units() const { return units_; }

private:
    explicit Decimal(__int128 units) : units_(units) {}
    friend std::optional<Decimal> readLeadingDecimal(QStringView text);
    friend std::optional<Decimal> readPlainDecimal(QStringView text);
    __int128 units_ = 0;
};

// The leading numeric part of a text, exactly: blanks before it are skipped, then an
// optional sign, digits with at most one decimal point and an optional exponent (E or
// D). A text that does not begin with a number reads 0. Digits beyond the twelfth
// decimal are rounded half to even. None when the value is too large to be a score
// (more than nine digits before the point).
std::optional<Decimal> readLeadingDecimal(QStringView text);

// A typed weight: blanks around it allowed, then digits with at most one decimal
// point and nothing else ("0.05", "1", ".5", "2."). An empty (or all-blank) text is 0.
// None for anything else: a sign, a fraction, letters, an exponent, more than twelve
// decimals or more than nine digits before the point.
std::optional<Decimal> readPlainDecimal(QStringView text);

// Σ score·weight, exact.
class WeightedSum {
public:
    void add(const Decimal &score, const Decimal &weight);
    // Rounded half up to a whole number.
    long long roundedWhole() const;

private:
    __int128 units_ = 0; // at scale 2·Decimal::Scale
};

// The running sum and count of one column of a class report.
struct ColumnMean {
    Decimal sum;
    long long count = 0;
    void add(const Decimal &value)
    {
        sum = sum + value;
        ++count;
    }
    // sum / count rounded half up to two decimals and written without trailing
    // zeros ("85.67", "85.5", "86"); empty when the column holds no value.
    QString text() const;
};

} // namespace reports
