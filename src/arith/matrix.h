#pragma once

// Fraction matrices: elimination, rank, determinants, minors and the table of
// the permutations of 1 to 4.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace arith {

// A two-dimensional array addressed with fixed index bounds, like the arrays the
// question code is written against: rows firstRow()..lastRow(), columns
// firstColumn()..lastColumn(). Indexing outside the bounds throws
// std::out_of_range; that is a programming error.
template <typename T> class Matrix {
public:
    Matrix() = default;
    Matrix(int firstRow, int lastRow, int firstColumn, int lastColumn, const T &fill = T())
        : m_firstRow(firstRow), m_firstColumn(firstColumn), m_rows(lastRow >= firstRow ? lastRow - firstRow + 1 : 0),
          m_columns(lastColumn >= firstColumn ? lastColumn - firstColumn + 1 : 0),
          m_cells(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns), fill)
    {}

    // Rows 1..rows, columns 1..columns: the shape of the elimination routines.
    static Matrix oneBased(int rows, int columns, const T &fill = T()) { return Matrix(1, rows, 1, columns, fill); }
    // Rows and columns 0..order-1: the shape of the determinant routines.
    static Matrix square(int order, const T &fill = T()) { return Matrix(0, order - 1, 0, order - 1, fill); }
    // Builds a matrix from rows of values, the first row and column getting
    // index firstIndex.
    static Matrix fromRows(int firstIndex, std::initializer_list<std::initializer_list<T>> rows)
    {
        std::size_t width = 0;
        for (const auto &row : rows)
            width = std::max(width, row.size());
        Matrix m(firstIndex, firstIndex + static_cast<int>(rows.size()) - 1, firstIndex,
                 firstIndex + static_cast<int>(width) - 1);
        int r = firstIndex;
        for (const auto &row : rows) {
            int c = firstIndex;
            for (const auto &value : row)
                m(r, c++) = value;
            ++r;
        }
        return m;
    }

    int firstRow() const { return m_firstRow; }
    int lastRow() const { return m_firstRow + m_rows - 1; }
    int firstColumn() const { return m_firstColumn; }
    int lastColumn() const { return m_firstColumn + m_columns - 1; }
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    bool contains(int row, int column) const
    {
        return row >= m_firstRow && row < m_firstRow + m_rows && column >= m_firstColumn
               && column < m_firstColumn + m_columns;
    }

    T &operator()(int row, int column) { return m_cells[index(row, column)]; }
    const T &operator()(int row, int column) const { return m_cells[index(row, column)]; }

    bool operator==(const Matrix &other) const = default;

private:
    std::size_t index(int row, int column) const
    {
        if (!contains(row, column))
            throw std::out_of_range("matrix index outside its bounds");
        return static_cast<std::size_t>(row - m_firstRow) * static_cast<std::size_t>(m_columns)
               + static_cast<std::size_t>(column - m_firstColumn);
    }

    int m_firstRow = 0;
    int m_firstColumn = 0;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<T> m_cells;
};

// Entries are fraction texts (see fraction.h). A default entry is the empty
// text, which reads as zero.
using FracMatrix = Matrix<std::string>;
using IntMatrix = Matrix<std::int64_t>;

// --- Elimination and rank (rows 1..m, columns 1..n; the matrix may be larger,
// entries outside that block are neither read nor written; a matrix that does
// not contain the block throws std::out_of_range). An entry counts as zero when
// its numerator reads 0 or its denominator is 0.

// Reduced row echelon form of rows 1..m, columns 1..n, in place. Every entry
// comes back in normal form; an entry whose exact value leaves the 32-bit range
// comes back as kOutOfRange.
void FracRref(FracMatrix &M, int m, int n);

// Forward elimination without scaling of rows 1..4, columns 1..5, in place. An
// entry counts as zero only when it is the text "0". Rows that receive a row
// operation come back in normal form; the others keep their texts.
void FracEchelon4x5(FracMatrix &M);

// Rank of rows 1..m, columns 1..n, from the reduced row echelon form of a copy;
// M is left unchanged. -1 when an entry cannot be read as an exact fraction or
// the elimination leaves the range it computes in, so no rank is claimed.
int FracRank(const FracMatrix &M, int m, int n);

// One pass over rows 1..m: each zero row (every entry in columns 1..n zero) is
// removed by moving the rows below it up one place, and the last row is filled
// with "0". The row moved into the place of a removed row is not examined again.
void ZeroRowsDown(FracMatrix &M, int m, int n);

// --- Determinants and minors (square matrices indexed from 0).

// Determinant of a square fraction matrix indexed from 0 (the order is
// lastRow() + 1), in normal form, by elimination along the first row. It is
// kOutOfRange when it leaves the 32-bit range or depends on an entry that cannot
// be read as an exact fraction. A matrix of order 1 gives its entry. M is not
// changed (the caller need not refill it).
std::string FracDeterminant(const FracMatrix &M);

// Removes row r and column c of a square matrix indexed from 0: rows after r
// move up, columns after c move left, and the last row and column keep their
// old entries.
void DeleteRowCol(FracMatrix &M, int r, int c);

// Q (made rows and columns 1..2) receives the 3 x 3 matrix M (rows and columns
// 1..3) without row r and column c, each entry the numeric reading of M's text
// (its numerator only) as a whole number.
void Minor3x3(const FracMatrix &M, int r, int c, IntMatrix &Q);

// n! in 64 bits; 1 when n <= 0, and -1 (not a factorial) when n > 20 does not fit.
std::int64_t Factorial(int n);

// --- The permutations of 1 to 4, shared by a generator and its worked answer.
struct PermState {
    // PermTable[k][1..4] is permutation k (1..24); index 0 is unused.
    std::array<std::array<int, 5>, 25> PermTable{};
    // PermMarks[1..PermCount] are the table rows a generator picked.
    std::array<int, 25> PermMarks{};
    int PermCount = 0;
};

// Fills PermTable in its fixed order (lexicographic, except that rows 5 and 6
// are 1 4 3 2 and 1 4 2 3), clears PermMarks and sets PermCount to 0.
void InitPermTable(PermState &state);

} // namespace arith
