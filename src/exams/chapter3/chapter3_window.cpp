/*
 * Builds the chapter-3 paper window and connects its boxes, pictures and buttons to the paper
 * data. The constructor lays out the panels once; each draw then blanks boxes, refills paper_ in
 * place and switches pictures, proof panels and document templates to match. Submitting goes the
 * other way: texts are collected through the box table, scored as plain data and returned as marks
 * on the same boxes. Group and index numbers tie widgets to data throughout, so the panels must
 * number their boxes as kChapter3Boxes does.
 */
#include "exams/chapter3/chapter3_window.h"

#include "data/shared_state.h"
#include "exams/chapter3/chapter3_openers.h"
#include "exams/chapter3/chapter3_proof.h"
#include "exams/enter_navigation.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>

using platform::twipsToPixels;

namespace exams {

namespace {

// Ends with a slash, because file names are appended to it directly.
const QString contentDir = QStringLiteral(":/content/exams/chapter3/form30/");

// A label's formula, typeset from TeX like the questions' formulas beside it.
QString formula(const QString &name)
{
    // The result is rich text, so it can be joined with plain words in one label, as the proof
    // panel does with its second step. The name a stands for panel/a.svg under contentDir.
    return QStringLiteral("<img src=\"%1panel/%2.svg\" style=\"vertical-align: middle\">").arg(contentDir, name);
}

// The bounds come from the array type, so a resized array needs no change here. Element 4 of
// LabT2802 becomes the field LabT2802(4).
template <class Array> void addFields(QHash<QString, QString> &fields, const QString &name, const Array &array)
{
    for (int i = Array::lower; i <= Array::upper; ++i)
        fields.insert(QStringLiteral("%1(%2)").arg(name).arg(i), array(i));
}

// Which relation question 5 drew: 1 "=", 2 "<", 3 ">".
int relationOf5(const Chapter3Paper &p)
{
    // Only the first character after trimming counts: a text such as < 4 gives 2. Any other start,
    // an empty text included, gives 1.
    const QString relation = p.LabT3505.trimmed().left(1);
    return relation == QLatin1String("<") ? 2 : relation == QLatin1String(">") ? 3 : 1;
}

// Which bound question 9 drew: 1 R(A, B), 2 R(A + B), 3 R(AB).
int relationOf9(const Chapter3Paper &p)
{
    // The comma is tested before the plus sign, and a text with neither is taken as the product,
    // 3.
    return p.LabT3906.contains(QLatin1Char(',')) ? 1 : p.LabT3906.contains(QLatin1Char('+')) ? 2 : 3;
}

// The visible texts of the paper by their label names, for the question documents.
QHash<QString, QString> visibleFields(const Chapter3Paper &p)
{
    // The keys are what the question documents look fields up by, so renaming one here means
    // renaming it in the documents too.
    QHash<QString, QString> f;
    f.insert(QStringLiteral("LabT3102"), p.LabT3102);
    f.insert(QStringLiteral("LabT3202"), p.LabT3202);
    f.insert(QStringLiteral("LabT3204"), p.LabT3204);
    f.insert(QStringLiteral("LabT3206"), p.LabT3206);
    f.insert(QStringLiteral("LabT3302"), p.LabT3302);
    f.insert(QStringLiteral("LabT3402"), p.LabT3402);
    f.insert(QStringLiteral("LabT3405"), p.LabT3405);
    f.insert(QStringLiteral("LabT3407"), p.LabT3407);
    f.insert(QStringLiteral("LabT3502"), p.LabT3502);
    f.insert(QStringLiteral("LabT3505"), p.LabT3505);
    // The number question 5 compares with; its relation is in the document's formula.
    f.insert(QStringLiteral("rankBound5"), p.LabT3505.trimmed().mid(1).trimmed());
    f.insert(QStringLiteral("LabT3611"), p.LabT3611);
    f.insert(QStringLiteral("LabT3602"), p.LabT3602);
    f.insert(QStringLiteral("LabT3604"), p.LabT3604);
    f.insert(QStringLiteral("LabT3606"), p.LabT3606);
    f.insert(QStringLiteral("LabT3609"), p.LabT3609);
    // The column operation of question 6 with its numbers set as mathematics.
    static const QRegularExpression number(QStringLiteral("\\s*(\\d+)\\s*"));
    QString operation;
    qsizetype last = 0;
    // Copies the text between numbers escaped and each number as a formula. last holds the end of
    // the previous match, so no text is lost or doubled. The pattern swallows the blanks around a
    // number, and one blank is put back on each side: 第4列乘以5 becomes 第, formula 4, 列乘以, formula 5.
    for (auto it = number.globalMatch(p.LabT3609); it.hasNext();) {
        const auto m = it.next();
        operation += p.LabT3609.mid(last, m.capturedStart() - last).toHtmlEscaped() + QLatin1Char(' ')
                     + QuestionDocument::formulaHtml(m.captured(1)) + QLatin1Char(' ');
        last = m.capturedEnd();
    }
    // Adds what follows the last number; with no number at all, last is still 0 and the whole text
    // passes through. Trimming matters to the test below, which looks at the very first
    // characters.
    operation = (operation + p.LabT3609.mid(last).toHtmlEscaped()).trimmed();
    // "再将 B 的第 4 列乘以 5", or for an exchange "再交换 B 的第 6 列和第 8 列" (the label's
    // "将 B 的交换第 6 列和第 8 列" is not Chinese).
    const QString matrixB = QStringLiteral("<img src=\"q06_f3.svg\" style=\"vertical-align: middle\">");
    const QString exchange = QStringLiteral("交换");
    // For an exchange the leading 交换 is cut off, since the new sentence already says it, and the
    // rest starts at the column numbers. Both values go into a single arg call, so a percent sign
    // inside one of them is not taken for a placeholder.
    f.insert(QStringLiteral("columnOperation6"),
             operation.startsWith(exchange)
                 ? QStringLiteral("再交换 %1 的%2").arg(matrixB, operation.mid(exchange.size()))
                 : QStringLiteral("再将 %1 的%2").arg(matrixB, operation));
    f.insert(QStringLiteral("LabT3703"), p.LabT3703);
    f.insert(QStringLiteral("LabT3704"), p.LabT3704);
    addFields(f, QStringLiteral("LabT2802"), p.LabT2802);
    f.insert(QStringLiteral("LabT2812"), p.LabT2812);
    f.insert(QStringLiteral("LabT3902"), p.LabT3902);
    f.insert(QStringLiteral("LabT3904"), p.LabT3904);
    f.insert(QStringLiteral("LabT3906"), p.LabT3906);
    f.insert(QStringLiteral("LabT31002"), p.LabT31002);
    f.insert(QStringLiteral("LabT31004"), p.LabT31004);
    addFields(f, QStringLiteral("LabT21102"), p.LabT21102);
    addFields(f, QStringLiteral("LabT21202"), p.LabT21202);
    addFields(f, QStringLiteral("LabT21205"), p.LabT21205);
    addFields(f, QStringLiteral("LabT1401"), p.LabT1401);
    addFields(f, QStringLiteral("LabT21501"), p.LabT21501);
    // Question 15's equations set term by term from the augmented matrix.
    for (int i = 1; i <= 3; ++i) {
        // The augmented matrix used here is entries 16 to 30, three rows of five. Row 2, column 3
        // is entry 5 + 3 + 15 = 23. A text that is not a whole number counts as 0.
        std::array<int, 5> row{};
        for (int j = 1; j <= 5; ++j)
            row[j - 1] = p.LabT21501((i - 1) * 5 + j + 15).toInt();
        f.insert(QStringLiteral("equation(%1)").arg(i), kinds::equationCells(row));
    }
    addFields(f, QStringLiteral("Labch3T18_3"), p.Labch3T18_3);
    return f;
}

PaperDesign chapter3Design()
{
    PaperDesign design;
    design.paperKey = chapter3PaperKey();
    design.caption = QStringLiteral("线性代数第三章测试题");
    design.title = QStringLiteral("线性代数第三章测试题");
    design.bannerPath = contentDir + QStringLiteral("banner.svg");
    design.coverPath = contentDir + QStringLiteral("cover.svg");
    design.documentFolder = contentDir;
    design.confirmTitle = QStringLiteral("线性代数第3章自测题");
    design.questionCount = 18;
    // Questions 1 to 15 have worked answers; the constructor fetches exactly that many answer
    // buttons.
    design.answeredQuestions = 15;
    // Each section begins at the question number given and runs up to the next one. The points in
    // the captions add up to 15 + 25 + 45 + 10 + 5 = 100. The constructor reads five section
    // captions, so the number of entries here must not shrink.
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共10分）")},
                       {18, QStringLiteral("五、证明题（5分）")}};
    design.records = chapterRecords(3, kChapter3AreaMaxima, 5);
    // The bar runs from 0; at its maximum a page counter moves the paper further.
    design.scrollRange = widgets::PagedRange{0, 32767, 100, 300, 0};
    design.pageCounter = true;
    return design;
}

} // namespace

// --- Question 17's canvases.

FaceCanvas::FaceCanvas(bool transformed, QWidget *parent) : QWidget(parent), transformed_(transformed)
{
    // paintEvent draws no background of its own, so Qt has to fill the widget before each
    // painting.
    setAutoFillBackground(true);
    widgets::setBackColour(this, QColor(255, 255, 255));
}

void FaceCanvas::setQuestion(const kinds::FaceTransformQuestion *question)
{
    // Keeps the pointer, not a copy, so the question must outlive the canvas or be replaced. A new
    // draw changes the same object in place; the pointer then stays equal, and the repaint must be
    // asked for regardless.
    question_ = question;
    update();
}

void FaceCanvas::mousePressEvent(QMouseEvent *event)
{
    // Announces the press first; the base handler then ignores the event, which lets it travel on
    // to the parent widget.
    emit clicked();
    QWidget::mousePressEvent(event);
}

void FaceCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // User coordinates: x from -2000 (left) to 2000, y from 2000 (top) to -2000.
    const double sx = width() / 4000.0, sy = height() / 4000.0;
    // Moves the origin from the centre to the top left corner and flips y, because pixels count
    // downwards. On a canvas 400 pixels wide and high the scale is 0.1, so the point (1000, 500)
    // lands at pixel (300, 150).
    auto at = [&](kinds::FacePoint p) { return QPointF((p.x + 2000) * sx, (2000 - p.y) * sy); };
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(at({-2000, 0}), at({2000, 0}));
    painter.drawLine(at({0, -2000}), at({0, 2000}));
    // A point is as large as its pen, so the wide round pen turns each tick into a visible dot.
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    for (kinds::FacePoint tick : {kinds::FacePoint{-1000, 0}, {1000, 0}, {0, 1000}, {0, -1000}})
        painter.drawPoint(at(tick));
    // Before the first draw a canvas shows just its axes and ticks.
    if (!question_)
        return;
    // Both canvases draw the same figure; the one built as transformed sends every point through
    // the question's map first, before the change to pixels.
    auto map = [&](kinds::FacePoint p) { return transformed_ ? kinds::transformed(*question_, p) : p; };
    const kinds::FaceFigure &f = kinds::faceFigure();
    // The first point starts the path with moveTo; otherwise a line would run in from the pixel
    // origin. The path is not closed, so an outline that should be closed has to repeat its first
    // point. An empty list draws nothing.
    auto curve = [&](const std::vector<kinds::FacePoint> &points, const QColor &c) {
        QPainterPath path;
        for (std::size_t k = 0; k < points.size(); ++k) {
            const QPointF p = at(map(points[k]));
            if (k == 0)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(QPen(c, 2));
        painter.drawPath(path);
    };
    const QColor blueish(50, 150, 255);
    curve(f.leftEye, blueish);
    curve(f.rightEye, Qt::black);
    curve(f.mouth, Qt::black);
    curve(f.head, Qt::black);
    painter.setPen(QPen(QColor(0, 0, 255), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPoint(at(map(f.eyeCentres[0])));
    painter.drawPoint(at(map(f.eyeCentres[1])));
    painter.setPen(QPen(Qt::black, 2));
    // Three strokes between the three corners close the nose into a triangle.
    painter.drawLine(at(map(f.nose[0])), at(map(f.nose[1])));
    painter.drawLine(at(map(f.nose[0])), at(map(f.nose[2])));
    painter.drawLine(at(map(f.nose[1])), at(map(f.nose[2])));
    // This brow has the left eye's colour and the other one is black, so a map that mirrors the
    // face shows in the picture.
    painter.setPen(QPen(blueish, 2));
    painter.drawLine(at(map(f.brows[0])), at(map(f.brows[1])));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(at(map(f.brows[2])), at(map(f.brows[3])));
}

// --- The window.

Form30::Form30() : PaperWindow(chapter3Design())
{
    // Must come first: the members below copy pointers it has set up, and the proof boxes used
    // further down are created by buildAnswerPanel. It is called here and not in the base
    // constructor, where virtual calls would not yet reach this class.
    buildPaper();

    // These are second names for widgets the base class holds, not new widgets.
    Picture1 = banner;
    Label35 = title;
    Command1 = drawButton;
    Command2 = submitButton;
    Command15 = analysisButton;
    LblClass = classLabel;
    LblID = idLabel;
    LblName = nameLabel;
    Label98 = clockLabel;
    Label34 = scoreLabel;
    Frame1 = paperFrame;
    Picture2 = cover;
    VScroll1 = scrollBar;
    Timer1 = clockTimer;
    Label36 = sectionCaptions[0];
    Label37 = sectionCaptions[1];
    Label1 = sectionCaptions[2];
    Label5 = sectionCaptions[3];
    Label6 = sectionCaptions[4];
    // Questions 1 to 15 share the numbered arrays; the frames of 16 and 17 have members of their
    // own, set below.
    for (int q = 1; q <= 15; ++q) {
        FrameT.set(q, questionFrames(q));
        CmdT2.set(q, answerButtons(q));
    }
    FrameCh3T16 = questionFrames(16);
    FrameCh3T17 = questionFrames(17);

    // Enter goes from box to box in the order the student reads the paper (see
    // chainEnter; the proof's boxes follow the drawn variant).
    Enter = new EnterNavigation(this);
    // The Enter object has to exist before this call. The chain is built again after each draw,
    // when the proof variant may have changed.
    chainEnter();

    // The order boxes check what is typed.
    for (QLineEdit *box : {TxtCh3T18_1, TxtCh3T18_2, TxtCh3T18_3(0)}) {
        checkTypedCharacters(
            box, [](QChar c) { return kinds::proofKeyAllowed(0, QString(c)); },
            QStringLiteral("你输入了非法字符，请更正！！"));
        // The highest number of statements a variant offers, the same 7 and 19 as the proof work
        // areas use; the two places must change together.
        const int n = box == TxtCh3T18_3(0) ? 7 : 19;
        // textChanged also fires when the program sets the text, so an answer submitted from a
        // proof work area is checked like a typed one. box and n are captured by value because the
        // loop's variables are gone when the signal arrives.
        connect(box, &QLineEdit::textChanged, this, [this, box, n] { checkProofText(box, n); });
    }
    connect(CmdCh3ZMT1, &QPushButton::clicked, this, [] { showChapter3Proof(1); });
    connect(CmdCh3ZMT2, &QPushButton::clicked, this, [] { showChapter3Proof(2); });
    connect(CmdCh3ZMT3, &QPushButton::clicked, this, [] { showChapter3Proof(3); });
}

// Builds the boxes and button of one variant in a frame of its own. All three frames are made once
// and share the panel; a draw merely changes which one is visible.
QFrame *Form30::proofVariantPanel(int variant, QWidget *panel)
{
    auto *frame = new QFrame(panel);
    focusScrollBarOnClick(frame);
    auto label = [&](const QString &html) { return panelLabel(html, frame); };
    QPushButton *button = panelButton(QStringLiteral("证明题操作区"), frame, 1800);
    if (variant < 3) {
        // The next two assignments choose the member by variant, so the box and button built here
        // become those of variant 1 or 2.
        QLineEdit *box = answerBox(frame, 6330);
        (variant == 1 ? TxtCh3T18_1 : TxtCh3T18_2) = box;
        (variant == 1 ? CmdCh3ZMT1 : CmdCh3ZMT2) = button;
        placeRow({label(QStringLiteral("证明步骤：")), box, button}, 0);
        // The frame member of the other variant is assigned its own value and so keeps what it
        // held.
        FrameCh3T18_1 = variant == 1 ? frame : FrameCh3T18_1;
        FrameCh3T18_2 = variant == 2 ? frame : FrameCh3T18_2;
    } else {
        // Index 0 is the order box, wide enough for a list of numbers; 1 to 4 are the narrow
        // matrix entries.
        TxtCh3T18_3.set(0, answerBox(frame, 6330));
        for (int i = 1; i <= 4; ++i)
            TxtCh3T18_3.set(i, answerBox(frame, 1170));
        CmdCh3ZMT3 = button;
        QLabel *steps = label(QStringLiteral("（1）证明步骤："));
        QLabel *matrix = label(QStringLiteral("（2）") + formula(QStringLiteral("a")));
        // Equal label widths make the order box and the matrix start at the same distance from the
        // left.
        alignWidths({steps, matrix});
        const int y = placeRow({steps, TxtCh3T18_3(0), button}, 0) + lineGap();
        // The matrix boxes are numbered column by column: a11, a21, a12, a22.
        placeRow({matrix, new widgets::BracketGrid(
                              2, 2, {TxtCh3T18_3(1), TxtCh3T18_3(3), TxtCh3T18_3(2), TxtCh3T18_3(4)}, frame, 1170)},
                 y);
        FrameCh3T18_3 = frame;
    }
    // Measured after the rows are placed, since it encloses the children as they stand. A QRect's
    // right and bottom are the last pixels inside, so 1 is added: a child covering pixels 0 to 99
    // needs a width of 100.
    const QRect r = frame->childrenRect();
    frame->resize(r.right() + 1, r.bottom() + 1);
    // The panel takes the size of the largest variant, variant 3's; the drawn variant
    // shows from the first draw on.
    frame->setVisible(variant == 3);
    return frame;
}

void Form30::buildAnswerPanel(int q, QWidget *panel)
{
    // Creates count boxes and files them in TxtT2 from index first on. That index is what scoring
    // uses, so the numbers passed below must agree with the question's run in kChapter3Boxes.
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
    // Takes its cells row by row, whatever numbers the boxes carry.
    auto grid = [&](int rows, int cols, std::vector<QWidget *> cells, int cellWidth = CellWidth) {
        return new widgets::BracketGrid(rows, cols, cells, panel, cellWidth);
    };
    auto focusOnClick = [this](QWidget *w) { focusScrollBarOnClick(w); };
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 10:
    case 12:
        // The box number is looked up, not written out, because it is not the question number
        // throughout: question 9 uses box 17 and question 12 box 31.
        placeRow({label(QStringLiteral("答：")), boxes(chapter3Boxes(q).first, 1)[0]}, 0);
        break;
    case 7:
        // Laid out like the case above, but with a wider box.
        placeRow({label(QStringLiteral("答：")), boxes(7, 1, 2600)[0]}, 0);
        break;
    case 8:
        placeRow({label(formula(QStringLiteral("p"))), grid(3, 3, boxes(8, 9))}, 0);
        break;
    case 11:
        // Three rows of four use boxes 19 to 30.
        placeRow({grid(3, 4, boxes(19, 12))}, 0);
        break;
    case 13:
        // The wider cell is passed twice, once for the boxes and once for the grid, and the two
        // must agree.
        placeRow({label(formula(QStringLiteral("a_inverse"))),
                  grid(3, 3, boxes(32, 9, FractionCellWidth), FractionCellWidth)},
                 0);
        break;
    case 14:
        placeRow({label(formula(QStringLiteral("x"))), grid(3, 2, boxes(41, 6, FractionCellWidth), FractionCellWidth)},
                 0);
        break;
    case 15: {
        // (x, y, z, w)ᵀ = C₁ξ₁ + C₂ξ₂ + η, the three vectors as columns.
        QLabel *unknowns = label(formula(QStringLiteral("unknowns")));
        // The elements of a braced list are evaluated from left to right, so the boxes are created
        // in number order: 47 to 50, 51 to 54, then 55 to 58, the last index of TxtT2.
        placeRow({unknowns, label(formula(QStringLiteral("c1"))), grid(4, 1, boxes(47, 4)),
                  label(formula(QStringLiteral("c2"))), grid(4, 1, boxes(51, 4)),
                  label(formula(QStringLiteral("plus"))), grid(4, 1, boxes(55, 4))},
                 0);
        break;
    }
    case 16: {
        // The nine pictures lie on top of each other and start hidden; afterGenerate shows the one
        // whose index is the drawn picture number. Indexes 0 and 1 use the same image file.
        for (int i = 0; i <= 8; ++i) {
            auto *picture =
                new platform::Picture(contentDir + QStringLiteral("planes%1.svg").arg(i == 0 ? 1 : i), panel);
            platform::setGeometryTwips(picture, 0, 0, 5400, 4200);
            picture->hide();
            focusOnClick(picture);
            PictureJHT.set(i, picture);
        }
        Txtch3T16.set(0, answerBox(panel));
        Txtch3T16.set(1, answerBox(panel));
        // The row starts at 4320 twips, 120 below the lower edge of the pictures.
        placeRow({label(formula(QStringLiteral("rank_a"))), Txtch3T16(0),
                  label(QStringLiteral("，") + formula(QStringLiteral("rank_b"))), Txtch3T16(1)},
                 twipsToPixels(4320));
        // The panel keeps the pictures' room while they are hidden: sized to the row of
        // boxes alone, it would cut the shown picture at its right edge.
        panel->setMinimumSize(twipsToPixels(5400), twipsToPixels(4200));
        break;
    }
    case 17: {
        // The two pictures side by side with their captions, the matrix below them.
        PictureCh3T171 = new FaceCanvas(false, panel);
        PictureCh3T172 = new FaceCanvas(true, panel);
        for (FaceCanvas *canvas : {PictureCh3T171, PictureCh3T172}) {
            // The second canvas starts at 6600, which leaves a gap of 300 twips after the first
            // one's width of 6300.
            platform::setGeometryTwips(canvas, canvas == PictureCh3T171 ? 0 : 6600, 0, 6300, 6000);
            focusOnClick(canvas);
        }
        QLabel *before = label(QStringLiteral("变换前的图形"));
        QLabel *after = label(QStringLiteral("变换后的图形"));
        // Centres each caption under its canvas: the middles lie at 6300 / 2 = 3150 and 6600 +
        // 3150 = 9750. Half the label's own width is then taken off, in pixels, so the label must
        // have its size by now.
        before->move(twipsToPixels(3150) - before->width() / 2, twipsToPixels(6060));
        after->move(twipsToPixels(9750) - after->width() / 2, twipsToPixels(6060));
        for (int i = 0; i <= 3; ++i)
            Txtch3T17.set(i, answerBox(panel));
        // The boxes are numbered column by column: a11, a21, a12, a22.
        placeRow(
            {label(formula(QStringLiteral("a"))), grid(2, 2, {Txtch3T17(0), Txtch3T17(2), Txtch3T17(1), Txtch3T17(3)})},
            twipsToPixels(6600));
        break;
    }
    case 18:
        // The three frames occupy the same place, which works because one at a time is shown.
        for (int variant = 1; variant <= 3; ++variant)
            proofVariantPanel(variant, panel);
        break;
    default:
        break;
    }
}

// Handles what does not depend on the new paper. The boxes of questions 16 to 18 wait for
// afterGenerate, which knows the drawn variant.
void Form30::beforeGenerate()
{
    for (int i = 1; i <= 58; ++i)
        blankBox(TxtT2(i));
    setfalse();
}

// Overwrites paper_ in place, so the canvases' pointers to it remain valid from draw to draw.
void Form30::generate() { generateChapter3Questions(paper_); }

void Form30::afterGenerate()
{
    // The boxes of questions 16 to 18 are emptied by their questions' draws.
    for (int i = 0; i <= 1; ++i)
        blankBox(Txtch3T16(i));
    for (int i = 0; i <= 3; ++i)
        blankBox(Txtch3T17(i));
    // Just the drawn variant's boxes are emptied; text in a hidden variant's boxes stays until
    // that variant is drawn.
    QLineEdit *orderBox = paper_.variant == 1 ? TxtCh3T18_1 : paper_.variant == 2 ? TxtCh3T18_2 : TxtCh3T18_3(0);
    {
        // Emptying the order box is no typing: it raises no message.
        const QSignalBlocker block(orderBox);
        // Signals resume at the closing brace, so later typing is checked again.
        blankBox(orderBox);
    }
    if (paper_.variant == 3)
        for (int i = 1; i <= 4; ++i)
            blankBox(TxtCh3T18_3(i));
    for (int i = 0; i <= 8; ++i)
        PictureJHT(i)->setVisible(i == paper_.picture);
    // The address is the same after each draw; the call is still needed because it triggers the
    // repaint.
    PictureCh3T171->setQuestion(&paper_);
    PictureCh3T172->setQuestion(&paper_);
    FrameCh3T18_1->setVisible(paper_.variant == 1);
    FrameCh3T18_2->setVisible(paper_.variant == 2);
    FrameCh3T18_3->setVisible(paper_.variant == 3);
    // Has to follow the draw, because the chain ends in the boxes of the new variant.
    chainEnter();
    // Question 18 states the drawn variant's proposition; questions 5 and 9 show the
    // drawn relation as a typeset formula.
    questionTexts(18)->setTemplatePath(contentDir + QStringLiteral("q18_%1.html").arg(paper_.variant));
    // A relation that starts with < gives 2 and so the template q05_2.html. Question 9 chooses
    // among its three templates in the same way.
    questionTexts(5)->setTemplatePath(contentDir + QStringLiteral("q05_%1.html").arg(relationOf5(paper_)));
    questionTexts(9)->setTemplatePath(contentDir + QStringLiteral("q09_%1.html").arg(relationOf9(paper_)));
    // The work areas read the drawn order from the shared state as well.
    auto &order = data::shared().ProofStatementOrder;
    // order is a reference, so these writes reach the shared state. Entries beyond the drawn
    // variant's count keep what they held, so a reader must stop at the count too.
    for (int d = 1; d <= kinds::proofStatementCount(paper_.variant); ++d)
        order(d) = paper_.ProofStatementOrder(d);
}

// Uses the same path function as the proof work area, so both take their content for the drawn
// variant from one folder.
QString Form30::proofFolder() const { return chapter3ProofFolder(paper().variant); }

// Collected afresh from paper_ on each call, so the texts match the latest draw.
QHash<QString, QString> Form30::documentFields() const { return visibleFields(paper_); }

void Form30::openWorkedAnswer(int q) { showChapter3WorkedAnswer(paper(), q); }

void Form30::openAnalysis() { showChapter3Analysis(); }

// The text box of a box in the paper's box table (group and index as in
// Chapter3PaperBoxes::box).
QLineEdit *Form30::textBox(int group, int index) const { return chapter3Box<QLineEdit *>(*this, group, index); }

// Goes through the whole box table, so the boxes of the hidden proof variants are read along with
// the drawn one's.
Chapter3Answers Form30::typedAnswers() const
{
    return typedAnswersOf<Chapter3Answers>(kChapter3Boxes,
                                           [this](int group, int index) { return textBox(group, index); });
}

PaperScore Form30::score()
{
    // Scoring works on a copy of the texts and touches no widget; the marks are tied to the boxes
    // afterwards.
    const Chapter3Score score = scoreChapter3Paper(paper_, typedAnswers());
    PaperScore result;
    // Finds each box by the same group and index under which its mark was stored.
    addBoxMarks(result, kChapter3Boxes, score.marks, [this](int group, int index) { return textBox(group, index); });
    // Question 1 goes to index 0 of the list, and likewise area 1 below.
    for (int q = 1; q <= 18; ++q)
        result.questionPoints.push_back(score.points(q));
    for (int area = 1; area <= kChapter3AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    result.total = score.total;
    return result;
}

void Form30::chainEnter()
{
    // Every box of questions 1 to 17 as it is read (each matrix row by row), then the
    // boxes of the drawn proof variant; Enter in the last box keeps the focus.
    const int drawnGroup = 2 + paper_.variant; // TxtCh3T18_1, TxtCh3T18_2, TxtCh3T18_3
    std::vector<QWidget *> boxes;
    // Groups 0 to 2 hold questions 1 to 17 and are kept in full. Of groups 3 to 5 one remains:
    // variant 2 gives 2 + 2 = 4, TxtCh3T18_2. Without this test Enter would lead into hidden
    // boxes.
    for (const kinds::BoxPlace &place : kinds::boxesInReadingOrder(paper_, kChapter3Boxes, Chapter3Parts()))
        if (place.group <= 2 || place.group == drawnGroup)
            boxes.push_back(textBox(place.group, place.index));
    Enter->chain(boxes);
}

// Runs at each change of an order box, with n as the highest statement number of its variant. It
// tells the student and leaves the text as it is.
void Form30::checkProofText(QLineEdit *box, int n)
{
    if (kinds::proofTextOutOfRange(box->text(), n))
        platform::msgBox(QStringLiteral("您输入的语句序号超出范围，请更正！！"));
}

} // namespace exams
