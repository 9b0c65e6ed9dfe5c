/*
 * Drives a flat button and the help panel that hosts one, checking hover, press, click and
 * collapse from the state each control reports afterwards. Mouse input goes through sendMouse,
 * which hands an event straight to a chosen child, so most cases need no visible window or real
 * pointer. State carries over from one check to the next, so the order of the steps within a test
 * matters. The last test also shows its window and reads pixels from the drawn button.
 */
#include "support/window_helpers.h"

#include "platform/message_box.h"
#include "platform/twips.h"
#include "widgets/flat_button.h"
#include "widgets/help_box.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace widgets;

namespace {

void sendMouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // QMouseEvent wants the local and the global point, so the second is derived from the first.
    // sendEvent delivers before it returns, which lets the event live on the stack and the caller
    // check the result at once.
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

using HelpWidgetsTest = testsupport::WindowTest;

TEST_F(HelpWidgetsTest, TheFlatButtonShowsItsFrameOnHoverAndSinksWhilePressed)
{
    FlatButton button;
    button.resize(60, 40);
    // The two sizes differ on purpose: the later checks tell which picture is shown by its size
    // alone.
    QPixmap normal(10, 10), hover(12, 12);
    normal.fill(Qt::red);
    hover.fill(Qt::blue);
    button.setNormalPicture(normal);
    button.setHoverPicture(hover);
    EXPECT_EQ(button.Style(), 0);
    EXPECT_FALSE(button.isFrameShown());
    EXPECT_EQ(button.imgButton->pixmap().size(), QSize(10, 10));
    // Writing 1 twice redraws once.
    const int redraws = button.redrawCount();
    button.setStyle(1);
    button.setStyle(1);
    EXPECT_EQ(button.redrawCount(), redraws + 1);
    EXPECT_TRUE(button.isFrameShown());
    EXPECT_EQ(button.imgButton->pixmap().size(), QSize(12, 12));
    // The picture is centred: (60 - 12) / 2 = 24 across and (40 - 12) / 2 = 14 down.
    EXPECT_EQ(button.imgButton->pos(), QPoint(24, 14));
    // Pressed: sunken; released: raised again, and Click.
    QSignalSpy clicks(&button, &FlatButton::Click);
    sendMouse(button.imgButton, QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(button.isSunken());
    // A release names the button in the fourth argument but no longer among the buttons still
    // held, as Qt reports it.
    sendMouse(button.imgButton, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(button.isSunken());
    EXPECT_EQ(clicks.count(), 1);
    // Another style shows the hover picture without the frame.
    button.setStyle(2);
    EXPECT_FALSE(button.isFrameShown());
    EXPECT_EQ(button.imgButton->pixmap().size(), QSize(12, 12));
    // The host ends the hover; moving over the control starts it.
    button.setStyle(0);
    sendMouse(&button, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(button.Style(), 1);
    // The script must exist before ShowMsg runs, since the checks below read the call it records.
    platform::MsgBoxScript messages;
    button.ShowMsg(QString());
    ASSERT_EQ(messages.calls().size(), 1u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("Show Msg :"));
    EXPECT_EQ(messages.calls()[0].title, QStringLiteral("平面按钮"));
}

TEST_F(HelpWidgetsTest, TheHelpPanelCollapsesAndExpandsToItsSize)
{
    QWidget host;
    // The host owns the panel and deletes it when the test ends.
    auto *box = new HelpBox(&host);
    platform::setGeometryTwips(box, 0, 0, 4695, 3495);
    // Taken before the first collapse, as the size the second click has to restore.
    const QSize expanded = box->size();
    EXPECT_EQ(box->Title(), QStringLiteral("帮助"));
    EXPECT_EQ(box->Style(), 1);
    box->setText(QStringLiteral("第一行\r\n\r\n第二行"));
    // Each CR LF pair comes back as a single LF, and the blank line between the two texts
    // survives.
    EXPECT_EQ(box->Text(), QStringLiteral("第一行\n\n第二行"));
    EXPECT_TRUE(box->lblText->text().contains(QStringLiteral("第二行")));
    QSignalSpy changes(box, &HelpBox::Change);
    box->FlatButton1_Click();
    EXPECT_EQ(box->Style(), 0);
    EXPECT_EQ(box->size(), QSize(platform::twipsToPixels(1575), platform::twipsToPixels(495)));
    // The remembered width is in twips, so the pixel width is converted back before comparing.
    EXPECT_EQ(box->ExpandedWidth(), static_cast<int>(platform::pixelsToTwips(expanded.width())));
    // The button's picture follows the panel's state: 17 pixels high while collapsed, 18 while
    // expanded.
    EXPECT_EQ(box->FlatButton1->NormalPicture().size(), QSize(21, 17));
    box->FlatButton1_Click();
    EXPECT_EQ(box->Style(), 1);
    EXPECT_EQ(box->size(), expanded);
    EXPECT_EQ(box->FlatButton1->NormalPicture().size(), QSize(21, 18));
    // One signal for each toggle; the spy was attached after setText, so that call is not counted.
    EXPECT_EQ(changes.count(), 2);
    // The button stands at the top right; moving over the text ends its hover.
    EXPECT_EQ(box->FlatButton1->x() + box->FlatButton1->width(), box->width() - platform::twipsToPixels(100));
    box->FlatButton1->setStyle(1);
    sendMouse(box->lblText, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(box->FlatButton1->Style(), 0);
}

} // namespace

// In the help panel a move over the button or its picture stays with the button: the
// frame shows on hover and sinks while pressed; a move over the panel's own surface ends
// the hover.
TEST_F(HelpWidgetsTest, TheHelpPanelsButtonKeepsItsHoverAndPressedFrame)
{
    // Declared before the panel so that it is destroyed after it: the panel is on the stack too,
    // and a parent that went first would try to delete it.
    QWidget window;
    window.resize(400, 300);
    HelpBox box(&window);
    box.resize(platform::twipsToPixels(4695), platform::twipsToPixels(3495));
    box.setText(QStringLiteral("★鼠标左键单击并拖动可以旋转立体"));
    window.show();
    FlatButton *button = box.FlatButton1;
    // Without a hidden frame at the start, the hover checks below would prove nothing.
    ASSERT_FALSE(button->isFrameShown());
    sendMouse(button->imgButton, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(button->isFrameShown());
    sendMouse(button, QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(button->isFrameShown());
    sendMouse(button->imgButton, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    // A drag: no button changed, but the left one is still held, and the move must not raise the
    // frame again.
    sendMouse(button->imgButton, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(button->isFrameShown());
    EXPECT_TRUE(button->isSunken());
    // What a frame looks like on screen: a white top edge raised, grey sunk.
    const QImage sunk = button->grab().toImage();
    EXPECT_EQ(QColor(sunk.pixel(0, 5)), QColor(128, 128, 128));
    sendMouse(button->imgButton, QEvent::MouseButtonRelease, QPoint(3, 3), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(button->isSunken());
    EXPECT_EQ(box.Style(), 0); // the click collapsed the panel
    // The click has just changed the panel, so a fresh move sets the hover again before the raised
    // frame is sampled.
    sendMouse(button->imgButton, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(button->isFrameShown());
    const QImage raised = button->grab().toImage();
    EXPECT_EQ(QColor(raised.pixel(0, 5)), QColor(Qt::white));
    // Sent to the panel itself, so the point is not hit-tested against the button.
    sendMouse(&box, QEvent::MouseMove, QPoint(3, 30), Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(button->isFrameShown());
}
