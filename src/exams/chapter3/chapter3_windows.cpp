/*
 * Opens chapter 3's answer, analysis and proof windows, and reaches its paper window through peek,
 * doing nothing or returning null when that window is absent.
 */
#include "exams/chapter3/chapter3_windows.h"

#include "exams/chapter3/ch3report.h"
#include "exams/chapter3/form30.h"
#include "exams/chapter3/frm3t_answers.h"
#include "exams/proof/frmch3t18.h"
#include "platform/form.h"

#include <QLineEdit>

namespace exams {

QString chapter3PaperKey() { return QStringLiteral("chapter3"); }

void showChapter3WorkedAnswer(int q)
{
    using Opener = void (*)();
    // Lambdas without captures convert to plain function pointers, so the table holds one per
    // question, in question order: q = 15 uses openers[14] and opens Frm3T15.
    static const Opener openers[] = {
        [] { platform::show<Frm3T1>(); },  [] { platform::show<Frm3T2>(); },  [] { platform::show<Frm3T3>(); },
        [] { platform::show<Frm3T4>(); },  [] { platform::show<Frm3T5>(); },  [] { platform::show<Frm3T6>(); },
        [] { platform::show<Frm3T7>(); },  [] { platform::show<Frm3T8>(); },  [] { platform::show<Frm3T9>(); },
        [] { platform::show<Frm3T10>(); }, [] { platform::show<Frm3T11>(); }, [] { platform::show<Frm3T12>(); },
        [] { platform::show<Frm3T13>(); }, [] { platform::show<Frm3T14>(); }, [] { platform::show<Frm3T15>(); },
    };
    // Numbers outside 1 to 15 open nothing, which keeps the index inside the table.
    if (q >= 1 && q <= static_cast<int>(std::size(openers)))
        openers[q - 1]();
}

void showChapter3Analysis() { platform::show<ch3report>(); }

void showChapter3Proof(int variant)
{
    if (variant == 1)
        platform::show<Frmch3t18_1>();
    else if (variant == 2)
        platform::show<Frmch3t182>();
    else if (variant == 3)
        platform::show<Frmch3t18_3>();
}

const Chapter3Paper *loadedChapter3Paper()
{
    const Form30 *window = platform::peek<Form30>();
    // A window without a drawn paper counts as no paper. The pointer refers to the window's own
    // member, so it must not outlive the window.
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

void writeChapter3ProofAnswer(int variant, const QString &text)
{
    Form30 *paper = platform::peek<Form30>();
    if (!paper)
        return;
    // Variants other than 1 and 2 go to the first box of variant 3.
    QLineEdit *box = variant == 1 ? paper->TxtCh3T18_1 : variant == 2 ? paper->TxtCh3T18_2 : paper->TxtCh3T18_3(0);
    box->setText(text);
}

} // namespace exams
