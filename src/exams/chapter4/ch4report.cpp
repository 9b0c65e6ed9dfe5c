/*
 * Reports the chapter-4 result as two tables and a written judgement. The constructor lays out the
 * labels with placeholder texts. On load, formLoad takes the name and total from the open paper or
 * else from the shared state, reads the area and question scores from the shared state, and passes
 * them to analyseChapter4. The verdicts that come back fill the blank labels, and the sentences
 * are then moved to fit the widths of their texts. Label1 indexes tie the layout tables to this
 * later work, so both must change together.
 */
#include "exams/chapter4/ch4report.h"

#include "arith/numeric.h"
#include "exams/chapter4/form40.h"
#include "platform/twips.h"
#include "shell/shared_state.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

namespace exams {

// Names and maxima are appended in area order, so entry 0 belongs to area 1. Each verdict list
// runs from the highest bound down to -1, which lies below every score from 0 up. The computation
// bounds are fractions, while the overall bounds are on the scale of the total.
AnalysisRules chapter4AnalysisRules()
{
    AnalysisRules rules;
    for (int area = 1; area <= kChapter4AreaCount; ++area) {
        rules.areaNames << chapter4AreaName(area);
        rules.areaMaxima.push_back(kChapter4AreaMaxima[area]);
    }
    rules.goodFrom = 0.8;
    rules.fairFrom = 0.5;
    // Questions 11 to 15, 9 points each.
    rules.computationMaximum = 45;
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

// Copies the areas, numbered from 1, into a vector numbered from 0, in the same order as the names
// and maxima of the rules. The three lists are matched by position, so they must stay in step.
ScoreAnalysis analyseChapter4(const platform::FixedArray<int, 1, 8> &areas, int computationPoints, int total,
                              const QString &name)
{
    std::vector<int> points;
    for (int k = 1; k <= kChapter4AreaCount; ++k)
        points.push_back(areas(k));
    return analyseScores(chapter4AnalysisRules(), points, computationPoints, total, name);
}

namespace {

QFont reportFont()
{
    QFont font;
    // Qt tries the families in order, so the later names serve systems that lack the first ones.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(12);
    font.setBold(true);
    return font;
}

// One label of the running text: its index in Label1, its position in twips and its UTF-8 text.
struct Item {
    int index;
    double left, top;
    const char *text;
};

// The indexes left out here, 6 to 17 and 34 to 37, belong to the table labels listed below.
// Entries with an empty text are judgements that formLoad fills in.
const Item Items[] = {
    {0, 720, 240, "亲爱的"},
    {1, 720, 720, "本次测试的内容有：向量的运算、向量组的线性相关性、最大无关组、方程组解的结构、向量空间的"},
    {2, 120, 1200, "基与坐标、过渡矩阵以及几何题和证明题等。各知识点的分数分布如下："},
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
    {30, 720, 6600, "从总体上看，您第四章学得"},
    {31, 3840, 6600, ""},
    {32, 4560, 6600, "希望您"},
    {33, 5400, 6600, ""},
};

// The column headings of both tables, by area.
const char *const Headings[] = {"向量的运算", "线性相关性", "最大无关组", "解的结构",
                                "基与坐标",   "过渡矩阵",   "几何题",     "证明题"};
// The score labels of areas 1 to 8.
const int ScoreLabels[] = {12, 13, 14, 15, 16, 17, 34, 35};
// The heading labels of areas 1 to 8 in the table of points.
const int HeadingLabels[] = {6, 7, 8, 9, 10, 11, 36, 37};

// The tables' rules (twips): eight equal columns.
double columnAt(int k) { return 360 + k * 1300.0; }
// Three lines bound two rows: headings lie between 3150 and 3510, scores between 3510 and 3870.
const double TableRows[] = {3150, 3510, 3870};
const double MaximaRows[] = {1680, 2040, 2400};

// Sets a label in the middle of a cell of the table of points.
void centreInCell(QLabel *label, int column, int row)
{
    // Reads the edges at column + 1 and row + 1, so column runs from 0 to 7 and row is 0 or 1. The
    // label's current size is used, so a label must be centred again after its caption changes.
    const int left = platform::twipsToPixels(columnAt(column));
    const int right = platform::twipsToPixels(columnAt(column + 1));
    const int top = platform::twipsToPixels(TableRows[row]);
    const int bottom = platform::twipsToPixels(TableRows[row + 1]);
    label->move((left + right - label->width()) / 2, (top + bottom - label->height() + 1) / 2);
}

} // namespace

ch4report::ch4report()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setFixedSizeTwips(11115, 8475);
    for (const Item &item : Items)
        Label1.set(item.index,
                   widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));
    for (int k = 0; k < kChapter4AreaCount; ++k) {
        Label1.set(HeadingLabels[k], widgets::makeLabel(this, QString::fromUtf8(Headings[k]), reportFont(), 0, 0));
        Label1.set(ScoreLabels[k], widgets::makeLabel(this, QStringLiteral("0"), reportFont(), 0, 0));
        // The heading needs its final size before centring, which works from the label's width and
        // height.
        Label1(HeadingLabels[k])->adjustSize();
        centreInCell(Label1(HeadingLabels[k]), k, 0);
        centreInCell(Label1(ScoreLabels[k]), k, 1);
    }
    // The judgements are blue.
    for (int index : {20, 23, 26, 29, 31, 33})
        widgets::setTextColour(Label1(index), widgets::valueColour());
    // The table of full marks, in the columns of the table of points.
    for (int row = 0; row < 2; ++row)
        for (int k = 1; k <= kChapter4AreaCount; ++k) {
            // These cells are not entered in Label1 because their texts stay fixed. Each fills its
            // whole cell, so alignment does the centring.
            QLabel *cell = widgets::makeLabel(
                this, row == 0 ? QString::fromUtf8(Headings[k - 1]) : QString::number(kChapter4AreaMaxima[k]),
                reportFont(), columnAt(k - 1), MaximaRows[row], 1300, MaximaRows[row + 1] - MaximaRows[row]);
            cell->setAlignment(Qt::AlignCenter);
        }
    // Eight columns need nine vertical lines and two rows need three horizontal ones. The row
    // count is written out because rows is only a pointer here.
    for (const double *rows : {MaximaRows, TableRows}) {
        for (int row = 0; row < 3; ++row)
            widgets::makeRule(this, columnAt(0), rows[row], columnAt(8), rows[row]);
        for (int k = 0; k <= 8; ++k)
            widgets::makeRule(this, columnAt(k), rows[0], columnAt(k), rows[2]);
    }
}

void ch4report::formLoad()
{
    // The window fills the screen.
    setFixedSizeTwips(static_cast<int>(platform::screenWidthTwips()), static_cast<int>(platform::screenHeightTwips()));
    move(0, 0);
    const shell::SharedState &s = shell::shared();
    // The name and total as the paper shows them; a closed paper is not loaded for them.
    const Form40 *paper = platform::peek<Form40>();
    const QString name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    const QString totalText = (paper ? paper->Label14->text() : QString::number(s.TestTotalScore)).trimmed();
    // Extends the greeting set by the constructor, and later steps shift labels from their
    // constructed positions, so this function expects a freshly built layout.
    widgets::setCaption(Label1(0), Label1(0)->text() + name + QStringLiteral("同学："));

    platform::FixedArray<int, 1, 8> areas;
    for (int k = 1; k <= kChapter4AreaCount; ++k) {
        areas(k) = s.AreaScores(k);
        widgets::setCaption(Label1(ScoreLabels[k - 1]), QString::number(areas(k)));
        centreInCell(Label1(ScoreLabels[k - 1]), k - 1, 1);
    }
    widgets::setCaption(Label1(4), totalText);
    // The total stands in its sentence with a blank either side, whatever its width.
    const int blank = platform::twipsToPixels(80);
    // The order matters: label 4 needs its new caption before its width is read, and label 5 is
    // placed from label 4's final position.
    Label1(4)->move(Label1(3)->x() + Label1(3)->width() + blank, Label1(4)->y());
    Label1(5)->move(Label1(4)->x() + Label1(4)->width() + blank, Label1(5)->y());
    // The analysed total comes from the same text that is displayed, so the verdict and the
    // printed figure share one source.
    const int total = static_cast<int>(arith::NumericRounded(totalText.toStdString()));
    int computation = 0;
    for (int q = 11; q <= 15; ++q)
        computation += s.QuestionScores(q);

    const ScoreAnalysis a = analyseChapter4(areas, computation, total, name);
    // A message replaces the whole judgement. Hiding stops at 33 because labels 34 to 37 belong to
    // the table, which stays visible.
    if (!a.message.isEmpty()) {
        widgets::setCaption(Label1(18), a.message);
        for (int i = 19; i <= 33; ++i)
            Label1(i)->hide();
        return;
    }
    const QStringList *lists[3] = {&a.good, &a.fair, &a.poor};
    for (int j = 0; j < 3; ++j) {
        // Each list owns three neighbouring labels: a lead-in, the names and a tail. For j = 1
        // these are 22, 23 and 24, so list is 23.
        const int list = 20 + 3 * j;
        if (!lists[j]->isEmpty()) {
            QLabel *names = Label1(list);
            widgets::setCaption(names, ScoreAnalysis::joined(*lists[j]));
            const int right = width() - platform::twipsToPixels(360);
            Label1(list + 1)->move(names->x() + names->width() + platform::twipsToPixels(40), Label1(list + 1)->y());
            // When the tail would pass the right margin of 360 twips, it goes beneath the names
            // instead.
            if (Label1(list + 1)->x() + Label1(list + 1)->width() > right)
                Label1(list + 1)->move(names->x(), names->y() + names->height());
        } else {
            widgets::setCaption(Label1(list), QString());
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            // Closes the gap by moving all later sentences up one line of 480 twips. Shifts add
            // up: with the first two lists empty, the third line rises from 5640 to about 4680.
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() - platform::twipsToPixels(480));
        }
    }
    widgets::setCaption(Label1(29), a.computation);
    widgets::setCaption(Label1(31), a.overall);
    widgets::setCaption(Label1(33), a.advice);
    const int gap = platform::twipsToPixels(40);
    // Placed left to right once the captions are set, since each label starts where the one before
    // it ends.
    Label1(32)->move(Label1(31)->x() + Label1(31)->width() + gap, Label1(32)->y());
    Label1(33)->move(Label1(32)->x() + Label1(32)->width() + gap, Label1(33)->y());
}

} // namespace exams
