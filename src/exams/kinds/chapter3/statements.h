#pragma once
// Chapter-3 question kinds on elementary transformations and rank whose answer is one
// short text: the five true/false statements (key "1" true, "0" false) and the five
// fill-in blanks. Draws come from platform::Rnd() in a fixed order, so a scripted
// draw gives a known question.

#include "exams/kinds/answer_check.h"
#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include "platform/text.h"

#include <QString>
#include <QStringList>

namespace exams::kinds {

// Typed answers lose the blanks around what their box shows (U+0020, the full-width
// U+3000, a pasted tab, carriage return or line feed).
using platform::trimShownBlanks;
// The text with every U+0020 removed, wherever it stands (full-width blanks stay).
QString ysblank(const QString &text);
// A typed entry as an exact fraction in normal form ("-2/3", "4"), or an empty text
// when the trimmed entry is not a whole number or a fraction of whole numbers (a
// decimal, letters, an empty box, a zero denominator, a value out of range).
QString exactFraction(const QString &typed);
// Right when the trimmed answer is the key text, and not empty.
bool sameText(const QString &typed, const QString &key);
// Scores one box by sameText: `points` and Right, or 0 and Wrong.
int scoreSameText(const QString &key, const QString &typed, int points, BoxMark &mark);

// "矩阵初等变换 … ": which operations the elementary transformations are.
struct ElementaryOperationsQuestion {
    QString LabT3102; // the phrase
    QString LabT1Jd;  // "1" for "包括初等行变换和初等列变换"

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3102", LabT3102);
        v.key("LabT1Jd", LabT1Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT1Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT1Jd; }
};
ElementaryOperationsQuestion drawElementaryOperations();

// "<matrix> 可经过 <operations> 化为 <form>".
struct ReducibleFormQuestion {
    QString LabT3202, LabT3204, LabT3206;        // subject, operations, form
    platform::FixedArray<QString, 0, 3> LabT2Jd; // (0..2) the choices as digits, (3) the key

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3202", LabT3202);
        v.data("LabT3204", LabT3204);
        v.data("LabT3206", LabT3206);
        v.key("LabT2Jd", LabT2Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT2Jd(3), typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT2Jd(3); }
};
ReducibleFormQuestion drawReducibleForm();
// The verdict by the mathematics: elementary transformations include the row ones,
// and an invertible (full-rank square) matrix row-reduces to E; only an arbitrary
// matrix cannot reach its standard form by row operations alone.
bool reducibleFormTrue(int subject, int operations, int form);

// "<matrix> 一定可分解成有限个初等矩阵的乘积".
struct ElementaryProductQuestion {
    QString LabT3302; // "任意矩阵" or "可逆矩阵"
    QString LabT3Jd;

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3302", LabT3302);
        v.key("LabT3Jd", LabT3Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT3Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT3Jd; }
};
ElementaryProductQuestion drawElementaryProduct();

// "A is m*n with R(A) = r: every minor of order k is zero".
struct MinorRankQuestion {
    QString LabT3402; // "m*n"
    QString LabT3405; // r
    QString LabT3407; // k
    QString LabT4Jd;  // "1" when k > r

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3402", LabT3402);
        v.data("LabT3405", LabT3405);
        v.data("LabT3407", LabT3407);
        v.key("LabT4Jd", LabT4Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT4Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT4Jd; }
};
MinorRankQuestion drawMinorRank();

// "A_{m*n} x = 0 has a nonzero solution, so R(A) <relation> n".
struct NonzeroSolutionQuestion {
    QString LabT3502; // "m*n"
    QString LabT3505; // " = n", " < n" or " > n"
    QString LabT5Jd;  // "1" for " < "

    // One box, the key typed as it stands (3 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3502", LabT3502);
        v.data("LabT3505", LabT3505);
        v.key("LabT5Jd", LabT5Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT5Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT5Jd; }
};
NonzeroSolutionQuestion drawNonzeroSolution();

// "R(A) = a1; row a2 times a3 added to row a4 gives B; B's columns scaled or swapped
// give C: R(C) = ?"
struct EquivalentRankQuestion {
    QString LabT3611, LabT3602, LabT3604, LabT3606; // a1, a2, a3 (signed), a4
    QString LabT3609;                               // the column operation
    platform::FixedArray<QString, 0, 0> LabT6Jd;    // the rank a1

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3611", LabT3611);
        v.data("LabT3602", LabT3602);
        v.data("LabT3604", LabT3604);
        v.data("LabT3606", LabT3606);
        v.data("LabT3609", LabT3609);
        v.key("LabT6Jd", LabT6Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT6Jd(0), typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT6Jd(0); }
};
EquivalentRankQuestion drawEquivalentRank();

// "A_{m*n} x = 0 has a nonzero solution / x = b has a solution exactly when ?"
struct SolvabilityConditionQuestion {
    QString LabT3703; // "x = 0" or "x = b"
    QString LabT3704; // "有非零解" or "有解"
    QString LabT7Jd;  // the accepted forms as the worked answer shows them
    QStringList acceptedForms;

    // One box: one whole accepted form, blanks removed.
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3703", LabT3703);
        v.data("LabT3704", LabT3704);
        v.key("LabT7Jd", LabT7Jd);
        v.key("accepted", acceptedForms);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = acceptedForms.value(0); }
};
SolvabilityConditionQuestion drawSolvabilityCondition();
// Blanks removed, the answer must be one whole accepted form: 5 or 0.
int scoreSolvabilityCondition(const SolvabilityConditionQuestion &q, const QString &typed, BoxMark &mark);

// "A, B (3x3), PA = B or AP = B: P = ?"
struct ElementaryMatrixQuestion {
    platform::FixedArray<QString, 0, 17> LabT2802; // A 0..8, B 9..17
    QString LabT2812;                              // "PA = B" or "AP = B"
    platform::FixedArray<QString, 0, 9> LabT8Jd;   // P row by row, (9) the case 1..3

    // P row by row.
    static constexpr int boxCount = 9;
    template <class V> void fields(V &v) const
    {
        v.data("LabT2802", LabT2802);
        v.data("LabT2812", LabT2812);
        v.key("LabT8Jd", LabT8Jd);
    }
    int score(std::span<const QString, 9> typed, std::span<BoxMark, 9> marks) const;
    void rightAnswer(std::span<QString, 9> typed) const { copyTexts(LabT8Jd, typed); }
};
ElementaryMatrixQuestion drawElementaryMatrix();
// Trimmed text, every cell marked: 5 when all nine are right, else 0.
int scoreElementaryMatrix(const ElementaryMatrixQuestion &q, std::span<const QString, 9> typed,
                          std::span<BoxMark, 9> marks);

// "R(A) = a, R(B) = b: R(A , B) / R(A + B) / R(A B) ≤ ?"
struct RankBoundQuestion {
    QString LabT3902, LabT3904, LabT3906;
    platform::FixedArray<QString, 0, 0> LabT9Jd;

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT3902", LabT3902);
        v.data("LabT3904", LabT3904);
        v.data("LabT3906", LabT3906);
        v.key("LabT9Jd", LabT9Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT9Jd(0), typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT9Jd(0); }
};
RankBoundQuestion drawRankBound();
// The drawn relation as a teacher writes it: "R(A, B) ≤", "R(A + B) ≤", "R(AB) ≤".
QString rankBoundText(const QString &relation);

// "A is m*n: how many minors of order k?"
struct MinorCountQuestion {
    QString LabT31002; // "m*n"
    QString LabT31004; // k
    platform::FixedArray<QString, 0, 0> LabT10Jd;

    // One box, the key typed as it stands (5 points).
    static constexpr int boxCount = 1;
    template <class V> void fields(V &v) const
    {
        v.data("LabT31002", LabT31002);
        v.data("LabT31004", LabT31004);
        v.key("LabT10Jd", LabT10Jd);
    }
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreSameText(LabT10Jd(0), typed[0], 5, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT10Jd(0); }
};
MinorCountQuestion drawMinorCount();
// C(n, k) exactly.
long long binomial(int n, int k);

} // namespace exams::kinds
