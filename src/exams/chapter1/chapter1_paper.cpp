/*
 * Draws the chapter-1 paper, marks a submission and regroups the points for the analysis. Drawing
 * fills the eighteen questions one after another. Marking passes the box table and the question
 * parts to the shared scoring code, books the points under score slots, then derives the total and
 * the seven areas from those slots. Slots and question numbers differ for questions 10 to 13, so
 * QuestionScores must be read by slot.
 */
#include "exams/chapter1/chapter1_paper.h"

namespace exams {

// An unused or out-of-range k gives 0, which a caller cannot tell from a key that really is 0.
long long Chapter1Paper::Ch1Keys(int k) const
{
    switch (k) {
    case 1:
        return q1.key;
    case 2:
        return q2.key;
    case 3:
        return q3.key;
    case 4:
        return q4.key;
    case 5:
        return q5.key;
    case 6:
        return q6.key;
    case 7:
        return q7.key;
    case 8:
        return q8.key;
    case 9:
        return q9.key;
    case 10:
        return q11.key;
    case 14:
        return q13.degreeKey;
    case 15:
        return q13.coefficientKey;
    default:
        return 0;
    }
}

// Only runs of group 0 count, so questions 16 to 18, whose boxes lie in other arrays, give an
// empty list. Question 12 has the run {12, 0, 14, 3} and gives 14, 15, 16.
std::vector<int> chapter1Boxes(int q)
{
    std::vector<int> boxes;
    for (const kinds::BoxRun &run : kChapter1Boxes)
        if (run.question == q && run.group == 0)
            for (int i = run.first; i < run.first + run.count; ++i)
                boxes.push_back(i);
    return boxes;
}

// The mapping is one to one over 1 to 18, so no two questions share a slot. Other numbers come
// back unchanged, without a range check.
int chapter1Slot(int q)
{
    switch (q) {
    case 10:
        return 13;
    case 11:
        return 10;
    case 12:
        return 11;
    case 13:
        return 12;
    default:
        return q;
    }
}

QString chapter1AreaName(int area)
{
    static const char *const names[] = {"排列",       "行列式定义", "行列式性质", "代数余子式",
                                        "行列式计算", "克拉默法则", "应用"};
    // Areas count from 1 and the array from 0. The check relies on kChapter1AreaCount, so the list
    // needs exactly that many names.
    if (area < 1 || area > kChapter1AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

platform::FixedArray<int, 1, 7> chapter1AreaPoints(const platform::FixedArray<int, 1, 18> &s)
{
    // The indexes are slots, not questions: s(13) is question 10, s(10) question 11, s(11)
    // question 12 and s(12) question 13. Each of the 18 slots is used exactly once, so the areas
    // add up to the paper's total.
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

// The generators draw from one random sequence, so their order decides which numbers each question
// gets; swapping two calls changes the paper drawn from the same sequence.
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

namespace {

int scoreQuestion(int question, const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return kinds::scoreQuestionParts(question, paper, kChapter1Boxes, Chapter1Parts(), answers, marks);
}

} // namespace

// Questions 15 to 18 have scorers of their own; here they give 0 and leave marks untouched, as
// does any other number outside 1 to 14.
int scoreChapter1Question(int q, const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return q >= 1 && q <= 14 ? scoreQuestion(q, paper, answers, marks) : 0;
}

int Ch1T15score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return scoreQuestion(15, paper, answers, marks);
}

int Ch1T16score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return scoreQuestion(16, paper, answers, marks);
}

int Ch1T17score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return scoreQuestion(17, paper, answers, marks);
}

int Ch1T18score(const Chapter1Paper &paper, const Chapter1Answers &answers, Chapter1Marks &marks)
{
    return scoreQuestion(18, paper, answers, marks);
}

Chapter1Score scoreChapter1Paper(const Chapter1Paper &paper, const Chapter1Answers &answers)
{
    Chapter1Score score;
    // The callback receives question numbers and books them by slot, so points for question 10 go
    // to slot 13. The total and the areas read these slots and must come afterwards.
    kinds::scoreParts(paper, kChapter1Boxes, Chapter1Parts(), answers, score.marks,
                      [&](int question, int points) { score.QuestionScores(chapter1Slot(question)) += points; });
    for (int s = 1; s <= 18; ++s)
        score.total += score.QuestionScores(s);
    score.areas = chapter1AreaPoints(score.QuestionScores);
    return score;
}

// Uses the same box table and parts as scoreChapter1Paper, so a change to either reaches both.
Chapter1Answers chapter1RightAnswers(const Chapter1Paper &paper)
{
    Chapter1Answers answers;
    kinds::fillRightAnswers(paper, kChapter1Boxes, Chapter1Parts(), answers);
    return answers;
}

QHash<QString, QString> chapter1VisibleTexts(const Chapter1Paper &paper)
{
    return kinds::visibleTexts(paper, Chapter1Parts());
}

AnalysisRules chapter1AnalysisRules()
{
    return commonChapterRules(kChapter1AreaCount, chapter1AreaName, kChapter1AreaMaxima, 45);
}

} // namespace exams
