#include "shell/password.h"

#include <gtest/gtest.h>

TEST(PasswordTest, StoresAnArgon2idHashThatVerifies)
{
    const QString hash = shell::HashPassword(QStringLiteral("秘密 pass'1"));
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_NE(hash, QStringLiteral("秘密 pass'1"));
    EXPECT_EQ(shell::VerifyPassword(hash, QStringLiteral("秘密 pass'1")), shell::PasswordCheck::Match);
    EXPECT_EQ(shell::VerifyPassword(hash, QStringLiteral("秘密 pass'2")), shell::PasswordCheck::Mismatch);
    // Two hashes of one password differ (salted).
    EXPECT_NE(shell::HashPassword(QStringLiteral("x")), shell::HashPassword(QStringLiteral("x")));
}

TEST(PasswordTest, PlainPasswordsOfOlderCatalogsMatchOnlyExactly)
{
    EXPECT_EQ(shell::VerifyPassword(QStringLiteral("123"), QStringLiteral("123")), shell::PasswordCheck::MatchPlain);
    EXPECT_EQ(shell::VerifyPassword(QStringLiteral("123"), QStringLiteral("1234")), shell::PasswordCheck::Mismatch);
    EXPECT_EQ(shell::VerifyPassword(QString(), QString()), shell::PasswordCheck::Mismatch);
}

TEST(PasswordTest, RandomPasswordsAreLongAndDiffer)
{
    const QString a = shell::RandomPassword();
    EXPECT_EQ(a.size(), 12);
    EXPECT_NE(a, shell::RandomPassword());
}

// A login with an unknown id verifies against a dummy hash. It is there before the
// first login and costs what a stored hash costs: the same parameters as the hashes
// the program stores (made here at the program's own cost), and a full verification
// that makes no hash of its own.
TEST(PasswordTest, TheDummyHashIsReadyAndCostsWhatAStoredHashCosts)
{
    const QString dummy = shell::DummyPasswordHash();
    ASSERT_TRUE(shell::IsPasswordHash(dummy));
    const auto parameters = [](const QString &hash) { return hash.section(QLatin1Char('$'), 1, 3); };

    shell::setFastPasswordHashingForTests(false);
    const QString stored = shell::HashPassword(QStringLiteral("pw"));
    shell::setFastPasswordHashingForTests(true);
    EXPECT_EQ(parameters(dummy), parameters(stored)); // argon2id, v=19, m=65536,t=2,p=1
    EXPECT_EQ(parameters(dummy), QStringLiteral("argon2id$v=19$m=65536,t=2,p=1"));

    const int hashes = shell::PasswordHashCount();
    const int verifications = shell::PasswordVerificationCount();
    shell::VerifyAgainstDummyHash(QStringLiteral("pw"));
    EXPECT_EQ(shell::PasswordHashCount(), hashes);
    EXPECT_EQ(shell::PasswordVerificationCount(), verifications + 1);
    EXPECT_EQ(shell::VerifyPassword(dummy, QString()), shell::PasswordCheck::Mismatch);
}
