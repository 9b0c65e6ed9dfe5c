#pragma once
// The comprehensive test window: a paper of 15 questions drawn from the 46 templates,
// five true/false, five fill-in and five computation questions on one long page.
//
// A paper window (exams/paper_window.h) whose questions are the 46 templates: each
// template has its frame (its question document, its answer boxes and its "解　答"
// button), and a draw shows only the 15 frames of the templates on the paper, numbered
// in template order, each section's caption above its first question. The paper
// (composition, data, keys) and its scoring are the model's
// (exams/comprehensive/comprehensive_paper.h); the window lays out, copies the typed
// answers, colours the boxes and stores. Besides the family's steps it greys the boxes
// of templates 38 and 39 that the typed rank or count does not need, chains Enter
// through the boxes on the paper, and leaves the per-template and per-area scores
// and the area maxima in the shared state for the score analysis.

#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/paper_window.h"
#include "platform/control_array.h"

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace platform {
class Picture;
}

namespace exams {

class EnterNavigation;

class Frmzonghe : public PaperWindow {
    Q_OBJECT
public:
    Frmzonghe();

    // The paper on show (its satellites read it through loadedComprehensivePaper()).
    const ComprehensivePaper &paper() const { return paper_; }
    // The typed answers, numbered as the model numbers the boxes.
    ComprehensiveAnswers typedAnswers() const;
    // Types a sheet (numbered as the model numbers the boxes) into the window's boxes.
    void typeAnswers(const ComprehensiveAnswers &answers);

    // "生成试题", "提　交", "试卷分析".
    void Command1_Click() { drawPaper(); }
    void Command2_Click() { submitPaper(); }
    void Command15_Click() { openAnalysis(); }
    // Empties and whitens every box, hides every question, and clears the scores,
    // answer flags and area maxima of the last paper.
    void SetNull();

    // Question k's number on the paper as shown ("7."), empty when k is not on it.
    QString LabBT(int index) const;
    QFrame *FrameT(int k) const { return questionFrames(k); }
    QPushButton *CmdT2(int k) const { return answerButtons(k); }

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QLabel *Label35 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command15 = nullptr;
    QLabel *LblClass = nullptr, *LblID = nullptr, *LblName = nullptr;
    QLabel *Label98 = nullptr, *Label34 = nullptr;
    // Paper.
    QFrame *Frame1 = nullptr;
    platform::Picture *Picture2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QTimer *Timer1 = nullptr;
    // The section captions: judgement Label36(0), fill-in Label37, computation Label36(1).
    platform::ControlArray<QLabel> Label36{0, 1};
    QLabel *Label37 = nullptr;
    platform::ControlArray<QLineEdit> TxtT2{1, kBoxCount};

    EnterNavigation *Enter = nullptr;

    // The boxes of template 38 (97 to 127) that a typed rank does not need, and those
    // of template 39 (129 to 140) that a typed count does not need.
    static std::vector<int> boxesUnusedByRank(int rank);
    static std::vector<int> boxesUnusedByCount(int count);
    // The model's number of the window's box i. They agree but for template 39, whose
    // count the window shows first (box 128) and the model keeps last (box 144).
    static int modelBox(int windowBox);
    static int windowBox(int modelBox);

protected:
    void buildAnswerPanel(int k, QWidget *panel) override;
    void generate() override;
    QHash<QString, QString> documentFields() const override;
    PaperScore score() override;
    void openWorkedAnswer(int k) override;
    void openAnalysis() override;
    void loaded() override;
    void beforeGenerate() override;
    void afterGenerate() override;
    bool questionShown(int k) const override;
    QHash<QString, QString> questionFields(int k) const override;
    bool answerOffered(int k) const override;

private:
    // Enter runs through the boxes of the templates on the paper, in box order.
    void chainEnter();

    ComprehensivePaper paper_;
    bool drawn_ = false;
};

} // namespace exams
