#include "shell/frmxdsy.h"

#include "data/shared_state.h"
#include "platform/clock.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "shell/frmzhongxjj.h"
#include "shell/launchers.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

using platform::setGeometryTwips;

namespace shell {

namespace {
constexpr double ButtonWidth = 5875;
constexpr double ButtonHeight = 735;
constexpr double ButtonTops[5] = {3240, 4560, 5880, 7200, 8520};
const QString contentDir = QStringLiteral(":/content/shell/frmxdsy/");
} // namespace

ExperimentMenuLayout experimentMenuLayout(double screenWidth, double screenHeight)
{
    ExperimentMenuLayout layout;
    layout.window = QRectF(10, 10, screenWidth, screenHeight);
    const double leftColumn = (screenWidth - 2 * ButtonWidth - 1000) / 2;
    const double rightColumn = leftColumn + ButtonWidth + 1000;
    // The buttons stand where they are designed on a screen up to 12000 twips high (800
    // pixels); a taller screen moves them down by half its extra height, so the block
    // stays in the middle of the page instead of leaving its lower half empty.
    const double drop = std::max(0.0, (screenHeight - 12000) / 2);
    for (int i = 0; i <= 9; ++i)
        layout.buttons[i] =
            QRectF(i < 5 ? leftColumn : rightColumn, ButtonTops[i % 5] + drop, ButtonWidth, ButtonHeight);
    return layout;
}

Frmxdsy::Frmxdsy()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("线性代数Kestrum在线实验系统"));

    Background = new platform::Picture(contentDir + QStringLiteral("background.svg"), this);
    // The centre's name lies under the about hotspot wherever the screen puts it.
    CentreName = new platform::Picture(contentDir + QStringLiteral("centre.svg"), this);
    setGeometryTwips(CentreName, 600, 120, 5895, 615);
    // The hotspot lies under the buttons, as a label lies under command buttons.
    Label1 = new QLabel(this);
    Label1->setToolTip(QStringLiteral("Orvale简介"));
    Label1->setCursor(Qt::PointingHandCursor);
    setGeometryTwips(Label1, 600, 120, 5895, 615);
    Label1->installEventFilter(this);

    for (int i = 0; i <= 9; ++i) {
        auto *button = new PictureButton(this);
        QPalette face = button->palette();
        face.setColor(QPalette::Button, QColor(224, 224, 224));
        button->setPalette(face);
        button->setPicture(contentDir + QStringLiteral("experiment%1.svg").arg(i + 1));
        button->setAccessibleName(QStringLiteral("Command1(%1)").arg(i));
        setGeometryTwips(button, 0, ButtonTops[i % 5], ButtonWidth, ButtonHeight);
        Command1.set(i, button);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
}

void Frmxdsy::formLoad()
{
    // Experiments draw their tasks from here on, and a paper submitted afterwards
    // stores this moment as its start.
    platform::Randomize();
    data::shared().TestStartStamp = platform::stampText(platform::Now());

    layout_ = experimentMenuLayout(platform::screenWidthTwips(), platform::screenHeightTwips());
    const QRectF &win = layout_.window;
    setFrameGeometryTwips(win.left(), win.top(), win.width(), win.height()); // outer size, title bar included
    for (int i = 0; i <= 9; ++i) {
        const QRectF &r = layout_.buttons[i];
        setGeometryTwips(Command1(i), r.left(), r.top(), r.width(), r.height());
    }
}

void Frmxdsy::resizeEvent(QResizeEvent *event)
{
    Background->setGeometry(rect());
    Background->lower();
    platform::Form::resizeEvent(event);
}

bool Frmxdsy::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Label1_Click();
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

void Frmxdsy::Command1_Click(int index)
{
    static const char *const experiments[10] = {"Frmmj",       "Frmxier",      "Frmfangchengzu", "Frmbianhuan",
                                                "Frmmaerkefu", "Frmtezhenzhi", "Frmshiyan77",    "frmqxxz",
                                                "Frmtj",       "timu10"};
    if (index >= 0 && index <= 9)
        launch(QString::fromLatin1(experiments[index]));
}

void Frmxdsy::Label1_Click() { platform::show<Frmzhongxjj>(); }

} // namespace shell
