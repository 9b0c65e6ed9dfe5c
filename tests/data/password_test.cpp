#include "data/password.h"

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
