#include "platform/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {
MsgBoxScript *activeScript = nullptr;
}

MsgBoxScript::MsgBoxScript() : previous_(activeScript) { activeScript = this; }
MsgBoxScript::~MsgBoxScript() { activeScript = previous_; }

QStringList MsgBoxScript::texts() const
{
    QStringList list;
    for (const auto &call : calls_)
        list << call.text;
    return list;
}

int MsgBoxScript::respond(const MsgBoxCall &call)
{
    calls_.push_back(call);
    if (whileShown_)
        whileShown_();
    if (!answers_.empty()) {
        int result = answers_.front();
        answers_.pop_front();
        return result;
    }
    return (call.style & 7) == MsgYesNo ? MsgNo : MsgOk;
}

int messageBoxMinimumWidth(const QString &title)
{
    // The title bar's font is the window manager's; the program's font in bold is a
    // close stand-in. Besides the title, the bar holds the window's icon and its
    // buttons (about a bar's height each) and a margin at both ends.
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(title);
    const int bar = std::max(20, QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return text + 5 * bar;
}

int msgBox(const QString &text, int style, const QString &title)
{
    if (activeScript)
        return activeScript->respond({text, style, title});

    QMessageBox box;
    box.setText(text);
    // A box without a title shows none. Qt puts the program's name into a title that
    // is entirely empty, so a blank stands for it.
    box.setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
    const int icon = style & 0x70;
    if (icon >= MsgInformation)
        box.setIcon(QMessageBox::Information);
    else if (icon == MsgExclamation)
        box.setIcon(QMessageBox::Warning);
    else if (icon == MsgQuestion)
        box.setIcon(QMessageBox::Question);
    else if (icon == MsgCritical)
        box.setIcon(QMessageBox::Critical);
    // A box sizes itself to its text and buttons; a short text under a longer title
    // would cut the title ("数据不完整" showing as "数…"). The box is kept at least as
    // wide as its title bar needs.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = messageBoxMinimumWidth(title) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(std::max(0, width), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    if ((style & 7) == MsgYesNo) {
        auto *yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == static_cast<QAbstractButton *>(yes) ? MsgYes : MsgNo;
    }
    box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.exec();
    return MsgOk;
}

} // namespace platform
