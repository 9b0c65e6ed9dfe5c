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
