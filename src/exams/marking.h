#pragma once
// Marking the answer boxes of a paper: green for a right answer, red for a wrong one,
// white and empty for a new paper. The colours themselves are widgets/style.h's.

#include "exams/kinds/answer_check.h"

class QLineEdit;

namespace exams {

// Green for a right answer, red for a wrong one.
void markBox(QLineEdit *box, bool right);
// Colours the box by its mark; an unmarked box keeps its colour.
void markBox(QLineEdit *box, kinds::BoxMark mark);
// An answer box as a new paper has it: white and empty.
void blankBox(QLineEdit *box);

} // namespace exams
