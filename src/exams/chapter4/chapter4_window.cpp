#include "exams/chapter4/chapter4_window.h"

#include "data/shared_state.h"
#include "exams/chapter4/chapter4_openers.h"
#include "exams/chapter4/chapter4_proof.h"
#include "exams/enter_navigation.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/proof_order.h"
#include "exams/marking.h"
#include "exams/paper_boxes.h"
#include "exams/question_document.h"
#include "exams/typed_characters.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <array>

using platform::twipsToPixels;

namespace exams {

namespace {

const QString contentDir = QStringLiteral(":/content/exams/chapter4/form40/");

// A label's formula, typeset from TeX like the questions' formulas beside it.
QString formula(const QString &name)
{
    return QStringLiteral("<img src=\"%1panel/%2.svg\" style=\"vertical-align: middle\">").arg(contentDir, name);
}

PaperDesign chapter4Design()
{
    PaperDesign design;
    design.paperKey = chapter4PaperKey();
    design.caption = QStringLiteral("线性代数第四章测试题");
    design.title = QStringLiteral("线性代数第四章测试题");
    design.bannerPath = contentDir + QStringLiteral("banner.svg");
    design.coverPath = contentDir + QStringLiteral("cover.svg");
    design.documentFolder = contentDir;
    design.confirmTitle = QStringLiteral("线性代数第4章自测题");
    design.questionCount = 18;
    design.answeredQuestions = 15;
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共10分）")},
                       {18, QStringLiteral("五、证明题（5分）")}};
    // The record of test 4: areas 1 to 6 in their own columns, the geometry and proof
    // questions (areas 7 and 8) together in the last.
    design.records = chapterRecords(4, kChapter4AreaMaxima, 7);
    // The bar runs from 0 to where the end of the paper comes into view. The paper is
    // taller than a 16-bit bar reaches, and a page counter at the bar's end would move it
    // 100 twips a step and wrap back before question 18 came into view on a low screen.
    design.scrollRange = widgets::PagedRange{0, 32767, 100, 300, 100};
    design.pageCounter = false;
    return design;
}

// The visible texts of the paper by their label names, for the question documents.
QHash<QString, QString> visibleFields(const Chapter4Paper &p)
{
    QHash<QString, QString> f = kinds::visibleTexts(p, Chapter4Parts());
    // Question 12's equations set term by term from the augmented matrix.
    for (int i = 1; i <= 3; ++i) {
        std::array<int, 5> row{};
        for (int j = 1; j <= 5; ++j)
            row[static_cast<std::size_t>(j - 1)] = p.LabT11Jd((i - 1) * 5 + j).toInt();
        f.insert(QStringLiteral("equation(%1)").arg(i), kinds::equationCells(row));
    }
    // Proof variant 1: the relations "β1 = −3α1 − α2 − α3", written as the work area's
    // heading writes them.
    const QHash<QString, QString> relations = chapter4RelationFields(p.as<kinds::Chapter4ProofQuestion>());
    for (auto it = relations.begin(); it != relations.end(); ++it)
        f.insert(it.key(), it.value());
    // Proof variants 5 to 7: the equation and the rank equation with the drawn numbers.
    const QHash<QString, QString> proof = chapter4ProofFields(p);
    f.insert(QStringLiteral("equation5"), proof.value(QStringLiteral("equation")));
    f.insert(QStringLiteral("rankEquation5"), proof.value(QStringLiteral("rankEquation")));
    return f;
}

} // namespace

std::vector<int> Form40::boxesUnusedByRank(int rank)
{
    std::vector<int> unused;
    auto add = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            unused.push_back(i);
    };
    if (rank == 2) {
        add(27, 28);
        add(34, 37);
        add(43, 46);
        add(52, 55);
    } else if (rank == 3) {
        add(28, 28);
        add(36, 37);
        add(45, 55);
    } else if (rank == 4) {
        add(38, 55);
    }
    return unused;
}

std::vector<int> Form40::boxesUnusedByCount(int count)
{
    return count == 2 ? std::vector<int>{64, 65, 66, 67} : std::vector<int>{};
}

Form40::Form40() : PaperWindow(chapter4Design())
{
    buildPaper();

    Picture1 = banner;
    Label3 = title;
    Command3 = drawButton;
    Command4 = submitButton;
    Command1 = analysisButton;
    LblClass = classLabel;
    LblID = idLabel;
    LblName = nameLabel;
    Label98 = clockLabel;
    Label14 = scoreLabel;
    Frame1 = paperFrame;
    Picture2 = cover;
    VScroll2 = scrollBar;
    Timer1 = clockTimer;
    Label36 = sectionCaptions[0];
    Label37 = sectionCaptions[1];
    Label16 = sectionCaptions[2];
    Label2 = sectionCaptions[3];
    Label4 = sectionCaptions[4];
    // The frames of questions 11 and 12 are numbered the other way round, and so are
    // their buttons: CmdT2(11) stands in question 12's frame.
    for (int q = 1; q <= 15; ++q)
        CmdT2.set(q == 11 ? 12 : q == 12 ? 11 : q, answerButtons(q));
    FrameCh4T16 = questionFrames(16);
    FrameCh4T17 = questionFrames(17);

    // Enter goes from box to box in the order a student reads the paper (see
    // chainEnter; the proof's box follows the drawn variant).
    Enter = new EnterNavigation(this);
    chainEnter();

    // Boxes 24 and 72 hold a count that decides which boxes after them are needed.
    connect(TxtT2(24), &QLineEdit::textChanged, this,
            [this](const QString &text) { followCount(TxtT2, 25, 55, boxesUnusedByRank(typedCount(text))); });
    connect(TxtT2(72), &QLineEdit::textChanged, this,
            [this](const QString &text) { followCount(TxtT2, 56, 67, boxesUnusedByCount(typedCount(text))); });

    // The order boxes check what is typed.
    for (int v = 1; v <= 7; ++v) {
        QLineEdit *box = TxtCh4T18(v);
        checkTypedCharacters(
            box, [](QChar c) { return kinds::proofKeyAllowed(0, QString(c)); },
            QStringLiteral("你输入了非法字符，请更正！！"));
        const int n = kinds::chapter4ProofStatementCount(v);
        connect(box, &QLineEdit::textChanged, this, [box, n] {
            if (kinds::proofTextOutOfRange(box->text(), n))
                platform::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"));
        });
        connect(CmdCh4ZMT(v), &QPushButton::clicked, this, [v] { showChapter4Proof(v); });
    }
}

QFrame *Form40::proofVariantPanel(int variant, QWidget *panel)
{
    auto *frame = new QFrame(panel);
    focusScrollBarOnClick(frame);
    QLineEdit *box = answerBox(frame, 6330);
    TxtCh4T18.set(variant, box);
    QPushButton *button = panelButton(QStringLiteral("证明题操作区"), frame, 1800);
    CmdCh4ZMT.set(variant, button);
    placeRow({panelLabel(QStringLiteral("证明步骤："), frame), box, button}, 0);
    const QRect r = frame->childrenRect();
    frame->resize(r.right() + 1, r.bottom() + 1);
    // Only the work areas that are built offer their button; every frame keeps its room.
    button->setVisible(chapter4ProofAreaBuilt(variant));
    frame->setVisible(variant == 1);
    FrameCh4T18.set(variant, frame);
    return frame;
}

void Form40::buildAnswerPanel(int q, QWidget *panel)
{
    auto box = [&](int i, int width = CellWidth) {
        QLineEdit *b = answerBox(panel, width);
        TxtT2.set(i, b);
        return b;
    };
    auto column = [&](int first, int count, int width = CellWidth) {
        std::vector<QWidget *> cells;
        for (int i = first; i < first + count; ++i)
            cells.push_back(box(i, width));
        return new widgets::BracketGrid(count, 1, cells, panel, width);
    };
    auto label = [&](const QString &html) { return panelLabel(html, panel); };
    const int small = 520;
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 10:
        placeRow({label(QStringLiteral("答：")), box(q <= 5 ? q : q + 13)}, 0);
        break;
    case 6:
        placeRow({label(QStringLiteral("答：")), column(6, 3)}, 0);
        break;
    case 7:
        placeRow({label(formula(QStringLiteral("a_equals"))), box(9)}, 0);
        break;
    case 8:
        placeRow({label(formula(QStringLiteral("x_equals_k1"))), column(10, 4),
                  label(formula(QStringLiteral("plus_k2"))), column(14, 4), label(formula(QStringLiteral("plus"))),
                  column(18, 4)},
                 0);
        break;
    case 11: {
        // The rank, the subset as column numbers, then up to three expression rows
        // α_k = c α_q + c α_q + …, each subscript and coefficient a box of its own.
        std::vector<QWidget *> subset{label(QStringLiteral("秩 = ")), box(24, small),
                                      label(QStringLiteral("；最大无关组："))};
        for (int i = 25; i <= 28; ++i) {
            subset.push_back(label(formula(QStringLiteral("alpha"))));
            subset.push_back(box(i, small));
        }
        int y = placeRow(subset, 0) + lineGap();
        y += placeRow({label(QStringLiteral("其余列向量用最大无关组线性表示的表示式（用不到的框不填）："))}, y)
             + lineGap();
        for (int s : {29, 38, 47}) {
            std::vector<QWidget *> row{label(formula(QStringLiteral("alpha"))), box(s, small),
                                       label(QStringLiteral("＝"))};
            for (int t = 1; t <= 4; ++t) {
                if (t > 1)
                    row.push_back(label(QStringLiteral("＋")));
                row.push_back(box(s + 2 * t - 1, FractionCellWidth)); // a coefficient such as -163/158
                row.push_back(label(formula(QStringLiteral("alpha"))));
                row.push_back(box(s + 2 * t, small));
            }
            y += placeRow(row, y) + lineGap();
        }
        break;
    }
    case 12: {
        int y = placeRow({label(QStringLiteral("基础解系由")), box(72, small),
                          label(QStringLiteral("个向量构成，一个基础解系是"))},
                         0)
                + lineGap();
        placeRow({label(formula(QStringLiteral("xi1"))), column(56, 4), label(formula(QStringLiteral("xi2"))),
                  column(60, 4), label(formula(QStringLiteral("xi3"))), column(64, 4),
                  label(QStringLiteral("，一个特解")), label(formula(QStringLiteral("eta"))), column(68, 4)},
                 y);
        break;
    }
    case 13:
        placeRow({label(QStringLiteral("坐标：(")), box(73), label(QStringLiteral("，")), box(74),
                  label(QStringLiteral("，")), box(75), label(formula(QStringLiteral("transpose")))},
                 0);
        break;
    case 14: {
        std::vector<QWidget *> cells;
        for (int i = 76; i <= 84; ++i)
            cells.push_back(box(i));
        placeRow({label(formula(QStringLiteral("p_equals"))), new widgets::BracketGrid(3, 3, cells, panel)}, 0);
        break;
    }
    case 15: {
        static const char *const verbs[] = {"不能", "能", "能"};
        static const char *const tails[] = {"线性表示；", "线性表示，且表示式惟一；", "线性表示，且表示式不惟一。"};
        int y = 0;
        for (int k = 0; k < 3; ++k)
            y +=
                placeRow({label(QStringLiteral("(%1) 当").arg(k + 1)), box(85 + k, 3600),
                          label(QStringLiteral("时，") + formula(QStringLiteral("beta")) + QLatin1Char(' ')
                                + QString::fromUtf8(verbs[k]) + QStringLiteral("由向量组 ")
                                + formula(QStringLiteral("group_a")) + QLatin1Char(' ') + QString::fromUtf8(tails[k]))},
                         y)
                + lineGap();
        break;
    }
    case 16:
    case 17: {
        auto &pictures = q == 16 ? PictureJHT4T16 : PictureJHT4T17;
        // The panel keeps the figures' room while they are all hidden before a draw.
        auto *room = new QWidget(panel);
        platform::setGeometryTwips(room, 0, 0, 5400, 4200);
        room->setAttribute(Qt::WA_TransparentForMouseEvents);
        for (int i = 1; i <= 8; ++i) {
            auto *picture =
                new platform::Picture(contentDir
                                          + QStringLiteral("%1%2.svg")
                                                .arg(q == 16 ? QStringLiteral("vectors") : QStringLiteral("planes"))
                                                .arg(i),
                                      panel);
            platform::setGeometryTwips(picture, 0, 0, 5400, 4200);
            picture->hide();
            focusScrollBarOnClick(picture);
            pictures.set(i, picture);
        }
        auto &boxes = q == 16 ? Txtch4T16 : Txtch4T17;
        boxes.set(0, answerBox(panel));
        boxes.set(1, answerBox(panel));
        const int y = twipsToPixels(4320);
        const int second = placeRow({label(QStringLiteral("(1)")), boxes(0)}, y) + lineGap();
        placeRow({label(QStringLiteral("(2)")), boxes(1)}, y + second);
        break;
    }
    case 18:
        for (int variant = 1; variant <= 7; ++variant)
            proofVariantPanel(variant, panel);
        break;
    default:
        break;
    }
}

void Form40::beforeGenerate()
{
    // Emptying boxes 24 and 72 enables and whitens the boxes after them again.
    for (int i = 1; i <= 87; ++i)
        blankBox(TxtT2(i));
    setfalse();
}

void Form40::generate() { generateChapter4Questions(paper_); }

void Form40::afterGenerate()
{
    chainEnter();
    for (int i = 0; i <= 1; ++i) {
        blankBox(Txtch4T16(i));
        blankBox(Txtch4T17(i));
    }
    for (int v = 1; v <= 7; ++v) {
        // Emptying an order box is no typing: it raises no message.
        const QSignalBlocker block(TxtCh4T18(v));
        if (v == paper_.variant)
            blankBox(TxtCh4T18(v));
        FrameCh4T18(v)->setVisible(v == paper_.variant);
    }
    for (int i = 1; i <= 8; ++i) {
        PictureJHT4T16(i)->setVisible(i == paper_.as<kinds::VectorTripleFigureQuestion>().picture);
        PictureJHT4T17(i)->setVisible(i == paper_.as<kinds::PlaneTripleFigureQuestion>().picture);
    }
    // Question 18 states the drawn variant's proposition.
    questionTexts(18)->setTemplatePath(contentDir + QStringLiteral("q18_%1.html").arg(paper_.variant));
    // The work areas read the drawn order from the shared state as well.
    auto &order = data::shared().ProofStatementOrder;
    for (int d = 1; d <= kinds::chapter4ProofStatementCount(paper_.variant); ++d)
        order(d) = paper_.ProofStatementOrder(d);
}

QString Form40::proofFolder() const { return chapter4ProofFolder(paper().variant); }

QHash<QString, QString> Form40::documentFields() const { return visibleFields(paper_); }

bool Form40::answerOffered(int q) const { return chapter4WorkedAnswerBuilt(q); }

void Form40::openWorkedAnswer(int q) { showChapter4WorkedAnswer(paper_, q); }

void Form40::openAnalysis() { showChapter4Analysis(); }

// The text box of a box in the paper's box table (group and index as in
// Chapter4PaperBoxes::box).
QLineEdit *Form40::textBox(int group, int index) const { return chapter4Box<QLineEdit *>(*this, group, index); }

void Form40::chainEnter()
{
    // Every box of questions 1 to 17 as it is read, over the boxes a typed rank or
    // count has disabled, then the drawn proof variant's order box; Enter in the last
    // box keeps the focus.
    std::vector<QWidget *> boxes;
    for (const kinds::BoxPlace &place : kinds::boxesInReadingOrder(paper_, kChapter4Boxes, Chapter4Parts()))
        if (place.group <= 2 || place.index == paper_.variant)
            boxes.push_back(textBox(place.group, place.index));
    Enter->chain(boxes);
}

Chapter4Answers Form40::typedAnswers() const
{
    return typedAnswersOf<Chapter4Answers>(kChapter4Boxes,
                                           [this](int group, int index) { return textBox(group, index); });
}

PaperScore Form40::score()
{
    const Chapter4Score score = scoreChapter4Paper(paper_, typedAnswers());
    PaperScore result;
    addBoxMarks(result, kChapter4Boxes, score.marks, [this](int group, int index) { return textBox(group, index); });
    for (int q = 1; q <= 18; ++q)
        result.questionPoints.push_back(score.points(q));
    for (int area = 1; area <= kChapter4AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    for (int area = 1; area <= 6; ++area)
        result.recordPoints.push_back(score.areas(area));
    result.recordPoints.push_back(score.areas(7) + score.areas(8));
    result.total = score.total;
    return result;
}

} // namespace exams
