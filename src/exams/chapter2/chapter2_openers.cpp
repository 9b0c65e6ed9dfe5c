/*
 * Connects the paper window to its satellite windows through free functions, so that only this
 * code includes their class headers. The worked answers are opened with the paper and its key,
 * while the analysis and the proof are shown by class alone and look up their data themselves.
 */
#include "exams/chapter2/chapter2_openers.h"

#include "exams/chapter2/answers/question1.h"
#include "exams/chapter2/answers/question10.h"
#include "exams/chapter2/answers/question11.h"
#include "exams/chapter2/answers/question12.h"
#include "exams/chapter2/answers/question13.h"
#include "exams/chapter2/answers/question14.h"
#include "exams/chapter2/answers/question15.h"
#include "exams/chapter2/answers/question2.h"
#include "exams/chapter2/answers/question3.h"
#include "exams/chapter2/answers/question4.h"
#include "exams/chapter2/answers/question5.h"
#include "exams/chapter2/answers/question6.h"
#include "exams/chapter2/answers/question7.h"
#include "exams/chapter2/answers/question8.h"
#include "exams/chapter2/answers/question9.h"
#include "exams/chapter2/chapter2_proof.h"
#include "exams/chapter2/chapter2_report.h"
#include "platform/form.h"

namespace exams {

QString chapter2PaperKey() { return QStringLiteral("chapter2"); }

void showChapter2WorkedAnswer(const Chapter2Paper &paper, int q)
{
    // The classes are listed in question order, 1 to 15, the same range that q takes.
    openChapterWorkedAnswer<Frm2T1, Frm2T2, Frm2T3, Frm2T4, Frm2t5, Frm2T6, Frm2T7, Frm2T8, Frm2T9, Frm2T10, Frm2T11,
                            Frm2T12, Frm2T13, Frm2T14, Frm2T15>(paper, chapter2PaperKey(), q);
}

void showChapter2Analysis() { platform::show<ch2report>(); }

void showChapter2Proof() { platform::show<Frmch2t18>(); }

} // namespace exams
