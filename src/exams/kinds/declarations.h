#pragma once
// What every question kind declares once, and what a paper declares once, so that
// the window, the scorer, the JSON tool and the tests read one description instead
// of each typing the fields and boxes by hand.
//
// A question kind (a struct of label fields, e.g. kinds::Inverse3Question) has:
//
//   static constexpr int boxCount = N;       // the answer boxes it scores, in order
//   template <class V> void fields(V &v) const
//   {                                        // each field once, in paper order:
//       v.data("LabT21202", LabT21202);      //   shown to the student
//       v.key("LabT12Jd", LabT12Jd);         //   never shown (a key)
//   }
//   int score(std::span<const QString, N> typed, std::span<BoxMark, N> marks) const;
//   void rightAnswer(std::span<QString, N> typed) const; // a sheet that scores full marks
//
// and, when a student reads its boxes in another order than they are numbered (a
// matrix whose boxes are numbered column by column), that order:
//
//   static constexpr std::array<int, N> readingOrder{0, 2, 1, 3};
//
// A field is a QString or a platform::FixedArray of texts; data the statement does not
// show as text and keys may also be numbers, arrays of numbers, a block of a 2-D
// array (matrixBlock) or a value worked out from the fields (v.key("line", ...)). A
// visitor takes every form: see FieldTexts below and tests/tools/paper_json.cpp.
//
// A paper (e.g. exams::Chapter2Paper) has:
//   - one template for its boxes, PaperBoxes<T> (answers are PaperBoxes<QString>, marks
//     PaperBoxes<BoxMark>): one FixedArray per box array of the window, named as the
//     window's text boxes, and run(BoxRun) giving the boxes of one run;
//   - one table of its boxes: BoxRun{question, group, first, count} per question, in
//     the order the parts take them;
//   - forEachPart(paper, v): v(question, kind) for each question kind of the paper in
//     that same order. Part k takes the next kind.boxCount boxes of the table's runs
//     (a part may span two runs, as the parallelogram of chapter 2's questions 16
//     and 17 does; two parts may share one run, as question 18's proof and line do).
//     `question` is the question whose statement shows the part's fields.
//
// The helpers below walk a paper that way: the right-answer sheet, the scoring of
// every part, the visible texts of the statements. A window copies its boxes with
// the table too:
//
//   for (const kinds::BoxRun &run : kChapter2Boxes)
//       for (int i = run.first; i < run.first + run.count; ++i)
//           answers.box(run.group, i) = textBox(run.group, i)->text();

#include "exams/kinds/answer_check.h"
#include "platform/control_array.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace exams::kinds {

// The rows firstRow..lastRow and columns firstCol..lastCol of a 2-D array, as one field.
template <class T, int Cols> struct MatrixBlock {
    const T (*rows)[Cols];
    int firstRow, lastRow, firstCol, lastCol;
};
template <class T, int Rows, int Cols>
MatrixBlock<T, Cols> matrixBlock(const T (&m)[Rows][Cols], int firstRow, int lastRow, int firstCol, int lastCol)
{
    return {m, firstRow, lastRow, firstCol, lastCol};
}

// One box worth `points`: marks it and returns its points when right, else 0.
inline int markedPoints(bool right, int points, BoxMark &mark)
{
    mark = markFor(right);
    return right ? points : 0;
}

// A run of answer boxes: question `question` has boxes first .. first + count - 1 of
// the paper's box array number `group` (in the order its PaperBoxes declares them).
struct BoxRun {
    int question;
    int group;
    int first;
    int count;
};

// Copies the texts of a label array, from its lower bound, into the first boxes of a
// right-answer sheet (keys typed as they stand).
template <int Lo, int Hi> void copyTexts(const platform::FixedArray<QString, Lo, Hi> &texts, std::span<QString> typed)
{
    for (std::size_t k = 0; k < typed.size() && Lo + static_cast<int>(k) <= Hi; ++k)
        typed[k] = texts(Lo + static_cast<int>(k));
}

// The number of boxes of a table.
constexpr int boxTotal(std::span<const BoxRun> table)
{
    int total = 0;
    for (const BoxRun &run : table)
        total += run.count;
    return total;
}

// The boxes of a paper one after another in table order: part k of forEachPart takes
// the next boxCount of them. Boxes is a PaperBoxes<T> (const for reading).
template <class Boxes> class BoxCursor {
public:
    BoxCursor(Boxes &boxes, std::span<const BoxRun> table) : boxes_(boxes), table_(table) {}

    // Calls use(std::span<T, N>) on the next N boxes: in place when they stand in one
    // run, else on a copy that is written back afterwards (unless the boxes are const).
    template <int N, class Use> void withNext(Use use)
    {
        skipFinishedRuns();
        if (run_ < table_.size() && offset_ + N <= table_[run_].count) {
            auto *first = &at(offset_);
            offset_ += N;
            use(std::span<std::remove_reference_t<decltype(*first)>, N>(first, N));
            return;
        }
        using T = std::remove_cvref_t<decltype(next())>;
        std::array<T, N> copy;
        BoxCursor start = *this;
        for (auto &value : copy)
            value = next();
        if constexpr (std::is_const_v<std::remove_reference_t<decltype(next())>>) {
            use(std::span<const T, N>(copy));
        } else {
            use(std::span<T, N>(copy));
            for (const auto &value : copy)
                start.next() = value;
        }
    }
    // The next box.
    auto &next()
    {
        skipFinishedRuns();
        if (run_ >= table_.size())
            throw std::out_of_range("a part takes more boxes than the box table has");
        return at(offset_++);
    }

private:
    void skipFinishedRuns()
    {
        while (run_ < table_.size() && offset_ >= table_[run_].count) {
            ++run_;
            offset_ = 0;
        }
    }
    auto &at(int offset) { return boxes_.box(table_[run_].group, table_[run_].first + offset); }

    Boxes &boxes_;
    std::span<const BoxRun> table_;
    std::size_t run_ = 0;
    int offset_ = 0;
};

// The answers that score full marks on every part of the paper.
template <class Answers, class Paper, class ForEachPart>
void fillRightAnswers(const Paper &paper, std::span<const BoxRun> table, ForEachPart forEachPart, Answers &answers)
{
    BoxCursor<Answers> cursor(answers, table);
    forEachPart(paper, [&](int, const auto &kind) {
        constexpr int n = std::remove_cvref_t<decltype(kind)>::boxCount;
        cursor.template withNext<n>([&](std::span<QString, n> typed) { kind.rightAnswer(typed); });
    });
}

// Scores the parts of the paper in table order, those of the questions `chosen`
// accepts (all when left out): onPoints(question, points) receives each part's
// points; each part writes the marks of its boxes (a box it leaves keeps its mark).
struct AllQuestions {
    bool operator()(int) const { return true; }
};
template <class Answers, class Marks, class Paper, class ForEachPart, class OnPoints, class Chosen = AllQuestions>
void scoreParts(const Paper &paper, std::span<const BoxRun> table, ForEachPart forEachPart, const Answers &answers,
                Marks &marks, OnPoints onPoints, Chosen chosen = {})
{
    BoxCursor<const Answers> typedCursor(answers, table);
    BoxCursor<Marks> markCursor(marks, table);
    forEachPart(paper, [&](int question, const auto &kind) {
        constexpr int n = std::remove_cvref_t<decltype(kind)>::boxCount;
        if (!chosen(question)) {
            typedCursor.template withNext<n>([](std::span<const QString, n>) {});
            markCursor.template withNext<n>([](std::span<BoxMark, n>) {});
            return;
        }
        typedCursor.template withNext<n>([&](std::span<const QString, n> typed) {
            markCursor.template withNext<n>(
                [&](std::span<BoxMark, n> partMarks) { onPoints(question, kind.score(typed, partMarks)); });
        });
    });
}

// The points of the parts of one question, their boxes marked (the other boxes keep
// their marks).
template <class Answers, class Marks, class Paper, class ForEachPart>
int scoreQuestionParts(int question, const Paper &paper, std::span<const BoxRun> table, ForEachPart forEachPart,
                       const Answers &answers, Marks &marks)
{
    int points = 0;
    scoreParts(
        paper, table, forEachPart, answers, marks, [&](int, int p) { points += p; },
        [question](int q) { return q == question; });
    return points;
}

// Calls f(group, index) for every box of the table, in table order.
template <class F> void forEachBox(std::span<const BoxRun> table, F f)
{
    for (const BoxRun &run : table)
        for (int i = run.first; i < run.first + run.count; ++i)
            f(run.group, i);
}

// A box of a paper: its box array (group) and index.
struct BoxPlace {
    int group;
    int index;
};

// The order in which a student reads the N boxes of a kind: its readingOrder when it
// declares one, else as numbered.
template <class Kind> constexpr std::array<int, Kind::boxCount> readingOrderOf()
{
    if constexpr (requires { Kind::readingOrder; }) {
        return Kind::readingOrder;
    } else {
        std::array<int, Kind::boxCount> order{};
        for (int k = 0; k < Kind::boxCount; ++k)
            order[k] = k;
        return order;
    }
}

// Every box of the paper in the order a student reads them: part by part in table
// order, each part's boxes in its reading order (what Enter walks).
template <class Paper, class ForEachPart>
std::vector<BoxPlace> boxesInReadingOrder(const Paper &paper, std::span<const BoxRun> table, ForEachPart forEachPart)
{
    std::vector<BoxPlace> inTable;
    forEachBox(table, [&](int group, int index) { inTable.push_back({group, index}); });
    std::vector<BoxPlace> read;
    forEachPart(paper, [&](int, const auto &kind) {
        const std::size_t first = read.size();
        for (int k : readingOrderOf<std::remove_cvref_t<decltype(kind)>>())
            read.push_back(inTable.at(first + static_cast<std::size_t>(k)));
    });
    return read;
}

// The runs of a table that belong to one question.
inline std::vector<BoxRun> runsOf(std::span<const BoxRun> table, int question)
{
    std::vector<BoxRun> runs;
    for (const BoxRun &run : table)
        if (run.question == question)
            runs.push_back(run);
    return runs;
}

// A field visitor that collects the texts a statement shows, by label name:
// "LabT2102" for a single label, "LabT2602(3)" for item 3 of a label array. Keys are
// left out.
class FieldTexts {
public:
    explicit FieldTexts(QHash<QString, QString> &texts) : texts_(texts) {}
    void data(const char *name, const QString &text) { texts_.insert(QString::fromLatin1(name), text); }
    template <int Lo, int Hi> void data(const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        for (int i = Lo; i <= Hi; ++i)
            texts_.insert(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), texts(i));
    }
    // Numbers and blocks are data no statement shows as text.
    template <class T> void data(const char *, const T &) {}
    template <class T> void key(const char *, const T &) {}

private:
    QHash<QString, QString> &texts_;
};

// Every text the paper's statements show, by label name (see FieldTexts).
template <class Paper, class ForEachPart>
QHash<QString, QString> visibleTexts(const Paper &paper, ForEachPart forEachPart)
{
    QHash<QString, QString> texts;
    FieldTexts visitor(texts);
    forEachPart(paper, [&](int, const auto &kind) { kind.fields(visitor); });
    return texts;
}

} // namespace exams::kinds
