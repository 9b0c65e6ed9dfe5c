#include "exams/paper_window.h"

#include "arith/numeric.h"
#include "data/shared_state.h"
#include "exams/marking.h"
#include "exams/paper_clock.h"
#include "exams/paper_satellites.h"
#include "exams/proof/proof_work_area.h"
#include "exams/question_document.h"
#include "platform/clock.h"
#include "platform/document_view.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "platform/wheel.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <limits>

using platform::setGeometryTwips;
using platform::twipsToPixels;

namespace exams {

data::TestRecordTable chapterRecords(int testId, std::span<const int> areaMaxima, int columns)
{
    std::vector<int> maxima;
    for (std::size_t area = 1; area < areaMaxima.size(); ++area) {
        if (static_cast<int>(maxima.size()) < columns)
            maxima.push_back(areaMaxima[area]);
        else
            maxima.back() += areaMaxima[area];
    }
    return data::TestRecordTable::forTest(testId, std::move(maxima));
}

void preparePanelPictures()
{
    QDirIterator folders(QStringLiteral(":/content/exams"), QDir::Dirs | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (folders.hasNext()) {
        const QString folder = folders.next();
        if (folders.fileName() == QLatin1String("panel"))
            platform::prepareContentPictures(folder);
    }
}

namespace {

constexpr double WindowBottomGap = 450; // twips between the window's frame and the screen's bottom
constexpr double PictureInset = 20;     // twips left and right of the banner and the cover
constexpr double CoverGap = 40;         // twips between the banner and the cover
constexpr int ProofPicturesDelay = 250; // ms after a draw (the new paper is shown by then)

// Where the banner and the cover stand in a paper window whose client area is
// `clientHeight` pixels high.
struct PaperPictureRects {
    QRect banner;
    QRect cover;
};

PaperPictureRects paperPictureRects(double bannerHeight, int clientHeight)
{
    const double width = platform::screenWidthTwips() - 2 * PictureInset;
    // Until the first draw the cover hides the whole paper.
    const double coverTop = bannerHeight + CoverGap;
    const double coverHeight = platform::pixelsToTwips(clientHeight) - coverTop;
    return {
        QRect(twipsToPixels(PictureInset), 0, twipsToPixels(width), twipsToPixels(bannerHeight)),
        QRect(twipsToPixels(PictureInset), twipsToPixels(coverTop), twipsToPixels(width), twipsToPixels(coverHeight))};
}

} // namespace

void preparePaperPictures()
{
    // The window's client height, as its frame will be fitted to the screen (the frame
    // margins are those of the windows shown so far).
    const QMargins margins = platform::Form::knownFrameMargins();
    const int clientHeight =
        std::max(1, twipsToPixels(platform::screenHeightTwips() - WindowBottomGap) - margins.top() - margins.bottom());
    const PaperPictureRects rects = paperPictureRects(PaperDesign().bannerHeight, clientHeight);
    const qreal ratio = qApp->devicePixelRatio();
    QDirIterator covers(QStringLiteral(":/content/exams"), {QStringLiteral("cover.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
    while (covers.hasNext()) {
        const QString cover = covers.next();
        platform::Picture::prepare(cover, rects.cover.size() * ratio, ratio);
        platform::Picture::prepare(covers.fileInfo().dir().filePath(QStringLiteral("banner.svg")),
                                   rects.banner.size() * ratio, ratio);
    }
}

namespace {

// Paper geometry, in twips.
constexpr int PaperMargin = 240;        // left of the question frames
constexpr int PaperTopGap = 300;        // above the first caption (the banner covers the first 175)
constexpr int SectionHeight = 420;      // a section caption
constexpr int FrameGap = 120;           // between question frames
constexpr int FramePad = 120;           // inside a question frame
constexpr int ScrollBarRoom = 480;      // right of the frames, where the scroll bar stands
constexpr int AnswerButtonWidth = 1100; // "解　答"
constexpr int MinTextWidth = 6000;      // narrower than this, the answers go under the text

QFont bannerFont(double points) { return widgets::songFont(points, true); }

QLabel *bannerLabel(const QString &text, QWidget *banner, double points = 12)
{
    return widgets::makeLabel(banner, text, bannerFont(points));
}

QFont paperFont(double points = 12, bool bold = false) { return widgets::plainFont(points, bold); }

void fitToChildren(QWidget *panel)
{
    const QRect area = panel->childrenRect().united(QRect(0, 0, 1, 1));
    panel->resize(area.bottomRight().x() + 1, area.bottomRight().y() + 1);
}

QHash<QString, PaperWindow *> &loadedPapers()
{
    static QHash<QString, PaperWindow *> papers;
    return papers;
}

} // namespace

PaperWindow::PaperWindow(const PaperDesign &design)
    : questionFrames(1, design.questionCount), questionTexts(1, design.questionCount),
      answerPanels(1, design.questionCount), answerButtons(1, design.answeredQuestions), design_(design)
{
    loadedPapers().insert(design_.paperKey, this);
    setWindowTitle(design.caption);

    paperFrame = new QFrame(this);
    paperFrame->setFrameShape(QFrame::NoFrame);

    cover = new platform::Picture(design.coverPath, this);

    scrollBar = new widgets::PagedScrollBar(design.scrollRange, this);
    connect(scrollBar, &QScrollBar::valueChanged, this, &PaperWindow::scrollTo);
    // The wheel over the paper, its boxes included, moves about three lines a notch.
    scrollBar->setPagedArea(paperFrame, platform::threeLinesInTwips(paperFont()));
    // The application outlives the window: the connection ends with this class's
    // destructor, since focus moves while the base classes take the children down.
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { bringIntoView(now); });

    banner = new platform::Picture(design.bannerPath, this);
    // The cover's and the banner's drawings fill them: the paper under them is not
    // painted (before the first draw the cover hides all of it). Both are drawn on
    // other threads while the paper is built, at the size they will have.
    cover->setOpaque(true);
    banner->setOpaque(true);
    placeFrameAndPictures();
    cover->prepare();
    banner->prepare();
    title = bannerLabel(design.title, banner, 24);
    title->setAlignment(Qt::AlignCenter);
    classCaption = bannerLabel(QStringLiteral("班　级"), banner);
    classLabel = bannerLabel(QString(), banner);
    idCaption = bannerLabel(QStringLiteral("学　号"), banner);
    idLabel = bannerLabel(QString(), banner);
    nameCaption = bannerLabel(QStringLiteral("姓　名"), banner);
    nameLabel = bannerLabel(QString(), banner);
    for (QLabel *label : {classLabel, idLabel, nameLabel})
        widgets::setTextColour(label, widgets::valueColour());
    drawButton = widgets::makeButton(banner, QStringLiteral("生成试题"), bannerFont(12), 8400, 960, 1335, 495);
    submitButton = widgets::makeButton(banner, QStringLiteral("提　交"), bannerFont(12), 9720, 960, 1335, 495);
    analysisButton = widgets::makeButton(banner, QStringLiteral("试卷分析"), bannerFont(12), 11040, 960, 1335, 495);
    clockLabel = bannerLabel(QStringLiteral("00:00:00"), banner, 14.25);
    clockLabel->setAlignment(Qt::AlignCenter);
    widgets::setBackColour(clockLabel, widgets::clockColour());
    scoreCaption = bannerLabel(QStringLiteral("测试成绩"), banner);
    scoreLabel = bannerLabel(QString(), banner, 14.25);
    widgets::setTextColour(scoreLabel, widgets::totalColour());

    setGeometryTwips(classCaption, 120, 1080, 855, 255);
    setGeometryTwips(classLabel, 960, 1080, 1695, 495);
    classLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setGeometryTwips(idCaption, 2760, 1080, 855, 255);
    setGeometryTwips(idLabel, 3720, 1080, 1815, 375);
    setGeometryTwips(nameCaption, 5880, 1080, 855, 255);
    setGeometryTwips(nameLabel, 6840, 1080, 1455, 375);
    setGeometryTwips(clockLabel, 12930, 480, 1755, 345);
    setGeometryTwips(scoreCaption, 12840, 1080, 1020, 240);
    setGeometryTwips(scoreLabel, 13920, 1035, 780, 360);

    clockTimer = new QTimer(this);
    clockTimer->setInterval(120);
    connect(clockTimer, &QTimer::timeout, this, &PaperWindow::tick);

    focusScrollBarOnClick(paperFrame);

    connect(drawButton, &QPushButton::clicked, this, &PaperWindow::drawPaper);
    connect(submitButton, &QPushButton::clicked, this, &PaperWindow::submitPaper);
    connect(analysisButton, &QPushButton::clicked, this, [this] { openAnalysis(); });
}

PaperWindow::~PaperWindow()
{
    disconnect(focusFollower_);
    if (loadedPapers().value(design_.paperKey) == this)
        loadedPapers().remove(design_.paperKey);
}

void PaperWindow::formUnload()
{
    // A closing paper is no longer there to be read or written, and the windows that
    // write into it close with it.
    if (loadedPapers().value(design_.paperKey) == this)
        loadedPapers().remove(design_.paperKey);
    announceAnsweringEnded(design_.paperKey);
}

PaperWindow *PaperWindow::loaded(const QString &paperKey) { return loadedPapers().value(paperKey); }

QString PaperWindow::studentName() const { return nameLabel->text(); }

void PaperWindow::buildPaper()
{
    for (const PaperSection &section : design_.sections) {
        QLabel *label = widgets::makeLabel(paperFrame, section.caption, paperFont(12, true));
        focusScrollBarOnClick(label);
        sectionCaptions.push_back(label);
    }
    for (int q = 1; q <= design_.questionCount; ++q) {
        auto *frame = new QFrame(paperFrame);
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Plain);
        widgets::setBackColour(frame, widgets::blankColour());
        focusScrollBarOnClick(frame);
        questionFrames.set(q, frame);

        auto *text = new QuestionDocument(frame);
        text->setFont(widgets::mathFont(paperFont()));
        // Until the first draw the cover hides the paper: a document is typeset only when
        // the draw fills it, not unfilled at load as well.
        text->loadTemplate(design_.documentFolder + design_.documentPrefix
                           + QStringLiteral("%1.html").arg(q, 2, 10, QLatin1Char('0')));
        focusScrollBarOnClick(text->viewport());
        questionTexts.set(q, text);

        auto *panel = new QWidget(frame);
        focusScrollBarOnClick(panel);
        buildAnswerPanel(q, panel);
        fitToChildren(panel);
        answerPanels.set(q, panel);

        if (q <= design_.answeredQuestions) {
            QPushButton *button = panelButton(QStringLiteral("解　答"), frame, AnswerButtonWidth);
            answerButtons.set(q, button);
            connect(button, &QPushButton::clicked, this, [this, q] { openWorkedAnswer(q); });
        }
    }
}

QLineEdit *PaperWindow::answerBox(QWidget *panel, int widthTwips)
{
    return widgets::makeTextBox(panel, paperFont(11), 0, 0, widthTwips, BoxHeight);
}

QLabel *PaperWindow::panelLabel(const QString &html, QWidget *panel)
{
    return widgets::makeRichLabel(panel, html, widgets::mathFont(paperFont()));
}

QPushButton *PaperWindow::panelButton(const QString &text, QWidget *panel, int widthTwips)
{
    return widgets::makeButton(panel, text, paperFont(11), 0, 0, widthTwips, ButtonHeight);
}

int PaperWindow::placeRow(const std::vector<QWidget *> &items, int y)
{
    int height = 0;
    for (QWidget *item : items)
        height = std::max(height, item->height());
    int x = 0;
    for (QWidget *item : items) {
        item->move(x, y + (height - item->height()) / 2);
        x += item->width() + twipsToPixels(ItemGap);
    }
    return height;
}

void PaperWindow::alignWidths(const std::vector<QLabel *> &labels)
{
    int width = 0;
    for (QLabel *label : labels)
        width = std::max(width, label->width());
    for (QLabel *label : labels)
        label->resize(width, label->height());
}

int PaperWindow::lineGap() { return twipsToPixels(ItemGap); }

void PaperWindow::placeFrameAndPictures()
{
    // The window's outer height, title bar included.
    setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - WindowBottomGap, true);
    const PaperPictureRects rects = paperPictureRects(design_.bannerHeight, height());
    banner->setGeometry(rects.banner);
    cover->setGeometry(rects.cover);
}

void PaperWindow::layOutWindow()
{
    placeFrameAndPictures();
    const double screenWidth = platform::screenWidthTwips();
    const double screenHeight = platform::screenHeightTwips();
    const double windowWidth = screenWidth;
    const double bannerHeight = design_.bannerHeight;
    // The title is centred on the screen, but on a screen wide enough for the centre to
    // reach the clock it stops to the clock's left rather than run under it.
    const double clockLeft = 12930;
    // The banner's controls are designed for a screen 15360 twips wide; on a wider
    // screen they stand centred as one block instead of leaving an empty band at the right.
    const double designWidth = std::min(screenWidth, 15360.0);
    setGeometryTwips(title, std::min((designWidth - 5175) / 2, clockLeft - 5175 - 120), 240, 5175, 495);
    const int blockShift = twipsToPixels((screenWidth - designWidth) / 2);
    if (blockShift > 0 && !bannerCentred_) {
        bannerCentred_ = true;
        for (QWidget *control : banner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control != title)
                control->move(control->x() + blockShift, control->y());
    }
    if (blockShift > 0)
        title->move(title->x() + blockShift, title->y());

    const double paperTop = bannerHeight + 40;
    setGeometryTwips(paperFrame, 20, paperTop, windowWidth - 40, design_.paperHeight);
    setGeometryTwips(scrollBar, 20 + (windowWidth - 40) - design_.scrollBarWidth - 40, bannerHeight,
                     design_.scrollBarWidth, screenHeight - bannerHeight - 860);

    // The banner stays over the paper as it scrolls up, and the scroll bar over both.
    cover->raise();
    banner->raise();
    scrollBar->raise();
}

void PaperWindow::layOutPaper()
{
    const int frameWidth = twipsToPixels(platform::widthTwips(paperFrame) - PaperMargin - ScrollBarRoom);
    const int pad = twipsToPixels(FramePad);
    const int gap = twipsToPixels(ItemGap);
    int y = twipsToPixels(PaperTopGap);
    // A section's caption stands above the first of its questions on the paper; a
    // section without one shows no caption.
    std::vector<bool> captionPlaced(design_.sections.size(), false);
    for (QLabel *label : sectionCaptions)
        label->hide();
    auto sectionOfQuestion = [&](int q) {
        int section = -1;
        for (std::size_t s = 0; s < design_.sections.size(); ++s)
            if (design_.sections[s].firstQuestion <= q
                && (section < 0 || design_.sections[s].firstQuestion >= design_.sections[section].firstQuestion))
                section = static_cast<int>(s);
        return section;
    };
    for (int q = 1; q <= design_.questionCount; ++q) {
        QFrame *frame = questionFrames(q);
        const bool shown = questionShown(q);
        frame->setVisible(shown);
        if (!shown)
            continue;
        const int s = sectionOfQuestion(q);
        if (s >= 0 && !captionPlaced[s]) {
            captionPlaced[s] = true;
            QLabel *label = sectionCaptions[s];
            label->adjustSize();
            label->move(twipsToPixels(PaperMargin), y + (twipsToPixels(SectionHeight) - label->height()) / 2);
            label->show();
            y += twipsToPixels(SectionHeight);
        }
        QWidget *panel = answerPanels(q);
        QuestionDocument *text = questionTexts(q);
        QPushButton *button = q <= design_.answeredQuestions ? answerButtons(q) : nullptr;
        const int buttonRoom = button ? twipsToPixels(AnswerButtonWidth + ItemGap) : 0;
        int textWidth = frameWidth - 2 * pad - panel->width() - gap - buttonRoom;
        const bool below = textWidth < twipsToPixels(MinTextWidth);
        if (below)
            textWidth = frameWidth - 2 * pad - buttonRoom;
        const int textHeight = text->documentHeight(textWidth);
        text->setGeometry(pad, pad, textWidth, textHeight);
        int height;
        if (below) {
            panel->move(pad, pad + textHeight + gap);
            height = textHeight + gap + panel->height();
        } else {
            height = std::max(textHeight, panel->height());
            panel->move(pad + textWidth + gap, pad + (height - panel->height()) / 2);
        }
        if (button) {
            height = std::max(height, button->height());
            button->move(frameWidth - pad - button->width(), pad + (height - button->height()) / 2);
        }
        frame->setGeometry(twipsToPixels(PaperMargin), y, frameWidth, height + 2 * pad);
        y += frame->height() + twipsToPixels(FrameGap);
    }
    contentHeightTwips_ = static_cast<int>(platform::pixelsToTwips(y + twipsToPixels(PaperTopGap)));
    fitScrollRangeToContent();
}

void PaperWindow::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    // The client follows the frame once the window manager has told it.
    if (contentHeightTwips_ > 0)
        fitScrollRangeToContent();
}

void PaperWindow::fitScrollRangeToContent()
{
    // The paper's top stands at paperTopForValue(value); its content ends in view when
    // that top plus the content's height reaches the window's bottom.
    const int limit = design_.pageCounter ? design_.scrollRange.maximum : std::numeric_limits<int>::max();
    scrollBar->setMaximum(widgets::scrollEnd(paperTopForValue(0), contentHeightTwips_, platform::heightTwips(this),
                                             design_.scrollRange.minimum, limit));
}

void PaperWindow::bringIntoView(QWidget *widget)
{
    if (!widget || state_ == PaperState::Loaded || !paperFrame->isAncestorOf(widget) || scrollBar->isHidden())
        return;
    const QRect box(widget->mapTo(this, QPoint(0, 0)), widget->size());
    const int top = twipsToPixels(design_.bannerHeight) + lineGap();
    const int bottom = height() - lineGap();
    int shift = 0; // pixels the paper moves up
    if (box.bottom() > bottom)
        shift = box.bottom() - bottom;
    if (box.top() - shift < top)
        shift = box.top() - top;
    if (shift != 0)
        scrollBar->setValue(scrollBar->value() + static_cast<int>(platform::pixelsToTwips(shift)));
    // A page-counting paper shows its last boxes past the bar's end, one count at a time.
    while (design_.pageCounter && widget->mapTo(this, QPoint(0, widget->height())).y() > bottom
           && scrollBar->value() + 100 >= scrollBar->maximum() && scrollBar->maximum() == design_.scrollRange.maximum) {
        const int counted = pageCounter_;
        scrollBar->setValue(scrollBar->maximum());
        if (pageCounter_ == counted)
            break;
    }
}

void PaperWindow::setAnswersReadOnly(bool readOnly)
{
    for (QWidget *panel : answerPanels)
        for (QLineEdit *box : panel->findChildren<QLineEdit *>())
            box->setReadOnly(readOnly);
}

void PaperWindow::closeEvent(QCloseEvent *event)
{
    if (!platform::confirmLeavingUnsubmittedWork(this)) {
        event->ignore();
        return;
    }
    platform::Form::closeEvent(event);
}

void PaperWindow::formLoad()
{
    layOutWindow();
    scrollBar->hide();
    clockTimer->stop();
    submitButton->setEnabled(false);
    analysisButton->setEnabled(false);
    enableAnswerButtons(false);
    const data::SharedState &s = data::shared();
    idLabel->setText(s.CurrentUserId);
    nameLabel->setText(s.CurrentUserName);
    classLabel->setText(s.CurrentUserClass);
    for (QPushButton *button : {drawButton, submitButton, analysisButton})
        widgets::setBackColour(button, widgets::buttonColour());
    state_ = PaperState::Loaded;
    for (QFrame *frame : questionFrames)
        widgets::setBackColour(frame, widgets::blankColour());
    layOutPaper();
    loaded();
}

void PaperWindow::enableAnswerButtons(bool on)
{
    for (QPushButton *button : answerButtons)
        button->setEnabled(on);
}

void PaperWindow::showAnswerButtons(bool on)
{
    for (int q = answerButtons.lowerBound(); q <= answerButtons.upperBound(); ++q)
        answerButtons(q)->setVisible(on && answerOffered(q));
}

void PaperWindow::beginDraw()
{
    if (!design_.tokenAfterSeeding)
        token.draw(); // continues the generator's sequence; only then is it re-seeded
    showAnswerButtons(false);
    platform::Randomize();
    data::SharedState &s = data::shared();
    // Whole seconds, as the stored stamps hold it, so the clock counts what the
    // stamps will say.
    drawnAt_ = platform::Now();
    drawnAt_.setTime(QTime(drawnAt_.time().hour(), drawnAt_.time().minute(), drawnAt_.time().second()));
    s.TestStartStamp = platform::stampText(drawnAt_);
    if (design_.tokenAfterSeeding)
        token.draw();
    clockTimer->start();
    s.ClockOrigin = s.TestStartStamp;
    cover->hide();
    scrollBar->show();
    submitButton->setEnabled(true);
    drawButton->setEnabled(false);
    analysisButton->setEnabled(false);
    enableAnswerButtons(false);
    setAnswersReadOnly(false);
    state_ = PaperState::Drawn;
}

void PaperWindow::drawPaper()
{
    beginDraw();
    beforeGenerate();
    data::ClearAnswerFlags();
    generate();
    afterGenerate();
    if (!design_.totalKeptUntilSubmission)
        scoreLabel->clear();
    const QHash<QString, QString> fields = documentFields();
    for (int q = 1; q <= design_.questionCount; ++q) {
        if (!questionShown(q))
            continue;
        QHash<QString, QString> own = questionFields(q);
        if (own.isEmpty()) {
            questionTexts(q)->fill(fields);
        } else {
            for (auto it = fields.begin(); it != fields.end(); ++it)
                if (!own.contains(it.key())) // this question's own texts win
                    own.insert(it.key(), it.value());
            questionTexts(q)->fill(own);
        }
    }
    layOutPaper();
    // A new paper opens at its top.
    scrollBar->setValue(scrollBar->minimum());
    scrollTo(scrollBar->value());
    announceNewDraw(design_.paperKey);
    // The proof's work area then opens with its pictures drawn and decoded. They are
    // prepared on other threads once the new paper has been shown, so as not to slow it.
    if (const QString folder = proofFolder(); !folder.isEmpty())
        QTimer::singleShot(ProofPicturesDelay, this, [folder] { ProofWorkArea::preparePictures(folder); });
}

void PaperWindow::submitPaper()
{
    if (!token.intact()) {
        platform::FormRegistry::unloadForm(this);
        return;
    }
    // The clock stops at the click: the time shown is the time stored, however long
    // the confirmation stays open.
    const QDateTime end = platform::Now();
    data::shared().TestEndStamp = platform::stampText(end);
    clockTimer->stop();
    showElapsed(end);
    if (platform::msgBox(QStringLiteral("提交后就不能再修改了，确定提交吗？"), platform::MsgYesNo, design_.confirmTitle)
        != platform::MsgYes) {
        clockTimer->start(); // the paper goes on, and so does its clock
        tick();
        declined();
        return;
    }
    token.spend();
    showAnswerButtons(true);
    drawButton->setEnabled(true);
    analysisButton->setEnabled(true);
    submitButton->setEnabled(false);
    enableAnswerButtons(true);
    // From here on a box's text and its colour always agree.
    setAnswersReadOnly(true);
    state_ = PaperState::Submitted;
    // Its proof work areas would write into a marked paper: they close.
    announceAnsweringEnded(design_.paperKey);

    const PaperScore result = score();
    for (const auto &[box, mark] : result.marks)
        markBox(box, mark);
    // Everything the student sees, and the scores the analysis reads, are complete
    // before the result is stored.
    data::SharedState &s = data::shared();
    for (std::size_t i = 0; i < result.questionPoints.size(); ++i)
        s.QuestionScores(static_cast<int>(i) + 1) = result.questionPoints[i];
    showTotal(result.total);
    for (std::size_t i = 0; i < result.areaPoints.size(); ++i)
        s.AreaScores(static_cast<int>(i) + 1) = result.areaPoints[i];
    storeResult(result.recordPoints.empty() ? result.areaPoints : result.recordPoints, result.total);
}

void PaperWindow::showTotal(int total)
{
    scoreLabel->setText(QString::number(total));
    data::shared().TestTotalScore = total;
}

bool PaperWindow::storeResult(const std::vector<int> &areaPoints, int total)
{
    const data::SharedState &s = data::shared();
    data::TestResult result;
    result.userId = platform::trimSpaces(idLabel->text());
    // This paper's own start, whatever other windows stamped meanwhile.
    result.startStamp = platform::stampText(drawnAt_);
    result.endStamp = s.TestEndStamp;
    result.total = total;
    result.areaPoints = areaPoints;
    if (data::RecordTestResult(design_.records, result) == data::RecordOutcome::NotStored) {
        data::reportResultNotStored();
        return false;
    }
    return true;
}

void PaperWindow::tick() { showElapsed(platform::Now()); }

void PaperWindow::showElapsed(const QDateTime &moment)
{
    clockLabel->setText(elapsedClockText(drawnAt_.isValid() ? std::max<qint64>(0, drawnAt_.secsTo(moment)) : 0));
}

void PaperWindow::focusScrollBarOnClick(QWidget *widget)
{
    clickTargets_.insert(widget);
    widget->installEventFilter(this);
}

bool PaperWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Before the first paper the scroll bar is hidden and a click does nothing.
    if (event->type() == QEvent::MouseButtonPress && clickTargets_.contains(watched) && !scrollBar->isHidden())
        scrollBar->setFocus(Qt::MouseFocusReason);
    return platform::Form::eventFilter(watched, event);
}

void PaperWindow::scrollTo(int value)
{
    platform::moveTwips(paperFrame, platform::leftTwips(paperFrame), paperTopForValue(value));
    // A page-counting paper goes on past the bar's end while there is paper below.
    const bool moreBelow =
        contentHeightTwips_ + paperTopForValue(value) - 100 * (pageCounter_ + 1) >= platform::heightTwips(this);
    if (design_.pageCounter && value == scrollBar->maximum() && value == design_.scrollRange.maximum && moreBelow) {
        // Setting the value back is itself a change, which places the paper first.
        scrollBar->setValue(value - 100);
        // The counter stops where 100 times it would leave the 16 bits it is held in.
        if (pageCounter_ < kPageCounterLimit)
            ++pageCounter_;
        platform::moveTwips(paperFrame, platform::leftTwips(paperFrame),
                            paperTopForValue(value - 100) - 100 * pageCounter_);
    }
}

void PaperWindow::followCount(platform::ControlArray<QLineEdit> &boxes, int first, int last,
                              const std::vector<int> &unused)
{
    for (int i = first; i <= last; ++i) {
        QLineEdit *box = boxes(i);
        box->setEnabled(true);
        widgets::setBackColour(box, widgets::blankColour());
    }
    for (int i : unused) {
        QLineEdit *box = boxes(i);
        box->setEnabled(false);
        widgets::setBackColour(box, QColor(200, 200, 200));
    }
}

int PaperWindow::typedCount(const QString &text)
{
    const std::int64_t n = arith::NumericRounded(text.toStdString());
    return n >= -32768 && n <= 32767 ? static_cast<int>(n) : 0;
}

} // namespace exams
