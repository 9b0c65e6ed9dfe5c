/*
 * Gives the rest of the program plain functions for opening chapter 2's worked answers, score
 * analysis and proof work area, so that the many form headers are needed here and not by the
 * callers.
 */
#include "exams/chapter2/chapter2_windows.h"

#include "exams/chapter2/ch2report.h"
#include "exams/chapter2/frm2t1.h"
#include "exams/chapter2/frm2t10.h"
#include "exams/chapter2/frm2t11.h"
#include "exams/chapter2/frm2t12.h"
#include "exams/chapter2/frm2t13.h"
#include "exams/chapter2/frm2t14.h"
#include "exams/chapter2/frm2t15.h"
#include "exams/chapter2/frm2t2.h"
#include "exams/chapter2/frm2t3.h"
#include "exams/chapter2/frm2t4.h"
#include "exams/chapter2/frm2t5.h"
#include "exams/chapter2/frm2t6.h"
#include "exams/chapter2/frm2t7.h"
#include "exams/chapter2/frm2t8.h"
#include "exams/chapter2/frm2t9.h"
#include "exams/proof/frmch2t18.h"
#include "platform/form.h"

namespace exams {

QString chapter2PaperKey() { return QStringLiteral("chapter2"); }

// A question number outside the table, such as 16 or 0, opens nothing.
void showChapter2WorkedAnswer(int q)
{
    using Opener = void (*)();
    // Lambdas without captures convert to plain function pointers, so the table needs no objects.
    // The entries must stay in question order because the index is q - 1: question 10 uses
    // openers[9].
    static const Opener openers[] = {
        [] { platform::show<Frm2T1>(); },  [] { platform::show<Frm2T2>(); },  [] { platform::show<Frm2T3>(); },
        [] { platform::show<Frm2T4>(); },  [] { platform::show<Frm2t5>(); },  [] { platform::show<Frm2T6>(); },
        [] { platform::show<Frm2T7>(); },  [] { platform::show<Frm2T8>(); },  [] { platform::show<Frm2T9>(); },
        [] { platform::show<Frm2T10>(); }, [] { platform::show<Frm2T11>(); }, [] { platform::show<Frm2T12>(); },
        [] { platform::show<Frm2T13>(); }, [] { platform::show<Frm2T14>(); }, [] { platform::show<Frm2T15>(); },
    };
    // The upper bound follows the table's size, so adding an entry extends the accepted range.
    if (q >= 1 && q <= static_cast<int>(std::size(openers)))
        openers[q - 1]();
}

void showChapter2Analysis() { platform::show<ch2report>(); }

void showChapter2Proof() { platform::show<Frmch2t18>(); }

} // namespace exams
