/*
 * Maps question and variant numbers to window classes, and links the proof work areas with the
 * paper window. Opening goes through platform::show, while writing a proof answer and reading the
 * paper use platform::peek, which can yield null; then the one does nothing and the other returns
 * nullptr.
 */
#include "exams/chapter5/chapter5_openers.h"

#include "exams/chapter5/chapter5_answers.h"
#include "exams/chapter5/chapter5_proof.h"
#include "exams/chapter5/chapter5_report.h"
#include "exams/chapter5/chapter5_window.h"
#include "platform/form.h"

#include <QLineEdit>

namespace exams {

QString chapter5PaperKey() { return QStringLiteral("chapter5"); }

void showChapter5WorkedAnswer(const Chapter5Paper &paper, int q)
{
    // The classes stand in question order, so this list and kChapter5WorkedAnswers have to grow
    // together.
    if (q >= 1 && q <= kChapter5WorkedAnswers)
        openChapterWorkedAnswer<Frm5T1, Frm5T2, Frm5T3, Frm5T4, Frm5T5, Frm5T6, Frm5T7, Frm5T8, Frm5T9, Frm5T10,
                                Frm5T11, Frm5T12, Frm5T13, Frm5T14, Frm5T15>(paper, chapter5PaperKey(), q);
}

void showChapter5Analysis() { platform::show<ch5report>(); }

void showChapter5Proof(int variant)
{
    switch (variant) {
    case 1:
        platform::show<Frmch5T18_1>();
        break;
    case 2:
        platform::show<Frmch5T18_2>();
        break;
    case 3:
        platform::show<Frmch5T18_3>();
        break;
    case 4:
        platform::show<Frmch5T18_4>();
        break;
    case 5:
        platform::show<Frmch5T18_5>();
        break;
    default:
        break;
    }
}

void writeChapter5ProofAnswer(int variant, const QString &text)
{
    Form50 *paper = platform::peek<Form50>();
    if (paper && variant >= 1 && variant <= 5)
        paper->TxtCh5T18(variant)->setText(text);
}

const Chapter5Paper *loadedChapter5Paper()
{
    const Form50 *window = platform::peek<Form50>();
    // Points at the window's own paper, so ask again rather than keep it.
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
