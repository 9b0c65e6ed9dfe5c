#include "shell/frmmanage.h"

#include "shell/shared_state.h"

#include <QLabel>

namespace shell {

FrmManage::FrmManage() : PlaceholderForm(QStringLiteral("管理员主页"))
{
    const int level = shared().CurrentUserLevel;
    LblNotice->setText(QStringLiteral("%1（%2）").arg(shared().CurrentUserName,
                                                    level == 2 ? QStringLiteral("超级管理员") : QStringLiteral("管理员")));
}

} // namespace shell
