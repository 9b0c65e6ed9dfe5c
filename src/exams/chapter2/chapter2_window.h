#pragma once
// The chapter-2 test window: the paper of the chapter on matrices.
//
// A paper window (exams/paper_window.h) with chapter 2's design and section table.
// It shows one Chapter2Paper (the model: data, keys, generators, scorers): its hooks
// build the answer panels, draw and score the model, and open the worked answers, the
// score analysis and the proof work area (through chapter2_windows.h). The controls
// carry the names the chapter's design gives them.

#include "exams/chapter2/chapter2_paper.h"
#include "exams/paper_window.h"
#include "platform/control_array.h"

namespace exams {

class EnterNavigation;

class Form20 : public PaperWindow {
    Q_OBJECT
public:
    Form20();

    // The paper on show (the worked answers read it).
    const Chapter2Paper &paper() const { return paper_; }
    Chapter2Paper &paper() { return paper_; }
    // The answers as typed in the boxes.
    Chapter2Answers typedAnswers() const;

    // "生成试题": draws a new paper.
    void Command1_Click() { drawPaper(); }
    // "提　交": the submission.
    void Command2_Click() { submitPaper(); }
    // Disables / enables the fifteen "解　答" buttons.
    void setfalse() { enableAnswerButtons(false); }
    void setture() { enableAnswerButtons(true); }
    // Empties the answer boxes of questions 1 to 15, whitens them, and empties the total.
    void SetNull();

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QLabel *Label35 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command15 = nullptr;
    QLabel *Label15 = nullptr, *LblClass = nullptr;
    QLabel *Label8 = nullptr, *LblID = nullptr;
    QLabel *Label11 = nullptr, *LblName = nullptr;
    QLabel *Label98 = nullptr;
    QLabel *Label12 = nullptr, *Label34 = nullptr;

    // Paper.
    QFrame *Frame1 = nullptr;
    platform::Picture *Picture2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label36 = nullptr; // section captions: true/false,
    QLabel *Label37 = nullptr; // fill-in,
    QLabel *Label1 = nullptr;  // computation,
    QLabel *Label13 = nullptr; // geometry
    platform::ControlArray<QFrame> FrameT{1, 15};
    platform::ControlArray<QPushButton> CmdT2{1, 15};
    platform::ControlArray<QLineEdit> TxtT2{1, 60};
    QFrame *FrameCh2T16 = nullptr;
    QFrame *FrameCh2T17 = nullptr;
    QFrame *FrameCh2T18 = nullptr;
    platform::ControlArray<QLineEdit> TxtCh2T16{0, 7};
    platform::ControlArray<QLineEdit> TxtCh2T17{0, 4};
    platform::ControlArray<QLineEdit> TxtCh2T18{0, 1};
    QPushButton *CmdCh2ZMT = nullptr;
    // The statement of each question 1 to 18, filled with the paper's data.
    platform::ControlArray<QuestionDocument> &QuestionText = questionTexts;

    EnterNavigation *Enter = nullptr;

protected:
    void buildAnswerPanel(int q, QWidget *panel) override;
    void generate() override;
    QHash<QString, QString> documentFields() const override;
    PaperScore score() override;
    void openWorkedAnswer(int q) override;
    void openAnalysis() override;
    void loaded() override;
    void beforeGenerate() override { SetNull(); }
    void afterGenerate() override;
    QString proofFolder() const override;

private:
    // Box `index` of the box array `group`, numbered as Chapter2Boxes numbers them.
    QLineEdit *textBox(int group, int index) const;

    Chapter2Paper paper_;
};

} // namespace exams
