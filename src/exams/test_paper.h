#pragma once
// The test paper that every test window is built on.
//
// A test window is a banner across the top (title, "生成试题", "提　交", "试卷分析",
// the student's class, id and name, the elapsed clock and the total), a tall paper
// frame moved by a vertical scroll bar, and a cover picture over the paper until the
// first paper is drawn. A paper token in two copies allows one submission per paper.
// TestPaper builds these controls into the window, lays them out from the screen
// size, runs the clock and the state changes of drawing and submitting; the window
// keeps the controls under its own names, fills the paper with its questions,
// scores, and stores the result through exams/records.h.
//
// States:
//   loaded     "生成试题" on, "提　交" and "试卷分析" off, answer buttons disabled,
//              cover shown, scroll bar hidden, clock stopped at "00:00:00"
//   drawn      "生成试题" off, "提　交" on, "试卷分析" off, answer buttons hidden and
//              disabled, cover hidden, scroll bar shown, clock running
//   submitted  "生成试题" on, "提　交" off, "试卷分析" on, answer buttons shown and
//              enabled, clock stopped
//
// Also here: the marking colours, Enter navigation between answer boxes, and the
// question documents (content HTML whose {{...}} fields the window fills with the
// paper's generated texts, matrices drawn with brackets).

#include "exams/records.h"
#include "platform/document_view.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace platform {
class Form;
class Picture;
} // namespace platform

namespace exams {

// --- Marking colours.
QColor rightColour();      // RGB(0,255,0)
QColor wrongColour();      // RGB(255,0,0)
QColor blankColour();      // white
QColor testButtonColour(); // RGB(215,226,244)

// The back colour of a box, frame or button (the palette role the widget paints its
// background with).
void setBackColour(QWidget *widget, const QColor &colour);
QColor backColour(const QWidget *widget);
// Green for a right answer, red for a wrong one.
void markBox(QLineEdit *box, bool right);
// An answer box as a new paper has it: white and empty.
void blankBox(QLineEdit *box);

// --- The paper token: one submission per drawn paper.
struct PaperToken {
    // The token as drawn, a whole number 0 to 9999; nothing changes it until the next draw.
    float PaperTokenDrawn = 0;
    // The copy the submission compares and spends (a 16-bit integer).
    int PaperTokenCurrent = 0;

    // Draws the token from the random generator as it stands (before it is re-seeded).
    void draw();
    // True while the paper may be submitted.
    bool intact() const;
    // Spends the token by adding a random whole number; the copies then differ.
    void spend();
};

// --- The elapsed clock.
// hh:mm:ss of an elapsed time in seconds: the hours get a leading 0 below 10 and
// may run to three digits or more; minutes and seconds always have two digits.
QString elapsedClockText(qint64 seconds);
// Seconds from the latest paper draw (ClockOrigin, a full date and time) to now, so
// that a paper drawn before midnight keeps counting up after it. 0 when no paper
// has been drawn.
qint64 elapsedSinceDraw();

// --- Enter moves the focus from one box to the next, as the paper's table says.
class EnterNavigation : public QObject {
    Q_OBJECT
public:
    explicit EnterNavigation(QObject *parent = nullptr);
    // Enter in `from` moves the focus to `to`; with `to` null Enter leaves the focus
    // where it is.
    void link(QWidget *from, QWidget *to);
    // Links the boxes in sequence; Enter in the last goes to `after` (null: nowhere).
    void chain(const std::vector<QWidget *> &boxes, QWidget *after = nullptr);
    QWidget *next(QWidget *from) const { return links_.value(from); }
    bool handles(QWidget *from) const { return links_.contains(from); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QWidget *, QWidget *> links_;
};

// --- A question's document: a content HTML template whose fields are filled from
// the paper.
//
// Fields in the template:
//   {{Name}} {{Name(3)}}           a generated text, shown as mathematics (letters
//                                  in italics, a true minus sign)
//   {{Name|plain}}                 the same without italics (marks such as "T")
//   {{Name|size}}                  a matrix size such as "5 * 3", shown as 5×3
//   {{matrix R C Name(0..5)}}      an R×C matrix in brackets, cells row by row;
//                                  fields may also be listed one by one
//   {{system Name1 Name2}}         equations one above the other behind a brace
// A field the paper has not filled yet shows empty.
class QuestionDocument : public platform::DocumentView {
    Q_OBJECT
public:
    explicit QuestionDocument(QWidget *parent = nullptr);
    // Loads the template (":/content/...html"); false when it does not exist.
    bool setTemplatePath(const QString &path);
    // Fills the template with the texts and shows it.
    void fill(const QHash<QString, QString> &fields);
    // Lays the document out at the given width (pixels) and returns its height.
    int documentHeight(int width);
    QString templateText() const { return template_; }

    // The HTML of a field's text as mathematics / as a matrix size (used by windows for
    // their own rich-text labels as well).
    static QString mathHtml(const QString &text, bool italicLetters = true);
    static QString sizeHtml(const QString &text);
    static QString matrixHtml(int rows, int cols, const QStringList &cells);

private:
    QString template_;
};

// --- Answer boxes in a matrix: a grid of boxes with brackets drawn around it.
class BracketGrid : public QWidget {
    Q_OBJECT
public:
    // Places the boxes row by row in a rows×cols grid, each cell width×height twips
    // with the given gaps; the brackets take the space at either side.
    BracketGrid(int rows, int cols, const std::vector<QWidget *> &cells, QWidget *parent, int cellWidth = 815,
                int cellHeight = 375, int gapX = 90, int gapY = 60);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// --- The test paper.
struct TestPaperDesign {
    QString caption;       // the window caption
    QString title;         // the banner's title
    QString bannerPath;    // ":/content/.../banner.svg"
    QString coverPath;     // ":/content/.../cover.svg"
    QString confirmTitle;  // title of the submission's confirmation box
    int paperHeight = 100000; // twips
};

enum class PaperState { Loaded, Drawn, Submitted };

class TestPaper : public QObject {
    Q_OBJECT
public:
    // Builds the banner, the paper frame, the cover, the scroll bar and the clock into
    // the window.
    TestPaper(platform::Form *window, const TestPaperDesign &design);

    // The controls (the window keeps them under the names its design gives them).
    platform::Picture *banner = nullptr;
    QLabel *title = nullptr;
    QPushButton *drawButton = nullptr;     // "生成试题"
    QPushButton *submitButton = nullptr;   // "提　交"
    QPushButton *analysisButton = nullptr; // "试卷分析"
    QLabel *classCaption = nullptr, *classLabel = nullptr;
    QLabel *idCaption = nullptr, *idLabel = nullptr;
    QLabel *nameCaption = nullptr, *nameLabel = nullptr;
    QLabel *clockLabel = nullptr;
    QLabel *scoreCaption = nullptr, *scoreLabel = nullptr;
    QFrame *paperFrame = nullptr;
    platform::Picture *cover = nullptr;
    QScrollBar *scrollBar = nullptr;
    QTimer *clockTimer = nullptr;
    PaperToken token;

    // The "解　答" buttons of the questions, which the states show, hide, enable and
    // disable.
    void setAnswerButtons(std::vector<QPushButton *> buttons) { answerButtons_ = std::move(buttons); }
    void enableAnswerButtons(bool on);
    void showAnswerButtons(bool on);

    // At load: the window fills the screen, the banner, paper, scroll bar and cover
    // are placed, the user is shown and the paper is in its loaded state.
    void load();
    // The start of a draw: token, re-seeding, start stamp, clock, cover, scroll bar and
    // buttons. The window then blanks its boxes and runs its generators.
    void beginDraw();

    enum class Submission {
        Closed,    // the token copies differed: the window has unloaded itself
        Declined,  // "否": the paper stays open
        Confirmed, // "是": the paper is closed and must now be scored
    };
    // The start of a submission: token check, end stamp, the confirmation, and on "是"
    // the token spent and the submitted state.
    Submission confirmSubmission();
    // Shows the total and publishes it as TestTotalScore.
    void showTotal(int total);
    // Stores the result of the confirmed paper (stamps from the shared state, the id
    // from the id label) and tells the student when that failed. True when stored.
    bool storeResult(const TestRecordTable &table, const std::vector<int> &areaPoints, int total);

    PaperState state() const { return state_; }
    // Rewrites the clock (the timer does this every 120 ms).
    void tick();
    // A click on the widget gives the scroll bar the focus, so that the wheel pages.
    void focusScrollBarOnClick(QWidget *widget);
    // The paper frame's top for a scroll bar value, in twips.
    static int paperTopForValue(int value) { return 1500 - value; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void scrollTo(int value);

    platform::Form *window_;
    TestPaperDesign design_;
    PaperState state_ = PaperState::Loaded;
    std::vector<QPushButton *> answerButtons_;
};

} // namespace exams
