/*
 * Puts the chapter 2 paper on screen and carries it from the draw to the score. The constructor
 * builds the window from a design record, keeps the controls under the chapter's names and links
 * them by keyboard order and signals. A draw fills paper_, whose texts become named fields for the
 * question documents; a submission reads the boxes into a Chapter2Answers and scores them against
 * the same paper_. Boxes are addressed by fixed index ranges, 1 to 60 for questions 1 to 15 and
 * separate arrays from 0 for questions 16 to 18, and the loops here repeat those ranges.
 */
#include "exams/chapter2/form20.h"

#include "exams/chapter2/chapter2_windows.h"
#include "exams/enter_navigation.h"
#include "exams/marking.h"
#include "exams/question_document.h"
#include "exams/typed_characters.h"
#include "platform/message_box.h"
#include "shell/shared_state.h"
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
TestRecordTable chapter2Records()
{
    // The area table is read from index 1 while the vector counts from 0, so area 1 becomes
    // maxima[0].
    std::vector<int> maxima;
    for (int area = 1; area <= kChapter2AreaCount; ++area)
        maxima.push_back(kChapter2AreaMaxima[area]);
    return TestRecordTable::forTest(2, maxima);
}

// Adds one field per array element under a key such as LabT2602(3). The bounds come from the
// array's type, so the loop follows the declared range without being told it.
template <class Array> void addFields(QHash<QString, QString> &fields, const QString &name, const Array &array)
{
    for (int i = Array::lower; i <= Array::upper; ++i)
        fields.insert(QStringLiteral("%1(%2)").arg(name).arg(i), array(i));
}

// The visible texts of the paper by their label names, for the question documents.
QHash<QString, QString> visibleFields(const Chapter2Paper &p)
{
    QHash<QString, QString> f;
    f.insert(QStringLiteral("LabT2102"), p.LabT2102);
    f.insert(QStringLiteral("LabT2105"), p.LabT2105);
    f.insert(QStringLiteral("LabT2107"), p.LabT2107);
    f.insert(QStringLiteral("LabT2202"), p.LabT2202);
    f.insert(QStringLiteral("LabT2203"), p.LabT2203);
    f.insert(QStringLiteral("LabT2204"), p.LabT2204);
    f.insert(QStringLiteral("LabT2205"), p.LabT2205);
    f.insert(QStringLiteral("LabT2303"), p.LabT2303);
    f.insert(QStringLiteral("LabT2305"), p.LabT2305);
    f.insert(QStringLiteral("LabT2306"), p.LabT2306);
    f.insert(QStringLiteral("LabT2307"), p.LabT2307);
    f.insert(QStringLiteral("LabT2308"), p.LabT2308);
    f.insert(QStringLiteral("LabT2402"), p.LabT2402);
    f.insert(QStringLiteral("LabT2405"), p.LabT2405);
    f.insert(QStringLiteral("LabT2502"), p.LabT2502);
    addFields(f, QStringLiteral("LabT2602"), p.LabT2602);
    f.insert(QStringLiteral("LabT2702"), p.LabT2702);
    f.insert(QStringLiteral("LabT2704"), p.LabT2704);
    f.insert(QStringLiteral("LabT2706"), p.LabT2706);
    f.insert(QStringLiteral("LabT2708"), p.LabT2708);
    addFields(f, QStringLiteral("LabT2802"), p.LabT2802);
    f.insert(QStringLiteral("LabT2812"), p.LabT2812);
    addFields(f, QStringLiteral("LabT2902"), p.LabT2902);
    f.insert(QStringLiteral("LabT21002"), p.LabT21002);
    f.insert(QStringLiteral("LabT21003"), p.LabT21003);
    addFields(f, QStringLiteral("LabT21102"), p.LabT21102);
    f.insert(QStringLiteral("LabT21129"), p.LabT21129);
    f.insert(QStringLiteral("LabT21131"), p.LabT21131);
    addFields(f, QStringLiteral("LabT21202"), p.LabT21202);
    addFields(f, QStringLiteral("LabT21205"), p.LabT21205);
    f.insert(QStringLiteral("LabT21403"), p.LabT21403);
    f.insert(QStringLiteral("LabT21405"), p.LabT21405);
    // These go in before the loop below, which replaces blank entries by 0. Counted row by row
    // from 0 in a 4 by 4 matrix, 2, 3, 6, 7 form the upper right block and 8, 9, 12, 13 the lower
    // left one. An entry that already holds text keeps it.
    addFields(f, QStringLiteral("LabT21502"), p.LabT21502);
    // The blocks' fixed zeros are part of the matrix as shown.
    for (int i : {2, 3, 6, 7, 8, 9, 12, 13})
        if (p.LabT21502(i).trimmed().isEmpty())
            f.insert(QStringLiteral("LabT21502(%1)").arg(i), QStringLiteral("0"));
    f.insert(QStringLiteral("LabT21504"), p.LabT21504);
    addFields(f, QStringLiteral("LabCh2T17"), p.LabCh2T17);
    addFields(f, QStringLiteral("LabCh2T18"), p.LabCh2T18);
    return f;
}

PaperDesign chapter2Design()
{
    // File names are joined to this path without a separator, so it must end in a slash.
    const QString folder = QStringLiteral(":/content/exams/chapter2/form20/");
    PaperDesign design;
    design.paperKey = chapter2PaperKey();
    design.caption = QStringLiteral("线性代数第二章测试题");
    design.title = QStringLiteral("线性代数第二章测试题");
    design.bannerPath = folder + QStringLiteral("banner.svg");
    design.coverPath = folder + QStringLiteral("cover.svg");
    design.documentFolder = folder;
    design.confirmTitle = QStringLiteral("线性代数第2章自测题");
    design.questionCount = 18;
    // Fewer than questionCount: the three geometry questions have no answer button and no entry in
    // the question points.
    design.answeredQuestions = 15;
    // An entry pairs a section's first question with its caption. The captions' points make 15 +
    // 25 + 45 + 15 = 100, so a change to the marking has to be repeated in these texts.
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共15分）")}};
    design.records = chapter2Records();
    return design;
}

} // namespace

// Order matters here: buildPaper creates the controls, the members below then point at them, and
// the keyboard chain and the connections use them last.
Form20::Form20() : PaperWindow(chapter2Design())
{
    buildPaper();

    // No control is created in this block; the names refer to what the base class already holds.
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
    // Position 0 is the section that starts at question 1, and position 3 the one that starts at
    // question 16.
    Label36 = sectionCaptions[0];
    Label37 = sectionCaptions[1];
    Label1 = sectionCaptions[2];
    Label13 = sectionCaptions[3];
    // Stops at 15, the upper bound of FrameT and CmdT2. The frames of the last three questions
    // have members of their own.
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
    std::vector<QWidget *> boxes;
    // The numbers of these boxes already follow the reading order, since the grids are filled row
    // by row. The two loops after this need explicit lists because their boxes are numbered by
    // column.
    for (int i = 1; i <= 60; ++i)
        boxes.push_back(TxtT2(i));
    for (int i : {0, 2, 4, 6, 1, 3, 5, 7}) // x1 … x4, then y1 … y4
        boxes.push_back(TxtCh2T16(i));
    for (int i : {0, 2, 1, 3, 4}) // b11, b12, b21, b22, then the area
        boxes.push_back(TxtCh2T17(i));
    boxes.push_back(TxtCh2T18(0));
    boxes.push_back(TxtCh2T18(1));
    // The list holds 60 + 8 + 5 + 2 = 75 boxes, and its order is the order in which Enter moves.
    Enter->chain(boxes);

    // Question 18's proof box checks what is typed.
    checkTypedCharacters(TxtCh2T18(0), [](QChar c) { return proofKeyAllowed(0, QString(c)); },
                         QStringLiteral("你输入了非法字符，请更正！！"));
    // Allowed characters can still add up to a statement number outside the range, so the whole
    // text is tested at each change. Clearing the box from code triggers this as well.
    connect(TxtCh2T18(0), &QLineEdit::textChanged, this, [](const QString &text) {
        if (proofTextOutOfRange(text))
            platform::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"));
    });
    // CmdCh2ZMT is null until the panel of question 18 exists, which is why this stands after
    // buildPaper.
    connect(CmdCh2ZMT, &QPushButton::clicked, this, [] { showChapter2Proof(); });
}

// Builds the answer area of one question and records its boxes, which the constructor, the
// clearing methods and the scoring later find by number. The first number and the count given to
// boxes must continue where the previous question stopped: question 10 takes 17 to 22, so question
// 11 starts at 23.
void Form20::buildAnswerPanel(int q, QWidget *panel)
{
    // Creates the boxes, stores them in TxtT2 under consecutive numbers and returns them in the
    // same order, ready for a row or a grid.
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
    // Stays 0 for panels with one row; otherwise it is advanced past the first row and the gap to
    // give the top of the second.
    int y = 0;
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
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
        placeRow({new widgets::BracketGrid(2, 2, boxes(13, 4), panel)}, 0);
        break;
    case 10:
        placeRow({new widgets::BracketGrid(2, 3, boxes(17, 6), panel)}, 0);
        break;
    case 11: {
        // Boxes 23 to 38 fill the matrix row by row; number 39 is the determinant in the row
        // underneath.
        auto *grid = new widgets::BracketGrid(4, 4, boxes(23, 16), panel);
        y += placeRow({grid}, 0) + lineGap();
        placeRow({label(QStringLiteral("｜2<i>C</i><sup>T</sup><i>C</i>｜＝")), boxes(39, 1, 1800)[0]}, y);
        break;
    }
    case 12:
        placeRow({new widgets::BracketGrid(3, 3, boxes(40, 9), panel)}, 0);
        break;
    case 13:
        placeRow({new widgets::BracketGrid(3, 3, boxes(49, 9), panel)}, 0);
        break;
    case 14: {
        QLabel *invertible = label(QStringLiteral("是否可逆："));
        QLabel *inverse = label(QStringLiteral("其逆阵是："));
        // Must come before the rows are placed, so that both boxes line up behind labels of equal
        // width.
        alignWidths({invertible, inverse});
        y += placeRow({invertible, boxes(58, 1, 1200)[0]}, 0) + lineGap();
        placeRow({inverse, boxes(59, 1, 2600)[0]}, y);
        break;
    }
    case 15:
        placeRow({label(QStringLiteral("答：")), boxes(60, 1, 2600)[0]}, 0);
        break;
    case 16: {
        std::vector<QWidget *> cells;
        for (int i = 0; i <= 7; ++i) {
            TxtCh2T16.set(i, answerBox(panel));
            cells.push_back(TxtCh2T16(i));
        }
        // Column k holds P_k: x_k above y_k; the boxes are numbered x1, y1, x2, y2, ...
        std::vector<QWidget *> rowMajor(8);
        // Turns the column numbering into rows. For k = 1, cells[2] (x2) goes to position 1 of the
        // upper row and cells[3] (y2) to position 5, directly below it.
        for (int k = 0; k < 4; ++k) {
            rowMajor[k] = cells[2 * k];
            rowMajor[4 + k] = cells[2 * k + 1];
        }
        placeRow({label(QStringLiteral("<i>A</i>＝")), new widgets::BracketGrid(2, 4, rowMajor, panel)}, 0);
        break;
    }
    case 17: {
        // Boxes 0 to 3 are matrix cells; box 4 takes the area and is wider.
        for (int i = 0; i <= 4; ++i)
            TxtCh2T17.set(i, answerBox(panel, i == 4 ? 1410 : CellWidth));
        // The edge boxes are numbered column by column: b11, b21, b12, b22.
        auto *grid = new widgets::BracketGrid(2, 2, {TxtCh2T17(0), TxtCh2T17(2), TxtCh2T17(1), TxtCh2T17(3)}, panel);
        y += placeRow({label(QStringLiteral("<i>B</i>＝")), grid}, 0) + lineGap();
        placeRow({label(QStringLiteral("平行四边形 <i>PB</i> 的面积＝")), TxtCh2T17(4)}, y);
        break;
    }
    case 18: {
        // Box 0 receives the proof steps and box 1 the line equation. The constructor attaches the
        // typing checks to box 0 alone.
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

// The scores live in state shared across the program, so they are set to zero here when the window
// loads; slots 1 to 12 are the ones touched.
void Form20::loaded()
{
    shell::SharedState &s = shell::shared();
    for (int i = 1; i <= 12; ++i)
        s.QuestionScores(i) = 0;
}

// Leaves the boxes of questions 16 to 18 alone; afterGenerate empties those.
void Form20::SetNull()
{
    for (int i = 1; i <= 60; ++i)
        blankBox(TxtT2(i));
    Label34->clear();
}

void Form20::generate()
{
    // Fills paper_ first, because the loop below publishes the statement order this draw produced.
    generateChapter2Questions(paper_);
    // The paper keeps its own order; the shared one is written here, by the window.
    for (int i = 1; i <= 7; ++i)
        shell::shared().ProofStatementOrder(i) = paper_.ProofStatementOrder(i);
}

// Completes the clearing begun by SetNull, so that no answer typed for the previous paper remains
// in the geometry boxes.
void Form20::afterGenerate()
{
    for (int i = 0; i <= 1; ++i)
        blankBox(TxtCh2T18(i));
    for (int i = 0; i <= 7; ++i)
        blankBox(TxtCh2T16(i));
    for (int i = 0; i <= 4; ++i)
        blankBox(TxtCh2T17(i));
}

QHash<QString, QString> Form20::documentFields() const { return visibleFields(paper_); }

void Form20::openWorkedAnswer(int q) { showChapter2WorkedAnswer(q); }

void Form20::openAnalysis() { showChapter2Analysis(); }

// Copies the current text of all 75 boxes, index for index, into a separate record. Scoring
// therefore works on values and does not touch the controls.
Chapter2Answers Form20::typedAnswers() const
{
    Chapter2Answers answers;
    for (int i = 1; i <= 60; ++i)
        answers.TxtT2(i) = TxtT2(i)->text();
    for (int i = 0; i <= 7; ++i)
        answers.TxtCh2T16(i) = TxtCh2T16(i)->text();
    for (int i = 0; i <= 4; ++i)
        answers.TxtCh2T17(i) = TxtCh2T17(i)->text();
    for (int i = 0; i <= 1; ++i)
        answers.TxtCh2T18(i) = TxtCh2T18(i)->text();
    return answers;
}

// Grades the typed answers against paper_ and repackages the outcome for the base window: a mark
// tied to its box, points by question and by area, and the total.
PaperScore Form20::score()
{
    const Chapter2Score score = scoreChapter2Paper(paper_, typedAnswers());
    PaperScore result;
    // A mark is stored together with the box it belongs to, so the index must be the same on both
    // sides of the pair.
    for (int i = 1; i <= 60; ++i)
        result.marks.emplace_back(TxtT2(i), score.marks.TxtT2(i));
    for (int i = 0; i <= 7; ++i)
        result.marks.emplace_back(TxtCh2T16(i), score.marks.TxtCh2T16(i));
    for (int i = 0; i <= 4; ++i)
        result.marks.emplace_back(TxtCh2T17(i), score.marks.TxtCh2T17(i));
    for (int i = 0; i <= 1; ++i)
        result.marks.emplace_back(TxtCh2T18(i), score.marks.TxtCh2T18(i));
    // Appending from question 1 puts question q at index q - 1, and the area loop does the same
    // for areas.
    for (int q = 1; q <= 15; ++q)
        result.questionPoints.push_back(score.points(q));
    for (int area = 1; area <= kChapter2AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    result.total = score.total;
    return result;
}

} // namespace exams
