#include "exams/chapter3/chapter3_paper.h"

#include "arith/fraction.h"

#include <array>

namespace exams {

QString chapter3AreaName(int area)
{
    static const char *const names[] = {"初等变换", "矩阵的秩", "方程组有解的条件", "初等变换的应用",
                                        "几何题和证明题"};
    if (area < 1 || area > kChapter3AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

int chapter3AreaOf(int q)
{
    static constexpr int areaOf[19] = {0, 1, 1, 1, 2, 3, 1, 3, 1, 2, 2, 4, 4, 4, 4, 4, 5, 5, 5};
    return q >= 1 && q <= 18 ? areaOf[q] : 0;
}

Chapter3Boxes chapter3Boxes(int q)
{
    static constexpr Chapter3Boxes boxes[16] = {{0, 0},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},
                                                {6, 1},  {7, 1},  {8, 9},  {17, 1}, {18, 1}, {19, 12},
                                                {31, 1}, {32, 9}, {41, 6}, {47, 12}};
    return q >= 1 && q <= 15 ? boxes[q] : Chapter3Boxes{};
}

template <class Kind> static void put(Chapter3Paper &paper, Kind kind) { static_cast<Kind &>(paper) = std::move(kind); }

void set3T1(Chapter3Paper &p) { put(p, kinds::drawElementaryOperations()); }
void set3T2(Chapter3Paper &p) { put(p, kinds::drawReducibleForm()); }
void set3T3(Chapter3Paper &p) { put(p, kinds::drawElementaryProduct()); }
void set3T4(Chapter3Paper &p) { put(p, kinds::drawMinorRank()); }
void set3T5(Chapter3Paper &p) { put(p, kinds::drawNonzeroSolution()); }
void set3T6(Chapter3Paper &p) { put(p, kinds::drawEquivalentRank()); }
void set3T7(Chapter3Paper &p) { put(p, kinds::drawSolvabilityCondition()); }
void set3T8(Chapter3Paper &p) { put(p, kinds::drawElementaryMatrix()); }
void set3T9(Chapter3Paper &p) { put(p, kinds::drawRankBound()); }
void set3T10(Chapter3Paper &p) { put(p, kinds::drawMinorCount()); }
void set3T11(Chapter3Paper &p) { put(p, kinds::drawReducedForm()); }
void set3T12(Chapter3Paper &p) { put(p, kinds::drawEchelonRank()); }
void set3T13(Chapter3Paper &p) { put(p, kinds::drawRowInverse()); }
void set3T14(Chapter3Paper &p) { put(p, kinds::drawRowMatrixEquation()); }
void set3T15(Chapter3Paper &p) { put(p, kinds::drawGeneralSolution()); }
void set3T16(Chapter3Paper &p) { put(p, kinds::drawPlanes()); }
void set3T17(Chapter3Paper &p) { put(p, kinds::drawFaceTransform()); }
void set3T18(Chapter3Paper &p) { put(p, kinds::drawProof()); }

void generateChapter3Questions(Chapter3Paper &paper)
{
    using Generator = void (*)(Chapter3Paper &);
    static constexpr Generator generators[] = {set3T1,  set3T2,  set3T3,  set3T4,  set3T5,  set3T6,
                                               set3T7,  set3T8,  set3T9,  set3T10, set3T11, set3T12,
                                               set3T13, set3T14, set3T15, set3T16, set3T17, set3T18};
    for (Generator generate : generators)
        generate(paper);
}

namespace {

template <std::size_t N> std::span<const QString, N> typedBoxes(const Chapter3Answers &a, int first)
{
    return std::span<const QString, N>(&a.TxtT2(first), N);
}
template <std::size_t N> std::span<BoxMark, N> boxMarks(Chapter3Marks &m, int first)
{
    return std::span<BoxMark, N>(&m.TxtT2(first), N);
}

} // namespace

int scoreChapter3Question(int q, const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    const auto &typed = answers.TxtT2;
    auto same = [&](const QString &key, int box, int points) {
        return kinds::scoreSameText(key, typed(box), points, marks.TxtT2(box));
    };
    switch (q) {
    case 1: return same(paper.LabT1Jd, 1, 3);
    case 2: return same(paper.LabT2Jd(3), 2, 3);
    case 3: return same(paper.LabT3Jd, 3, 3);
    case 4: return same(paper.LabT4Jd, 4, 3);
    case 5: return same(paper.LabT5Jd, 5, 3);
    case 6: return same(paper.LabT6Jd(0), 6, 5);
    case 7: return kinds::scoreSolvabilityCondition(paper, typed(7), marks.TxtT2(7));
    case 8: return kinds::scoreElementaryMatrix(paper, typedBoxes<9>(answers, 8), boxMarks<9>(marks, 8));
    case 9: return same(paper.LabT9Jd(0), 17, 5);
    case 10: return same(paper.LabT10Jd(0), 18, 5);
    case 11: return kinds::scoreReducedForm(paper, typedBoxes<12>(answers, 19), boxMarks<12>(marks, 19));
    case 12: return same(paper.LabTJd(20), 31, 9);
    case 13: return kinds::scoreRowInverse(paper, typedBoxes<9>(answers, 32), boxMarks<9>(marks, 32));
    case 14: return kinds::scoreRowMatrixEquation(paper, typedBoxes<6>(answers, 41), boxMarks<6>(marks, 41));
    case 15: return kinds::scoreGeneralSolution(paper, typedBoxes<12>(answers, 47), boxMarks<12>(marks, 47));
    default: return 0;
    }
}

int ch3T16score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    return kinds::scorePlanes(paper, std::span<const QString, 2>(&answers.Txtch3T16(0), 2),
                              std::span<BoxMark, 2>(&marks.Txtch3T16(0), 2));
}

int ch3T17score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    return kinds::scoreFaceTransform(paper, std::span<const QString, 4>(&answers.Txtch3T17(0), 4),
                                     std::span<BoxMark, 4>(&marks.Txtch3T17(0), 4));
}

int ch3T18score(const Chapter3Paper &paper, const Chapter3Answers &answers, Chapter3Marks &marks)
{
    kinds::ProofAnswers typed;
    kinds::ProofMarks proofMarks;
    switch (paper.variant) {
    case 1: typed.order = answers.TxtCh3T18_1; break;
    case 2: typed.order = answers.TxtCh3T18_2; break;
    case 3:
        typed.order = answers.TxtCh3T18_3(0);
        for (int b = 1; b <= 4; ++b)
            typed.matrix(b) = answers.TxtCh3T18_3(b);
        break;
    default: return 0;
    }
    const int points = kinds::scoreProof(paper, typed, proofMarks);
    switch (paper.variant) {
    case 1: marks.TxtCh3T18_1 = proofMarks.order; break;
    case 2: marks.TxtCh3T18_2 = proofMarks.order; break;
    default:
        marks.TxtCh3T18_3(0) = proofMarks.order;
        for (int b = 1; b <= 4; ++b)
            marks.TxtCh3T18_3(b) = proofMarks.matrix(b);
        break;
    }
    return points;
}

Chapter3Score scoreChapter3Paper(const Chapter3Paper &paper, const Chapter3Answers &answers)
{
    Chapter3Score score;
    for (int q = 1; q <= 15; ++q)
        score.points(q) = scoreChapter3Question(q, paper, answers, score.marks);
    score.points(16) = ch3T16score(paper, answers, score.marks);
    score.points(17) = ch3T17score(paper, answers, score.marks);
    score.points(18) = ch3T18score(paper, answers, score.marks);
    for (int q = 1; q <= 18; ++q) {
        score.total += score.points(q);
        score.areas(chapter3AreaOf(q)) += score.points(q);
    }
    return score;
}

Chapter3Answers chapter3RightAnswers(const Chapter3Paper &p)
{
    Chapter3Answers a;
    a.TxtT2(1) = p.LabT1Jd;
    a.TxtT2(2) = p.LabT2Jd(3);
    a.TxtT2(3) = p.LabT3Jd;
    a.TxtT2(4) = p.LabT4Jd;
    a.TxtT2(5) = p.LabT5Jd;
    a.TxtT2(6) = p.LabT6Jd(0);
    a.TxtT2(7) = p.acceptedForms.value(0);
    for (int i = 0; i < 9; ++i)
        a.TxtT2(8 + i) = p.LabT8Jd(i);
    a.TxtT2(17) = p.LabT9Jd(0);
    a.TxtT2(18) = p.LabT10Jd(0);
    for (int i = 0; i < 12; ++i)
        a.TxtT2(19 + i) = p.LabT11Jd(i);
    a.TxtT2(31) = p.LabTJd(20);
    for (int i = 0; i < 9; ++i)
        a.TxtT2(32 + i) = p.LabT13Jd(i);
    for (int i = 0; i < 6; ++i)
        a.TxtT2(41 + i) = p.LabT14Jd(i);
    for (int i = 0; i < 12; ++i)
        a.TxtT2(47 + i) = p.LabT15Jd(i);
    const kinds::PlanesRanks ranks = kinds::planesRanks(p.picture);
    a.Txtch3T16(0) = QString::number(ranks.coefficient);
    a.Txtch3T16(1) = QString::number(ranks.augmented);
    a.Txtch3T17(0) = QString::number(p.entries(0));
    a.Txtch3T17(1) = QString::number(p.entries(2));
    a.Txtch3T17(2) = QString::number(p.entries(1));
    a.Txtch3T17(3) = QString::number(p.entries(3));
    // The first accepted order, statements 1 to 7, by the numbers they are shown under.
    QStringList shown;
    for (int statement = 0; statement < 7; ++statement)
        for (int d = 1; d <= kinds::proofStatementCount(p.variant); ++d)
            if (p.ProofStatementOrder(d) == statement)
                shown << QString::number(d);
    const QString order = shown.join(QLatin1Char(','));
    if (p.variant == 1)
        a.TxtCh3T18_1 = order;
    else if (p.variant == 2)
        a.TxtCh3T18_2 = order;
    else if (p.variant == 3) {
        a.TxtCh3T18_3(0) = order;
        // A = E^-1 (columns e and f) maps the parallelogram onto the unit square, which
        // is also a rectangle.
        auto corner = [&](int i) { return p.Labch3T18_3(i).toLongLong(); };
        const long long e1 = corner(3) - corner(1), e2 = corner(4) - corner(2);
        const long long f1 = corner(7) - corner(1), f2 = corner(8) - corner(2);
        const std::string det = std::to_string(e1 * f2 - f1 * e2);
        auto over = [&](long long v) { return QString::fromStdString(arith::FracReduce(std::to_string(v) + "/" + det)); };
        a.TxtCh3T18_3(1) = over(f2);  // a11
        a.TxtCh3T18_3(2) = over(-e2); // a21
        a.TxtCh3T18_3(3) = over(-f1); // a12
        a.TxtCh3T18_3(4) = over(e1);  // a22
    }
    return a;
}

} // namespace exams
