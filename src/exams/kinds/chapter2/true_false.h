#pragma once
// True/false question kinds on matrices: each draws its statement's data so that it
// is true on some papers and false on others, and keeps the key "1" (true) or "0"
// (false). Draws come from platform::Rnd() in a fixed order, so scripted draws give
// a known question. The answer is compared trimmed with the trimmed key.

#include "exams/kinds/answer_check.h"

#include <QString>

namespace exams::kinds {

// "A is m*p, B is p*q: is A + B (or A B) defined?"
struct OperationDefinedQuestion {
    QString LabT2102; // A's size, e.g. "5 * 3"
    QString LabT2105; // B's size
    QString LabT2107; // "A + B" or "A B"
    QString LabT1Jd;  // key
};
OperationDefinedQuestion drawOperationDefined();

// "A (2x2) with AB = O: then B = O?" True exactly when A is nonsingular.
struct ZeroProductQuestion {
    QString LabT2202, LabT2203, LabT2204, LabT2205; // A row by row
    QString LabT2Jd;                                // key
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
};
ProductRuleQuestion drawProductRule();

// "A is s1*s2, B is s3*s4: |AB| = |A||B|?"
struct ProductDeterminantQuestion {
    QString LabT2402; // A's size, e.g. "3*4"
    QString LabT2405; // B's size
    QString LabT4Jd;  // key
};
ProductDeterminantQuestion drawProductDeterminant();

// "A is skew-symmetric of order n: |A| = 0 for sure?"
struct SkewDeterminantQuestion {
    QString LabT2502; // the order with one leading blank, e.g. " 43"
    QString LabT5Jd;  // key
};
SkewDeterminantQuestion drawSkewDeterminant();

// Scores one true/false box: `points` and Right when the trimmed answer equals the
// trimmed key, else 0 and Wrong.
int scoreTrueFalse(const QString &key, const QString &typed, int points, BoxMark &mark);

} // namespace exams::kinds
