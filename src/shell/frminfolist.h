#pragma once
// The administrators' list of accounts: built once at load from the report query
// state and limited to the accounts the logged-in administrator may see; a picked
// account can be changed or deleted, and the list printed.

#include "platform/form.h"
#include "platform/report_grid.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

class FrmInfoList : public platform::Form {
    Q_OBJECT
public:
    FrmInfoList();
    void formLoad() override;
    // Lists the accounts of the query now in the shared state, as a fresh load would.
    void refresh();

    // Event handlers, public so that the tests can raise them as the toolkit would.
    void GrdTBL_Click();
    void CmdModify_Click();
    void CmdDelect_Click();
    void cmdBaobiao_Click();
    void cmdExit_Click();

    platform::ReportGrid *GrdTBL = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *TxtID = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *TxtName = nullptr;
    QLabel *Label13 = nullptr;
    QLineEdit *TxtPWD = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *TxtDepartment = nullptr;
    QLabel *Label11 = nullptr;
    QLineEdit *TxtClass = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *TxtIf = nullptr;
    QPushButton *CmdModify = nullptr;
    QPushButton *CmdDelect = nullptr;
    QPushButton *cmdBaobiao = nullptr;
    QPushButton *cmdExit = nullptr;

private:
    void fillList();
    // The grid row whose id is the trimmed text of TxtID; -1 when none is listed.
    int accountRow() const;
    // Rewrites a grid row from the account's stored row.
    void showStoredAccount(int row, const QString &id);
    // Whether the logged-in administrator may change or delete an account of this
    // id and stored level.
    bool mayChange(const QString &id, int level) const;

    int currentRow_ = 1;
};

} // namespace shell
