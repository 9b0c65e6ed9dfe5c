#pragma once
// The templates of the comprehensive paper. A template that poses a chapter question
// keeps that chapter's question kind (`question`) and draws with it; it shows the
// kind's data under the paper's own label names (LabzhTk for data, LabzhTkJd for the
// key) and gives each box the template's points when the kind judges it right.

#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/chapter2/true_false.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>

#include <span>

namespace exams::comprehensive {

using kinds::BoxMark;

// The kind judges the box; a right box earns the template's points.
template <class Kind, int N>
int weighBoxes(const Kind &kind, std::span<const QString, N> typed, std::span<BoxMark, N> marks, int pointsPerBox)
{
    kind.score(typed, marks);
    int points = 0;
    for (BoxMark mark : marks)
        if (mark == BoxMark::Right)
            points += pointsPerBox;
    return points;
}

// A one-box template of `Points` on a chapter kind.
template <class Kind, int Points> struct OneBoxTemplate {
    Kind question;

    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return weighBoxes<Kind, 1>(question, typed, marks, Points);
    }
    void rightAnswer(std::span<QString, 1> typed) const { question.rightAnswer(typed); }
};

// Template 1 (chapter 1, question 3): a_m1 A_n1 + a_m2 A_n2 + a_m3 A_n3 = 1.
struct ZhT1 : OneBoxTemplate<kinds::CofactorSumQuestion, 4> {
    // The six subscripts in reading order: a, A, a, A, a, A.
    platform::FixedArray<QString, 0, 5> LabzhT1() const
    {
        platform::FixedArray<QString, 0, 5> labels;
        labels(0) = question.Label25, labels(1) = question.Label29;
        labels(2) = question.Label27, labels(3) = question.Label31;
        labels(4) = question.Label33, labels(5) = question.Label35;
        return labels;
    }
    QString LabzhT1Jd() const { return QString::number(question.key); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT1", LabzhT1());
        v.key("LabzhT1Jd", LabzhT1Jd());
    }
};

// Template 2 (chapter 1, question 4): a homogeneous system with a nonzero solution.
struct ZhT2 : OneBoxTemplate<kinds::HomogeneousSystemQuestion, 4> {
    platform::FixedArray<QString, 0, 2> labzhT2() const
    {
        platform::FixedArray<QString, 0, 2> labels;
        labels(0) = question.Label38, labels(1) = question.Label39, labels(2) = question.Label40;
        return labels;
    }
    QString LabzhT2Jd() const { return QString::number(question.key); }
    template <class V> void fields(V &v) const
    {
        v.data("labzhT2", labzhT2());
        v.data("Ch1Q4Matrix", kinds::matrixBlock(question.Ch1Q4Matrix, 1, 3, 1, 4));
        v.key("LabzhT2Jd", LabzhT2Jd());
    }
};

// Template 3 (chapter 2, question 3): (AB)^p = X^p Y^p.
struct ZhT3 : OneBoxTemplate<kinds::ProductRuleQuestion, 4> {
    platform::FixedArray<QString, 0, 4> LabzhT3() const
    {
        platform::FixedArray<QString, 0, 4> labels;
        labels(0) = question.LabT2303, labels(1) = question.LabT2305, labels(2) = question.LabT2306;
        labels(3) = question.LabT2307, labels(4) = question.LabT2308;
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT3", LabzhT3());
        v.key("LabzhT3Jd", question.LabT3Jd);
    }
};

// Template 4 (chapter 2, question 4): |AB| = |A||B|.
struct ZhT4 : OneBoxTemplate<kinds::ProductDeterminantQuestion, 4> {
    platform::FixedArray<QString, 0, 1> LabzhT4() const
    {
        platform::FixedArray<QString, 0, 1> labels;
        labels(0) = question.LabT2402, labels(1) = question.LabT2405;
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT4", LabzhT4());
        v.key("LabzhT4Jd", question.LabT4Jd);
    }
};

// Template 5: a statement on elementary transformations from the paper's own bank.
struct ElementaryBankQuestion {
    int statement = 1;                             // 1 .. 15
    QString LabT3202;                              // the statement
    platform::FixedArray<QString, 0, 1> LabzhT5Jd; // key, statement number

    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabzhT5Jd(0); }
    template <class V> void fields(V &v) const
    {
        v.data("LabT3202(0)", LabT3202);
        v.key("LabzhT5Jd", LabzhT5Jd);
    }
};
inline constexpr int kElementaryBankSize = 15;
// Statement k (1 .. 15) of the bank and whether it is true.
QString elementaryBankStatement(int k);
bool elementaryBankTrue(int k);
ElementaryBankQuestion drawElementaryBank();

// Template 6 (chapter 3, question 4): all minors of order s of a rank-t matrix vanish.
struct ZhT6 : OneBoxTemplate<kinds::MinorRankQuestion, 4> {
    platform::FixedArray<QString, 0, 2> LabzhT6() const
    {
        platform::FixedArray<QString, 0, 2> labels;
        labels(0) = question.LabT3402, labels(1) = question.LabT3405, labels(2) = question.LabT3407;
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT6", LabzhT6());
        v.key("LabzhT6Jd", question.LabT4Jd);
    }
};

// Template 7 (chapter 3, question 5): A_{m*n} x = 0 has a nonzero solution, R(A) ? n.
struct ZhT7 : OneBoxTemplate<kinds::NonzeroSolutionQuestion, 4> {
    platform::FixedArray<QString, 0, 1> LabzhT7() const
    {
        platform::FixedArray<QString, 0, 1> labels;
        labels(0) = question.LabT3502, labels(1) = question.LabT3505;
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT7", LabzhT7());
        v.key("LabzhT7Jd", question.LabT5Jd);
    }
};

// The templates built so far, one member per template.
struct Templates {
    ZhT1 t1;
    ZhT2 t2;
    ZhT3 t3;
    ZhT4 t4;
    ElementaryBankQuestion t5;
    ZhT6 t6;
    ZhT7 t7;
};

// v(k, templateKind) for every built template in template order.
template <class T, class V> void forEachTemplate(T &templates, V &&v)
{
    v(1, templates.t1);
    v(2, templates.t2);
    v(3, templates.t3);
    v(4, templates.t4);
    v(5, templates.t5);
    v(6, templates.t6);
    v(7, templates.t7);
}

} // namespace exams::comprehensive
