#pragma once
// Program-wide set-up shared by the program, its setup tool and the tests.

class QApplication;

namespace shell {

// Names the application (which fixes where settings and the embedded database
// live), picks a font that has the Chinese glyphs, and lets the window registry
// decide when the program ends.
void initApplication(QApplication &app);

} // namespace shell
