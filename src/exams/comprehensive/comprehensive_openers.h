#pragma once
// The windows around the comprehensive paper, by what they are to it: its worked
// answers (one per template, the chapters' own windows), Frmzht46 and the score
// analysis. The paper window opens them through these headers, so it knows none of
// their classes; they unload themselves when the paper with this key is drawn anew
// (exams/paper_satellites.h), and read the paper through loadedComprehensivePaper().

#include <QString>

namespace exams {

struct ComprehensivePaper;

// The comprehensive paper's key among the papers.
QString comprehensivePaperKey();

// The paper of the loaded comprehensive window once a paper is drawn, or nullptr.
// Never loads the window.
const ComprehensivePaper *loadedComprehensivePaper();

} // namespace exams
