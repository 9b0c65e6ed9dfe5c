#include "exams/chapter1/chapter1_paper.h"

#include "exams/kinds/chapter1/number_answers.h"
#include "exams/kinds/number_text.h"
#include "platform/text.h"

namespace exams {

using kinds::markFor;
using kinds::trimBlanks;

long long Chapter1Paper::Ch1Keys(int k) const
{
    switch (k) {
    case 1: return q1.key;
    case 2: return q2.key;
    case 3: return q3.key;
    case 4: return q4.key;
    case 5: return q5.key;
    case 6: return q6.key;
    case 7: return q7.key;
    case 8: return q8.key;
    case 9: return q9.key;
    case 10: return q11.key;
    case 14: return q13.degreeKey;
    case 15: return q13.coefficientKey;
    default: return 0;
    }
}

std::vector<int> chapter1Boxes(int q)
{
    switch (q) {
    case 1: return {6};
    case 2: return {7};
    case 3: return {8};
    case 4: return {9};
    case 5: return {10};
    case 6: return {5};
    case 7: return {11};
    case 8: return {12};
    case 9: return {13};
    case 10: return {19};
    case 11: return {1};
    case 12: return {14, 15, 16};
    case 13: return {17, 18};
    case 14: return {20};
    case 15: return {21, 22, 23};
    default: return {};
    }
}

int chapter1Slot(int q)
{
    switch (q) {
    case 10: return 13;
    case 11: return 10;
    case 12: return 11;
    case 13: return 12;
    default: return q;
    }
}

QString chapter1AreaName(int area)
{
    static const char *const names[] = {"排列", "行列式定义", "行列式性质", "代数余子式", "行列式计算", "克拉默法则", "应用"};
    if (area < 1 || area > kChapter1AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

platform::FixedArray<int, 1, 7> chapter1AreaPoints(const platform::FixedArray<int, 1, 18> &s)
{
    platform::FixedArray<int, 1, 7> areas;
    areas(1) = s(1) + s(6);
    areas(2) = s(2) + s(7) + s(8) + s(12);
    areas(3) = s(3) + s(5);
    areas(4) = s(9) + s(14);
    areas(5) = s(10) + s(13);
    areas(6) = s(4) + s(11) + s(15);
    areas(7) = s(16) + s(17) + s(18);
    return areas;
}

void set1(Chapter1Paper &p) { p.q1 = kinds::drawPermutationParity(); }
void set2(Chapter1Paper &p) { p.q2 = kinds::drawDiagonalRule(); }
void set3(Chapter1Paper &p) { p.q3 = kinds::drawCofactorSum(); }
void set4(Chapter1Paper &p) { p.q4 = kinds::drawHomogeneousSystem(); }
void set5(Chapter1Paper &p) { p.q5 = kinds::drawRowColumnOperation(); }
void set6(Chapter1Paper &p) { p.q6 = kinds::drawInversionCount(); }
void set7(Chapter1Paper &p) { p.q7 = kinds::drawTermCount(); }
void set8(Chapter1Paper &p) { p.q8 = kinds::drawTermSign(); }
void set9(Chapter1Paper &p) { p.q9 = kinds::drawCofactor(); }
void set10(Chapter1Paper &p) { p.q10 = kinds::drawEqualEntries(); }
void set11(Chapter1Paper &p) { p.q11 = kinds::drawDeterminantExpansion(); }
void set12(Chapter1Paper &p) { p.q12 = kinds::drawCramerSystem(); }
void set13(Chapter1Paper &p) { p.q13 = kinds::drawPolynomialDegree(); }
void set14(Chapter1Paper &p) { p.q14 = kinds::drawMinorSum(); }
void set15(Chapter1Paper &p) { p.q15 = kinds::drawEigenvalueSystem(); }
void set16(Chapter1Paper &p) { p.q16 = kinds::drawPlaneVectors(); }
void set17(Chapter1Paper &p) { p.q17 = kinds::drawSpaceVectors(); }
void set18(Chapter1Paper &p) { p.q18 = kinds::drawPlanesPicture(); }

void generateChapter1Questions(Chapter1Paper &paper)
{
    paper = Chapter1Paper{};
    set1(paper);
    set2(paper);
    set3(paper);
    set4(paper);
    set5(paper);
    set6(paper);
    set7(paper);
    set8(paper);
    set9(paper);
    set10(paper);
    set11(paper);
    set12(paper);
    set13(paper);
    set14(paper);
    set15(paper);
    set16(paper);
    set17(paper);
    set18(paper);
}

int scoreChapter1Question(int q, const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    const auto &t = answers.Text;
    auto one = [&](int box, bool right, int points) {
        marks.Text(box) = markFor(right);
        return right ? points : 0;
    };
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        const int box = chapter1Boxes(q)[0];
        return one(box, kinds::truthEquals(t(box), paper.Ch1Keys(q)), 3);
    }
    case 6:
        return one(5, kinds::valueEquals(t(5), paper.Ch1Keys(6)), 5);
    case 7: {
        const bool written = trimBlanks(t(11)) == platform::trimSpaces(paper.q7.Label62) + QLatin1Char('!');
        return one(11, kinds::valueEquals(t(11), paper.Ch1Keys(7)) || written, 5);
    }
    case 8:
        return one(12, trimBlanks(t(12)) == (paper.Ch1Keys(8) == 1 ? QLatin1String("+") : QLatin1String("-")), 5);
    case 9:
        return one(13, kinds::valueEquals(t(13), paper.Ch1Keys(9)), 5);
    case 10: {
        const QString typed = trimBlanks(t(19));
        return one(19, !typed.isEmpty() && typed == platform::trimSpaces(paper.q10.Lab10Jd), 5);
    }
    case 11:
        return one(1, kinds::valueEquals(t(1), paper.Ch1Keys(10)), 9);
    case 12: {
        int points = 0;
        for (int k = 1; k <= 3; ++k) {
            const QString reduced = kinds::reducedAnswer(trimBlanks(t(13 + k)));
            points += one(13 + k, !reduced.isEmpty() && reduced == paper.q12.Ch1Q12Solution(k), 3);
        }
        return points;
    }
    case 13: {
        const bool degree = kinds::valueEquals(t(17), paper.Ch1Keys(14));
        const bool coefficient = kinds::valueEquals(t(18), paper.Ch1Keys(15));
        marks.Text(17) = markFor(degree);
        marks.Text(18) = markFor(coefficient);
        return (degree ? 4 : 0) + (coefficient ? 6 : 0) - (degree && coefficient ? 1 : 0);
    }
    case 14: {
        const QString typed = trimBlanks(t(20));
        return one(20, !typed.isEmpty() && typed == paper.q14.Lab14Jd, 9);
    }
    default:
        return 0;
    }
}

int Ch1T15score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return kinds::scoreEigenvalueSystem(paper.q15, std::span<const QString, 3>(&answers.Text(21), 3),
                                        std::span<BoxMark, 3>(&marks.Text(21), 3));
}

int Ch1T16score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return kinds::scorePlaneVectors(paper.q16, std::span<const QString, 2>(&answers.Txtch1T16(0), 2),
                                    std::span<BoxMark, 2>(&marks.Txtch1T16(0), 2));
}

int Ch1T17score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return kinds::scoreSpaceVectors(paper.q17, std::span<const QString, 2>(&answers.Txtch1T17(0), 2),
                                    std::span<BoxMark, 2>(&marks.Txtch1T17(0), 2));
}

int Ch1T18score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return kinds::scorePlanesPicture(paper.q18, answers.Txtch1T18, marks.Txtch1T18);
}

Chapter1Score scoreChapter1Paper(const Chapter1Paper &paper, const Chapter1Answers &answers)
{
    Chapter1Score score;
    for (int q : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10, 14})
        score.QuestionScores(chapter1Slot(q)) = scoreChapter1Question(q, paper, answers, score.marks);
    score.QuestionScores(15) = Ch1T15score(paper, answers, score.marks);
    score.QuestionScores(16) = Ch1T16score(paper, answers, score.marks);
    score.QuestionScores(17) = Ch1T17score(paper, answers, score.marks);
    score.QuestionScores(18) = Ch1T18score(paper, answers, score.marks);
    for (int s = 1; s <= 18; ++s)
        score.total += score.QuestionScores(s);
    score.areas = chapter1AreaPoints(score.QuestionScores);
    return score;
}

Chapter1Answers chapter1RightAnswers(const Chapter1Paper &paper)
{
    Chapter1Answers a;
    for (int q = 1; q <= 9; ++q)
        if (q != 8)
            a.Text(chapter1Boxes(q)[0]) = kinds::integerText(paper.Ch1Keys(q));
    a.Text(12) = paper.Ch1Keys(8) == 1 ? QStringLiteral("+") : QStringLiteral("-");
    a.Text(19) = paper.q10.Lab10Jd;
    a.Text(1) = kinds::integerText(paper.Ch1Keys(10));
    for (int k = 1; k <= 3; ++k)
        a.Text(13 + k) = paper.q12.Ch1Q12Solution(k);
    a.Text(17) = kinds::integerText(paper.Ch1Keys(14));
    a.Text(18) = kinds::integerText(paper.Ch1Keys(15));
    a.Text(20) = paper.q14.Lab14Jd;
    for (int k = 0; k < 3; ++k)
        a.Text(21 + k) = paper.q15.Lab15Jd(9 + k);
    const long long d16 = kinds::planeVectorsDeterminant(paper.q16);
    a.Txtch1T16(0) = d16 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    a.Txtch1T16(1) = kinds::integerText(d16 < 0 ? -d16 : d16);
    const long long d17 = kinds::spaceVectorsDeterminant(paper.q17);
    a.Txtch1T17(0) = d17 == 0 ? QStringLiteral("1") : QStringLiteral("0");
    a.Txtch1T17(1) = kinds::integerText(d17 < 0 ? -d17 : d17);
    a.Txtch1T18 = kinds::integerText(kinds::planesPictureAnswer(paper.q18));
    return a;
}

} // namespace exams

