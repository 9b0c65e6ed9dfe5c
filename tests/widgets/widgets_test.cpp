// The window kit's shared pieces: where a paged area's scrolling ends, and the one
// character escaper under both mathematics-to-HTML functions.

#include "exams/question_document.h"
#include "widgets/paged_scroll_bar.h"
#include "widgets/style.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ScrollEnd, TheContentsEndMeetsTheVisibleBottom)
{
    struct Case {
        double topAtZero, height, visibleBottom;
        int minimum, maximum, end;
    } cases[] = {
        {1500, 20000, 11520, 0, 32767, 9980},  // a paper taller than the window
        {1500, 5000, 11520, 0, 32767, 0},      // content that fits does not scroll
        {1500, 5000, 11520, 300, 32767, 300},  // a design's least range stays
        {100, 9000.5, 8000, 0, 32767, 1101},   // rounded up: the last line is in view
        {1500, 90000, 11520, 0, 32767, 32767}, // a design's greatest range holds
        {1500, 90000, 11520, 0, std::numeric_limits<int>::max(), 79980},
    };
    for (const Case &c : cases)
        EXPECT_EQ(widgets::scrollEnd(c.topAtZero, c.height, c.visibleBottom, c.minimum, c.maximum), c.end) << c.height;
}

TEST(MathEscaper, BothMathematicsFunctionsEscapeAlike)
{
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('-')), QStringLiteral("\u2212"));
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('*')), QStringLiteral("\u00d7"));
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('*'), false), QStringLiteral("*"));
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('<')), QStringLiteral("&lt;"));
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('>')), QStringLiteral("&gt;"));
    EXPECT_EQ(widgets::mathCharHtml(QLatin1Char('&')), QStringLiteral("&amp;"));
    EXPECT_EQ(widgets::mathCharHtml(QChar(0x4e2d)), QStringLiteral("中"));
    // A text with markup characters reaches neither as markup.
    const QString text = QStringLiteral("1<2 & 3>-4");
    const QString blank = exams::QuestionDocument::blankHtml(false);
    EXPECT_EQ(exams::QuestionDocument::plainMathHtml(text, false),
              QStringLiteral("1&lt;2") + blank + QStringLiteral("&amp;") + blank + QStringLiteral("3&gt;\u22124"));
    EXPECT_FALSE(widgets::mathHtml(text).contains(QStringLiteral("1<2")));
    EXPECT_TRUE(widgets::mathHtml(text).contains(QStringLiteral("&lt;")));
}

} // namespace
