#pragma once
// The templates of the comprehensive paper. A template that poses a chapter question
// keeps that chapter's question kind (`question`) and draws with it; it shows the
// kind's data under the paper's own label names (LabzhTk for data, LabzhTkJd for the
// key) and gives each box the template's points when the kind judges it right.

#include "exams/kinds/chapter1/computation.h"
#include "exams/kinds/chapter1/fill_in.h"
#include "exams/kinds/chapter1/true_false.h"
#include "exams/kinds/chapter2/computation.h"
#include "exams/kinds/chapter2/fill_in.h"
#include "exams/kinds/chapter2/true_false.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/kinds/chapter4/computation.h"
#include "exams/kinds/chapter4/fill_in.h"
#include "exams/kinds/chapter4/true_false.h"
#include "exams/kinds/chapter5/computation.h"
#include "exams/kinds/chapter5/fill_in.h"
#include "exams/kinds/chapter5/true_false.h"
#include "exams/kinds/declarations.h"
#include "exams/kinds/number_text.h"
#include "platform/control_array.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <array>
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

// The texts as one label array from item 0.
template <class... Texts> auto labelArray(const Texts &...texts)
{
    platform::FixedArray<QString, 0, sizeof...(Texts) - 1> labels;
    int i = 0;
    ((labels(i++) = texts), ...);
    return labels;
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

// A one-box template of `Points` whose answer is compared with its key as text: the
// typed text, its outer blanks removed, must be the key itself ("1", not "1.0", "+1",
// "01" or "1/1"), whatever the chapter's own reading of the question.
template <class Kind, int Points> struct KeyTextTemplate {
    Kind question;

    static constexpr int boxCount = 1;
    int scoreAgainst(const QString &key, std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        const bool right = kinds::answerMatches(kinds::Comparison::Trimmed, typed[0], key)
                           && !platform::trimShownBlanks(typed[0]).isEmpty();
        marks[0] = kinds::markFor(right);
        return right ? Points : 0;
    }
    void rightAnswer(std::span<QString, 1> typed) const { question.rightAnswer(typed); }
};

// Template 1 (chapter 1, question 3): a_m1 A_n1 + a_m2 A_n2 + a_m3 A_n3 = 1.
struct ZhT1 : KeyTextTemplate<kinds::CofactorSumQuestion, 4> {
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreAgainst(LabzhT1Jd(), typed, marks);
    }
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
struct ZhT2 : KeyTextTemplate<kinds::HomogeneousSystemQuestion, 4> {
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreAgainst(LabzhT2Jd(), typed, marks);
    }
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

// Template 8 (chapter 4, question 1): linear dependence, a statement of the chapter's bank.
struct ZhT8 : OneBoxTemplate<kinds::DependenceStatementQuestion, 4> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT8", labelArray(question.LabT3102(0)));
        v.key("LabzhT8Jd", labelArray(question.LabT1Jd, kinds::integerText(question.statement)));
    }
};

// Template 9 (chapter 4, question 2): the rank of a vector set, two-part statements.
struct ZhT9 : OneBoxTemplate<kinds::RankStatementQuestion, 4> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT9", labelArray(question.LabT3202(2), question.LabT3202(3)));
        v.key("LabzhT9Jd", labelArray(question.LabT2Jd(0), kinds::integerText(question.statement)));
    }
};

// Template 10 (chapter 4, question 4): the solutions of Ax = b and Ax = 0.
struct ZhT10 : OneBoxTemplate<kinds::SolutionStatementQuestion, 4> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT10", labelArray(question.LabT3401(1), question.LabT3401(2)));
        v.key("LabzhT10Jd", labelArray(question.LabT4Jd, kinds::integerText(question.statement)));
    }
};

// Template 11 (chapter 4, question 5): three vectors as a basis of 3-space.
struct ZhT11 : OneBoxTemplate<kinds::ThreeVectorBasisQuestion, 4> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT11", question.LabT3501); // items 1 .. 9
        v.key("LabzhT11Jd", question.LabT5Jd);
    }
};

// Templates 12 to 16 (chapter 5, questions 1 to 5): a statement of the chapter's bank
// of question Q, numbered as the chapter numbers it; template 11 + Q.
constexpr const char *chapter5TemplateLabel(int q)
{
    constexpr const char *names[] = {"", "LabzhT12", "LabzhT13", "LabzhT14", "LabzhT15", "LabzhT16"};
    return names[q];
}
constexpr const char *chapter5TemplateKeyLabel(int q)
{
    constexpr const char *names[] = {"", "LabzhT12Jd", "LabzhT13Jd", "LabzhT14Jd", "LabzhT15Jd", "LabzhT16Jd"};
    return names[q];
}
template <int Q> struct ZhChapter5Statement : OneBoxTemplate<kinds::Chapter5Statement<Q>, 4> {
    // The statement; the key "1" or "0" in item 0 and the statement number in item 1.
    const QString &label() const { return this->question.statement; }
    const platform::FixedArray<QString, 0, 1> &keyLabel() const { return this->question.truth; }
    template <class V> void fields(V &v) const
    {
        v.data(chapter5TemplateLabel(Q), label());
        v.key(chapter5TemplateKeyLabel(Q), keyLabel());
    }
};
using ZhT12 = ZhChapter5Statement<1>;
using ZhT13 = ZhChapter5Statement<2>;
using ZhT14 = ZhChapter5Statement<3>;
using ZhT15 = ZhChapter5Statement<4>;
using ZhT16 = ZhChapter5Statement<5>;

// Template 17 (chapter 1, question 6): the inversion number of a permutation.
struct ZhT17 : KeyTextTemplate<kinds::InversionCountQuestion, 6> {
    QString LabzhT17Jd() const { return kinds::integerText(question.key); }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreAgainst(LabzhT17Jd(), typed, marks);
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT17", question.Label9);
        v.data("Ch1Q6Length", question.Ch1Q6Length);
        v.data("Ch1Q6Perm", question.Ch1Q6Perm);
        v.key("LabzhT17Jd", LabzhT17Jd());
    }
};

// Template 18 (chapter 1, question 8): the sign of a_1j1 a_2j2 a_3j3.
struct ZhT18 : OneBoxTemplate<kinds::TermSignQuestion, 6> {
    QString LabzhT18Jd() const { return question.key == 1 ? QStringLiteral("+") : QStringLiteral("-"); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT18", labelArray(question.Label66, question.Label69, question.Label71));
        v.data("Ch1Q8Indices", question.Ch1Q8Indices);
        v.key("LabzhT18Jd", LabzhT18Jd());
    }
};

// Template 19 (chapter 1, question 10): a 3x3 determinant, b on the diagonal, a elsewhere.
struct ZhT19 : OneBoxTemplate<kinds::EqualEntriesQuestion, 6> {
    platform::FixedArray<QString, 0, 8> LabzhT19() const
    {
        platform::FixedArray<QString, 0, 8> labels;
        for (int i = 0; i < 9; ++i)
            labels(i) = question.Label78(9 + i);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT19", LabzhT19());
        v.key("LabzhT19Jd", question.Lab10Jd);
    }
};

// Template 20 (chapter 2, question 7): |m A^-1| or |m A*| from n and |A|.
struct ZhT20 : OneBoxTemplate<kinds::ScaledDeterminantQuestion, 6> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT20", labelArray(question.LabT2702, question.LabT2704, question.LabT2706, question.LabT2708));
        v.key("LabzhT20Jd", question.LabT7Jd);
    }
};

// Template 21 (chapter 2, question 9): X of AX = B (2x2). 6 less 1 per wrong box, 0
// when all four are wrong.
struct ZhT21 {
    kinds::MatrixEquation2Question question;

    static constexpr int boxCount = 4;
    int score(std::span<const QString, 4> typed, std::span<BoxMark, 4> marks) const
    {
        const int right = weighBoxes<kinds::MatrixEquation2Question, 4>(question, typed, marks, 1);
        return right == 0 ? 0 : 6 - (4 - right);
    }
    void rightAnswer(std::span<QString, 4> typed) const { question.rightAnswer(typed); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT21", question.LabT2902);
        v.key("LabzhT21Jd", question.LabT9Jd);
    }
};

// The comprehensive paper writes a column operation with a blank before each number:
// "第 1 列乘以 8", "交换第 6 列和第 8 列" (chapter 3 writes "第1 列乘以8").
inline QString blankLedOperation(const QString &operation)
{
    QString text;
    for (qsizetype i = 0; i < operation.size(); ++i) {
        const QChar c = operation.at(i);
        if (c.isDigit() && (i == 0 || !operation.at(i - 1).isDigit()) && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
        text += c;
    }
    return text;
}

// Template 22 (chapter 3, question 6): the rank after a row and a column operation.
struct ZhT22 : OneBoxTemplate<kinds::EquivalentRankQuestion, 6> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT22", labelArray(question.LabT3611, question.LabT3602, question.LabT3604, question.LabT3606,
                                      blankLedOperation(question.LabT3609)));
        v.key("LabzhT22Jd", question.LabT6Jd(0));
    }
};

// Template 23 (chapter 3, question 7): when a system has a (nonzero) solution; one
// whole accepted form, blanks removed.
struct ZhT23 : OneBoxTemplate<kinds::SolvabilityConditionQuestion, 6> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT23", labelArray(question.LabT3703, question.LabT3704));
        v.key("LabzhT23Jd", question.LabT7Jd);
    }
};

// Template 24 (chapter 3, question 9): a bound of R(A, B), R(A + B) or R(AB).
struct ZhT24 : OneBoxTemplate<kinds::RankBoundQuestion, 6> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT24", labelArray(question.LabT3902, question.LabT3904, question.LabT3906));
        v.key("LabzhT24Jd", question.LabT9Jd(0));
    }
};

// Template 25 (chapter 4, question 7): the a for which three vectors are dependent.
struct ZhT25 : OneBoxTemplate<kinds::DependentParameterQuestion, 6> {
    // The three vectors, three labels each; item 6 is "a".
    platform::FixedArray<QString, 0, 8> LabzhT25() const
    {
        platform::FixedArray<QString, 0, 8> labels;
        for (int k = 0; k < 9; ++k)
            labels(k) = question.LabT3501(32 + k);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT25", LabzhT25());
        v.key("LabzhT25Jd", labelArray(question.LabT7Jd, question.LabT7det));
    }
};

// Template 26 (chapter 4, question 8): from three solutions of Ax = b, a fundamental
// system and a particular solution; 2 points for each vector the chapter's judgement
// accepts (the second only when independent of the first).
struct ZhT26 {
    kinds::SolutionsDifferenceQuestion question;

    static constexpr int boxCount = 12;
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
    {
        question.score(typed, marks);
        int points = 0;
        for (int vector = 0; vector < 3; ++vector) {
            bool right = true;
            for (int i = 0; i < 4; ++i)
                right = right && marks[4 * vector + i] == BoxMark::Right;
            points += right ? 2 : 0;
        }
        return points;
    }
    void rightAnswer(std::span<QString, 12> typed) const { question.rightAnswer(typed); }
    platform::FixedArray<QString, 0, 11> LabzhT26() const
    {
        platform::FixedArray<QString, 0, 11> labels;
        for (int k = 0; k < 12; ++k)
            labels(k) = question.LabT3501(46 + k);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT26", LabzhT26());
        v.key("LabzhT26Jd", question.LabT8Jd);
    }
};

// Template 27 (chapter 4, question 9): the dimension of a solution space.
struct ZhT27 : OneBoxTemplate<kinds::SolutionSpaceDimensionQuestion, 6> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT27", labelArray(question.LabT3902, question.LabT3904));
        v.key("LabzhT27Jd", question.LabT9Jd(0));
    }
};

// Template 28 (chapter 5, question 8): |A³ / A⁻¹ / A* + pA + qE| from the eigenvalues.
struct ZhT28 : OneBoxTemplate<kinds::MatrixPolynomialQuestion, 6> {
    // (0) the eigenvalues, (1) the exponent text "3", "-1" or "*", (2) the coefficient
    // of A, (3) that of E, as the chapter shows them.
    platform::FixedArray<QString, 0, 3> LabzhT28() const
    {
        return labelArray(question.LabT2802(0), question.LabT2802(1), question.LabT2802(2), question.LabT2802(4));
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT28", LabzhT28());
        v.key("LabzhT28Jd", question.LabT8Jd); // the determinant, then φ(λ1), φ(λ2), φ(λ3)
    }
};

// Template 29 (chapter 5, question 10): the z² coefficient c that gives a form rank 2.
// The typed value counts in fraction normal form (so 16/2 for 8), and only when it is
// a number at all.
struct ZhT29 {
    kinds::RankTwoFormQuestion question;

    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        const bool right = kinds::answerMatches(kinds::Comparison::Reduced, typed[0], question.LabT10Jd(0));
        marks[0] = kinds::markFor(right);
        return right ? 6 : 0;
    }
    void rightAnswer(std::span<QString, 1> typed) const { question.rightAnswer(typed); }
    // The coefficient texts of x², y², z² (" + c"), xy, xz, yz.
    platform::FixedArray<QString, 0, 5> LabzhT29() const
    {
        const auto &l = question.LabT2902;
        return labelArray(l(31), l(27), l(24), l(21), l(19), l(17));
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT29", LabzhT29());
        v.key("LabzhT29Jd", question.LabT10Jd); // c, then the form's matrix row by row
    }
};

// The marks of a kind's judgement of every box and the number it judged wrong.
template <class Kind, int N>
int wrongBoxes(const Kind &kind, std::span<const QString, N> typed, std::span<BoxMark, N> marks)
{
    return N - weighBoxes<Kind, N>(kind, typed, marks, 1);
}

// A template of `Kind` whose points follow the count of wrong boxes:
// Ladder::points(wrong).
template <class Kind, class Ladder> struct LadderTemplate {
    Kind question;

    static constexpr int boxCount = Kind::boxCount;
    int score(std::span<const QString, boxCount> typed, std::span<BoxMark, boxCount> marks) const
    {
        return Ladder::points(wrongBoxes<Kind, boxCount>(question, typed, marks));
    }
    void rightAnswer(std::span<QString, boxCount> typed) const { question.rightAnswer(typed); }
};
// Nine cells: 10 less one per wrong cell, none when all nine are wrong.
struct NineCellLadder {
    static int points(int wrong) { return wrong >= 9 ? 0 : 10 - wrong; }
};
// 10, 8, 6, 4 for none to three wrong cells, else 0 (template 34).
struct TwelveCellLadder {
    static int points(int wrong) { return wrong <= 3 ? 10 - 2 * wrong : 0; }
};
// 10, 8, 6 for none to two wrong cells, else 0 (template 36).
struct SixCellLadder {
    static int points(int wrong) { return wrong <= 2 ? 10 - 2 * wrong : 0; }
};

// Template 30 (chapter 1, question 11): a 4x4 determinant. The typed text reduced as
// a fraction must be the key: "24/2" is 12, while "+12", "12.0" and "12abc" are not
// the key's text.
struct ZhT30 {
    kinds::DeterminantExpansionQuestion question;

    static constexpr int boxCount = 1;
    QString LabzhT30Jd() const { return kinds::integerText(question.key); }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        const bool right = kinds::answerMatches(kinds::Comparison::Reduced, typed[0], LabzhT30Jd());
        marks[0] = kinds::markFor(right);
        return right ? 10 : 0;
    }
    void rightAnswer(std::span<QString, 1> typed) const { question.rightAnswer(typed); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT30", question.Label7);
        v.data("Ch1Q11Entries", question.Ch1Q11Entries);
        v.key("LabzhT30Jd", LabzhT30Jd());
    }
};

// Template 31 (chapter 2, question 12): the inverse of a 3x3 matrix.
struct ZhT31 : LadderTemplate<kinds::Inverse3Question, NineCellLadder> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT31", question.LabT21202);
        v.key("LabzhT31Jd", question.LabT12Jd);
    }
};

// Template 32: B with AB - B = A for a given A. It is chapter 2's question 13 (A with
// AB - B = A for a given B) with the letters exchanged: the relation is symmetric in
// A and B (both read (A - E)(B - E) = E), so the same draw and key serve.
struct ZhT32 : LadderTemplate<kinds::ShiftedInverseQuestion, NineCellLadder> {
    // Item 0 is the question's own text and is not written.
    platform::FixedArray<QString, 1, 9> LabzhT32() const
    {
        platform::FixedArray<QString, 1, 9> labels;
        for (int i = 1; i <= 9; ++i)
            labels(i) = question.LabT21205(i);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT32", LabzhT32());
        v.key("LabzhT32Jd", question.LabT13Jd);
    }
};

// Template 33 (chapter 2, question 14): is A + a1E invertible (2 points) and its
// inverse in A and E (8 points).
struct ZhT33 {
    kinds::PolynomialInverseQuestion question;

    static constexpr int boxCount = 2;
    int score(std::span<const QString, 2> typed, std::span<BoxMark, 2> marks) const
    {
        question.score(typed, marks);
        return (marks[0] == BoxMark::Right ? 2 : 0) + (marks[1] == BoxMark::Right ? 8 : 0);
    }
    void rightAnswer(std::span<QString, 2> typed) const { question.rightAnswer(typed); }
    platform::FixedArray<QString, 0, 2> LabzhT33Jd() const
    {
        std::array<QString, 2> right;
        question.rightAnswer(right);
        return labelArray(QStringLiteral("1"), right[1], question.LabT21408);
    }
    // (0) the equation A² + pA + qE = O, its E term left out when q = 0 ("+6A = O", not
    // "+6A0E = O"); (1) the matrix A + a1E. The worked answer shows item 0 as it is.
    platform::FixedArray<QString, 0, 1> LabzhT33() const
    {
        QString equation = question.LabT21403;
        if (equation.endsWith(QStringLiteral("A0E = O")))
            equation.replace(equation.size() - 7, 7, QStringLiteral("A = O"));
        return labelArray(equation, question.LabT21405);
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT33", LabzhT33());
        v.key("LabzhT33Jd", LabzhT33Jd());
    }
};

// Template 34 (chapter 3, question 11): the reduced row echelon form of a 3x4 matrix.
struct ZhT34 : LadderTemplate<kinds::ReducedFormQuestion, TwelveCellLadder> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT34", question.LabT21102);
        v.key("LabzhT34Jd", question.LabT11Jd);
    }
};

// Template 35 (chapter 3, question 12): the rank of a 4x5 matrix.
struct ZhT35 : OneBoxTemplate<kinds::EchelonRankQuestion, 10> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT35", question.LabT21202);
        v.key("LabzhT35Jd", question.LabTJd);
    }
};

// Template 36 (chapter 3, question 14): X of AX = B (A 3x3, B 3x2).
struct ZhT36 : LadderTemplate<kinds::RowMatrixEquationQuestion, SixCellLadder> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT36", question.LabT1401);
        v.key("LabzhT36Jd", question.LabT14Jd);
    }
};

// Template 37 (chapter 3, question 15): a general solution, 4 for each basic solution
// the chapter's judgement accepts (the second not when proportional to the first) and
// 2 for the particular solution.
struct ZhT37 {
    kinds::GeneralSolutionQuestion question;

    static constexpr int boxCount = 12;
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
    {
        question.score(typed, marks);
        return (marks[0] == BoxMark::Right ? 4 : 0) + (marks[4] == BoxMark::Right ? 4 : 0)
               + (marks[8] == BoxMark::Right ? 2 : 0);
    }
    void rightAnswer(std::span<QString, 12> typed) const { question.rightAnswer(typed); }
    platform::FixedArray<QString, 0, 2> LabzhT37() const
    {
        return labelArray(question.LabT21501(1), question.LabT21501(2), question.LabT21501(3));
    }
    // The solutions in 0..11, the augmented matrix row by row in 12..26.
    platform::FixedArray<QString, 0, 26> LabzhT37Jd() const
    {
        platform::FixedArray<QString, 0, 26> labels;
        for (int i = 0; i < 12; ++i)
            labels(i) = question.LabT15Jd(i);
        for (int i = 0; i < 15; ++i)
            labels(12 + i) = question.LabT21501(16 + i);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT37", LabzhT37());
        v.key("LabzhT37Jd", LabzhT37Jd());
    }
};

// A template whose box i earns Points[i] when the kind judges it right.
template <class Kind, int... Points> struct WeightedTemplate {
    Kind question;

    static constexpr int boxCount = Kind::boxCount;
    static_assert(sizeof...(Points) == boxCount);
    int score(std::span<const QString, boxCount> typed, std::span<BoxMark, boxCount> marks) const
    {
        question.score(typed, marks);
        static constexpr int points[] = {Points...};
        int total = 0;
        for (int i = 0; i < boxCount; ++i)
            total += marks[i] == BoxMark::Right ? points[i] : 0;
        return total;
    }
    void rightAnswer(std::span<QString, boxCount> typed) const { question.rightAnswer(typed); }
};

// Template 38 (chapter 4, question 11): the rank of a 4x5 matrix's columns (2), a
// maximal independent subset (2) and the other columns expressed by it (6 shared by
// the 5 - rank rows), on the chapter's judgement of every box.
struct ZhT38 {
    kinds::MaximalSubsetQuestion question;

    static constexpr int boxCount = 32;
    int score(std::span<const QString, 32> typed, std::span<BoxMark, 32> marks) const
    {
        question.score(typed, marks);
        int points = (marks[0] == BoxMark::Right ? 2 : 0) + (marks[1] == BoxMark::Right ? 2 : 0);
        const int rows = 5 - question.rank();
        for (int row = 0; row < rows && rows > 0; ++row)
            points += marks[5 + 9 * row] == BoxMark::Right ? 6 / rows : 0;
        return points;
    }
    void rightAnswer(std::span<QString, 32> typed) const { question.rightAnswer(typed); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT38", question.LabT21202);
        v.key("LabzhT38Jd", question.LabTJd);
    }
};

// Template 39 (chapter 4, question 12): the size of a fundamental system (4), two
// basic solutions (2 each, the second only when independent of the first) and a
// particular solution (2); the third slot is never read.
struct ZhT39 {
    kinds::FundamentalSystemQuestion question;

    static constexpr int boxCount = 17;
    int score(std::span<const QString, 17> typed, std::span<BoxMark, 17> marks) const
    {
        question.score(typed, marks);
        return (marks[16] == BoxMark::Right ? 4 : 0) + (marks[0] == BoxMark::Right ? 2 : 0)
               + (marks[4] == BoxMark::Right ? 2 : 0) + (marks[12] == BoxMark::Right ? 2 : 0);
    }
    void rightAnswer(std::span<QString, 17> typed) const { question.rightAnswer(typed); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT39", question.LabT21201); // items 1 .. 3
        v.key("LabzhT39Jd", question.LabT11Jd);
    }
};

// Template 40 (chapter 4, question 13): the coordinates of beta in a basis. The first
// and the second earn 4 each; the third earns 4 when it is the only right one and 2
// beside another: none 0, one alone 4, the first two 8, the third with one other 6,
// all three 10.
struct ZhT40 {
    kinds::BasisCoordinatesQuestion question;

    static constexpr int boxCount = 3;
    int score(std::span<const QString, 3> typed, std::span<BoxMark, 3> marks) const
    {
        question.score(typed, marks);
        const int right = static_cast<int>(std::count(marks.begin(), marks.end(), BoxMark::Right));
        int points = (marks[0] == BoxMark::Right ? 4 : 0) + (marks[1] == BoxMark::Right ? 4 : 0);
        if (marks[2] == BoxMark::Right)
            points += right == 1 ? 4 : 2;
        return points;
    }
    void rightAnswer(std::span<QString, 3> typed) const { question.rightAnswer(typed); }
    // alpha1, alpha2, alpha3 in 0..8 (component i of alpha j at 3(j - 1) + i - 1),
    // beta in 9..11.
    platform::FixedArray<QString, 0, 11> LabzhT40() const
    {
        platform::FixedArray<QString, 0, 11> labels;
        for (int k = 0; k < 9; ++k)
            labels(k) = question.LabT3501(62 + k);
        for (int i = 0; i < 3; ++i)
            labels(9 + i) = question.LabT3501(74 + i);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT40", LabzhT40());
        v.key("LabzhT40Jd", question.LabT13Jd);
    }
};

// Template 41 (chapter 5, question 11): the eigenvalues, 1 each (every key value used
// once), and an eigenvector for each, 2 each; a complete answer's 9 becomes 10.
struct ZhT41 {
    kinds::EigenvectorQuestion question;

    static constexpr int boxCount = 12;
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
    {
        const int points = question.score(typed, marks);
        return points == 9 ? 10 : points;
    }
    void rightAnswer(std::span<QString, 12> typed) const { question.rightAnswer(typed); }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT41", question.LabT21102); // A row by row
        v.key("LabzhT41Jd", question.LabT11Jd); // λ1..λ3, then the eigenvectors
    }
};

// Template 42 (chapter 5, question 12): x and y, 5 each.
struct ZhT42 : WeightedTemplate<kinds::SimilarityQuestion, 5, 5> {
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT42", question.LabT21202); // A with "x", then the diagonal with "y"
        v.key("LabzhT42Jd", question.LabT12Jd);
    }
};

// Template 43 (chapter 5, question 13): 1 for each diagonal entry of Λ that takes an
// unused eigenvalue, and with all three, 7 for a P (of rank 3) whose columns are
// eigenvectors of them in the typed order.
struct ZhT43 {
    kinds::DiagonaliseQuestion question;

    static constexpr int boxCount = 12;
    int score(std::span<const QString, 12> typed, std::span<BoxMark, 12> marks) const
    {
        question.score(typed, marks);
        int points = 0;
        for (int b = 9; b < 12; ++b)
            points += marks[static_cast<std::size_t>(b)] == BoxMark::Right ? 1 : 0;
        return points + (marks[0] == BoxMark::Right ? 7 : 0);
    }
    void rightAnswer(std::span<QString, 12> typed) const { question.rightAnswer(typed); }
    platform::FixedArray<QString, 0, 8> LabzhT43() const
    {
        platform::FixedArray<QString, 0, 8> labels;
        for (int i = 0; i < 9; ++i)
            labels(i) = question.LabT21205(i + 1);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT43", LabzhT43());         // A row by row
        v.key("LabzhT43Jd", question.LabT13Jd); // the diagonal of Λ, then P row by row
    }
};

// All nine cells right or nothing (template 44).
struct AllCellsLadder {
    static int points(int wrong) { return wrong == 0 ? 10 : 0; }
};

// Template 44 (chapter 5, question 14): the symmetric A from its eigen-data.
struct ZhT44 : LadderTemplate<kinds::SymmetricMatrixQuestion, AllCellsLadder> {
    // λ1, λ2, λ3, then ξ1 and ξ2, three components each.
    platform::FixedArray<QString, 0, 8> LabzhT44() const
    {
        const auto &l = question.LabT21401;
        return labelArray(l(1), l(3), l(4), l(10), l(11), l(12), l(13), l(14), l(15));
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT44", LabzhT44());
        v.data("set", question.set);
        v.key("LabzhT44Jd", question.LabT14Jd); // λ, then Q and A row by row
    }
};

// Template 45 (chapter 5, question 15): the range of a that makes the form positive
// definite. The key is the chapter's pure function of the matrix the paper shows.
struct ZhT45 : OneBoxTemplate<kinds::PositiveDefiniteQuestion, 10> {
    // The coefficient texts of x1², x2², x3², x1x2 ("+ 2a"), x1x3 and x2x3.
    platform::FixedArray<QString, 0, 5> LabzhT45() const
    {
        const auto &l = question.LabT2902;
        return labelArray(l(32), l(36), l(39), QStringLiteral("+ 2a"), l(44), l(46));
    }
    // The form's matrix row by row, "a" at items 1 and 3.
    platform::FixedArray<QString, 0, 8> LabzhT45Jd() const
    {
        platform::FixedArray<QString, 0, 8> labels;
        for (int i = 0; i < 9; ++i)
            labels(i) = question.LabT15Jd(i);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT45", LabzhT45());
        v.key("LabzhT45Jd", LabzhT45Jd());
        v.key("range", question.key());
    }
};

// Template 46 (chapter 4, question 15): the conditions on a and b, 4, 2 and 4; the keys
// come from the chapter's pure function of the paper's matrix, compared clause by
// clause.
struct ZhT46 : WeightedTemplate<kinds::ParameterRepresentationQuestion, 4, 2, 4> {
    // The augmented matrix column by column; item 6 is "a", item 10 "b".
    platform::FixedArray<QString, 0, 11> LabzhT46() const
    {
        platform::FixedArray<QString, 0, 11> labels;
        for (int k = 0; k < 12; ++k)
            labels(k) = question.LabT3501(109 + k);
        return labels;
    }
    template <class V> void fields(V &v) const
    {
        v.data("LabzhT46", LabzhT46());
        v.key("LabT15Jd", kinds::representationWorking(question.LabT3501).LabT15Jd);
    }
};

// The 46 templates, one member per template.
struct Templates {
    ZhT1 t1;
    ZhT2 t2;
    ZhT3 t3;
    ZhT4 t4;
    ElementaryBankQuestion t5;
    ZhT6 t6;
    ZhT7 t7;
    ZhT8 t8;
    ZhT9 t9;
    ZhT10 t10;
    ZhT11 t11;
    ZhT12 t12;
    ZhT13 t13;
    ZhT14 t14;
    ZhT15 t15;
    ZhT16 t16;
    ZhT17 t17;
    ZhT18 t18;
    ZhT19 t19;
    ZhT20 t20;
    ZhT21 t21;
    ZhT22 t22;
    ZhT23 t23;
    ZhT24 t24;
    ZhT25 t25;
    ZhT26 t26;
    ZhT27 t27;
    ZhT28 t28;
    ZhT29 t29;
    ZhT30 t30;
    ZhT31 t31;
    ZhT32 t32;
    ZhT33 t33;
    ZhT34 t34;
    ZhT35 t35;
    ZhT36 t36;
    ZhT37 t37;
    ZhT38 t38;
    ZhT39 t39;
    ZhT40 t40;
    ZhT41 t41;
    ZhT42 t42;
    ZhT43 t43;
    ZhT44 t44;
    ZhT45 t45;
    ZhT46 t46;
};

// v(k, templateKind) for every template in template order.
template <class T, class V> void forEachTemplate(T &templates, V &&v)
{
    v(1, templates.t1);
    v(2, templates.t2);
    v(3, templates.t3);
    v(4, templates.t4);
    v(5, templates.t5);
    v(6, templates.t6);
    v(7, templates.t7);
    v(8, templates.t8);
    v(9, templates.t9);
    v(10, templates.t10);
    v(11, templates.t11);
    v(12, templates.t12);
    v(13, templates.t13);
    v(14, templates.t14);
    v(15, templates.t15);
    v(16, templates.t16);
    v(17, templates.t17);
    v(18, templates.t18);
    v(19, templates.t19);
    v(20, templates.t20);
    v(21, templates.t21);
    v(22, templates.t22);
    v(23, templates.t23);
    v(24, templates.t24);
    v(25, templates.t25);
    v(26, templates.t26);
    v(27, templates.t27);
    v(28, templates.t28);
    v(29, templates.t29);
    v(30, templates.t30);
    v(31, templates.t31);
    v(32, templates.t32);
    v(33, templates.t33);
    v(34, templates.t34);
    v(35, templates.t35);
    v(36, templates.t36);
    v(37, templates.t37);
    v(38, templates.t38);
    v(39, templates.t39);
    v(40, templates.t40);
    v(41, templates.t41);
    v(42, templates.t42);
    v(43, templates.t43);
    v(44, templates.t44);
    v(45, templates.t45);
    v(46, templates.t46);
}

} // namespace exams::comprehensive
