#pragma once
// The windows around the chapter-4 paper, by what they are to it: its score analysis
// and its proof work areas. The paper window opens them through these, so it knows
// none of their classes; they read the paper through loadedChapter4Paper().

#include <QString>

namespace exams {

struct Chapter4Paper;

// The chapter-4 paper's key among the papers.
QString chapter4PaperKey();

// Opens (or brings forward) the worked answer of question q, 1 to 15, once it exists.
void showChapter4WorkedAnswer(int q);
// Opens the score analysis.
void showChapter4Analysis();
// Opens the proof work area of proof variant 1 to 7 (5, 6 and 7 share one), once it
// exists.
void showChapter4Proof(int variant);

// The paper of the loaded chapter-4 window once a paper is drawn, or nullptr. Never
// loads the window.
const Chapter4Paper *loadedChapter4Paper();

} // namespace exams
