#pragma once
// The windows around the chapter-2 paper, by what they are to it: its worked answers,
// its score analysis and its proof work area. The paper window opens them through
// these, so it knows none of their classes; they unload themselves when the paper
// with this key is drawn anew, the proof work area also when the paper is submitted
// or closed (exams/paper_satellites.h).

#include <QString>

namespace exams {

struct Chapter2Paper;

// The chapter-2 paper's key among the papers.
QString chapter2PaperKey();

// Opens (or brings forward) the worked answer of question q, 1 to 15, explaining
// that question of the paper.
void showChapter2WorkedAnswer(const Chapter2Paper &paper, int q);
// Opens the score analysis ("成绩分析报告").
void showChapter2Analysis();
// Opens the proof work area of question 18.
void showChapter2Proof();

} // namespace exams
