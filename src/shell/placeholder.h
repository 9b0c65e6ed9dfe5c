#pragma once
// A window that later work fills in: it carries its real name and caption, so that
// every button that opens it works, and says that it is not built yet.

#include "platform/form.h"

class QLabel;

namespace shell {

class PlaceholderForm : public platform::Form {
    Q_OBJECT
public:
    explicit PlaceholderForm(const QString &caption, const QString &detail = QString());
    QLabel *LblNotice = nullptr;
};

} // namespace shell

// Declares a placeholder window class Name with the given caption.
#define KESTRUM_PLACEHOLDER(Name, caption)                                                                             \
    class Name : public ::shell::PlaceholderForm {                                                                     \
    public:                                                                                                            \
        Name() : ::shell::PlaceholderForm(caption) {}                                                                  \
    };
