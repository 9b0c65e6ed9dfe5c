/*
 * Runs the comprehensive linear algebra test: it lays out an answer panel for each question
 * template, shows those a draw selects, and marks what is typed. The constructor builds the paper
 * once; after that, each draw passes through beforeGenerate, generate and afterGenerate, which
 * clear the window, replace paper_ and publish the new area maxima. Answer boxes live in TxtT2
 * under window numbers, while scoring uses a slightly different model numbering, so text and marks
 * cross between them through modelBox. Flags, scores and maxima also go into data::shared(), where
 * SetNull resets them before the next draw.
 */
#include "exams/comprehensive/comprehensive_window.h"

#include "data/shared_state.h"
#include "exams/comprehensive/comprehensive_answers.h"
#include "exams/comprehensive/comprehensive_documents.h"
#include "exams/comprehensive/comprehensive_openers.h"
#include "exams/comprehensive/comprehensive_report.h"
#include "exams/enter_navigation.h"
#include "exams/marking.h"
#include "exams/question_document.h"
#include "platform/picture.h"
#include "widgets/math_widgets.h"
#include "widgets/style.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace exams {

namespace {

// The trailing slash is needed because file names are appended directly, as in contentDir +
// "banner.svg".
const QString contentDir = QStringLiteral(":/content/exams/comprehensive/frmzonghe/");

// The formulas of the answer lines are the chapters' own, typeset from TeX.
QString chapter3Formula(const QString &name)
{
    // The name goes in without its extension: "x" gives
    // :/content/exams/chapter3/form30/panel/x.svg. The middle alignment keeps a tall formula level
    // with the text and boxes of its row.
    return QStringLiteral("<img src=\":/content/exams/chapter3/form30/panel/%1.svg\" style=\"vertical-align: middle\">")
        .arg(name);
}
QString chapter4Formula(const QString &name)
{
    return QStringLiteral("<img src=\":/content/exams/chapter4/form40/panel/%1.svg\" style=\"vertical-align: middle\">")
        .arg(name);
}
QString math(const QString &text) { return widgets::mathHtml(text); }
// λ₁, p₁ as chapter 5's paper sets them: in the formula face, λ slanted as the
// formula pictures set it.
QString subscripted(const QString &letter, int k)
{
    // Letter and index both pass through formulaGreekHtml so they share one face; "λ" with k = 2
    // gives λ followed by 2 inside a sub element.
    return QuestionDocument::formulaGreekHtml(letter) + QStringLiteral("<sub>")
           + QuestionDocument::formulaGreekHtml(QString::number(k)) + QStringLiteral("</sub>");
}

PaperDesign comprehensiveDesign()
{
    PaperDesign design;
    design.paperKey = comprehensivePaperKey();
    design.caption = QStringLiteral("线性代数综合测试题");
    design.title = QStringLiteral("线性代数综合测试题");
    design.bannerPath = contentDir + QStringLiteral("banner.svg");
    design.coverPath = contentDir + QStringLiteral("cover.svg");
    design.documentFolder = contentDir;
    design.documentPrefix = QStringLiteral("t");
    design.confirmTitle = QStringLiteral("线性代数综合测试题");
    // Counts templates, not questions on one paper. The captions below imply five questions per
    // section (20/4, 30/6 and 50/10), but frames exist for all templates, and the ones not drawn
    // stay hidden.
    design.questionCount = kTemplateCount;
    design.answeredQuestions = kTemplateCount;
    design.sections = {{1, QStringLiteral("一、判断题（用“0”表示错，“1”表示对。每小题4分，共20分）")},
                       {17, QStringLiteral("二、填空题（每小题6分，共30分）")},
                       {30, QStringLiteral("三、计算题（每小题10分，共50分）")}};
    // The areas' full points depend on the paper; each draw sets them.
    design.records = data::TestRecordTable::forTest(0, std::vector<int>(kAreaCount, 0));
    design.paperHeight = 112895;
    design.scrollRange = widgets::PagedRange{0, 32767, 100, 300, 100};
    design.totalKeptUntilSubmission = true;
    return design;
}

// The names of template k's data labels ("LabzhT1(0)", ...).
QStringList dataLabelNames(int k)
{
    // A default-constructed set of templates is enough, because the visitor is run just to learn
    // which labels template k writes; the values it collects are dropped.
    const comprehensive::Templates none;
    QHash<QString, QString> texts;
    kinds::FieldTexts visitor(texts);
    comprehensive::forEachTemplate(none, [&](int each, const auto &t) {
        if (each == k)
            t.fields(visitor);
    });
    // QHash returns its keys in no fixed order, so a caller that needs a stable sequence has to
    // sort them, as plainDocument does.
    return texts.keys();
}

// What a template shows while its question document is missing: its number and its
// data, plainly, so the paper still opens and can be answered.
QString plainDocument(int k)
{
    // Builds a template string rather than finished text. For labels A and B the result holds
    // {{number}} {{A}} {{B}}, and questionFields later supplies the values under those same keys,
    // including "number".
    QStringList names = dataLabelNames(k);
    std::sort(names.begin(), names.end());
    QStringList fields;
    for (const QString &name : names)
        fields << QStringLiteral("{{%1}}").arg(name);
    return QStringLiteral("<html><body><p>{{number}} %1</p></body></html>").arg(fields.join(QStringLiteral("　")));
}

} // namespace

std::vector<int> Frmzonghe::boxesUnusedByRank(int rank)
{
    // With rank r the first r group boxes stay in use, and of the three rows of nine
    // the first 5 - r, each with its first 2r + 1 boxes.
    std::vector<int> unused;
    // The layout has a meaning just for ranks 2 to 4. Any other value reports no unused box, so an
    // odd entry in box 96 does not rule out boxes the candidate may need.
    if (rank < 2 || rank > 4)
        return unused;
    for (int i = 97 + rank; i <= 100; ++i)
        unused.push_back(i);
    for (int row = 0; row < 3; ++row) {
        const int start = 101 + 9 * row;
        // A row in use needs one box for the vector on the left and a coefficient and subscript
        // pair for each of the r group vectors, hence 2r + 1. With rank 3, rows 0 and 1 use seven
        // boxes, leaving 108, 109, 117 and 118 unused, while row 2 gives up 119 to 127 whole; box
        // 100 goes too, making 14 in total.
        const int used = row < 5 - rank ? 2 * rank + 1 : 0;
        for (int i = start + used; i <= start + 8; ++i)
            unused.push_back(i);
    }
    return unused;
}

std::vector<int> Frmzonghe::boxesUnusedByCount(int count)
{
    // With two basis vectors the third column, boxes 137 to 140, is not needed. Other counts
    // return an empty list, so all three columns stay in use.
    return count == 2 ? std::vector<int>{137, 138, 139, 140} : std::vector<int>{};
}

int Frmzonghe::modelBox(int windowBox)
{
    // The window puts template 39's count first, at 128, with its vectors at 129 to 144; the model
    // keeps the vectors at 128 to 143 and the count last, at 144. So window box 129 is model box
    // 128, and window box 144 is model box 143. Numbers outside 128 to 144 are the same in both.
    if (windowBox == 128)
        return 144;
    if (windowBox >= 129 && windowBox <= 144)
        return windowBox - 1;
    return windowBox;
}

int Frmzonghe::windowBox(int modelBox)
{
    // Exact inverse of modelBox; a change to either range must be made in both, or answers and
    // marks land on the wrong boxes.
    if (modelBox == 144)
        return 128;
    if (modelBox >= 128 && modelBox <= 143)
        return modelBox + 1;
    return modelBox;
}

Frmzonghe::Frmzonghe() : PaperWindow(comprehensiveDesign())
{
    // Must come first: the aliases below copy pointers to widgets of the finished paper, and the
    // connections at the end need boxes 96 and 128, which buildAnswerPanel puts into TxtT2.
    buildPaper();

    Picture1 = banner;
    Label35 = title;
    Command1 = drawButton;
    Command2 = submitButton;
    Command15 = analysisButton;
    LblClass = classLabel;
    LblID = idLabel;
    LblName = nameLabel;
    Label98 = clockLabel;
    Label34 = scoreLabel;
    Frame1 = paperFrame;
    Picture2 = cover;
    VScroll1 = scrollBar;
    Timer1 = clockTimer;
    // The three section captions are split over two members: the first and third go to Label36(0)
    // and Label36(1), the second to Label37.
    Label36.set(0, sectionCaptions[0]);
    Label37 = sectionCaptions[1];
    Label36.set(1, sectionCaptions[2]);

    // An empty template text means the question has no document, so a plain one listing its data
    // takes its place.
    for (int k = 1; k <= kTemplateCount; ++k)
        if (questionTexts(k)->templateText().isEmpty())
            questionTexts(k)->setTemplateText(plainDocument(k));

    Enter = new EnterNavigation(this);

    // Box 96 holds the rank of template 38 and box 128 the count of template 39; each
    // decides which boxes after it are needed.
    connect(TxtT2(96), &QLineEdit::textChanged, this,
            [this](const QString &text) { followCount(TxtT2, 97, 127, boxesUnusedByRank(typedCount(text))); });
    // The range ends at 140 because boxes 141 to 144 hold the particular solution, which is needed
    // whatever the count is.
    connect(TxtT2(128), &QLineEdit::textChanged, this,
            [this](const QString &text) { followCount(TxtT2, 129, 140, boxesUnusedByCount(typedCount(text))); });
}

// Creates the boxes of template k and registers each in TxtT2 under its window number. SetNull and
// typedAnswers walk 1 to kBoxCount without a check, so the panels together must fill every number
// in that range. Where a panel has several rows, y adds up the heights returned by placeRow plus a
// line gap.
void Frmzonghe::buildAnswerPanel(int k, QWidget *panel)
{
    auto boxes = [&](int first, int count, int width = CellWidth) {
        std::vector<QWidget *> cells;
        for (int i = first; i < first + count; ++i) {
            QLineEdit *box = answerBox(panel, width);
            TxtT2.set(i, box);
            cells.push_back(box);
        }
        return cells;
    };
    auto box = [&](int i, int width = CellWidth) { return boxes(i, 1, width)[0]; };
    auto label = [&](const QString &html) { return panelLabel(html, panel); };
    auto grid = [&](int rows, int cols, std::vector<QWidget *> cells, int width = CellWidth) {
        return new widgets::BracketGrid(rows, cols, cells, panel, width);
    };
    auto column = [&](int first, int count, int width = CellWidth) {
        return grid(count, 1, boxes(first, count, width), width);
    };
    // Some cases start from this table value and others write box numbers out. The written numbers
    // must agree with firstBox and boxCount, since chainEnter and score find a template's boxes
    // through the table alone.
    const int first = kComprehensiveTemplates[k].firstBox;
    const int small = 520;
    const QString answer = QStringLiteral("答：");
    int y = 0;
    switch (k) {
    case 21: // X, a 2×2 matrix of fractions
        placeRow({label(math(QStringLiteral("X")) + QStringLiteral(" =")),
                  grid(2, 2, boxes(first, 4, FractionCellWidth), FractionCellWidth)},
                 0);
        break;
    case 23:
        placeRow({label(answer), box(first, 2600)}, 0);
        break;
    case 25:
        placeRow({label(chapter4Formula(QStringLiteral("a_equals"))), box(first)}, 0);
        break;
    case 26: // x = k1 ξ + k2 ξ + η, three columns of four
        placeRow({label(chapter4Formula(QStringLiteral("x_equals_k1"))), column(29, 4),
                  label(chapter4Formula(QStringLiteral("plus_k2"))), column(33, 4),
                  label(chapter4Formula(QStringLiteral("plus"))), column(37, 4)},
                 0);
        break;
    case 28:
        placeRow({label(answer), box(first, 1600)}, 0);
        break;
    case 31:
    case 32:
    case 44:
        placeRow({grid(3, 3, boxes(first, 9, FractionCellWidth), FractionCellWidth)}, 0);
        break;
    case 33: {
        QLabel *invertible = label(QStringLiteral("是否可逆："));
        QLabel *inverse = label(QStringLiteral("其逆阵是："));
        alignWidths({invertible, inverse});
        y += placeRow({invertible, box(63, 1200)}, 0) + lineGap();
        placeRow({inverse, box(64, 2600)}, y);
        break;
    }
    case 34:
        placeRow({grid(3, 4, boxes(first, 12, FractionCellWidth), FractionCellWidth)}, 0);
        break;
    case 36:
        placeRow({label(chapter3Formula(QStringLiteral("x"))),
                  grid(3, 2, boxes(first, 6, FractionCellWidth), FractionCellWidth)},
                 0);
        break;
    case 37: // (x, y, z, w)ᵀ = C₁ξ₁ + C₂ξ₂ + η
        placeRow({label(chapter3Formula(QStringLiteral("unknowns"))), label(chapter3Formula(QStringLiteral("c1"))),
                  column(84, 4), label(chapter3Formula(QStringLiteral("c2"))), column(88, 4),
                  label(chapter3Formula(QStringLiteral("plus"))), column(92, 4)},
                 0);
        break;
    case 38: {
        // The rank, the group as subscripts, then up to three rows
        // α_k = c α_i + c α_i + …, each subscript and coefficient a box of its own.
        std::vector<QWidget *> group{label(QStringLiteral("秩 = ")), box(96, small),
                                     label(QStringLiteral("；最大无关组："))};
        for (int i = 97; i <= 100; ++i) {
            group.push_back(label(chapter4Formula(QStringLiteral("alpha"))));
            group.push_back(box(i, small));
        }
        y += placeRow(group, 0) + lineGap();
        y += placeRow({label(QStringLiteral("其余向量用最大无关组线性表示的表示式（用不到的框不填）："))}, y)
             + lineGap();
        // Each row takes nine consecutive boxes, the same blocks boxesUnusedByRank counts in. In
        // the first row 101 is the left subscript, 102 and 103 the first coefficient and
        // subscript, and 108 and 109 the fourth pair; the next row starts at 110.
        for (int s : {101, 110, 119}) {
            std::vector<QWidget *> row{label(chapter4Formula(QStringLiteral("alpha"))), box(s, small),
                                       label(QStringLiteral("＝"))};
            for (int t = 1; t <= 4; ++t) {
                if (t > 1)
                    row.push_back(label(QStringLiteral("＋")));
                row.push_back(box(s + 2 * t - 1, FractionCellWidth)); // a coefficient such as -163/158
                row.push_back(label(chapter4Formula(QStringLiteral("alpha"))));
                row.push_back(box(s + 2 * t, small));
            }
            y += placeRow(row, y) + lineGap();
        }
        break;
    }
    case 39:
        // The count sits in box 128, ahead of the vectors it governs. These are window numbers,
        // which modelBox shifts for scoring.
        y += placeRow({label(QStringLiteral("基础解系由")), box(128, small),
                       label(QStringLiteral("个向量构成，一个基础解系是"))},
                      0)
             + lineGap();
        placeRow({label(chapter4Formula(QStringLiteral("xi1"))), column(129, 4),
                  label(chapter4Formula(QStringLiteral("xi2"))), column(133, 4),
                  label(chapter4Formula(QStringLiteral("xi3"))), column(137, 4), label(QStringLiteral("，一个特解")),
                  label(chapter4Formula(QStringLiteral("eta"))), column(141, 4)},
                 y);
        break;
    case 40:
        placeRow({label(QStringLiteral("坐标：(")), box(145), label(QStringLiteral("，")), box(146),
                  label(QStringLiteral("，")), box(147), label(chapter4Formula(QStringLiteral("transpose")))},
                 0);
        break;
    case 41:
        for (int c = 1; c <= 3; ++c) {
            // Four boxes per eigenvalue: the value, then its three vector components. For c = 2
            // the value is box 152 and the vector 153 to 155.
            const int at = 148 + 4 * (c - 1);
            QWidget *value = box(at);
            y += placeRow({label(QStringLiteral("（%1）特征值 ").arg(c) + subscripted(QStringLiteral("λ"), c)
                                 + QStringLiteral(" =")),
                           value,
                           label(QStringLiteral("，对应的特征向量 ") + subscripted(QStringLiteral("p"), c)
                                 + QStringLiteral(" =")),
                           column(at + 1, 3)},
                          y)
                 + lineGap();
        }
        break;
    case 42: {
        std::vector<QWidget *> xy = boxes(160, 2);
        placeRow({label(math(QStringLiteral("x")) + QStringLiteral(" =")), xy[0],
                  label(QStringLiteral("，") + math(QStringLiteral("y")) + QStringLiteral(" =")), xy[1]},
                 0);
        break;
    }
    case 43: {
        std::vector<QWidget *> p = boxes(162, 9, FractionCellWidth);
        std::vector<QWidget *> d = boxes(171, 3);
        placeRow({label(math(QStringLiteral("P")) + QStringLiteral(" =")), grid(3, 3, p, FractionCellWidth),
                  label(QStringLiteral("，对角矩阵的主对角元依次为")), d[0], d[1], d[2]},
                 0);
        break;
    }
    case 45:
        placeRow({label(answer), box(183, 3600)}, 0);
        break;
    case 46: {
        static const char *const tails[] = {"不能由向量组线性表示；", "能由向量组线性表示，且表示式惟一；",
                                            "能由向量组线性表示，且表示式不惟一。"};
        // One condition box for each case, 184 to 186, in the order of tails. The tails are plain
        // char literals, so fromUtf8 is needed to decode the Chinese text.
        for (int c = 0; c < 3; ++c)
            y += placeRow({label(QStringLiteral("(%1) 当").arg(c + 1)), box(184 + c, 3600),
                           label(QStringLiteral("时，") + chapter4Formula(QStringLiteral("beta"))
                                 + QString::fromUtf8(tails[c]))},
                          y)
                 + lineGap();
        break;
    }
    default: // one box: the true/false and most fill-in answers, and templates 30 and 35
        placeRow({label(answer), box(first, k == 30 || k == 35 ? 1200 : CellWidth)}, 0);
        break;
    }
}

QString Frmzonghe::LabBT(int index) const
{
    // The index is zero-based while templates count from 1, so LabBT(29) is template 30; if that
    // is question 11, the result is "11.". The range is tested before TemplateOnPaper is asked,
    // and an undrawn template gets an empty string.
    const int k = index + 1;
    if (!drawn_ || k < 1 || k > kTemplateCount || !paper_.composition.TemplateOnPaper(k))
        return QString();
    return QString::number(paper_.composition.questionNumber(k)) + QLatin1Char('.');
}

void Frmzonghe::SetNull()
{
    for (int k = 1; k <= kTemplateCount; ++k) {
        questionFrames(k)->hide();
        widgets::setBackColour(questionFrames(k), widgets::blankColour());
        answerButtons(k)->setEnabled(false);
    }
    data::SharedState &s = data::shared();
    for (int k = 1; k <= kTemplateCount; ++k) {
        s.ComprehensiveAnswerFlags(k) = 0;
        s.ComprehensiveScores(k) = 0;
    }
    for (int a = 1; a <= kAreaCount; ++a)
        s.AreaMaxima(a) = 0;
    // Ascending order matters if blanking box 96 or 128 emits textChanged: followCount then acts
    // on the later boxes before this loop reaches them, and the loop still leaves them enabled and
    // blank.
    for (int i = 1; i <= kBoxCount; ++i) {
        TxtT2(i)->setEnabled(true);
        blankBox(TxtT2(i));
    }
}

void Frmzonghe::loaded() { SetNull(); }

void Frmzonghe::beforeGenerate()
{
    // Clearing drawn_ makes questionShown and LabBT report nothing until afterGenerate sets it
    // again, so the previous paper_ is not read as the current one.
    SetNull();
    drawn_ = false;
}

void Frmzonghe::generate() { paper_ = drawComprehensivePaper(); }

void Frmzonghe::afterGenerate()
{
    // Needs the new paper_ from generate. The area maxima vary with the draw, so they go both to
    // the shared state and to the test record, whose full points were zeros when the design was
    // made.
    drawn_ = true;
    data::SharedState &s = data::shared();
    std::vector<int> maxima;
    for (int a = 1; a <= kAreaCount; ++a) {
        s.AreaMaxima(a) = paper_.composition.AreaMaxima(a);
        maxima.push_back(paper_.composition.AreaMaxima(a));
    }
    setRecordAreaMaxima(maxima);
    chainEnter();
}

void Frmzonghe::chainEnter()
{
    // Collects the boxes of the drawn templates in ascending template and box order. Rebuilding it
    // after each draw keeps Enter away from boxes in hidden frames.
    std::vector<QWidget *> chain;
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!paper_.composition.TemplateOnPaper(k))
            continue;
        const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
        for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i)
            chain.push_back(TxtT2(i));
    }
    Enter->chain(chain);
}

bool Frmzonghe::questionShown(int k) const { return drawn_ && paper_.composition.TemplateOnPaper(k); }

QHash<QString, QString> Frmzonghe::questionFields(int k) const
{
    // The template's own labels, its number on the paper and the texts composed from
    // its labels; no key.
    QHash<QString, QString> fields = comprehensiveQuestionFields(paper_, k);
    // Inserted last, so it replaces any "number" already among the fields. LabBT takes a
    // zero-based index, hence k - 1.
    fields.insert(QStringLiteral("number"), LabBT(k - 1));
    return fields;
}

bool Frmzonghe::answerOffered(int k) const { return comprehensiveWorkedAnswerBuilt(k); }

// Each question's document is filled with its own template's texts (questionFields).
QHash<QString, QString> Frmzonghe::documentFields() const { return {}; }

ComprehensiveAnswers Frmzonghe::typedAnswers() const
{
    ComprehensiveAnswers answers;
    for (int i = 1; i <= kBoxCount; ++i)
        answers.TxtT2(modelBox(i)) = TxtT2(i)->text();
    return answers;
}

void Frmzonghe::typeAnswers(const ComprehensiveAnswers &answers)
{
    // Box 96 is filled before 97 to 127, and 128 before 129 to 140. A changed count therefore
    // triggers followCount before the dependent boxes receive their text, so the text is written
    // last.
    for (int i = 1; i <= kBoxCount; ++i)
        TxtT2(i)->setText(answers.TxtT2(modelBox(i)));
}

PaperScore Frmzonghe::score()
{
    const ComprehensiveScore s = scoreComprehensivePaper(paper_, typedAnswers());
    PaperScore result;
    data::SharedState &shared = data::shared();
    // Scores arrive by template but are reported by question number, which starts at 1: template
    // 30 standing as question 11 fills byNumber[10]. Templates not on the paper are skipped and
    // keep the zero SetNull gave them in the shared scores.
    std::vector<int> byNumber(kSlotCount, 0);
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!paper_.composition.TemplateOnPaper(k))
            continue;
        const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
        // A box out of use in the grids of templates 38 and 39 is left unmarked, and
        // stays grey, once the rank (or count) and the group are right; a wrong rank or
        // group leaves every box of the grid red, the greyed ones included.
        for (int i = row.firstBox; i < row.firstBox + row.boxCount; ++i)
            result.marks.emplace_back(TxtT2(i), s.marks.TxtT2(modelBox(i)));
        shared.ComprehensiveScores(k) = s.ComprehensiveScores(k);
        byNumber[static_cast<std::size_t>(paper_.composition.questionNumber(k) - 1)] = s.ComprehensiveScores(k);
    }
    result.questionPoints = byNumber;
    for (int a = 1; a <= kAreaCount; ++a)
        result.areaPoints.push_back(s.AreaScores(a));
    result.total = s.total;
    return result;
}

void Frmzonghe::openWorkedAnswer(int k)
{
    // The flag is set before the check, so the request is recorded even when no worked answer is
    // built for k. It stays at -1 until SetNull resets it.
    data::shared().ComprehensiveAnswerFlags(k) = -1;
    if (comprehensiveWorkedAnswerBuilt(k))
        showComprehensiveWorkedAnswer(paper_, k);
}

void Frmzonghe::openAnalysis() { showComprehensiveAnalysis(); }

} // namespace exams
