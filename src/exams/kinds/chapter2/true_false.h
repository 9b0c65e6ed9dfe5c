#pragma once
// True/false question kinds on matrices: each draws its statement's data so that it
// is true on some papers and false on others, and keeps the key "1" (true) or "0"
// (false). Draws come from platform::Rnd() in a fixed order, so scripted draws give
// a known question. The answer is compared trimmed with the trimmed key.

#include "exams/kinds/answer_check.h"

#include <QString>

#include <span>

namespace exams::kinds {

// Scores one true/false box: `points` and Right when the trimmed answer equals the
// trimmed key, else 0 and Wrong.
int scoreTrueFalse(const QString &key, const QString &typed, int points, BoxMark &mark);

// "A is m*p, B is p*q: is A + B (or A B) defined?"
struct OperationDefinedQuestion {
    QString LabT2102; // A's size, e.g. "5 * 3"
    QString LabT2105; // B's size
    QString LabT2107; // "A + B" or "A B"
    QString LabT1Jd;  // key

    // One box, "1" for true and "0" for false: 3 points.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreTrueFalse(LabT1Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT1Jd; }
    template <class V> void fields(V &v) const
    {
        v.data("LabT2102", LabT2102);
        v.data("LabT2105", LabT2105);
        v.data("LabT2107", LabT2107);
        v.key("LabT1Jd", LabT1Jd);
    }
};
OperationDefinedQuestion drawOperationDefined();

// "A (2x2) with AB = O: then B = O?" True exactly when A is nonsingular.
struct ZeroProductQuestion {
    QString LabT2202, LabT2203, LabT2204, LabT2205; // A row by row
    QString LabT2Jd;                                // key

    // One box, "1" for true and "0" for false: 3 points.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreTrueFalse(LabT2Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT2Jd; }
    template <class V> void fields(V &v) const
    {
        v.data("LabT2202", LabT2202);
        v.data("LabT2203", LabT2203);
        v.data("LabT2204", LabT2204);
        v.data("LabT2205", LabT2205);
        v.key("LabT2Jd", LabT2Jd);
    }
};
ZeroProductQuestion drawZeroProduct();

// "(AB)^mark = first^mark second^mark" for mark "-1" or "T".
struct ProductRuleQuestion {
    QString LabT2303; // mark on (AB)
    QString LabT2305; // first factor, "A" or "B"
    QString LabT2306; // mark on the first factor
    QString LabT2307; // second factor
    QString LabT2308; // mark on the second factor
    QString LabT3Jd;  // key

    // One box, "1" for true and "0" for false: 3 points.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreTrueFalse(LabT3Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT3Jd; }
    template <class V> void fields(V &v) const
    {
        v.data("LabT2303", LabT2303);
        v.data("LabT2305", LabT2305);
        v.data("LabT2306", LabT2306);
        v.data("LabT2307", LabT2307);
        v.data("LabT2308", LabT2308);
        v.key("LabT3Jd", LabT3Jd);
    }
};
ProductRuleQuestion drawProductRule();

// "A is s1*s2, B is s3*s4: |AB| = |A||B|?"
struct ProductDeterminantQuestion {
    QString LabT2402; // A's size, e.g. "3*4"
    QString LabT2405; // B's size
    QString LabT4Jd;  // key

    // One box, "1" for true and "0" for false: 3 points.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreTrueFalse(LabT4Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT4Jd; }
    template <class V> void fields(V &v) const
    {
        v.data("LabT2402", LabT2402);
        v.data("LabT2405", LabT2405);
        v.key("LabT4Jd", LabT4Jd);
    }
};
ProductDeterminantQuestion drawProductDeterminant();

// "A is skew-symmetric of order n: |A| = 0 for sure?"
struct SkewDeterminantQuestion {
    QString LabT2502; // the order with one leading blank, e.g. " 43"
    QString LabT5Jd;  // key

    // One box, "1" for true and "0" for false: 3 points.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const
    {
        return scoreTrueFalse(LabT5Jd, typed[0], 3, marks[0]);
    }
    void rightAnswer(std::span<QString, 1> typed) const { typed[0] = LabT5Jd; }
    template <class V> void fields(V &v) const
    {
        v.data("LabT2502", LabT2502);
        v.key("LabT5Jd", LabT5Jd);
    }
};
SkewDeterminantQuestion drawSkewDeterminant();

} // namespace exams::kinds
