/*
 * Sets up and runs the chapter 2 test window on top of PaperWindow. A design record configures the
 * base, the constructor has the controls built and then wires them, and the overrides supply the
 * drawing, the question fields and the scoring. The shared state is paper_: generate fills it,
 * documentFields turns it into text, and score compares it with what typedAnswers reads from the
 * boxes. Clearing, reading and marking walk the kChapter2Boxes table, which names a box by group
 * and index, and textBox turns that pair into a control. The arrays behind textBox are filled in
 * buildAnswerPanel, so buildPaper has to come first.
 */
#include "exams/chapter2/chapter2_window.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_proof.h"
#include "exams/enter_navigation.h"
#include "exams/kinds/chapter2/computation.h"
#include "exams/marking.h"
#include "exams/paper_boxes.h"
#include "exams/question_document.h"
#include "exams/typed_characters.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "widgets/math_widgets.h"

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace exams {

namespace {

// Chapter 2's knowledge areas: their maxima add up to 100.
PaperDesign chapter2Design()
{
    // The trailing slash is needed: the picture names are appended directly to this string, and it
    // is also passed on whole as the document folder.
    const QString folder = QStringLiteral(":/content/exams/chapter2/form20/");
    PaperDesign design;
    design.paperKey = chapter2PaperKey();
    design.caption = QStringLiteral("线性代数第二章测试题");
    design.title = QStringLiteral("线性代数第二章测试题");
    design.bannerPath = folder + QStringLiteral("banner.svg");
    design.coverPath = folder + QStringLiteral("cover.svg");
    design.documentFolder = folder;
    design.confirmTitle = QStringLiteral("线性代数第2章自测题");
    // Questions 16 to 18 are on the paper but outside the answered count. The loops over answer
    // buttons and question points therefore stop at 15.
    design.questionCount = 18;
    design.answeredQuestions = 15;
    // The number in an entry is the first question of that section, so the sections cover 1-5,
    // 6-10, 11-15 and 16-18. The captions promise 5×3 + 5×5 + 5×9 + 3×5 = 100 points. The
    // constructor picks the captions by position, so the order of the entries matters too.
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共15分）")}};
    design.records = chapterRecords(2, kChapter2AreaMaxima, 7);
    return design;
}

} // namespace

// The paper is built in this body, not in the base constructor: virtual calls made from there
// would not reach Form20's overrides, and the control arrays that buildAnswerPanel fills would not
// exist yet.
Form20::Form20() : PaperWindow(chapter2Design())
{
    buildPaper();

    // These members are second pointers to controls held by the base class. They are copied once,
    // after buildPaper, and create nothing new.
    Picture1 = banner;
    Label35 = title;
    Command1 = drawButton;
    Command2 = submitButton;
    Command15 = analysisButton;
    Label15 = classCaption;
    LblClass = classLabel;
    Label8 = idCaption;
    LblID = idLabel;
    Label11 = nameCaption;
    LblName = nameLabel;
    Label98 = clockLabel;
    Label12 = scoreCaption;
    Label34 = scoreLabel;
    Frame1 = paperFrame;
    Picture2 = cover;
    VScroll1 = scrollBar;
    Timer1 = clockTimer;
    // The captions count from 0 in the order of design.sections.
    Label36 = sectionCaptions[0];
    Label37 = sectionCaptions[1];
    Label1 = sectionCaptions[2];
    Label13 = sectionCaptions[3];
    for (int q = 1; q <= 15; ++q) {
        FrameT.set(q, questionFrames(q));
        CmdT2.set(q, answerButtons(q));
    }
    FrameCh2T16 = questionFrames(16);
    FrameCh2T17 = questionFrames(17);
    FrameCh2T18 = questionFrames(18);

    // Enter goes from box to box in the order the student reads the paper: each matrix
    // row by row, and from question 15 on into the geometry questions and question 18.
    Enter = new EnterNavigation(this);
    // The table gives places, not controls, so textBox looks up the widget for a place. This works
    // here because the answer panels, and with them the boxes, are already built.
    std::vector<QWidget *> boxes;
    for (const kinds::BoxPlace &place : kinds::boxesInReadingOrder(paper_, kChapter2Boxes, Chapter2Parts()))
        boxes.push_back(textBox(place.group, place.index));
    Enter->chain(boxes);

    // Question 18's proof box checks what is typed.
    checkTypedCharacters(
        TxtCh2T18(0), [](QChar c) { return proofKeyAllowed(0, QString(c)); },
        QStringLiteral("你输入了非法字符，请更正！！"));
    // The filter above judges single characters; this handler judges the whole text after a
    // change. QLineEdit also emits textChanged when the program sets or clears the text, so an
    // empty string can arrive here as well.
    connect(TxtCh2T18(0), &QLineEdit::textChanged, this, [](const QString &text) {
        if (proofTextOutOfRange(text))
            platform::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"));
    });
    // The button is made while the panel of question 18 is built, so this connection depends on
    // buildPaper having run.
    connect(CmdCh2ZMT, &QPushButton::clicked, this, [] { showChapter2Proof(); });
}

// Creates the boxes of question q and files them in the control arrays. The TxtT2 numbers are
// handed out by fixed ranges that join without a gap: 1-5, 6-7, 8, 9-12, 13-16, 17-22, 23-39,
// 40-48, 49-57, 58-59 and 60. Changing the count for one question shifts the ranges of those after
// it, and the box table has to agree.
void Form20::buildAnswerPanel(int q, QWidget *panel)
{
    // Makes count boxes numbered from first, registers them in TxtT2 and returns them in that
    // order. For example boxes(9, 4) makes 9 to 12, which a 2 by 2 grid shows as 9, 10 over 11,
    // 12.
    auto boxes = [&](int first, int count, int width = CellWidth) {
        std::vector<QWidget *> cells;
        for (int i = first; i < first + count; ++i) {
            QLineEdit *box = answerBox(panel, width);
            TxtT2.set(i, box);
            cells.push_back(box);
        }
        return cells;
    };
    auto label = [&](const QString &html) { return panelLabel(html, panel); };
    // Top of the next row. A panel with two rows adds what placeRow returns for the first row,
    // plus the line gap, and places the second row there.
    int y = 0;
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        // For the true/false questions the box number equals the question number.
        placeRow({label(QStringLiteral("答：")), boxes(q, 1)[0]}, 0);
        break;
    case 6: {
        auto cells = boxes(6, 2, 1200);
        placeRow({label(QStringLiteral("<i>x</i>＝")), cells[0], label(QStringLiteral("<i>y</i>＝")), cells[1]}, 0);
        break;
    }
    case 7:
        placeRow({label(QStringLiteral("答：")), boxes(8, 1, 1800)[0]}, 0);
        break;
    case 8:
        placeRow({new widgets::BracketGrid(2, 2, boxes(9, 4), panel)}, 0);
        break;
    case 9:
        // The width is given twice, to the boxes and to the grid that arranges them; the two have
        // to stay equal.
        placeRow({new widgets::BracketGrid(2, 2, boxes(13, 4, FractionCellWidth), panel, FractionCellWidth)}, 0);
        break;
    case 10:
        placeRow({new widgets::BracketGrid(2, 3, boxes(17, 6), panel)}, 0);
        break;
    case 11: {
        auto *grid = new widgets::BracketGrid(4, 4, boxes(23, 16), panel);
        y += placeRow({grid}, 0) + lineGap();
        placeRow({label(QStringLiteral("｜2<i>C</i><sup>T</sup><i>C</i>｜＝")), boxes(39, 1, 1800)[0]}, y);
        break;
    }
    case 12:
        placeRow({new widgets::BracketGrid(3, 3, boxes(40, 9, FractionCellWidth), panel, FractionCellWidth)}, 0);
        break;
    case 13:
        placeRow({new widgets::BracketGrid(3, 3, boxes(49, 9, FractionCellWidth), panel, FractionCellWidth)}, 0);
        break;
    case 14: {
        QLabel *invertible = label(QStringLiteral("是否可逆："));
        QLabel *inverse = label(QStringLiteral("其逆阵是："));
        // The labels get a common width before a row is placed, so that the boxes behind them
        // start at the same position in both rows.
        alignWidths({invertible, inverse});
        y += placeRow({invertible, boxes(58, 1, 1200)[0]}, 0) + lineGap();
        placeRow({inverse, boxes(59, 1, 2600)[0]}, y);
        break;
    }
    case 15:
        placeRow({label(QStringLiteral("答：")), boxes(60, 1, 2600)[0]}, 0);
        break;
    case 16: {
        // The boxes are all created in index order first, because the reading order below picks
        // them out of sequence.
        for (int i = 0; i <= 7; ++i)
            TxtCh2T16.set(i, answerBox(panel));
        // Column k holds P_k: x_k above y_k; the grid takes the boxes as they are read.
        std::vector<QWidget *> rowMajor;
        for (int k = 0; k < 8; ++k)
            rowMajor.push_back(TxtCh2T16(kinds::ParallelogramQuestion::readingOrder[k]));
        placeRow({label(QStringLiteral("<i>A</i>＝")), new widgets::BracketGrid(2, 4, rowMajor, panel)}, 0);
        break;
    }
    case 17: {
        for (int i = 0; i <= 4; ++i)
            TxtCh2T17.set(i, answerBox(panel, i == 4 ? 1410 : CellWidth));
        // The edge boxes are numbered column by column: b11, b21, b12, b22.
        std::vector<QWidget *> rowMajor;
        // Entries 8 to 11 of the shared table belong to this question and count on from the eight
        // boxes of question 16. Subtracting 8 gives the index here: an entry of 10 means
        // TxtCh2T17(2). Box 4, the area, is not part of the grid and is placed below it.
        for (int k = 8; k < 12; ++k)
            rowMajor.push_back(TxtCh2T17(kinds::ParallelogramQuestion::readingOrder[k] - 8));
        auto *grid = new widgets::BracketGrid(2, 2, rowMajor, panel);
        y += placeRow({label(QStringLiteral("<i>B</i>＝")), grid}, 0) + lineGap();
        placeRow({label(QStringLiteral("平行四边形 <i>PB</i> 的面积＝")), TxtCh2T17(4)}, y);
        break;
    }
    case 18: {
        TxtCh2T18.set(0, answerBox(panel, 3000));
        TxtCh2T18.set(1, answerBox(panel, 3000));
        CmdCh2ZMT = panelButton(QStringLiteral("证明题操作区"), panel, 1800);
        QLabel *proof = label(QStringLiteral("（1）证明步骤："));
        QLabel *line = label(QStringLiteral("（2）直线方程："));
        alignWidths({proof, line});
        y += placeRow({proof, TxtCh2T18(0), CmdCh2ZMT}, 0) + lineGap();
        placeRow({line, TxtCh2T18(1)}, y);
        break;
    }
    default:
        break;
    }
}

// Resets slots 1 to 12 of the program-wide scores, so values left there before this window loaded
// do not remain.
void Form20::loaded()
{
    data::SharedState &s = data::shared();
    for (int i = 1; i <= 12; ++i)
        s.QuestionScores(i) = 0;
}

// The method is const yet hands out a changeable box, which lets typedAnswers, the clearing code
// and the marking share one lookup.
QLineEdit *Form20::textBox(int group, int index) const { return chapter2Box<QLineEdit *>(*this, group, index); }

// Group 0 is TxtT2. The other groups are left to afterGenerate, so the two methods together cover
// the table once.
void Form20::SetNull()
{
    kinds::forEachBox(kChapter2Boxes, [&](int group, int index) {
        if (group == 0)
            blankBox(TxtT2(index));
    });
    Label34->clear();
}

void Form20::generate()
{
    // The draw has to come before the copy below, or the shared state would keep the statement
    // order of the previous paper.
    generateChapter2Questions(paper_);
    // The paper keeps its own order; the shared one is written here, by the window.
    for (int i = 1; i <= 7; ++i)
        data::shared().ProofStatementOrder(i) = paper_.ProofStatementOrder(i);
}

void Form20::afterGenerate()
{
    // The geometry questions' boxes (SetNull empties questions 1 to 15 before the draw).
    kinds::forEachBox(kChapter2Boxes, [&](int group, int index) {
        if (group != 0)
            blankBox(textBox(group, index));
    });
}

QString Form20::proofFolder() const { return chapter2ProofFolder(); }

namespace {

// Mathematics in the face of the formula pictures, an exponent upright.
QString math(const QString &text) { return QuestionDocument::formulaHtml(platform::trimSpaces(text)); }
QString exponent(const QString &text) { return QuestionDocument::exponentHtml(text); }

} // namespace

// Starts from the plain texts and then adds composed formulas. Inserting under an existing key
// replaces its value, so the reworked texts of questions 10, 14 and 15 must come after the plain
// ones.
QHash<QString, QString> Form20::documentFields() const
{
    QHash<QString, QString> fields = chapter2VisibleTexts(paper_);
    // The formulas whose exponents are the paper's own: (AB)^p = X^p Y^p, |kA^-1| or
    // |kA*| (k = 1 written as nothing), and |A^n|.
    fields.insert(QStringLiteral("productPower"), math(QStringLiteral("(AB)")) + exponent(paper_.LabT2303)
                                                      + QuestionDocument::formulaHtml(QStringLiteral(" = "))
                                                      + math(paper_.LabT2305) + exponent(paper_.LabT2306)
                                                      + math(paper_.LabT2307) + exponent(paper_.LabT2308));
    // With LabT2706 "3" and LabT2708 "-1" the pieces read |3A, a raised -1, and the closing bar.
    // An empty LabT2706 leaves |A at the front.
    fields.insert(QStringLiteral("scaledDeterminant"),
                  math(QStringLiteral("|") + paper_.LabT2706.trimmed() + QStringLiteral("A"))
                      + exponent(paper_.LabT2708) + math(QStringLiteral("|")));
    fields.insert(QStringLiteral("determinantOfPower"),
                  math(QStringLiteral("|A")) + exponent(paper_.LabT21504) + math(QStringLiteral("|")));
    // Question 10's transformation as a system whose terms line up, signs set apart.
    for (const char *name : {"LabT21002", "LabT21003"})
        fields.insert(QLatin1String(name), kinds::transformationSystemRow(fields.value(QLatin1String(name))));
    // Question 14's equation and matrix with their signs spaced: "A² + 2A − 5E = O".
    fields.insert(QStringLiteral("LabT21403"), spacedSigns(paper_.LabT21403, SignSpacing::EverySign));
    fields.insert(QStringLiteral("LabT21405"), spacedSigns(paper_.LabT21405, SignSpacing::EverySign));
    // The blocks' fixed zeros are part of the matrix as shown.
    for (int i : {2, 3, 6, 7, 8, 9, 12, 13})
        if (paper_.LabT21502(i).trimmed().isEmpty())
            fields.insert(QStringLiteral("LabT21502(%1)").arg(i), QStringLiteral("0"));
    return fields;
}

void Form20::openWorkedAnswer(int q) { showChapter2WorkedAnswer(paper_, q); }

void Form20::openAnalysis() { showChapter2Analysis(); }

Chapter2Answers Form20::typedAnswers() const
{
    // Reads the boxes at the moment of the call; nothing is cached between calls.
    return typedAnswersOf<Chapter2Answers>(kChapter2Boxes,
                                           [this](int group, int index) { return textBox(group, index); });
}

PaperScore Form20::score()
{
    const Chapter2Score score = scoreChapter2Paper(paper_, typedAnswers());
    PaperScore result;
    addBoxMarks(result, kChapter2Boxes, score.marks, [this](int group, int index) { return textBox(group, index); });
    // The list counts from 0, so the points of question q land at index q - 1. The areas below are
    // shifted in the same way.
    for (int q = 1; q <= 15; ++q)
        result.questionPoints.push_back(score.points(q));
    for (int area = 1; area <= kChapter2AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    result.total = score.total;
    return result;
}

} // namespace exams
