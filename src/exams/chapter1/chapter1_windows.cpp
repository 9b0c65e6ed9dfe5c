/*
 * Opens the chapter-1 worked answers by question number and the analysis window, and lends out the
 * drawn paper. Opening goes through platform::show, while the paper lookup just peeks at the test
 * window.
 */
#include "exams/chapter1/chapter1_windows.h"

#include "exams/chapter1/chapter1_answers.h"
#include "exams/chapter1/form0.h"
#include "exams/chapter1/form13.h"
#include "platform/form.h"

#include <iterator>

namespace exams {

QString chapter1PaperKey() { return QStringLiteral("chapter1"); }

void showChapter1WorkedAnswer(int q)
{
    using Opener = void (*)();
    static const Opener openers[] = {
        [] { platform::show<Form1>(); },   [] { platform::show<Form2>(); },   [] { platform::show<Form3>(); },
        [] { platform::show<Form4>(); },   [] { platform::show<Form5>(); },   [] { platform::show<Form6>(); },
        [] { platform::show<Form7>(); },   [] { platform::show<Form8>(); },   [] { platform::show<Form9>(); },
        [] { platform::show<Frm1T10>(); }, [] { platform::show<Form10>(); },  [] { platform::show<Form11>(); },
        [] { platform::show<Form12>(); },  [] { platform::show<Frm1T14>(); }, [] { platform::show<Frm1T15>(); },
    };
    // Entry q - 1 serves question q; a number outside 1 to 15 opens nothing.
    if (q >= 1 && q <= static_cast<int>(std::size(openers)))
        openers[q - 1]();
}

void showChapter1Analysis() { platform::show<Form13>(); }

const Chapter1Paper *loadedChapter1Paper()
{
    const Form0 *window = platform::peek<Form0>();
    // An open window without a drawn paper also counts as no paper.
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
