#pragma once
// The launcher table: how the menus and the administrator home open the windows of
// the tests, experiments and reports without knowing them.
//
// Each window a shell window opens is named by a launcher key, the window's own name
// ("Form20", "Frmmj", "FrmScoreList"). The program fills the table once at start
// (src/app/launchers.cpp, one line per window):
//
//   shell::registerWindow<exams::Form20>("Form20");
//
// A key nobody registered opens a window that carries the key's caption and says
// that it is not finished yet, so every button works from the first day.

#include "platform/form.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

// How a registered window is opened (loaded if needed, shown, brought forward) and
// found when it is loaded.
struct Launcher {
    std::function<platform::Form *()> open;
    std::function<platform::Form *()> peek;
};

// Registers the window a key opens. A key that no shell window opens is a
// programming error and ends the program at once, so a misspelt key cannot leave a
// button on its placeholder unnoticed.
void registerLauncher(const QString &key, Launcher launcher);

template <class T> void registerWindow(const QString &key)
{
    registerLauncher(key, {[] { return static_cast<platform::Form *>(platform::show<T>()); },
                           [] { return static_cast<platform::Form *>(platform::peek<T>()); }});
}

// Opens the window of a key: the registered one, or its "not finished" window.
platform::Form *launch(const QString &key);

// The loaded window of a key (registered or not finished), or nullptr.
platform::Form *launched(const QString &key);

// Every key the shell windows open, in menu order, and the caption its window has
// while it is not finished.
QStringList launcherKeys();
QString launcherCaption(const QString &key);
bool isRegistered(const QString &key);

} // namespace shell
