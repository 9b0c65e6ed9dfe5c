#include "shell/frminfolist.h"

#include "data/accounts.h"
#include "data/administration.h"
#include "data/database.h"
#include "data/shared_state.h"
#include "platform/grid_export.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/twips.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using platform::msgBox;
using platform::setGeometryTwips;
using platform::trimSpaces;

namespace shell {

namespace {

const QString notice = QStringLiteral("提示");
const QString adminsOnly = QStringLiteral("只有超级管理员才能修改其他管理员信息！");
const QString yes = QStringLiteral("是");
const QString adminMark = QStringLiteral("√");

constexpr int columnId = 1;
constexpr int columnName = 2;
constexpr int columnDepartment = 3;
constexpr int columnClass = 4;
constexpr int columnAdmin = 5;

// Puts a stored value into a box whose length limit is meant for typing: a longer
// stored value is shown whole, never cut, so that saving cannot shorten it.
void showInBox(QLineEdit *box, int limit, const QString &text)
{
    box->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    box->setText(text);
}

// A name, department or class as the list shows it: without the blanks (U+0020 and
// U+3000) around it, as it is stored when saved again.
QString shown(const QString &stored) { return data::TrimAccountText(stored); }

} // namespace

FrmInfoList::FrmInfoList()
{
    setWindowTitle(QStringLiteral("学生信息报表"));
    setFixedSizeTwips(11160, 8985);

    GrdTBL = new platform::ReportGrid(this);
    setGeometryTwips(GrdTBL, 120, 120, 11055 - 120, 7095);
    // The narrow first column is narrower than the header's default minimum.
    GrdTBL->horizontalHeader()->setMinimumSectionSize(1);

    auto label = [this](const QString &text, double left, double top, double boxLeft) {
        auto *l = new QLabel(text, this);
        // The designed labels are 180 twips high and end where their box begins. They
        // keep that right edge and grow leftwards when the font needs more room, and
        // are centred on their box's line.
        const int right = platform::twipsToPixels(boxLeft) - 2;
        const int width = std::max(right - platform::twipsToPixels(left), l->sizeHint().width());
        l->setGeometry(right - width, platform::twipsToPixels(top - 60), width, platform::twipsToPixels(300));
        return l;
    };
    auto box = [this](double left, double top, double width, double height, int limit) {
        auto *b = new QLineEdit(this);
        setGeometryTwips(b, left, top, width, height);
        if (limit > 0)
            b->setMaxLength(limit);
        return b;
    };
    Label15 = label(QStringLiteral("学号："), 120, 7440, 720);
    TxtID = box(720, 7320, 2295, 390, 15);
    Label14 = label(QStringLiteral("姓名："), 3480, 7440, 4080);
    TxtName = box(4080, 7320, 2295, 375, 10);
    Label13 = label(QStringLiteral("密码："), 6840, 7440, 7440);
    TxtPWD = box(7440, 7320, 2295, 375, 0);
    TxtPWD->setEchoMode(QLineEdit::Password);
    Label12 = label(QStringLiteral("系别："), 120, 7920, 720);
    TxtDepartment = box(720, 7800, 2295, 375, 10);
    Label11 = label(QStringLiteral("班级："), 3480, 7920, 4080);
    TxtClass = box(4080, 7800, 2295, 375, 10);
    Label5 = label(QStringLiteral("是否管理员："), 6840, 7920, 7920);
    TxtIf = box(7920, 7800, 1815, 375, 10);

    auto button = [this](const QString &caption, double left) {
        auto *b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        setGeometryTwips(b, left, 8400, 1215, 375);
        return b;
    };
    CmdModify = button(QStringLiteral("修  改"), 4920);
    CmdDelect = button(QStringLiteral("删  除"), 6120);
    cmdBaobiao = button(QStringLiteral("打  印"), 7320);
    cmdExit = button(QStringLiteral("退  出"), 8520);

    connect(GrdTBL, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A click on the caption row leaves the current row where it was.
        if (row >= 1)
            currentRow_ = row;
        GrdTBL_Click();
    });
    connect(CmdModify, &QPushButton::clicked, this, &FrmInfoList::CmdModify_Click);
    connect(CmdDelect, &QPushButton::clicked, this, &FrmInfoList::CmdDelect_Click);
    connect(cmdBaobiao, &QPushButton::clicked, this, &FrmInfoList::cmdBaobiao_Click);
    connect(cmdExit, &QPushButton::clicked, this, &FrmInfoList::cmdExit_Click);
}

void FrmInfoList::formLoad()
{
    fillList();
    // Only the unrestricted administrator sets passwords here; the box never shows one.
    TxtPWD->setEnabled(data::IsUnrestrictedAdmin());
}

void FrmInfoList::fillList()
{
    const data::SharedState &state = data::shared();
    // Names, departments and classes are matched as they read with the blanks around
    // them dropped, so that a row stored as "　数学2班　" is found (and its 修改 stores
    // it trimmed); an id is the account's key and is matched as stored.
    QString condition;
    QVariantList values;
    QList<std::pair<QString, QString>> exact; // column, typed text: checked on every row read
    const auto match = [&](const QString &column, const QString &typed) {
        const data::TrimmedTextMatch m = data::MatchTrimmedText(column, typed);
        condition += (condition.isEmpty() ? QString() : QStringLiteral(" AND ")) + m.condition;
        values << m.values;
        exact.append({column, typed});
    };
    if (state.QueryKind == QLatin1String("UserID")) {
        condition = QStringLiteral("UserID = ?");
        values << data::TrimAccountText(state.QueryUserId);
    } else if (state.QueryKind == QLatin1String("UserName")) {
        match(QStringLiteral("UserName"), state.QueryUserName);
    } else if (state.QueryKind == QLatin1String("Department")) {
        match(QStringLiteral("Department"), state.QueryDepartment);
    } else if (state.QueryKind == QLatin1String("Class")) {
        match(QStringLiteral("Class"), state.QueryClass);
        match(QStringLiteral("Department"), state.QueryDepartment);
    } else {
        msgBox(QStringLiteral("请选择查询类型！"));
        return;
    }
    if (state.CurrentUserLevel != 1 && state.CurrentUserLevel != 2)
        return; // sees no account

    data::OpenConnection();
    // The password column is never read for the list.
    if (!data::OpenRecordset(
            QStringLiteral("SELECT UserID, UserName, Department, Class, Ifadmin FROM user_info WHERE %1")
                .arg(condition),
            values)) {
        if (data::DatabaseUnreachable())
            data::ReportDatabaseUnreachable();
        return;
    }

    GrdTBL->resetGrid(6);
    const QString captions[] = {QString(),
                                QStringLiteral("学号"),
                                QStringLiteral("姓名"),
                                QStringLiteral("系别"),
                                QStringLiteral("班级"),
                                QStringLiteral("是否管理员")};
    for (int c = 0; c < 6; ++c) {
        GrdTBL->setCaption(c, captions[c]);
        GrdTBL->setColWidthTwips(c, c == 0 ? 200 : 1800);
        GrdTBL->item(0, c)->setTextAlignment(Qt::AlignCenter);
    }
    currentRow_ = 1;

    data::Recordset &rs = data::DbRecordset();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("UserID"));
        const int level = rs.integer(QStringLiteral("Ifadmin"));
        // The viewer's scope, by id prefix and level.
        if (!data::InViewerScope(id, level))
            continue;
        const bool matches = std::all_of(exact.begin(), exact.end(), [&](const std::pair<QString, QString> &e) {
            return data::TrimmedTextEquals(rs.text(e.first), e.second);
        });
        if (!matches)
            continue;
        const int row =
            GrdTBL->appendRow({QString(), trimSpaces(id), shown(rs.text(QStringLiteral("UserName"))),
                               shown(rs.text(QStringLiteral("Department"))), shown(rs.text(QStringLiteral("Class"))),
                               level == 1 || level == 2 ? adminMark : QStringLiteral("×")});
        for (int c = 1; c < 6; ++c)
            GrdTBL->item(row, c)->setTextAlignment(Qt::AlignCenter);
    }
    rs.close();
    data::CloseConnection();
}

void FrmInfoList::refresh()
{
    // A new query lists anew; nothing of the previous list stays, in the grid or in
    // the boxes.
    GrdTBL->resetGrid(6);
    currentRow_ = 1;
    for (QLineEdit *box : {TxtID, TxtName, TxtPWD, TxtDepartment, TxtClass, TxtIf})
        box->clear();
    fillList();
}

void FrmInfoList::showStoredAccount(int row, const QString &id)
{
    if (!data::OpenRecordset(
            QStringLiteral("SELECT UserName, Department, Class, Ifadmin FROM user_info WHERE UserID = ?"), {id}))
        return;
    data::Recordset &rs = data::DbRecordset();
    if (!rs.eof()) {
        const int level = rs.integer(QStringLiteral("Ifadmin"));
        GrdTBL->setCellText(row, columnName, shown(rs.text(QStringLiteral("UserName"))));
        GrdTBL->setCellText(row, columnDepartment, shown(rs.text(QStringLiteral("Department"))));
        GrdTBL->setCellText(row, columnClass, shown(rs.text(QStringLiteral("Class"))));
        GrdTBL->setCellText(row, columnAdmin, level == 1 || level == 2 ? adminMark : QStringLiteral("×"));
    }
    rs.close();
}

void FrmInfoList::GrdTBL_Click()
{
    const int row = currentRow_;
    showInBox(TxtID, 15, trimSpaces(GrdTBL->cellText(row, columnId)));
    showInBox(TxtName, 10, shown(GrdTBL->cellText(row, columnName)));
    showInBox(TxtDepartment, 10, shown(GrdTBL->cellText(row, columnDepartment)));
    showInBox(TxtClass, 10, shown(GrdTBL->cellText(row, columnClass)));
    TxtIf->setText(GrdTBL->cellText(row, columnAdmin) == adminMark ? yes : QStringLiteral("否"));
    TxtPWD->clear();
}

int FrmInfoList::accountRow() const
{
    // The id typed or picked, with the blanks around it dropped (U+3000 too), names the
    // listed row; the row's own id is what the catalog is asked about.
    const QString id = data::TrimAccountText(TxtID->text());
    for (int row = 2; row < GrdTBL->gridRows(); ++row)
        if (data::TrimAccountText(GrdTBL->cellText(row, columnId)) == id)
            return row;
    return -1;
}

bool FrmInfoList::mayChange(const QString &id, int level) const
{
    // Decided by account ids only: a display name can be edited and shared.
    if (data::IsPrivilegedUser() || level == 0)
        return true;
    return id == trimSpaces(data::shared().CurrentUserId);
}

void FrmInfoList::CmdModify_Click()
{
    if (accountRow() < 0) {
        msgBox(QStringLiteral("列表中没有该学号的用户！"), platform::MsgInformation, notice);
        return;
    }
    const QString id = GrdTBL->cellText(accountRow(), columnId);
    // The edited texts follow the rule of every account text; blanks only in the
    // password box count as no new password: the stored one is kept.
    const struct {
        QLineEdit *box;
        const char *field;
    } texts[] = {{TxtName, "姓名"}, {TxtPWD, "密码"}, {TxtDepartment, "系别"}, {TxtClass, "班级"}};
    for (const auto &t : texts) {
        const bool refused = t.box == TxtPWD ? TxtPWD->isEnabled() && !data::PasswordText(t.box->text())
                                             : !data::AccountText(t.box->text());
        if (refused) {
            msgBox(data::invisibleInField(QString::fromUtf8(t.field)), platform::MsgInformation, notice);
            return;
        }
    }
    const QString password = TxtPWD->isEnabled() ? *data::PasswordText(TxtPWD->text()) : QString();
    const QString failed = QStringLiteral("修改信息失败，未保存任何数据！");
    const std::optional<data::AccountLookup> account = data::LookUpAccount(id);
    if (!account) {
        if (data::DatabaseUnreachable())
            data::ReportDatabaseUnreachable();
        else
            msgBox(failed, platform::MsgInformation, notice);
        return;
    }
    if (!account->found) {
        data::CloseConnection();
        // Deleted meanwhile (elsewhere): the list no longer shows it.
        GrdTBL->removeRow(accountRow());
        currentRow_ = std::min(currentRow_, GrdTBL->gridRows() - 1);
        for (QLineEdit *box : {TxtID, TxtName, TxtPWD, TxtDepartment, TxtClass, TxtIf})
            box->clear();
        msgBox(QStringLiteral("该用户已不存在（可能已被删除），未保存任何数据！"), platform::MsgInformation, notice);
        return;
    }
    if (!mayChange(id, account->level)) {
        msgBox(adminsOnly, platform::MsgInformation, notice);
        return;
    }
    const std::optional<int> level = data::LevelAfterEdit(account->level, trimSpaces(TxtIf->text()) == yes);
    if (!level) {
        msgBox(QStringLiteral("您无权把该用户设为管理员！"), platform::MsgInformation, notice);
        return;
    }
    if (const QString refusal = data::AccountChangeRefusal(id, account->level, *level); !refusal.isEmpty()) {
        msgBox(refusal, platform::MsgInformation, notice);
        return;
    }
    const data::WorkOutcome saved =
        data::SaveAccountEdit(id, *data::AccountText(TxtName->text()), *data::AccountText(TxtDepartment->text()),
                              *data::AccountText(TxtClass->text()), *level, password);
    // The list shows what is stored now, so that picking the row again cannot bring
    // the old values back into the boxes.
    if (saved == data::WorkOutcome::Stored)
        showStoredAccount(accountRow(), id);
    data::CloseConnection();
    msgBox(saved == data::WorkOutcome::Stored    ? QStringLiteral("修改信息成功！")
           : saved == data::WorkOutcome::Unknown ? data::changeMayBeStoredMessage()
                                                 : failed,
           platform::MsgInformation, notice);
}

void FrmInfoList::CmdDelect_Click()
{
    const int row = accountRow();
    if (row < 0) {
        msgBox(QStringLiteral("列表中没有该学号的用户！"), platform::MsgInformation, notice);
        return;
    }
    // A deletion that would be refused is refused before the administrator is asked to
    // confirm it.
    const QString id = GrdTBL->cellText(row, columnId);
    const QString failed = QStringLiteral("删除用户失败，未删除任何数据！");
    const std::optional<data::AccountLookup> account = data::LookUpAccount(id);
    if (!account) {
        msgBox(failed, platform::MsgInformation, notice);
        return;
    }
    // An account gone meanwhile is judged by what the list showed.
    const int level = account->found ? account->level : (GrdTBL->cellText(row, columnAdmin) == adminMark ? 1 : 0);
    if (!mayChange(id, level)) {
        msgBox(adminsOnly, platform::MsgInformation, notice);
        return;
    }
    if (const QString refusal = data::AccountChangeRefusal(id, level, std::nullopt); !refusal.isEmpty()) {
        msgBox(refusal, platform::MsgInformation, notice);
        return;
    }
    if (msgBox(QStringLiteral("数据删除后将不能恢复，确认要删除当前数据吗？"),
               platform::MsgYesNo | platform::MsgQuestion, QStringLiteral("删除数据"))
        != platform::MsgYes)
        return;
    // Every row of the account goes, from all its tables, or none does: an id created
    // again later must not find old scores. A deletion whose answer was lost, and that
    // could not be checked, may have been made: the list is not changed and the
    // administrator is not told that nothing was deleted.
    const data::WorkOutcome deleted = data::DeleteAccountEverywhere(id);
    if (deleted != data::WorkOutcome::Stored) {
        msgBox(deleted == data::WorkOutcome::Unknown ? data::changeMayBeStoredMessage() : failed,
               platform::MsgInformation, notice);
        return;
    }
    GrdTBL->removeRow(row);
    currentRow_ = std::min(currentRow_, GrdTBL->gridRows() - 1);
    for (QLineEdit *box : {TxtID, TxtName, TxtPWD, TxtDepartment, TxtClass, TxtIf})
        box->clear();
    msgBox(QStringLiteral("删除用户成功！"), platform::MsgInformation, notice);
}

void FrmInfoList::cmdBaobiao_Click() { platform::GridToExcel(GrdTBL); }

void FrmInfoList::cmdExit_Click() { platform::FormRegistry::unloadForm(this); }

} // namespace shell
