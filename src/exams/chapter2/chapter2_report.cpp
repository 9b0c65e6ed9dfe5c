#include "exams/chapter2/chapter2_report.h"

#include "data/shared_state.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_paper.h"
#include "exams/paper_window.h"
#include "exams/score_analysis.h"
#include "platform/text.h"
#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <algorithm>

namespace exams {

namespace {

QFont reportFont() { return widgets::songFont(12, true); }

struct Item {
    int index;
    double left, top;
    const char *text;
};

// The designed labels: index, Left, Top and text.
const Item Items[] = {
    {0, 600, 240, "亲爱的"},
    {1, 600, 720, "本次测试的内容有：矩阵的加法、数与矩阵的乘法、矩阵与矩阵的乘法、矩阵的行列式、逆"},
    {2, 0, 1200, "矩阵的定义及计算、线性变换的定义及线性变换的矩阵、矩阵方程、分块矩阵的运算等。各知识点"},
    {34, 0, 1680, "的分数分布如下："},
    {3, 600, 3240, "在本次测试中您的成绩为"},
    {4, 3600, 3240, "0"},
    {5, 3960, 3240, "分。各知识点的得分情况如下："},
    {6, 435, 3825, "矩阵的基本运算"},
    {7, 2400, 3825, "矩阵的行列式"},
    {8, 4320, 3825, "逆矩阵"},
    {9, 5520, 3825, "线性变换"},
    {10, 6840, 3825, "矩阵方程"},
    {11, 8160, 3825, "分块矩阵"},
    {35, 9520, 3825, "应用"},
    {12, 1155, 4155, "0"},
    {13, 3000, 4155, "0"},
    {14, 4560, 4155, "0"},
    {15, 5880, 4155, "0"},
    {16, 7200, 4155, "0"},
    {17, 8520, 4155, "0"},
    {36, 9720, 4155, "0"},
    {18, 600, 4800, "从测试结果来看，您"},
    {19, 1080, 5280, "对"},
    {20, 1440, 5280, ""},
    {21, 6600, 5280, "等知识点掌握较好；"},
    {22, 1080, 5760, "对"},
    {23, 1440, 5760, ""},
    {24, 6600, 5760, "等知识点掌握一般；"},
    {25, 1080, 6240, "对"},
    {26, 1440, 6240, ""},
    {27, 6600, 6240, "等知识点掌握较差，需要加强。"},
    {28, 1080, 6720, "计算能力"},
    {29, 2160, 6720, ""},
    {30, 600, 7200, "从总体上看，您第二章学得"},
    {31, 3720, 7200, ""},
    {32, 4440, 7200, "希望您"},
    {33, 5280, 7200, ""},
};

void setText(QLabel *label, const QString &text) { widgets::setCaption(label, text); }

} // namespace

ch2report::ch2report()
{
    setWindowTitle(QStringLiteral("成绩分析报告"));
    setFixedSizeTwips(11430, 8925);
    for (const Item &item : Items)
        Label1.set(item.index,
                   widgets::makeLabel(this, QString::fromUtf8(item.text), reportFont(), item.left, item.top));
    centreInRow();
    // The judgements are blue.
    for (int index : {20, 23, 26, 29, 31, 33})
        widgets::setTextColour(Label1(index), widgets::valueColour());
    // The table of the areas and their full marks: the columns of the points table.
    const double columns[] = {360, 2280, 3960, 5400, 6720, 8040, 9360, 10440};
    const char *names[] = {"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换", "矩阵方程", "分块矩阵", "应 用"};
    const char *marks[] = {"25", "6", "26", "5", "14", "9", "15"};
    OLE1 = new QWidget(this);
    platform::setGeometryTwips(OLE1, 360, 2340, 10080, 720);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 7; ++c) {
            auto *cell = widgets::makeLabel(OLE1, QString::fromUtf8(row == 0 ? names[c] : marks[c]), reportFont(),
                                            columns[c] - 360, row * 360, columns[c + 1] - columns[c], 360);
            cell->setAlignment(Qt::AlignCenter);
            areaCells.append(cell);
        }
    for (double y : {0, 360, 705})
        widgets::makeRule(OLE1, 0, y, 10080, y);
    for (double x : columns)
        widgets::makeRule(OLE1, std::min(x - 360, 10065.0), 0, std::min(x - 360, 10065.0), 720);

    // The points table: a grid of two rows and seven columns.
    for (double y : {3720, 4080, 4440})
        widgets::makeRule(this, 360, y, 10440, y);
    for (double x : {360, 2280, 3960, 5400, 6720, 8040, 9360, 10440})
        widgets::makeRule(this, x, 3720, x, 4440);
}

void ch2report::centreInRow()
{
    // Heads in the row from 3720 to 4080, points in the row from 4080 to 4440.
    for (int index : {6, 7, 8, 9, 10, 11, 35, 12, 13, 14, 15, 16, 17, 36}) {
        QLabel *label = Label1(index);
        const bool head = index <= 11 || index == 35;
        const int centre = platform::twipsToPixels(head ? 3900 : 4260);
        label->move(label->x(), centre - label->height() / 2);
    }
}

void ch2report::formLoad()
{
    // Where the window manager would put it, the report may run past the bottom of a
    // low screen: it stands in the middle, title bar included.
    centreOnScreen();
    const data::SharedState &s = data::shared();
    // The name as the paper shows it; a closed paper is not loaded for it.
    const PaperWindow *paper = PaperWindow::loaded(chapter2PaperKey());
    const QString name = (paper ? paper->studentName() : s.CurrentUserName).trimmed();
    setText(Label1(0), Label1(0)->text() + name + QStringLiteral("同学："));

    std::vector<int> areas;
    for (int k = 1; k <= kChapter2AreaCount; ++k)
        areas.push_back(s.AreaScores(k));
    int computation = 0;
    for (int q = 11; q <= 15; ++q)
        computation += s.QuestionScores(q);

    for (int k = 1; k <= 6; ++k)
        setText(Label1(11 + k), QString::number(s.AreaScores(k)));
    setText(Label1(36), QString::number(s.AreaScores(7)));
    centreInRow();

    int total = s.AreaScores(7);
    for (int q = 1; q <= 15; ++q)
        total += s.QuestionScores(q);
    setText(Label1(4), QString::number(total));

    const ScoreAnalysis analysis = analyseScores(chapter2AnalysisRules(), areas, computation, total, name);
    if (analysis.kind != ScoreAnalysis::Kind::Banded) {
        setText(Label1(18), analysis.message);
        for (int i = 19; i <= 33; ++i)
            Label1(i)->hide();
        return;
    }

    const QStringList *lists[] = {&analysis.good, &analysis.fair, &analysis.poor};
    for (int j = 1; j <= 3; ++j) {
        const int list = 20 + 3 * (j - 1);
        const QString text = ScoreAnalysis::joined(*lists[j - 1]);
        setText(Label1(list), text);
        if (!text.isEmpty()) {
            Label1(list + 1)->move(Label1(list)->x() + Label1(list)->width() + platform::twipsToPixels(40),
                                   Label1(list + 1)->y());
        } else {
            for (int i = list - 1; i <= list + 1; ++i)
                Label1(i)->hide();
            // An empty band closes its row: everything below moves up a line.
            for (int i = list + 2; i <= 33; ++i)
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() - platform::twipsToPixels(480));
        }
    }

    setText(Label1(29), analysis.computation);
    setText(Label1(31), analysis.overall);
    setText(Label1(33), analysis.advice);
    fitLongRows();
}

void ch2report::fitLongRows()
{
    // The designed places suit short judgements. A list of many areas would run past
    // the window's right edge, and a long overall rating under the words after it:
    // such a list wraps within the window with its closing words on the next line,
    // and the rows below move down to make room.
    const int right = width() - platform::twipsToPixels(360);
    const int gap = platform::twipsToPixels(40);
    for (int list : {20, 23, 26}) {
        QLabel *names = Label1(list);
        QLabel *closing = Label1(list + 1);
        if (names->isHidden() || closing->x() + closing->width() <= right)
            continue;
        const int rowBottom = std::max(names->y() + names->height(), closing->y() + closing->height());
        names->setWordWrap(true);
        names->setFixedWidth(right - names->x());
        names->setFixedHeight(names->heightForWidth(names->width()));
        closing->move(names->x(), names->y() + names->height() + gap);
        const int grown = closing->y() + closing->height() - rowBottom;
        for (int i = list + 2; i <= 33; ++i)
            if (Label1(i)->y() > names->y())
                Label1(i)->move(Label1(i)->x(), Label1(i)->y() + grown);
    }
    // The overall rating, "希望您" and the closing words follow one another.
    Label1(32)->move(std::max(Label1(32)->x(), Label1(31)->x() + Label1(31)->width() + gap), Label1(32)->y());
    Label1(33)->move(std::max(Label1(33)->x(), Label1(32)->x() + Label1(32)->width() + gap), Label1(33)->y());
}

} // namespace exams
