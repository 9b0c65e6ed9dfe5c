#pragma once
// The chapter-3 test window: the paper of the chapter on elementary transformations,
// rank and linear systems.
//
// A paper window (exams/paper_window.h) with chapter 3's design and section table,
// showing one Chapter3Paper (the model): it draws a paper, lets the student type and
// move between the answer boxes with Enter, scrolls the paper (the scroll bar keeps a
// page counter for the last part of a long paper), submits once, marks every box
// green or red, publishes the scores for the score analysis and stores the result. Question 17's
// face is drawn before and after its matrix on two canvases; question 18 shows the
// frame of the drawn proof variant. The worked answers, the score analysis and the
// proof work areas read the paper through this window.

#include "exams/chapter3/chapter3_paper.h"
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

// A picture of question 17: the face (and the axes) in user coordinates from -2000 to
// 2000 on both axes, before the transformation or after it.
class FaceCanvas : public QWidget {
    Q_OBJECT
public:
    FaceCanvas(bool transformed, QWidget *parent);
    // The matrix the "after" canvas applies (nullptr: nothing drawn but the axes).
    void setQuestion(const kinds::FaceTransformQuestion *question);
    bool transformedCanvas() const { return transformed_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool transformed_;
    const kinds::FaceTransformQuestion *question_ = nullptr;
};

class Form30 : public PaperWindow {
    Q_OBJECT
public:
    Form30();

    // The paper on show (the worked answers, the work areas and the report read it).
    const Chapter3Paper &paper() const { return paper_; }
    Chapter3Paper &paper() { return paper_; }
    Chapter3Answers typedAnswers() const;

    // "生成试题", "提　交".
    void Command1_Click() { drawPaper(); }
    void Command2_Click() { submitPaper(); }
    // Disables the fifteen "解　答" buttons.
    void setfalse() { enableAnswerButtons(false); }
    // How often the scroll bar reached its maximum (each time the paper moves a
    // further 100 twips up, until the end of the paper is in view).
    int PageCounter() const { return pageCount(); }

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
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label1 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    platform::ControlArray<QFrame> FrameT{1, 15};
    platform::ControlArray<QPushButton> CmdT2{1, 15};
    platform::ControlArray<QLineEdit> TxtT2{1, 58};
    QFrame *FrameCh3T16 = nullptr, *FrameCh3T17 = nullptr;
    // The three proof variants share question 18's place; only the drawn one shows.
    QFrame *FrameCh3T18_1 = nullptr, *FrameCh3T18_2 = nullptr, *FrameCh3T18_3 = nullptr;
    platform::ControlArray<platform::Picture> PictureJHT{0, 8};
    platform::ControlArray<QLineEdit> Txtch3T16{0, 1};
    FaceCanvas *PictureCh3T171 = nullptr, *PictureCh3T172 = nullptr;
    platform::ControlArray<QLineEdit> Txtch3T17{0, 3};
    QLineEdit *TxtCh3T18_1 = nullptr, *TxtCh3T18_2 = nullptr;
    platform::ControlArray<QLineEdit> TxtCh3T18_3{0, 4};
    QPushButton *CmdCh3ZMT1 = nullptr, *CmdCh3ZMT2 = nullptr, *CmdCh3ZMT3 = nullptr;
    platform::ControlArray<QuestionDocument> &QuestionText = questionTexts;

    EnterNavigation *Enter = nullptr;

protected:
    void buildAnswerPanel(int q, QWidget *panel) override;
    void generate() override;
    QHash<QString, QString> documentFields() const override;
    PaperScore score() override;
    void openWorkedAnswer(int q) override;
    void openAnalysis() override;
    void beforeGenerate() override;
    void afterGenerate() override;
    QString proofFolder() const override;

private:
    QFrame *proofVariantPanel(int variant, QWidget *panel);
    // Box `index` of the box array `group`, numbered as the paper's box table numbers them.
    QLineEdit *textBox(int group, int index) const;
    // Links the boxes for Enter in reading order (after each draw: the proof variant).
    void chainEnter();
    void checkProofText(QLineEdit *box, int n);

    Chapter3Paper paper_;
};

} // namespace exams
