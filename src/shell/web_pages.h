#pragma once
// The three web pages of the home windows.

#include <QString>

namespace shell {

// Opens a web page with the desktop's browser: only valid http and https addresses
// (they come from the settings file), handed over as addresses and never run as a
// command. True when it was handed over.
bool openWebPage(const QString &address);

// What a web-page button does: opens its page, or tells the user that no address is
// set for it or that no browser opened it.
void openWebPageOrTell(const QString &address);

} // namespace shell
