#pragma once
// The password change of both home windows: the logged-in user types the old
// password, the new one and its confirmation.

#include <QString>

namespace shell {

// Checks the three texts in order, each failure with its message, then replaces the
// logged-in user's password and says how it went. A new password of blanks only is
// refused: stored trimmed it would be empty, and the login refuses an empty password,
// locking the user out.
void ChangeOwnPassword(const QString &oldText, const QString &newText, const QString &confirmText);

} // namespace shell
