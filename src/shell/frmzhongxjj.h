#pragma once
// The about window: three documents on one tall page, moved by a scroll bar that the
// mouse wheel pages while it has the focus.

#include "platform/form.h"

class QFrame;
class QScrollBar;

namespace platform {
class DocumentView;
}

namespace shell {

class Frmzhongxjj : public platform::Form {
    Q_OBJECT
public:
    Frmzhongxjj();
    // Sizes the window, the page and the scroll bar to the screen.
    void formLoad() override;

    // Moves the page to minus the scroll bar's value.
    void VScroll1_Change();

    QFrame *Frame1 = nullptr;
    platform::DocumentView *OLE1 = nullptr;
    platform::DocumentView *OLE2 = nullptr;
    platform::DocumentView *OLE3 = nullptr;
    QScrollBar *VScroll1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace shell
