#pragma once
// Fills the launcher table through which the menus and the administrator home open
// the tests, experiments and reports. Called once at start, before the first window.

namespace app {

void registerLaunchers();

} // namespace app
