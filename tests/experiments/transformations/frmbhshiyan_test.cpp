// The work area's matrix cells: a fraction is its value, a cell that is no number is
// refused by name, an empty cell is 0.

#include "support/window_helpers.h"

#include "experiments/transformations/frmbhshiyan.h"
#include "platform/form.h"
#include "platform/message_box.h"

#include <QApplication>
#include <QFocusEvent>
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

    // Typed key by key, a fraction warns of nothing on its way; -3 warns once its editing
    // ends.
    area->Text1(0)->clear();
    testsupport::typeInto(area->Text1(0), QStringLiteral("1/2"));
    EXPECT_TRUE(messages.calls().empty());
    area->Text1(1)->clear();
    testsupport::typeInto(area->Text1(1), QStringLiteral("-3"));
    EXPECT_TRUE(messages.calls().empty());
    testsupport::pressKey(area->Text1(1), Qt::Key_Return);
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

// The warning of an entry beyond 2 waits until the cell is finished, by Enter or by the
// focus moving on, and comes once for that value: "5/2" warns, and "3/2" never does, not
// even at its "3".
TEST_F(FrmbhshiyanTest, AnEntryBeyondTwoIsWarnedOfOnceWhenItsEditingEnds)
{
    platform::MsgBoxScript messages;
    const struct {
        const char *typed;
        bool enter; // else the focus moves to the next cell
        bool warns;
    } cases[] = {
        {"5/2", true, true}, {"3/2", true, false}, {"-5/2", false, true}, {"3/2", false, false}, {"2.5", false, true},
        {"-2", true, false}, {"3/", true, false},  {"-", false, false},   {"1/0.4", true, true}, {"4/2", false, false},
    };
    QLineEdit *cell = area->Text1(0);
    for (const auto &c : cases) {
        messages.clear();
        cell->setFocus();
        cell->selectAll();
        testsupport::typeInto(cell, QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages.calls().empty()) << c.typed << ": warned while typed";
        EXPECT_TRUE(cell->hasFocus()) << c.typed;
        if (c.enter)
            testsupport::pressKey(cell, Qt::Key_Return); // and the focus moves on to b
        else
            area->Text1(1)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(messages.texts(), c.warns ? QStringList{matrixEntryWarning()} : QStringList()) << c.typed;
        // Coming back and leaving the cell unchanged warns no more.
        cell->setFocus();
        area->Text1(2)->setFocus();
        EXPECT_EQ(messages.calls().size(), c.warns ? 1u : 0u) << c.typed;
    }

    // "变 换" pressed straight from a cell of 5/2: the click goes through first (a message
    // box opened under the pressed button would take it), and then the warning.
    messages.clear();
    bool drawnWhenWarned = false;
    messages.whileShown([&] { drawnWhenWarned = !area->Picture2->isBlank(); });
    area->Text1(3)->setFocus();
    area->Text1(3)->selectAll();
    testsupport::typeInto(area->Text1(3), QStringLiteral("5/2"));
    QTest::mouseClick(area->Command4, Qt::LeftButton);
    testsupport::settle();
    EXPECT_EQ(messages.texts(), (QStringList{matrixEntryWarning()}));
    EXPECT_TRUE(drawnWhenWarned);
    messages.whileShown({});

    // Another window taking the focus, or the window closing, ends no editing: the
    // student has not finished the cell.
    messages.clear();
    cell->setFocus();
    cell->selectAll();
    testsupport::typeInto(cell, QStringLiteral("5/2"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(cell, &away);
    EXPECT_TRUE(messages.calls().empty());
    testsupport::pressKey(cell, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), (QStringList{matrixEntryWarning()}));
    messages.clear();
    cell->setFocus();
    cell->selectAll();
    testsupport::typeInto(cell, QStringLiteral("3"));
    area->close();
    testsupport::settle();
    EXPECT_TRUE(messages.calls().empty());
}

} // namespace
