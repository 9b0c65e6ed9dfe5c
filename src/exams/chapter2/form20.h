#pragma once
// The chapter-2 test window: the paper of the chapter on matrices.
//
// The window shows one Chapter2Paper (the model: data, keys, generators, scorers)
// on the test paper of exams/test_paper.h. It draws a paper, lets the student type
// and move between the answer boxes, submits once, marks every box green or red,
// publishes the scores for the score analysis and stores the result. The worked
// answers, the score analysis and the proof work area read the paper through it.

#include "exams/chapter2/chapter2_paper.h"
#include "exams/test_paper.h"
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

class Form20 : public platform::Form {
    Q_OBJECT
public:
    Form20();
    void formLoad() override;

    // The paper on show (the worked answers read it).
    const Chapter2Paper &paper() const { return paper_; }
    Chapter2Paper &paper() { return paper_; }
    // The answers as typed in the boxes.
    Chapter2Answers typedAnswers() const;
    TestPaper *testPaper() const { return testPaper_; }
    // False until the first paper is drawn (the paper then holds no questions yet).
    bool paperDrawn() const { return testPaper_->state() != PaperState::Loaded; }

    // "生成试题": draws a new paper.
    void Command1_Click();
    // "提　交": the submission.
    void Command2_Click();
    // Disables / enables the fifteen "解　答" buttons.
    void setfalse();
    void setture();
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
    platform::ControlArray<QuestionDocument> QuestionText{1, 18};

    EnterNavigation *Enter = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPaper();
    QFrame *questionFrame(int q);
    QWidget *buildAnswerPanel(int q, QFrame *frame);
    void layOutPaper();
    void showPaper();
    void openWorkedAnswer(int q);
    void unloadPaperWindows();

    Chapter2Paper paper_;
    TestPaper *testPaper_ = nullptr;
    platform::ControlArray<QWidget> answerPanels_{1, 18};
};

} // namespace exams
