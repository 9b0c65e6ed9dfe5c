/*
 * Builds the chapter-5 test paper's window, refreshes it for each drawn paper and turns the typed
 * answers into marks. The drawn questions live in paper_, and the widgets follow it:
 * beforeGenerate() clears the old answers, generate() refills paper_, and afterGenerate() reads
 * the new values, so the three must run in that order. Answer boxes are addressed by a group and
 * an index, which textBox() resolves for the Enter chain, for reading the answers and for marking
 * alike. The two drawing functions depend only on their question and the boxes passed in.
 */
#include "exams/chapter5/chapter5_window.h"

#include "data/shared_state.h"
#include "exams/chapter5/chapter5_documents.h"
#include "exams/chapter5/chapter5_openers.h"
#include "exams/chapter5/chapter5_proof.h"
#include "exams/enter_navigation.h"
#include "exams/marking.h"
#include "exams/paper_boxes.h"
#include "exams/question_document.h"
#include "platform/picture.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/drawing_box.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using platform::twipsToPixels;

namespace exams {

namespace {

const QString contentDir = QStringLiteral(":/content/exams/chapter5/form50/");

// Mathematics in the face of the formula pictures, Greek slanted as the pictures set it.
QString math(const QString &text) { return QuestionDocument::formulaGreekHtml(text); }

PaperDesign chapter5Design()
{
    PaperDesign design;
    design.paperKey = chapter5PaperKey();
    design.caption = QStringLiteral("线性代数第五章测试题");
    design.title = QStringLiteral("线性代数第五章测试题");
    design.bannerPath = contentDir + QStringLiteral("banner.svg");
    design.coverPath = contentDir + QStringLiteral("cover.svg");
    design.documentFolder = contentDir;
    design.confirmTitle = QStringLiteral("线性代数第5章自测题");
    design.questionCount = 18;
    // Only questions whose worked answer exists offer a "解　答" button, so none opens
    // nothing.
    design.answeredQuestions = kChapter5WorkedAnswers;
    // Each entry gives a section's first question; the section runs up to the next entry's. The
    // constructor picks the captions by position, 0 to 4, so the order and number of entries must
    // match it.
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题3分，共15分）")},
                       {6, QStringLiteral("二、填空题（每小题5分，共25分）")},
                       {11, QStringLiteral("三、计算题（每小题9分，共45分）")},
                       {16, QStringLiteral("四、几何题（每小题5分，共10分）")},
                       {18, QStringLiteral("五、证明题（5分）")}};
    // exam_analyse_05 keeps areas 1 to 5 in T5_1..T5_5 and the geometry and proof
    // questions together in T5_0 (15 points).
    design.records = chapterRecords(5, kChapter5AreaMaxima, 6);
    design.scrollRange = widgets::PagedRange{100, 32767, 100, 300, 100};
    return design;
}

} // namespace

namespace {

// A line of the given width in pixels: parallel strokes one pixel apart.
void wideLine(widgets::DrawingBox *box, double x1, double y1, double x2, double y2, const QColor &colour, int pixels)
{
    // The offset between strokes has to be in pixels while the box draws in user units, so two
    // probe points give the units per pixel on each axis. The lower bound of 1 avoids a division
    // by zero when 1000 units fall on the same pixel.
    const QPointF a = box->toPixels(0, 0), b = box->toPixels(1000, 1000);
    const double ux = 1000.0 / std::max(1.0, std::abs(b.x() - a.x())); // user units per pixel
    const double uy = 1000.0 / std::max(1.0, std::abs(b.y() - a.y()));
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx / ux, dy / uy);
    // The unit normal of the line, measured in pixels so that the thickness is the same in every
    // direction. A line of no length gets a zero normal, and its strokes then coincide at one
    // point.
    const double nx = length > 0 ? -dy / uy / length : 0, ny = length > 0 ? dx / ux / length : 0;
    for (int k = 0; k < pixels; ++k) {
        // Centres the strokes on the line: 3 pixels give offsets -1, 0 and 1, and 2 pixels give
        // -0.5 and 0.5.
        const double off = k - (pixels - 1) / 2.0;
        box->line(x1 + off * nx * ux, y1 + off * ny * uy, x2 + off * nx * ux, y2 + off * ny * uy, colour);
    }
}

// Halves go to the even neighbour: at 130 degrees the red part 50 + 130 / 4 = 82.5 becomes 82, and
// at 150 degrees 87.5 becomes 88.
int roundEven(double v) { return static_cast<int>(platform::roundHalfEven(v)); }

// Gives each band of angles its own colour ramp. Expects an angle of 0 or more, since a negative
// one would push the first ramp above 255. The last ramp ends at 200 with 55, and larger angles
// share one grey, because 255 - theta would turn negative past 255.
QColor angleColour(int theta)
{
    if (theta <= 40)
        return QColor(roundEven(255 - 5.0 * theta), 0, 0);
    if (theta <= 80)
        return QColor(50, roundEven(255 - 2.0 * theta), 0);
    if (theta <= 120)
        return QColor(50, 50, roundEven(255 - theta / 2.0));
    if (theta <= 160)
        return QColor(roundEven(50 + theta / 4.0), 50, roundEven(255 - theta / 2.0));
    if (theta <= 200)
        return QColor(255 - theta, 255 - theta, 255 - theta);
    return QColor(100, 100, 100);
}

} // namespace

// Takes the matrix row by row: entries 0 and 1 are the first row, 2 and 3 the second. The scale is
// settled before anything is drawn, because both boxes need the same one and it depends on the
// longest line of all.
void drawEigenPictures(const kinds::EigenPictureQuestion &q, widgets::DrawingBox *left, widgets::DrawingBox *right)
{
    constexpr double R = 1000, Pi = 3.141592;
    const double a00 = q.Ch5Q16Matrix(0), a01 = q.Ch5Q16Matrix(1), a10 = q.Ch5Q16Matrix(2), a11 = q.Ch5Q16Matrix(3);
    auto image = [&](int theta) {
        const double c = std::cos(theta * Pi / 180), s = std::sin(theta * Pi / 180);
        return QPointF(R * (a00 * c + a01 * s), R * (a10 * c + a11 * s));
    };
    const kinds::EigenDirections e = kinds::eigenDirections(q);
    // Both pictures share one scale, so that a unit is as long in one as in the other,
    // and show every image whole with room to spare: the edge stands a seventh beyond
    // the farthest reach of an image, an eigen-line or the unit circle along either
    // axis, and never nearer than two units (the images reach 2 units, and 3 for the
    // generator's rarest draw, which an edge at 2 would cut).
    double reach = R;
    // Measures the same 10-degree steps that are drawn below; a finer step there needs the same
    // change here, or an image could pass the edge.
    for (int theta = 0; theta <= 360; theta += 10)
        reach = std::max({reach, std::abs(image(theta).x()), std::abs(image(theta).y())});
    for (const double end : {e.larger * e.e1[0], e.larger * e.e1[1], e.smaller * e.e2[0], e.smaller * e.e2[1]})
        reach = std::max(reach, std::abs(R * end));
    // Rounds up to a whole hundred: a reach of 3000 gives 3428.6 and so 3500, while a reach of
    // 1200 gives 1400 and is lifted to 2000.
    const double half = std::max(2 * R, std::ceil(reach * 8 / 7 / 100) * 100);
    for (widgets::DrawingBox *box : {left, right}) {
        // The order is left, top, right, bottom; the top is the larger value, which makes y point
        // up.
        box->setScale(-half, half, half, -half);
        box->clear();
        box->line(-half, 0, half, 0, Qt::black);
        box->line(0, -half, 0, half, Qt::black);
        box->circle(0, 0, R, Qt::black);
    }
    // Draws a unit vector and its image in one colour, so that a line on the right can be matched
    // with its origin on the left.
    auto pair = [&](int theta, const QColor &colour) {
        const double c = std::cos(theta * Pi / 180), s = std::sin(theta * Pi / 180);
        left->line(0, 0, R * c, R * s, colour);
        right->line(0, 0, image(theta).x(), image(theta).y(), colour);
    };
    for (int theta = 0; theta <= 360; theta += 10) {
        pair(theta, angleColour(theta));
        if (theta == 0)
            pair(theta, QColor(255, 0, 0));
        else if (theta == 90)
            pair(theta, QColor(0, 255, 0));
        else if (theta == 180)
            pair(theta, QColor(0, 0, 255));
        else if (theta == 270)
            pair(theta, QColor(0, 0, 0));
    }
    // The eigen-directions come last so that they lie over the thin lines. On the right each is
    // multiplied by its eigenvalue: a negative one turns the line to the opposite side, and zero
    // shrinks it to a point.
    wideLine(left, 0, 0, R * e.e1[0], R * e.e1[1], QColor(0, 0, 255), 3);
    wideLine(left, 0, 0, R * e.e2[0], R * e.e2[1], QColor(255, 0, 0), 3);
    wideLine(right, 0, 0, R * e.larger * e.e1[0], R * e.larger * e.e1[1], QColor(0, 0, 255), 3);
    wideLine(right, 0, 0, R * e.smaller * e.e2[0], R * e.smaller * e.e2[1], QColor(255, 0, 0), 3);
}

void drawConicSketch(const kinds::ConicQuestion &q, widgets::DrawingBox *box)
{
    // 4800 by 4000 units on a box of 6000 by 5000 twips gives both axes the same scale, so the
    // curve is not distorted. Changing the box's size in buildAnswerPanel() means changing these
    // limits in proportion.
    box->setScale(-2400, 2000, 2400, -2000);
    box->clear();
    box->line(0, -1800, 0, 1800, Qt::black);
    box->line(-1800, 0, 1800, 0, Qt::black);
    box->line(-1800, -1800, 1800, 1800, QColor(0, 0, 255));
    box->line(-1800, 1800, 1800, -1800, QColor(0, 0, 255));
    // u along y = x (eigenvalue k), v along y = -x (eigenvalue m): k u² + m v² = 1.
    const double k = q.Ch5Q17Lambda1, m = q.Ch5Q17Lambda2;
    // Needs k above zero and m other than zero. For k = 4 and m = 1 the semi-axes are 0.5 and 1; m
    // = -1 gives the same lengths but takes the hyperbola's path below.
    const double su = 1 / std::sqrt(k), sv = 1 / std::sqrt(std::abs(m));
    // Turns (u, v) by 45 degrees into x and y and applies the scale. The vertex u = 0.5, v = 0
    // lands at about (530, 530), on the diagonal y = x.
    auto at = [&](double u, double v) {
        return QPointF((u - v) * M_SQRT1_2 * ConicScale, (u + v) * M_SQRT1_2 * ConicScale);
    };
    const QColor blue(0, 0, 255);
    auto stroke = [&](QPointF a, QPointF b) { wideLine(box, a.x(), a.y(), b.x(), b.y(), blue, 2); };
    // An ellipse, as 360 chords of one degree each; the last point falls on the first and closes
    // the curve.
    if (m > 0) {
        QPointF previous = at(su, 0);
        for (int step = 1; step <= 360; ++step) {
            const double t = step * M_PI / 180;
            const QPointF p = at(su * std::cos(t), sv * std::sin(t));
            stroke(previous, p);
            previous = p;
        }
        return;
    }
    // A hyperbola: both branches u = ±su cosh s, v = sv sinh s, far enough to leave the picture.
    for (int branch : {1, -1}) {
        // Starts at the parameter -3, one step before the loop, so that the first stroke already
        // has a beginning. Each branch needs its own start, or a stroke would join the two across
        // the centre.
        QPointF previous = at(branch * su * std::cosh(-3.0), sv * std::sinh(-3.0));
        for (int step = -299; step <= 300; ++step) {
            const double s = step / 100.0;
            const QPointF p = at(branch * su * std::cosh(s), sv * std::sinh(s));
            stroke(previous, p);
            previous = p;
        }
    }
}

Form50::Form50() : PaperWindow(chapter5Design())
{
    // Runs in this constructor's body, where virtual calls already reach Form50's overrides; in
    // the base constructor they would not. The aliases below and chainEnter() rely on the widgets
    // being there, so they follow it.
    buildPaper();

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
    VScroll2 = scrollBar;
    Timer1 = clockTimer;
    Label36 = sectionCaptions[0];
    Label37 = sectionCaptions[1];
    Label14 = sectionCaptions[2];
    Label7 = sectionCaptions[3];
    Label13 = sectionCaptions[4];
    for (int q = 1; q <= 15; ++q)
        FrameT.set(q, questionFrames(q));
    // CmdT2 has places 1 to 15, so kChapter5WorkedAnswers cannot grow past 15 unless the array
    // grows with it.
    for (int q = 1; q <= kChapter5WorkedAnswers; ++q)
        CmdT2.set(q, answerButtons(q));
    FrameCh5T16 = questionFrames(16);
    FrameCh5T17 = questionFrames(17);

    // Enter goes from box to box in the order a student reads the paper (see
    // chainEnter; the proof's box follows the drawn variant).
    Enter = new EnterNavigation(this);
    chainEnter();
}

// Runs at construction and again after each draw, because the proof variant decides which box ends
// the chain.
void Form50::chainEnter()
{
    // Every box of questions 1 to 17 as it is read (question 17's type code, then its
    // two semi-axes), then the drawn proof variant's order box; Enter in the last box
    // keeps the focus.
    std::vector<QWidget *> boxes;
    // Groups up to 2 are taken whole. The remaining group holds the proof boxes, one per variant,
    // and only the drawn one is let through; the other four are hidden and must not receive the
    // focus.
    for (const kinds::BoxPlace &place : kinds::boxesInReadingOrder(paper_, kChapter5Boxes, Chapter5Parts()))
        if (place.group <= 2 || place.index == paper_.variant)
            boxes.push_back(textBox(place.group, place.index));
    Enter->chain(boxes);
}

// Builds one variant's frame with its order box and the button that opens its work area. All five
// frames are made up front at the same place in the panel, and visibility alone chooses between
// them: variant 1 until a paper is drawn, then the one afterGenerate() picks.
QFrame *Form50::proofVariantPanel(int variant, QWidget *panel)
{
    auto *frame = new QFrame(panel);
    focusScrollBarOnClick(frame);
    QLineEdit *box = answerBox(frame, 6330);
    TxtCh5T18.set(variant, box);
    QPushButton *button = panelButton(QStringLiteral("证明题操作区"), frame, 1800);
    CmdCh5ZMT.set(variant, button);
    connect(button, &QPushButton::clicked, this, [variant] { showChapter5Proof(variant); });
    placeRow({panelLabel(QStringLiteral("证明步骤："), frame), box, button}, 0);
    QLabel *hint = panelLabel(
        QStringLiteral("<span style=\"color:#505050\">（在“证明题操作区”中选出证明所需的语句，排好顺序后提交；"
                       "也可直接写出语句的序号，用英文逗号隔开，如 3,1,5,2）</span>"),
        frame);
    // The hint hangs below the box, so the row has to be placed first for the box's position and
    // height to be final.
    hint->move(0, box->y() + box->height() + lineGap());
    // QRect::right() is the left edge plus the width minus one, hence the added 1 when the frame
    // is fitted around its contents.
    const QRect r = frame->childrenRect();
    frame->resize(r.right() + 1, r.bottom() + 1);
    frame->setVisible(variant == 1);
    FrameCh5T18.set(variant, frame);
    return frame;
}

// Makes the answer widgets of one question. The numbers in TxtT2 follow the questions except where
// one takes several boxes: 1 to 8 are questions 1 to 8, 9 to 17 the matrix of question 9, 18
// question 10, 19 to 30 question 11, 31 and 32 question 12, 33 to 44 question 13, 45 to 53
// question 14, and 54 question 15. Questions 16 to 18 keep their boxes in members of their own.
void Form50::buildAnswerPanel(int q, QWidget *panel)
{
    // Besides returning the new boxes for the layout, it registers each under its number in TxtT2,
    // so two questions must not ask for the same range.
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
    auto grid = [&](int rows, int cols, std::vector<QWidget *> cells) {
        return new widgets::BracketGrid(rows, cols, cells, panel);
    };
    auto subscript = [](const char *letter, int k) {
        return math(QString::fromUtf8(letter)) + QStringLiteral("<sub>") + math(QString::number(k))
               + QStringLiteral("</sub>");
    };
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
        placeRow({label(QStringLiteral("答：")), boxes(q == 10 ? 18 : q, 1, q == 8 ? 1600 : CellWidth)[0]}, 0);
        break;
    case 9:
        placeRow({label(math(QStringLiteral("A")) + QStringLiteral(" =")), grid(3, 3, boxes(9, 9))}, 0);
        break;
    case 11: {
        int y = 0;
        for (int c = 1; c <= 3; ++c) {
            // Each eigenvalue takes four numbers, one for the value and three for its vector: 19
            // with 20 to 22, then 23 with 24 to 26, then 27 with 28 to 30.
            std::vector<QWidget *> value = boxes(19 + 4 * (c - 1), 1);
            std::vector<QWidget *> vector = boxes(20 + 4 * (c - 1), 3);
            y += placeRow({label(QStringLiteral("（%1）特征值 ").arg(c) + subscript("λ", c) + QStringLiteral(" =")),
                           value[0],
                           label(QStringLiteral("，对应的特征向量 ") + subscript("p", c) + QStringLiteral(" =")),
                           grid(3, 1, vector)},
                          y)
                 + lineGap();
        }
        break;
    }
    case 12: {
        std::vector<QWidget *> xy = boxes(31, 2);
        placeRow({label(math(QStringLiteral("x")) + QStringLiteral(" =")), xy[0],
                  label(QStringLiteral("，") + math(QStringLiteral("y")) + QStringLiteral(" =")), xy[1]},
                 0);
        break;
    }
    case 13: {
        std::vector<QWidget *> p = boxes(33, 9);
        std::vector<QWidget *> b = boxes(42, 3);
        placeRow(
            {label(math(QStringLiteral("P")) + QStringLiteral(" =")), grid(3, 3, p),
             label(QStringLiteral("，对角矩阵 ") + math(QStringLiteral("B")) + QStringLiteral(" 的主对角元依次为")),
             b[0], b[1], b[2]},
            0);
        break;
    }
    case 14:
        placeRow({label(math(QStringLiteral("A")) + QStringLiteral(" =")), grid(3, 3, boxes(45, 9))}, 0);
        break;
    case 15:
        placeRow({label(QStringLiteral("答：")), boxes(54, 1, 3600)[0]}, 0);
        break;
    case 16: {
        PictureCh5T161 = new widgets::DrawingBox(panel);
        PictureCh5T162 = new widgets::DrawingBox(panel);
        for (widgets::DrawingBox *box : {PictureCh5T161, PictureCh5T162}) {
            platform::setGeometryTwips(box, box == PictureCh5T161 ? 0 : 5400, 0, 5000, 5000);
            focusScrollBarOnClick(box);
        }
        QLabel *before = label(QStringLiteral("单位向量 ") + math(QStringLiteral("x")));
        QLabel *after = label(QStringLiteral("它们的像 ") + math(QStringLiteral("Ax")));
        // Centres each caption under its picture: 2500 is the middle of the left one, and 7900 =
        // 5400 + 2500 that of the right one.
        before->move(twipsToPixels(2500) - before->width() / 2, twipsToPixels(5060));
        after->move(twipsToPixels(7900) - after->width() / 2, twipsToPixels(5060));
        static const char *const asked[4] = {"矩阵 A 的一个特征值", "矩阵 A 的两个特征值之和",
                                             "矩阵 A 的两个特征值之积", "矩阵 A 的主对角线上的元素之和"};
        // The four wordings lie on top of each other and one shows at a time. Wording k belongs to
        // sub-question k + 1; place 4 of the array holds the hint about signs.
        for (int k = 0; k < 4; ++k) {
            Labch5T16.set(k, label(QString::fromUtf8(asked[k]) + QStringLiteral("为")));
            Labch5T16(k)->setVisible(k == 0);
        }
        Labch5T16.set(4, label(QStringLiteral("<span style=\"color:#505050\">（-1 表示小于零，0 表示等于零，1 "
                                              "表示大于零）</span>")));
        Txtch5T16 = answerBox(panel);
        const int y = twipsToPixels(5520);
        for (int k = 0; k < 4; ++k)
            Labch5T16(k)->move(0, y);
        Txtch5T16->move(Labch5T16(0)->width() + lineGap(), y);
        Labch5T16(4)->move(0, y + Txtch5T16->height() + lineGap());
        break;
    }
    case 17: {
        PictureCh5T17 = new widgets::DrawingBox(panel);
        platform::setGeometryTwips(PictureCh5T17, 0, 0, 6000, 5000);
        focusScrollBarOnClick(PictureCh5T17);
        // Box 0 takes the curve's type code, boxes 1 and 2 the semi-axes.
        for (int i = 0; i <= 2; ++i)
            Txtch5T17.set(i, answerBox(panel));
        placeRow({label(QStringLiteral("曲线类型代号")), Txtch5T17(0), label(QStringLiteral("，两个半轴长")),
                  Txtch5T17(1), Txtch5T17(2)},
                 twipsToPixels(5200));
        break;
    }
    case 18:
        for (int variant = 1; variant <= 5; ++variant)
            proofVariantPanel(variant, panel);
        break;
    default:
        break;
    }
}

// Leaves the boxes of questions 16 to 18 to afterGenerate(), since which proof box to empty is
// known only once the new variant is drawn.
void Form50::beforeGenerate()
{
    for (int i = 1; i <= 54; ++i)
        blankBox(TxtT2(i));
    setfalse();
}

void Form50::generate() { generateChapter5Questions(paper_); }

// Brings the widgets in line with the paper just drawn. It reads the variant, the sub-question and
// the matrices from paper_, so it must not run before generate().
void Form50::afterGenerate()
{
    chainEnter();
    // The boxes of questions 16 to 18 are emptied by their questions' draws.
    blankBox(Txtch5T16);
    for (int i = 0; i <= 2; ++i)
        blankBox(Txtch5T17(i));
    // The other variants' boxes may still hold text from earlier papers; they are hidden, and each
    // is emptied when its own variant comes up.
    blankBox(TxtCh5T18(paper_.variant));
    // Question 16: the pictures, and the one sub-question asked (the hint with the signs).
    drawEigenPictures(paper_, PictureCh5T161, PictureCh5T162);
    // subQuestion counts from 1 and the labels from 0: sub-question 3 shows label 2, together with
    // the hint, which only the first does without.
    for (int k = 0; k < 4; ++k)
        Labch5T16(k)->setVisible(k == paper_.subQuestion - 1);
    Labch5T16(4)->setVisible(paper_.subQuestion > 1);
    QLabel *asked = Labch5T16(paper_.subQuestion - 1);
    // The wordings differ in width, so the box moves to the end of the one on show.
    Txtch5T16->move(asked->x() + asked->width() + lineGap(), Txtch5T16->y());
    drawConicSketch(paper_, PictureCh5T17);
    for (int v = 1; v <= 5; ++v)
        FrameCh5T18(v)->setVisible(v == paper_.variant);
    // Question 18 states the drawn variant's proposition.
    QString proposition = QStringLiteral("q18_%1").arg(paper_.variant);
    // Variants 3 and 5 have several propositions, and their index counts from 0 while the file
    // names count from 1: variant 3 with index 0 gives q18_3_1.html.
    if (paper_.variant == 3)
        proposition += QStringLiteral("_%1").arg(paper_.OLECh5T18_3 + 1);
    else if (paper_.variant == 5)
        proposition += QStringLiteral("_%1").arg(paper_.OLECh5T18_5 + 1);
    questionTexts(18)->setTemplatePath(contentDir + proposition + QStringLiteral(".html"));
    questionTexts(16)->setTemplatePath(contentDir + QStringLiteral("q16.html"));
    // The work areas read the drawn order from the shared state as well.
    auto &order = data::shared().ProofStatementOrder;
    // Copies only as many places as the variant has statements; places beyond that keep what they
    // held, so a reader has to stop at statementCount().
    for (int d = 1; d <= paper_.statementCount(); ++d)
        order(d) = paper_.ProofStatementOrder(d);
    data::shared().Chapter5TestActive = -1;
}

QString Form50::proofFolder() const { return chapter5ProofFolder(paper().variant); }

QHash<QString, QString> Form50::documentFields() const { return chapter5DocumentFields(paper_); }

void Form50::openWorkedAnswer(int q) { showChapter5WorkedAnswer(paper_, q); }

void Form50::openAnalysis() { showChapter5Analysis(); }

// The single route from a group and index to a widget. Reading, marking and the Enter chain all
// use it, so an answer and its mark meet at the same box.
QLineEdit *Form50::textBox(int group, int index) const { return chapter5Box<QLineEdit *>(*this, group, index); }

Chapter5Answers Form50::typedAnswers() const
{
    return typedAnswersOf<Chapter5Answers>(kChapter5Boxes,
                                           [this](int group, int index) { return textBox(group, index); });
}

// Scores the typed answers against paper_ and repacks the result for the base window. The point
// lists are filled from 1 upwards but stored from 0, so entry 0 is question 1 or area 1.
PaperScore Form50::score()
{
    const Chapter5Score score = scoreChapter5Paper(paper_, typedAnswers());
    PaperScore result;
    // Only the drawn proof variant's box is on the paper.
    addBoxMarks(
        result, kChapter5Boxes, score.marks, [this](int group, int index) { return textBox(group, index); },
        [this](int group, int index) { return group != 3 || index == paper_.variant; });
    for (int q = 1; q <= 18; ++q)
        result.questionPoints.push_back(score.points(q));
    for (int area = 1; area <= kChapter5AreaCount; ++area)
        result.areaPoints.push_back(score.areas(area));
    // Seven areas go into the six record columns: areas 1 to 5 as they are, then 6 and 7 added
    // together. Full marks there give 10 + 5 = 15. The order must match the columns set up in
    // chapter5Design().
    result.recordPoints.assign(result.areaPoints.begin(), result.areaPoints.begin() + 5);
    result.recordPoints.push_back(score.areas(6) + score.areas(7));
    result.total = score.total;
    return result;
}

} // namespace exams
