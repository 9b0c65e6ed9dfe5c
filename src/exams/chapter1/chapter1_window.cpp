/*
 * Sets up the chapter-1 test paper and supplies the hooks of its base window. The constructor
 * hands a design to PaperWindow, builds the controls and points the named members at them. One
 * member, paper_, carries the questions: generate fills it, afterGenerate and documentFields show
 * it, and score compares it with what typedAnswers reads from the boxes. The box table and textBox
 * give blanking, Enter order, reading and marking one numbering. A draw needs the order
 * beforeGenerate, generate, afterGenerate, because the first clears old points and boxes and the
 * last reads the new paper_.
 */
#include "exams/chapter1/chapter1_window.h"

#include "data/shared_state.h"
#include "exams/chapter1/chapter1_openers.h"
#include "exams/enter_navigation.h"
#include "exams/marking.h"
#include "exams/paper_boxes.h"
#include "exams/question_document.h"
#include "platform/picture.h"
#include "platform/twips.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using platform::twipsToPixels;

namespace exams {

namespace {

// The pictures of question 18, in twips.
constexpr int PictureWidth = 4200;
constexpr int PictureHeight = 3000;

// The "解　答" button of each question (index = question).
constexpr int AnswerButtonOf[16] = {0, 5, 6, 7, 8, 9, 4, 10, 11, 12, 16, 3, 13, 14, 17, 18};

PaperDesign chapter1Design()
{
    const QString folder = QStringLiteral(":/content/exams/chapter1/form0/");
    PaperDesign design;
    design.paperKey = chapter1PaperKey();
    design.caption = QStringLiteral("线性代数第一章测试题");
    design.title = QStringLiteral("线性代数第一章测试题");
    design.bannerPath = folder + QStringLiteral("banner.svg");
    design.coverPath = folder + QStringLiteral("cover.svg");
    design.documentFolder = folder;
    design.confirmTitle = QStringLiteral("线性代数第1章自测题");
    design.questionCount = 18;
    design.answeredQuestions = 15;
    // Each entry pairs the number of a section's first question with its heading. The points in
    // the headings add up to a full 100: 5×3 + 5×5 + 5×9 + 3×5 = 15 + 25 + 45 + 15.
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共15分）")}};
    design.records = chapterRecords(1, kChapter1AreaMaxima, 7);
    design.tokenAfterSeeding = true;
    return design;
}

} // namespace

Form0::Form0() : PaperWindow(chapter1Design())
{
    // Has to come first: the members below copy pointers to controls built here, and the Enter
    // chain looks up boxes that buildAnswerPanel must have stored by then. In this constructor's
    // body, virtual hooks already resolve to Form0's versions.
    buildPaper();

    Picture1 = banner;
    Label6 = title;
    Command.set(1, drawButton);
    Command.set(2, submitButton);
    Command.set(15, analysisButton);
    Label1 = classCaption;
    LblClass = classLabel;
    Label2 = idCaption;
    LblID = idLabel;
    Label3 = nameCaption;
    LblName = nameLabel;
    Label98 = clockLabel;
    Label4 = scoreCaption;
    Label5 = scoreLabel;
    Frame1 = paperFrame;
    Picture2 = cover;
    VScroll1 = scrollBar;
    Timer1 = clockTimer;
    Label14 = sectionCaptions[0];
    Label59 = sectionCaptions[1];
    Label86 = sectionCaptions[2];
    Label11 = sectionCaptions[3];
    // The table turns a question into its button number: question 1 gives Command 5, question 11
    // gives Command 3. Entry 0 is filler, and the numbers 1, 2 and 15 are absent, so the three
    // buttons set above stay in place.
    for (int q = 1; q <= 15; ++q)
        Command.set(AnswerButtonOf[q], answerButtons(q));
    Frame4 = questionFrames(10);
    Frame5 = questionFrames(14);
    Frame6 = questionFrames(15);
    FrameChiT16 = questionFrames(16);
    FrameCh1T17 = questionFrames(17);
    FrameCh1T18 = questionFrames(18);

    // Enter goes from box to box in the order the student reads the paper, from
    // question 1 to question 18; in the last box it keeps the focus.
    Enter = new EnterNavigation(this);
    std::vector<QWidget *> boxes;
    for (const kinds::BoxPlace &place : kinds::boxesInReadingOrder(paper_, kChapter1Boxes, Chapter1Parts()))
        boxes.push_back(textBox(place.group, place.index));
    Enter->chain(boxes);
}

void Form0::buildAnswerPanel(int q, QWidget *panel)
{
    // Stores each new box in Text under its number n. A box left out of Text would be missed by
    // textBox, and so by marking and blanking.
    auto box = [&](int n, int width = CellWidth) {
        QLineEdit *b = answerBox(panel, width);
        Text.set(n, b);
        return b;
    };
    auto label = [&](const QString &html) { return panelLabel(html, panel); };
    const QString answer = QStringLiteral("答：");
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
        placeRow({label(answer), box(chapter1Boxes(q)[0])}, 0);
        break;
    case 6:
    case 9:
    case 10:
        placeRow({label(answer), box(chapter1Boxes(q)[0], 1200)}, 0);
        break;
    case 7:
        placeRow({label(answer), box(11, 1500), label(QStringLiteral("项"))}, 0);
        break;
    case 11:
    case 14:
        placeRow({label(answer), box(chapter1Boxes(q)[0], 1500)}, 0);
        break;
    case 12: {
        // placeRow's result is added to y, so it counts as the row's height and not as its bottom
        // edge. With rows 30 high and a gap of 10, the rows start at 0, 40 and 80.
        int y = placeRow({label(QStringLiteral("<i>x</i>＝")), box(14, 1200)}, 0) + lineGap();
        y += placeRow({label(QStringLiteral("<i>y</i>＝")), box(15, 1200)}, y) + lineGap();
        placeRow({label(QStringLiteral("<i>z</i>＝")), box(16, 1200)}, y);
        break;
    }
    case 13: {
        QLabel *degree = label(QStringLiteral("次数："));
        QLabel *coefficient = label(QStringLiteral("最高次幂项的系数："));
        alignWidths({degree, coefficient});
        const int y = placeRow({degree, box(17, 1200)}, 0) + lineGap();
        placeRow({coefficient, box(18, 1200)}, y);
        break;
    }
    case 15:
        placeRow({label(QStringLiteral("<i>a</i>＝")), box(21, 900), label(QStringLiteral("、")), box(22, 900),
                  label(QStringLiteral("或")), box(23, 900)},
                 0);
        break;
    case 16:
    case 17: {
        // A reference is needed here: the boxes must land in the member array itself, where
        // textBox looks them up.
        auto &boxes = q == 16 ? Txtch1T16 : Txtch1T17;
        for (int i = 0; i <= 1; ++i)
            boxes.set(i, answerBox(panel, 1200));
        QLabel *first = label(q == 16 ? QStringLiteral("（1）共线：") : QStringLiteral("（1）共面："));
        QLabel *second = label(q == 16 ? QStringLiteral("（2）面积：") : QStringLiteral("（2）体积："));
        alignWidths({first, second});
        const int y = placeRow({first, boxes(0)}, 0) + lineGap();
        placeRow({second, boxes(1)}, y);
        break;
    }
    case 18: {
        Txtch1T18 = answerBox(panel);
        const int y = placeRow({label(answer), Txtch1T18}, 0) + lineGap();
        // The pictures of the three planes; the draw shows one of them.
        for (int k = 0; k <= 8; ++k) {
            // The nine pictures share one spot under the answer row, so no more than one may be
            // visible at a time.
            auto *picture =
                new platform::Picture(QStringLiteral(":/content/exams/chapter1/form0/planes%1.svg").arg(k), panel);
            picture->resize(twipsToPixels(PictureWidth), twipsToPixels(PictureHeight));
            picture->move(0, y);
            picture->hide();
            focusScrollBarOnClick(picture);
            PictureJHT.set(k, picture);
        }
        // The panel keeps the pictures' room while they are hidden.
        panel->setMinimumSize(twipsToPixels(PictureWidth), y + twipsToPixels(PictureHeight));
        break;
    }
    default:
        break;
    }
}

void Form0::loaded()
{
    for (int k = 0; k <= 8; ++k)
        PictureJHT(k)->hide();
}

QLineEdit *Form0::textBox(int group, int index) const { return chapter1Box<QLineEdit *>(*this, group, index); }

void Form0::SetNull()
{
    kinds::forEachBox(kChapter1Boxes, [&](int group, int index) {
        if (group == 0)
            blankBox(Text(index));
    });
    showAnswerButtons(false);
    enableAnswerButtons(false);
    analysisButton->setEnabled(false);
}

void Form0::beforeGenerate()
{
    data::SharedState &s = data::shared();
    // Drops the points of the previous paper, so the shared state does not pair them with new
    // questions.
    for (int k = 1; k <= 18; ++k)
        s.QuestionScores(k) = 0;
    SetNull();
}

void Form0::generate()
{
    generateChapter1Questions(paper_);
    publishSharedData();
}

void Form0::afterGenerate()
{
    // The geometry questions' boxes (SetNull empties questions 1 to 15 before the draw).
    kinds::forEachBox(kChapter1Boxes, [&](int group, int index) {
        if (group != 0)
            blankBox(textBox(group, index));
    });
    // Shows the picture whose number was drawn and hides the others: a drawn 3 shows picture 3. A
    // number outside 0 to 8 would leave them all hidden.
    for (int k = 0; k <= 8; ++k)
        PictureJHT(k)->setVisible(k == paper_.q18.PictureJHT);
}

void Form0::publishSharedData()
{
    // Copies questions 4, 6, 8 and 11 into the shared state. No window reads them there
    // (the worked answers take their question from this window); the copies are kept
    // because the shared record declares them (data/shared_state.h).
    data::SharedState &s = data::shared();
    // Flattens the 3×4 matrix row by row into slots 1 to 12: row 2, column 3 goes to 4 × 1 + 3 =
    // 7.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            s.Ch1Q4Matrix(4 * (i - 1) + j) = paper_.q4.Ch1Q4Matrix[i][j];
    for (int k = 1; k <= 9; ++k)
        s.Ch1Q6Perm(k) = paper_.q6.Ch1Q6Perm(k);
    s.Ch1Q6Length = paper_.q6.Ch1Q6Length;
    for (int k = 1; k <= 3; ++k)
        s.Ch1Q8Indices(k) = paper_.q8.Ch1Q8Indices(k);
    for (int k = 0; k <= 15; ++k)
        s.Ch1Q11Entries(k) = paper_.q11.Ch1Q11Entries(k);
}

QHash<QString, QString> Form0::documentFields() const { return chapter1VisibleTexts(paper_); }

void Form0::openWorkedAnswer(int q) { showChapter1WorkedAnswer(paper(), q); }

void Form0::openAnalysis() { showChapter1Analysis(); }

Chapter1Answers Form0::typedAnswers() const
{
    return typedAnswersOf<Chapter1Answers>(kChapter1Boxes,
                                           [this](int group, int index) { return textBox(group, index); });
}

PaperScore Form0::score()
{
    const Chapter1Score score = scoreChapter1Paper(paper_, typedAnswers());
    PaperScore result;
    addBoxMarks(result, kChapter1Boxes, score.marks, [this](int group, int index) { return textBox(group, index); });
    // Points go in by score slot, not by question number. With questions 10 to 13 in slots 13, 10,
    // 11 and 12, the tenth value pushed belongs to question 11 and the thirteenth to question 10.
    for (int slot = 1; slot <= 18; ++slot)
        result.questionPoints.push_back(score.QuestionScores(slot));
    for (int area = 1; area <= kChapter1AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    result.total = score.total;
    return result;
}

} // namespace exams
