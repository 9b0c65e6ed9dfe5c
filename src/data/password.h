#pragma once
// Account passwords. The catalog keeps an argon2id hash in user_info.Pwd, never the
// password itself; every place that writes Pwd goes through HashPassword.

#include <QString>

namespace data {

// The argon2id hash (libsodium's encoded form) of the password; empty on failure
// (out of memory).
QString HashPassword(const QString &password);

enum class PasswordCheck {
    Mismatch,
    Match,
    // The stored value is a plain password from an older installation and matched;
    // the caller stores a hash in its place.
    MatchPlain,
};

// The stored value is compared without the blanks a fixed-width column pads it with.
PasswordCheck VerifyPassword(const QString &stored, const QString &typed);
// Runs one verification against a hash of no account, so that a login with an
// unknown id costs what one with a wrong password costs and its time does not tell
// which ids exist, from the first login of a program on: the hash is a constant made
// with HashPassword's cost, verified as a stored one is.
void VerifyAgainstDummyHash(const QString &typed);
QString DummyPasswordHash();
// How many hash verifications and how many hashings ran so far (tests check that
// every login runs one verification and that an unknown id makes no hash).
int PasswordVerificationCount();
int PasswordHashCount();
bool IsPasswordHash(const QString &stored);

// Tests use the smallest hashing cost so that a catalog of accounts is quick to build.
void setFastPasswordHashingForTests(bool fast);

// A random password of letters and digits for a new installation's first account.
QString RandomPassword(int length = 12);

} // namespace data
