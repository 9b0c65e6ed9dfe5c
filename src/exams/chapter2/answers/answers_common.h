#pragma once
// What the chapter-2 worked answers and the proof work area share: the worked-answer
// base, the paper of the loaded chapter-2 window (for the proof work area) and the
// number reading of the worked lines.

#include "exams/answer_form.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/kinds/number_text.h"

namespace exams {

// The paper shown by the loaded chapter-2 window, or nullptr when that window is not
// loaded. Never loads the window: a freshly loaded paper window holds no questions.
const Chapter2Paper *loadedChapter2Paper();
// Writes the proof work area's answer into the loaded paper's proof box; nothing
// when the paper is closed (loading it would hand the proof to an empty paper).
void writeChapter2ProofAnswer(const QString &text);

long long numberOf(const QString &text); // the leading numeric part, rounded

} // namespace exams
