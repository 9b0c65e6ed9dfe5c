#pragma once
// Chapter-5 computation questions 11 to 15: eigenvalues and eigenvectors, the
// unknowns of two similar matrices, a diagonalisation, a symmetric matrix from its
// eigen-data, and the range of a parameter that makes a quadratic form positive
// definite. Matrices are built backwards from their answers (A = P D P⁻¹ with an
// integer P of determinant ±1), so every key is an exact integer or fraction.
// Matrices are row by row.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <array>
#include <span>

namespace exams::kinds {

// A 3x3 integer matrix row by row.
using IntMatrix3 = std::array<long long, 9>;

long long determinant3(const IntMatrix3 &m);
// Three signed, pairwise distinct eigenvalues from -3..4 without 0, drawn as
// questions 11, 12, 13 and proof 1 draw them: three magnitudes 1..3, a sign pattern
// (one negated, all but one negated, or all negated), then equal values moved apart.
std::array<int, 3> drawSignedDiagonal();
// A matrix of entries trunc(7 r - 3), drawn again until its determinant is 1 or -1,
// so that its inverse is an integer matrix too.
IntMatrix3 drawUnimodular();
// P diag(d) P⁻¹ for a P of determinant ±1.
IntMatrix3 conjugatedDiagonal(const IntMatrix3 &p, const std::array<int, 3> &d);
// The inverse of a P of determinant ±1.
IntMatrix3 unimodularInverse(const IntMatrix3 &p);

// Question 11: "A: its eigenvalues and eigenvectors?"
struct EigenvectorQuestion {
    platform::FixedArray<QString, 0, 8> LabT21102; // A
    // (0..2) λ1, λ2, λ3; (3k..3k+2) the eigenvector of λk (column k of P), k = 1..3.
    platform::FixedArray<QString, 0, 11> LabT11Jd;

    // Three lines: an eigenvalue, then its eigenvector's three components. A typed
    // eigenvalue counts once per key value (1 point each); an eigenvector of its own
    // line's accepted eigenvalue earns 2 (never a zero or non-numeric vector).
    static constexpr int boxCount = 12;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21102", LabT21102);
        v.key("LabT11Jd", LabT11Jd);
    }
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const;
    void rightAnswer(std::span<QString, 12> typed) const;
};
EigenvectorQuestion drawEigenvector();
// The worked answer: A ("A1".."A9"), the characteristic polynomial factored
// ("polynomial": "|A - λE| = (2 - λ)(-1 - λ)(3 - λ)"), and for k = 1..3 the eigenvalue
// "lambdaK", the matrix A - λk E ("MK_1".."MK_9") whose null space is spanned by the
// eigenvector "pK" ("(1, 0, -1)ᵀ").
QHash<QString, QString> workedFields(const EigenvectorQuestion &question);

// Question 12: "A (with x) is similar to B = diag(…, y, …): x = ?, y = ?"
struct SimilarityQuestion {
    // (0..8) A with "x" at (2,2), (2,3) or (3,2); (9..11) d1, d2, d3, "y" at 9 or 10.
    platform::FixedArray<QString, 0, 11> LabT21202;
    platform::FixedArray<QString, 0, 1> LabT12Jd; // x, y

    // x, y trimmed: 5 each, both 9.
    static constexpr int boxCount = 2;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21202", LabT21202);
        v.key("LabT12Jd", LabT12Jd);
    }
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const;
    void rightAnswer(std::span<QString, 2> typed) const { copyTexts(LabT12Jd, typed); }
};
SimilarityQuestion drawSimilarity();
// Whether trace, second coefficient and determinant of A (with x at index s, 4, 5 or
// 7) equal to those of diag(d) (with y at d[t], t 0 or 1) determine x and y: the
// linear system they make has rank 2.
bool similarityDetermined(const IntMatrix3 &a, int s, const std::array<int, 3> &d, int t);
// The worked answer: A ("A1".."A9", "x" among them) and A - λE ("D1".."D9"), B - λE
// ("B1".."B9"), both characteristic polynomials expanded with x and y as letters
// ("polyA": "-λ³ + (x + 3)λ² - 5λ + 2x - 6", "polyB"), the three equations of their
// coefficients ("eq1" traces, "eq2" λ coefficients, "eq3" constant terms) and the keys
// ("solutionX": "x = 3", "solutionY": "y = -2").
QHash<QString, QString> workedFields(const SimilarityQuestion &question);

// Question 13: "A: P⁻¹ A P = B diagonal; P = ?, B = ?"
struct DiagonaliseQuestion {
    platform::FixedArray<QString, 1, 9> LabT21205; // A
    // (0..2) the diagonal of B; (3..11) P row by row.
    platform::FixedArray<QString, 0, 11> LabT13Jd;

    // P row by row (boxes 0..8), then the diagonal of B (9..11). Each eigenvalue box
    // that takes an unused key value earns 1; with all three, a P whose columns are
    // eigenvectors of the typed eigenvalues in order earns 6.
    static constexpr int boxCount = 12;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21205", LabT21205);
        v.key("LabT13Jd", LabT13Jd);
    }
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const;
    void rightAnswer(std::span<QString, 12> typed) const;
};
DiagonaliseQuestion drawDiagonalise();
// The worked answer: question 11's working on A with the key's eigenvalues and the
// columns of P as their eigenvectors ("A1".."A9", "polynomial", "lambdaK", "MK_1"..
// "MK_9", "pK"), then P ("P1".."P9") and the diagonal of B ("B1".."B9").
QHash<QString, QString> workedFields(const DiagonaliseQuestion &question);

// Question 14: "A symmetric, eigenvalues λ1, λ2, λ3, eigenvectors of λ1, λ2 given:
// A = ?"
struct SymmetricMatrixQuestion {
    // (1, 3, 4) the eigenvalues; (10..12), (13..15) the two eigenvectors.
    platform::FixedArray<QString, 0, 16> LabT21401;
    // (0..2) the eigenvalues, (3..11) the orthogonal Q, (12..20) A, row by row.
    platform::FixedArray<QString, 0, 20> LabT14Jd;
    int set = 0; // which of the three orthogonal matrices, 1..3

    // A row by row, trimmed: 9 only when all nine are right.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT21401", LabT21401);
        v.data("set", set);
        v.key("LabT14Jd", LabT14Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const;
};
SymmetricMatrixQuestion drawSymmetricMatrix();
// The worked answer: the eigenvalues ("lambda1".."lambda3"), the given eigenvectors
// ("xi1", "xi2": "(1, 2, 2)ᵀ"), the equations of the third one's orthogonality ("eq1",
// "eq2": "x + 2y + 2z = 0"), the third eigenvector in integers ("xi3"), the unit
// eigenvectors ("U1_1".."U3_3", vector k component i), Q ("Q1".."Q9"), Λ ("L1".."L9"),
// Qᵀ ("T1".."T9") and A ("M1".."M9"), row by row. "repeated" names the given eigenvalue
// that λ3 equals ("1" or "2"), empty when λ3 differs from both: then the third
// eigenvector is orthogonal to the given ones because the eigenvalues differ, else it
// is chosen so in the eigenvalue's plane of eigenvectors.
QHash<QString, QString> workedFields(const SymmetricMatrixQuestion &question);

// Question 15 and comprehensive template 45: the range of a for which the form of
// S (a in places (1,2) and (2,1)) is positive definite, by leading principal minors.
// Computed from the nine texts of the matrix alone; valid is false when they are
// not such a matrix (no paper drawn yet), and the key is then empty.
struct PositiveDefiniteWorking {
    bool valid = false;
    long long pq = 0, s2 = 0;         // the second minor S11 S22 - a², s2 = √(S11 S22)
    long long c2 = 0, c1 = 0, c0 = 0; // the third minor c2 a² + c1 a + c0
    QString smallerRoot, largerRoot;  // roots of the third minor, reduced
    QString lower, upper;             // the bounds of the range
    QString key;                      // lower "<a<" upper
};
PositiveDefiniteWorking positiveDefiniteWorking(std::span<const QString, 9> matrix);

struct PositiveDefiniteQuestion {
    // (0..8) the matrix with "a" at 1 and 3.
    platform::FixedArray<QString, 0, 9> LabT15Jd;
    // (32, 36, 39, 44, 46) the coefficient texts of x², y², z², xz, yz.
    platform::FixedArray<QString, 32, 46> LabT2902;

    // One box: blanks removed, the range exactly as the key writes it (9 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2902", LabT2902);
        v.key("LabT15Jd", LabT15Jd);
        v.key("range", key());
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = key(); }
    std::span<const QString, 9> matrix() const { return std::span<const QString, 9>(&LabT15Jd(0), 9); }
    QString key() const { return positiveDefiniteWorking(matrix()).key; }
};
PositiveDefiniteQuestion drawPositiveDefinite();
// The worked answer of a drawn matrix: the matrix ("S1".."S9"), the leading minors
// ("minor1": "6 > 0", "minor2": "-a² + 36", "minor3": "-a² - 2a + 24"), the ranges they
// give ("range2": "-6 < a < 6", "range3": "-6 < a < 4"), the range of the answer
// ("range": "-6 < a < 4") and the key ("key": "-6<a<4"). Empty when the question holds
// no drawn matrix.
QHash<QString, QString> workedFields(const PositiveDefiniteQuestion &question);

} // namespace exams::kinds
