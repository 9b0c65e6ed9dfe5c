#pragma once
// The chapter-4 test window: the paper of the chapter on vectors, vector spaces and
// the structure of solutions.
//
// A paper window (exams/paper_window.h) with chapter 4's design and section table,
// showing one Chapter4Paper (the model). Besides the family's steps it keeps the boxes
// of questions 11 and 12 in step with the typed rank and count (boxes the count does
// not need are greyed and disabled, and Enter passes over them), shows the drawn
// figures of questions 16 and 17 and the frame of the drawn proof variant, and checks
// what is typed into the proof boxes. The figures of question 16 are drawn by
// tools/figures/chapter4_vectors.py (each figure's vectors stand there, beside the
// answer table they realise); the plane figures of question 17 are chapter 3's.

#include "exams/chapter4/chapter4_paper.h"
#include "exams/paper_window.h"
#include "platform/control_array.h"
#include "platform/form.h"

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

class Form40 : public PaperWindow {
    Q_OBJECT
public:
    Form40();

    // The paper on show (the worked answers, the work areas and the report read it).
    const Chapter4Paper &paper() const { return paper_; }
    Chapter4Answers typedAnswers() const;

    // "生成试题", "提　交", "试卷分析".
    void Command3_Click() { drawPaper(); }
    void Command4_Click() { submitPaper(); }
    // Disables the fifteen "解　答" buttons.
    void setfalse() { enableAnswerButtons(false); }
    int ScrollPageCounter() const { return pageCount(); }

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr, *Command1 = nullptr;
    QLabel *LblClass = nullptr, *LblID = nullptr, *LblName = nullptr;
    QLabel *Label98 = nullptr, *Label14 = nullptr;

    // Paper.
    QFrame *Frame1 = nullptr;
    platform::Picture *Picture2 = nullptr;
    QScrollBar *VScroll2 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label16 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    platform::ControlArray<QLineEdit> TxtT2{1, 87};
    // The "解　答" buttons by the design's numbers: CmdT2(11) is question 12's and
    // CmdT2(12) question 11's. A question without a worked answer has none (nullptr).
    platform::ControlArray<QPushButton> CmdT2{1, 15};
    QFrame *FrameCh4T16 = nullptr, *FrameCh4T17 = nullptr;
    platform::ControlArray<platform::Picture> PictureJHT4T16{1, 8};
    platform::ControlArray<platform::Picture> PictureJHT4T17{1, 8};
    platform::ControlArray<QLineEdit> Txtch4T16{0, 1};
    platform::ControlArray<QLineEdit> Txtch4T17{0, 1};
    // The seven proof variants share question 18's place; only the drawn one shows.
    platform::ControlArray<QFrame> FrameCh4T18{1, 7};
    platform::ControlArray<QLineEdit> TxtCh4T18{1, 7};
    platform::ControlArray<QPushButton> CmdCh4ZMT{1, 7};

    EnterNavigation *Enter = nullptr;

    // The boxes that a typed rank of question 11 (box 24) or a typed count of question
    // 12 (box 72) does not need.
    static std::vector<int> boxesUnusedByRank(int rank);
    static std::vector<int> boxesUnusedByCount(int count);

protected:
    void buildAnswerPanel(int q, QWidget *panel) override;
    void generate() override;
    QHash<QString, QString> documentFields() const override;
    PaperScore score() override;
    void openWorkedAnswer(int q) override;
    // Only a question whose worked answer exists offers its "解　答", so none opens an
    // empty window.
    bool answerOffered(int q) const override;
    void openAnalysis() override;
    void beforeGenerate() override;
    void afterGenerate() override;
    QString proofFolder() const override;

private:
    QFrame *proofVariantPanel(int variant, QWidget *panel);
    void chainEnter();
    // Box `index` of the box array `group`, numbered as the paper's box table numbers them.
    QLineEdit *textBox(int group, int index) const;

    Chapter4Paper paper_;
};

} // namespace exams
