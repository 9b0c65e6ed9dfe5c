/*
 * Entries of the vector questions exist only as caption text: the draw functions write them, the
 * determinant functions read them back, and both marking and model answers start from that
 * determinant. The two vector kinds share one marking routine and one answer routine, which must
 * keep the same meaning for the two boxes. The picture question has no determinant; its answer
 * follows from the picture number alone. The member functions at the end only forward to the free
 * functions.
 */
#include "exams/kinds/chapter1/geometry.h"

#include "arith/numeric.h"
#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/text.h"

#include <cstdlib>

namespace exams::kinds {

using namespace draw;

namespace {

long long captionValue(const QString &caption)
{
    return arith::NumericRounded(platform::trimSpaces(caption).toStdString());
}
int factor() { return uniform(5, 1); }

// The two boxes of a vectors question: whether the determinant is 0 (1 yes, 0 no;
// 2 points) and its absolute value (3 points).
int scoreDeterminantBoxes(long long d, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks)
{
    int points = 0;
    const auto first = typedValue(typed[0]);
    // The test on first keeps an unreadable or empty box from counting as a 0 when the vectors are
    // independent.
    const bool dependent = first && (d == 0 ? *first == 1 : *first == 0);
    marks[0] = markFor(dependent);
    if (dependent)
        points += 2;
    // The size is marked whatever the first box holds, and against the absolute value. With d =
    // -6, "0" and "6" earn 5 points, while "0" and "-6" earn 2.
    const bool size = valueEquals(typed[1], std::llabs(d));
    marks[1] = markFor(size);
    if (size)
        points += 3;
    return points;
}

} // namespace

PlaneVectorsQuestion drawPlaneVectors()
{
    PlaneVectorsQuestion q;
    for (int k = 0; k <= 3; ++k)
        q.Labch1t16(k) = integerText(entry());
    if (platform::Rnd() < 0.4) {
        const int k = factor();
        // Beta becomes k times alpha, which forces a zero determinant: alpha (2, 3) with k = 4
        // gives beta (8, 12), and 2*12 - 3*8 = 0. It reads captions 0 and 1, so the loop above
        // must have filled them.
        q.Labch1t16(2) = integerText(captionValue(q.Labch1t16(0)) * k);
        q.Labch1t16(3) = integerText(captionValue(q.Labch1t16(1)) * k);
    }
    return q;
}

long long planeVectorsDeterminant(const PlaneVectorsQuestion &q)
{
    return captionValue(q.Labch1t16(0)) * captionValue(q.Labch1t16(3))
           - captionValue(q.Labch1t16(1)) * captionValue(q.Labch1t16(2));
}

int scorePlaneVectors(const PlaneVectorsQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks)
{
    return scoreDeterminantBoxes(planeVectorsDeterminant(q), typed, marks);
}

SpaceVectorsQuestion drawSpaceVectors()
{
    SpaceVectorsQuestion q;
    for (int k = 0; k <= 8; ++k)
        q.Labch1t17(k) = integerText(entry());
    if (platform::Rnd() < 0.4) {
        const int p = factor();
        const int r = -factor();
        // The third row becomes a combination of the first two, so the determinant is 0. Rows (1,
        // 0, 2) and (0, 1, 1) with p = 2 and r = -3 give (2, -3, 1).
        for (int j = 0; j <= 2; ++j)
            q.Labch1t17(6 + j) = integerText(captionValue(q.Labch1t17(j)) * p + captionValue(q.Labch1t17(3 + j)) * r);
    }
    return q;
}

long long spaceVectorsDeterminant(const SpaceVectorsQuestion &q)
{
    // Row i and column j count from 0, so a(2, 0) reads caption 6.
    auto a = [&](int i, int j) { return captionValue(q.Labch1t17(3 * i + j)); };
    return a(0, 0) * a(1, 1) * a(2, 2) + a(0, 1) * a(1, 2) * a(2, 0) + a(0, 2) * a(1, 0) * a(2, 1)
           - a(0, 2) * a(1, 1) * a(2, 0) - a(0, 1) * a(1, 0) * a(2, 2) - a(0, 0) * a(1, 2) * a(2, 1);
}

int scoreSpaceVectors(const SpaceVectorsQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks)
{
    return scoreDeterminantBoxes(spaceVectorsDeterminant(q), typed, marks);
}

PlanesPictureQuestion drawPlanesPicture() { return {uniform(8, 1)}; }

int planesPictureAnswer(const PlanesPictureQuestion &q) { return q.PictureJHT == 2 || q.PictureJHT == 6 ? 0 : 1; }

int scorePlanesPicture(const PlanesPictureQuestion &q, const QString &typed, BoxMark &mark)
{
    const bool right = valueEquals(typed, planesPictureAnswer(q));
    mark = markFor(right);
    return right ? 5 : 0;
}

namespace {
// Whether the vectors are dependent (1 when the determinant is 0), then its size.
void determinantAnswer(long long d, std::span<QString, 2> typed)
{
    typed[0] = d == 0 ? QStringLiteral("1") : QStringLiteral("0");
    // Without the sign, as scoreDeterminantBoxes expects it: d = -6 fills "0" and "6".
    typed[1] = integerText(d < 0 ? -d : d);
}
} // namespace

int PlaneVectorsQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return scorePlaneVectors(*this, typed, marks);
}
void PlaneVectorsQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    determinantAnswer(planeVectorsDeterminant(*this), typed);
}

int SpaceVectorsQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return scoreSpaceVectors(*this, typed, marks);
}
void SpaceVectorsQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    determinantAnswer(spaceVectorsDeterminant(*this), typed);
}

int PlanesPictureQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    return scorePlanesPicture(*this, typed[0], marks[0]);
}
void PlanesPictureQuestion::rightAnswer(std::span<QString, 1> typed) const
{
    typed[0] = integerText(planesPictureAnswer(*this));
}

} // namespace exams::kinds
