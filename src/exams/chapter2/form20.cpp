#include "exams/chapter2/form20.h"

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
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "shell/grid_export.h"
#include "shell/shared_state.h"

#include <QFrame>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using platform::setGeometryTwips;
using platform::twipsToPixels;

namespace exams {

namespace {

const QString contentDir = QStringLiteral(":/content/exams/chapter2/form20/");

// Paper geometry, in twips.
constexpr int PaperMargin = 240;    // left of the question frames
constexpr int PaperTopGap = 300;    // above the first caption (the banner covers the first 175)
constexpr int SectionHeight = 420;  // a section caption
constexpr int FrameGap = 120;       // between question frames
constexpr int FramePad = 120;       // inside a question frame
constexpr int ScrollBarRoom = 480;  // right of the frames, where the scroll bar stands
constexpr int ButtonWidth = 1100;   // "解　答"
constexpr int ButtonHeight = 420;
constexpr int BoxHeight = 375;
constexpr int CellWidth = 815;
constexpr int ItemGap = 120;
constexpr int MinTextWidth = 6000;  // narrower than this, the answers go under the text

QFont paperFont(double points = 12, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Chapter 2's knowledge areas: their maxima add up to 100.
TestRecordTable chapter2Records()
{
    std::vector<int> maxima;
    for (int area = 1; area <= kChapter2AreaCount; ++area)
        maxima.push_back(kChapter2AreaMaxima[area]);
    return TestRecordTable::forTest(2, maxima);
}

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

QLineEdit *answerBox(QWidget *parent, int widthTwips = CellWidth)
{
    auto *box = new QLineEdit(parent);
    box->setFont(paperFont(11));
    box->resize(twipsToPixels(widthTwips), twipsToPixels(BoxHeight));
    setBackColour(box, blankColour());
    return box;
}

QLabel *panelLabel(const QString &html, QWidget *parent)
{
    auto *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setFont(paperFont());
    label->adjustSize();
    return label;
}

// Places the items left to right on one line starting at y (pixels), centred on the
// line; returns the line's height.
int placeRow(const std::vector<QWidget *> &items, int y)
{
    int height = 0;
    for (QWidget *item : items)
        height = std::max(height, item->height());
    int x = 0;
    for (QWidget *item : items) {
        item->move(x, y + (height - item->height()) / 2);
        x += item->width() + twipsToPixels(ItemGap);
    }
    return height;
}

void fitToChildren(QWidget *panel)
{
    panel->resize(panel->childrenRect().united(QRect(0, 0, 1, 1)).bottomRight().x() + 1,
                  panel->childrenRect().united(QRect(0, 0, 1, 1)).bottomRight().y() + 1);
}

} // namespace

Form20::Form20()
{
    TestPaperDesign design;
    design.caption = QStringLiteral("线性代数第二章测试题");
    design.title = QStringLiteral("线性代数第二章测试题");
    design.bannerPath = contentDir + QStringLiteral("banner.svg");
    design.coverPath = contentDir + QStringLiteral("cover.svg");
    design.confirmTitle = QStringLiteral("线性代数第2章自测题");
    testPaper_ = new TestPaper(this, design);

    Picture1 = testPaper_->banner;
    Label35 = testPaper_->title;
    Command1 = testPaper_->drawButton;
    Command2 = testPaper_->submitButton;
    Command15 = testPaper_->analysisButton;
    Label15 = testPaper_->classCaption;
    LblClass = testPaper_->classLabel;
    Label8 = testPaper_->idCaption;
    LblID = testPaper_->idLabel;
    Label11 = testPaper_->nameCaption;
    LblName = testPaper_->nameLabel;
    Label98 = testPaper_->clockLabel;
    Label12 = testPaper_->scoreCaption;
    Label34 = testPaper_->scoreLabel;
    Frame1 = testPaper_->paperFrame;
    Picture2 = testPaper_->cover;
    VScroll1 = testPaper_->scrollBar;
    Timer1 = testPaper_->clockTimer;

    Enter = new EnterNavigation(this);
    buildPaper();

    connect(Command1, &QPushButton::clicked, this, &Form20::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form20::Command2_Click);
    connect(Command15, &QPushButton::clicked, this, [] { platform::show<ch2report>(); });
    connect(CmdCh2ZMT, &QPushButton::clicked, this, [] { platform::show<Frmch2t18>(); });
    for (int q = 1; q <= 15; ++q)
        connect(CmdT2(q), &QPushButton::clicked, this, [this, q] { openWorkedAnswer(q); });
}

void Form20::buildPaper()
{
    auto caption = [this](const QString &text) {
        auto *label = new QLabel(text, Frame1);
        label->setFont(paperFont(12, true));
        testPaper_->focusScrollBarOnClick(label);
        return label;
    };
    Label36 = caption(QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）"));
    Label37 = caption(QStringLiteral("二、填空题（每小题5分，共25分）"));
    Label1 = caption(QStringLiteral("三、计算题（每小题9分，共45分）"));
    Label13 = caption(QStringLiteral("四、几何题（每小题5分，共15分）"));

    std::vector<QPushButton *> answerButtons;
    for (int q = 1; q <= 18; ++q) {
        QFrame *frame = questionFrame(q);
        auto *text = new QuestionDocument(frame);
        text->setFont(paperFont());
        text->setTemplatePath(contentDir + QStringLiteral("q%1.html").arg(q, 2, 10, QLatin1Char('0')));
        testPaper_->focusScrollBarOnClick(text->viewport());
        QuestionText.set(q, text);
        answerPanels_.set(q, buildAnswerPanel(q, frame));
        if (q <= 15) {
            auto *button = new QPushButton(QStringLiteral("解　答"), frame);
            button->setAutoDefault(false);
            button->setFont(paperFont(11));
            setBackColour(button, testButtonColour());
            button->resize(twipsToPixels(ButtonWidth), twipsToPixels(ButtonHeight));
            CmdT2.set(q, button);
            answerButtons.push_back(button);
        }
    }
    testPaper_->setAnswerButtons(answerButtons);

    // Enter goes from box to box in paper order; question 15's last box leads nowhere,
    // and question 16's boxes lead on to 17 and to the proof box.
    std::vector<QWidget *> boxes;
    for (int i = 1; i <= 60; ++i)
        boxes.push_back(TxtT2(i));
    Enter->chain(boxes);
    boxes.clear();
    for (int i = 0; i <= 7; ++i)
        boxes.push_back(TxtCh2T16(i));
    for (int i = 0; i <= 4; ++i)
        boxes.push_back(TxtCh2T17(i));
    boxes.push_back(TxtCh2T18(0));
    boxes.push_back(TxtCh2T18(1));
    Enter->chain(boxes);

    // Question 18's proof box checks what is typed.
    TxtCh2T18(0)->installEventFilter(this);
    connect(TxtCh2T18(0), &QLineEdit::textChanged, this, [](const QString &text) {
        if (proofTextOutOfRange(text))
            platform::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"));
    });
}

QFrame *Form20::questionFrame(int q)
{
    auto *frame = new QFrame(Frame1);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Plain);
    setBackColour(frame, blankColour());
    testPaper_->focusScrollBarOnClick(frame);
    if (q <= 15)
        FrameT.set(q, frame);
    else if (q == 16)
        FrameCh2T16 = frame;
    else if (q == 17)
        FrameCh2T17 = frame;
    else
        FrameCh2T18 = frame;
    return frame;
}

QWidget *Form20::buildAnswerPanel(int q, QFrame *frame)
{
    auto *panel = new QWidget(frame);
    testPaper_->focusScrollBarOnClick(panel);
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
        placeRow({new BracketGrid(2, 2, boxes(9, 4), panel)}, 0);
        break;
    case 9:
        placeRow({new BracketGrid(2, 2, boxes(13, 4), panel)}, 0);
        break;
    case 10:
        placeRow({new BracketGrid(2, 3, boxes(17, 6), panel)}, 0);
        break;
    case 11: {
        auto *grid = new BracketGrid(4, 4, boxes(23, 16), panel);
        y += placeRow({grid}, 0) + twipsToPixels(ItemGap);
        placeRow({label(QStringLiteral("｜2<i>C</i><sup>T</sup><i>C</i>｜＝")), boxes(39, 1, 1800)[0]}, y);
        break;
    }
    case 12:
        placeRow({new BracketGrid(3, 3, boxes(40, 9), panel)}, 0);
        break;
    case 13:
        placeRow({new BracketGrid(3, 3, boxes(49, 9), panel)}, 0);
        break;
    case 14: {
        QLabel *invertible = label(QStringLiteral("是否可逆："));
        QLabel *inverse = label(QStringLiteral("其逆阵是："));
        const int w = std::max(invertible->width(), inverse->width());
        invertible->resize(w, invertible->height());
        inverse->resize(w, inverse->height());
        y += placeRow({invertible, boxes(58, 1, 1200)[0]}, 0) + twipsToPixels(ItemGap);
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
        for (int k = 0; k < 4; ++k) {
            rowMajor[k] = cells[2 * k];
            rowMajor[4 + k] = cells[2 * k + 1];
        }
        placeRow({label(QStringLiteral("<i>A</i>＝")), new BracketGrid(2, 4, rowMajor, panel)}, 0);
        break;
    }
    case 17: {
        for (int i = 0; i <= 4; ++i)
            TxtCh2T17.set(i, answerBox(panel, i == 4 ? 1410 : CellWidth));
        // The edge boxes are numbered column by column: b11, b21, b12, b22.
        auto *grid = new BracketGrid(2, 2, {TxtCh2T17(0), TxtCh2T17(2), TxtCh2T17(1), TxtCh2T17(3)}, panel);
        y += placeRow({label(QStringLiteral("<i>B</i>＝")), grid}, 0) + twipsToPixels(ItemGap);
        placeRow({label(QStringLiteral("平行四边形 <i>PB</i> 的面积＝")), TxtCh2T17(4)}, y);
        break;
    }
    case 18: {
        TxtCh2T18.set(0, answerBox(panel, 3000));
        TxtCh2T18.set(1, answerBox(panel, 3000));
        CmdCh2ZMT = new QPushButton(QStringLiteral("证明题操作区"), panel);
        CmdCh2ZMT->setAutoDefault(false);
        CmdCh2ZMT->setFont(paperFont(11));
        setBackColour(CmdCh2ZMT, testButtonColour());
        CmdCh2ZMT->resize(twipsToPixels(1800), twipsToPixels(ButtonHeight));
        QLabel *proof = label(QStringLiteral("（1）证明步骤："));
        QLabel *line = label(QStringLiteral("（2）直线方程："));
        const int w = std::max(proof->width(), line->width());
        proof->resize(w, proof->height());
        line->resize(w, line->height());
        y += placeRow({proof, TxtCh2T18(0), CmdCh2ZMT}, 0) + twipsToPixels(ItemGap);
        placeRow({line, TxtCh2T18(1)}, y);
        break;
    }
    default:
        break;
    }
    fitToChildren(panel);
    return panel;
}

void Form20::layOutPaper()
{
    const int frameWidth = platform::twipsToPixels(platform::widthTwips(Frame1) - PaperMargin - ScrollBarRoom);
    const int pad = twipsToPixels(FramePad);
    int y = twipsToPixels(PaperTopGap);
    auto placeCaption = [&](QLabel *label) {
        label->adjustSize();
        label->move(twipsToPixels(PaperMargin), y + (twipsToPixels(SectionHeight) - label->height()) / 2);
        y += twipsToPixels(SectionHeight);
    };
    for (int q = 1; q <= 18; ++q) {
        if (q == 1)
            placeCaption(Label36);
        else if (q == 6)
            placeCaption(Label37);
        else if (q == 11)
            placeCaption(Label1);
        else if (q == 16)
            placeCaption(Label13);
        QFrame *frame = q <= 15 ? FrameT(q) : q == 16 ? FrameCh2T16 : q == 17 ? FrameCh2T17 : FrameCh2T18;
        QWidget *panel = answerPanels_(q);
        QuestionDocument *text = QuestionText(q);
        const int buttonRoom = q <= 15 ? twipsToPixels(ButtonWidth + ItemGap) : 0;
        int textWidth = frameWidth - 2 * pad - panel->width() - twipsToPixels(ItemGap) - buttonRoom;
        const bool below = textWidth < twipsToPixels(MinTextWidth);
        if (below)
            textWidth = frameWidth - 2 * pad - buttonRoom;
        const int textHeight = text->documentHeight(textWidth);
        text->setGeometry(pad, pad, textWidth, textHeight);
        int height;
        if (below) {
            panel->move(pad, pad + textHeight + twipsToPixels(ItemGap));
            height = textHeight + twipsToPixels(ItemGap) + panel->height();
        } else {
            height = std::max(textHeight, panel->height());
            panel->move(pad + textWidth + twipsToPixels(ItemGap), pad + (height - panel->height()) / 2);
        }
        if (q <= 15) {
            height = std::max(height, CmdT2(q)->height());
            CmdT2(q)->move(frameWidth - pad - CmdT2(q)->width(), pad + (height - CmdT2(q)->height()) / 2);
        }
        frame->setGeometry(twipsToPixels(PaperMargin), y, frameWidth, height + 2 * pad);
        y += frame->height() + twipsToPixels(FrameGap);
    }
}

void Form20::showPaper()
{
    const QHash<QString, QString> fields = visibleFields(paper_);
    for (int q = 1; q <= 18; ++q)
        QuestionText(q)->fill(fields);
    layOutPaper();
}

void Form20::formLoad()
{
    testPaper_->load();
    shell::SharedState &s = shell::shared();
    for (int i = 1; i <= 12; ++i)
        s.QuestionScores(i) = 0;
    setfalse();
    for (int q = 1; q <= 15; ++q)
        setBackColour(FrameT(q), blankColour());
    layOutPaper();
}

void Form20::setfalse() { testPaper_->enableAnswerButtons(false); }

void Form20::setture() { testPaper_->enableAnswerButtons(true); }

void Form20::SetNull()
{
    for (int i = 1; i <= 60; ++i)
        blankBox(TxtT2(i));
    Label34->clear();
}

void Form20::Command1_Click()
{
    testPaper_->beginDraw();
    SetNull();
    shell::ClearAnswerFlags();
    generateChapter2Questions(paper_);
    for (int i = 1; i <= 7; ++i)
        shell::shared().ProofStatementOrder(i) = paper_.ProofStatementOrder(i);
    for (int i = 0; i <= 1; ++i)
        blankBox(TxtCh2T18(i));
    for (int i = 0; i <= 7; ++i)
        blankBox(TxtCh2T16(i));
    for (int i = 0; i <= 4; ++i)
        blankBox(TxtCh2T17(i));
    Label34->clear();
    showPaper();
    unloadPaperWindows();
}

void Form20::unloadPaperWindows()
{
    platform::unload<Frm2T1>();
    platform::unload<Frm2T2>();
    platform::unload<Frm2T3>();
    platform::unload<Frm2T4>();
    platform::unload<Frm2t5>();
    platform::unload<Frm2T6>();
    platform::unload<Frm2T7>();
    platform::unload<Frm2T8>();
    platform::unload<Frm2T9>();
    platform::unload<Frm2T10>();
    platform::unload<Frm2T11>();
    platform::unload<Frm2T12>();
    platform::unload<Frm2T13>();
    platform::unload<Frm2T14>();
    platform::unload<Frm2T15>();
    platform::unload<Frmch2t18>();
}

void Form20::openWorkedAnswer(int q)
{
    switch (q) {
    case 1: platform::show<Frm2T1>(); break;
    case 2: platform::show<Frm2T2>(); break;
    case 3: platform::show<Frm2T3>(); break;
    case 4: platform::show<Frm2T4>(); break;
    case 5: platform::show<Frm2t5>(); break;
    case 6: platform::show<Frm2T6>(); break;
    case 7: platform::show<Frm2T7>(); break;
    case 8: platform::show<Frm2T8>(); break;
    case 9: platform::show<Frm2T9>(); break;
    case 10: platform::show<Frm2T10>(); break;
    case 11: platform::show<Frm2T11>(); break;
    case 12: platform::show<Frm2T12>(); break;
    case 13: platform::show<Frm2T13>(); break;
    case 14: platform::show<Frm2T14>(); break;
    case 15: platform::show<Frm2T15>(); break;
    default: break;
    }
}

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

void Form20::Command2_Click()
{
    if (testPaper_->confirmSubmission() != TestPaper::Submission::Confirmed)
        return;
    const Chapter2Score score = scoreChapter2Paper(paper_, typedAnswers());
    auto colour = [](QLineEdit *box, BoxMark mark) {
        if (mark != BoxMark::Unmarked)
            markBox(box, mark == BoxMark::Right);
    };
    for (int i = 1; i <= 60; ++i)
        colour(TxtT2(i), score.marks.TxtT2(i));
    for (int i = 0; i <= 7; ++i)
        colour(TxtCh2T16(i), score.marks.TxtCh2T16(i));
    for (int i = 0; i <= 4; ++i)
        colour(TxtCh2T17(i), score.marks.TxtCh2T17(i));
    for (int i = 0; i <= 1; ++i)
        colour(TxtCh2T18(i), score.marks.TxtCh2T18(i));

    // Everything the student sees, and the scores the analysis reads, are complete
    // before the result is stored.
    shell::SharedState &s = shell::shared();
    for (int q = 1; q <= 15; ++q)
        s.QuestionScores(q) = score.points(q);
    testPaper_->showTotal(score.total);
    std::vector<int> areas;
    for (int area = 1; area <= kChapter2AreaCount; ++area) {
        s.AreaScores(area) = score.areas(area);
        areas.push_back(score.areas(area));
    }
    testPaper_->storeResult(chapter2Records(), areas, score.total);
}

bool Form20::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtCh2T18(0) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only keys that type a character are checked; the character still goes in,
        // and the student removes it.
        const bool types = !key->text().isEmpty() || key->key() == Qt::Key_Backspace
                           || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (types && !proofKeyAllowed(key->key(), key->text()))
            platform::msgBox(QStringLiteral("你输入了非法字符，请更正！！"));
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace exams
