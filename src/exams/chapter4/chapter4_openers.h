#pragma once
// The windows around the chapter-4 paper, by what they are to it: its worked answers,
// its score analysis and its proof work areas. The paper window opens them through
// these, so it knows none of their classes; the worked answers take the question the
// paper hands them, the others read the paper through loadedChapter4Paper(). They
// unload themselves when the paper with this key is drawn anew, the proof work areas
// also when the paper is submitted or closed (exams/paper_satellites.h). The worked
// answers open from one table by question (one `{q, openMember<FrmX>}` line per member),
// which chapter4WorkedAnswerBuilt(q) reads too: only a question with a member shows
// "解　答". The paper hands the question of the frame, so the swapped buttons of
// questions 11 and 12 (Form40::CmdT2) need no swap in the table.

#include <QHash>
#include <QString>

namespace exams {

struct Chapter4Paper;

// The chapter-4 paper's key among the papers.
QString chapter4PaperKey();

// Whether question q (1 to 15) has a worked answer, that is a "解　答" button.
bool chapter4WorkedAnswerBuilt(int q);
// Opens (or brings forward) the worked answer of question q of the paper; nothing for
// a question without one. The buttons stand in the frames of their questions, so the
// one the design numbers 11 (in question 12's frame) opens question 12's answer.
void showChapter4WorkedAnswer(const Chapter4Paper &paper, int q);
// Opens the score analysis.
void showChapter4Analysis();
// Opens the proof work area of proof variant 1 to 7 (5, 6 and 7 share one), once it
// exists: whether it does.
bool chapter4ProofAreaBuilt(int variant);
void showChapter4Proof(int variant);
// Writes a proof work area's answer into the order box of its variant on the loaded
// paper; nothing when the paper is closed.
void writeChapter4ProofAnswer(int variant, const QString &text);

// The formulas of proof variants 5 to 7 with the paper's numbers a and b, as rich text
// in the formula face: "equation" A² + (b − a)A − abE = O, "rankEquation"
// R(aE − A) + R(bE + A) = n, and the pieces of the statements ("s1", "bEA", "s2", "s3a",
// "s3b", "s3c", "s4"). Empty for the other variants.
QHash<QString, QString> chapter4ProofFields(const Chapter4Paper &paper);

// The paper of the loaded chapter-4 window once a paper is drawn, or nullptr. Never
// loads the window.
const Chapter4Paper *loadedChapter4Paper();

} // namespace exams
