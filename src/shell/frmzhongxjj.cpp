/*
 * Shows three documents stacked on one white page that is taller than the window, and moves that
 * page as a whole. The constructor builds the frame, the documents and the scroll bar; formLoad
 * then places them from the screen size, in twips. A change of VScroll1's value calls
 * VScroll1_Change, which shifts Frame1, and the documents follow as its children. The event filter
 * gives the bar the focus on a press and stops the wheel on a document.
 */
#include "shell/frmzhongxjj.h"

#include "platform/document_view.h"
#include "platform/twips.h"
#include "platform/wheel.h"

#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>

using platform::setGeometryTwips;

namespace shell {

namespace {
constexpr double PageLeft = 10;
constexpr double PageHeight = 46000;
constexpr double DocumentWidth = 10980;
constexpr double DocumentHeight = 13800;
// The tops leave 120 twips between the first two documents (840 + 13800 = 14640); the last one
// ends at 28440 + 13800 = 42240, inside PageHeight.
constexpr double DocumentTops[3] = {840, 14760, 28440};
const QString contentDir = QStringLiteral(":/content/shell/frmzhongxjj/");
} // namespace

Frmzhongxjj::Frmzhongxjj()
{
    setWindowTitle(QStringLiteral("Orvale简介"));

    Frame1 = new QFrame(this);
    Frame1->setAutoFillBackground(true);
    QPalette page = Frame1->palette();
    page.setColor(QPalette::Window, Qt::white);
    Frame1->setPalette(page);

    const char *const documents[3] = {"platform.html", "tests.html", "experiments.html"};
    platform::DocumentView **views[3] = {&OLE1, &OLE2, &OLE3};
    for (int i = 0; i < 3; ++i) {
        auto *view = new platform::DocumentView(Frame1);
        view->setDocumentPath(contentDir + QString::fromLatin1(documents[i]));
        // The page scrolls, not the documents on it; a click on one is a click on the page.
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFocusPolicy(Qt::NoFocus);
        // A scroll area gets its mouse and wheel events through its viewport, so the filter sits
        // there and not on the view.
        view->viewport()->installEventFilter(this);
        setGeometryTwips(view, 0, DocumentTops[i], DocumentWidth, DocumentHeight);
        *views[i] = view;
    }

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    // One step of the value is one twip of page. At 32767 the last document's end lies 42240 -
    // 32767 = 9473 twips below the window's top.
    VScroll1->setRange(0, 32767);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(300);
    // The wheel over the page moves it about three lines a notch.
    platform::WheelPager *pager = platform::WheelPager::install(VScroll1);
    pager->setArea(Frame1);
    pager->setNotchStep(platform::threeLinesInTwips(font()));
    Frame1->installEventFilter(this);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Frmzhongxjj::VScroll1_Change);
}

void Frmzhongxjj::formLoad()
{
    const double width = platform::screenWidthTwips();
    // The window keeps the full width and leaves 400 twips free above and below: a screen 12000
    // high gives height 11200 and top 400.
    const double height = platform::screenHeightTwips() - 800;
    setGeometryTwips(this, (platform::screenWidthTwips() - width) / 2, (platform::screenHeightTwips() - height) / 2,
                     width, height);
    const double barWidth = platform::pixelsToTwips(VScroll1->sizeHint().width());
    setGeometryTwips(Frame1, PageLeft, 10, width - barWidth, PageHeight);
    // The bar overlaps the page's right edge by 110 twips and stays visible because it was created
    // after Frame1.
    setGeometryTwips(VScroll1, width - barWidth - 100, 10, barWidth, height - 610);
    platform::DocumentView *const views[3] = {OLE1, OLE2, OLE3};
    for (int i = 0; i < 3; ++i)
        platform::moveTwips(views[i], 1200, DocumentTops[i]);
}

void Frmzhongxjj::VScroll1_Change() { platform::moveTwips(Frame1, PageLeft, -VScroll1->value()); }

bool Frmzhongxjj::eventFilter(QObject *watched, QEvent *event)
{
    // The pointers are tested because a viewport is filtered before its view is stored in its
    // member.
    bool onDocument = false;
    for (platform::DocumentView *view : {OLE1, OLE2, OLE3})
        onDocument = onDocument || (view && watched == view->viewport());
    if (event->type() == QEvent::MouseButtonPress && (onDocument || watched == Frame1))
        VScroll1->setFocus(Qt::MouseFocusReason);
    // Only the page scrolls: a document never moves inside its own box.
    if (event->type() == QEvent::Wheel && onDocument)
        return true;
    return platform::Form::eventFilter(watched, event);
}

} // namespace shell
