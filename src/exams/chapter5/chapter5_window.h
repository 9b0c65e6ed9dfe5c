#pragma once
// The chapter-5 test window: the paper of the chapter on orthogonality, eigenvalues
// and eigenvectors, similar matrices and quadratic forms.
//
// A paper window (exams/paper_window.h) with chapter 5's design and section table,
// showing one Chapter5Paper (the model): it draws a paper, lets the student type and
// move between the answer boxes of questions 1 to 15 with Enter, scrolls, submits
// once, marks every box green or red, publishes the scores for the score analysis
// and stores the result (test 5, exam_analyse_05, whose last column joins the
// geometry and proof areas). Questions 16 and 17 are drawn on kept pictures: the unit
// vectors and their images under question 16's matrix, and the true curve of
// question 17. Question 18 shows the frame of the drawn proof variant.

#include "exams/chapter5/chapter5_documents.h"
#include "exams/chapter5/chapter5_paper.h"
#include "exams/paper_window.h"
#include "platform/control_array.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace widgets {
class DrawingBox;
}

namespace platform {
class Picture;
}

namespace exams {

class EnterNavigation;

// Draws question 16's two pictures: the unit vectors every 10 degrees (left) and
// their images under A (right), in coloured lines, with the eigen-directions bold
// (blue the larger eigenvalue, red the smaller). User coordinates 1000 to a unit, y up,
// both pictures at one scale that shows every line whole (at least -2000..2000).
void drawEigenPictures(const kinds::EigenPictureQuestion &q, widgets::DrawingBox *left, widgets::DrawingBox *right);
// Draws question 17's sketch: the axes, the two eigenvector diagonals in blue and the
// curve k u² + m v² = 1 to its true size (semi-axes 1/√k and 1/√|m|).
void drawConicSketch(const kinds::ConicQuestion &q, widgets::DrawingBox *box);
// The scale of question 17's sketch: user units per unit of length.
inline constexpr double ConicScale = 1500;

class Form50 : public PaperWindow {
    Q_OBJECT
public:
    Form50();

    // The paper on show (the score analysis and, later, the worked answers read it).
    const Chapter5Paper &paper() const { return paper_; }
    Chapter5Paper &paper() { return paper_; }
    Chapter5Answers typedAnswers() const;

    // "生成试题", "提　交".
    void Command1_Click() { drawPaper(); }
    void Command2_Click() { submitPaper(); }
    // Disables the fifteen "解　答" buttons.
    void setfalse() { enableAnswerButtons(false); }

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QLabel *Label35 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command15 = nullptr;
    QLabel *LblClass = nullptr, *LblID = nullptr, *LblName = nullptr;
    QLabel *Label98 = nullptr, *Label34 = nullptr;

    // Paper.
    QFrame *Frame1 = nullptr;
    platform::Picture *Picture2 = nullptr;
    QScrollBar *VScroll2 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label36 = nullptr, *Label37 = nullptr, *Label14 = nullptr, *Label7 = nullptr, *Label13 = nullptr;
    platform::ControlArray<QFrame> FrameT{1, 15};
    platform::ControlArray<QPushButton> CmdT2{1, 15};
    platform::ControlArray<QLineEdit> TxtT2{1, 54};
    QFrame *FrameCh5T16 = nullptr, *FrameCh5T17 = nullptr;
    widgets::DrawingBox *PictureCh5T161 = nullptr, *PictureCh5T162 = nullptr, *PictureCh5T17 = nullptr;
    platform::ControlArray<QLabel> Labch5T16{0, 4};
    QLineEdit *Txtch5T16 = nullptr;
    platform::ControlArray<QLineEdit> Txtch5T17{0, 2};
    // The five proof variants share question 18's place; only the drawn one shows.
    platform::ControlArray<QFrame> FrameCh5T18{1, 5};
    platform::ControlArray<QLineEdit> TxtCh5T18{1, 5};
    platform::ControlArray<QPushButton> CmdCh5ZMT{1, 5};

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
    QLineEdit *textBox(int group, int index) const;
    void chainEnter();

    Chapter5Paper paper_;
};

} // namespace exams
