#pragma once
// Scripted random draws for chapter-1 papers: the draw that gives a wanted value, and
// the script of one whole paper built from the worked examples (its keys are checked
// in chapter1_paper_test.cpp).

#include "platform/random.h"

#include <initializer_list>

namespace chapter1test {

// The draw r for which trunc(n r + c) is v.
inline double r(int n, int c, int v)
{
    if (v > 0)
        return (v - c + 0.5) / n;
    if (v < 0)
        return (v - c - 0.5) / n;
    return double(-c) / n;
}
inline double entry(int v) { return r(19, -9, v); }   // trunc(19 r - 9)
inline double big(int v) { return r(20, -10, v); }    // trunc(20 r - 10)
inline double small(int v) { return r(11, -5, v); }   // trunc(11 r - 5)
inline double basis(int v) { return r(7, -3, v); }    // trunc(7 r - 3)
inline double of(int k, int v) { return r(k, 1, v); } // 1 to k
constexpr double up = 0.9;
constexpr double down = 0.5; // exactly one half does not come up

inline void push(platform::RandomScript &s, double (*form)(int), std::initializer_list<int> values)
{
    for (int v : values)
        s.push(form(v));
}
inline void pushOf(platform::RandomScript &s, int k, std::initializer_list<int> values)
{
    for (int v : values)
        s.push(of(k, v));
}

// Script of one whole paper, question by question, from the worked examples.
inline void pushWholePaper(platform::RandomScript &s)
{
    // 1: 2 1 4 3, with a repeated 2 drawn again.
    pushOf(s, 4, {2, 2, 1, 4, 3});
    // 2: order 3.
    s.push(r(8, 2, 3));
    // 3: i = j = 2.
    pushOf(s, 3, {2, 2});
    // 4: rows 2 -1 0 / 1 -1 1 / 0 3 -2, then row 3 made 2 row1 - 3 row2.
    push(s, entry, {2, -1, 0, 1, -1, 1, 0, 3, -2});
    s.push(up);
    // 5: D = -7, row 2, multiplier drawn 0 then 3, row drawn 2 then 4, columns 1 and
    //    drawn 1 then 3, stated D2 = D.
    s.push({entry(-7), of(4, 2), entry(0), entry(3), of(4, 2), of(4, 4), of(4, 1), of(4, 1), of(4, 3), up});
    // 6: n = 5; 3 1 2 5 4 with 0, 7 (above n) and a repeated 3 drawn again.
    s.push(r(4, 5, 5));
    push(s, [](int v) { return r(10, 0, v); }, {0, 3, 1, 7, 2, 5, 3, 4});
    // 7: n = 9.
    s.push(r(8, 2, 9));
    // 8: 2 1 3, with repeats drawn again.
    pushOf(s, 3, {2, 2, 1, 2, 1, 3});
    // 9: the matrix, then R = 2, C = 3.
    push(s, entry, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    pushOf(s, 3, {2, 3});
    // 10: b = 3, a drawn 3 becomes 9.
    pushOf(s, 8, {3, 3});
    // 11: rows 0 5 0 -3 / 0 0 7 0 / 2 3 0 6 / 4 0 2 2.
    push(s, big, {0, 5, 0, -3, 0, 0, 7, 0, 2, 3, 0, 6, 4, 0, 2, 2});
    // 12: a singular system first, then 1 -2 4 / 3 1 -1 / 2 0 -3; right-hand sides 5, 0, -4.
    push(s, entry, {1, 2, 3, 2, 4, 6, 0, 0, 1});
    push(s, entry, {1, -2, 4, 3, 1, -1, 2, 0, -3});
    push(s, entry, {5, 0, -4});
    // 13: values, then x in columns 1, 2 of rows 1 and 2 and columns 3, 4 of row 3.
    push(s, entry, {3, 0, 1, 1, 2, 5, 1, 1, 1, 1, 1, 2, 1, 1, 3, 4});
    pushOf(s, 4, {1, 1, 2, 1, 1, 2, 1, 3, 4});
    // 14: the entries and k = 2.
    push(s, small, {1, 2, 0, -1, 3, -5, 2, 1, 0, 4, -2, 3, 1, 1, 1, 5});
    s.push(of(4, 2));
    // 15: 3, 3, 3 with the first negated: -3, 3, 3 becomes -3, 4, 3; Q the identity.
    pushOf(s, 3, {3, 3, 3, 1, 1});
    push(s, basis, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    // 16: alpha = (2, -3), beta made 2 alpha.
    push(s, entry, {2, -3, 5, 5});
    s.push({0.1, r(5, 1, 2)});
    // 17: (1, 0, 0), (0, 1, 0), (0, 0, 5).
    push(s, entry, {1, 0, 0, 0, 1, 0, 0, 0, 5});
    s.push(down);
    // 18: picture 2.
    s.push(of(8, 2));
}

} // namespace chapter1test
