#pragma once
// Template 46's worked answer (chapter-4 question 15 on the comprehensive paper).

namespace exams {

struct ComprehensivePaper;

// Opens (or brings forward) Frmzht46 explaining this paper's template 46.
void showFrmzht46(const ComprehensivePaper &paper);

} // namespace exams
