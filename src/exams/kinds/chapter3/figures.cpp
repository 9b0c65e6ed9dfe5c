/*
 * Draws the planes, face and proof questions, scores typed boxes against them and writes out their
 * right answers. A draw fills a question struct that scoring and rightAnswer only read; a struct
 * whose picture, matrix or variant is still 0 earns no points. The member score functions forward
 * to the free scorers, and ProofQuestion::score first picks the drawn variant's boxes out of the
 * seven. Planes and faces are judged by comparing numbers, a proof by its order string and, in
 * variant 3, a matrix product in exact fractions. Matrix boxes run column by column, so code
 * working row by row has to translate.
 */
#include "exams/kinds/chapter3/figures.h"

#include "arith/fraction.h"
#include "arith/numeric.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/draw_helpers.h"
#include "platform/random.h"

#include <QStringList>
#include <QtCore/qnamespace.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace exams::kinds {

using draw::utf8;
using platform::RndInt;

namespace {

// The leading number of a typed box, read as every numeric box is; false when the box
// holds no number a double can hold (an empty box, "x", "1e-400" included).
bool leadingNumber(const QString &typed, double &value)
{
    // On failure value keeps what the caller put there, so callers must test the result before
    // using it.
    const std::optional<double> v = numberInBox(typed);
    if (v)
        value = *v;
    return v.has_value();
}

} // namespace

PlanesQuestion drawPlanes()
{
    PlanesQuestion q;
    q.picture = RndInt(8, 1);
    return q;
}

PlanesRanks planesRanks(int picture)
{
    // Pictures 1, 4, 5 and 8 have no common point, 2 and 6 a single one, 3 and 7 a common line. A
    // number outside 1..8 gives {0, 0}, which scorePlanes takes as no key at all.
    switch (picture) {
    case 1:
    case 4:
    case 5:
    case 8:
        return {2, 3};
    case 2:
    case 6:
        return {3, 3};
    case 3:
    case 7:
        return {2, 2};
    default:
        return {};
    }
}

int scorePlanes(const PlanesQuestion &q, std::span<const QString, 2> typed, std::span<BoxMark, 2> marks)
{
    const PlanesRanks key = planesRanks(q.picture);
    double a = 0, b = 0;
    // The test against 0 keeps a typed "0" from matching the empty key of a question that was
    // never drawn.
    const bool first = key.coefficient != 0 && leadingNumber(typed[0], a) && a == key.coefficient;
    const bool second = key.augmented != 0 && leadingNumber(typed[1], b) && b == key.augmented;
    marks[0] = markFor(first);
    marks[1] = markFor(second);
    return first && second ? 5 : first || second ? 2 : 0;
}

const int (&faceMatrices())[12][4]
{
    static const int table[12][4] = {{0, 1, 1, 0}, {1, 0, 0, -1}, {-1, 0, 0, 1},  {2, 0, 0, 1},
                                     {1, 0, 0, 2}, {2, 0, 0, 2},  {1, 1, 0, 1},   {1, -1, 0, 1},
                                     {1, 0, 1, 1}, {1, 0, -1, 1}, {-1, 0, 0, -1}, {0, -1, -1, 0}};
    return table;
}

FaceTransformQuestion drawFaceTransform()
{
    FaceTransformQuestion q;
    q.matrix = RndInt(12, 1);
    for (int i = 0; i < 4; ++i)
        q.entries(i) = faceMatrices()[q.matrix - 1][i];
    return q;
}

int scoreFaceTransform(const FaceTransformQuestion &q, std::span<const QString, 4> typed, std::span<BoxMark, 4> marks)
{
    // Box b holds row (b mod 2) + 1, column (b div 2) + 1.
    static const int entryOfBox[4] = {0, 2, 1, 3};
    // An undrawn question (matrix 0) starts as wrong, and once all is false the remaining boxes
    // are not even read.
    bool all = q.matrix != 0;
    for (int b = 0; b < 4; ++b) {
        double v = 0;
        // The result of leadingNumber matters here because v starts at 0: without it an empty box
        // would pass for a matrix entry that is 0.
        all = all && leadingNumber(typed[b], v) && v == q.entries(entryOfBox[b]);
    }
    // The four boxes share one mark, so a single wrong entry marks all of them wrong.
    for (BoxMark &mark : marks)
        mark = markFor(all);
    return all ? 5 : 0;
}

const FaceFigure &faceFigure()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and later calls cost nothing.
    static const FaceFigure figure = [] {
        FaceFigure f;
        const double step = 3.141592 / 180;
        // Both ends, 0 and 360 degrees, are included so that each curve closes on itself. The head
        // starts at (1000, 500) for k = 0 and ends within 0.001 of that point.
        for (int k = 0; k <= 360; ++k) {
            const double t = k * step;
            const double c = std::cos(t), s = std::sin(t);
            f.head.push_back({500 + 500 * c, 500 + 500 * s});
            f.mouth.push_back({500 + 125 * c, 250 + 62.5 * s});
            f.leftEye.push_back({375 + 62.5 * c, 700 + 40 * s});
            f.rightEye.push_back({625 + 62.5 * c, 700 + 40 * s});
        }
        f.eyeCentres[0] = {375, 700};
        f.eyeCentres[1] = {625, 700};
        f.nose[0] = {375, 400};
        f.nose[1] = {625, 400};
        f.nose[2] = {500, 625};
        f.brows[0] = {275, 850};
        f.brows[1] = {475, 800};
        f.brows[2] = {525, 800};
        f.brows[3] = {725, 850};
        return f;
    }();
    return figure;
}

FacePoint transformed(const FaceTransformQuestion &q, FacePoint p)
{
    // The entries are stored row by row. Matrix 1, {0, 1, 1, 0}, swaps the coordinates and takes
    // the brow end (275, 850) to (850, 275).
    return {q.entries(0) * p.x + q.entries(1) * p.y, q.entries(2) * p.x + q.entries(3) * p.y};
}

int proofStatementCount(int variant) { return variant == 3 ? 7 : 19; }

ProofQuestion drawProof()
{
    ProofQuestion q;
    const double r = platform::Rnd();
    // One random number decides the variant: 0.33 gives 1, 0.5 gives 2 and 0.67 already gives 3.
    q.variant = r < 0.34 ? 1 : r < 0.67 ? 2 : 3;
    const int n = proofStatementCount(q.variant);
    std::vector<int> pool;
    for (int k = 0; k < n; ++k)
        pool.push_back(k);
    int next = 1;
    // Each turn takes one statement out of the pool, so none repeats and entries 1..n form a
    // permutation of 0..n-1. Entries beyond n are not written, which is why readers must stop at
    // proofStatementCount.
    for (int i = n; i >= 1; --i) {
        const int j = RndInt(i, 1);
        q.ProofStatementOrder(next++) = pool[static_cast<std::size_t>(j - 1)];
        pool.erase(pool.begin() + (j - 1));
    }
    if (q.variant == 3) {
        // Edges neither parallel nor perpendicular: the figure is never a rectangle.
        int e1, e2, f1, f2;
        do {
            e1 = RndInt(4, 0);
            e2 = RndInt(4, 0);
            f1 = RndInt(4, 0);
            f2 = RndInt(4, 0);
        } while (e1 * f2 - f1 * e2 == 0 || e1 * f1 + e2 * f2 == 0);
        // The corners go round the parallelogram: P, P + e, P + e + f, P + f. Corner 2 minus
        // corner 1 is therefore e and corner 4 minus corner 1 is f, which scoreProof and
        // rightAnswer both rely on.
        const int x1 = RndInt(8, 1);
        const int y1 = RndInt(8, 1);
        const int corners[8] = {x1, y1, x1 + e1, y1 + e2, x1 + e1 + f1, y1 + e2 + f2, x1 + f1, y1 + f2};
        for (int i = 0; i < 8; ++i)
            q.Labch3T18_3(i + 1) = integerText(corners[i]);
        const bool rectangle = platform::Rnd() < 0.5;
        q.Labch3T18_3(9) = rectangle ? QStringLiteral("矩形") : QStringLiteral("边长为 1 的正方形");
        q.Labch3T18_3(0) = QStringLiteral("，并在实验七的实验区中验证您的结论。");
        // The digit in front records the target, 1 for the rectangle and 2 for the unit square.
        // scoreProof cuts it off before judging the order and reads it again to choose the matrix
        // test.
        q.ch3T18_3JD = (rectangle ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("#1,2,3,4,5,6,7#");
    }
    return q;
}

int scoreProof(const ProofQuestion &q, const ProofAnswers &typed, ProofMarks &marks)
{
    const int n = proofStatementCount(q.variant);
    const QString &keys = q.variant == 1 ? q.ch3T18_1JD : q.variant == 2 ? q.ch3T18_2JD : q.ch3T18_3JD.mid(1);
    const bool ordered =
        q.variant != 0
        && judgeProofOrder(typed.order, shownStatements(q.ProofStatementOrder, n), keys) == ProofOrderOutcome::Accepted;
    marks.order = markFor(ordered);
    if (q.variant != 3)
        return ordered ? 5 : 0;
    // The matrix is scored whatever the order box holds.
    int points = ordered ? 2 : 0;

    // The matrix: C = A E with E the edge vectors e and f as columns.
    auto corner = [&](int i) { return arith::NumericRounded(utf8(q.Labch3T18_3(i))); };
    const long long E[2][2] = {{corner(3) - corner(1), corner(7) - corner(1)},
                               {corner(4) - corner(2), corner(8) - corner(2)}};
    std::string A[2][2];
    bool fractions = true;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // The box index turns row i, column j into column order: a21 (i = 1, j = 0) is box 2.
            // One box that is not an exact fraction rules out the whole matrix.
            const QString reduced = exactFraction(typed.matrix(2 * j + i + 1));
            fractions = fractions && !reduced.isEmpty();
            A[i][j] = utf8(reduced);
        }
    bool accepted = false;
    if (fractions) {
        std::string C[2][2];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                C[i][j] = arith::FracAddMul(arith::FracMul(A[i][0], std::to_string(E[0][j])),
                                            arith::FracMul(A[i][1], std::to_string(E[1][j])), "1");
        const bool square = q.ch3T18_3JD.startsWith(QLatin1Char('2'));
        const bool offZero = C[0][1] == "0" && C[1][0] == "0";
        // C's columns are the images of e and f, so zeros off the diagonal put e on the x axis and
        // f on the y axis. The unit square needs C to be the identity, while a rectangle only
        // needs both side lengths to be nonzero and in range.
        accepted = square ? offZero && C[0][0] == "1" && C[1][1] == "1"
                          : offZero && C[0][0] != "0" && C[1][1] != "0" && !arith::FracOutOfRange(C[0][0])
                                && !arith::FracOutOfRange(C[1][1]);
    }
    for (int b = 1; b <= 4; ++b)
        marks.matrix(b) = markFor(accepted);
    return points + (accepted ? 3 : 0);
}

int PlanesQuestion::score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
{
    return scorePlanes(*this, typed, marks);
}

void PlanesQuestion::rightAnswer(std::span<QString, 2> typed) const
{
    const PlanesRanks ranks = planesRanks(picture);
    typed[0] = QString::number(ranks.coefficient);
    typed[1] = QString::number(ranks.augmented);
}

int FaceTransformQuestion::score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const
{
    return scoreFaceTransform(*this, typed, marks);
}

void FaceTransformQuestion::rightAnswer(std::span<QString, 4> typed) const
{
    typed[0] = QString::number(entries(0));
    typed[1] = QString::number(entries(2));
    typed[2] = QString::number(entries(1));
    typed[3] = QString::number(entries(3));
}

int ProofQuestion::score(std::span<const QString, 7> typed, std::span<BoxMark, 7> marks) const
{
    ProofAnswers answers;
    ProofMarks proofMarks;
    switch (variant) {
    case 1:
        answers.order = typed[0];
        break;
    case 2:
        answers.order = typed[1];
        break;
    case 3:
        answers.order = typed[2];
        for (int b = 1; b <= 4; ++b)
            answers.matrix(b) = typed[static_cast<std::size_t>(2 + b)];
        break;
    default:
        // With no variant drawn the marks are left untouched. The same holds below for the boxes
        // of the variants that were not drawn.
        return 0;
    }
    const int points = scoreProof(*this, answers, proofMarks);
    switch (variant) {
    case 1:
        marks[0] = proofMarks.order;
        break;
    case 2:
        marks[1] = proofMarks.order;
        break;
    default:
        marks[2] = proofMarks.order;
        for (int b = 1; b <= 4; ++b)
            marks[static_cast<std::size_t>(2 + b)] = proofMarks.matrix(b);
        break;
    }
    return points;
}

void ProofQuestion::rightAnswer(std::span<QString, 7> typed) const
{
    // The first accepted order, statements 1 to 7, by the numbers they are shown under.
    QStringList shown;
    // The outer loop runs over the statements and the inner one finds the number each is shown
    // under. If entry 5 holds 0, statement 1 is shown as number 5 and the answer begins with 5.
    for (int statement = 0; statement < 7; ++statement)
        for (int d = 1; d <= proofStatementCount(variant); ++d)
            if (ProofStatementOrder(d) == statement)
                shown << QString::number(d);
    const QString order = shown.join(QLatin1Char(','));
    if (variant == 1)
        typed[0] = order;
    else if (variant == 2)
        typed[1] = order;
    else if (variant == 3) {
        typed[2] = order;
        // A = E^-1 (columns e and f) maps the parallelogram onto the unit square, which
        // is also a rectangle.
        auto corner = [&](int i) { return Labch3T18_3(i).toLongLong(); };
        const long long e1 = corner(3) - corner(1), e2 = corner(4) - corner(2);
        const long long f1 = corner(7) - corner(1), f2 = corner(8) - corner(2);
        // drawProof rejects parallel edges, so the determinant is not 0. For e = (2, 1) and f =
        // (1, 3) it is 5, and the boxes become 3/5, -1/5, -1/5 and 2/5.
        const std::string det = std::to_string(e1 * f2 - f1 * e2);
        auto over = [&](long long v) {
            return QString::fromStdString(arith::FracReduce(std::to_string(v) + "/" + det));
        };
        typed[3] = over(f2);  // a11
        typed[4] = over(-e2); // a21
        typed[5] = over(-f1); // a12
        typed[6] = over(e1);  // a22
    }
}

} // namespace exams::kinds
