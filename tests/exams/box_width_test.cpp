// Every answer box shows the whole of the longest right answer its question draws: the
// widest key of each box over 1,000 draws of chapters 1 to 3 fits the box's text area.

#include "support/window_helpers.h"

#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/chapter3/chapter3_paper.h"
#include "exams/chapter3/chapter3_window.h"
#include "platform/form.h"
#include "platform/random.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>
#include <map>
#include <span>

using namespace exams;

namespace {

constexpr int Draws = 1000;

// The width a line edit has for its text: its width less the frame and the margins
// the line edit keeps on either side of the text.
int textRoom(const QLineEdit *box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    constexpr int lineEditMargin = 2; // QLineEdit's own space left and right of the text
    return text.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

struct Widest {
    int width = 0;
    QString text;
};

// Draws the paper `Draws` times and checks every box against its widest right answer.
template <class Paper, class Answers>
void expectKeysFit(std::span<const kinds::BoxRun> table, void (*generate)(Paper &), Answers (*right)(const Paper &),
                   const std::function<QLineEdit *(int, int)> &textBox, const char *chapter)
{
    platform::seedRandom(20261217);
    std::map<std::pair<int, int>, Widest> widest;
    for (int n = 0; n < Draws; ++n) {
        Paper paper;
        generate(paper);
        const Answers answers = right(paper);
        kinds::forEachBox(table, [&](int group, int index) {
            const QString &text = answers.box(group, index);
            const int width = QFontMetrics(textBox(group, index)->font()).horizontalAdvance(text);
            Widest &w = widest[{group, index}];
            if (width > w.width)
                w = {width, text};
        });
    }
    for (const auto &[place, w] : widest) {
        const QLineEdit *box = textBox(place.first, place.second);
        EXPECT_LE(w.width, textRoom(box))
            << chapter << " box " << place.first << "/" << place.second << " shows \"" << w.text.toStdString() << "\" ("
            << w.width << " px) in " << textRoom(box) << " px";
    }
}

class BoxWidthTest : public testsupport::WindowTest {};

} // namespace

TEST_F(BoxWidthTest, Chapter1BoxesShowTheirWidestKeys)
{
    Form0 *form = platform::load<Form0>();
    expectKeysFit<Chapter1Paper, Chapter1Answers>(
        kChapter1Boxes, generateChapter1Questions, chapter1RightAnswers,
        [form](int group, int index) {
            return group == 0   ? form->Text(index)
                   : group == 1 ? form->Txtch1T16(index)
                   : group == 2 ? form->Txtch1T17(index)
                                : form->Txtch1T18;
        },
        "chapter 1");
}

TEST_F(BoxWidthTest, Chapter2BoxesShowTheirWidestKeys)
{
    Form20 *form = platform::load<Form20>();
    expectKeysFit<Chapter2Paper, Chapter2Answers>(
        kChapter2Boxes, generateChapter2Questions, chapter2RightAnswers,
        [form](int group, int index) {
            return group == 0   ? form->TxtT2(index)
                   : group == 1 ? form->TxtCh2T16(index)
                   : group == 2 ? form->TxtCh2T17(index)
                                : form->TxtCh2T18(index);
        },
        "chapter 2");
}

TEST_F(BoxWidthTest, Chapter3BoxesShowTheirWidestKeys)
{
    Form30 *form = platform::load<Form30>();
    expectKeysFit<Chapter3Paper, Chapter3Answers>(
        kChapter3Boxes, generateChapter3Questions, chapter3RightAnswers,
        [form](int group, int index) {
            switch (group) {
            case 0:
                return form->TxtT2(index);
            case 1:
                return form->Txtch3T16(index);
            case 2:
                return form->Txtch3T17(index);
            case 3:
                return form->TxtCh3T18_1;
            case 4:
                return form->TxtCh3T18_2;
            default:
                return form->TxtCh3T18_3(index);
            }
        },
        "chapter 3");
}
