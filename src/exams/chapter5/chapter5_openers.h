#pragma once
// The windows around the chapter-5 paper, by what they are to it: its score analysis,
// its worked answers and its proof work areas. The paper window
// opens them through these, so it knows none of their classes; they unload
// themselves when the paper with this key is drawn anew, the proof work areas also
// when the paper is submitted or closed (exams/paper_satellites.h), and read the
// paper through loadedChapter5Paper().

#include <QString>

namespace exams {

struct Chapter5Paper;

// The chapter-5 paper's key among the papers.
QString chapter5PaperKey();

// Questions 1 to this have a worked answer (their "解　答" buttons).
inline constexpr int kChapter5WorkedAnswers = 15;
// Opens (or brings forward) the worked answer of question q of the paper.
void showChapter5WorkedAnswer(const Chapter5Paper &paper, int q);

// Opens (or brings forward) the score analysis ("成绩分析报告").
void showChapter5Analysis();

// Opens the proof work area of proof variant 1 to 5.
void showChapter5Proof(int variant);
// Writes a proof work area's answer into the order box of its variant on the loaded
// paper; nothing when the paper is closed.
void writeChapter5ProofAnswer(int variant, const QString &text);

// The paper of the loaded chapter-5 window once a paper is drawn, or nullptr. Never
// loads the window: a freshly loaded paper window holds no questions.
const Chapter5Paper *loadedChapter5Paper();

} // namespace exams
