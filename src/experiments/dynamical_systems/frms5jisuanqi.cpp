/*
 * Builds a calculator window that takes a 2x2 matrix in four cells and shows its eigenvalues and,
 * when they are real and distinct, its eigenvectors. The button reads the cells, has
 * calculateEigen work out the texts and fills the result labels. Each edit of a cell clears the
 * results, so a shown result belongs to the matrix above it.
 */
#include "experiments/dynamical_systems/frms5jisuanqi.h"

#include "experiments/area_widgets.h"
#include "experiments/dynamical_systems/dynamics_model.h"
#include "experiments/experiment_area.h"
#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace experiments {

Frms5jisuanqi::Frms5jisuanqi()
{
    setWindowTitle(QStringLiteral("计算器"));
    paintArea(this);
    setFixedSizeTwips(9570, 4935);

    captionLabel(this, QStringLiteral("<i>A</i> ="), 2800, 600);
    matrixBrackets(this, 3540, 280, 2760, 1100);
    // The indices run row by row, as readSystemMatrix expects: 0 and 1 are the upper row, 2 and 3
    // the lower.
    Text1.set(0, areaBox(this, 3720, 360, 1095, 375));
    Text1.set(1, areaBox(this, 5040, 360, 1095, 375));
    Text1.set(2, areaBox(this, 3720, 960, 1095, 375));
    Text1.set(3, areaBox(this, 5040, 960, 1095, 375));
    Command3 = areaButton(QStringLiteral("计算特征值和特征向量"), this, 2760, 1560, 3735, 495);
    cellHintLabel(this, 2760, 2160);

    // OLE1 and OLE3 group the fixed captions and brackets, so each part of the result can be shown
    // or hidden as one.
    OLE1 = new QWidget(this);
    platform::setGeometryTwips(OLE1, 2520, 2760, 6975, 495);
    captionLabel(OLE1, QStringLiteral("<i>λ</i><sub>1</sub> ="), 0, 100);
    captionLabel(OLE1, QStringLiteral("<i>λ</i><sub>2</sub> ="), 3000, 100);
    OLE3 = new QWidget(this);
    platform::setGeometryTwips(OLE3, 2520, 3480, 5895, 1095);
    captionLabel(OLE3, QStringLiteral("<i>v</i><sub>1</sub> ="), 0, 400);
    matrixBrackets(OLE3, 840, 40, 1815, 1020);
    captionLabel(OLE3, QStringLiteral("<i>v</i><sub>2</sub> ="), 3000, 400);
    matrixBrackets(OLE3, 3840, 40, 1815, 1020);

    Label1.set(0, resultLabel(this, 1200, 2880, 765, 300));
    Label1.set(1, resultLabel(this, 3240, 2880, 2055, 360));
    Label1.set(2, resultLabel(this, 6240, 2880, 2415, 360));
    Label1.set(3, resultLabel(this, 800, 3885, 1500, 300));
    Label1.set(4, resultLabel(this, 3480, 3600, 1575, 360));
    Label1.set(5, resultLabel(this, 3480, 4200, 1575, 360));
    Label1.set(6, resultLabel(this, 6480, 3600, 1575, 360));
    Label1.set(7, resultLabel(this, 6480, 4200, 1575, 360));
    // The labels are siblings of the two groups and lie over them, so they must be on top to be
    // seen. Hiding a group does not hide them, which is why clearResult also empties them.
    for (QLabel *label : Label1)
        label->raise();

    for (int index = 0; index <= 3; ++index) {
        connect(Text1(index), &QLineEdit::textChanged, this, [this, index] { Text1_Change(index); });
        // Return moves on to the next cell, and from the last one back to the first.
        connect(Text1(index), &QLineEdit::returnPressed, this, [this, index] { Text1((index + 1) % 4)->setFocus(); });
    }
    connect(Command3, &QPushButton::clicked, this, &Frms5jisuanqi::Command3_Click);
}

void Frms5jisuanqi::formLoad()
{
    for (QLineEdit *box : Text1)
        box->clear();
    // Needed besides the clearing above, because clearing an already empty box sends no
    // textChanged signal.
    clearResult();
}

void Frms5jisuanqi::clearResult()
{
    for (QLabel *label : Label1)
        label->clear();
    OLE1->hide();
    OLE3->hide();
}

void Frms5jisuanqi::Text1_Change(int) { clearResult(); }

void Frms5jisuanqi::Command3_Click()
{
    CellReader read;
    const SystemMatrix m =
        readSystemMatrix(read, {Text1(0)->text(), Text1(1)->text(), Text1(2)->text(), Text1(3)->text()});
    // Stops before the calculation when a cell was refused, so the result labels are left
    // untouched.
    if (refuseCell(read, Text1))
        return;
    const CalculatorResult r = calculateEigen(m);
    Label1(0)->setText(QStringLiteral("特征值"));
    Label1(1)->setText(r.lambda1);
    Label1(2)->setText(r.lambda2);
    OLE1->show();
    Label1(3)->setText(r.real ? QStringLiteral("特征向量") : QString());
    OLE3->setVisible(r.real);
    // Labels 4 and 5 take v1 and 6 and 7 take v2, upper component first. Without real eigenvectors
    // the components are empty texts, which leaves these labels blank.
    for (int k = 0; k < 4; ++k)
        Label1(4 + k)->setText(r.components[k]);
}

} // namespace experiments
