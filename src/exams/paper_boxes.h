#pragma once
// A paper window's answer boxes walked through its paper's box table (see
// exams/kinds/declarations.h): the window gives textBox(group, index), the box of the
// table's numbering, and these copy what is typed and hand back every box's mark.

#include "exams/kinds/declarations.h"
#include "exams/paper_window.h"

#include <QLineEdit>

#include <span>

namespace exams {

// The texts typed in every box of the table, in the paper's answer template.
template <class Answers, class TextBox> Answers typedAnswersOf(std::span<const kinds::BoxRun> table, TextBox textBox)
{
    Answers answers;
    kinds::forEachBox(table, [&](int group, int index) { answers.box(group, index) = textBox(group, index)->text(); });
    return answers;
}

// Every box of the table with its mark, for the paper window to colour; with
// `onPaper`, only the boxes it accepts (a proof variant that was not drawn has boxes
// that are not on the paper).
template <class Marks, class TextBox, class OnPaper>
void addBoxMarks(PaperScore &result, std::span<const kinds::BoxRun> table, const Marks &marks, TextBox textBox,
                 OnPaper onPaper)
{
    kinds::forEachBox(table, [&](int group, int index) {
        if (onPaper(group, index))
            result.marks.emplace_back(textBox(group, index), marks.box(group, index));
    });
}
template <class Marks, class TextBox>
void addBoxMarks(PaperScore &result, std::span<const kinds::BoxRun> table, const Marks &marks, TextBox textBox)
{
    addBoxMarks(result, table, marks, textBox, [](int, int) { return true; });
}

} // namespace exams
