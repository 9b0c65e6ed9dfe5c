// The work area's matrix cells: a fraction is its value, a cell that is no number is
// refused by name, an empty cell is 0.

#include "support/window_helpers.h"

#include "experiments/transformations/frmbhshiyan.h"
#include "platform/form.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace experiments;

namespace {

class FrmbhshiyanTest : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        testsupport::WindowTest::SetUp();
        area = platform::show<Frmbhshiyan>();
        QApplication::setActiveWindow(area);
    }
    void typeMatrix(const QString &a, const QString &b, const QString &c, const QString &d)
    {
        const QString texts[4] = {a, b, c, d};
        for (int n = 0; n <= 3; ++n)
            area->Text1(n)->setText(texts[n]);
    }
    Frmbhshiyan *area = nullptr;
};

TEST_F(FrmbhshiyanTest, TheMatrixCellsReadFractionsAndRefuseWhatIsNoNumber)
{
    platform::MsgBoxScript messages;
    // A = ((1/2, 0), (0, 1)) halves the face across (once drawn as the identity).
    typeMatrix(QStringLiteral("1/2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    QTest::mouseClick(area->Command4, Qt::LeftButton);
    EXPECT_EQ(area->P1.nose[0], QPointF(375, 400));
    EXPECT_EQ(Frmbhshiyan::P2.nose[0], QPointF(187.5, 400));
    EXPECT_TRUE(messages.calls().empty());

    // Typed key by key, a fraction warns of nothing on its way; -3 warns once it is -3.
    area->Text1(0)->clear();
    testsupport::typeInto(area->Text1(0), QStringLiteral("1/2"));
    EXPECT_TRUE(messages.calls().empty());
    area->Text1(1)->clear();
    testsupport::typeInto(area->Text1(1), QStringLiteral("-3"));
    EXPECT_EQ(messages.texts(), (QStringList{matrixEntryWarning()}));

    // A cell that is no number (once read as 0) transforms nothing and is named.
    messages.clear();
    typeMatrix(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("abc"), QStringLiteral("1"));
    QTest::mouseClick(area->Command4, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("矩阵 A 的第2行第1列不是一个数，请输入整数、小数或分数（如 4/5）")}));
    EXPECT_EQ(Frmbhshiyan::P2.nose[0], QPointF(187.5, 400));
    EXPECT_FALSE(area->Picture2->isBlank());
    EXPECT_TRUE(area->Text1(2)->hasFocus());

    // Empty cells are 0: the face collapses into the origin.
    typeMatrix(QString(), QString(), QString(), QString());
    QTest::mouseClick(area->Command4, Qt::LeftButton);
    EXPECT_EQ(Frmbhshiyan::P2.nose[0], QPointF(0, 0));
}

} // namespace
