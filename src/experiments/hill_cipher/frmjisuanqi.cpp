/*
 * Builds a window of four matrix calculators and recomputes results as the entries change. A box's
 * textChanged signal runs the handler of its area, which passes the cell texts to a CellReader for
 * the refusal line, computes on hill::Entry values and writes the result labels. Area 2 also
 * stores its matrix in A, which area 3 multiplies by, so a change to that matrix must run area 2
 * before area 3. Areas 1 and 4 share nothing with the others but the refusal line.
 */
#include "experiments/hill_cipher/frmjisuanqi.h"

#include "experiments/experiment_area.h"
#include "experiments/experiment_page.h"
#include "platform/picture.h"
#include "platform/twips.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QLabel>
#include <QLineEdit>

namespace experiments {

using hill::Entry;
using platform::setGeometryTwips;

namespace {
const QString Folder = QStringLiteral(":/content/experiments/frmjisuanqi/");

QLabel *resultCell(QWidget *parent)
{
    auto *l = new QLabel(QStringLiteral("0"), parent);
    l->setFont(songFont(11, true));
    l->setAlignment(Qt::AlignCenter);
    // A QLabel does not fill its background by default, so without this the box colour would not
    // show.
    l->setAutoFillBackground(true);
    widgets::setBackColour(l, boxColour());
    return l;
}

QLineEdit *entryBox(QWidget *parent)
{
    auto *b = new QLineEdit(QStringLiteral("0"), parent);
    b->setFont(songFont(11, true));
    b->setAlignment(Qt::AlignCenter);
    widgets::setBackColour(b, boxColour());
    return b;
}

// Cell size and gaps in twips: columns step by 660 + 60 = 720 and rows by 330 + 60 = 390. In a
// three-row matrix the middle row starts about 390 down, which is why the signs beside it are
// placed 480 to 520 below the top.
constexpr int CellW = 660, CellH = 330, GapX = 60, GapY = 60;

// A bracketed matrix of the given cells at (left, top) twips; returns its right edge.
double matrixAt(QWidget *parent, int rows, int cols, std::vector<QWidget *> cells, double left, double top)
{
    auto *grid = new widgets::BracketGrid(rows, cols, cells, parent, CellW, CellH, GapX, GapY);
    platform::moveTwips(grid, left, top);
    return left + platform::pixelsToTwips(grid->width());
}

QLabel *word(QWidget *parent, const QString &text, double left, double top)
{
    auto *l = new QLabel(text, parent);
    l->setFont(songFont(14, true));
    l->adjustSize();
    platform::moveTwips(l, left, top);
    return l;
}

// Left edge for the next item, 120 twips to the right of w. It reads the present geometry, so w
// must already have its final size and place.
double after(QWidget *w) { return platform::leftTwips(w) + platform::widthTwips(w) + 120; }
} // namespace

Frmjisuanqi::Frmjisuanqi()
{
    setWindowTitle(QStringLiteral("计算器"));
    paintArea(this);
    setFixedSizeTwips(14145, 8760);
    // Text1 0 to 3 hold K and 4 to 17 hold M, both row by row.
    for (int n = 0; n <= 17; ++n) {
        Text1.set(n, entryBox(this));
        connect(Text1(n), &QLineEdit::textChanged, this, [this] { MultiplyTwoBySeven(); });
    }
    // Text2 0 to 8 hold A, 9 to 20 hold N and 21 to 32 the matrix to be reduced. Text2_Change
    // picks its work by these bounds.
    for (int n = 0; n <= 32; ++n) {
        Text2.set(n, entryBox(this));
        connect(Text2(n), &QLineEdit::textChanged, this, [this, n] { Text2_Change(n); });
    }
    // Label1 0 to 13 show C, 14 the determinant, 15 to 23 the adjugate, 24 to 32 a copy of A, 33
    // to 44 P and 45 to 56 the residues.
    for (int n = 0; n <= 56; ++n)
        Label1.set(n, resultCell(this));
    Text3 = entryBox(this);
    // The text is set before the signal is connected: the handler writes to refusalLabel, which is
    // not created until the end of the constructor.
    Text3->setText(QStringLiteral("26"));
    connect(Text3, &QLineEdit::textChanged, this, &Frmjisuanqi::Text3_Change);
    // A modulus being retyped may pass through "" or "0"; it goes back to 26 only when the
    // student has finished, and meanwhile the residues stay empty.
    defaultWhenEditingEnds(Text3, QStringLiteral("26"), hill::modulusIsZero);

    auto cells = [](auto &array, int from, int count) {
        std::vector<QWidget *> v;
        for (int n = from; n < from + count; ++n)
            v.push_back(array(n));
        return v;
    };
    // Area 1: K (2×2) · M (2×7) = C.
    double top = 240;
    double x = matrixAt(this, 2, 2, cells(Text1, 0, 4), 240, top);
    x = matrixAt(this, 2, 7, cells(Text1, 4, 14), x + 60, top);
    QLabel *eq = word(this, QStringLiteral("="), x + 60, top + 200);
    matrixAt(this, 2, 7, cells(Label1, 0, 14), after(eq), top);

    // Area 2: A, |A| and A*.
    top = 1440;
    QLabel *name = word(this, QStringLiteral("A ="), 240, top + 520);
    x = matrixAt(this, 3, 3, cells(Text2, 0, 9), after(name), top);
    QWidget *detPicture = formulaPicture(Folder + QStringLiteral("det.svg"), this, x + 360, top + 480);
    setGeometryTwips(Label1(14), after(detPicture), top + 500, 900, CellH);
    QWidget *adj = formulaPicture(Folder + QStringLiteral("adj.svg"), this, after(Label1(14)) + 240, top + 480);
    matrixAt(this, 3, 3, cells(Label1, 15, 9), after(adj), top);

    // Area 3: A · N (3×4) = P.
    top = 3120;
    // The left factor is made of labels, not boxes: A is typed in area 2 and UpdateAdjugate copies
    // it here.
    x = matrixAt(this, 3, 3, cells(Label1, 24, 9), 240, top);
    x = matrixAt(this, 3, 4, cells(Text2, 9, 12), x + 60, top);
    eq = word(this, QStringLiteral("="), x + 60, top + 480);
    matrixAt(this, 3, 4, cells(Label1, 33, 12), after(eq), top);

    // Area 4: the residues modulo m.
    top = 4800;
    x = matrixAt(this, 3, 4, cells(Text2, 21, 12), 240, top);
    QLabel *mod = word(this, QStringLiteral("mod"), x + 120, top + 480);
    setGeometryTwips(Text3, after(mod), top + 480, 700, CellH + 60);
    eq = word(this, QStringLiteral("="), after(Text3), top + 480);
    matrixAt(this, 3, 4, cells(Label1, 45, 12), after(eq), top);

    auto *note = new QLabel(
        QStringLiteral("说明：改动任一输入框，结果随即更新。乘积、行列式与伴随矩阵不取模，取模请用第四部分。"), this);
    note->setFont(songFont(11));
    note->adjustSize();
    platform::moveTwips(note, 240, 6720);
    auto *hint =
        new QLabel(QStringLiteral("每格输入整数，也可输入分数（如 6/3）；不是整数的数按四舍六入五成双取整。"), this);
    hint->setFont(songFont(11));
    hint->adjustSize();
    platform::moveTwips(hint, 240, 7080);
    refusalLabel = new QLabel(this);
    refusalLabel->setFont(songFont(11, true));
    setTextColour(refusalLabel, QColor(200, 0, 0));
    platform::setGeometryTwips(refusalLabel, 240, 7560, 13600, 360);
}

// Each area replaces its own slot, with an empty message when its cells read. Keeping four slots
// means that clearing area 0's refusal brings up one still standing in area 2 instead of losing
// it.
void Frmjisuanqi::setRefusal(int area, const QString &message)
{
    refusals_[std::size_t(area)] = message;
    QString first;
    for (const QString &m : refusals_)
        if (first.isEmpty())
            first = m;
    refusalLabel->setText(first);
}

void Frmjisuanqi::formLoad() { ResetCalculator(); }

// Boxes go first, because a box whose text really changes runs its handler and rewrites labels;
// the label loop then has the last word. Boxes already at "0" emit no signal.
void Frmjisuanqi::ResetCalculator()
{
    for (int n = 0; n <= 17; ++n)
        Text1(n)->setText(QStringLiteral("0"));
    for (int n = 0; n <= 20; ++n)
        Text2(n)->setText(QStringLiteral("0"));
    for (int n = 0; n <= 56; ++n)
        Label1(n)->setText(QStringLiteral("0"));
}

void Frmjisuanqi::MultiplyTwoBySeven()
{
    CellReader read;
    for (int k = 0; k < 4; ++k)
        read(Text1(k)->text(), cellName(QStringLiteral("第一部分左边矩阵的"), k / 2 + 1, k % 2 + 1));
    for (int k = 0; k < 14; ++k)
        read(Text1(4 + k)->text(), cellName(QStringLiteral("第一部分右边矩阵的"), k / 7 + 1, k % 7 + 1));
    setRefusal(0, read.message());
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 7; ++j) {
            Entry c = 0;
            // Row i of K starts at 2i and row k of M at 4 + 7k. For i = 1, j = 2 the sum is
            // Text1(2)·Text1(6) + Text1(3)·Text1(13), shown in Label1(9).
            for (int k = 0; k < 2; ++k)
                c = hill::add(c, hill::mul(hill::entryValue(Text1(2 * i + k)->text()),
                                           hill::entryValue(Text1(4 + 7 * k + j)->text())));
            Label1(7 * i + j)->setText(hill::entryText(c));
        }
}

void Frmjisuanqi::UpdateAdjugate()
{
    CellReader read;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            read(Text2(3 * i + j)->text(), cellName(QStringLiteral("矩阵 A 的"), i + 1, j + 1));
            A[i][j] = hill::entryValue(Text2(3 * i + j)->text());
            Label1(24 + 3 * i + j)->setText(hill::entryText(A[i][j]));
        }
    using hill::mul, hill::sub, hill::add;
    auto m3 = [](Entry a, Entry b, Entry c) { return mul(mul(a, b), c); };
    const auto &a = A;
    // Sum of the three falling diagonals less the three rising ones. For A with rows 2 1 0, 0 1 3
    // and 1 0 1 the products are 3 + 2 + 0 − 0 − 0 − 0 = 5.
    const Entry det = sub(
        sub(sub(add(add(m3(a[0][1], a[1][2], a[2][0]), m3(a[0][0], a[1][1], a[2][2])), m3(a[0][2], a[1][0], a[2][1])),
                m3(a[0][2], a[1][1], a[2][0])),
            m3(a[0][1], a[1][0], a[2][2])),
        m3(a[0][0], a[1][2], a[2][1]));
    auto cof = [&](int r1, int c1, int r2, int c2, int r3, int c3, int r4, int c4) {
        return sub(mul(a[r1][c1], a[r2][c2]), mul(a[r3][c3], a[r4][c4]));
    };
    // The adjugate row by row, that is, the cofactors transposed; the odd places swap the two
    // products instead of negating. For the matrix with rows 2 1 0, 0 1 3 and 1 0 1 the first
    // column is 1, 3, −1, and the first row of A times it gives 2 + 3 + 0 = 5, the determinant.
    const Entry adj[9] = {
        cof(1, 1, 2, 2, 1, 2, 2, 1), cof(0, 2, 2, 1, 0, 1, 2, 2), cof(0, 1, 1, 2, 0, 2, 1, 1),
        cof(1, 2, 2, 0, 1, 0, 2, 2), cof(0, 0, 2, 2, 0, 2, 2, 0), cof(0, 2, 1, 0, 0, 0, 1, 2),
        cof(1, 0, 2, 1, 1, 1, 2, 0), cof(0, 1, 2, 0, 0, 0, 2, 1), cof(0, 0, 1, 1, 0, 1, 1, 0),
    };
    Label1(14)->setText(hill::entryText(det));
    for (int k = 0; k < 9; ++k)
        Label1(15 + k)->setText(hill::entryText(adj[k]));
    setRefusal(1, read.message());
}

// Takes the left factor from the member A, not from the boxes, so UpdateAdjugate must have stored
// a changed A before this runs.
void Frmjisuanqi::MultiplyThreeByFour()
{
    CellReader read;
    for (int k = 0; k < 12; ++k)
        read(Text2(9 + k)->text(), cellName(QStringLiteral("第三部分右边矩阵的"), k / 4 + 1, k % 4 + 1));
    setRefusal(2, read.message());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            Entry p = 0;
            for (int k = 0; k < 3; ++k)
                p = hill::add(p, hill::mul(A[i][k], hill::entryValue(Text2(9 + 4 * k + j)->text())));
            Label1(33 + 4 * i + j)->setText(hill::entryText(p));
        }
}

void Frmjisuanqi::ReduceModulo()
{
    CellReader read;
    for (int k = 0; k < 12; ++k)
        read(Text2(21 + k)->text(), cellName(QStringLiteral("第四部分矩阵的"), k / 4 + 1, k % 4 + 1));
    read(Text3->text(), QStringLiteral("模数"));
    setRefusal(3, read.message());
    const Entry m = hill::modulusValue(Text3->text());
    for (int n = 21; n <= 32; ++n) {
        // Without a modulus, as while it is being retyped, the residues are set to an empty Entry;
        // the test also guards the dereference of m. The offset 24 maps boxes 21 to 32 to labels
        // 45 to 56.
        const Entry r = m ? hill::residue(hill::entryValue(Text2(n)->text()), *m) : Entry();
        Label1(n + 24)->setText(hill::entryText(r));
    }
}

// UpdateAdjugate comes before the product because it refreshes A. A change in box 4 thus updates
// the determinant, the adjugate and P, while one in box 12 touches P alone.
void Frmjisuanqi::Text2_Change(int n)
{
    if (n <= 8)
        UpdateAdjugate();
    MultiplyThreeByFour();
    if (n >= 21)
        ReduceModulo();
}

void Frmjisuanqi::Text3_Change() { ReduceModulo(); }

} // namespace experiments
