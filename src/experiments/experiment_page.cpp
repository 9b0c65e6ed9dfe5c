#include "experiments/experiment_page.h"

#include "data/records.h"
#include "data/shared_state.h"
#include "platform/clock.h"
#include "platform/document_view.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "widgets/math_widgets.h"
#include "widgets/paged_scroll_bar.h"
#include "widgets/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

namespace experiments {

using platform::setGeometryTwips;

QFont kaiFont(double points, bool bold)
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("KaiTi_GB2312"), QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"),
                      QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC"),
                      QApplication::font().family()});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {

// A document view as the pages show their texts: `pixels` wide, no focus, no scroll
// bars, on the page's own background, in 宋体 12. Its text is laid out at that width
// from the start: a view not yet shown has the default size, and a text edit lays its
// document out again at its viewport's width whenever the document's size changes
// (a width set on the document alone is lost at once).
platform::DocumentView *newPageDocument(QWidget *parent, int pixels)
{
    auto *view = new platform::DocumentView(parent);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setLineWrapMode(QTextEdit::FixedPixelWidth);
    view->setLineWrapColumnOrWidth(pixels);
    view->setSeeThrough();
    view->setFont(songFont(12));
    return view;
}

} // namespace

void warmPageFonts()
{
    QImage page(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    const QString sample = QStringLiteral("线性代数计算机实验生成提交班级姓名成绩，。0123456789 ABXabx=+−×");
    const QFont faces[] = {kaiFont(14.25),       songFont(12),          songFont(12, true),
                           songFont(10.5, true), songFont(14.25, true), songFont(26.25, true)};
    for (const QFont &face : faces) {
        painter.setFont(face);
        painter.drawText(0, 6, sample);
    }
    // The pages' documents set their text in 宋体 12 with bold, italic, subscripts and
    // superscripts, Greek letters and full-width punctuation. A view made and laid out as
    // the pages make theirs loads those faces and their fallbacks, and what the first
    // view of the program costs beyond the others.
    const std::unique_ptr<platform::DocumentView> view(newPageDocument(nullptr, 400));
    view->setHtml(QStringLiteral("<p><b>实验目的</b>　设 <i>α</i><sub>1</sub>，<i>β</i><sub>2</sub> 与 <i>y</i> = "
                                 "<i>Ax</i>（<i>k</i>, <i>l</i>）"
                                 "<sup>T</sup>：<i>θ</i>，<i>φ</i>≠0；−1…“90°”【】、。？～—．</p>"));
    view->document()->size();
    view->document()->drawContents(&painter);
}

namespace {
const QString CoverSource = QStringLiteral(":/content/experiments/cover.svg");
} // namespace

QSize coverPixels(int bannerHeight)
{
    return {platform::twipsToPixels(platform::screenWidthTwips()),
            platform::twipsToPixels(platform::screenHeightTwips() - bannerHeight)};
}

void warmPageCovers()
{
    const qreal ratio = qApp->devicePixelRatio();
    for (const int bannerHeight : {ExperimentPage::BannerHeight, ExperimentPage::TallBannerHeight})
        platform::Picture::prepare(CoverSource, coverPixels(bannerHeight) * ratio, ratio);
}

namespace {
constexpr int ScrollBarWidth = 300;
constexpr double ContentMargin = 240; // below the last control of a page

QLabel *bannerLabel(const QString &text, QWidget *banner)
{
    auto *label = new QLabel(text, banner);
    label->setFont(songFont(12, true));
    return label;
}
} // namespace

ExperimentPage::ExperimentPage(const ExperimentPageDesign &design) : design_(design)
{
    setWindowTitle(design.caption);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    Frame1->installEventFilter(this);

    Picture2 = new platform::Picture(CoverSource, this);
    // The cover's drawing fills it edge to edge: what lies under it (the tasks' documents
    // and views) is not painted while it is shown, so a page opens without drawing them.
    Picture2->setAttribute(Qt::WA_OpaquePaintEvent);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    VScroll1->setRange(0, design.scrollMax);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(300);
    // Only completed changes move the frame: while the thumb is dragged nothing moves.
    VScroll1->setTracking(false);
    connect(VScroll1, &QScrollBar::valueChanged, this, &ExperimentPage::scrollChanged);
    // The wheel over the page (its boxes included) moves the bar about three lines of
    // the page's text a notch; the bar's ends stop it.
    platform::WheelPager *pager = platform::WheelPager::install(VScroll1);
    pager->setArea(Frame1);
    pager->setNotchStep(platform::threeLinesInTwips(songFont(12)));

    Picture1 = new platform::Picture(QStringLiteral(":/content/experiments/banner.svg"), this);
    classCaption = bannerLabel(QStringLiteral("班级"), Picture1);
    LblClass = bannerLabel(QString(), Picture1);
    nameCaption = bannerLabel(QStringLiteral("姓名"), Picture1);
    LblName = bannerLabel(QString(), Picture1);
    for (QLabel *label : {LblClass, LblName})
        setTextColour(label, QColor(0, 0, 255));
    generateButton = new QPushButton(QStringLiteral("生成实验"), Picture1);
    submitButton = new QPushButton(QStringLiteral("提交实验"), Picture1);
    thirdButton = new QPushButton(design.thirdCaption, Picture1);
    for (QPushButton *button : {generateButton, submitButton, thirdButton}) {
        button->setFont(kaiFont(14.25));
        button->setAutoDefault(false);
    }
    scoreCaption = bannerLabel(QStringLiteral("实验成绩"), Picture1);
    scoreLabel = bannerLabel(QString(), Picture1);
    scoreLabel->setAlignment(Qt::AlignCenter);
    scoreLabel->setFrameShape(QFrame::Box);
    scoreLabel->setAutoFillBackground(true);
    widgets::setBackColour(scoreLabel, QColor(192, 192, 192));

    setGeometryTwips(classCaption, 720, 300, 855, 375);
    setGeometryTwips(LblClass, 1680, 310, 1935, 375);
    setGeometryTwips(nameCaption, 3720, 300, 855, 375);
    setGeometryTwips(LblName, 4680, 310, 1935, 375);
    setGeometryTwips(generateButton, 7440, 180, 1575, 615);
    setGeometryTwips(submitButton, 9000, 180, 1575, 615);
    setGeometryTwips(thirdButton, 10560, 180, 1575, 615);
    setGeometryTwips(scoreCaption, 12360, 340, 1260, 285);
    setGeometryTwips(scoreLabel, 13920, 300, 690, 375);

    connect(generateButton, &QPushButton::clicked, this, &ExperimentPage::generate);
    connect(submitButton, &QPushButton::clicked, this, &ExperimentPage::submit);
    connect(thirdButton, &QPushButton::clicked, this, [this] { openWorkWindow(); });

    // The banner and the cover stand where the screen puts them: both are drawn on other
    // threads, at the size they will have, while the page builds its tasks.
    placePictures();
    Picture1->prepare();
    Picture2->prepare();

    qApp->installEventFilter(this);
}

ExperimentPage::~ExperimentPage() { qApp->removeEventFilter(this); }

void ExperimentPage::layOut()
{
    // The page fills the screen; its frame is taller and moves under the banner.
    const double w = platform::screenWidthTwips();
    const double screenHeight = platform::screenHeightTwips();
    const double h = screenHeight - 450;
    // The outer frame, title bar and close button included, covers the screen's top;
    // the client is what it leaves (known once the window manager has framed it).
    setFrameGeometryTwips(0, 0, w, h, true);

    placePictures();
    setGeometryTwips(Frame1, design_.frameLeft, design_.frameTopAtLoad, w - design_.frameWidthLess,
                     design_.frameHeight);
    frameTop_ = design_.frameTopAtLoad;
    placeScrollBar();

    // The banner stays over the frame as it scrolls up, and the bar over both.
    Picture2->raise();
    Picture1->raise();
    VScroll1->raise();
    laidOut_ = true;
}

void ExperimentPage::placePictures()
{
    const double w = platform::screenWidthTwips();
    setGeometryTwips(Picture1, design_.bannerLeft, 0, w - design_.bannerWidthLess, design_.bannerHeight);
    setGeometryTwips(Picture2, design_.bannerLeft, design_.coverTop, w,
                     platform::screenHeightTwips() - design_.bannerHeight);
}

void ExperimentPage::placeScrollBar()
{
    // Along the client's right edge, from the banner down to its bottom.
    const double clientWidth = platform::widthTwips(this), clientHeight = platform::heightTwips(this);
    setGeometryTwips(VScroll1, clientWidth - ScrollBarWidth - 140, BannerHeight, ScrollBarWidth,
                     clientHeight - BannerHeight - 60);
}

void ExperimentPage::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    // The client follows the frame once the window manager has told it: the bar keeps
    // to the client's edge and the page's end to its bottom.
    if (laidOut_) {
        placeScrollBar();
        fitScrollRangeToContent();
    }
}

void ExperimentPage::fitScrollRangeToContent()
{
    // The frame's top stands at scrollOrigin − value; the bar ends where the last
    // control of the page (and a margin below it) meets the window's bottom.
    const double contentBottom =
        std::min(platform::pixelsToTwips(Frame1->childrenRect().bottom() + 1) + ContentMargin, design_.frameHeight);
    contentEndTop_ = platform::heightTwips(this) - contentBottom;
    VScroll1->setMaximum(
        widgets::scrollEnd(design_.scrollOrigin, contentBottom, platform::heightTwips(this), 0, design_.scrollMax));
}

void ExperimentPage::formLoad()
{
    layOut();
    fitScrollRangeToContent();
    showPageTop();
    for (QPushButton *button : {generateButton, submitButton, thirdButton})
        widgets::setBackColour(button, QColor(107, 171, 209));
    scoreLabel->clear();
    const data::SharedState &s = data::shared();
    LblName->setText(s.CurrentUserName);
    LblClass->setText(s.CurrentUserClass);
    Picture2->show();
    generateButton->setEnabled(true);
    submitButton->setEnabled(false);
    thirdButton->setEnabled(false);
    state_ = ExperimentState::Loaded;
    loadPage();
}

void ExperimentPage::generate()
{
    platform::Randomize();
    data::shared().TestStartStamp = platform::stampText(platform::Now());
    for (QLineEdit *box : answerBoxes_)
        box->setReadOnly(false);
    generateTasks();
    fitScrollRangeToContent();
    // A new page opens at its top, wherever the cover was scrolled to before.
    showPageTop();
    scoreLabel->clear();
    generateButton->setEnabled(false);
    submitButton->setEnabled(true);
    thirdButton->setEnabled(true);
    Picture2->hide();
    // The focus leaves the disabled button for the bar, so that the wheel and the
    // page keys scroll at once.
    VScroll1->setFocus(Qt::OtherFocusReason);
    state_ = ExperimentState::Generated;
}

void ExperimentPage::submit()
{
    if (state_ != ExperimentState::Generated || !acceptSubmission())
        return;
    auto switchButtons = [this] {
        generateButton->setEnabled(true);
        submitButton->setEnabled(false);
    };
    if (!design_.switchButtonsAfterScoring)
        switchButtons();
    const int total = std::clamp(scoreTasks(), 0, 100);
    if (design_.switchButtonsAfterScoring)
        switchButtons();
    state_ = ExperimentState::Submitted;
    for (QLineEdit *box : answerBoxes_)
        box->setReadOnly(true);
    scoreLabel->setText(QString::number(total));
    if (data::RecordExperimentResult(design_.experiment, data::shared().CurrentUserId, total)
        == data::RecordOutcome::NotStored)
        data::reportExperimentResultNotStored();
}

QString ExperimentPage::scoreText() const { return scoreLabel->text(); }

platform::DocumentView *ExperimentPage::addDocument(const QString &path, double left, double top, double width)
{
    const int pixels = platform::twipsToPixels(width);
    platform::DocumentView *view = newPageDocument(Frame1, pixels);
    view->setDocumentPath(path);
    const double height = std::ceil(view->document()->size().height()) + 4;
    view->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), pixels, static_cast<int>(height));
    return view;
}

QLabel *ExperimentPage::addLabel(const QString &text, double left, double top, double points, bool bold)
{
    auto *label = new QLabel(text, Frame1);
    label->setFont(songFont(points, bold));
    label->adjustSize();
    platform::moveTwips(label, left, top);
    return label;
}

void ExperimentPage::scrollChanged(int value)
{
    const int end = VScroll1->maximum();
    double top = frameTopForValue(value);
    int *counter = design_.pageCounter;
    if (counter && value >= end && end >= 100) {
        // At the end of the bar: back by one step, and each arrival shows a further
        // 100 twips of the page, but never more than there is.
        {
            const QSignalBlocker quiet(VScroll1);
            VScroll1->setValue(end - 100);
        }
        if (*counter < MaxPageCounter)
            ++*counter;
        top = frameTopForValue(end - 100) - 100.0 * *counter;
    }
    placeFrame(std::max(top, std::min(contentEndTop_, frameTopForValue(end))));
}

void ExperimentPage::showPageTop()
{
    // The frame keeps its load position until the first change of the bar.
    const QSignalBlocker quiet(VScroll1);
    VScroll1->setValue(design_.scrollValueAtLoad);
    placeFrame(design_.frameTopAtLoad);
}

void ExperimentPage::placeFrame(double top)
{
    frameTop_ = top;
    platform::moveTwips(Frame1, design_.frameLeft, top);
}

void ExperimentPage::showFocused(QWidget *widget)
{
    if (!widget || widget->window() != this || !Frame1->isAncestorOf(widget) || Picture2->isVisible())
        return;
    const QPoint topLeft = widget->mapTo(this, QPoint(0, 0));
    const int visibleTop = Picture1->height();
    const int visibleBottom = height();
    if (topLeft.y() >= visibleTop && topLeft.y() + widget->height() <= visibleBottom)
        return;
    // Put the box a little below the banner.
    const double wantedTop = platform::pixelsToTwips(visibleTop) + 600;
    const double shift = platform::pixelsToTwips(topLeft.y()) - wantedTop;
    const double frameTop = frameTop_ - shift;
    const int value = std::clamp(static_cast<int>(design_.scrollOrigin - frameTop), 0, VScroll1->maximum());
    VScroll1->setValue(value);
}

bool ExperimentPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Moving through the boxes by key brings the next box into view; a focus that
        // the window hands on by itself (activation, a disabled button) leaves the
        // page where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            showFocused(qobject_cast<QWidget *>(watched));
    }
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress)
        VScroll1->setFocus(Qt::MouseFocusReason);
    return platform::Form::eventFilter(watched, event);
}

void ExperimentPage::closeEvent(QCloseEvent *event)
{
    if (!platform::confirmLeavingUnsubmittedWork(this)) {
        event->ignore();
        return;
    }
    platform::Form::closeEvent(event);
}

} // namespace experiments
