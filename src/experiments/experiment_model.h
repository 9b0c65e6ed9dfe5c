#pragma once
// Number texts and readings shared by the experiment models (Qt Core only).

#include "platform/text.h"
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace experiments {

// A 3×3 matrix, m[row][column], as the Markov-chain, homogeneous-coordinate,
// solid-volume and space-transformation models hold one.
using Matrix3 = std::array<std::array<double, 3>, 3>;

// The random generator the models draw from: a fresh number in [0, 1) per call.
using RandomSource = std::function<double()>;

// The text of a number as the experiment pages write it: its shortest decimal form
// with at most 15 significant digits and a leading zero before the point ("0.5",
// "-17.2", "10").
QString numberText(double value);
// The value of a typed text: its leading numeric part; empty or non-numeric text
// reads as 0.
double numberValue(const QString &text);
// Whether the text, without blanks at its ends, begins with a number. A box that
// does not is never right, not even against a key of 0.
bool trimmedBeginsWithNumber(const QString &text);
// Typed answers lose the blanks around what their box shows (U+0020, U+3000 and a
// pasted tab, carriage return or line feed) before they are compared or read.
using platform::trimShownBlanks;

// An exact rational number num/den in lowest terms with den > 0, as the scorers compare
// typed numbers with their keys: a decimal is its exact value (0.1 is one tenth, never
// the double beside it), so no edge of a tolerance and no equality turns on a binary
// rounding.
struct Ratio {
    __int128 num = 0;
    __int128 den = 1;
    bool operator==(const Ratio &) const = default;
};
// n/d reduced; nothing for d = 0.
std::optional<Ratio> ratio(__int128 n, __int128 d = 1);
// Arithmetic that says nothing when a result leaves 128 bits (or divides by zero).
std::optional<Ratio> operator+(const Ratio &a, const Ratio &b);
std::optional<Ratio> operator-(const Ratio &a, const Ratio &b);
std::optional<Ratio> operator*(const Ratio &a, const Ratio &b);
std::optional<Ratio> operator/(const Ratio &a, const Ratio &b);
Ratio abs(const Ratio &a);
// −1, 0 or 1 as a is less than, equal to or greater than b.
int compare(const Ratio &a, const Ratio &b);
// The double nearest to the number.
double toDouble(const Ratio &a);

// The leading number of a text read exactly as written, after the outer blanks: sign,
// digits, point and exponent as numberValue reads them. Nothing when the text does not
// begin with a number, when the number is beyond what a double holds (1e999), or when it
// has too many digits to hold exactly.
std::optional<Ratio> exactNumber(const QString &text);
// A box read as a fraction when it holds "/": the leading number of the whole text over
// the leading number of the text after the first "/"; otherwise its leading number. Nothing
// for a box that does not begin with a number, a number that cannot be held or a zero
// denominator.
std::optional<Ratio> exactFraction(const QString &text);
// The number a double's shortest decimal text (at most 15 significant digits) says, as
// the windows show it: 16.099999999999998 is 16.1. Nothing for infinities.
std::optional<Ratio> shownValue(double value);

// ----- Cells of the work windows and calculators -----
//
// A work window or calculator reads a cell as the pages read their boxes: a whole number,
// a decimal or a fraction, each exactly ("1/2" is one half, "0.1" one tenth). The whole
// cell must be that number, blanks at its ends aside, so that a value shown is the value
// computed with: "2x", "1/", "-" and "1/0" are no number, never 2, 1 or 0.

// Whether the cell shows nothing: empty, or blanks only (a pasted tab or line break too).
bool cellIsEmpty(const QString &text);
// The exact value of a cell that is a number or a fraction of two numbers ("-3", "2.5",
// "4/5", "0.5/2"). Nothing for a cell that shows nothing or is no number, for a zero
// denominator, and for a number too long or too large to hold exactly (1e300).
std::optional<Ratio> cellFraction(const QString &text);
// The exact value a window computes with: 0 for a cell that shows nothing, else
// cellFraction (so nothing for a cell that is no number, or for 1e300).
std::optional<Ratio> exactCellValue(const QString &text);
// The value a window computes with in doubles: 0 for a cell that shows nothing, the
// double nearest to cellFraction, or for a decimal too long or too large to hold exactly
// (1e300) the double it reads; nothing for a cell that is no number.
std::optional<double> cellValue(const QString &text);
// The first of nine cells (0..8) that is no number (cellValue), or -1 while every cell
// reads.
int unreadableCell(const std::array<QString, 9> &texts);
// A fraction as the exact-fraction routines read it: "3", "-1/2".
QString fractionText(const Ratio &value);

// "增广矩阵第2行第3列": cell (row, column) of the named matrix, both counted from 1.
QString cellName(const QString &matrix, int row, int column);
// The refusal of a cell that is no number, naming it:
// "变换矩阵第1行第2列不是一个数，请输入整数、小数或分数（如 4/5）".
// A name ending in a letter or digit other than a Chinese character keeps a blank before
// the message ("倍数 k 不是一个数…").
QString cellRefusal(const QString &name);
// The hint a work window or calculator shows beside its boxes.
QString cellHint();

// Reads the cells of a window one after another, each under its name, and keeps the
// refusal of the first one that is no number, so that the window computes nothing and
// says which cell to mend. `tag` is the caller's own mark of the cell (a box index).
class CellReader {
public:
    // Whether a cell that shows nothing reads 0 (most windows) or is refused like a cell
    // that is no number (a calculator that needs every cell filled).
    enum class Empty { Zero, Refused };
    explicit CellReader(Empty empty = Empty::Zero) : empty_(empty) {}

    // The cell's value in doubles (cellValue); 0 for a cell that is refused.
    double operator()(const QString &text, const QString &name, int tag = -1);
    // The cell's exact value (0 for one that shows nothing, when empty cells read 0).
    // Nothing for a cell that is refused, or for a number too long or too large to hold
    // exactly (1e300), which is a number and so not refused.
    std::optional<Ratio> exact(const QString &text, const QString &name, int tag = -1);

    bool refused() const { return !message_.isEmpty(); }
    // The refusal of the first cell that is no number; empty while every cell reads.
    const QString &message() const { return message_; }
    // The tag of that cell; -1 while every cell reads.
    int tag() const { return tag_; }

private:
    void refuse(const QString &name, int tag);
    Empty empty_;
    QString message_;
    int tag_ = -1;
};

// Whether the leading number of `text` lies strictly within `tolerance` of `key`, decided
// on the exact decimal as typed, whatever its length. False for a text that does not begin
// with a number or whose number cannot be held as a double.
bool withinTolerance(const QString &text, const Ratio &key, const Ratio &tolerance);
// The same with the edge included: the leading number lies at most `tolerance` from `key`.
bool withinToleranceOrAt(const QString &text, const Ratio &key, const Ratio &tolerance);

} // namespace experiments
