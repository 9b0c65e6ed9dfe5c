#pragma once
// How typed answers are compared with the keys a question generator wrote, and the
// marks a scorer hands back to the window that shows the boxes.
//
// Scorers never touch widgets: they return points and one mark per answer box, and
// the window colours each box (Right green, Wrong red, Unmarked left as it is).

#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace exams::kinds {

enum class BoxMark : unsigned char { Unmarked, Right, Wrong };

inline BoxMark markFor(bool right) { return right ? BoxMark::Right : BoxMark::Wrong; }

enum class Comparison {
    Trimmed, // both sides lose their outer blanks, then equal character for character
    AsTyped, // the typed text exactly as it stands
    Reduced, // the typed text in fraction normal form must equal the key; it must be a
             // real fraction: not empty, beginning with a number, no zero denominator
};

// Whether the typed text answers the key in the given way.
bool answerMatches(Comparison way, const QString &typed, const QString &key);

// Whether the numeric reading of the text finds a number at its start (blanks, a
// pasted tab, carriage return or line feed included, are skipped anywhere, as the
// reading itself does): a sign, then a digit or a point followed by a digit; and
// whether that number can be held: "1e-400" (too small, not 0) and "1e400" (too
// large) are no numbers, so they match no key.
bool beginsWithNumber(std::string_view text);

// The text a box shows: without the blanks at its ends that the reading of a number
// skips (U+0020, the full-width U+3000, a pasted tab, carriage return or line feed).
QString shownText(const QString &typed);

// The leading number of a typed box, read as every numeric box is read; nothing when
// the box does not begin with a number it can hold (an empty box included).
std::optional<double> numberInBox(const QString &typed);

// The typed text in fraction normal form, or an empty text when it is not a
// fraction at all (empty, not beginning with a number, a zero denominator, a part
// that is not a whole number in range). Such a text never matches a key, not even
// "0": letters typed into a box must not earn the points of a zero entry.
QString reducedAnswer(const QString &typed);

// The cell rule of the matrix answers: start at `maximum`, one point off per cell
// that does not match its key, 0 when every cell is wrong. keys[k] is compared with
// typed[k]; marks[k] receives the cell's mark. All three spans have one length.
int scoreCells(int maximum, Comparison way, std::span<const QString> keys, std::span<const QString> typed,
               std::span<BoxMark> marks);

// Whether a key pressed in a proof-order box is one it takes without a complaint: a
// digit, ",", Backspace or Enter (qtKey is the Qt::Key, keyText the key's text).
bool proofKeyAllowed(int qtKey, const QString &keyText);

} // namespace exams::kinds
