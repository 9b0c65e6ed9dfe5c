#pragma once
// The windows that belong to a paper (its worked answers, its proof work areas and,
// where the chapter wants it, its analysis) unload themselves when that paper is
// drawn anew, so that each reloads from the new paper when it is next opened. The
// paper only announces the draw; it knows none of them.

#include <QString>

namespace platform {
class Form;
}

namespace exams {

// Tells every window registered for the paper to unload itself.
void announceNewDraw(const QString &paperKey);
// The window unloads itself at the next draw of the paper (for as long as it lives).
void unloadOnNewDraw(platform::Form *window, const QString &paperKey);

} // namespace exams
