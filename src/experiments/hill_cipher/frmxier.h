#pragma once
// Experiment 2, "希尔密码": the Hill cipher modulo 26. Two unscored tools (the inverse
// of a number modulo 26 by trial, and one letter enciphered or deciphered with a
// one-number key, with step windows), a one-letter example, and four scored tasks:
// encrypt and decrypt with keys of order 2 and 3. Its third button opens the
// calculator Frmjisuanqi.

#include "experiments/experiment_page.h"
#include "experiments/hill_cipher/hill_cipher_model.h"
#include "platform/control_array.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace experiments {

class Frmxier : public ExperimentPage {
    Q_OBJECT
public:
    Frmxier();

    // The tools.
    void Command2_Click(); // step 1: the equation for a
    void Command3_Click(); // step 2: try k
    void Command8_Click(); // step 3: the check line
    void Command4_Click(); // encrypt one letter
    void Command7_Click(); // decrypt one letter
    void Text1_Change(int n);

    // Generated tasks and their hidden answers.
    hill::Task task3, task4, task5, task6;
    hill::OneLetter example;
    QString LabT2, LabT3, LabT4, LabT5, LabT6;
    // The x found by step 2.
    qint64 InverseFound = 0;

    platform::ControlArray<QLineEdit> Text1{0, 17};
    platform::ControlArray<QLabel> Label4{0, 82};
    QScrollBar *VScroll2 = nullptr, *VScroll3 = nullptr;
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr, *Command8 = nullptr;

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A line of the page whose items keep their designed places unless the text before
    // them needs the room; then each stands a little after the one before. Laid out again
    // whenever a text in it changes.
    struct Line {
        std::vector<std::pair<QWidget *, int>> items; // each with its designed left, pixels
        void add(QWidget *item) { items.emplace_back(item, item->x()); }
        void layOut() const;
    };
    Line stepThreeLine;            // step 3 of task 1: the product line and its boxes
    std::array<Line, 4> taskLines; // tasks 3 to 6: the message, its answer box and hint

    bool cipherLetter(bool encrypt);
    QLabel *label(int n, const QString &text, double left, double top);
    QLineEdit *box(int n, double left, double top, double width = 855);
};

// The two step windows of the one-letter tools: one class, one direction each.
class LetterSteps : public platform::Form {
    Q_OBJECT
public:
    explicit LetterSteps(bool encrypt);
    void formLoad() override;
    platform::ControlArray<QLabel> Label1{0, 10};

private:
    bool encrypt_;
};

class Frmjiami : public LetterSteps {
    Q_OBJECT
public:
    Frmjiami() : LetterSteps(true) {}
};

class Frmjiemi : public LetterSteps {
    Q_OBJECT
public:
    Frmjiemi() : LetterSteps(false) {}
};

} // namespace experiments
