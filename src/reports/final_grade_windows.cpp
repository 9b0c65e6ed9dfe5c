/*
 * Asks for the weights of a grade scheme in a dialog and shows the resulting grades in a window
 * with the weights in a band above a grid. The scheme supplies the captions, places and number of
 * parts for both. On confirmation the dialog checks the typed texts, loads its grade window and
 * passes it the texts for display and the parsed weights for the calculation. The window must have
 * been laid out before it is built, because the band is fitted to the window's width and the grid
 * keeps the foot it was given.
 */
#include "reports/final_grade_windows.h"

#include "data/shared_state.h"
#include "platform/grid_export.h"
#include "platform/message_box.h"
#include "platform/twips.h"
#include "reports/frmscorelist.h"
#include "reports/score_report.h"
#include "widgets/style.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace reports {

namespace {

// The grid's designed top and the designed room between the weights and the grid
// (twips).
constexpr double gridTop = 600;
constexpr double gridGap = 30;

void bringForward(platform::Form *form)
{
    // show() alone would leave a minimized window minimized.
    if (form->isMinimized())
        form->showNormal();
    else
        form->show();
    form->raise();
    form->activateWindow();
}

QLabel *bandLabel(QWidget *parent, const QString &text, double points, bool bold, double left, double top, double width,
                  double height)
{
    auto *label = new QLabel(text, parent);
    label->setFont(widgets::songFont(points, bold));
    platform::setGeometryTwips(label, left, top, width, height);
    return label;
}

QFont kaiFont(double points)
{
    QFont font = widgets::songFont(points, true);
    // Qt tries the families in order, so the Song families come last, as the fallback where no Kai
    // face is installed.
    QStringList families{QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")};
    families << font.families();
    font.setFamilies(families);
    return font;
}

} // namespace

// Label1 holds the two row headings at 0 and 1 and the weight of part k at k + 1, while
// partCaptions and the scheme's parts count from 0. With three parts the weights are Label1 2 to 4
// and their captions 0 to 2.
FinalGradeWindow::FinalGradeWindow(const GradeScheme &scheme) : Label1(0, scheme.weightCount() + 1), scheme_(scheme)
{
    setWindowTitle(scheme.caption);
    GrdTBL = new platform::ReportGrid(this);
    styleReportGrid(GrdTBL);
    auto button = [this](const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        b->setFont(widgets::songFont(scheme_.buttonPoints, false));
        return b;
    };
    cmdBaobiao = button(QStringLiteral("打印"));
    cmdExit = button(QStringLiteral("退 出"));
    connect(cmdBaobiao, &QPushButton::clicked, this, &FinalGradeWindow::cmdBaobiao_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FinalGradeWindow::cmdExit_Click);

    Label1.set(0, bandLabel(this, QStringLiteral("章节:"), 10.5, false, scheme.bandHeadLeft, scheme.bandTop, 525, 210));
    Label1.set(
        1, bandLabel(this, QStringLiteral("权值:"), 10.5, false, scheme.bandHeadLeft, scheme.bandSecondTop, 525, 210));
    for (int k = 1; k <= scheme.weightCount(); ++k) {
        const GradePart &p = scheme.parts[static_cast<std::size_t>(k - 1)];
        partCaptions.push_back(
            bandLabel(this, p.bandCaption, p.bandPoints, false, p.bandLeft, scheme.bandTop, p.bandWidth, p.bandHeight));
        // The weight starts empty; build() gives it its text, and layOutBand() then gives it its
        // final font and place.
        QLabel *weight = bandLabel(this, QString(), 10.5, true, p.weightLeft, scheme.bandSecondTop, 450, 210);
        weight->setAlignment(Qt::AlignCenter);
        Label1.set(k + 1, weight);
    }
}

void FinalGradeWindow::layOut()
{
    const double height = platform::screenHeightTwips() - 500;
    const double width = platform::screenWidthTwips() - scheme_.widthMargin;
    setFrameGeometryTwips(0, 0, width, height);
    const double top = height - scheme_.buttonHeight - 500;
    // The buttons are placed from the right edge and touch: the exit button begins 2515 twips from
    // it and the print button 3730, exactly one button width of 1215 further left.
    platform::setGeometryTwips(cmdExit, width - 1215 - 1300, top, 1215, scheme_.buttonHeight);
    platform::setGeometryTwips(cmdBaobiao, width - 2 * 1215 - 1300, top, 1215, scheme_.buttonHeight);
    platform::setGeometryTwips(GrdTBL, 100, gridTop, width - 200, height - 1500);
}

void FinalGradeWindow::formLoad() { layOut(); }

// Each weight is shown whole: a weight label wider than its designed 450 twips grows
// about its designed centre, and the parts after it move right (their captions with
// them) so that no two weights touch. Should the band then run past the window (a
// narrow screen), the parts close up from the band's head, each as wide as its caption
// or weight needs, and the weights are set smaller until they fit. The grid begins
// under the band: the weights' bold line is taller than their designed row (20 pixels
// at 96 DPI, where the row leaves 16 above the grid), and the grid's top edge would
// cut them; the grid gives up those pixels at its top and keeps its foot.
void FinalGradeWindow::layOutBand()
{
    const int gap = platform::twipsToPixels(60);
    const int captionGap = platform::twipsToPixels(90);
    const int limit = width() - platform::twipsToPixels(100);
    const int top = platform::twipsToPixels(scheme_.bandTop);
    const int secondTop = platform::twipsToPixels(scheme_.bandSecondTop);
    const int headRight = platform::twipsToPixels(scheme_.bandHeadLeft + 525);
    // Pass 0 tries the designed places. Pass 1 closes the parts up at the same 10.5 points, and
    // each later pass takes off half a point, so pass 10 reaches 6 points. That pass is accepted
    // even if it is too wide, which ends the loop.
    for (int pass = 0;; ++pass) {
        const bool designed = pass == 0;
        const double points = designed ? 10.5 : std::max(6.0, 10.5 - 0.5 * (pass - 1));
        const QFont font = widgets::songFont(points, true);
        const QFontMetrics metrics(font);
        // In the designed pass nothing stands before the first weight. Half the smallest int says
        // so and still leaves room to add the gap without overflow.
        int previousRight = designed ? std::numeric_limits<int>::min() / 2 : headRight;
        int previousCaptionRight = headRight;
        int shift = 0;
        int right = 0;
        std::vector<QRect> weights, captions;
        for (int k = 1; k <= scheme_.weightCount(); ++k) {
            const GradePart &p = scheme_.parts[static_cast<std::size_t>(k - 1)];
            QLabel *caption = partCaptions[static_cast<std::size_t>(k - 1)];
            // One average character is added so that the digits do not fill the label from edge to
            // edge.
            const int needed = metrics.horizontalAdvance(Label1(k + 1)->text()) + metrics.averageCharWidth();
            const int designedWidth = platform::twipsToPixels(450);
            const int captionWidth = platform::twipsToPixels(p.bandWidth);
            const int captionHeight = platform::twipsToPixels(p.bandHeight);
            const int w = std::max(designedWidth, needed);
            const int h = std::max(platform::twipsToPixels(210), metrics.height());
            if (designed) {
                // A caption never runs into the one before it.
                const int captionLeft = platform::twipsToPixels(p.bandLeft) + shift;
                // The shift is carried on to every later part. If the caption before ends at 105,
                // the gap is 6 and this caption would begin at 100, the shift grows by 11 and the
                // caption begins at 111.
                if (captionLeft < previousCaptionRight + captionGap)
                    shift += previousCaptionRight + captionGap - captionLeft;
                // Half the growth goes to the left to keep the centre: a weight that needs 50
                // pixels where 30 were designed begins 10 pixels earlier.
                int left = platform::twipsToPixels(p.weightLeft) + shift - (w - designedWidth) / 2;
                if (left < previousRight + gap) {
                    shift += previousRight + gap - left;
                    left = previousRight + gap;
                }
                weights.emplace_back(left, secondTop, w, h);
                // The caption is placed after both checks, so it also takes the shift its own
                // weight has just caused.
                captions.emplace_back(platform::twipsToPixels(p.bandLeft) + shift, top,
                                      std::max(captionWidth, caption->sizeHint().width()), captionHeight);
            } else {
                // The column is as wide as the wider of the two; the weight is centred in it and
                // the caption begins at its left edge.
                const int column = std::max(w, caption->sizeHint().width());
                const int left = previousRight + gap;
                weights.emplace_back(left + (column - w) / 2, secondTop, w, h);
                captions.emplace_back(left, top, std::max(captionWidth, caption->sizeHint().width()), captionHeight);
            }
            // The caption's text is measured here, not its label, which may be wider than the text
            // and would push the next caption away needlessly.
            previousCaptionRight = captions.back().x() + caption->sizeHint().width();
            // The designed pass keeps weights and captions apart in two separate chains. The
            // closed-up passes have only this one, so it must clear the caption's label as well as
            // the weight.
            previousRight =
                std::max(weights.back().right(), designed ? weights.back().right() : captions.back().right());
            right = std::max({right, previousRight, captions.back().right()});
        }
        // Labels are touched only once a pass is accepted. Until then the rectangles are mere
        // proposals, and the captions' size hints stay the same from pass to pass because only the
        // weights change their font.
        if (right <= limit || points <= 6) {
            for (int k = 1; k <= scheme_.weightCount(); ++k) {
                Label1(k + 1)->setFont(font);
                Label1(k + 1)->setGeometry(weights[static_cast<std::size_t>(k - 1)]);
                partCaptions[static_cast<std::size_t>(k - 1)]->setGeometry(captions[static_cast<std::size_t>(k - 1)]);
            }
            break;
        }
    }
    int bandBottom = 0;
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first free
    // row below it.
    for (QLabel *label : Label1)
        bandBottom = std::max(bandBottom, label->geometry().bottom() + 1);
    for (QLabel *label : partCaptions)
        bandBottom = std::max(bandBottom, label->geometry().bottom() + 1);
    QRect grid = GrdTBL->geometry();
    // setTop() moves the top edge alone and so changes the height. At 96 DPI the grid begins at
    // pixel 40 at the earliest; a band that ends at 45 moves it to 47.
    grid.setTop(std::max(platform::twipsToPixels(gridTop), bandBottom + platform::twipsToPixels(gridGap)));
    GrdTBL->setGeometry(grid);
}

void FinalGradeWindow::build(const QStringList &typedWeights, const std::vector<Decimal> &weights,
                             const QString &className)
{
    // The texts go in first because layOutBand() measures them. They are shown as typed, and
    // value() gives an empty text where the list is too short.
    for (int k = 1; k <= scheme_.weightCount(); ++k)
        Label1(k + 1)->setText(typedWeights.value(k - 1));
    layOutBand();
    const GradeList list = runGrades(scheme_, className, weights);
    ReportResult shown;
    shown.ok = list.ok;
    shown.captions = list.captions;
    shown.widths = list.widths;
    shown.records = list.records;
    // The grid is filled on failure too, so the rows of an earlier run do not stay in view behind
    // the message.
    fillReportGrid(GrdTBL, shown);
    if (!list.ok)
        tellFailure(list.unreachable);
}

void FinalGradeWindow::cmdBaobiao_Click() { platform::GridToExcel(GrdTBL); }

void FinalGradeWindow::cmdExit_Click() { platform::FormRegistry::unloadForm(this); }

// Builds one box with its caption for each part of the scheme. Text1 counts from 0, in step with
// the scheme's parts, so a box's index also names its part when a weight is refused.
WeightDialog::WeightDialog(const GradeScheme &scheme, WindowLoader loadWindow)
    : Text1(0, scheme.weightCount() - 1), scheme_(scheme), loadWindow_(loadWindow)
{
    setWindowTitle(scheme.caption);
    setFixedSizeTwips(scheme.dialogWidth, scheme.dialogHeight);
    heading = new QLabel(QStringLiteral("输入各部分所占权值："), this);
    heading->setFont(kaiFont(14.25));
    heading->adjustSize();
    platform::moveTwips(heading, scheme.headingLeft, scheme.headingTop);

    const QFont captionFont = widgets::songFont(12, false);
    for (int k = 0; k < scheme.weightCount(); ++k) {
        // Parts beyond the first row's places go to the experiment row and count from 0 there:
        // with four places in the first row, part 5 takes experimentRowLefts[1].
        const bool experimentRow = k >= static_cast<int>(scheme.firstRowLefts.size());
        const int left = experimentRow ? scheme.experimentRowLefts[k - scheme.firstRowLefts.size()]
                                       : scheme.firstRowLefts[static_cast<std::size_t>(k)];
        const int top = experimentRow ? scheme.experimentRowTop : scheme.firstRowTop;
        auto *box = new QLineEdit(this);
        platform::setGeometryTwips(box, left, top, experimentRow ? 615 : 855, 375);
        Text1.set(k, box);
        auto *caption = new QLabel(scheme.parts[static_cast<std::size_t>(k)].boxCaption, this);
        caption->setFont(captionFont);
        caption->adjustSize();
        platform::moveTwips(caption, left, top - 360);
        boxCaptions.push_back(caption);
        connect(box, &QLineEdit::textChanged, this, &WeightDialog::updateConfirm);
        // The index is captured by value, since k is gone by the time Enter is pressed.
        connect(box, &QLineEdit::returnPressed, this, [this, k] { enterIn(k); });
    }
    auto button = [this, &captionFont](const QString &text, int left) {
        auto *b = new QPushButton(text, this);
        b->setFont(captionFont);
        b->setAutoDefault(false);
        platform::setGeometryTwips(b, left, scheme_.buttonTop, 975, 375);
        return b;
    };
    // A caption wider than its designed place (the last experiment's, in this
    // system's face) widens the dialog rather than being cut at its edge.
    int right = 0;
    for (QLabel *caption : boxCaptions)
        right = std::max(right, caption->geometry().right() + 1);
    // The width is compared in pixels after adjustSize() has fitted each caption to its font. At
    // 96 DPI a caption that ends at pixel 500 needs a dialog at least 508 wide.
    if (right + platform::twipsToPixels(120) > width())
        setFixedWidth(right + platform::twipsToPixels(120));
    Command1 = button(QStringLiteral("确 定"), scheme.confirmLeft);
    // The buttons had autoDefault switched off, so the default one has to be named.
    Command1->setDefault(true);
    Command2 = button(QStringLiteral("取 消"), scheme.cancelLeft);
    connect(Command1, &QPushButton::clicked, this, &WeightDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WeightDialog::Command2_Click);
}

void WeightDialog::formLoad()
{
    for (QLineEdit *box : Text1)
        box->clear();
    // Clearing a box that is already empty sends no textChanged, so the button is disabled here
    // without relying on updateConfirm().
    Command1->setEnabled(false);
    centreOnScreen();
}

void WeightDialog::updateConfirm()
{
    bool any = false;
    // One filled box is enough, and a single blank counts as filled; whether the weights can be
    // used is decided on confirmation.
    for (QLineEdit *box : Text1)
        any = any || !box->text().isEmpty();
    Command1->setEnabled(any);
}

// Enter moves on to the next box; in the last box it confirms, as the default button
// would, when there is anything to confirm.
void WeightDialog::enterIn(int box)
{
    if (box + 1 < scheme_.weightCount()) {
        Text1(box + 1)->setFocus();
        Text1(box + 1)->selectAll();
    } else if (Command1->isEnabled()) {
        Command1->setFocus();
        Command1_Click();
    }
}

void WeightDialog::Command1_Click()
{
    QStringList typed;
    for (QLineEdit *box : Text1)
        typed << box->text();
    // Texts that cannot be read are refused first, because that refusal can name the part and put
    // the cursor in its box. The check of the weights as a whole follows and has no single box to
    // point to.
    if (const int box = unreadableWeight(typed); box >= 0) {
        platform::msgBox(unreadableWeightRefusal(scheme_.parts[static_cast<std::size_t>(box)]),
                         platform::MsgInformation, QStringLiteral("提示"));
        Text1(box)->setFocus();
        Text1(box)->selectAll();
        return;
    }
    const std::optional<std::vector<Decimal>> weights = checkWeights(typed);
    if (!weights) {
        // The weights stay as typed, to be corrected.
        platform::msgBox(weightRefusal(), platform::MsgInformation, QStringLiteral("提示"));
        return;
    }
    const QString className = data::shared().GradeClass;
    // The grade window is loaded only once the weights are accepted, so a refusal leaves no empty
    // window behind.
    FinalGradeWindow *window = loadWindow_();
    // The window is built before it is brought forward, so that it comes up with its grades in
    // place.
    window->build(typed, *weights, className);
    bringForward(window);
    // The dialog unloads itself last, when nothing more is read from its members.
    platform::FormRegistry::unloadForm(this);
}

void WeightDialog::Command2_Click() { platform::FormRegistry::unloadForm(this); }

// The four dialogs differ only in their scheme and the window they load. The scheme and the window
// must belong together, and the compiler does not check this, since each loader promises no more
// than a FinalGradeWindow. The written return type turns the loaded window's pointer into that
// base pointer.
FrmPSCJ::FrmPSCJ()
    : WeightDialog(gradeScheme(Scheme::PingShi),
                   []() -> FinalGradeWindow * { return platform::load<FrmPingShiChengJi>(); })
{}
FrmZPCJ::FrmZPCJ()
    : WeightDialog(gradeScheme(Scheme::ZongPing),
                   []() -> FinalGradeWindow * { return platform::load<frmZongPingChengJi>(); })
{}
FrmZPCJ1::FrmZPCJ1()
    : WeightDialog(gradeScheme(Scheme::ZongPing1),
                   []() -> FinalGradeWindow * { return platform::load<frmZongPingChengJi1>(); })
{}
FrmPSCJ1::FrmPSCJ1()
    : WeightDialog(gradeScheme(Scheme::PingShi1),
                   []() -> FinalGradeWindow * { return platform::load<FrmPingShiChengJi1>(); })
{}

} // namespace reports
