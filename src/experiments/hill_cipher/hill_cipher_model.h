#pragma once
// The Hill cipher modulo 26 of experiment 2: the letter code, the units modulo 26 and
// their inverses, the key test, encryption and decryption with keys of order 2 and 3,
// the generators of the page's tasks, and the arithmetic of its tools (inverse trial,
// one-letter cipher, calculator). Qt Core only.
//
// Letter code: A to Y are 1 to 25 and Z is 0.

#include "experiments/experiment_model.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace experiments::hill {

// The number of a capital letter: (code − 64) mod 26.
int letterNumber(QChar letter);
// The letter of a number 0 to 25 (0 is "Z").
QChar letterOf(int number);

// Row 0: the units modulo 26 in ascending order; row 1: the inverse of each.
using UnitTable = std::array<std::array<int, 12>, 2>;
const UnitTable &UnitInverseTable();
// The inverse of a unit of row 0; nullopt for any other number (no reduction mod 26).
std::optional<int> unitInverse(std::int64_t unit);
// The key a box holds: its value read as a cell (a number or a fraction, the whole box)
// when that is exactly one of the units; nothing otherwise ("3abc" is no key).
std::optional<std::int64_t> keyValue(const QString &text);
// True when the box holds a key.
bool iskeni(const QString &text);

// A key of order n (2 or 3) in the top-left block of a 3×3 matrix.
using Key = std::array<std::array<int, 3>, 3>;
std::int64_t determinant(const Key &k, int n);
Key adjugate(const Key &k, int n);
// K⁻¹ modulo 26, entries 0 to 25; nullopt when the determinant is not one of the units.
std::optional<Key> inverseKey(const Key &k, int n);

// Encrypts (or, with the inverse key, decrypts) a text of capital letters: groups of n
// letters, the last completed with Z, each multiplied by the key modulo 26. The result
// has as many letters as the text.
QString apply(const Key &k, int n, const QString &text);
QString encrypt(const Key &k, int n, const QString &plaintext);
// Decrypts with the inverse of the key; empty when the key has no inverse.
QString decrypt(const Key &k, int n, const QString &ciphertext);

// A generated task of the page (tasks 3 to 6).
struct Task {
    int n = 2;
    Key key{};
    QString message; // shown on the page
    QString answer;  // the hidden key of the answer box
};
// A key whose entries are int(9r) and whose determinant is exactly a unit.
Key drawKey(const RandomSource &rnd, int n);
// L = 13 or 14 letters (n = 2), 11 or 12 (n = 3), each int(26r) + 65.
QString drawMessage(const RandomSource &rnd, int n);
Task drawEncryptTask(const RandomSource &rnd, int n);
Task drawDecryptTask(const RandomSource &rnd, int n);

// The one-letter example of task 2: a unit key, a plaintext letter (never Z) and its
// cipher letter.
struct OneLetter {
    int key = 1;
    QChar plain, cipher;
};
OneLetter drawOneLetter(const RandomSource &rnd);

// --- The tools of tasks 1 and 2.
// Step 2 of the inverse trial: x = (26k + 1)/a when it is whole, as its remainder mod
// 26 (sign of x). Kinds of outcome:
struct InverseTrial {
    enum Outcome { BadA, BadK, NotFound, Found, OutOfRange } outcome = NotFound;
    std::int64_t x = 0;
};
// a must be a nonzero whole number (an inverse modulo 26 belongs to whole numbers only)
// and k a nonzero whole number.
bool isTrialNumber(double a);
InverseTrial inverseTrial(double a, double k);
// Whether a typed answer of a task is its key: both trimmed of blanks, the answer not
// empty; a plaintext is read without regard to case (the page says so), a ciphertext
// exactly.
bool answerIsRight(const QString &typed, const QString &key, bool plaintext);
// One letter multiplied by a key modulo 26 (the letter's first character).
QChar multiplyLetter(std::int64_t key, QChar letter);

// --- The calculator: entries are read as cells (a number or a fraction, the whole box;
// an empty box is 0) and rounded to whole numbers, halves to even, in 64 bits; a cell
// that is no number, or a value that cannot be held, gives no result.
using Entry = std::optional<std::int64_t>;
Entry entryValue(const QString &text);
Entry add(Entry a, Entry b);
Entry sub(Entry a, Entry b);
Entry mul(Entry a, Entry b);
QString entryText(Entry value);
// A modulus that rounds to 0; the calculator puts 26 back when its editing ends.
bool modulusIsZero(const QString &text);
// The modulus typed, rounded; a negative modulus counts as its absolute value;
// nullopt when it is 0 or cannot be held.
Entry modulusValue(const QString &text);
// v mod m in 0 … m − 1.
Entry residue(Entry v, std::int64_t m);

// The messages of the page and its tools.
QString capitalLetterMessage();

} // namespace experiments::hill
