#pragma once
// What the chapter-2 worked answers read: the paper of the loaded chapter-2 window.

#include "exams/chapter2/chapter2_paper.h"

namespace exams {

// The paper shown by the loaded chapter-2 window, or nullptr when that window is not
// loaded. Never loads the window: a freshly loaded paper window holds no questions.
const Chapter2Paper *loadedChapter2Paper();

// Number texts as the worked answers write them.
QString plainNumber(long long value);             // "-3", "12"
QString leadingBlankNumber(long long value);      // " 7", "-3"
long long numberOf(const QString &text);          // the leading numeric part, rounded

} // namespace exams
