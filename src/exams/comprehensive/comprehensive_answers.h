#pragma once
// The "解　答" of the comprehensive paper: template k's worked answer is the chapter's
// own window for the question the template poses (Frmzht46 for template 46), handed
// this paper's question instance and captioned by its number on the paper
// ("综合测试题第N题解答").

namespace exams {

struct ComprehensivePaper;

// Whether template k (1 to 46) has a worked answer to open.
bool comprehensiveWorkedAnswerBuilt(int k);
// Opens (or brings forward) the worked answer of template k on this paper.
void showComprehensiveWorkedAnswer(const ComprehensivePaper &paper, int k);

} // namespace exams
