/*
 * Scores two figure questions against fixed answer tables. A draw stores just the figure number,
 * plus a subscript for the three vectors, and the expected answers are looked up from these again
 * whenever boxes are scored or filled in. Both questions have two 0/1 boxes, worth 2 and 3 points
 * and marked independently, so a wrong first box does not cost the second.
 */
#include "exams/kinds/chapter4/geometry.h"

#include "arith/numeric.h"
#include "platform/random.h"

namespace exams::kinds {

// Column 0 answers dependence, columns 1 to 3 whether α1 to α3 are representable: figure 3 gives
// 1, 0, 1, 1 because α1 lies off the common line of α2 and α3. An argument out of range gives -1,
// which is neither box value.
int geometryAnswer(int figure, int a)
{
    // Figure 1 coplanar, no two parallel; 2, 5 and 6 independent; 3 α2 ∥ α3; 4 all
    // on one line; 7 α1 ∥ α2; 8 α1 ∥ α3.
    static constexpr int table[8][4] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 1, 1},
                                        {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 0}, {1, 1, 0, 1}};
    return figure >= 1 && figure <= 8 && a >= 0 && a <= 3 ? table[figure - 1][a] : -1;
}

PlaneTripleFigure planeTripleAnswers(int figure)
{
    switch (figure) {
    case 2:
    case 6:
        return {1, 1};
    case 3:
    case 7:
        return {1, 0};
    // The remaining figures have no solution, so unique is 0 together with solvable; a number
    // outside 1..8 also lands here.
    default:
        return {0, 0};
    }
}

bool figureBoxRight(const QString &typed, int expected)
{
    const std::string t = typed.toStdString();
    return beginsWithNumber(t) && arith::NumericValue(t) == expected;
}

int VectorTripleFigureQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return markedPoints(figureBoxRight(typed[0], geometryAnswer(picture, 0)), 2, marks[0])
           + markedPoints(figureBoxRight(typed[1], geometryAnswer(picture, Labch4T16.toInt())), 3, marks[1]);
}

void VectorTripleFigureQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    typed[0] = QString::number(geometryAnswer(picture, 0));
    typed[1] = QString::number(geometryAnswer(picture, Labch4T16.toInt()));
}

VectorTripleFigureQuestion drawVectorTripleFigure()
{
    VectorTripleFigureQuestion q;
    // This discarded draw still advances the generator; removing it would change the figure and
    // subscript drawn after it.
    platform::Rnd();
    q.picture = platform::RndInt(8, 1);
    q.Labch4T16 = QString::number(platform::RndInt(3, 1));
    return q;
}

int PlaneTripleFigureQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    const PlaneTripleFigure expected = planeTripleAnswers(picture);
    return markedPoints(figureBoxRight(typed[0], expected.solvable), 2, marks[0])
           + markedPoints(figureBoxRight(typed[1], expected.unique), 3, marks[1]);
}

void PlaneTripleFigureQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    const PlaneTripleFigure expected = planeTripleAnswers(picture);
    typed[0] = QString::number(expected.solvable);
    typed[1] = QString::number(expected.unique);
}

PlaneTripleFigureQuestion drawPlaneTripleFigure()
{
    PlaneTripleFigureQuestion q;
    platform::Rnd();
    q.picture = platform::RndInt(8, 1);
    return q;
}

} // namespace exams::kinds
