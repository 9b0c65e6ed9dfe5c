#pragma once
// The weight dialogs and the final-grade windows of the four schemes. Each is one
// class configured by its scheme's row of the scheme table (final_grades.h); the
// named windows only pick their row.

#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/report_grid.h"
#include "reports/final_grades.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace reports {

// The class list of one scheme with each student's weighted total. It is filled by
// its dialog's confirmation, and filled anew by every later confirmation, so it never
// shows a list built with other weights or another class.
class FinalGradeWindow : public platform::Form {
    Q_OBJECT
public:
    explicit FinalGradeWindow(const GradeScheme &scheme);
    void formLoad() override;
    const GradeScheme &scheme() const { return scheme_; }

    // Shows the typed weights in the band and lists the class's grades.
    void build(const QStringList &typedWeights, const std::vector<Decimal> &weights, const QString &className);

    void cmdBaobiao_Click();
    void cmdExit_Click();

    platform::ReportGrid *GrdTBL = nullptr;
    QPushButton *cmdBaobiao = nullptr;
    QPushButton *cmdExit = nullptr;
    // (0) "章节:", (1) "权值:", (2) to (N + 1) the weights of parts 1 to N.
    platform::ControlArray<QLabel> Label1;
    // The band's part captions, in part order.
    std::vector<QLabel *> partCaptions;

private:
    void layOut();
    void layOutBand();
    const GradeScheme &scheme_;
};

class FrmPingShiChengJi : public FinalGradeWindow {
    Q_OBJECT
public:
    FrmPingShiChengJi() : FinalGradeWindow(gradeScheme(Scheme::PingShi)) {}
};
class frmZongPingChengJi : public FinalGradeWindow {
    Q_OBJECT
public:
    frmZongPingChengJi() : FinalGradeWindow(gradeScheme(Scheme::ZongPing)) {}
};
class frmZongPingChengJi1 : public FinalGradeWindow {
    Q_OBJECT
public:
    frmZongPingChengJi1() : FinalGradeWindow(gradeScheme(Scheme::ZongPing1)) {}
};
class FrmPingShiChengJi1 : public FinalGradeWindow {
    Q_OBJECT
public:
    FrmPingShiChengJi1() : FinalGradeWindow(gradeScheme(Scheme::PingShi1)) {}
};

// The dialog in which the administrator types a scheme's weights.
class WeightDialog : public platform::Form {
    Q_OBJECT
public:
    using WindowLoader = FinalGradeWindow *(*)();
    WeightDialog(const GradeScheme &scheme, WindowLoader loadWindow);
    void formLoad() override;
    const GradeScheme &scheme() const { return scheme_; }

    void Command1_Click();
    void Command2_Click();

    QLabel *heading = nullptr;
    platform::ControlArray<QLineEdit> Text1;
    std::vector<QLabel *> boxCaptions;
    QPushButton *Command1 = nullptr; // "确 定"
    QPushButton *Command2 = nullptr; // "取 消"

private:
    void updateConfirm();
    void enterIn(int box);
    const GradeScheme &scheme_;
    WindowLoader loadWindow_;
};

class FrmPSCJ : public WeightDialog {
    Q_OBJECT
public:
    FrmPSCJ();
};
class FrmZPCJ : public WeightDialog {
    Q_OBJECT
public:
    FrmZPCJ();
};
class FrmZPCJ1 : public WeightDialog {
    Q_OBJECT
public:
    FrmZPCJ1();
};
class FrmPSCJ1 : public WeightDialog {
    Q_OBJECT
public:
    FrmPSCJ1();
};

} // namespace reports
