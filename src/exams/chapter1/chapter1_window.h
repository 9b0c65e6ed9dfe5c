#pragma once
// The chapter-1 test window: the paper of the chapter on determinants.
//
// A paper window (exams/paper_window.h) with chapter 1's design and section table.
// It shows one Chapter1Paper (the model: data, keys, generators, scorers): its hooks
// build the answer panels, draw and score the model, and open the worked answers and
// the score analysis (through chapter1_windows.h). The controls carry the names the
// chapter's design gives them.
//
// Chapter 1's own ways: the token is drawn after the re-seeding; "否" at the
// confirmation changes nothing (the student goes on with every answer as typed);
// questions 10 to 13 keep their points in score slots 13, 10, 11, 12;
// the score analysis unloads with every new paper.

#include "exams/chapter1/chapter1_paper.h"
#include "exams/paper_window.h"
#include "platform/control_array.h"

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

class Form0 : public PaperWindow {
    Q_OBJECT
public:
    Form0();

    // The paper on show (the worked answers read it).
    const Chapter1Paper &paper() const { return paper_; }
    Chapter1Paper &paper() { return paper_; }
    Chapter1Answers typedAnswers() const;

    // "生成试题" and "提　交".
    void Command1_Click() { drawPaper(); }
    void Command2_Click() { submitPaper(); }
    // Empties and whitens the boxes of questions 1 to 15, hides and disables the
    // fifteen "解　答" buttons and disables "试卷分析".
    void SetNull();
    // Enables the fifteen "解　答" buttons.
    void settrue() { enableAnswerButtons(true); }

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label1 = nullptr, *LblClass = nullptr;
    QLabel *Label2 = nullptr, *LblID = nullptr;
    QLabel *Label3 = nullptr, *LblName = nullptr;
    QLabel *Label98 = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr;
    // Command1 "生成试题", Command2 "提　交", Command15 "试卷分析"; the others are the
    // "解　答" buttons of the question table (Command3 question 11, Command4 question 6,
    // Command5 .. Command9 questions 1 to 5, Command10 .. Command12 questions 7 to 9,
    // Command13 and Command14 questions 12 and 13, Command16 .. Command18 questions 10,
    // 14 and 15).
    platform::ControlArray<QPushButton> Command{1, 18};

    // Paper.
    QFrame *Frame1 = nullptr;
    platform::Picture *Picture2 = nullptr;
    QScrollBar *VScroll1 = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Label14 = nullptr, *Label59 = nullptr, *Label86 = nullptr, *Label11 = nullptr; // sections
    // Text1 and Text5 .. Text23 (Text2 .. Text4 do not exist).
    platform::ControlArray<QLineEdit> Text{1, 23};
    platform::ControlArray<QLineEdit> Txtch1T16{0, 1};
    platform::ControlArray<QLineEdit> Txtch1T17{0, 1};
    QLineEdit *Txtch1T18 = nullptr;
    // Frames of questions 10, 14, 15 and of the geometry questions.
    QFrame *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    QFrame *FrameChiT16 = nullptr, *FrameCh1T17 = nullptr, *FrameCh1T18 = nullptr;
    // The pictures of question 18; the draw shows one of 1 to 8.
    platform::ControlArray<platform::Picture> PictureJHT{0, 8};
    // The statement of each question 1 to 18, filled with the paper's data.
    platform::ControlArray<QuestionDocument> &QuestionText = questionTexts;
    // Enter moves from box to box in reading order.
    EnterNavigation *Enter = nullptr;

protected:
    void buildAnswerPanel(int q, QWidget *panel) override;
    void generate() override;
    QHash<QString, QString> documentFields() const override;
    PaperScore score() override;
    void openWorkedAnswer(int q) override;
    void openAnalysis() override;
    void loaded() override;
    void beforeGenerate() override;
    void afterGenerate() override;

private:
    void publishSharedData();
    // Box `index` of the box array `group`, numbered as Chapter1Boxes numbers them.
    QLineEdit *textBox(int group, int index) const;

    Chapter1Paper paper_;
};

} // namespace exams
