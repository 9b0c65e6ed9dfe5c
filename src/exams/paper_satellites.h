#pragma once
// The windows that belong to a paper (its worked answers, its analysis and its proof
// work areas) unload themselves when that paper is drawn anew, so that each reloads
// from the new paper when it is next opened. A window that writes into the paper (a
// proof work area) also unloads itself as soon as the paper takes no more answers: when
// it is submitted or closed. The paper only announces these moments; it knows none of
// its satellites.

#include <QString>

namespace platform {
class Form;
}

namespace exams {

// Tells every window registered for the paper to unload itself.
void announceNewDraw(const QString &paperKey);
// Tells the windows that write into the paper that it takes no more answers (it was
// submitted, or it is closing).
void announceAnsweringEnded(const QString &paperKey);
// The window unloads itself at the next draw of the paper (for as long as it lives).
void unloadOnNewDraw(platform::Form *window, const QString &paperKey);
// The window unloads itself at the next draw of the paper and as soon as the paper
// takes no more answers.
void unloadWhenAnsweringEnds(platform::Form *window, const QString &paperKey);

} // namespace exams
