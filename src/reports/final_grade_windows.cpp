#include "reports/final_grade_windows.h"

#include "platform/message_box.h"
#include "platform/twips.h"
#include "reports/frmscorelist.h"
#include "reports/score_report.h"
#include "data/shared_state.h"
#include "platform/grid_export.h"
#include "widgets/style.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reports {

namespace {

void bringForward(platform::Form *form)
{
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
    QStringList families{QStringLiteral("楷体_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")};
    families << font.families();
    font.setFamilies(families);
    return font;
}

} // namespace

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
    platform::setGeometryTwips(cmdExit, width - 1215 - 1300, top, 1215, scheme_.buttonHeight);
    platform::setGeometryTwips(cmdBaobiao, width - 2 * 1215 - 1300, top, 1215, scheme_.buttonHeight);
    platform::setGeometryTwips(GrdTBL, 100, 600, width - 200, height - 1500);
}

void FinalGradeWindow::formLoad() { layOut(); }

void FinalGradeWindow::build(const QStringList &typedWeights, const std::vector<Decimal> &weights,
                             const QString &className)
{
    for (int k = 1; k <= scheme_.weightCount(); ++k)
        Label1(k + 1)->setText(typedWeights.value(k - 1));
    const GradeList list = runGrades(scheme_, className, weights);
    ReportResult shown;
    shown.ok = list.ok;
    shown.captions = list.captions;
    shown.widths = list.widths;
    shown.records = list.records;
    fillReportGrid(GrdTBL, shown);
    if (!list.ok)
        tellFailure(list.unreachable);
}

void FinalGradeWindow::cmdBaobiao_Click() { platform::GridToExcel(GrdTBL); }

void FinalGradeWindow::cmdExit_Click() { platform::FormRegistry::unloadForm(this); }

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
        connect(box, &QLineEdit::returnPressed, this, [this, k] { enterIn(k); });
    }
    auto button = [this, &captionFont](const QString &text, int left) {
        auto *b = new QPushButton(text, this);
        b->setFont(captionFont);
        b->setAutoDefault(false);
        platform::setGeometryTwips(b, left, scheme_.buttonTop, 975, 375);
        return b;
    };
    Command1 = button(QStringLiteral("确 定"), scheme.confirmLeft);
    Command1->setDefault(true);
    Command2 = button(QStringLiteral("取 消"), scheme.cancelLeft);
    connect(Command1, &QPushButton::clicked, this, &WeightDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &WeightDialog::Command2_Click);
}

void WeightDialog::formLoad()
{
    for (QLineEdit *box : Text1)
        box->clear();
    Command1->setEnabled(false);
    centreOnScreen();
}

void WeightDialog::updateConfirm()
{
    bool any = false;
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
    const std::optional<std::vector<Decimal>> weights = checkWeights(typed);
    if (!weights) {
        // The weights stay as typed, to be corrected.
        platform::msgBox(weightRefusal(), platform::MsgInformation, QStringLiteral("提示"));
        return;
    }
    const QString className = data::shared().GradeClass;
    FinalGradeWindow *window = loadWindow_();
    window->build(typed, *weights, className);
    bringForward(window);
    platform::FormRegistry::unloadForm(this);
}

void WeightDialog::Command2_Click() { platform::FormRegistry::unloadForm(this); }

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
