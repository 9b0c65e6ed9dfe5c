/*
 * Reaches the chapter-2 window through peek, so with no window reading yields nullptr and writing
 * drops the text, and turns label text into whole numbers for the worked lines.
 */
#include "exams/chapter2/answers/answers_common.h"

#include "arith/numeric.h"
#include "exams/chapter2/chapter2_window.h"
#include "platform/form.h"

#include <QLineEdit>

namespace exams {

const Chapter2Paper *loadedChapter2Paper()
{
    const Form20 *window = platform::peek<Form20>();
    return window ? &window->paper() : nullptr;
}

void writeChapter2ProofAnswer(const QString &text)
{
    if (Form20 *window = platform::peek<Form20>())
        window->TxtCh2T18(0)->setText(text);
}

long long numberOf(const QString &text) { return arith::NumericRounded(text.toStdString()); }

} // namespace exams
