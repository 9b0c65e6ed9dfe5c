#pragma once
// The worked-answer window of one question (every worked answer of the program).
//
// A worked answer explains one question instance that its opener hands it: the
// question kind's data, keys and working, copied from a chapter paper or from the
// comprehensive paper alike. The opener names the paper (the window unloads itself
// when that paper is drawn anew, so it never shows a previous paper) and the caption
// ("第N题解答" on a chapter paper, "综合测试题第N题解答" on the comprehensive one).
// The window keeps what it showed until it is unloaded.
//
// A member is a small class of its own deriving from WorkedAnswer<Kind>: its
// constructor gives the question number and the designed size and lays out its
// document or its labels, and its fill() places the kind's working:
//   - a worked document (makeWorking): one content HTML whose {{…}} fields fill()
//     fills with showWorking(); the window grows to the document within the screen;
//   - or laid-out lines: the fixed explanation (makeExplanation) at the top and
//     labels, cells between brackets or bars, raised exponents and fraction bars
//     below it, placed in twips; fill() sets their texts.
// Openers call openWorkedAnswer<Member>(question, opener).

#include "platform/control_array.h"
#include "platform/form.h"
#include "widgets/math_widgets.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

class QLabel;

namespace platform {
class DocumentView;
}

namespace exams {

class QuestionDocument;

// Who hands a worked answer its question: the paper's key and the caption it names.
struct AnswerOpener {
    QString paperKey;
    QString caption;

    // Question n of a chapter paper: "第n题解答".
    static AnswerOpener chapter(const QString &paperKey, int n);
    // Question n of the comprehensive paper: "综合测试题第n题解答".
    static AnswerOpener comprehensive(const QString &paperKey, int n);
    bool operator==(const AnswerOpener &) const = default;
};

class AnswerForm : public platform::Form {
    Q_OBJECT
public:
    // questionNumber is the question as the member is designed ("第N题解答" until an
    // opener names the caption); the size is the designed client size in twips.
    AnswerForm(int questionNumber, int widthTwips, int heightTwips);

    int questionNumber() const { return questionNumber_; }
    // Who handed the window its question (empty until then).
    const AnswerOpener &opener() const { return opener_; }

    // The caption from the comprehensive paper's number label of the question
    // ("7." gives "综合测试题第7题解答").
    static QString comprehensiveCaption(const QString &numberLabel);

    // The fixed explanation of the rule, when the window has one.
    platform::DocumentView *Explanation = nullptr;
    // The worked document, when the window shows one.
    QuestionDocument *Working = nullptr;
    // The fields the worked document was filled with (what the student reads, by name).
    const QHash<QString, QString> &shownFields() const { return shown_; }

    // Label texts: sets the text as mathematics (widgets::mathHtml) and lets the label
    // size itself to it (the labels of a worked answer grow to the right from their Left).
    static void setCaption(QLabel *label, const QString &text);
    // After the window is filled: every label text not yet set through setCaption is
    // set as mathematics, and the cells of each matrix widen to their texts, moving
    // the closing bracket or bar and what stands to the right of the matrix on its
    // lines, widening the window when the line no longer fits.
    void fitMathematics();
    // Moves label to gapTwips after the right edge of previous, on its own Top.
    static void placeAfter(QWidget *label, const QWidget *previous, double gapTwips);

protected:
    void showEvent(QShowEvent *event) override;
    // Takes the opener's paper and caption, before fill().
    void beginExplaining(const AnswerOpener &opener);
    // After fill(): the mathematics set and the window sized to what it shows.
    void finishExplaining();

    // The worked document at a resource path, filling the window inside its margin.
    QuestionDocument *makeWorking(const QString &path);
    // Fills the worked document.
    void showWorking(const QHash<QString, QString> &fields);

    // Building blocks, all placed in twips.
    // A label that sizes itself to its text (bold 宋体 10.5 pt).
    QLabel *makeLabel(const QString &text, double left, double top);
    // A matrix cell of fixed width that centres its text.
    QLabel *makeCell(double left, double top, double width = 375);
    // A small raised text (an exponent) 120 twips above the line at lineTop.
    QLabel *makeRaised(const QString &text, double left, double lineTop);
    // An exponent attached to the top right of its base: a label on the line, or the
    // closing bracket of a matrix (it moves with the bracket when the cells widen).
    QLabel *makeExponent(const QString &text, const QWidget *base);
    // A pair of parentheses around cells whose rows run from firstRowTop to lastRowTop;
    // returns the closing one.
    widgets::Bracket *makeBrackets(double openLeft, double closeLeft, double firstRowTop, double lastRowTop);
    // Determinant bars at x = leftX and x = rightX from y = top to y = bottom.
    void makeBars(double leftX, double rightX, double top, double bottom);
    widgets::Rule *makeLine(double x1, double y1, double x2, double y2);
    // The explanation document at a resource path, in the given rectangle.
    platform::DocumentView *makeExplanation(const QString &path, double left, double top, double width, double height);
    // A grid of cells row by row into array(first ..), each fixedWidth wide and centred.
    void makeGrid(platform::ControlArray<QLabel> &array, int first, int rows, int cols, double left, double top,
                  double dx, double dy, double cellWidth);
    // Every widget the building blocks make from now on is kept in `list` as well (the
    // widgets of one part of the solution, shown or hidden together), until keepNone().
    void keepMadeIn(QList<QWidget *> &list) { keeping_ = &list; }
    void keepNone() { keeping_ = nullptr; }

private:
    template <class W> W *made(W *widget)
    {
        if (keeping_)
            keeping_->append(widget);
        return widget;
    }

    // A matrix of cells and the brackets or bars made just before it.
    struct CellGrid {
        std::vector<QLabel *> cells;
        int rows = 0;
        int cols = 0;
        std::vector<QWidget *> delimiters; // opening, closing
    };
    std::vector<CellGrid> grids_;
    void fitExplanation();
    void fitToWorking();
    std::vector<QWidget *> pendingDelimiters_;

    int questionNumber_;
    AnswerOpener opener_;
    QHash<QString, QString> shown_;
    QList<QWidget *> *keeping_ = nullptr;
};

// The worked answer of one question kind: the base of every member. explain() keeps
// a copy of the question it was handed and works it out with the member's fill().
template <class Question> class WorkedAnswer : public AnswerForm {
public:
    using Kind = Question;
    using AnswerForm::AnswerForm;

    void explain(const Question &question, const AnswerOpener &opener)
    {
        beginExplaining(opener);
        question_ = question;
        fill(question_);
        finishExplaining();
    }
    // The question the window explains.
    const Question &question() const { return question_; }

    // Works the answer out on the question's data (the member's own part).
    virtual void fill(const Question &question) = 0;

private:
    Question question_{};
};

// Opens (or brings forward) the worked answer W of the question the opener hands
// over. A window open for another opener is replaced, so it explains this question.
template <class W> W *openWorkedAnswer(const typename W::Kind &question, const AnswerOpener &opener)
{
    if (W *open = platform::peek<W>(); open && open->opener() != opener)
        platform::unload<W>();
    if (!platform::peek<W>())
        platform::load<W>()->explain(question, opener);
    return platform::show<W>();
}

// Opens the worked answer of question q (1-based) of a chapter paper that holds the
// kinds of its members as bases: Members are the worked answers of questions 1, 2, …
template <class... Members, class Paper>
void openChapterWorkedAnswer(const Paper &paper, const QString &paperKey, int q)
{
    int n = 0;
    ((++n == q ? static_cast<void>(openWorkedAnswer<Members>(paper, AnswerOpener::chapter(paperKey, q))) : void()),
     ...);
}

} // namespace exams
