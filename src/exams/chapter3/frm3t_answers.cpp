/*
 * Builds a worked-answer window in two steps. The constructor loads the question's template at a
 * provisional height of 3000 twips, then showChapterAnswer fills it from the drawn paper and fits
 * the window to the result.
 */
#include "exams/chapter3/frm3t_answers.h"

#include "exams/chapter3/chapter3_working.h"
#include "exams/chapter3/chapter3_windows.h"
#include "exams/question_document.h"
#include "platform/twips.h"


#include <algorithm>

namespace exams {

namespace {
constexpr double Margin = 240; // twips around the document
}

Chapter3Answer::Chapter3Answer(int question, int comprehensiveTemplate, int widthTwips)
    : AnswerForm(chapter3PaperKey(), question, comprehensiveTemplate, widthTwips, 3000)
{
    Worked = new QuestionDocument(this);
    Worked->setFrameShape(QFrame::NoFrame);
    QFont font;
    font.setPointSizeF(12);
    Worked->setFont(font);
    // The number is padded to two digits, so question 7 loads q07.html.
    Worked->setTemplatePath(QStringLiteral(":/content/exams/chapter3/answers/q%1.html").arg(question, 2, 10,
                                                                                            QLatin1Char('0')));
    platform::setGeometryTwips(Worked, Margin, Margin, widthTwips - 2 * Margin, 3000 - 2 * Margin);
}

bool Chapter3Answer::showChapterAnswer()
{
    const Chapter3Paper *paper = loadedChapter3Paper();
    if (!paper)
        return false;
    Worked->fill(chapter3WorkedFields(questionNumber(), *paper));
    // The window is as tall as its worked answer, within the screen.
    const double width = platform::widthTwips(this);
    // Measured after fill, because the filled fields decide the height, and at the width the
    // window keeps below.
    const double docHeight = platform::pixelsToTwips(Worked->documentHeight(Worked->width()));
    // A document of 5000 twips gives a window of 5480, unless the screen height less 1200 is
    // smaller.
    const double height = std::min(docHeight + 2 * Margin, platform::screenHeightTwips() - 1200);
    setFixedSizeTwips(static_cast<int>(width), static_cast<int>(height));
    platform::setGeometryTwips(Worked, Margin, Margin, width - 2 * Margin, height - 2 * Margin);
    return true;
}

} // namespace exams
