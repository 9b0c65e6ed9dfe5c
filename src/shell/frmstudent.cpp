#include "shell/frmstudent.h"

#include "shell/shared_state.h"

#include <QLabel>

namespace shell {

FrmStudent::FrmStudent() : PlaceholderForm(QStringLiteral("学生主页"))
{
    LblNotice->setText(QStringLiteral("%1（学生）").arg(shared().CurrentUserName));
}

} // namespace shell
