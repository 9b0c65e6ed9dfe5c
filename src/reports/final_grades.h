#pragma once
// Final grades: the four ways to weight a class's stored results into one grade
// ("总评成绩"), their weight dialogs and their class lists, as one table.
//
// A scheme weighs its parts in one fixed order: chapters 1 to 5, the comprehensive
// test, the written examination where the scheme has it, experiments 1 to 10 where
// it has them. That order is the order of the dialog's boxes, of the window's weight
// band, of the grid's score columns and of the terms of a grade.

#include "reports/score_numbers.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace reports {

struct GradePart {
    QString table;       // the score table read
    int testId = 0;      // its Testid: 0 to 6, 11 to 20
    QString boxCaption;  // above its weight box: "第一章：", "实验十："
    QString bandCaption; // in the window's weight band: "第一章", "卷面", "实验九："
    QString gridCaption; // the grid column: "第一章", "卷面成绩"
    int gridWidth = 0;   // twips
    // The band: caption left and width (twips), its height and font size, and the
    // left of the weight label under it.
    int bandLeft = 0;
    int bandWidth = 630;
    int bandHeight = 210;
    double bandPoints = 10.5;
    int weightLeft = 0;
};

struct GradeScheme {
    QString caption; // "无卷面无实验", the caption of dialog and window alike
    QString dialog;  // FrmPSCJ
    QString window;  // FrmPingShiChengJi
    bool classColumn = false;
    std::vector<GradePart> parts;
    int idWidth = 0, nameWidth = 0, classWidth = 0, gradeWidth = 0;

    // The window: its width margin, the band rows' tops and the left of "章节:"
    // and "权值:", and the buttons' height and font size.
    int widthMargin = 1400;
    int bandTop = 120;
    int bandSecondTop = 360;
    int bandHeadLeft = 0;
    int buttonHeight = 355;
    double buttonPoints = 12;

    // The dialog: client size, heading place, box rows and buttons (twips).
    int dialogWidth = 0, dialogHeight = 0;
    int headingLeft = 0, headingTop = 0;
    int firstRowTop = 0;
    std::vector<int> firstRowLefts;
    int experimentRowTop = 0;
    std::vector<int> experimentRowLefts;
    int buttonTop = 0, confirmLeft = 0, cancelLeft = 0;

    int weightCount() const { return static_cast<int>(parts.size()); }
    QStringList gridCaptions() const;
    QList<int> gridWidths() const;
};

enum class Scheme { PingShi, ZongPing, ZongPing1, PingShi1 };

const GradeScheme &gradeScheme(Scheme scheme);
// The scheme of a window name (FrmPingShiChengJi, frmZongPingChengJi,
// frmZongPingChengJi1, FrmPingShiChengJi1); nullptr for any other text.
const GradeScheme *findSchemeByWindow(const QString &window);

// The weights typed in a dialog's boxes, read and checked: every box empty or a
// plain decimal that is not negative, adding up to 1 within 0.0001. None, and the
// dialog's message, otherwise.
std::optional<std::vector<Decimal>> checkWeights(const QStringList &typed);
QString weightRefusal();
// The first box whose text is neither empty nor a plain decimal that is not negative
// ("-0.5", "abc", "1/2"), -1 when every box is; and the message that names its part:
// such a weight is refused for what it is, whatever the sum.
int unreadableWeight(const QStringList &typed);
QString unreadableWeightRefusal(const GradePart &part);

// A class's final grades under a scheme.
struct GradeList {
    bool ok = false;
    bool unreachable = false;
    QStringList captions;
    QList<int> widths;
    std::vector<QStringList> records;
    // The caption row, the empty row 1 and the records, as the grid shows them.
    std::vector<QStringList> gridRows() const;
};

// The select of a scheme; its values are the Testids of the submitted parts, in part
// order, then the class.
QString gradeStatement(const GradeScheme &scheme);
// Lists every student (level 0) of the class (compared trimmed) who has a row in
// each of the scheme's tables, ordered by id. A part that was never submitted (or
// never entered by hand, countsAsScore) is shown empty like a missing score; either
// adds nothing to the grade (which is not rescaled); a student without any score
// present has an empty grade.
GradeList runGrades(const GradeScheme &scheme, const QString &className, const std::vector<Decimal> &weights);

} // namespace reports
