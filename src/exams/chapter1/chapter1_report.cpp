#include "exams/chapter1/chapter1_report.h"

#include "arith/numeric.h"
#include "data/shared_state.h"
#include "exams/chapter1/chapter1_openers.h"
#include "exams/chapter1/chapter1_paper.h"
#include "exams/chapter1/chapter1_window.h"
#include "exams/paper_satellites.h"
#include "exams/score_analysis.h"
#include "platform/twips.h"

namespace exams {

namespace {

QFont reportFont(double points = 12)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

struct Item {
    int index;
    double left, top;
    const char *text;
};

// The designed labels: index, Left, Top and text.
const Item Items[] = {
    {0, 720, 600, "亲爱的"},
    {1, 720, 1080, "本次测试的内容有：排列的逆序数的定义及计算、奇偶排列的定义、行列式的定义、性质"},
    {2, 120, 1560, "及计算、代数余子式的计算、克拉默法则、行列式应用等。各知识点的分数分布如下："},
    {3, 720, 3000, "在本次测试中您的成绩为"},
    {4, 3720, 3000, ""},
    {5, 4080, 3000, "分。各知识点的得分情况如下："},
    {18, 720, 4560, "从测试结果来看，您"},
    {19, 1440, 5040, "对"},
    {20, 1800, 5040, ""},
    {21, 6960, 5040, "等知识点掌握较好；"},
    {22, 1440, 5520, "对"},
    {23, 1800, 5520, ""},
    {24, 6960, 5520, "等知识点掌握一般；"},
    {25, 1440, 6000, "对"},
    {26, 1800, 6000, ""},
    {27, 6960, 6000, "等知识点掌握较差，需要加强。"},
    {28, 1440, 6480, "计算能力"},
    {29, 2520, 6480, ""},
    {30, 720, 6960, "从总体上看，您第一章学得"},
    {31, 3840, 6960, ""},
    {32, 4560, 6960, "希望您"},
    {33, 5400, 6960, ""},
};

// The area table: headings (Label1 6..11, 34) over points (12..17, 35).
const int Heads[7] = {6, 7, 8, 9, 10, 11, 34};
const int Points[7] = {12, 13, 14, 15, 16, 17, 35};
constexpr double TableLeft = 720, HeadTop = 3585, PointTop = 3915, CellWidth = 1440, CellHeight = 330;

// A cell of the report's tables: one font, one border, the text centred.
QLabel *tableCell(QWidget *parent, const QString &text, double left, double top)
{
    auto *cell = new QLabel(text, parent);
    cell->setFont(reportFont(10.5));
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(Qt::AlignCenter);
    cell->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; }"));
    platform::setGeometryTwips(cell, left, top, CellWidth + 15, CellHeight + 15);
    return cell;
}

void setText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

Form13::Form13()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    // A new chapter-1 paper unloads the analysis of the last one.
    unloadOnNewDraw(this, chapter1PaperKey());
    for (const Item &item : Items) {
        auto *label = new QLabel(this);
        label->setFont(reportFont());
        label->setTextFormat(Qt::PlainText);
        platform::moveTwips(label, item.left, item.top);
        setText(label, QString::fromUtf8(item.text));
        Label1.set(item.index, label);
    }
    // The points per area, headed by the areas' names as the judgements name them.
    for (int k = 0; k < 7; ++k)
        for (int row = 0; row < 2; ++row)
            Label1.set(row == 0 ? Heads[k] : Points[k],
                       tableCell(this, row == 0 ? chapter1AreaName(k + 1) : QString(), TableLeft + k * CellWidth,
                                 row == 0 ? HeadTop : PointTop));
    // The judgements are blue.
    for (int index : {20, 23, 26, 29, 31, 33}) {
        QPalette pal = Label1(index)->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        Label1(index)->setPalette(pal);
    }
    // The full marks per area: the same names, cells and font as the points table.
    OLE1 = new QWidget(this);
    for (int k = 1; k <= kChapter1AreaCount; ++k) {
        tableCell(OLE1, chapter1AreaName(k), (k - 1) * CellWidth, 0);
        tableCell(OLE1, QStringLiteral("%1 分").arg(kChapter1AreaMaxima[k]), (k - 1) * CellWidth, CellHeight);
    }
    platform::setGeometryTwips(OLE1, TableLeft, 1950, kChapter1AreaCount * CellWidth + 15, 2 * CellHeight + 15);
}

void Form13::formLoad()
{
    // The window covers the screen as the paper does: its frame, title bar included,
    // from the top left corner, leaving the height of a task bar free.
    setFrameGeometryTwips(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips() - 450);
    const data::SharedState &s = data::shared();
    // The name and the total as the paper shows them; a closed paper is not loaded
    // for them.
    const Form0 *paper = platform::peek<Form0>();
    const QString name = (paper ? paper->LblName->text() : s.CurrentUserName).trimmed();
    const QString totalText = paper ? paper->Label5->text().trimmed() : QString::number(s.TestTotalScore);
    const int total = static_cast<int>(arith::NumericRounded(totalText.toStdString()));
    setText(Label1(0), Label1(0)->text() + name + QStringLiteral("同学："));
    setText(Label1(4), totalText);

    const auto areas = chapter1AreaPoints(s.QuestionScores);
    std::vector<int> areaPoints;
    for (int k = 1; k <= kChapter1AreaCount; ++k) {
        areaPoints.push_back(areas(k));
        Label1(Points[k - 1])->setText(QString::number(areas(k)));
    }
    // The computation section: questions 11 to 15, score slots 10, 11, 12, 14, 15.
    const int computation = s.QuestionScores(10) + s.QuestionScores(11) + s.QuestionScores(12) + s.QuestionScores(14)
                            + s.QuestionScores(15);
    const ScoreAnalysis a = analyseScores(chapter1AnalysisRules(), areaPoints, computation, total, name);

    if (a.kind != ScoreAnalysis::Kind::Banded) {
        setText(Label1(18), a.message);
        for (int i = 19; i <= 33; ++i)
            Label1(i)->hide();
        return;
    }
    const QString lists[3] = {ScoreAnalysis::joined(a.good), ScoreAnalysis::joined(a.fair),
                              ScoreAnalysis::joined(a.poor)};
    const int gap = platform::twipsToPixels(40);
    const int right = width() - platform::twipsToPixels(360);
    for (int band = 0; band < 3; ++band) {
        const int list = 20 + 3 * band;
        if (lists[band].isEmpty()) {
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            // An empty band closes its row: everything below moves up a line.
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() - platform::twipsToPixels(480));
            continue;
        }
        setText(Label1(list), lists[band]);
        Label1(list + 1)->move(Label1(list)->x() + Label1(list)->width() + gap, Label1(list + 1)->y());
        // A list too long for the line: its closing words go to the next line.
        if (Label1(list + 1)->x() + Label1(list + 1)->width() > right) {
            Label1(list + 1)->move(Label1(list)->x(), Label1(list)->y() + Label1(list)->height() + gap);
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() + platform::twipsToPixels(480));
        }
    }
    setText(Label1(29), a.computation);
    setText(Label1(31), a.overall);
    setText(Label1(33), a.advice);
    Label1(32)->move(Label1(31)->x() + Label1(31)->width() + gap, Label1(32)->y());
    Label1(33)->move(Label1(32)->x() + Label1(32)->width() + gap, Label1(33)->y());
}

} // namespace exams
