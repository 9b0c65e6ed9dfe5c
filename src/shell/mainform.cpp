/*
 * Draws the picture buttons and runs the test menu built from them. testMenuLayout works out all
 * positions from the screen size alone; the constructor creates the widgets and formLoad applies
 * the layout, so the buttons have no useful position before it runs. A click passes its index to
 * Command1_Click, which sets the shared test flags and then launches the window by key. Clicks on
 * the label reach Label1_Click through the event filter.
 */
#include "shell/mainform.h"

#include "data/shared_state.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "shell/frmzhongxjj.h"
#include "shell/launchers.h"

#include <QLabel>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>

using platform::setGeometryTwips;

namespace shell {

namespace {
constexpr double ButtonWidth = 3615;
constexpr double ButtonHeight = 765;
const QString contentDir = QStringLiteral(":/content/shell/mainform/");
} // namespace

PictureButton::PictureButton(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
}

// Replaces the renderer at once. If the file can't be drawn, svg_ ends as nullptr and the button
// paints as a bare bevel, while picture_ still keeps the path that was asked for.
void PictureButton::setPicture(const QString &path)
{
    picture_ = path;
    delete svg_;
    svg_ = new QSvgRenderer(path, this);
    if (!svg_->isValid()) {
        delete svg_;
        svg_ = nullptr;
    }
    update();
}

bool PictureButton::hasPicture() const { return svg_ != nullptr; }

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (svg_) {
        // The face sinks by a pixel while the button is down, as a raised face would.
        QRect face = rect().adjusted(3, 3, -3, -3);
        if (isDown())
            face.translate(1, 1);
        svg_->render(&painter, face);
    }
    // The bevel alone carries no focus mark, so it is drawn here, after the picture, to stay
    // visible to keyboard users.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

// Sets the buttons in rows of one, two and three. Neighbours in a row are 4820 twips apart, a
// button plus a third of its width. Each lower row starts 2410 further left, half that pitch,
// which centres it under the row above. At a width of 19200 the lefts are 7792.5, then 5382.5 and
// 10202.5, then 2972.5, 7792.5 and 12612.5.
TestMenuLayout testMenuLayout(double screenWidth, double screenHeight)
{
    TestMenuLayout layout;
    layout.window = QRectF(10, 10, screenWidth, screenHeight);
    const double w = ButtonWidth;
    const double h = ButtonHeight;
    const double top0 = 2 * h + 2000;
    // At a height of 12000 this is (12000 - 3530 - 3060 - 600) / 4 = 1202.5, and the rows start at
    // 3530, 5497.5 and 7465. The gap is positive only on screens higher than 7190 twips.
    const double gap = (screenHeight - top0 - 4 * h - 600) / 4;
    const double top1 = top0 + h + gap;
    const double top3 = top1 + h + gap;
    const double left0 = (screenWidth - w) / 2;
    const double left1 = left0 - 2410;
    const double left2 = left1 + w + w / 3;
    const double left3 = left1 - 2 * w / 3;
    const double left4 = left3 + w + w / 3;
    const double left5 = left4 + w + w / 3;
    const double lefts[6] = {left0, left1, left2, left3, left4, left5};
    const double tops[6] = {top0, top1, top1, top3, top3, top3};
    for (int i = 0; i < 6; ++i)
        layout.buttons[i] = QRectF(lefts[i], tops[i], w, h);
    layout.gap = gap;
    return layout;
}

mainForm::mainForm()
{
    // CustomizeWindowHint drops the default title bar buttons, so with these flags the window has
    // a close button but none to minimize or maximize it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("线性代数Kestrum在线测试系统"));

    Background = new platform::Picture(contentDir + QStringLiteral("background.svg"), this);
    // The centre's name lies under the about hotspot wherever the screen puts it.
    CentreName = new platform::Picture(contentDir + QStringLiteral("centre.svg"), this);
    setGeometryTwips(CentreName, 840, 9480, 6015, 615);
    // The hotspot lies under the buttons, as a label lies under command buttons.
    Label1 = new QLabel(this);
    Label1->setToolTip(QStringLiteral("Orvale简介"));
    Label1->setCursor(Qt::PointingHandCursor);
    setGeometryTwips(Label1, 840, 9480, 6015, 615);
    // QLabel has no clicked signal, so the click is caught in eventFilter.
    Label1->installEventFilter(this);

    static const char *const faces[6] = {"chapter1", "chapter2", "chapter3", "chapter4", "chapter5", "comprehensive"};
    for (int i = 0; i <= 5; ++i) {
        auto *button = new PictureButton(this);
        button->setPicture(contentDir + QString::fromLatin1(faces[i]) + QStringLiteral(".svg"));
        button->setAccessibleName(QStringLiteral("Command1(%1)").arg(i));
        setGeometryTwips(button, 0, 0, ButtonWidth, ButtonHeight);
        Command1.set(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void mainForm::formLoad()
{
    layout_ = testMenuLayout(platform::screenWidthTwips(), platform::screenHeightTwips());
    const QRectF &win = layout_.window;
    setFrameGeometryTwips(win.left(), win.top(), win.width(), win.height()); // outer size, title bar included
    for (int i = 0; i <= 5; ++i) {
        const QRectF &r = layout_.buttons[i];
        setGeometryTwips(Command1(i), r.left(), r.top(), r.width(), r.height());
    }
}

void mainForm::resizeEvent(QResizeEvent *event)
{
    // The picture always fills the client area, and lowering it keeps it behind the label and the
    // buttons.
    Background->setGeometry(rect());
    Background->lower();
    platform::Form::resizeEvent(event);
}

bool mainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label1_Click();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void mainForm::Command1_Click(int index)
{
    static const char *const tests[6] = {"Form0", "Form20", "Form30", "Form40", "Form50", "Frmzonghe"};
    if (index < 0 || index > 5)
        return;
    data::SharedState &s = data::shared();
    // The flags must be set before launch, so that a test reading them as it loads sees the new
    // values. The comprehensive test clears both; chapters 1 to 3 leave them as they stand.
    if (index == 3) {
        s.Chapter4TestActive = true;
    } else if (index == 4) {
        s.Chapter5TestActive = -1;
    } else if (index == 5) {
        s.Chapter4TestActive = false;
        s.Chapter5TestActive = 0;
    }
    launch(QString::fromLatin1(tests[index]));
}

void mainForm::Label1_Click() { platform::show<Frmzhongxjj>(); }

} // namespace shell
