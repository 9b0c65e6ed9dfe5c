/*
 * Draws, scores and solves the comprehensive paper. One table row per template drives everything:
 * its slot, area, points and run of answer boxes. Drawing picks one template for each of 15 slots,
 * then generates questions for all 46 templates, on the paper or not. Scoring and filling in right
 * answers visit only the templates on the paper, and both pass through withBoxes, which maps a
 * question's own boxes to the paper's shared box numbering.
 */
#include "exams/comprehensive/comprehensive_paper.h"

#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/chapter2/true_false.h"
#include "exams/kinds/chapter3/statements.h"
#include "platform/random.h"
#include "platform/text.h"

#include <stdexcept>

namespace exams {

// Columns are template, points, slot, area, first box and box count. Row 0 is a filler so that the
// index equals the template number. The box runs must join without overlap: template 21 takes 4
// boxes from 21, so template 22 starts at 25, and the last run, 184 to 186, belongs to template
// 46. Template 46 sits in slot 14, out of number order.
const std::array<ComprehensiveTemplate, kTemplateCount + 1> kComprehensiveTemplates = {{
    {0, 0, 0, 0, 0, 0},      {1, 4, 1, 1, 1, 1},       {2, 4, 1, 5, 2, 1},      {3, 4, 2, 2, 3, 1},
    {4, 4, 2, 2, 4, 1},      {5, 4, 3, 3, 5, 1},       {6, 4, 3, 3, 6, 1},      {7, 4, 3, 5, 7, 1},
    {8, 4, 4, 4, 8, 1},      {9, 4, 4, 4, 9, 1},       {10, 4, 4, 5, 10, 1},    {11, 4, 4, 4, 11, 1},
    {12, 4, 5, 6, 12, 1},    {13, 4, 5, 6, 13, 1},     {14, 4, 5, 6, 14, 1},    {15, 4, 5, 6, 15, 1},
    {16, 4, 5, 6, 16, 1},    {17, 6, 6, 1, 17, 1},     {18, 6, 6, 1, 18, 1},    {19, 6, 6, 1, 19, 1},
    {20, 6, 7, 2, 20, 1},    {21, 6, 7, 2, 21, 4},     {22, 6, 8, 3, 25, 1},    {23, 6, 8, 5, 26, 1},
    {24, 6, 8, 3, 27, 1},    {25, 6, 9, 4, 28, 1},     {26, 6, 9, 5, 29, 12},   {27, 6, 9, 4, 41, 1},
    {28, 6, 10, 6, 42, 1},   {29, 6, 10, 6, 43, 1},    {30, 10, 11, 1, 44, 1},  {31, 10, 12, 2, 45, 9},
    {32, 10, 12, 2, 54, 9},  {33, 10, 12, 2, 63, 2},   {34, 10, 13, 3, 65, 12}, {35, 10, 13, 3, 77, 1},
    {36, 10, 13, 3, 78, 6},  {37, 10, 13, 5, 84, 12},  {38, 10, 14, 4, 96, 32}, {39, 10, 14, 5, 128, 17},
    {40, 10, 14, 4, 145, 3}, {41, 10, 15, 6, 148, 12}, {42, 10, 15, 6, 160, 2}, {43, 10, 15, 6, 162, 12},
    {44, 10, 15, 6, 174, 9}, {45, 10, 15, 6, 183, 1},  {46, 10, 14, 4, 184, 3},
}};

// The bounds follow the points column: templates 1 to 16 carry 4 points, 17 to 29 carry 6 and the
// rest 10.
Section sectionOf(int k) { return k <= 16 ? Section::Judgement : k <= 29 ? Section::FillIn : Section::Computation; }

// Reads the slot column, so slot 14 gives 38, 39, 40 and 46. An unknown slot gives an empty pool.
std::vector<int> slotPool(int slot)
{
    std::vector<int> pool;
    for (int k = 1; k <= kTemplateCount; ++k)
        if (kComprehensiveTemplates[k].slot == slot)
            pool.push_back(k);
    return pool;
}

// Areas count from 1 and the names from 0. The order of the names must match the area column of
// the table; an area out of range gives an empty string.
QString comprehensiveAreaName(int area)
{
    static const char *const names[] = {"行列式",     "矩阵及其运算",    "矩阵的初等变换", "向量组的线性相关性",
                                        "方程组的解", "相似矩阵及二次型"};
    return area >= 1 && area <= kAreaCount ? QString::fromUtf8(names[area - 1]) : QString();
}

namespace {

// trunc(n r + first): one of the n templates first .. first + n - 1.
int drawFrom(int n, int first) { return platform::RndInt(n, first); }

// The ranges repeat the slot column of the table by hand, so a template moved to another slot must
// be changed in both places. Slot 3, for example, draws from 5 to 7, the three rows with slot 3.
int drawSlot(int slot)
{
    switch (slot) {
    case 1:
        return drawFrom(2, 1);
    case 2:
        return drawFrom(2, 3);
    case 3:
        return drawFrom(3, 5);
    case 4:
        return drawFrom(4, 8);
    case 5:
        return drawFrom(5, 12);
    case 6:
        return drawFrom(3, 17);
    case 7:
        return drawFrom(2, 20);
    case 8:
        return drawFrom(3, 22);
    case 9:
        return drawFrom(3, 25);
    case 10:
        return drawFrom(2, 28);
    case 11:
        return 30; // the only template of its slot: no number drawn
    case 12:
        return drawFrom(3, 31);
    case 13:
        return drawFrom(4, 34);
    case 14: {
        // Three chances in four for 38, 39 or 40 (a first number of exactly 0.75
        // included), else template 46.
        const double x = platform::Rnd();
        // A second number is drawn only on the first branch: 0.5 leads on to a draw among 38 to
        // 40, while 0.8 gives 46 at once. Each of the four templates thus has about one chance in
        // four.
        return x <= 0.75 ? drawFrom(3, 38) : 46;
    }
    // Slot 15 lands here, and so would a number outside 1 to 15; the caller's loop keeps to the
    // valid slots.
    default:
        return drawFrom(5, 41);
    }
}

} // namespace

// The slots' template ranges do not overlap, so the 15 draws are distinct and no check for
// duplicates is needed. Every template of a slot carries the same points, which makes each paper
// worth 5 x 4 + 5 x 6 + 5 x 10 = 100.
ComprehensiveComposition drawComposition()
{
    ComprehensiveComposition c;
    c.TemplateOnPaper.fill(false);
    c.AreaMaxima.fill(0);
    c.questionNumber.fill(0);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const int k = drawSlot(slot);
        c.DrawnTemplates(slot) = k;
        c.TemplateOnPaper(k) = true;
        // Area maxima vary from paper to paper because templates of one slot can differ in area:
        // slot 1 adds its 4 points to area 1 with template 1, but to area 5 with template 2.
        c.AreaMaxima(kComprehensiveTemplates[k].area) += kComprehensiveTemplates[k].points;
    }
    // Questions are numbered in template order, so template 46 follows slot 15's.
    int number = 0;
    // Templates off the paper keep the number 0. If 46 was drawn, slot 15's template becomes
    // question 14 and 46 becomes question 15.
    for (int k = 1; k <= kTemplateCount; ++k)
        if (c.TemplateOnPaper(k))
            c.questionNumber(k) = ++number;
    return c;
}

namespace comprehensive {

namespace {

// The bank of template 5. Statements 2 and 7 speak of square matrices: a full-rank
// matrix that is not square reduces by row operations to (E O) or (E over O), not to E.
const char *const kElementaryBank[kElementaryBankSize] = {
    "任意矩阵可经过单纯的初等行变换化成标准形",
    "满秩方阵可经过单纯的初等行变换化成标准形",
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 等价",
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 相似",
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩相等",
    "若矩阵 A 经有限次初等变换变成矩阵 B，则 A 与 B 的秩不相等",
    "满秩方阵的标准形是单位矩阵",
    "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等行变换",
    "用初等矩阵左乘矩阵 A 相当于对 A 进行一次相应的初等列变换",
    "任意矩阵可分解为有限个初等矩阵的乘积",
    "可逆矩阵可分解为有限个初等矩阵的乘积",
    "初等矩阵一定可逆",
    "初等矩阵不一定可逆",
    "若 R(A) = R(B)，则它们的行最简形中所含的阶梯数相等",
    "若 R(A) = R(B)，则它们的标准形矩阵相等",
};

} // namespace

// Statements count from 1, so the range is tested before the index is shifted; 0 or 16 throws
// instead of reading outside the bank.
QString elementaryBankStatement(int k)
{
    if (k < 1 || k > kElementaryBankSize)
        throw std::out_of_range("no such statement");
    return QString::fromUtf8(kElementaryBank[k - 1]);
}

// The key to the bank, matched to it by position only: reordering or inserting a statement means
// renumbering these cases. Statement 14 holds for matrices of different sizes, since it counts
// only the steps, whereas 15 fails for them because their standard forms differ in size.
bool elementaryBankTrue(int k)
{
    switch (k) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 8:
    case 11:
    case 12:
    case 14:
        return true;
    default:
        return false;
    }
}

// The statement's number is drawn first, and both its text and its key are derived from it, so
// they cannot disagree. Drawing 7 gives the key "1" and the stored number "7".
ElementaryBankQuestion drawElementaryBank()
{
    ElementaryBankQuestion q;
    q.statement = platform::RndInt(kElementaryBankSize, 1);
    q.LabT3202 = elementaryBankStatement(q.statement);
    q.LabzhT5Jd(0) = elementaryBankTrue(q.statement) ? QStringLiteral("1") : QStringLiteral("0");
    q.LabzhT5Jd(1) = QString::number(q.statement);
    return q;
}

// Only key 0 is compared; key 1 holds the statement's number and earns nothing. The 4 must equal
// the points in table row 5, from which the area maximum is added up.
int ElementaryBankQuestion::score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
{
    const bool right = kinds::answerMatches(kinds::Comparison::Trimmed, typed[0], LabzhT5Jd(0));
    marks[0] = kinds::markFor(right);
    return right ? 4 : 0;
}

} // namespace comprehensive

// Fills every template, so that later code may read any of them without asking whether it is on
// the paper. The composition alone decides which ones count.
void generateComprehensiveTemplates(comprehensive::Templates &t)
{
    t.t1.question = kinds::drawCofactorSum();
    t.t2.question = kinds::drawHomogeneousSystem();
    t.t3.question = kinds::drawProductRule();
    t.t4.question = kinds::drawProductDeterminant();
    t.t5 = comprehensive::drawElementaryBank();
    t.t6.question = kinds::drawMinorRank();
    t.t7.question = kinds::drawNonzeroSolution();
    t.t8.question = kinds::drawDependenceStatement();
    t.t9.question = kinds::drawRankStatement();
    t.t10.question = kinds::drawSolutionStatement();
    t.t11.question = kinds::drawThreeVectorBasis();
    t.t12.question = kinds::drawChapter5Statement<1>();
    t.t13.question = kinds::drawChapter5Statement<2>();
    t.t14.question = kinds::drawChapter5Statement<3>();
    t.t15.question = kinds::drawChapter5Statement<4>();
    t.t16.question = kinds::drawChapter5Statement<5>();
    t.t17.question = kinds::drawInversionCount();
    t.t18.question = kinds::drawTermSign();
    t.t19.question = kinds::drawEqualEntries();
    t.t20.question = kinds::drawScaledDeterminant();
    t.t21.question = kinds::drawMatrixEquation2();
    t.t22.question = kinds::drawEquivalentRank();
    t.t23.question = kinds::drawSolvabilityCondition();
    t.t24.question = kinds::drawRankBound();
    t.t25.question = kinds::drawDependentParameter();
    t.t26.question = kinds::drawSolutionsDifference();
    t.t27.question = kinds::drawSolutionSpaceDimension();
    t.t28.question = kinds::drawMatrixPolynomial();
    t.t29.question = kinds::drawRankTwoForm();
    t.t30.question = kinds::drawDeterminantExpansion();
    t.t31.question = kinds::drawInverse3();
    t.t32.question = kinds::drawShiftedInverse();
    t.t33.question = kinds::drawPolynomialInverse();
    t.t34.question = kinds::drawReducedForm();
    t.t35.question = kinds::drawEchelonRank();
    t.t36.question = kinds::drawRowMatrixEquation();
    t.t37.question = kinds::drawGeneralSolution();
    t.t38.question = kinds::drawMaximalSubset();
    t.t39.question = kinds::drawFundamentalSystem();
    t.t40.question = kinds::drawBasisCoordinates();
    t.t41.question = kinds::drawEigenvector();
    t.t42.question = kinds::drawSimilarity();
    t.t43.question = kinds::drawDiagonalise();
    t.t44.question = kinds::drawSymmetricMatrix();
    t.t45.question = kinds::drawPositiveDefinite();
    t.t46.question = kinds::drawParameterRepresentation();
}

// Finds out by visiting: k is built if forEachTemplate reaches it. The templates are left undrawn,
// as only their numbers matter here.
bool templateBuilt(int k)
{
    bool built = false;
    comprehensive::Templates t;
    comprehensive::forEachTemplate(t, [&](int each, const auto &) { built = built || each == k; });
    return built;
}

// The slots take their random numbers before any question does; swapping the two steps would turn
// the same random sequence into a different paper.
ComprehensivePaper drawComprehensivePaper()
{
    ComprehensivePaper paper;
    paper.composition = drawComposition();
    generateComprehensiveTemplates(paper.templates);
    return paper;
}

namespace {

// Lends a question its boxes numbered from 0, then writes texts and marks back to their places on
// the paper. For template 21, box 0 is the paper's box 21 and box 3 is box 24. Boxes of other
// templates are not touched.
template <class Kind, class Answers, class Marks, class Use>
void withBoxes(int k, Answers &answers, Marks &marks, Use use)
{
    constexpr int n = Kind::boxCount;
    const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
    // Checked before any copying: with a wrong count the question would read and overwrite its
    // neighbour's boxes.
    if (row.boxCount != n)
        throw std::logic_error("template box count differs from its table row");
    std::array<QString, n> typed;
    std::array<BoxMark, n> boxMarks{};
    for (int i = 0; i < n; ++i) {
        typed[i] = answers.TxtT2(row.firstBox + i);
        boxMarks[i] = marks.TxtT2(row.firstBox + i);
    }
    use(std::span<QString, n>(typed), std::span<BoxMark, n>(boxMarks));
    for (int i = 0; i < n; ++i) {
        answers.TxtT2(row.firstBox + i) = typed[i];
        marks.TxtT2(row.firstBox + i) = boxMarks[i];
    }
}

} // namespace

// Returns the points and writes the marks of k's boxes into the shared marks. A number that no
// template has gives 0 and leaves the marks as they were.
int scoreComprehensiveTemplate(int k, const comprehensive::Templates &templates, const ComprehensiveAnswers &answers,
                               ComprehensiveMarks &marks)
{
    int points = 0;
    comprehensive::forEachTemplate(templates, [&](int each, const auto &kind) {
        using Kind = std::remove_cvref_t<decltype(kind)>;
        if (each != k)
            return;
        ComprehensiveAnswers copy; // the scorer only reads; a copy keeps answers const
        for (int i = 0; i < Kind::boxCount; ++i)
            copy.TxtT2(kComprehensiveTemplates[k].firstBox + i) =
                answers.TxtT2(kComprehensiveTemplates[k].firstBox + i);
        withBoxes<Kind>(k, copy, marks, [&](std::span<QString, Kind::boxCount> typed, auto boxMarks) {
            points = kind.score(std::span<const QString, Kind::boxCount>(typed), boxMarks);
        });
    });
    return points;
}

// Writes over k's boxes only, so calls for different templates can build up one set of answers.
void fillTemplateRightAnswer(int k, const comprehensive::Templates &templates, ComprehensiveAnswers &answers)
{
    comprehensive::forEachTemplate(templates, [&](int each, const auto &kind) {
        using Kind = std::remove_cvref_t<decltype(kind)>;
        if (each != k)
            return;
        // withBoxes always carries marks along; these are thrown away, since filling in answers
        // marks nothing.
        ComprehensiveMarks unused;
        withBoxes<Kind>(k, answers, unused,
                        [&](std::span<QString, Kind::boxCount> typed, auto) { kind.rightAnswer(typed); });
    });
}

// Adds each question's points three times: under its template, under its area and in the total.
// Templates off the paper are skipped and keep a score of 0.
ComprehensiveScore scoreComprehensivePaper(const ComprehensivePaper &paper, const ComprehensiveAnswers &answers)
{
    ComprehensiveScore score;
    score.ComprehensiveScores.fill(0);
    score.AreaScores.fill(0);
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!paper.composition.TemplateOnPaper(k))
            continue;
        const int points = scoreComprehensiveTemplate(k, paper.templates, answers, score.marks);
        score.ComprehensiveScores(k) = points;
        score.AreaScores(kComprehensiveTemplates[k].area) += points;
        score.total += points;
    }
    return score;
}

// Boxes of templates that are not on the paper are left as they were constructed.
ComprehensiveAnswers comprehensiveRightAnswers(const ComprehensivePaper &paper)
{
    ComprehensiveAnswers answers;
    for (int k = 1; k <= kTemplateCount; ++k)
        if (paper.composition.TemplateOnPaper(k))
            fillTemplateRightAnswer(k, paper.templates, answers);
    return answers;
}

// The maxima come in counted from 0, so area 1 reads entry 0. A list that is too short gives 0 for
// the areas it lacks.
AnalysisRules comprehensiveAnalysisRules(const std::vector<int> &areaMaxima)
{
    AnalysisRules rules;
    for (int area = 1; area <= kAreaCount; ++area) {
        rules.areaNames << comprehensiveAreaName(area);
        const auto k = static_cast<std::size_t>(area - 1);
        rules.areaMaxima.push_back(k < areaMaxima.size() ? areaMaxima[k] : 0);
    }
    rules.goodFrom = 0.8;
    rules.fairFrom = 0.5;
    // Five computation questions of 10 points each.
    rules.computationMaximum = 50;
    rules.computationVerdicts = commonComputationVerdicts();
    rules.overallVerdicts = commonOverallVerdicts();
    rules.fullMarksSubject = QStringLiteral("这次综合测试");
    // An area can be missing from a paper: if slots 3, 8 and 13 draw templates 7, 23 and 37, all
    // of area 5, nothing is asked in area 3 and its maximum is 0.
    rules.listOnlyAskedAreas = true;
    return rules;
}

} // namespace exams
