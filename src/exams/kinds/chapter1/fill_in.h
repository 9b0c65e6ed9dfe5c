#pragma once
// The fill-in questions of the determinant chapter: inversions of a permutation, the
// number of terms of an n-th order determinant, the sign of a term, a cofactor and a
// determinant with equal diagonal and equal off-diagonal entries. Each kind draws
// its data, keeps its key and works out what its worked answer shows.

#include "exams/kinds/declarations.h"
#include "platform/control_array.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace exams::kinds {

// Question 6: "排列 ... 的逆序数为".
struct InversionCountQuestion {
    int Ch1Q6Length = 0;                       // n, 5 to 8
    platform::FixedArray<int, 1, 9> Ch1Q6Perm; // 1..n the permutation, the rest 0
    QString Label9;                            // the values, each blank-led
    int key = 0;                               // the inversion number

    template <class V> void fields(V &v) const
    {
        v.data("Label9", Label9);
        v.data("Ch1Q6Length", Ch1Q6Length);
        v.data("Ch1Q6Perm", Ch1Q6Perm);
        v.key("Ch1Keys", key);
    }
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
InversionCountQuestion drawInversionCount();

struct InversionCountWorking {
    QString permutation;     // the values, each blank-led
    std::vector<int> value;  // value at position 1..n (index 0 is position 1)
    std::vector<int> larger; // cnt(i): earlier values greater than the value at i
    QString sumLine;         // "0 + 1 + 1 + 0 + 1 = 3"
    int total = 0;
};
// From the permutation and its length (the chapter paper's or the comprehensive one's).
InversionCountWorking workInversionCount(const platform::FixedArray<int, 1, 9> &perm, int length);

// Question 7: "n 阶行列式的定义中有 ... 项".
struct TermCountQuestion {
    QString Label62;   // n, blank-led
    long long key = 0; // n!

    template <class V> void fields(V &v) const
    {
        v.data("Label62", Label62);
        v.key("Ch1Keys", key);
    }
    // The number, or n followed by "!".
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
TermCountQuestion drawTermCount();

struct TermCountWorking {
    QString n;     // "n = 5"
    QString count; // "所以共有 120 项。"
};
TermCountWorking workTermCount(const TermCountQuestion &q);

// Question 8: the sign of a_{1p1} a_{2p2} a_{3p3}.
struct TermSignQuestion {
    platform::FixedArray<int, 1, 3> Ch1Q8Indices; // p1 p2 p3
    QString Label66, Label69, Label71;            // "1p1", "2p2", "3p3"
    int key = 0;                                  // 1 for "+", 0 for "-"

    template <class V> void fields(V &v) const
    {
        v.data("Label66", Label66);
        v.data("Label69", Label69);
        v.data("Label71", Label71);
        v.data("Ch1Q8Indices", Ch1Q8Indices);
        v.key("Ch1Keys", key);
    }
    // "+" or "-".
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
TermSignQuestion drawTermSign();

struct TermSignWorking {
    QString indices; // blank-led column indices
    int inversions = 0;
    QString sign; // " + 。" or " - 。"
};
TermSignWorking workTermSign(const platform::FixedArray<int, 1, 3> &indices);

// Question 9: the cofactor A_RC of a 3x3 determinant.
struct CofactorQuestion {
    int Ch1Q9Matrix[3][3] = {};                  // rows and columns 0..2
    platform::FixedArray<QString, 0, 8> Label78; // the entries, row by row, plain
    QString Label80;                             // R and C, e.g. "23"
    QString Label83;                             // the same
    long long key = 0;                           // the cofactor

    template <class V> void fields(V &v) const
    {
        v.data("Label78", Label78);
        v.data("Label80", Label80);
        v.data("Label83", Label83);
        v.key("Ch1Keys", key);
    }
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
CofactorQuestion drawCofactor();

struct CofactorWorking {
    QString subscript;                         // "23"
    QString exponent;                          // "2+3"
    platform::FixedArray<QString, 0, 3> minor; // the 2x2 minor, row by row
    QString value;                             // "= -7"
};
CofactorWorking workCofactor(const CofactorQuestion &q);

// Question 10: a 3x3 determinant with a on the diagonal and b elsewhere.
struct EqualEntriesQuestion {
    platform::FixedArray<QString, 9, 17> Label78; // the entries, row by row, blank-led
    QString Lab10Jd;                              // the value (key)

    template <class V> void fields(V &v) const
    {
        v.data("Label78", Label78);
        v.key("Lab10Jd", Lab10Jd);
    }
    // The value as the key writes it.
    static constexpr int boxCount = 1;
    int score(std::span<const QString, 1> typed, std::span<BoxMark, 1> marks) const;
    void rightAnswer(std::span<QString, 1> typed) const;
};
EqualEntriesQuestion drawEqualEntries();

struct EqualEntriesWorking {
    QString a, b, value;
};
// From the diagonal entry, the off-diagonal entry and the value as the paper shows them.
EqualEntriesWorking workEqualEntries(const QString &diagonal, const QString &offDiagonal, const QString &value);

} // namespace exams::kinds
