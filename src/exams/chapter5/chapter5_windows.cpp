/*
 * Lets other code open the chapter 5 analysis and read the paper held by Form50; the pointer is
 * null without the window or a drawn paper.
 */
#include "exams/chapter5/chapter5_windows.h"

#include "exams/chapter5/ch5report.h"
#include "exams/chapter5/form50.h"
#include "platform/form.h"

namespace exams {

QString chapter5PaperKey() { return QStringLiteral("chapter5"); }

void showChapter5Analysis() { platform::show<ch5report>(); }

const Chapter5Paper *loadedChapter5Paper()
{
    const Form50 *window = platform::peek<Form50>();
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
