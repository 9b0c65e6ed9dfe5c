#pragma once
// The proof work area (every ProofWorkArea of the program, "证明题操作区").
//
// Question 18 of chapters 2 to 5 is a proof put together from shuffled statements.
// The work area shows the statements of one proof in the order the paper drew (the
// display numbers 1 to n from the top), lets the student select some of them, send
// them to the preview, move them up and down or delete them there, and submit: the
// display numbers of the preview, top to bottom, joined by ",", go into the paper's
// proof box, and the window minimises itself. The paper scores that box. A work area
// serves one paper while it is answered: it closes when that paper is submitted,
// closed or drawn anew, and never writes into a paper that is not being answered.
//
// Every member of the family is this one class with its own parameters (number of
// statements, where each preview copy lives, where the preview starts, the content
// folder of its statement documents) and three hooks: the order to show, the box to
// write and, for proofs with numbers, the numbers to lay over the statements.
//
// Numbers: statement number s (1..n) is the statement's place in the proof as
// written, the one the paper's keys use; statement index k = s - 1 names the
// statement's controls; display number d (1..n) is its place on the screen.
// order(d) gives the k shown d-th.

#include "platform/control_array.h"
#include "platform/form.h"

#include <QFrame>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollBar;

namespace platform {
class DocumentView;
class Picture;
} // namespace platform

namespace exams {

// A statement frame: a click on it (or on the statement document inside it) selects.
class StatementFrame : public QFrame {
    Q_OBJECT
public:
    explicit StatementFrame(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// A frame that reports clicks on its empty parts (the two areas).
class AreaFrame : public QFrame {
    Q_OBJECT
public:
    explicit AreaFrame(QWidget *parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The parameters of one member of the family.
struct ProofMember {
    int statementCount = 0;     // n, at most 25
    bool mirroredCopies = true; // copy of k is 2n - 1 - k (mirrored) or n + k (shifted)
    int previewTop = 1800;      // twips: where the preview stack starts, under the heading
    int headingHeight = 0;      // twips: the heading's height (0: down to the preview top)
    int areaHeight = 11000;     // twips: height of the selection and the preview areas
    // Resource folder with heading.html (the proposition) and s1.html .. sn.html.
    QString contentFolder;
    // The heading document in that folder (a member with several propositions names
    // the one it shows).
    QString headingDocument = QStringLiteral("heading.html");
    // Texts for the {{…}} fields of the documents (question_document.h), filled in
    // before the statements are measured, so each statement is measured with the
    // paper's numbers in place; none: the documents as they stand.
    std::optional<QHash<QString, QString>> documentFields;
    // Captions shown at the top of the selection and the preview area (some members
    // name their areas; the statements, the heading and the preview start below them).
    QString selectionCaption, previewCaption;
    // The key of the paper the proof belongs to: the work area writes into that paper
    // only while it is being answered, and unloads itself when the paper is drawn anew,
    // submitted or closed (empty: it stays, and its hook decides where the answer goes).
    QString paperKey;
};

class ProofWorkArea : public platform::Form {
    Q_OBJECT
public:
    explicit ProofWorkArea(const ProofMember &member);
    // Starts decoding the formula pictures of a member's content folder and drawing the
    // window's own pictures on other threads, so that a work area opened later finds
    // them ready (a paper does it after each draw).
    static void preparePictures(const QString &contentFolder);

    void formLoad() override;

    int statementCount() const { return member_.statementCount; }
    // The preview copy of statement index k.
    int copyOf(int k) const;
    // True when Frame2(index) is selected (selection grey).
    bool isSelected(int index) const;
    // The statement index shown at display number d (1..n), as laid out at load.
    int shownAt(int d) const { return order_.at(static_cast<std::size_t>(d - 1)); }

    // Handlers, named as the design names them.
    void Frame2_Click(int index);
    void Frame1_Click(int index);
    void Command1_Click(); // Add
    void Command2_Click(); // Up
    void Command3_Click(); // Down
    void Command4_Click(); // Delete
    void Command5_Click(); // Submit
    void VScroll1_Change();
    void VScroll2_Change();

    // Decoration: banner, left, bottom and right strips, button column.
    platform::Picture *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr,
                      *Picture5 = nullptr;
    // (0) the selection area, (1) the preview area.
    platform::ControlArray<AreaFrame> Frame1{0, 1};
    // 0..n-1 the statements, n..2n-1 their preview copies; each holds its number
    // label and its statement document.
    platform::ControlArray<StatementFrame> Frame2;
    platform::ControlArray<QLabel> Label1;
    platform::ControlArray<platform::DocumentView> OLE1;
    platform::DocumentView *OLE2 = nullptr; // the proposition to prove, then "证明"
    QScrollBar *VScroll1 = nullptr, *VScroll2 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;

    // The window's own state, new at every load.
    // (0) the number m of statements in the preview, (1..m) their indexes in order.
    platform::FixedArray<int, 0, 25> PreviewList;
    double PreviewTop = 0; // twips
    int PreviewLeft = 0;   // twips
    // Whether each Frame2 is selected: a click toggles it and it decides the frame's
    // colour; a frame whitened (by Add, by another copy's selection) is not selected.
    std::vector<bool> ClickParity;

    static QColor selectedColour() { return QColor(220, 220, 220); }
    static QColor plainColour() { return QColor(255, 255, 255); }

protected:
    // The display order: entry d - 1 is the statement index shown d-th. Members read
    // their paper's copy.
    virtual std::vector<int> statementOrder() const;
    // Writes the submitted text into the paper's proof box (for a member with a paper
    // key, only while that paper is being answered).
    virtual void writeAnswer(const QString &text) = 0;
    // Members with numbers fill their value labels here, after the layout.
    virtual void showNumbers() {}

private:
    void setplay();
    void relayOutPreview();
    void fitScrollRange(int area, double contentBottom);
    void setColour(int index, const QColor &colour);
    int inPreview(int k) const; // position 1..m, or 0
    double bannerBottom() const;
    double frameHeight(int index) const;

    ProofMember member_;
    std::vector<int> order_;
    std::vector<double> heights_;       // twips, per statement index
    double captionHeights_[2] = {0, 0}; // twips taken by each area's caption
    double selectionTop_ = 10;          // twips: where the statements start
    double previewStart_ = 0;           // twips: where the preview starts
};

} // namespace exams
