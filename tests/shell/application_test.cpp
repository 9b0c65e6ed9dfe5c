#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

// The test main sets the application up as the program does.
TEST(Application, QtsOwnDialogsSpeakChinese)
{
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("取消"));
    EXPECT_TRUE(box.button(QDialogButtonBox::Save)->text().startsWith(QStringLiteral("保存")));
}
