#pragma once
// Message boxes in the styles the windows use.
//
// The style is the classic sum of a button set and an icon: 0 OK only, 4 Yes/No,
// 16 critical, 32 question, 48 exclamation, 64 information (112 shows both 64 and
// 48 bits; the exclamation/information icon is chosen by the higher bit set).
// The result is the button pressed: 1 OK, 6 Yes, 7 No.
//
// Tests install a script that answers instead of a real box and records every call.

#include <QString>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace platform {

enum MsgStyle {
    MsgOkOnly = 0,
    MsgYesNo = 4,
    MsgCritical = 16,
    MsgQuestion = 32,
    MsgExclamation = 48,
    MsgInformation = 64,
};

enum MsgResult { MsgOk = 1, MsgYes = 6, MsgNo = 7 };

int msgBox(const QString &text, int style = MsgOkOnly, const QString &title = QString());
// The least width of a box, in pixels, that leaves its whole title readable in the
// title bar beside the bar's icon and buttons.
int messageBoxMinimumWidth(const QString &title);

struct MsgBoxCall {
    QString text;
    int style = 0;
    QString title;
};

// While alive, message boxes are answered from the queue (OK, or No for Yes/No boxes,
// when it runs dry) and recorded, never shown.
class MsgBoxScript {
public:
    MsgBoxScript();
    ~MsgBoxScript();
    MsgBoxScript(const MsgBoxScript &) = delete;
    MsgBoxScript &operator=(const MsgBoxScript &) = delete;

    void answer(int result) { answers_.push_back(result); }
    // Runs while each box is "shown", before it is answered (a test lets time pass
    // while the student reads the box).
    void whileShown(std::function<void()> action) { whileShown_ = std::move(action); }
    const std::vector<MsgBoxCall> &calls() const { return calls_; }
    QStringList texts() const;
    QString lastText() const { return calls_.empty() ? QString() : calls_.back().text; }
    void clear() { calls_.clear(); }

private:
    friend int msgBox(const QString &, int, const QString &);
    int respond(const MsgBoxCall &call);
    std::deque<int> answers_;
    std::function<void()> whileShown_;
    std::vector<MsgBoxCall> calls_;
    MsgBoxScript *previous_ = nullptr;
};

} // namespace platform
