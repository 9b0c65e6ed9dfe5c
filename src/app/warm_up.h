#pragma once
// What the program prepares ahead of a student's clicks, while he reads the login and the
// menus, so that the windows he opens next find their faces and pictures ready.

namespace app {

// At start, once the login shows: the papers' faces and answer-panel pictures, the
// experiment pages' faces and covers.
void warmAtLogin();

// From now on: when the test menu shows, the papers' banners and covers are drawn at
// the sizes their windows will give them; when the experiment menu shows, the
// three-dimensional renderer is made. Each is done once.
void warmWhenMenusShow();

} // namespace app
