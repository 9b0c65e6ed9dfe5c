#pragma once
// The windows around the chapter-1 paper, by what they are to it: its worked answers
// and its score analysis. The paper window opens them through these, so it knows
// none of their classes; they unload themselves when the paper with this key is
// drawn anew (exams/paper_satellites.h).

#include <QString>

namespace exams {

struct Chapter1Paper;

// The chapter-1 paper's key among the papers.
QString chapter1PaperKey();

// Opens (or brings forward) the worked answer of question q, 1 to 15, explaining
// that question of the paper.
void showChapter1WorkedAnswer(const Chapter1Paper &paper, int q);
// Opens the score analysis ("成绩分析报告").
void showChapter1Analysis();

} // namespace exams
