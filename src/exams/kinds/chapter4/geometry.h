#pragma once
// Chapter-4 geometry kinds, read from figures: three vectors of space drawn from the
// origin (dependent? is α_a a combination of the other two?) and the three planes of a
// system in three unknowns (is β a combination of the columns? uniquely?). Draws come
// from platform::Rnd() in a fixed order.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"

#include <QString>

#include <span>

namespace exams::kinds {

// The expected answers of the vector figures, GeometryAnswerTable(figure - 1, a): a = 0
// dependent (1) or not (0); a = 1..3 whether α_a is a combination of the other two.
int geometryAnswer(int figure, int a);

// Question 16: figure 1..8 of three vectors and the subscript a of the second box.
struct VectorTripleFigureQuestion {
    int picture = 0;   // the PictureJHT4T16 shown
    QString Labch4T16; // a: "1", "2" or "3"

    // Dependent (2 points), α_a representable (3 points), each 0 or 1.
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("PictureJHT4T16", picture);
        v.data("Labch4T16", Labch4T16);
        v.key("GeometryAnswerTable(0)", geometryAnswer(picture, 0));
        v.key("GeometryAnswerTable(a)", geometryAnswer(picture, Labch4T16.toInt()));
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
VectorTripleFigureQuestion drawVectorTripleFigure();

// Question 17: figure 1..8 of three planes.
struct PlaneTripleFigure {
    int solvable = 0, unique = 0;
};
PlaneTripleFigure planeTripleAnswers(int figure);
struct PlaneTripleFigureQuestion {
    int picture = 0; // the PictureJHT4T17 shown

    // Solvable (2 points), uniquely (3 points), each 0 or 1.
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("PictureJHT4T17", picture);
        v.key("solvable", planeTripleAnswers(picture).solvable);
        v.key("unique", planeTripleAnswers(picture).unique);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
PlaneTripleFigureQuestion drawPlaneTripleFigure();

// A 0/1 box: right when it begins with a number whose value is the expected one (a box
// of blanks or letters is not a right 0; "1.0" and "1x" read 1).
bool figureBoxRight(const QString &typed, int expected);

} // namespace exams::kinds
