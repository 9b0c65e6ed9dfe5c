#pragma once
// The worked-answer window of one question (every AnswerForm of the program).
//
// A worked answer is computed once, while the window loads, from the paper that the
// student has just sat, and the window keeps what it showed until it is unloaded.
// Its designed caption is "第N题解答". Windows that also explain a template of the
// comprehensive paper choose their paper when they load, by that template's flag in
// shell::shared().ComprehensiveAnswerFlags: with the flag set they show the
// comprehensive paper and take the caption "综合测试题第" + its number + "题解答".
//
// A worked answer only reads a paper window that is loaded (platform::peek); it
// never loads one, since a freshly loaded paper holds no questions to explain. When
// the comprehensive paper it would read is gone, it shows its chapter paper; when
// that is gone as well, it says so instead of showing invented data.
//
// The window is laid out as designed, in twips: the fixed explanation of the rule
// is a document (with its typeset formulas) at the top, and the worked lines below
// it are labels, matrices of cells between brackets or bars, raised exponents and
// fraction bars, which the load procedure fills from the paper.

#include "platform/control_array.h"
#include "platform/form.h"
#include "widgets/math_widgets.h"

#include <QList>
#include <QString>

#include <vector>

class QLabel;

namespace platform {
class DocumentView;
}

namespace exams {

class AnswerForm : public platform::Form {
    Q_OBJECT
public:
    enum class Source { None, Chapter, Comprehensive };

    // paperKey names the chapter paper (the window unloads itself when that paper is
    // drawn anew); questionNumber is the question on it; comprehensiveTemplate the
    // template of the comprehensive paper that the window also explains (0 for none).
    AnswerForm(const QString &paperKey, int questionNumber, int comprehensiveTemplate, int widthTwips,
               int heightTwips);

    int questionNumber() const { return questionNumber_; }
    int comprehensiveTemplate() const { return comprehensiveTemplate_; }
    // The paper that the window showed when it loaded.
    Source source() const { return source_; }

    void formLoad() final;

    // The caption in comprehensive mode, from the comprehensive paper's number label
    // of the question ("7." gives "综合测试题第7题解答").
    static QString comprehensiveCaption(const QString &numberLabel);

    // Shown in place of the worked answer when no paper it may read is loaded.
    QLabel *LblNoPaper = nullptr;
    // The fixed explanation of the rule, when the window has one.
    platform::DocumentView *Explanation = nullptr;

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
    // Fills the window from its chapter paper; false when that paper is not loaded.
    virtual bool showChapterAnswer() = 0;
    // Fills the window from the comprehensive paper and sets the caption through
    // comprehensiveCaption(); false when that paper is not loaded. Only windows that
    // explain a template override it.
    virtual bool showComprehensiveAnswer() { return false; }

    // Building blocks, all placed in twips.
    // A label that sizes itself to its text (bold 宋体 10.5 pt).
    QLabel *makeLabel(const QString &text, double left, double top);
    // A matrix cell of fixed width that centres its text.
    QLabel *makeCell(double left, double top, double width = 375);
    // A small raised text (an exponent) 120 twips above the line at lineTop.
    QLabel *makeRaised(const QString &text, double left, double lineTop);
    // A pair of parentheses around cells whose rows run from firstRowTop to lastRowTop.
    void makeBrackets(double openLeft, double closeLeft, double firstRowTop, double lastRowTop);
    // Determinant bars at x = leftX and x = rightX from y = top to y = bottom.
    void makeBars(double leftX, double rightX, double top, double bottom);
    widgets::Rule *makeLine(double x1, double y1, double x2, double y2);
    // The explanation document at a resource path, in the given rectangle.
    platform::DocumentView *makeExplanation(const QString &path, double left, double top, double width,
                                            double height);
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
    void closeGapUnderExplanation();
    std::vector<QWidget *> pendingDelimiters_;

    int questionNumber_;
    int comprehensiveTemplate_;
    Source source_ = Source::None;
    QList<QWidget *> *keeping_ = nullptr;
};

// The worked answer of one question kind on a chapter paper (every chapter's worked
// answers are this template). It reads the chapter's loaded paper through loadPaper,
// which never loads a closed one, and works the answer out on the paper's copy of the
// question with fill(); a window that also explains a comprehensive template calls
// fill() with the comprehensive paper's copy.
template <class Question, class Paper, const Paper *(*loadPaper)()> class ChapterAnswer : public AnswerForm {
public:
    using AnswerForm::AnswerForm;
    // Works the answer out on the question's data.
    virtual void fill(const Question &question) = 0;

protected:
    bool showChapterAnswer() override
    {
        const Paper *paper = loadPaper();
        if (!paper)
            return false;
        fill(*paper);
        fitMathematics();
        return true;
    }
};

} // namespace exams
