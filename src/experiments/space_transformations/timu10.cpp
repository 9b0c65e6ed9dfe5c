/*
 * Builds a page of six missions, shows their drawn data and grades the answers, leaving the
 * mathematics to the missions model. The constructor lays out labels and boxes down the page along
 * a running y and registers the boxes in tab order. generateTasks() stores a fresh draw in
 * missions and fills the labels from it; check() later compares the typed texts with that same
 * object, not with the labels. scoreTasks() turns the results into colours and a total. The count
 * typed in Text9 decides which factor grids accept input.
 */
#include "experiments/space_transformations/timu10.h"

#include "experiments/page_widgets.h"
#include "experiments/space_transformations/experiment.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "widgets/style.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace experiments::space {

namespace {

const QString Folder = QStringLiteral(":/content/experiments/timu10/");
constexpr double TextLeft = 720, TextWidth = 13900;
constexpr double GridColumn = CellColumn;

ExperimentPageDesign timu10Design()
{
    ExperimentPageDesign d;
    d.experiment = 10;
    d.caption = QStringLiteral("实验十 三维图形变换");
    d.thirdCaption = QStringLiteral("实验区");
    d.frameHeight = 41415;
    d.scrollOrigin = 975;
    d.scrollMax = 41415;
    d.scrollValueAtLoad = 0;
    return d;
}

// Green for right, red for wrong. Callers pass one result for a whole group, so all boxes of a
// grid take the same colour.
void mark(QWidget *box, bool right) { widgets::setBackColour(box, right ? QColor(0, 255, 0) : QColor(255, 0, 0)); }

// Copies the texts in row order, the order in which answerGrid() places the cells: t[5] is row 2,
// column 3.
Texts9 textsOf(const std::array<QLineEdit *, 9> &boxes)
{
    Texts9 t;
    for (std::size_t k = 0; k < 9; ++k)
        t[k] = boxes[k]->text();
    return t;
}

} // namespace

Timu10::Timu10() : ExperimentPage(timu10Design())
{
    widgets::setBackColour(Frame1, QColor(192, 192, 255));
    auto *title = new QLabel(QStringLiteral("实验十　三维图形变换"), Frame1);
    title->setFont(kaiFont(22, true));
    title->adjustSize();
    platform::moveTwips(title, 5400, 300);

    addDocument(Folder + QStringLiteral("intro.html"), TextLeft, 1200, TextWidth);

    // Mission 1: D and L, the answer A.
    double y = 6600;
    // The steps of y are fixed numbers, not measured from the documents: this text starts at 6600
    // and its boxes at 8100. A longer text needs a larger step here, and everything below moves
    // with it.
    addDocument(Folder + QStringLiteral("mission1.html"), TextLeft, y, TextWidth);
    y += 1500;
    addLabel(QStringLiteral("D ="), 1200, y + 450, 12, true);
    Label2 = labelGrid(2000, y);
    addLabel(QStringLiteral("L ="), 6000, y + 450, 12, true);
    Label3 = numberLabel(Frame1, 6700, y + 450, 735);
    addLabel(QStringLiteral("A ="), 8200, y + 450, 12, true);
    Text1 = answerGrid(9000, y);

    // Mission 2: the plane, the answer A.
    y += 2100;
    addDocument(Folder + QStringLiteral("mission2.html"), TextLeft, y, TextWidth);
    y += 1000;
    addLabel(QStringLiteral("坐标平面："), 1200, y + 450, 12, true);
    Label4 = numberLabel(Frame1, 2800, y + 450, 900);
    addLabel(QStringLiteral("A ="), 8200, y + 450, 12, true);
    Text2 = answerGrid(9000, y);

    // Mission 3: the shear D, the answer A.
    y += 2100;
    addDocument(Folder + QStringLiteral("mission3.html"), TextLeft, y, TextWidth);
    y += 1000;
    addLabel(QStringLiteral("D ="), 1200, y + 450, 12, true);
    Label5 = labelGrid(2000, y);
    addLabel(QStringLiteral("A ="), 8200, y + 450, 12, true);
    Text3 = answerGrid(9000, y);

    // Mission 4: the face's colour and the axis, the answer A.
    y += 2100;
    addDocument(Folder + QStringLiteral("mission4.html"), TextLeft, y, TextWidth);
    y += 1500;
    addLabel(QStringLiteral("面的颜色："), 1200, y + 150, 12, true);
    Label6 = numberLabel(Frame1, 2800, y + 150, 600);
    addLabel(QStringLiteral("坐标轴："), 1200, y + 750, 12, true);
    Label7 = numberLabel(Frame1, 2800, y + 750, 600);
    addLabel(QStringLiteral("A ="), 8200, y + 450, 12, true);
    Text4 = answerGrid(9000, y);

    // Mission 5: the image and the rank; the singular matrix and its image plane.
    y += 2100;
    addDocument(Folder + QStringLiteral("mission5.html"), TextLeft, y, TextWidth);
    y += 1500;
    addLabel(QStringLiteral("象为"), 1200, y, 12, true);
    Label8 = numberLabel(Frame1, 2000, y, 900);
    addLabel(QStringLiteral("时，R(A) ="), 3000, y, 12, true);
    Text5 = pageAnswerBox(Frame1, 4700, y, 735);
    y += 700;
    addLabel(QStringLiteral("奇异矩阵"), 1200, y + 450, 12, true);
    Label9 = labelGrid(2600, y);
    y += 1600;
    addLabel(QStringLiteral("象平面方程："), 1200, y, 12, true);
    // Text6 to Text8 are the coefficients of one equation and share one result in check(); the
    // rank in Text5 has a result of its own.
    Text6 = pageAnswerBox(Frame1, 3200, y, 735);
    addLabel(QStringLiteral("X +"), 4000, y, 12, true);
    Text7 = pageAnswerBox(Frame1, 4700, y, 735);
    addLabel(QStringLiteral("Y +"), 5500, y, 12, true);
    Text8 = pageAnswerBox(Frame1, 6200, y, 735);
    addLabel(QStringLiteral("Z = 0"), 7000, y, 12, true);

    // Mission 6: A, the count and the factor grids A1 to A4.
    y += 800;
    addDocument(Folder + QStringLiteral("mission6.html"), TextLeft, y, TextWidth);
    y += 1500;
    addLabel(QStringLiteral("A ="), 1200, y + 450, 12, true);
    Label10 = labelGrid(2000, y);
    addLabel(QStringLiteral("变换个数 k ="), 6400, y + 450, 12, true);
    Text9 = pageAnswerBox(Frame1, 8600, y + 450, 735);
    y += 1800;
    // Two grids to a row: f % 2 picks the left edge and f / 2 the row, so A4 (f = 3) stands at
    // left 8600, 1800 below A2.
    const double factorLefts[2] = {2000, 8600};
    for (int f = 0; f < 4; ++f) {
        const double left = factorLefts[f % 2];
        const double top = y + (f / 2) * 1800;
        addLabel(QStringLiteral("A%1 =").arg(f + 1), left - 1000, top + 450, 12, true);
        factorBoxes[std::size_t(f)] = answerGrid(left, top);
    }
    // Connected after the factor grids are filled, because the slot dereferences their boxes.
    connect(Text9, &QLineEdit::textChanged, this, &Timu10::Text9_Change);

    // The order here is the order of the Tab key: the four answer grids, Text5 to Text9, then the
    // factor grids, 4 × 9 + 5 + 4 × 9 = 77 boxes. The count comes just before the grids it
    // enables.
    std::vector<QLineEdit *> boxes;
    for (const auto *grid : {&Text1, &Text2, &Text3, &Text4})
        boxes.insert(boxes.end(), grid->begin(), grid->end());
    boxes.insert(boxes.end(), {Text5, Text6, Text7, Text8, Text9});
    for (const auto &grid : factorBoxes)
        boxes.insert(boxes.end(), grid.begin(), grid.end());
    // Links each box to the one before it, hence the start at 1. This has to precede the std::move
    // below, which gives the vector away.
    for (std::size_t k = 1; k < boxes.size(); ++k)
        setTabOrder(boxes[k - 1], boxes[k]);
    setAnswerBoxes(std::move(boxes));
}

// Places cell k in column k % 3 and row k / 3, so k = 5 lands in the third column of the second
// row. The checkers receive the texts in this order, so changing it would transpose the answers.
std::array<QLineEdit *, 9> Timu10::answerGrid(double left, double top)
{
    std::array<QLineEdit *, 9> grid{};
    for (int k = 0; k < 9; ++k)
        grid[std::size_t(k)] = pageAnswerBox(Frame1, left + (k % 3) * GridColumn, top + (k / 3) * CellRow);
    bracketCells(Frame1, left, top, 3, 3);
    return grid;
}

// Uses the same cell arithmetic as answerGrid(), so an index means the same matrix entry in a
// shown matrix and in a typed one.
std::array<QLabel *, 9> Timu10::labelGrid(double left, double top)
{
    std::array<QLabel *, 9> grid{};
    for (int k = 0; k < 9; ++k)
        grid[std::size_t(k)] = numberLabel(Frame1, left + (k % 3) * GridColumn, top + (k / 3) * CellRow);
    bracketCells(Frame1, left, top, 3, 3);
    return grid;
}

void Timu10::showTexts(const std::array<QLabel *, 9> &labels, const Texts9 &texts)
{
    for (std::size_t k = 0; k < 9; ++k)
        labels[k]->setText(texts[k]);
}

void Timu10::loadPage()
{
    // Mission 6's factor grids wait for a count.
    for (const auto &grid : factorBoxes)
        for (QLineEdit *box : grid) {
            box->setEnabled(false);
            widgets::setBackColour(box, greyColour());
        }
}

// An empty result leaves the grids as they are. With a result of 2, A1 and A2 become enabled and
// white, A3 and A4 disabled and grey. Texts already typed in a grid are kept when it is disabled.
void Timu10::Text9_Change()
{
    const std::optional<int> n = factorGridsEnabled(Text9->text());
    if (!n)
        return;
    for (int f = 0; f < 4; ++f)
        for (QLineEdit *box : factorBoxes[std::size_t(f)]) {
            box->setEnabled(f < *n);
            widgets::setBackColour(box, f < *n ? windowColour() : greyColour());
        }
}

void Timu10::generateTasks()
{
    // Boxes back to the window colour; whether the factor grids are enabled stays.
    for (const auto *grid :
         {&Text1, &Text2, &Text3, &Text4, &factorBoxes[0], &factorBoxes[1], &factorBoxes[2], &factorBoxes[3]})
        for (QLineEdit *box : *grid) {
            box->clear();
            widgets::setBackColour(box, windowColour());
        }
    // Clearing a filled Text9 runs Text9_Change() at once. The factor grids were painted in the
    // loop above, so any colours that slot sets for them are the ones that stay.
    for (QLineEdit *box : {Text5, Text6, Text7, Text8, Text9}) {
        box->clear();
        widgets::setBackColour(box, windowColour());
    }
    // The frame has seeded the generator once for this generation.
    const RandomSource rnd = [] { return platform::Rnd(); };
    // Replaces the whole draw before any label is set, so all labels below show data of one
    // generation.
    missions = generateMissions(rnd);
    showTexts(Label2, missions.m1.dataTexts());
    Label3->setText(numberText(missions.m1.edge));
    Label4->setText(missions.m2.planeText());
    showTexts(Label5, missions.m3.dataTexts());
    Label6->setText(missions.m4.colourText());
    Label7->setText(missions.m4.axisText());
    Label8->setText(missions.m5.imageText());
    showTexts(Label9, missions.m5.dataTexts());
    showTexts(Label10, missions.m6.productTexts());
}

// Reads the boxes and the stored draw without changing either or any colour, so it can be called
// at any time, not just on submission.
MissionResults Timu10::check() const
{
    MissionResults r;
    r.m1 = mission1_s(missions.m1, textsOf(Text1));
    r.m2 = mission2_s(missions.m2, textsOf(Text2));
    r.m3 = mission3_s(missions.m3, textsOf(Text3));
    r.m4 = mission4_s(missions.m4, textsOf(Text4));
    r.m5Rank = mission5RankRight(missions.m5, Text5->text());
    r.m5Plane = mission5PlaneRight(missions.m5, Text6->text(), Text7->text(), Text8->text());
    // All four grids are passed along with the count text, disabled ones included; the checker has
    // the count to tell which of them matter.
    r.m6 = mission6_s(
        missions.m6, Text9->text(),
        {textsOf(factorBoxes[0]), textsOf(factorBoxes[1]), textsOf(factorBoxes[2]), textsOf(factorBoxes[3])});
    return r;
}

// Calls check() once and uses that one result for both the colours and the returned total, so what
// the page shows agrees with the points.
int Timu10::scoreTasks()
{
    const MissionResults r = check();
    for (QLineEdit *box : Text1)
        mark(box, r.m1);
    for (QLineEdit *box : Text2)
        mark(box, r.m2);
    for (QLineEdit *box : Text3)
        mark(box, r.m3);
    for (QLineEdit *box : Text4)
        mark(box, r.m4);
    mark(Text5, r.m5Rank);
    for (QLineEdit *box : {Text6, Text7, Text8})
        mark(box, r.m5Plane);
    // Mission 6 marks the count and the grids it names; a count it cannot read marks all.
    mark(Text9, r.m6);
    const std::optional<int> n = mission6Count(Text9->text());
    // With a count of 2 just A1 and A2 are marked, and A3 and A4 keep their colour. The number
    // indexes factorBoxes directly, so it must not exceed 4.
    const int marked = n ? *n : 4;
    for (int f = 0; f < marked; ++f)
        for (QLineEdit *box : factorBoxes[std::size_t(f)])
            mark(box, r.m6);
    return r.total();
}

void Timu10::openWorkWindow() { platform::show<experiment>(); }

} // namespace experiments::space
