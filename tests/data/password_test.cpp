#include "data/password.h"

#include <gtest/gtest.h>

TEST(PasswordTest, StoresAnArgon2idHashThatVerifies)
{
    const QString hash = data::HashPassword(QStringLiteral("秘密 pass'1"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_NE(hash, QStringLiteral("秘密 pass'1"));
    EXPECT_EQ(data::VerifyPassword(hash, QStringLiteral("秘密 pass'1")), data::PasswordCheck::Match);
    EXPECT_EQ(data::VerifyPassword(hash, QStringLiteral("秘密 pass'2")), data::PasswordCheck::Mismatch);
    // Two hashes of one password differ (salted).
    EXPECT_NE(data::HashPassword(QStringLiteral("x")), data::HashPassword(QStringLiteral("x")));
}

TEST(PasswordTest, PlainPasswordsOfOlderCatalogsMatchOnlyExactly)
{
    EXPECT_EQ(data::VerifyPassword(QStringLiteral("123"), QStringLiteral("123")), data::PasswordCheck::MatchPlain);
    EXPECT_EQ(data::VerifyPassword(QStringLiteral("123"), QStringLiteral("1234")), data::PasswordCheck::Mismatch);
    EXPECT_EQ(data::VerifyPassword(QString(), QString()), data::PasswordCheck::Mismatch);
}

TEST(PasswordTest, RandomPasswordsAreLongAndDiffer)
{
    const QString a = data::RandomPassword();
    EXPECT_EQ(a.size(), 12);
    EXPECT_NE(a, data::RandomPassword());
}

// A login with an unknown id verifies against a dummy hash. It is there before the
// first login and costs what a stored hash costs: the same parameters as the hashes
// the program stores (made here at the program's own cost), and a full verification
// that makes no hash of its own.
TEST(PasswordTest, TheDummyHashIsReadyAndCostsWhatAStoredHashCosts)
{
    const QString dummy = data::DummyPasswordHash();
    ASSERT_TRUE(data::IsPasswordHash(dummy));
    const auto parameters = [](const QString &hash) { return hash.section(QLatin1Char('$'), 1, 3); };

    data::setFastPasswordHashingForTests(false);
    const QString stored = data::HashPassword(QStringLiteral("pw"));
    data::setFastPasswordHashingForTests(true);
    EXPECT_EQ(parameters(dummy), parameters(stored)); // argon2id, v=19, m=65536,t=2,p=1
    EXPECT_EQ(parameters(dummy), QStringLiteral("argon2id$v=19$m=65536,t=2,p=1"));

    const int hashes = data::PasswordHashCount();
    const int verifications = data::PasswordVerificationCount();
    data::VerifyAgainstDummyHash(QStringLiteral("pw"));
    EXPECT_EQ(data::PasswordHashCount(), hashes);
    EXPECT_EQ(data::PasswordVerificationCount(), verifications + 1);
    EXPECT_EQ(data::VerifyPassword(dummy, QString()), data::PasswordCheck::Mismatch);
}
