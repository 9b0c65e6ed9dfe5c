#pragma once
// The experiment page that every scored experiment window is built on.
//
// A page is a screen-sized window: a banner across the top ("生成实验", "提交实验",
// a third button that opens the experiment's work window, the student's class and
// name, and "实验成绩" with the score), a tall page frame `Frame1` moved by the
// vertical scroll bar `VScroll1`, and a cover picture `Picture2` over the tasks until
// they are first generated. The page itself adds its tasks to `Frame1` and four hooks.
//
// Parameters (ExperimentPageDesign):
//   experiment          N: the result is stored with test id 10 + N and the best
//                       score in exam_experiment_0N
//   caption, thirdCaption
//   bannerLeft, bannerWidthLess, bannerHeight
//                       the banner's left, its width W − bannerWidthLess and its
//                       height (twips; W is the screen width)
//   coverTop            the cover's top; it is W wide and as high as the screen less
//                       the banner
//   frameTopAtLoad, frameLeft, frameWidthLess, frameHeight
//                       the page frame at load (its width W − frameWidthLess)
//   scrollOrigin (C), scrollMax, scrollValueAtLoad
//                       every completed change of the bar puts the frame's top at
//                       C − value; the bar runs from 0 in steps of 100 (arrows) and
//                       300 (page) to scrollMax or, when the page is shorter, to the
//                       value that shows the end of its content at the window's bottom
//   pageCounter         when set (experiments 1 and 6), arriving at the end of the bar
//                       goes back 100 and shows 100 twips more of the page each time,
//                       as far as the page goes, counted in *pageCounter, which
//                       outlives the window and stops growing at MaxPageCounter
//   switchButtonsAfterScoring
//                       the submit switches the buttons after scoring instead of first
//
// Hooks (virtual, called by the skeletons):
//   loadPage()          the page's own part of the load, after the layout
//   generateTasks()     draws new data and keys and resets what the page resets
//   scoreTasks()        scores the answers, marks boxes where the page does; returns
//                       the total 0 to 100
//   openWorkWindow()    the third button: shows the work window modeless
//   acceptSubmission()  optional: false refuses the submission before anything is
//                       scored (the page has told the student why); the page stays
//                       generated with its answers
//
// States:
//   loaded     cover shown; "生成实验" on, "提交实验" and the third button off;
//              score empty
//   generated  cover hidden; "生成实验" off, the other two on; score empty
//   submitted  "生成实验" and the third button on, "提交实验" off; the score shows
//              the total; the answer boxes are read-only until the next generate
//
// Closing a generated, unsubmitted page asks first; "否" keeps everything.
// The wheel over the page frame (answer boxes included), or anywhere over the window
// while the bar has the focus, scrolls about three lines of text a notch
// (platform::WheelPager), stopping at the end of the bar; a box that gets the focus out
// of view is scrolled into view.

#include "platform/form.h"
#include "widgets/style.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class DocumentView;
class Picture;
} // namespace platform

namespace experiments {

struct ExperimentPageDesign {
    int experiment = 0;
    QString caption;
    QString thirdCaption;
    double bannerLeft = 20;
    double bannerWidthLess = 120;
    double bannerHeight = 975;
    double coverTop = 895;
    double frameTopAtLoad = 975;
    double frameLeft = 20;
    double frameWidthLess = 0;
    double frameHeight = 36000;
    int scrollOrigin = 800;
    int scrollMax = 26000;
    int scrollValueAtLoad = 200;
    int *pageCounter = nullptr;
    bool switchButtonsAfterScoring = false;
};

enum class ExperimentState { Loaded, Generated, Submitted };

class ExperimentPage : public platform::Form {
    Q_OBJECT
public:
    static constexpr int BannerHeight = 975;
    // The taller banner of experiment 9's page.
    static constexpr int TallBannerHeight = 1095;
    // 100 × the counter stays a 16-bit number.
    static constexpr int MaxPageCounter = 327;

    explicit ExperimentPage(const ExperimentPageDesign &design);
    ~ExperimentPage() override;

    void formLoad() override;

    // The skeletons behind the first two buttons.
    void generate();
    void submit();

    const ExperimentPageDesign &design() const { return design_; }
    ExperimentState state() const { return state_; }
    // A generated, unsubmitted experiment: closing it, or logging out, asks first.
    bool holdsUnsubmittedWork() const override { return state_ == ExperimentState::Generated; }
    // The boxes that become read-only after a submission.
    void setAnswerBoxes(std::vector<QLineEdit *> boxes) { answerBoxes_ = std::move(boxes); }
    // The frame's top for a bar value by the page's rule, without the end rule.
    double frameTopForValue(int value) const { return design_.scrollOrigin - value; }
    // Where the frame's top stands now, in twips.
    double frameTop() const { return frameTop_; }
    // The total shown, as plain digits (empty before a submission).
    QString scoreText() const;

    // A content document of the page in Frame1 at (left, top), width twips wide and as
    // high as its text. Documents take no focus and scroll with the page.
    platform::DocumentView *addDocument(const QString &path, double left, double top, double width);
    // A fixed label of the page in Frame1 (宋体 12 point unless given), sized to its text.
    QLabel *addLabel(const QString &text, double left, double top, double points = 12, bool bold = false);

    // Banner.
    platform::Picture *Picture1 = nullptr;
    QPushButton *generateButton = nullptr;
    QPushButton *submitButton = nullptr;
    QPushButton *thirdButton = nullptr;
    QLabel *classCaption = nullptr, *LblClass = nullptr;
    QLabel *nameCaption = nullptr, *LblName = nullptr;
    QLabel *scoreCaption = nullptr, *scoreLabel = nullptr;
    // Page.
    platform::Picture *Picture2 = nullptr;
    QFrame *Frame1 = nullptr;
    QScrollBar *VScroll1 = nullptr;

protected:
    virtual void loadPage() {}
    virtual void generateTasks() = 0;
    virtual int scoreTasks() = 0;
    virtual void openWorkWindow() = 0;
    virtual bool acceptSubmission() { return true; }

    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layOut();
    void placePictures();
    void placeScrollBar();
    void scrollChanged(int value);
    void showPageTop();
    void showFocused(QWidget *widget);
    void placeFrame(double top);
    void fitScrollRangeToContent();

    ExperimentPageDesign design_;
    ExperimentState state_ = ExperimentState::Loaded;
    std::vector<QLineEdit *> answerBoxes_;
    double frameTop_ = 0;
    double contentEndTop_ = 0; // the frame's top that shows the end of its content
    bool laidOut_ = false;
};

// Fonts of the experiment windows.
using widgets::songFont;                        // 宋体, regular unless asked bold
QFont kaiFont(double points, bool bold = true); // 楷体_GB2312
// Loads the faces the experiment pages set their banners, captions and documents in, and
// lays out a document view as theirs, so that the first page opened waits for neither
// (the program runs it while the login shows).
void warmPageFonts();
// Starts drawing the pages' cover on other threads at the sizes the pages show it on this
// screen (under the common banner and under the taller one), so that the first page
// opened finds it drawn (the program runs it while the login shows).
void warmPageCovers();
// The size of a page's cover under a banner `bannerHeight` twips high: the screen's width
// and its height less the banner's, in pixels.
QSize coverPixels(int bannerHeight);
using widgets::setTextColour;

} // namespace experiments
