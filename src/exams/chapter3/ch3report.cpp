/*
 * Turns a chapter-3 test result into a written report with two tables and a set of verdict
 * sentences. The constructor places fixed wording and placeholder labels from a table of
 * positions; formLoad then fills in the name, the points and the verdicts, and shifts labels to
 * suit the text widths. The verdicts come from the shared score analysis, fed with this chapter's
 * rules. Labels are addressed by index throughout, so the position table, the cell map and the
 * loops in formLoad must be changed together.
 */
#include "exams/chapter3/ch3report.h"

#include "arith/numeric.h"
#include "exams/chapter3/form30.h"
#include "exams/score_analysis.h"
#include "platform/twips.h"
#include "shell/shared_state.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"


namespace exams {

// Builds the thresholds and wording that analyseScores applies. Area names and maxima are appended
// in area order, the same order in which analyseChapter3 lists the points.
AnalysisRules chapter3AnalysisRules()
{
    AnalysisRules rules;
    for (int area = 1; area <= kChapter3AreaCount; ++area) {
        rules.areaNames << chapter3AreaName(area);
        rules.areaMaxima.push_back(kChapter3AreaMaxima[area]);
    }
    // Shares of an area's maximum, not points: 8 out of 10 would just reach good and 5 out of 10
    // fair.
    rules.goodFrom = 0.8;
    rules.fairFrom = 0.5;
    rules.computationMaximum = kChapter3AreaMaxima[4];
    // Thresholds run from high to low, and the closing -1 lies below any score from zero up, so
    // the last row catches the rest.
    rules.computationVerdicts = {{0.9, true, QStringLiteral("很棒！！"), {}},
                                 {0.8, true, QStringLiteral("很好。"), {}},
                                 {0.6, true, QStringLiteral("一般。"), {}},
                                 {-1, true, QStringLiteral("有待提高！！"), {}}};
    // These thresholds are in points of the total, unlike the shares above. Each row also carries
    // the closing advice, which the report shows after "希望您".
    rules.overallVerdicts = {{85, true, QStringLiteral("很棒，"), QStringLiteral("再接再厉。")},
                             {75, true, QStringLiteral("较好，"), QStringLiteral("更加努力。")},
                             {60, true, QStringLiteral("一般，"), QStringLiteral("更加努力。")},
                             {-1, true, QStringLiteral("很糟糕！！"), QStringLiteral("迎头赶上。")}};
    return rules;
}

// Adapts the general analysis to this report. The areas arrive indexed from 1 and are copied into
// a vector indexed from 0, so area 1 becomes points[0]. Area 4 is used twice, once among the areas
// and once as the computation score.
Chapter3Analysis analyseChapter3(const platform::FixedArray<int, 1, 5> &areas, int total, const QString &name)
{
    std::vector<int> points;
    for (int k = 1; k <= kChapter3AreaCount; ++k)
        points.push_back(areas(k));
    // The computing verdict rates the computation questions, knowledge area 4.
    const ScoreAnalysis s = analyseScores(chapter3AnalysisRules(), points, areas(4), total, name);
    Chapter3Analysis a;
    a.message = s.message;
    a.good = s.good;
    a.fair = s.fair;
    a.poor = s.poor;
    a.computation = s.computation;
    a.rating = s.overall;
    a.wish = s.advice;
    return a;
}

namespace {

QFont reportFont()
{
    QFont font;
    // Qt tries the families in order, so the Noto fonts serve systems without SimSun.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

// One label of the report: its index in Label1, its position in twips, and its UTF-8 text, which
// is empty where formLoad supplies the words.
struct Item {
    int index;
    double left, top;
    const char *text;
};

// Indices 16 and 17 have no entry, so loops over Label1 must skip them. From 19 to 27 the labels
// form three triples of lead-in, area names and ending, in rows 480 twips apart; formLoad relies
// on both the triples and the spacing.
const Item Items[] = {
    {0, 720, 240, "亲爱的"},
    {1, 720, 720, "本次测试的内容有：矩阵的初等变换、矩阵的秩、线性方程组有解的条件、初等变换的应用（求逆矩阵、"},
    {2, 120, 1200, "解矩阵方程和线性方程组）以及几何题和证明题等。各知识点的分数分布如下："},
    {3, 720, 2640, "在本次测试中您的成绩为"},
    {4, 3720, 2640, "0"},
    {5, 4080, 2640, "分。各知识点的得分情况如下："},
    {6, 600, 3225, "初等变换"},
    {7, 2520, 3225, "矩阵的秩"},
    {8, 4320, 3225, "方程组有解的条件"},
    {9, 6720, 3225, "初等变换的应用"},
    {10, 8880, 3225, "几何题和证明题"},
    {12, 1080, 3555, "0"},
    {13, 3000, 3555, "0"},
    {14, 5160, 3555, "0"},
    {15, 7440, 3555, "0"},
    {11, 9600, 3555, "0"},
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
    {30, 720, 6600, "从总体上看，您第三章学得"},
    {31, 3840, 6600, ""},
    {32, 4560, 6600, "希望您"},
    {33, 5400, 6600, ""},
};

// The table of points: its rules (twips) and the labels of its two rows, by column.
const double TableColumns[] = {360, 2280, 4080, 6480, 8640, 10680};
const double TableRows[] = {3150, 3510, 3870};
// The table of full marks above it, in the same columns.
const double MaximaRows[] = {1680, 2040, 2400};
// Area names on the first row, points on the second. The fifth area's points are in label 11, not
// 16, so the columns cannot be computed from the index.
const int TableCells[2][5] = {{6, 7, 8, 9, 10}, {12, 13, 14, 15, 11}};

// Sets each label of the table in the middle of its cell, clear of the rules, as the
// cells of the table of full marks are.
void centreInTable(const platform::ControlArray<QLabel> &labels)
{
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column) {
            QLabel *label = labels(TableCells[row][column]);
            const int left = platform::twipsToPixels(TableColumns[column]);
            const int right = platform::twipsToPixels(TableColumns[column + 1]);
            const int top = platform::twipsToPixels(TableRows[row]);
            const int bottom = platform::twipsToPixels(TableRows[row + 1]);
            // The added 1 sends an odd spare pixel above the label: with edges at 210 and 234 and
            // a height of 17, the top is 428 / 2 = 214 rather than 213.
            label->move((left + right - label->width()) / 2, (top + bottom - label->height() + 1) / 2);
        }
}

} // namespace

ch3report::ch3report()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setFixedSizeTwips(11115, 8475);
    for (const Item &item : Items)
        Label1.set(item.index, widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));
    // The judgements are blue.
    for (int index : {20, 23, 26, 29, 31, 33})
        widgets::setTextColour(Label1(index), widgets::valueColour());
    // Both tables in the report's one font, the full marks in the columns of the points.
    for (int index : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        Label1(index)->adjustSize();
    // Areas count from 1 but column edges from 0, so area k lies between edges k - 1 and k.
    for (int row = 0; row < 2; ++row)
        for (int k = 1; k <= kChapter3AreaCount; ++k) {
            QLabel *cell = widgets::makeLabel(
                this, row == 0 ? chapter3AreaName(k) : QString::number(kChapter3AreaMaxima[k]), reportFont(),
                TableColumns[k - 1], MaximaRows[row], TableColumns[k] - TableColumns[k - 1],
                MaximaRows[row + 1] - MaximaRows[row]);
            cell->setAlignment(Qt::AlignCenter);
        }
    // The rules of both tables.
    for (const double *rows : {MaximaRows, TableRows}) {
        // Each table has three horizontal rules and six vertical ones. The row arrays are reached
        // through a pointer here, which loses their length, hence the literal 3.
        for (int row = 0; row < 3; ++row)
            widgets::makeRule(this, TableColumns[0], rows[row], TableColumns[5], rows[row]);
        for (double x : TableColumns)
            widgets::makeRule(this, x, rows[0], x, rows[2]);
    }
    // Centring reads the label sizes, so it has to follow the adjustSize calls.
    centreInTable(Label1);
}

// Fills the report from the shared state and, if it is open, the paper. It appends to the greeting
// and moves labels relative to where they stand, so it expects the positions and captions the
// constructor left.
void ch3report::formLoad()
{
    // The window covers the screen as the paper does: its frame, title bar included,
    // from the top left corner, leaving the height of a task bar free.
    setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - 450, true);
    const shell::SharedState &s = shell::shared();
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form30 *paper = platform::peek<Form30>();
    const QString name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    const QString totalText = (paper ? paper->Label34->text() : QString::number(s.TestTotalScore)).trimmed();
    widgets::setCaption(Label1(0), Label1(0)->text() + name + QStringLiteral("同学："));

    platform::FixedArray<int, 1, 5> areas;
    // The area points come from the shared state even when the paper is open; only the name and
    // total prefer the paper.
    for (int k = 1; k <= kChapter3AreaCount; ++k)
        areas(k) = s.AreaScores(k);
    widgets::setCaption(Label1(12), QString::number(areas(1)));
    widgets::setCaption(Label1(13), QString::number(areas(2)));
    widgets::setCaption(Label1(14), QString::number(areas(3)));
    widgets::setCaption(Label1(15), QString::number(areas(4)));
    widgets::setCaption(Label1(11), QString::number(areas(5)));
    // The new numbers can be wider than the "0" they replace, so the cells are centred again.
    centreInTable(Label1);
    widgets::setCaption(Label1(4), totalText);
    // The total stands in its sentence with a blank either side, whatever its width.
    const int blank = platform::twipsToPixels(80);
    // Label 4 must be moved before label 5, whose position is measured from label 4's new right
    // edge.
    Label1(4)->move(Label1(3)->x() + Label1(3)->width() + blank, Label1(4)->y());
    Label1(5)->move(Label1(4)->x() + Label1(4)->width() + blank, Label1(5)->y());
    // Parsed from the displayed text, so the verdict rates the same total that the reader sees.
    const int total = static_cast<int>(arith::NumericRounded(totalText.toStdString()));

    const Chapter3Analysis a = analyseChapter3(areas, total, name);
    // A message from the analysis takes the place of all the verdicts: it goes into label 18,
    // everything from 19 on is hidden, and no further layout is needed.
    if (!a.message.isEmpty()) {
        widgets::setCaption(Label1(18), a.message);
        for (int i = 19; i <= 33; ++i)
            Label1(i)->hide();
        return;
    }
    const QStringList *lists[3] = {&a.good, &a.fair, &a.poor};
    for (int j = 0; j < 3; ++j) {
        // The name labels are 20, 23 and 26, each with its lead-in one index below and its ending
        // one above.
        const int list = 20 + 3 * j;
        if (!lists[j]->isEmpty()) {
            QLabel *names = Label1(list);
            widgets::setCaption(names, lists[j]->join(QStringLiteral("、")));
            // Measured after the window was resized to the screen, so long lists can use the full
            // width less a 360-twip margin.
            const int right = width() - platform::twipsToPixels(360);
            Label1(list + 1)->move(names->x() + names->width() + platform::twipsToPixels(40), Label1(list + 1)->y());
            // If the ending would cross the margin, it drops below the names, level with their
            // left edge.
            if (Label1(list + 1)->x() + Label1(list + 1)->width() > right)
                Label1(list + 1)->move(names->x(), names->y() + names->height());
        } else {
            widgets::setCaption(Label1(list), QString());
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            // Closes the gap left by an empty list by raising all later labels one row. With no
            // good areas, label 22 goes from 5160 to 4680; shifts add up when several lists are
            // empty.
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() - platform::twipsToPixels(480));
        }
    }
    widgets::setCaption(Label1(29), a.computation);
    widgets::setCaption(Label1(31), a.rating);
    widgets::setCaption(Label1(33), a.wish);
    const int gap = platform::twipsToPixels(40);
    // Placed after the captions are set, left to right, because each position depends on the width
    // of the label before it. Only x changes, so rows raised above keep their height.
    Label1(32)->move(Label1(31)->x() + Label1(31)->width() + gap, Label1(32)->y());
    Label1(33)->move(Label1(32)->x() + Label1(32)->width() + gap, Label1(33)->y());
}

} // namespace exams
