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

void showChapter2WorkedAnswer(const Chapter2Paper &paper, int q)
{
    openChapterWorkedAnswer<Frm2T1, Frm2T2, Frm2T3, Frm2T4, Frm2t5, Frm2T6, Frm2T7, Frm2T8, Frm2T9, Frm2T10, Frm2T11,
                            Frm2T12, Frm2T13, Frm2T14, Frm2T15>(paper, chapter2PaperKey(), q);
}

void showChapter2Analysis() { platform::show<ch2report>(); }

void showChapter2Proof() { platform::show<Frmch2t18>(); }

} // namespace exams
