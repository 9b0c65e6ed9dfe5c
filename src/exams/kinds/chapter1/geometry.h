#pragma once
// The geometry questions of the determinant chapter: two plane vectors (collinear?
// the parallelogram's area), three space vectors (coplanar? the parallelepiped's
// volume) and a picture of three planes (do they meet in one point?). They keep no
// key: each scorer recomputes the answer from what the paper shows.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::kinds {

// Question 16: alpha = (0), (1); beta = (2), (3).
struct PlaneVectorsQuestion {
    platform::FixedArray<QString, 0, 3> Labch1t16;

    template <class V> void fields(V &v) const { v.data("Labch1t16", Labch1t16); }
    // Collinear (1 or 0), then the area.
    static constexpr int boxCount = 2;
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
PlaneVectorsQuestion drawPlaneVectors();
// The determinant with rows alpha and beta.
long long planeVectorsDeterminant(const PlaneVectorsQuestion &q);
// Ch1T16score: the first box 2 (1 collinear, 0 not), the area box 3.
int scorePlaneVectors(const PlaneVectorsQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks);

// Question 17: alpha1 = (0..2), alpha2 = (3..5), alpha3 = (6..8).
struct SpaceVectorsQuestion {
    platform::FixedArray<QString, 0, 8> Labch1t17;

    template <class V> void fields(V &v) const { v.data("Labch1t17", Labch1t17); }
    // Coplanar (1 or 0), then the volume.
    static constexpr int boxCount = 2;
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const;
};
SpaceVectorsQuestion drawSpaceVectors();
// The determinant with rows alpha1, alpha2, alpha3 (Sarrus's rule, exact).
long long spaceVectorsDeterminant(const SpaceVectorsQuestion &q);
// Ch1T17score: the first box 2 (1 coplanar, 0 not), the volume box 3.
int scoreSpaceVectors(const SpaceVectorsQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks);

// Question 18: which of the pictures PictureJHT(1..8) is shown.
struct PlanesPictureQuestion {
    int PictureJHT = 0;

    template <class V> void fields(V &v) const { v.data("PictureJHT", PictureJHT); }
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
PlanesPictureQuestion drawPlanesPicture();
// 0 when the planes of the picture meet in a single point (pictures 2 and 6), else 1.
int planesPictureAnswer(const PlanesPictureQuestion &q);
// Ch1T18score: 5 or 0.
int scorePlanesPicture(const PlanesPictureQuestion &q, const QString &typed, BoxMark &mark);

} // namespace exams::kinds
