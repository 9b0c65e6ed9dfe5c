/*
 * Opens each of the fifteen chapter-2 answer windows in turn, takes its caption and closes it
 * again, then checks that the caption carries the number of the question. The windows are listed
 * in question order, and that position is what the captions are compared with.
 */
#include "support/window_helpers.h"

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
#include "platform/form.h"

#include <gtest/gtest.h>

using namespace exams;

namespace {

// The caption is copied before the window is unloaded, and settle() lets the pending events run
// before the next one loads.
template <class T> QString captionOf()
{
    QString title = platform::load<T>()->windowTitle();
    platform::unload<T>();
    testsupport::settle();
    return title;
}

TEST(AnswerWindows, CaptionsNameTheirQuestion)
{
    const QStringList titles = {captionOf<Frm2T1>(),  captionOf<Frm2T2>(),  captionOf<Frm2T3>(),
                                captionOf<Frm2T4>(),  captionOf<Frm2t5>(),  captionOf<Frm2T6>(),
                                captionOf<Frm2T7>(),  captionOf<Frm2T8>(),  captionOf<Frm2T9>(),
                                captionOf<Frm2T10>(), captionOf<Frm2T11>(), captionOf<Frm2T12>(),
                                captionOf<Frm2T13>(), captionOf<Frm2T14>(), captionOf<Frm2T15>()};
    // Questions count from 1 and the list from 0.
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(titles[n - 1], QStringLiteral("第%1题解答").arg(n));
}

} // namespace
