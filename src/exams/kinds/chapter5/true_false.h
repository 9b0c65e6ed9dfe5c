#pragma once
// Chapter-5 true/false questions 1 to 5: one statement drawn from each of five fixed
// banks (inner products, orthogonal matrices, eigenvalues, similarity, quadratic
// forms). The comprehensive paper's templates 12 to 16 draw from the same banks with
// the same numbering and keys, so the banks live here, apart from any window.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/chapter3/statements.h"
#include "platform/control_array.h"
#include "platform/random.h"

#include <QHash>
#include <QString>

#include <span>

namespace exams::kinds {

// The number of statements in the bank of question q (1..5): 9, 12, 12, 12, 13.
int chapter5BankSize(int question);
// Statement n (1..size) of the bank of question q, as the paper shows it.
QString chapter5Statement(int question, int n);
// Whether that statement is true, by the mathematics.
bool chapter5StatementTrue(int question, int n);

// The labels of question Q: the statement "LabT2Q01(1)" and the key "LabTQJd"
// (item 0 "1" true or "0" false, item 1 the statement number).
constexpr const char *chapter5StatementLabel(int q)
{
    constexpr const char *names[] = {"", "LabT2101(1)", "LabT2201(1)", "LabT2301(1)", "LabT2401(1)", "LabT2501(1)"};
    return names[q];
}
constexpr const char *chapter5TruthLabel(int q)
{
    constexpr const char *names[] = {"", "LabT1Jd", "LabT2Jd", "LabT3Jd", "LabT4Jd", "LabT5Jd"};
    return names[q];
}

template <int Q> struct Chapter5Statement {
    QString statement;                         // the drawn statement
    platform::FixedArray<QString, 0, 1> truth; // (0) "1" or "0", (1) the statement number

    // One box, "1" or "0", trimmed (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data(chapter5StatementLabel(Q), statement);
        v.key(chapter5TruthLabel(Q), truth);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(truth(0), typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = truth(0); }
    // The drawn statement number.
    int number() const { return truth(1).toInt(); }
};

// The worked answer of a true/false question: the conclusion (1-based) of its list that
// decides statement n of question q's bank, cited in the closing sentence, and the
// verdict from the key's truth text. A number that is in no rule cites nothing
// (conclusion 0) and keeps the window's designed cite, except in question 5, whose last
// conclusion decides every statement no earlier rule names.
struct Chapter5StatementWorking {
    int conclusion = 0;
    QString cite;    // "(3)"
    QString verdict; // "正确的。" when the truth text is exactly "1", else "错误的。"
    QString note;    // a remark on a statement that is easily mistaken, or empty
};
Chapter5StatementWorking workChapter5Statement(int question, int n, const QString &truth);
// The number of conclusions the worked answer of question q lists (4, 6, 5, 7, 7).
int chapter5ConclusionCount(int question);
// The worked answer's fields: "mark1".. "markN" (the highlight style of the deciding
// conclusion, empty for the others), "cite", "verdict", "note".
QHash<QString, QString> chapter5StatementFields(int question, int n, const QString &truth);
template <int Q> QHash<QString, QString> workedFields(const Chapter5Statement<Q> &s)
{
    return chapter5StatementFields(Q, s.number(), s.truth(0));
}

// Draws statement n = trunc(size r + 1) of the bank of question Q.
template <int Q> Chapter5Statement<Q> drawChapter5Statement()
{
    Chapter5Statement<Q> s;
    const int n = platform::RndInt(chapter5BankSize(Q), 1);
    s.statement = chapter5Statement(Q, n);
    s.truth(0) = chapter5StatementTrue(Q, n) ? QStringLiteral("1") : QStringLiteral("0");
    s.truth(1) = QString::number(n);
    return s;
}

} // namespace exams::kinds
