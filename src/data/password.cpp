#include "data/password.h"

#include <sodium.h>

#include "platform/text.h"

#include <QByteArray>

#include <atomic>

namespace data {

namespace {
bool fastHashing = false;
std::atomic<int> verifications{0};
std::atomic<int> hashes{0};

// The hash of a random password that was thrown away, made once with the cost of
// HashPassword (argon2id, libsodium's interactive limits). It is a constant so that
// the first login of a program with an unknown id costs one verification, as a known
// id does, instead of a hashing and a verification.
constexpr char dummyHash[] =
    "$argon2id$v=19$m=65536,t=2,p=1$M+qQRiBS85hNylGHJPlEXA$6QllEJSpE2xf226Hjl+v9RMDX3hBIWU1CF6JREGJ5BQ";

bool initSodium()
{
    static const bool ok = sodium_init() >= 0;
    return ok;
}
} // namespace

void setFastPasswordHashingForTests(bool fast) { fastHashing = fast; }

bool IsPasswordHash(const QString &stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

QString HashPassword(const QString &password)
{
    if (!initSodium())
        return {};
    ++hashes;
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const unsigned long long ops = fastHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = fastHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    if (crypto_pwhash_str_alg(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return QString::fromLatin1(out);
}

PasswordCheck VerifyPassword(const QString &storedValue, const QString &typed)
{
    // A fixed-width text column (SQL Server CHAR) pads what it holds with blanks.
    const QString stored = platform::trimSpaces(storedValue);
    if (IsPasswordHash(stored)) {
        if (!initSodium())
            return PasswordCheck::Mismatch;
        ++verifications;
        const QByteArray hash = stored.toLatin1();
        const QByteArray utf8 = typed.toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                        static_cast<unsigned long long>(utf8.size()))
                       == 0
                   ? PasswordCheck::Match
                   : PasswordCheck::Mismatch;
    }
    // A plain password carried over from an older catalog: compared as stored. An
    // empty stored value never matches.
    if (!stored.isEmpty() && stored == typed)
        return PasswordCheck::MatchPlain;
    return PasswordCheck::Mismatch;
}

int PasswordVerificationCount() { return verifications.load(); }

int PasswordHashCount() { return hashes.load(); }

QString DummyPasswordHash() { return QString::fromLatin1(dummyHash); }

void VerifyAgainstDummyHash(const QString &typed) { VerifyPassword(DummyPasswordHash(), typed); }

QString RandomPassword(int length)
{
    initSodium();
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    QString password;
    for (int i = 0; i < length; ++i)
        password += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return password;
}

} // namespace data
