/*
 * Solves for x and y by comparing two equal 2x3 matrices cell by cell. fill copies the twelve
 * entries, notes where the letters stand, then colours each letter together with the cell facing
 * it and reads the answer from that facing cell.
 */
#include "exams/chapter2/answers/question6.h"

#include "exams/chapter2/answers/answers_common.h"

namespace exams {

namespace {
const QColor White(255, 255, 255);
const QColor XPair(200, 200, 200); // x and the cell facing it
const QColor YPair(200, 200, 100); // y and the cell facing it

// A label paints its own background only with auto-fill on; the palette is copied first so that
// its other colours stay as they were.
void setBackground(QLabel *cell, const QColor &colour)
{
    cell->setAutoFillBackground(true);
    QPalette pal = cell->palette();
    pal.setColor(QPalette::Window, colour);
    cell->setPalette(pal);
}
} // namespace

Frm2T6::Frm2T6() : WorkedAnswer(6, 10995, 3525)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q06.html"), 240, 180, 10515, 1860);
    const double lefts[] = {3360, 3840, 4320, 5430, 5910, 6390};
    for (int i = 0; i < 12; ++i) {
        // Each matrix takes six cells, row by row: i = 7 is matrix 1, within 1, so left 5910, top
        // 2190.
        const int matrix = i / 6, within = i % 6;
        const double top = (within < 3 ? 2160 : 2565) + (matrix == 1 ? 30 : 0);
        Label6.set(i, makeCell(lefts[matrix * 3 + within % 3], top));
    }
    makeBrackets(3210, 4635, 2160, 2565);
    Label1.set(8, makeLabel(QStringLiteral(" = "), 4920, 2370));
    makeBrackets(5280, 6705, 2190, 2595);
    makeLabel(QStringLiteral("因此，x = "), 1080, 3120);
    Label1.set(10, makeLabel(QString(), 2280, 3120));
    makeLabel(QStringLiteral("，y = "), 2880, 3120);
    Label1.set(12, makeLabel(QString(), 3600, 3120));
}

void Frm2T6::fill(const kinds::MatrixEqualityQuestion &question)
{
    int ix = -1, iy = -1;
    for (int i = 0; i < 12; ++i) {
        Label6(i)->setText(question.LabT2602(i));
        setBackground(Label6(i), White);
        if (question.LabT2602(i) == QLatin1String("x"))
            ix = i;
        if (question.LabT2602(i) == QLatin1String("y"))
            iy = i;
    }
    // x stands in the first matrix and y in the second; each faces the cell at the
    // same place in the other matrix.
    if (ix >= 0 && ix < 6) {
        // Colouring waits until the loop is over, because the loop would paint the facing cell
        // white again: x in cell 2 faces cell 8, which comes later.
        setBackground(Label6(ix), XPair);
        setBackground(Label6(ix + 6), XPair);
        setCaption(Label1(10), Label6(ix + 6)->text());
    }
    // This also rules out -1, the value left when no y was found, and keeps iy - 6 within the
    // first matrix.
    if (iy >= 6) {
        setBackground(Label6(iy), YPair);
        setBackground(Label6(iy - 6), YPair);
        setCaption(Label1(12), Label6(iy - 6)->text());
    }
}

} // namespace exams
