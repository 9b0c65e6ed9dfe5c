// What a paper window does as it opens: its cover and banner fill their whole area, so
// nothing of the paper under the cover is painted, and the question documents are
// typeset only when the first draw fills them.

#include "support/window_helpers.h"

#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_window.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/comprehensive/comprehensive_window.h"
#include "exams/question_document.h"
#include "platform/form.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

using namespace exams;
using testsupport::settle;

namespace {

// The number of pixels of the picture's drawing, at the picture's size, that are not
// fully opaque.
int seeThroughPixels(const platform::Picture *picture)
{
    QImage image(picture->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(picture->source()).render(&painter, QRectF(QPointF(0, 0), QSizeF(picture->size())));
    painter.end();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) != 255;
    return count;
}

template <class Paper> void expectOpensUnderItsCover()
{
    Paper *paper = platform::show<Paper>();
    settle();
    for (const platform::Picture *picture : {paper->cover, paper->banner}) {
        EXPECT_TRUE(picture->isValid()) << qPrintable(picture->source());
        EXPECT_TRUE(picture->testAttribute(Qt::WA_OpaquePaintEvent)) << qPrintable(picture->source());
        EXPECT_EQ(seeThroughPixels(picture), 0) << qPrintable(picture->source());
    }
    // The cover (with the banner above it) hides the whole paper.
    EXPECT_TRUE(paper->cover->isVisible());
    EXPECT_GE(paper->cover->geometry().bottom(), paper->rect().bottom());
    const QRect hidden = paper->cover->geometry().united(paper->banner->geometry());
    for (QFrame *frame : paper->questionFrames) {
        const QRect inWindow = QRect(frame->mapTo(paper, QPoint(0, 0)), frame->size()).intersected(paper->rect());
        if (frame->isVisibleTo(paper) && !inWindow.isEmpty()) {
            EXPECT_TRUE(hidden.contains(inWindow));
        }
    }
    for (QuestionDocument *text : paper->questionTexts)
        EXPECT_TRUE(text->toPlainText().isEmpty()) << qPrintable(text->templateText().left(60));

    paper->drawPaper();
    settle();
    EXPECT_FALSE(paper->cover->isVisible());
    int shown = 0;
    for (int q = paper->questionTexts.lowerBound(); q <= paper->questionTexts.upperBound(); ++q) {
        if (!paper->questionFrames(q)->isVisibleTo(paper))
            continue;
        ++shown;
        EXPECT_FALSE(paper->questionTexts(q)->toPlainText().trimmed().isEmpty()) << q;
        EXPECT_GT(paper->questionTexts(q)->height(), 10) << q;
    }
    EXPECT_GE(shown, 15);
    platform::FormRegistry::unloadAll();
    settle();
}

TEST(PaperOpening, EveryPaperOpensUnderItsCoverAndTypesetsItsQuestionsAtTheDraw)
{
    platform::setScreenSizeTwipsForTest(1366 * 15.0, 768 * 15.0);
    expectOpensUnderItsCover<Form0>();
    expectOpensUnderItsCover<Form20>();
    expectOpensUnderItsCover<Form30>();
    expectOpensUnderItsCover<Form40>();
    expectOpensUnderItsCover<Form50>();
    expectOpensUnderItsCover<Frmzonghe>();
    platform::setScreenSizeTwipsForTest(0, 0);
}

// The banners and covers drawn while the test menu shows are those the papers show:
// a paper then opens without drawing either.
TEST(PaperOpening, EveryPapersPicturesAreDrawnAheadAtTheSizesItsWindowGivesThem)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1093, 701)}) {
        platform::setScreenSizeTwipsForTest(screen.width() * 15.0, screen.height() * 15.0);
        preparePaperPictures();
        const int drawnAhead = platform::Picture::drawingsStarted();
        auto opensWithoutDrawing = [&](auto *paper) {
            settle();
            EXPECT_EQ(platform::Picture::drawingsStarted(), drawnAhead) << qPrintable(paper->windowTitle());
            platform::FormRegistry::unloadAll();
            settle();
        };
        opensWithoutDrawing(platform::show<Form0>());
        opensWithoutDrawing(platform::show<Form20>());
        opensWithoutDrawing(platform::show<Form30>());
        opensWithoutDrawing(platform::show<Form40>());
        opensWithoutDrawing(platform::show<Form50>());
        opensWithoutDrawing(platform::show<Frmzonghe>());
    }
    platform::setScreenSizeTwipsForTest(0, 0);
}

// While the student reads a drawn paper, the pictures of its proof's work area are
// prepared: the work area then opens without drawing any.
TEST(PaperOpening, AProofWorkAreaOpenedAfterTheDrawFindsItsPicturesDrawn)
{
    auto *paper = platform::show<Form40>();
    settle();
    paper->drawPaper();
    QTest::qWait(600); // the student reads the paper
    const int variant = paper->paper().variant;
    const int drawnAhead = platform::Picture::drawingsStarted();
    QTest::mouseClick(paper->CmdCh4ZMT(variant), Qt::LeftButton);
    settle();
    EXPECT_EQ(platform::Picture::drawingsStarted(), drawnAhead) << "variant " << variant;
    platform::FormRegistry::unloadAll();
    settle();
}

} // namespace
