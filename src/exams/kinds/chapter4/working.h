#pragma once
// What the worked answers of chapter-4 questions 1 to 10 show, as pure functions of
// the question kinds: the comprehensive paper hands the same kinds to the same
// windows, so both papers explain a question from its own data and keys alone.
//
// Questions 1, 2 and 4 list the conclusions of their topic; the one that decides the
// drawn statement is highlighted and cited in the closing sentence with the verdict.
// Questions 3 and 5 to 10 work the answer out on the drawn numbers.

#include "exams/kinds/chapter4/fill_in.h"
#include "exams/kinds/chapter4/true_false.h"

#include <QHash>
#include <QString>

namespace exams::kinds {

// "正确的。" when the key text is exactly "1", else "错误的。".
QString chapter4Verdict(const QString &key);

// A bank statement's working: the conclusion (1-based) of the window's list that
// decides statement k of question q (1, 2 or 4), its cite "(2)" and the verdict.
struct Chapter4StatementWorking {
    int conclusion = 0;
    QString cite;
    QString verdict;
};
Chapter4StatementWorking workChapter4Statement(int question, int k, const QString &key);
// How many conclusions the worked answer of question 1, 2 or 4 lists.
int chapter4ConclusionCount(int question);

// Fields: "mark1".."markN" (the highlight of the deciding conclusion, empty for the
// others), "cite", "verdict".
QHash<QString, QString> workedFields(const DependenceStatementQuestion &question);
QHash<QString, QString> workedFields(const RankStatementQuestion &question);
QHash<QString, QString> workedFields(const SolutionStatementQuestion &question);

// Fields: "LabT3302(3)".."(10)" (ξ1 and ξ2 as the paper shows them), "rank" (of the
// matrix whose columns they are), "dependence" ("线性无关" or "线性相关", by the key),
// "conclusion" ("是通解，结论是正确的。" or "不是通解，结论是错误的。").
QHash<QString, QString> workedFields(const SolutionPairQuestion &question);

// The determinant of three vectors whose columns they are.
struct ThreeVectorBasisWorking {
    long long determinant = 0;
    QString value;      // " = 0" or " = -12 ≠ 0"
    QString dependence; // "线性相关，因此它不是" or "线性无关，因此它是"
    QString verdict;    // "错误的。" or "正确的。"
};
ThreeVectorBasisWorking workThreeVectorBasis(const ThreeVectorBasisQuestion &question);
// Fields: "LabT3501(1)".."(9)", the determinant's cells "Label1(18)".."(26)" row by
// row (entry (r, c) is component r of αc), "value", "dependence", "verdict".
QHash<QString, QString> workedFields(const ThreeVectorBasisQuestion &question);

// Fields: "LabT3501(16)".."(24)", "(27)".."(29)" as shown, each vector times its
// coefficient "product(0..8)" (vector i's column at 3(i - 1)), the component sums
// "sum(0..2)" and the answer "LabT6Jd(0..2)".
QHash<QString, QString> workedFields(const VectorCombinationQuestion &question);

// Fields: "LabT3501(32)".."(40)", the determinant's cells "cell(0..8)" row by row,
// "det" (the polynomial in a, spaced), "factored" (the same as k(a - m)), "a" (the key).
QHash<QString, QString> workedFields(const DependentParameterQuestion &question);

// Fields: "LabT3501(46)".."(57)", the key vectors "LabT8Jd(0..11)".
QHash<QString, QString> workedFields(const SolutionsDifferenceQuestion &question);

// Fields: "size" (m*n), "n" (the text after "*"), "r", "answer" (the key without its
// leading blank).
QHash<QString, QString> workedFields(const SolutionSpaceDimensionQuestion &question);

// Fields: "size" (m*n), "m" (the text before "*"), "r", "answer".
QHash<QString, QString> workedFields(const RedundantEquationsQuestion &question);

} // namespace exams::kinds
