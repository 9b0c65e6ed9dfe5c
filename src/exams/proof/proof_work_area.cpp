#include "exams/proof/proof_work_area.h"

#include "data/shared_state.h"
#include "exams/paper_satellites.h"
#include "exams/paper_window.h"
#include "exams/question_document.h"
#include "platform/document_view.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "widgets/paged_scroll_bar.h"
#include "widgets/style.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace exams {

namespace {

// Shows a statement or heading document, its {{…}} fields filled when there are any.
// The document is typeset at the view's width, the width it is measured and shown at.
void showDocument(platform::DocumentView *view, const QString &path,
                  const std::optional<QHash<QString, QString>> &fields)
{
    view->document()->setTextWidth(view->width() - 2 * view->frameWidth());
    QFile file(path);
    if (!fields || !file.open(QIODevice::ReadOnly)) {
        view->setDocumentPath(path);
        return;
    }
    // Only the filled document is typeset.
    view->setDocumentBase(path);
    view->setHtml(exams::QuestionDocument::filledHtml(QString::fromUtf8(file.readAll()), *fields));
}

constexpr double WindowWidth = 14960;
constexpr double WindowHeight = 9520;
constexpr double BannerHeight = 1000;
constexpr double AreaWidth = 6800;
constexpr double StatementWidth = 6260;
constexpr double StatementMinHeight = 735;
constexpr double DocumentLeft = 720;
constexpr double ScrollWidth = 375;
constexpr int ScrollMax = 22767;
// The farthest a bar scrolls when its statements need it: the area's top, 100 - value,
// stays a 16-bit number.
constexpr int ScrollLimit = 32767;
const QString ContentRoot = QStringLiteral(":/content/exams/proof/");

// The window's own pictures and their sizes, in twips.
struct Chrome {
    const char *file;
    double width, height;
};
constexpr Chrome Banner{"banner.svg", 15000, BannerHeight};
constexpr Chrome LeftStrip{"strip_side.svg", 120, 9490};
constexpr Chrome BottomStrip{"strip_bottom.svg", 15000, 1400};
constexpr Chrome RightStrip{"strip_side.svg", 360, 9490};
constexpr Chrome ButtonColumn{"button_column.svg", 970, 9190};

QFont numberFont() { return widgets::songFont(14.25, true); }

QFont statementFont() { return widgets::songFont(10.5, false); }

QIcon svgIcon(const QString &path, QSize size)
{
    QSvgRenderer renderer(path);
    QPixmap pixmap(size * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return QIcon(pixmap);
}

// A statement document: shown on the frame's colour, never edited, never focused,
// and clicks on it go to its frame.
platform::DocumentView *makeStatementView(QWidget *parent)
{
    auto *view = new platform::DocumentView(parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    view->setFocusPolicy(Qt::NoFocus);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setTextInteractionFlags(Qt::NoTextInteraction);
    view->viewport()->setAutoFillBackground(false);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    view->setPalette(pal);
    view->setFont(statementFont());
    // Set on the document too: the frame heights are measured before the view is
    // polished, and must match what it shows.
    view->document()->setDefaultFont(statementFont());
    view->document()->setDocumentMargin(2);
    return view;
}

} // namespace

StatementFrame::StatementFrame(QWidget *parent) : QFrame(parent) {}

void StatementFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

AreaFrame::AreaFrame(QWidget *parent) : QFrame(parent) {}

void AreaFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QFrame::mousePressEvent(event);
}

void ProofWorkArea::preparePictures(const QString &contentFolder)
{
    platform::prepareContentPictures(contentFolder);
    const qreal ratio = qApp->devicePixelRatio();
    for (const Chrome &chrome : {Banner, LeftStrip, BottomStrip, RightStrip, ButtonColumn}) {
        const QSize size(platform::twipsToPixels(chrome.width), platform::twipsToPixels(chrome.height));
        platform::Picture::prepare(ContentRoot + QLatin1String(chrome.file), size * ratio, ratio);
    }
}

ProofWorkArea::ProofWorkArea(const ProofMember &member)
    : Frame2(0, 2 * member.statementCount - 1), Label1(0, 2 * member.statementCount - 1),
      OLE1(0, 2 * member.statementCount - 1), member_(member)
{
    const int n = member_.statementCount;
    setWindowTitle(QStringLiteral("证明题操作区"));
    if (!member_.paperKey.isEmpty())
        unloadWhenAnsweringEnds(this, member_.paperKey);
    setFixedSizeTwips(static_cast<int>(WindowWidth), static_cast<int>(WindowHeight));
    ClickParity.assign(static_cast<std::size_t>(2 * n), false);
    heights_.assign(static_cast<std::size_t>(n), StatementMinHeight);
    // The formula pictures of every statement are decoded on other threads while the
    // first statements are laid out.
    platform::DocumentView::prepareImages(member_.contentFolder + QLatin1Char('/') + member_.headingDocument);
    for (int k = 1; k <= n; ++k)
        platform::DocumentView::prepareImages(member_.contentFolder + QStringLiteral("/s%1.html").arg(k));

    for (int i = 0; i < 2; ++i) {
        auto *area = new AreaFrame(this);
        area->setAutoFillBackground(true);
        QPalette pal = area->palette();
        pal.setColor(QPalette::Window, QColor(236, 242, 250));
        area->setPalette(pal);
        platform::setGeometryTwips(area, i == 0 ? 120 : 7800, BannerHeight, AreaWidth, member_.areaHeight);
        connect(area, &AreaFrame::clicked, this, [this, i] { Frame1_Click(i); });
        Frame1.set(i, area);
        const QString caption = i == 0 ? member_.selectionCaption : member_.previewCaption;
        if (!caption.isEmpty()) {
            auto *title = new QLabel(caption, area);
            title->setFont(statementFont());
            title->setAttribute(Qt::WA_TransparentForMouseEvents);
            platform::moveTwips(title, 120, 60);
            title->adjustSize();
            // What the area holds starts below its caption.
            captionHeights_[i] = 60 + platform::pixelsToTwips(title->height());
        }
    }
    selectionTop_ = 10 + captionHeights_[0];

    OLE2 = makeStatementView(Frame1(1));
    const double headingTop = 120 + captionHeights_[1];
    const double headingHeight = member_.headingHeight > 0 ? member_.headingHeight : member_.previewTop - 180;
    platform::setGeometryTwips(OLE2, 120, headingTop, 6015, headingHeight);
    showDocument(OLE2, member_.contentFolder + QLatin1Char('/') + member_.headingDocument, member_.documentFields);
    OLE2->ensurePolished();
    QuestionDocument::keepPunctuationWithFormulas(OLE2->document(), OLE2->width());
    // A heading taller than its place (a matrix in the proposition) is shown whole,
    // and the preview starts below it.
    previewStart_ = member_.previewTop + captionHeights_[1];
    const int headingPx = static_cast<int>(std::ceil(OLE2->document()->size().height())) + 2;
    if (headingPx > OLE2->height()) {
        OLE2->resize(OLE2->width(), headingPx);
        previewStart_ = std::max(previewStart_, headingTop + platform::pixelsToTwips(headingPx) + 60);
    }

    // Statement k and its preview copy show the same document; the frame's height is
    // the document's, so a statement never needs a scroll bar of its own.
    const int documentWidthPx = platform::twipsToPixels(StatementWidth - DocumentLeft - 480);
    for (int index = 0; index < 2 * n; ++index) {
        const bool copy = index >= n;
        int k = index;
        if (copy)
            k = member_.mirroredCopies ? 2 * n - 1 - index : index - n;
        auto *frame = new StatementFrame(Frame1(copy ? 1 : 0));
        frame->setAutoFillBackground(true);
        frame->setFrameShape(QFrame::NoFrame);
        Frame2.set(index, frame);
        setColour(index, plainColour());
        connect(frame, &StatementFrame::clicked, this, [this, index] { Frame2_Click(index); });

        auto *number = new QLabel(QString::number(k + 1), frame);
        number->setFont(numberFont());
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = number->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
        number->setPalette(pal);
        platform::setGeometryTwips(number, 120, 120, k + 1 >= 10 ? 330 : 165, 330);
        Label1.set(index, number);

        auto *view = makeStatementView(frame);
        view->setGeometry(platform::twipsToPixels(DocumentLeft), platform::twipsToPixels(120), documentWidthPx, 2000);
        const QString path = member_.contentFolder + QStringLiteral("/s%1.html").arg(k + 1);
        if (copy) {
            // The copy shows its statement's own document, typeset and laid out once.
            view->setDocument(OLE1(k)->document());
            view->setDocumentBase(path);
            view->ensurePolished();
        } else {
            showDocument(view, path, member_.documentFields);
            // Measured polished and at its width, as it will be shown.
            view->ensurePolished();
            QuestionDocument::keepPunctuationWithFormulas(view->document(), documentWidthPx);
        }
        const int documentHeightPx = static_cast<int>(std::ceil(view->document()->size().height()));
        view->resize(documentWidthPx, documentHeightPx + 2);
        const double height = std::max(StatementMinHeight, platform::pixelsToTwips(documentHeightPx) + 240);
        OLE1.set(index, view);
        if (!copy)
            heights_[static_cast<std::size_t>(k)] = height;
        platform::setGeometryTwips(frame, 240, 10, StatementWidth, height);
    }
    // A document two views show belongs to the window, which deletes it after both views.
    for (int k = 0; k < n; ++k)
        OLE1(k)->document()->setParent(this);

    auto picture = [this](const Chrome &chrome, double left, double top) {
        auto *p = new platform::Picture(ContentRoot + QLatin1String(chrome.file), this);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        platform::setGeometryTwips(p, left, top, chrome.width, chrome.height);
        return p;
    };
    Picture1 = picture(Banner, 0, 0);
    Picture2 = picture(LeftStrip, 0, BannerHeight);
    Picture3 = picture(BottomStrip, 0, BannerHeight + LeftStrip.height - BottomStrip.height);
    Picture4 = picture(RightStrip, 14640, BannerHeight);
    Picture5 = picture(ButtonColumn, 6830, BannerHeight);
    for (platform::Picture *p : {Picture1, Picture2, Picture3, Picture4, Picture5})
        p->prepare();

    VScroll1 = new widgets::PagedScrollBar({0, ScrollMax, 100, 300, 0}, this);
    VScroll2 = new widgets::PagedScrollBar({0, ScrollMax, 100, 300, 0}, this);
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    // The wheel over either area moves that area.
    for (QScrollBar *bar : {VScroll1, VScroll2}) {
        platform::WheelPager *pager = platform::WheelPager::of(bar);
        pager->setArea(Frame1(bar == VScroll1 ? 0 : 1));
        pager->setNotchStep(platform::threeLinesInTwips(font()));
    }

    const struct {
        QPushButton **button;
        const char *icon;
        const char *tip;
    } buttons[] = {
        {&Command1, "add.svg", "把答案选择区中选中的语句送入答案预览区"},
        {&Command2, "up.svg", "把预览区中选中的语句提升一个位置"},
        {&Command3, "down.svg", "把预览区中选中的语句降低一个位置"},
        {&Command4, "delete.svg", "删除预览区中选中的语句"},
        {&Command5, "submit.svg", "提交预览区中的证明"},
    };
    double top = 3960;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(this);
        button->setToolTip(QString::fromUtf8(b.tip));
        platform::setGeometryTwips(button, 6880, top, 735, 615);
        button->setIcon(svgIcon(ContentRoot + QString::fromUtf8(b.icon), button->size() * 0.8));
        button->setIconSize(button->size() * 0.8);
        button->setFocusPolicy(Qt::NoFocus);
        *b.button = button;
        top += 600;
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

int ProofWorkArea::copyOf(int k) const
{
    const int n = member_.statementCount;
    return member_.mirroredCopies ? 2 * n - 1 - k : n + k;
}

bool ProofWorkArea::isSelected(int index) const
{
    return Frame2(index)->palette().color(QPalette::Window) == selectedColour();
}

void ProofWorkArea::setColour(int index, const QColor &colour)
{
    QPalette pal = Frame2(index)->palette();
    pal.setColor(QPalette::Window, colour);
    Frame2(index)->setPalette(pal);
    // A frame whitened by Add or by another copy's selection is selected again by the
    // next click on it.
    ClickParity[static_cast<std::size_t>(index)] = colour == selectedColour();
}

double ProofWorkArea::bannerBottom() const { return platform::topTwips(Picture1) + platform::heightTwips(Picture1); }

std::vector<int> ProofWorkArea::statementOrder() const
{
    std::vector<int> order;
    for (int d = 1; d <= member_.statementCount; ++d)
        order.push_back(data::shared().ProofStatementOrder(d));
    return order;
}

void ProofWorkArea::formLoad()
{
    const int n = member_.statementCount;
    PreviewTop = previewStart_;
    PreviewLeft = 0;
    PreviewList.fill(0);
    // The selection starts afresh with the window: every frame plain, every parity even.
    ClickParity.assign(static_cast<std::size_t>(2 * n), false);
    for (int index = 0; index < 2 * n; ++index)
        setColour(index, plainColour());

    move(0, 0);
    platform::setGeometryTwips(Picture1, 0, 0, Banner.width, Banner.height);
    const double b = bannerBottom();
    platform::setGeometryTwips(VScroll1, AreaWidth - ScrollWidth + 20, b, ScrollWidth, 9940 - 1860);
    platform::setGeometryTwips(VScroll2, 15000 - ScrollWidth - 350, b, ScrollWidth, 9940 - 1860);
    platform::moveTwips(Frame1(0), 120, b);
    platform::moveTwips(Frame1(1), 7800, b);
    platform::setGeometryTwips(Picture2, 0, b, LeftStrip.width, LeftStrip.height);
    platform::setGeometryTwips(Picture3, 0, b + LeftStrip.height - BottomStrip.height, BottomStrip.width,
                               BottomStrip.height);
    platform::setGeometryTwips(Picture4, 14640, b, RightStrip.width, RightStrip.height);
    platform::setGeometryTwips(Picture5, AreaWidth - ScrollWidth + 20 + ScrollWidth + 10, b, ButtonColumn.width,
                               ButtonColumn.height);
    platform::moveTwips(Command1, 6880, platform::topTwips(Command1));

    // The areas scroll under the banner and the strips; the buttons stay on top.
    Frame1(0)->lower();
    Frame1(1)->lower();
    for (QWidget *w :
         {static_cast<QWidget *>(Picture2), static_cast<QWidget *>(Picture4), static_cast<QWidget *>(Picture5),
          static_cast<QWidget *>(VScroll1), static_cast<QWidget *>(VScroll2), static_cast<QWidget *>(Picture1),
          static_cast<QWidget *>(Picture3)})
        w->raise();
    for (QPushButton *button : {Command1, Command2, Command3, Command4, Command5})
        button->raise();

    for (int index = n; index < 2 * n; ++index)
        Frame2(index)->hide();
    setplay();
    fitScrollRange(1, PreviewTop);
    showNumbers();
}

void ProofWorkArea::setplay()
{
    // The paper draws a permutation of 0..n-1. Should the order name no statement of
    // this proof (another test drew a proof since), the statements stand in their own
    // order rather than fail.
    const int n = member_.statementCount;
    order_ = statementOrder();
    std::vector<int> sorted = order_;
    std::sort(sorted.begin(), sorted.end());
    bool permutation = static_cast<int>(sorted.size()) == n;
    for (int i = 0; permutation && i < n; ++i)
        permutation = sorted[static_cast<std::size_t>(i)] == i;
    if (!permutation) {
        order_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            order_[static_cast<std::size_t>(i)] = i;
    }

    double top = selectionTop_;
    for (int d = 1; d <= n; ++d) {
        const int k = shownAt(d);
        platform::setGeometryTwips(Frame2(k), 240, top, StatementWidth, heights_[static_cast<std::size_t>(k)]);
        Label1(k)->setText(QString::number(d));
        Label1(k)->adjustSize();
        top += heights_[static_cast<std::size_t>(k)];
    }
    fitScrollRange(0, top);
}

int ProofWorkArea::inPreview(int k) const
{
    for (int i = 1; i <= PreviewList(0); ++i)
        if (PreviewList(i) == k)
            return i;
    return 0;
}

void ProofWorkArea::Frame2_Click(int index)
{
    const int n = member_.statementCount;
    if (index >= n) {
        VScroll2->setFocus();
        // At most one preview copy is selected at a time.
        for (int i = n; i < 2 * n; ++i)
            if (i != index)
                setColour(i, plainColour());
    } else {
        VScroll1->setFocus();
    }
    const auto at = static_cast<std::size_t>(index);
    ClickParity[at] = !ClickParity[at];
    setColour(index, ClickParity[at] ? selectedColour() : plainColour());
}

void ProofWorkArea::Frame1_Click(int index) { (index == 0 ? VScroll1 : VScroll2)->setFocus(); }

void ProofWorkArea::Command1_Click()
{
    // In display order, not in the order of the clicks.
    bool added = false;
    for (int d = 1; d <= member_.statementCount; ++d) {
        const int k = shownAt(d);
        if (!isSelected(k))
            continue;
        if (!inPreview(k)) {
            PreviewList(0) += 1;
            PreviewList(PreviewList(0)) = k;
            added = true;
        }
        setColour(k, plainColour());
    }
    relayOutPreview();
    // The statements just added stand at the end of the preview: it scrolls to them.
    if (added)
        VScroll2->setValue(VScroll2->maximum());
}

void ProofWorkArea::Command2_Click()
{
    for (int i = 1; i <= PreviewList(0); ++i) {
        if (isSelected(copyOf(PreviewList(i))) && i > 1) {
            std::swap(PreviewList(i), PreviewList(i - 1));
            break;
        }
    }
    relayOutPreview();
}

void ProofWorkArea::Command3_Click()
{
    const int m = PreviewList(0);
    for (int i = 1; i <= m; ++i) {
        if (isSelected(copyOf(PreviewList(i))) && i < m) {
            std::swap(PreviewList(i), PreviewList(i + 1));
            break;
        }
    }
    relayOutPreview();
}

void ProofWorkArea::Command4_Click()
{
    const int m = PreviewList(0);
    for (int i = 1; i <= m; ++i) {
        if (isSelected(copyOf(PreviewList(i)))) {
            // The copy keeps its colour: added again, it shows selected.
            Frame2(copyOf(PreviewList(i)))->hide();
            for (int j = i; j < m; ++j)
                PreviewList(j) = PreviewList(j + 1);
            PreviewList(0) = m - 1;
            break;
        }
    }
    relayOutPreview();
}

void ProofWorkArea::Command5_Click()
{
    QStringList numbers;
    for (int i = 1; i <= PreviewList(0); ++i)
        numbers << platform::trimSpaces(Label1(copyOf(PreviewList(i)))->text());
    // Only a paper being answered takes the proof: a submitted one shows what was marked,
    // and a closed one, or one not drawn yet, has no answer to take.
    const PaperWindow *paper = member_.paperKey.isEmpty() ? nullptr : PaperWindow::loaded(member_.paperKey);
    if (member_.paperKey.isEmpty() || (paper && paper->state() == PaperState::Drawn))
        writeAnswer(numbers.join(QLatin1Char(',')));
    setWindowState(windowState() | Qt::WindowMinimized);
}

void ProofWorkArea::relayOutPreview()
{
    PreviewTop = previewStart_;
    for (int i = 1; i <= PreviewList(0); ++i) {
        const int k = PreviewList(i);
        QFrame *copy = Frame2(copyOf(k));
        copy->show();
        platform::setGeometryTwips(copy, PreviewLeft, PreviewTop, StatementWidth,
                                   heights_[static_cast<std::size_t>(k)]);
        Label1(copyOf(k))->setText(Label1(k)->text());
        Label1(copyOf(k))->adjustSize();
        PreviewTop += heights_[static_cast<std::size_t>(k)];
    }
    fitScrollRange(1, PreviewTop);
}

void ProofWorkArea::fitScrollRange(int area, double contentBottom)
{
    // An area scrolls until its last statement stands just above the bottom strip and
    // no further: at value v (> 0) the area's top is 100 - v, so the end is where
    // 100 - v + contentBottom meets the strip. An area whose statements fit does not
    // scroll at all.
    QScrollBar *bar = area == 0 ? VScroll1 : VScroll2;
    if (!bar || !Picture3)
        return; // still being built; the load fits both bars
    const double visibleBottom = platform::topTwips(Picture3) - 240;
    // The area clips what lies below its bottom: it grows to hold every statement, down
    // to the strip when scrolled to its end, and keeps at least its designed height.
    QWidget *frame = Frame1(area);
    const double height = std::max(static_cast<double>(member_.areaHeight), contentBottom + 240);
    frame->resize(frame->width(), platform::twipsToPixels(height));
    int end = widgets::scrollEnd(100, contentBottom, visibleBottom, 0, ScrollLimit);
    // At value 0 the area stands lower, under the banner: statements that fit from 100
    // but not from there need a value of at least 1.
    if (bannerBottom() + contentBottom > visibleBottom)
        end = std::max(end, 1);
    bar->setMaximum(end);
}

void ProofWorkArea::VScroll1_Change()
{
    // At value 0 the area goes home, under the banner; otherwise its top is 100 - value.
    const int top = platform::toInt16(100.0 - VScroll1->value()).value_or(100);
    platform::moveTwips(Frame1(0), 120, top == 100 ? bannerBottom() : top);
}

void ProofWorkArea::VScroll2_Change()
{
    const int top = platform::toInt16(100.0 - VScroll2->value()).value_or(100);
    platform::moveTwips(Frame1(1), 7800, top == 100 ? bannerBottom() : top);
}

} // namespace exams
