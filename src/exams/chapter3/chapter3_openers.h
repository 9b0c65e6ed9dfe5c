#pragma once
// The windows around the chapter-3 paper, by what they are to it: its worked answers,
// its score analysis and its three proof work areas. The paper window opens them
// through these, so it knows none of their classes; they unload themselves when the
// paper with this key is drawn anew, the proof work areas also when the paper is
// submitted or closed (exams/paper_satellites.h), and read the paper through
// loadedChapter3Paper().

#include <QString>

namespace exams {

struct Chapter3Paper;

// The chapter-3 paper's key among the papers.
QString chapter3PaperKey();

// Opens (or brings forward) the worked answer of question q, 1 to 15, explaining
// that question of the paper.
void showChapter3WorkedAnswer(const Chapter3Paper &paper, int q);
// Opens the score analysis ("成绩分析报告").
void showChapter3Analysis();
// Opens the proof work area of proof variant 1, 2 or 3.
void showChapter3Proof(int variant);

// The paper of the loaded chapter-3 window once a paper is drawn, or nullptr. Never
// loads the window: a freshly loaded paper window holds no questions.
const Chapter3Paper *loadedChapter3Paper();
// Writes a proof work area's answer into the order box of its variant on the loaded
// paper; nothing when the paper is closed.
void writeChapter3ProofAnswer(int variant, const QString &text);

} // namespace exams
