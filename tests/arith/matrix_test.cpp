/*
 * Runs the matrix routines on small tables of text entries and compares the outcome with another
 * table or with single entries. The helpers oneBased and square turn such a table into a
 * FracMatrix, and they differ in the index of the first row and column, so a test has to use the
 * one its routine counts by. Most results are compared as texts, which makes the spelling of an
 * entry part of what is checked. The last tests cover integer minors, factorials and the table of
 * the 24 permutations of 1 to 4.
 */
#include "arith/fraction.h"
#include "arith/matrix.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace arith {

// Readable failures: the matrix row by row.
void PrintTo(const FracMatrix &m, std::ostream *out)
{
    // The bounds come from the matrix itself, so matrices counted from 0 and from 1 both print
    // whole.
    for (int r = m.firstRow(); r <= m.lastRow(); ++r) {
        *out << (r == m.firstRow() ? "(" : " (");
        for (int c = m.firstColumn(); c <= m.lastColumn(); ++c)
            *out << (c == m.firstColumn() ? "" : ", ") << m(r, c);
        *out << ")";
    }
}

} // namespace arith

namespace {

using arith::FracMatrix;
using Rows = std::vector<std::vector<std::string>>;

// The width is taken from the first row, so the table needs at least one row, and no row may be
// longer than the first.
FracMatrix oneBased(const Rows &rows)
{
    FracMatrix m = FracMatrix::oneBased(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The table counts from 0 and the matrix from 1, hence the shift by one in both indices.
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m(static_cast<int>(r + 1), static_cast<int>(c + 1)) = rows[r][c];
    }
    return m;
}

// The row count alone fixes the order, so no row may hold more entries than there are rows.
// Indices pass through unshifted, from 0.
FracMatrix square(const Rows &rows)
{
    FracMatrix m = FracMatrix::square(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            m(static_cast<int>(r), static_cast<int>(c)) = rows[r][c];
    }
    return m;
}

// Shared by the FracRref and FracEchelon4x5 tables; both matrices are read with oneBased.
struct RrefCase {
    Rows input;
    Rows expected;
};

TEST(FracRref, EdgeCases)
{
    // In the first case row 2 minus 4 times row 1 is 0, -3, -6; divided by -3 it is 0, 1, 2, and
    // row 1 minus twice that gives 1, 0, -1. Entries such as "0/5", "" and "abc" count as zero and
    // come back as "0".
    const RrefCase cases[] = {
        {{{"1", "2", "3"}, {"4", "5", "6"}}, {{"1", "0", "-1"}, {"0", "1", "2"}}},
        {{{"0", "1"}, {"1", "0"}}, {{"1", "0"}, {"0", "1"}}},
        {{{"0", "1"}, {"0", "2"}}, {{"0", "1"}, {"0", "0"}}},
        {{{"1", "2"}, {"2", "4"}, {"3", "6"}}, {{"1", "2"}, {"0", "0"}, {"0", "0"}}},
        {{{"0", "0"}, {"0", "0"}}, {{"0", "0"}, {"0", "0"}}},
        {{{"0/5", "0"}, {"", "abc"}}, {{"0", "0"}, {"0", "0"}}},
        {{{"2/4", "4/4"}}, {{"1", "2"}}},
        {{{"0", "0", "1"}, {"0", "0", "0"}, {"1", "1", "1"}}, {{"1", "1", "0"}, {"0", "0", "1"}, {"0", "0", "0"}}},
        {{{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}},
         {{"1", "0", "0", "2"}, {"0", "1", "0", "3"}, {"0", "0", "1", "-1"}}},
        // An entry with a zero denominator is worth zero.
        {{{"7/0", "1"}}, {{"0", "1"}}},
    };
    for (const auto &c : cases) {
        FracMatrix m = oneBased(c.input);
        arith::FracRref(m, m.rowCount(), m.columnCount());
        EXPECT_EQ(m, oneBased(c.expected));
    }
}

TEST(FracRref, WorksOnTheBlockOfALargerMatrix)
{
    // Indices run from 0 to 3 both ways, while the block to reduce starts at (1, 1). The border of
    // "9" shows any write outside the 2 by 2 block.
    FracMatrix m(0, 3, 0, 3, "9");
    m(1, 1) = "2";
    m(1, 2) = "4";
    m(2, 1) = "1";
    m(2, 2) = "3";
    arith::FracRref(m, 2, 2);
    EXPECT_EQ(m(1, 1), "1");
    EXPECT_EQ(m(1, 2), "0");
    EXPECT_EQ(m(2, 1), "0");
    EXPECT_EQ(m(2, 2), "1");
    EXPECT_EQ(m(0, 0), "9");
    EXPECT_EQ(m(3, 3), "9");
    EXPECT_EQ(m(1, 3), "9");

    FracMatrix small = FracMatrix::oneBased(2, 2);
    // Asking for three rows of a two-row matrix has to throw.
    EXPECT_THROW(arith::FracRref(small, 3, 2), std::out_of_range);
}

TEST(FracRref, EntriesBeyondTheRangeComeBackAsTheOutOfRangeText)
{
    // The numerator 3000000000 is above 2147483647, yet the entry cancels against the pivot below
    // it, so no out-of-range text remains.
    FracMatrix m = oneBased({{"1", "3000000000/2"}, {"0", "1"}});
    arith::FracRref(m, 2, 2);
    EXPECT_EQ(m, oneBased({{"1", "0"}, {"0", "1"}}));

    // Row 2 minus row 1 gives -4294967294, outside the 32-bit range, so the steps in between must
    // carry wider values than a result may have.
    m = oneBased({{"1", "2147483647"}, {"1", "-2147483647"}});
    arith::FracRref(m, 2, 2);
    EXPECT_EQ(m, oneBased({{"1", "0"}, {"0", "1"}}));

    // Dividing by the pivot multiplies by 2147483647: an entry of 1 lands exactly on the largest
    // value still written out, and the 2 in the next case gives 4294967294, which is not.
    m = oneBased({{"1/2147483647", "1"}, {"0", "0"}});
    arith::FracRref(m, 2, 2);
    EXPECT_EQ(m(1, 1), "1");
    EXPECT_EQ(m(1, 2), "2147483647");

    m = oneBased({{"1/2147483647", "2"}});
    arith::FracRref(m, 1, 2);
    EXPECT_EQ(m(1, 2), std::string(arith::kOutOfRange));

    // A decimal is not accepted as an entry here, even though the pivot beside it is reduced as
    // usual.
    m = oneBased({{"1", "0.5"}});
    arith::FracRref(m, 1, 2);
    EXPECT_EQ(m(1, 1), "1");
    EXPECT_EQ(m(1, 2), std::string(arith::kOutOfRange));
}

TEST(FracRank, EdgeCases)
{
    // In the fourth case row 2 is 6 times row 1, so the rank is 1. An entry such as "0.5" or
    // "9E99" yields -1, which keeps it apart from the genuine rank 0 of a zero matrix.
    const std::pair<Rows, int> cases[] = {
        {{{"1", "2"}, {"2", "4"}}, 1},
        {{{"0", "0"}, {"0", "0"}}, 0},
        {{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, 3},
        {{{"1/2", "1/3"}, {"3", "2"}}, 1},
        {{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}, 2},
        {{{"1", "0.5"}}, -1},
        {{{"1", "9E99"}, {"0", "1"}}, -1},
    };
    for (const auto &[rows, rank] : cases) {
        const FracMatrix m = oneBased(rows);
        // Finding the rank must not leave a reduced matrix behind, so the entries are compared
        // with this copy.
        const FracMatrix before = m;
        EXPECT_EQ(arith::FracRank(m, m.rowCount(), m.columnCount()), rank);
        EXPECT_EQ(m, before);
    }
}

TEST(ZeroRowsDown, OnePassLeavesTheSecondOfTwoZeroRows)
{
    // Taking row 1 out pulls the second zero row up into its place, where the pass no longer
    // looks. It stays above {1, 2} with its texts "0/3" and "" untouched.
    FracMatrix m = oneBased({{"0", "0"}, {"0/3", ""}, {"1", "2"}});
    arith::ZeroRowsDown(m, 3, 2);
    EXPECT_EQ(m, oneBased({{"0/3", ""}, {"1", "2"}, {"0", "0"}}));

    m = oneBased({{"0", "0"}, {"1", "2"}, {"3", "4"}});
    arith::ZeroRowsDown(m, 3, 2);
    EXPECT_EQ(m, oneBased({{"1", "2"}, {"3", "4"}, {"0", "0"}}));

    // "x" reads as zero, so the middle row counts as a zero row; it arrives at the bottom as plain
    // "0" texts.
    m = oneBased({{"5", "0"}, {"x", "0"}, {"0", "1/2"}});
    arith::ZeroRowsDown(m, 3, 2);
    EXPECT_EQ(m, oneBased({{"5", "0"}, {"0", "1/2"}, {"0", "0"}}));
}

TEST(FracEchelon4x5, EdgeCases)
{
    // In the first case half of row 1 is taken from row 2, leaving 0, 0, 1, 2, -1. Column 2 then
    // has no pivot, so column 3 is next, and the last step, row 4 minus half of row 3, leaves 1/2.
    // Pivots are not scaled to 1.
    const RrefCase cases[] = {
        {{{"2", "4", "-2", "2", "4"}, {"1", "2", "0", "3", "1"}, {"3", "6", "-1", "5", "5"}, {"0", "0", "1", "1", "0"}},
         {{"2", "4", "-2", "2", "4"},
          {"0", "0", "1", "2", "-1"},
          {"0", "0", "0", "-2", "1"},
          {"0", "0", "0", "0", "1/2"}}},
        {{{"1", "2", "3", "4", "5"}, {"2", "4", "6", "8", "10"}, {"1", "1", "1", "1", "1"}, {"0", "0", "0", "0", "0"}},
         {{"1", "2", "3", "4", "5"},
          {"0", "-1", "-2", "-3", "-4"},
          {"0", "0", "0", "0", "0"},
          {"0", "0", "0", "0", "0"}}},
        // Rows that receive no row operation keep their texts.
        {{{"05", "1", "0", "0", "0"}, {"0", "+3", "0", "0", "0"}, {"0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0"}},
         {{"05", "1", "0", "0", "0"},
          {"0", "+3", "0", "0", "0"},
          {"0", "0", "0", "0", "0"},
          {"0", "0", "0", "0", "0"}}},
        // Only the text "0" is skipped as a pivot; "0/1" is taken and clears nothing.
        {{{"0/1", "1", "0", "0", "0"},
          {"2", "04", "0", "0", "0"},
          {"0", "0", "1", "0", "0"},
          {"0", "0", "0", "1", "0"}},
         {{"0/1", "1", "0", "0", "0"},
          {"2", "4", "0", "0", "0"},
          {"0", "0", "1", "0", "0"},
          {"0", "0", "0", "1", "0"}}},
    };
    for (const auto &c : cases) {
        FracMatrix m = oneBased(c.input);
        arith::FracEchelon4x5(m);
        EXPECT_EQ(m, oneBased(c.expected));
    }
}

TEST(FracDeterminant, EdgeCases)
{
    // The second case is 1/10 - 1/12 = 1/60. 65536 squared is 4294967296 and out of range, but
    // 65536 - 65535 is 1. "9E99" does no harm while its cofactor is 0 and spoils the result once
    // that is 1.
    const std::pair<Rows, std::string> cases[] = {
        {{{"1", "2"}, {"3", "4"}}, "-2"},
        {{{"1/2", "1/3"}, {"1/4", "1/5"}}, "1/60"},
        {{{"2", "0", "0"}, {"0", "3", "0"}, {"0", "0", "4"}}, "24"},
        {{{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}, "-1"},
        {{{"1", "2", "3"}, {"0", "0", "0"}, {"4", "5", "6"}}, "0"},
        {{{"1", "2", "3"}, {"2", "4", "6"}, {"1", "1", "1"}}, "0"},
        {{{"0", "0", "0", "5"}, {"1", "0", "0", "0"}, {"0", "1", "0", "0"}, {"0", "0", "1", "0"}}, "-5"},
        {{{"0", "0", "0", "5"}, {"1", "2", "0", "0"}, {"0", "1", "3", "0"}, {"2", "0", "1", "7"}}, "-65"},
        {{{"2", "-1", "0", "3"}, {"1", "4", "-2", "0"}, {"0", "3", "5", "1"}, {"-1", "2", "1", "6"}}, "426"},
        {{{"7"}}, "7"},
        {{{"65536", "0"}, {"0", "65536"}}, std::string(arith::kOutOfRange)},
        {{{"65536", "1"}, {"65535", "1"}}, "1"},
        {{{"1", "9E99"}, {"0", "1"}}, "1"},
        {{{"1", "9E99"}, {"1", "1"}}, std::string(arith::kOutOfRange)},
    };
    for (const auto &[rows, det] : cases) {
        const FracMatrix m = square(rows);
        EXPECT_EQ(arith::FracDeterminant(m), det);
    }
}

TEST(DeleteRowCol, KeepsTheLastRowAndColumn)
{
    // Row 0 and column 1 go, and the rest moves up and left, so 4, 6, 7, 9 fill the top left
    // corner. The matrix keeps its size, and the last row and column still hold old values.
    FracMatrix m = square({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    arith::DeleteRowCol(m, 0, 1);
    EXPECT_EQ(m, square({{"4", "6", "3"}, {"7", "9", "6"}, {"7", "8", "9"}}));
}

TEST(Minor3x3, TakesTheSubmatrixOfIntegers)
{
    const FracMatrix m = oneBased({{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    struct Case {
        int r;
        int c;
        std::int64_t q11, q12, q21, q22;
    };
    // Each case names the row and column left out, counted from 1: without row 2 and column 3, the
    // entries 1, 2, 7, 8 remain.
    const Case cases[] = {
        {2, 3, 1, 2, 7, 8},
        {1, 1, 5, 6, 8, 9},
        {3, 2, 1, 3, 4, 6},
        {3, 3, 1, 2, 4, 5},
    };
    for (const auto &c : cases) {
        arith::IntMatrix q;
        arith::Minor3x3(m, c.r, c.c, q);
        EXPECT_EQ(q(1, 1), c.q11);
        EXPECT_EQ(q(1, 2), c.q12);
        EXPECT_EQ(q(2, 1), c.q21);
        EXPECT_EQ(q(2, 2), c.q22);
    }
    // Only the numerator counts, and entries are not limited to 16 bits.
    const FracMatrix wide = oneBased({{"3/4", "100000", "0"}, {"0", "-70000", "0"}, {"0", "0", "0"}});
    arith::IntMatrix q;
    arith::Minor3x3(wide, 3, 3, q);
    EXPECT_EQ(q(1, 1), 3);
    EXPECT_EQ(q(1, 2), 100000);
    EXPECT_EQ(q(2, 2), -70000);
}

TEST(Factorial, IsWide)
{
    // Arguments below 1 give 1. 20! is the largest factorial a signed 64-bit integer holds, so 21
    // is answered with -1.
    const std::pair<int, std::int64_t> cases[] = {
        {-3, 1}, {0, 1}, {1, 1}, {5, 120}, {7, 5040}, {8, 40320}, {12, 479001600}, {20, 2432902008176640000}, {21, -1},
    };
    for (const auto &[n, value] : cases)
        EXPECT_EQ(arith::Factorial(n), value) << n;
}

TEST(InitPermTable, FillsTheTableInItsOrder)
{
    arith::PermState state;
    // The count and one mark are set beforehand so that the reset by InitPermTable can be seen.
    state.PermCount = 5;
    state.PermMarks[3] = 9;
    arith::InitPermTable(state);
    EXPECT_EQ(state.PermCount, 0);
    for (int k = 1; k <= 24; ++k)
        EXPECT_EQ(state.PermMarks[static_cast<std::size_t>(k)], 0);
    // Entries are numbered from 1 like the rows, so element 0 is left out.
    auto row = [&state](int k) {
        const auto &r = state.PermTable[static_cast<std::size_t>(k)];
        return std::vector<int>{r[1], r[2], r[3], r[4]};
    };
    EXPECT_EQ(row(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(row(4), (std::vector<int>{1, 3, 4, 2}));
    // The order is not plain lexicographic, which would put 1, 4, 2, 3 before 1, 4, 3, 2.
    EXPECT_EQ(row(5), (std::vector<int>{1, 4, 3, 2}));
    EXPECT_EQ(row(6), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(row(7), (std::vector<int>{2, 1, 3, 4}));
    EXPECT_EQ(row(18), (std::vector<int>{3, 4, 2, 1}));
    EXPECT_EQ(row(24), (std::vector<int>{4, 3, 2, 1}));
    // Every row is a permutation, and no two rows are equal.
    std::vector<std::vector<int>> seen;
    // There are exactly 4! = 24 permutations, so 24 distinct valid rows mean that none is missing.
    for (int k = 1; k <= 24; ++k) {
        std::vector<int> r = row(k);
        std::vector<int> sorted = r;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), r), 0);
        seen.push_back(r);
    }
}

} // namespace
