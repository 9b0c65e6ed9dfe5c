#pragma once
// The paper window: every chapter test window of the program is this one class with
// its own design (a parameter struct), a section table and a few hooks.
//
// A paper window is a banner across the top (title, "生成试题", "提　交", "试卷分析",
// the student's class, id and name, the elapsed clock and the total), a tall paper
// frame moved by a paged scroll bar, and a cover picture over the paper until the
// first paper is drawn. The paper holds one frame per question: the question's
// document (content HTML filled with the paper's texts), its answer panel and, for
// the questions that have a worked answer, its "解　答" button. Section captions stand
// above the questions the section table names. A paper token in two copies allows one
// submission per paper.
//
// The class runs the steps that are the same for every chapter, in their fixed order:
//   draw     token (before or after re-seeding, by the design), re-seeding, start
//            stamp, clock, cover, scroll bar, buttons; beforeGenerate(); answer flags
//            cleared; generate(); afterGenerate(); total emptied; documents filled and
//            the paper laid out; the paper's satellites told to unload themselves
//   submit   token check, end stamp, confirmation ("否": declined()); answers read-only
//            and the windows that write into them told to unload themselves; score();
//            every box marked; question and area scores published; total shown; stored
//   close    the windows that write into the answers told to unload themselves
// The chapter window supplies: buildAnswerPanel() for each question, generate(),
// documentFields(), score(), openWorkedAnswer() and openAnalysis(), and, where it
// needs them, the optional hooks.
//
// States:
//   loaded     "生成试题" on, "提　交" and "试卷分析" off, answer buttons disabled,
//              cover shown, scroll bar hidden, clock stopped at "00:00:00"
//   drawn      "生成试题" off, "提　交" on, "试卷分析" off, answer buttons hidden and
//              disabled, cover hidden, scroll bar shown, clock running
//   submitted  "生成试题" on, "提　交" off, "试卷分析" on, answer buttons shown and
//              enabled, clock stopped

#include "data/records.h"
#include "exams/kinds/answer_check.h"
#include "exams/paper_token.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "widgets/paged_scroll_bar.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <span>
#include <utility>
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

class QuestionDocument;

// A section caption and the question it stands above.
struct PaperSection {
    int firstQuestion = 1;
    QString caption;
};

// The design of one chapter's paper window.
struct PaperDesign {
    QString paperKey;       // names the paper to its satellites ("chapter2")
    QString caption;        // the window caption
    QString title;          // the banner's title
    QString bannerPath;     // ":/content/.../banner.svg"
    QString coverPath;      // ":/content/.../cover.svg"
    QString documentFolder; // ":/content/.../" holding q01.html, q02.html, ...
    QString confirmTitle;   // title of the submission's confirmation box
    // The documents' names before their two digits (q01.html).
    QString documentPrefix = QStringLiteral("q");
    int questionCount = 18;
    int answeredQuestions = 15; // questions 1 to this have a "解　答" button
    std::vector<PaperSection> sections;
    data::TestRecordTable records;
    int paperHeight = 100000; // twips
    int bannerHeight = 1575;  // twips
    int scrollBarWidth = 300; // twips
    widgets::PagedRange scrollRange{100, 32767, 100, 300, 100};
    // The token is drawn from the generator as it stands before re-seeding (false),
    // or as the first number after it (true).
    bool tokenAfterSeeding = false;
    // Reaching the scroll bar's maximum sets it back by 100 and moves the paper up
    // by a further 100 for every time the maximum was reached, so a tall paper can
    // be shown to its end on a low screen.
    bool pageCounter = false;
    // A new draw leaves the previous submission's total under "测试成绩" until the next
    // submission shows its own (the comprehensive paper); otherwise a draw empties it.
    bool totalKeptUntilSubmission = false;
};

// The record table of chapter test `testId` from the paper model's area maxima
// (`areaMaxima[0]` unused, areas 1 on): one column per area up to `columns`; the areas
// after it add into the last column (chapter 4 keeps its geometry and proof areas
// together, as chapter 5 does).
data::TestRecordTable chapterRecords(int testId, std::span<const int> areaMaxima, int columns);

// Starts rendering the pictures the papers' answer panels show (every content folder
// named "panel") on other threads; the program does it while the login shows, so the
// first paper a student opens finds them ready.
void preparePanelPictures();

// Starts drawing every paper's banner and cover at the sizes its window will give them
// on this screen, on other threads; the program does it while the test menu shows, so a
// paper opens without drawing them.
void preparePaperPictures();

// What a chapter's scorer hands back to the window.
struct PaperScore {
    std::vector<std::pair<QLineEdit *, kinds::BoxMark>> marks; // every box with its mark
    std::vector<int> questionPoints;                           // QuestionScores(1), (2), ... in slot order
    std::vector<int> areaPoints;                               // AreaScores(1), (2), ... in area order
    // The points stored per column of the record table, when the table joins areas
    // (chapter 5 stores its geometry and proof areas in one column); empty: areaPoints.
    std::vector<int> recordPoints;
    int total = 0;
};

enum class PaperState { Loaded, Drawn, Submitted };

class PaperWindow : public platform::Form {
    Q_OBJECT
public:
    explicit PaperWindow(const PaperDesign &design);
    ~PaperWindow() override;

    // The loaded paper window of that key, or nullptr (never loads one).
    static PaperWindow *loaded(const QString &paperKey);

    void formLoad() final;
    // The windows that write into the paper close with it.
    void formUnload() override;
    // A drawn paper that is not submitted yet.
    bool holdsUnsubmittedWork() const override { return state_ == PaperState::Drawn; }

    const PaperDesign &design() const { return design_; }
    PaperState state() const { return state_; }
    // False until the first paper is drawn (the paper then holds no questions yet).
    bool paperDrawn() const { return state_ != PaperState::Loaded; }
    // The student's name as the paper shows it.
    QString studentName() const;
    int pageCount() const { return pageCounter_; }
    // The moment this paper was drawn (its clock and stored start count from it).
    const QDateTime &drawnAt() const { return drawnAt_; }
    // The page counter stops here: 100 times it still fits 16 bits.
    static constexpr int kPageCounterLimit = 327;

    // "生成试题" and "提　交".
    void drawPaper();
    void submitPaper();

    // Rewrites the clock (the timer does this every 120 ms).
    void tick();
    // A click on the widget gives the scroll bar the focus, so that the wheel pages.
    void focusScrollBarOnClick(QWidget *widget);
    // The paper frame's top for a scroll bar value, in twips.
    static int paperTopForValue(int value) { return 1500 - value; }
    // Disables / enables the "解　答" buttons.
    void enableAnswerButtons(bool on);
    void showAnswerButtons(bool on);

    // The controls (the chapter window keeps them under the names its design gives).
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
    widgets::PagedScrollBar *scrollBar = nullptr;
    QTimer *clockTimer = nullptr;
    PaperToken token;
    // Per question: its frame, its document, its answer panel and its "解　答" button.
    platform::ControlArray<QFrame> questionFrames;
    platform::ControlArray<QuestionDocument> questionTexts;
    platform::ControlArray<QWidget> answerPanels;
    platform::ControlArray<QPushButton> answerButtons;
    // The section captions, in the order of the section table.
    std::vector<QLabel *> sectionCaptions;

protected:
    // Builds the question frames, documents, answer panels and buttons. The chapter
    // window calls it at the start of its constructor, before wiring its boxes.
    void buildPaper();

    // --- Hooks.
    // Fills the answer panel of question q (boxes, labels, buttons, placed in it).
    virtual void buildAnswerPanel(int q, QWidget *panel) = 0;
    // Draws a new paper into the chapter's model.
    virtual void generate() = 0;
    // The paper's texts by field name, for the question documents.
    virtual QHash<QString, QString> documentFields() const = 0;
    // Scores the typed answers.
    virtual PaperScore score() = 0;
    // Opens the worked answer of question q / the analysis.
    virtual void openWorkedAnswer(int q) = 0;
    virtual void openAnalysis() = 0;
    // Optional: at load after the layout, before the generators (answer boxes
    // emptied), after them, and when the student answers "否" to the confirmation.
    virtual void loaded() {}
    virtual void beforeGenerate() {}
    virtual void afterGenerate() {}
    virtual void declined() {}
    // Optional, for a paper that shows only the questions it drew out of a larger set:
    // whether question q is on the paper (a section caption stands above the first
    // question of its section that is), the texts only question q's document shows
    // (its number on the paper), and whether its "解　答" button is offered.
    virtual bool questionShown(int) const { return true; }
    virtual QHash<QString, QString> questionFields(int) const { return {}; }
    virtual bool answerOffered(int) const { return true; }
    // Optional: the content folder of the proof work area the drawn paper offers (none:
    // empty). Its pictures are prepared while the student reads the paper.
    virtual QString proofFolder() const { return {}; }
    // The full points of each area on this paper, for the stored percentages, when
    // they change from paper to paper.
    void setRecordAreaMaxima(std::vector<int> maxima) { design_.records.areaMaxima = std::move(maxima); }

    // --- Building blocks for answer panels (sizes in twips).
    static constexpr int BoxHeight = 375;
    static constexpr int CellWidth = 815;
    // A matrix cell whose key is a signed fraction ("-250/137"): wide enough for it whole.
    static constexpr int FractionCellWidth = 1170;
    static constexpr int ItemGap = 120;
    static constexpr int ButtonHeight = 420;
    // A white answer box.
    static QLineEdit *answerBox(QWidget *panel, int widthTwips = CellWidth);
    // A typed count decides which boxes of a grid are needed: re-enables and whitens
    // boxes(first) .. boxes(last), then greys and disables those in `unused`.
    static void followCount(platform::ControlArray<QLineEdit> &boxes, int first, int last,
                            const std::vector<int> &unused);
    // The count typed into a box that decides a grid (a rank, a number of vectors):
    // its leading number rounded half to even; a text that holds no number, or one
    // that no grid could use (beyond ±32767), reads 0, which greys nothing.
    static int typedCount(const QString &text);
    // A rich-text label in the paper's face.
    static QLabel *panelLabel(const QString &html, QWidget *panel);
    // A button in the test windows' colour.
    static QPushButton *panelButton(const QString &text, QWidget *panel, int widthTwips);
    // Places the items left to right on one line starting at y (pixels), centred on the
    // line; returns the line's height.
    static int placeRow(const std::vector<QWidget *> &items, int y);
    // Gives the labels the width of the widest, so the boxes after them line up.
    static void alignWidths(const std::vector<QLabel *> &labels);
    // The gap between the lines of a panel, in pixels.
    static int lineGap();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing a drawn, unsubmitted paper asks first; "否" keeps it.
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The clock as it stands at the moment given.
    void showElapsed(const QDateTime &moment);
    // The window's frame, the banner and the cover (as layOutWindow() places them).
    void placeFrameAndPictures();
    void layOutWindow();
    void layOutPaper();
    void beginDraw();
    void scrollTo(int value);
    // The scroll bar's end: where the end of the paper's content meets the window's
    // bottom (for a page-counting design, at most the design's maximum).
    void fitScrollRangeToContent();
    // Scrolls the paper so that a box that has just taken the focus is in view.
    void bringIntoView(QWidget *widget);
    // Answer boxes take typing (drawn) or only show what was marked (submitted).
    void setAnswersReadOnly(bool readOnly);
    // Shows the total and publishes it as TestTotalScore.
    void showTotal(int total);
    // Stores the result of the confirmed paper; tells the student when that failed.
    bool storeResult(const std::vector<int> &areaPoints, int total);

    PaperDesign design_;
    PaperState state_ = PaperState::Loaded;
    int pageCounter_ = 0;
    int contentHeightTwips_ = 0;
    bool bannerCentred_ = false; // the banner's controls moved to the middle of a wide screen
    QDateTime drawnAt_;
    QSet<QObject *> clickTargets_;
    QMetaObject::Connection focusFollower_; // scrolls a box taking the focus into view
};

} // namespace exams
