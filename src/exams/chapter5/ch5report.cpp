/*
 * Builds and fills the chapter-5 score report: a table of full marks, a table of the student's
 * marks by area, and sentences that rate them. The constructor lays out numbered labels and ruled
 * tables with placeholder texts. formLoad then puts in the name, total and scores, has them rated
 * by the chapter's rules, and rearranges the sentences to fit the result. Label numbers tie the
 * two steps together, so renumbering a label means changing both.
 */
#include "exams/chapter5/ch5report.h"

#include "arith/numeric.h"
#include "exams/chapter5/form50.h"
#include "platform/twips.h"
#include "shell/shared_state.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

namespace exams {

// Names and maxima are appended in the same order, so position k - 1 of both lists belongs to area
// k; analyseChapter5 builds its points in that order too.
AnalysisRules chapter5AnalysisRules()
{
    AnalysisRules rules;
    for (int area = 1; area <= kChapter5AreaCount; ++area) {
        rules.areaNames << chapter5AreaName(area);
        rules.areaMaxima.push_back(kChapter5AreaMaxima[area]);
    }
    rules.goodFrom = 0.8;
    rules.fairFrom = 0.5;
    // The computing verdict rates questions 11 to 15, 9 points each.
    rules.computationMaximum = 45;
    // Rows run from the highest threshold down, and the -1 row lies below zero, so it takes what
    // the rows above leave. These thresholds are fractions, 0.9 of 45 being 40.5 points, while the
    // overall ones below are points of the total.
    rules.computationVerdicts = {{0.9, true, QStringLiteral("很棒！！"), {}},
                                 {0.8, true, QStringLiteral("很好。"), {}},
                                 {0.6, true, QStringLiteral("一般。"), {}},
                                 {-1, true, QStringLiteral("有待提高！！"), {}}};
    rules.overallVerdicts = {{85, true, QStringLiteral("很棒，"), QStringLiteral("再接再厉。")},
                             {75, true, QStringLiteral("较好，"), QStringLiteral("更加努力。")},
                             {60, true, QStringLiteral("一般，"), QStringLiteral("更加努力。")},
                             {-1, true, QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")}};
    return rules;
}

ScoreAnalysis analyseChapter5(const platform::FixedArray<int, 1, 7> &areas, int computation, int total,
                              const QString &name)
{
    std::vector<int> points;
    for (int k = 1; k <= kChapter5AreaCount; ++k)
        points.push_back(areas(k));
    return analyseScores(chapter5AnalysisRules(), points, computation, total, name);
}

namespace {

QFont reportFont()
{
    QFont font = widgets::songFont(12);
    font.setBold(true);
    return font;
}

struct Item {
    int index;
    double left, top;
    const char *text;
};

// Numbers 6 to 17 are left out because the score table takes them through Headings and Scores.
// Labels 19 to 27 form three rows of lead-in, list and closing words, 480 twips apart; formLoad
// relies on both the numbering and the spacing.
const Item Items[] = {
    {0, 720, 240, "亲爱的"},
    {1, 720, 720, "本次测试的内容有：正交向量组及正交矩阵的定义及性质、特征值与特征向量的定义性质及"},
    {2, 120, 1200, "计算、二次型、相似矩阵、二次型的正定性等。各知识点的分数分布如下："},
    {3, 720, 2640, "在本次测试中您的成绩为"},
    {4, 3720, 2640, "0"},
    {5, 4080, 2640, "分。各知识点的得分情况如下："},
    {18, 720, 4200, "从测试结果来看，您"},
    {19, 1080, 4680, "对"},
    {20, 1440, 4680, ""},
    {21, 6960, 4680, "等知识点掌握较好；"},
    {22, 1080, 5160, "对"},
    {23, 1440, 5160, ""},
    {24, 6960, 5160, "等知识点掌握一般；"},
    {25, 1080, 5640, "对"},
    {26, 1440, 5640, ""},
    {27, 6960, 5640, "等知识点掌握较差，需要加强。"},
    {28, 1080, 6120, "计算能力"},
    {29, 2520, 6120, ""},
    {30, 720, 6600, "从总体上看，您第五章学得"},
    {31, 3840, 6600, ""},
    {32, 4560, 6600, "希望您"},
    {33, 5400, 6600, ""},
};

// The tables' columns (twips), one per area, and their rows.
const double TableColumns[] = {360, 3000, 5160, 6240, 7560, 8640, 9720, 10800};
const double TableRows[] = {3150, 3510, 3870};
const double MaximaRows[] = {1680, 2040, 2400};
// The heading and score labels of areas 1 to 7.
const int Headings[7] = {6, 8, 9, 10, 11, 7, 34};
// Entry k of Headings, Scores and HeadingTexts describes area k + 1. The label numbers do not
// follow that order: heading 7 belongs to area 6 and heading 8 to area 2.
const int Scores[7] = {12, 13, 14, 15, 16, 17, 35};
const char *const HeadingTexts[7] = {
    "正交向量组与正交矩阵", "特征值与特征向量", "二次型", "相似矩阵", "正定性", "几何题", "证明题"};

// Centres a label in the cell between edges column and column + 1, row and row + 1, so row may
// only be 0 or 1. The size is adjusted first because the position depends on the current text's
// width. At 15 twips to a pixel, column 0 runs from 24 to 200, and a label 100 wide lands at x =
// 62.
void centre(QLabel *label, int column, const double rows[3], int row)
{
    const int left = platform::twipsToPixels(TableColumns[column]);
    const int right = platform::twipsToPixels(TableColumns[column + 1]);
    const int top = platform::twipsToPixels(rows[row]);
    const int bottom = platform::twipsToPixels(rows[row + 1]);
    label->adjustSize();
    label->move((left + right - label->width()) / 2, (top + bottom - label->height() + 1) / 2);
}

} // namespace

ch5report::ch5report()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setFixedSizeTwips(11400, 8475);
    for (const Item &item : Items)
        Label1.set(item.index,
                   widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));
    for (int k = 0; k < 7; ++k) {
        Label1.set(Headings[k], widgets::makeLabel(this, QString::fromUtf8(HeadingTexts[k]), reportFont(), 0, 0));
        Label1.set(Scores[k], widgets::makeLabel(this, QStringLiteral("0"), reportFont(), 0, 0));
        centre(Label1(Headings[k]), k, TableRows, 0);
        centre(Label1(Scores[k]), k, TableRows, 1);
        // The table of full marks above, in the same columns.
        centre(widgets::makeLabel(this, QString::fromUtf8(HeadingTexts[k]), reportFont(), 0, 0), k, MaximaRows, 0);
        centre(widgets::makeLabel(this, QString::number(kChapter5AreaMaxima[k + 1]), reportFont(), 0, 0), k, MaximaRows,
               1);
    }
    for (int index : {20, 23, 26, 29, 31, 33})
        widgets::setTextColour(Label1(index), widgets::valueColour());
    for (const double *rows : {MaximaRows, TableRows}) {
        for (int row = 0; row < 3; ++row)
            widgets::makeRule(this, TableColumns[0], rows[row], TableColumns[7], rows[row]);
        for (double x : TableColumns)
            widgets::makeRule(this, x, rows[0], x, rows[2]);
    }
}

// The order of steps matters: the window gets its final width first, because the test for the
// right margin measures against it, and captions are set before the labels beside them are placed.
void ch5report::formLoad()
{
    // The window fills the screen.
    setFixedSizeTwips(static_cast<int>(platform::screenWidthTwips()), static_cast<int>(platform::screenHeightTwips()));
    move(0, 0);
    const shell::SharedState &s = shell::shared();
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form50 *paper = platform::peek<Form50>();
    const QString name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    const QString totalText = (paper ? paper->Label34->text() : QString::number(s.TestTotalScore)).trimmed();
    widgets::setCaption(Label1(0), Label1(0)->text() + name + QStringLiteral("同学："));

    platform::FixedArray<int, 1, 7> areas;
    for (int k = 1; k <= kChapter5AreaCount; ++k) {
        areas(k) = s.AreaScores(k);
        widgets::setCaption(Label1(Scores[k - 1]), QString::number(areas(k)));
        // The new number may be wider than the "0" it replaces, so the label is centred again.
        centre(Label1(Scores[k - 1]), k - 1, TableRows, 1);
    }
    widgets::setCaption(Label1(4), totalText);
    const int blank = platform::twipsToPixels(80);
    // Label 5 is placed from label 4's new position and width, so label 4 has to move first.
    Label1(4)->move(Label1(3)->x() + Label1(3)->width() + blank, Label1(4)->y());
    Label1(5)->move(Label1(4)->x() + Label1(4)->width() + blank, Label1(5)->y());
    // The total is read back from the text on show, so the verdict rates the figure the student
    // sees.
    const int total = static_cast<int>(arith::NumericRounded(totalText.toStdString()));
    int computation = 0;
    for (int q = 11; q <= 15; ++q)
        computation += s.QuestionScores(q);

    const ScoreAnalysis a = analyseChapter5(areas, computation, total, name);
    // A message stands in for the whole assessment: it replaces the opening words in label 18 and
    // the sentences after it are hidden, while the total and the table stay.
    if (!a.message.isEmpty()) {
        widgets::setCaption(Label1(18), a.message);
        for (int i = 19; i <= 33; ++i)
            Label1(i)->hide();
        return;
    }
    const QStringList *lists[3] = {&a.good, &a.fair, &a.poor};
    for (int j = 0; j < 3; ++j) {
        const int list = 20 + 3 * j;
        if (!lists[j]->isEmpty()) {
            QLabel *names = Label1(list);
            widgets::setCaption(names, ScoreAnalysis::joined(*lists[j]));
            const int right = width() - platform::twipsToPixels(360);
            Label1(list + 1)->move(names->x() + names->width() + platform::twipsToPixels(40), Label1(list + 1)->y());
            // Closing words that would cross the right margin of 360 twips go under the list
            // instead.
            if (Label1(list + 1)->x() + Label1(list + 1)->width() > right)
                Label1(list + 1)->move(names->x(), names->y() + names->height());
        } else {
            widgets::setCaption(Label1(list), QString());
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            // An empty category closes its gap: the labels numbered after its row rise by one row.
            // With no good and no fair areas, the poor row goes from 5640 to 5160 and then to 4680
            // twips, and the computing verdict from 6120 to 5160.
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() - platform::twipsToPixels(480));
        }
    }
    widgets::setCaption(Label1(29), a.computation);
    widgets::setCaption(Label1(31), a.overall);
    widgets::setCaption(Label1(33), a.advice);
    const int gap = platform::twipsToPixels(40);
    // Label 33 is placed from label 32's new position, so these two moves cannot be swapped.
    Label1(32)->move(Label1(31)->x() + Label1(31)->width() + gap, Label1(32)->y());
    Label1(33)->move(Label1(32)->x() + Label1(32)->width() + gap, Label1(33)->y());
}

} // namespace exams
