/*
 * Reaches the chapter-3 windows through the platform's show and peek calls, and passes proof
 * answers back into the paper window when it is loaded.
 */
#include "exams/chapter3/chapter3_openers.h"

#include "exams/chapter3/chapter3_answers.h"
#include "exams/chapter3/chapter3_proof.h"
#include "exams/chapter3/chapter3_report.h"
#include "exams/chapter3/chapter3_window.h"
#include "platform/form.h"

#include <QLineEdit>

namespace exams {

QString chapter3PaperKey() { return QStringLiteral("chapter3"); }

void showChapter3WorkedAnswer(const Chapter3Paper &paper, int q)
{
    openChapterWorkedAnswer<Frm3T1, Frm3T2, Frm3T3, Frm3T4, Frm3T5, Frm3T6, Frm3T7, Frm3T8, Frm3T9, Frm3T10, Frm3T11,
                            Frm3T12, Frm3T13, Frm3T14, Frm3T15>(paper, chapter3PaperKey(), q);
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
    // The returned pointer refers to the window's own paper, so callers ask again each time
    // instead of keeping it after the window closes.
    const Form30 *window = platform::peek<Form30>();
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

void writeChapter3ProofAnswer(int variant, const QString &text)
{
    Form30 *paper = platform::peek<Form30>();
    if (!paper)
        return;
    // Variant 3 has an array of boxes and box 0 takes the order. setText raises textChanged, so
    // the paper window's range check runs on this text too.
    QLineEdit *box = variant == 1 ? paper->TxtCh3T18_1 : variant == 2 ? paper->TxtCh3T18_2 : paper->TxtCh3T18_3(0);
    box->setText(text);
}

} // namespace exams
