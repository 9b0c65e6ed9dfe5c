/*
 * Row reduction, rank, determinant and small helpers for matrices whose cells are fraction texts.
 * The elimination routines read a block into exact values, work on those and write texts back, so
 * rounding never enters and the text is parsed once per cell. FracRref, FracRank, ZeroRowsDown,
 * FracEchelon4x5 and Minor3x3 index the caller's matrix from 1, while FracDeterminant and
 * DeleteRowCol index it from 0. A value that leaves the 64-bit range is carried along as bad,
 * which counts as nonzero in every zero test on values.
 */
#include "arith/matrix.h"

#include "arith/exact.h"
#include "arith/fraction.h"
#include "arith/numeric.h"

#include <utility>

namespace arith {

using detail::Exact;

namespace {

// Exact values of a block of a fraction matrix, row-major, indexed from 0.
class Grid {
public:
    Grid(int rows, int columns)
        : m_rows(rows), m_columns(columns), m_cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
    {}

    Exact &at(int row, int column) { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }
    const Exact &at(int row, int column) const { return m_cells[static_cast<std::size_t>(row) * m_columns + column]; }
    // The cells of a row lie side by side, so the pointer may be indexed up to columns() - 1.
    Exact *row(int row) { return &m_cells[static_cast<std::size_t>(row) * m_columns]; }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    bool rowIsZero(int row)
    {
        const Exact *cells = this->row(row);
        for (int c = 0; c < m_columns; ++c) {
            if (!cells[c].isZero())
                return false;
        }
        return true;
    }

    void swapRows(int a, int b)
    {
        Exact *ra = row(a);
        Exact *rb = row(b);
        for (int c = 0; c < m_columns; ++c)
            std::swap(ra[c], rb[c]);
    }

private:
    int m_rows;
    int m_columns;
    std::vector<Exact> m_cells;
};

void requireBlock(const FracMatrix &M, int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    // Two opposite corners are enough for a rectangular block. Callers check before they read or
    // write a cell, so a matrix that is too small is left unchanged.
    if (!M.contains(firstRow, firstColumn) || !M.contains(lastRow, lastColumn))
        throw std::out_of_range("matrix smaller than the block it is asked to work on");
}

Grid readBlock(const FracMatrix &M, int firstRow, int firstColumn, int rows, int columns)
{
    Grid grid(rows, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            grid.at(r, c) = detail::parseFraction(M(firstRow + r, firstColumn + c));
    }
    return grid;
}

void writeBlock(const Grid &grid, FracMatrix &M, int firstRow, int firstColumn)
{
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            std::string &cell = M(firstRow + r, firstColumn + c);
            // appendFormat adds to the end of its string, so the old text has to go first.
            cell.clear();
            detail::appendFormat(cell, grid.at(r, c));
        }
    }
}

// The factor that clears entry e with pivot p: -e / p. A pivot worth zero
// (a text such as "0/5" taken as a pivot because it is not the text "0") clears
// nothing: the factor is 0 and the row is only rewritten in normal form.
Exact rowFactor(const Exact &pivot, const Exact &entry)
{
    if (pivot.isZero() || entry.isZero())
        return Exact{};
    // With pivot 2 and entry 3 the factor is -3/2, and 3 + 2 * (-3/2) is 0. A bad pivot or entry
    // makes the factor bad.
    return detail::mul(detail::negate(entry), detail::reciprocal(pivot));
}

// target += factor * source over the given columns.
void addRowMultiple(Exact *target, const Exact *source, const Exact &factor, int firstColumn, int lastColumn)
{
    // Where the source cell is zero the target keeps its value, even with a bad factor, because
    // zero wins in mul.
    for (int c = firstColumn; c <= lastColumn; ++c)
        target[c] = detail::add(target[c], detail::mul(source[c], factor));
}

// One pass that moves zero rows down; the row moved into the place of a removed
// row is not examined again, so two adjacent zero rows leave one behind.
void zeroRowsDownGrid(Grid &grid)
{
    const int m = grid.rows();
    for (int i = 0; i < m; ++i) {
        if (!grid.rowIsZero(i))
            continue;
        for (int r = i + 1; r < m; ++r) {
            Exact *to = grid.row(r - 1);
            const Exact *from = grid.row(r);
            for (int c = 0; c < grid.columns(); ++c)
                to[c] = from[c];
        }
        // After the shift the last row is a duplicate of the one above it, so it is cleared; when
        // row i is itself the last, this only rewrites its zeros.
        Exact *last = grid.row(m - 1);
        for (int c = 0; c < grid.columns(); ++c)
            last[c] = Exact{};
    }
}

// Gauss-Jordan elimination with leading 1s on a grid; true when no value left
// the range the grid can hold.
bool rrefGrid(Grid &grid)
{
    // For the rows (2, 4) and (1, 3), the first pivot turns the second row into (0, 1), the second
    // pivot turns the first row into (2, 0), and scaling leaves (1, 0) and (0, 1).
    const int m = grid.rows();
    const int n = grid.columns();
    // Elimination: the pivot of row i is searched from column i onwards.
    for (int i = 0; i < m; ++i) {
        zeroRowsDownGrid(grid);
        int pivotColumn = -1;
        for (int c = i; c < n && pivotColumn < 0; ++c) {
            if (!grid.at(i, c).isZero()) {
                pivotColumn = c;
                break;
            }
            // The swap also brings up a nonzero row when zeroRowsDownGrid has left a zero row at
            // position i.
            for (int k = i + 1; k < m; ++k) {
                if (!grid.at(k, c).isZero()) {
                    grid.swapRows(i, k);
                    pivotColumn = c;
                    break;
                }
            }
        }
        if (pivotColumn < 0)
            continue;
        const Exact pivot = grid.at(i, pivotColumn);
        // Rows above the pivot are cleared as well as those below, which gives the reduced form
        // and not just an echelon form.
        for (int r = 0; r < m; ++r) {
            if (r == i || grid.at(r, pivotColumn).isZero())
                continue;
            // The factor is held by value because the next call overwrites the entry it was
            // computed from.
            const Exact factor = rowFactor(pivot, grid.at(r, pivotColumn));
            addRowMultiple(grid.row(r), grid.row(i), factor, 0, n - 1);
        }
    }
    // Scaling: each row by the reciprocal of its leading entry.
    bool sound = true;
    for (int i = 0; i < m; ++i) {
        Exact *row = grid.row(i);
        int lead = 0;
        while (lead < n && row[lead].isZero())
            ++lead;
        // A row skipped here cannot hide a bad cell, since a bad cell is not zero and would have
        // stopped the search.
        if (lead == n)
            continue;
        // Taken before the loop, which turns the leading entry itself into 1. If that entry is
        // bad, so is the scale, and the row is reported as unsound.
        const Exact scale = detail::reciprocal(row[lead]);
        for (int c = 0; c < n; ++c) {
            row[c] = detail::mul(row[c], scale);
            if (row[c].bad)
                sound = false;
        }
    }
    return sound;
}

} // namespace

void FracRref(FracMatrix &M, int m, int n)
{
    if (m <= 0 || n <= 0)
        return;
    requireBlock(M, 1, m, 1, n);
    Grid grid = readBlock(M, 1, 1, m, n);
    // The returned flag is not needed: cells that left the range are written as kOutOfRange.
    rrefGrid(grid);
    writeBlock(grid, M, 1, 1);
}

int FracRank(const FracMatrix &M, int m, int n)
{
    if (m <= 0 || n <= 0)
        return 0;
    requireBlock(M, 1, m, 1, n);
    Grid grid = readBlock(M, 1, 1, m, n);
    // With a bad cell the number of nonzero rows proves nothing, so -1 stands for an unknown rank.
    // Values beyond 32 bits but within 64 do not spoil it.
    if (!rrefGrid(grid))
        return -1;
    int rank = 0;
    for (int i = 0; i < m; ++i) {
        if (!grid.rowIsZero(i))
            ++rank;
    }
    return rank;
}

void ZeroRowsDown(FracMatrix &M, int m, int n)
{
    if (m <= 0 || n <= 0)
        return;
    requireBlock(M, 1, m, 1, n);
    // Zero is judged by value, so "0/5" counts as zero, while the cells of the rows that move keep
    // their texts as typed.
    auto rowIsZero = [&M, n](int row) {
        for (int c = 1; c <= n; ++c) {
            if (!detail::parseFraction(M(row, c)).isZero())
                return false;
        }
        return true;
    };
    for (int i = 1; i <= m; ++i) {
        if (!rowIsZero(i))
            continue;
        for (int r = i + 1; r <= m; ++r) {
            for (int c = 1; c <= n; ++c)
                M(r - 1, c) = M(r, c);
        }
        for (int c = 1; c <= n; ++c)
            M(m, c).assign(1, '0');
    }
}

void FracEchelon4x5(FracMatrix &M)
{
    constexpr int Rows = 4;
    constexpr int Columns = 5;
    requireBlock(M, 1, Rows, 1, Columns);
    // Each cell keeps its text until a row operation rewrites it: the pivot
    // test compares with the text "0", and untouched rows are shown as typed.
    struct Cell {
        // value is always kept current; text counts only while rewritten is false.
        Exact value;
        std::string text;
        bool rewritten = false;
        // A typed "0/5" is not the text "0", so it can be chosen as a pivot although its value is
        // zero; rowFactor then returns 0.
        bool isZeroText() const { return rewritten ? value.isZero() : text == "0"; }
    };
    std::array<std::array<Cell, Columns>, Rows> cells;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            cells[r][c].text = M(r + 1, c + 1);
            cells[r][c].value = detail::parseFraction(cells[r][c].text);
        }
    }
    auto zeroRowsDown = [&cells]() {
        for (int i = 0; i < Rows; ++i) {
            bool zero = true;
            // Unlike the pivot test, this one goes by value, so a row of "0/5" cells moves down
            // too.
            for (const Cell &cell : cells[i])
                zero = zero && cell.value.isZero();
            if (!zero)
                continue;
            for (int r = i + 1; r < Rows; ++r)
                cells[r - 1] = cells[r];
            for (Cell &cell : cells[Rows - 1]) {
                cell.value = Exact{};
                // Setting the flag makes the text left in the cell irrelevant, so it need not be
                // cleared.
                cell.rewritten = true;
            }
        }
    };
    for (int i = 0; i < Rows; ++i) {
        zeroRowsDown();
        int pivotColumn = -1;
        for (int c = i; c < Columns && pivotColumn < 0; ++c) {
            if (!cells[i][c].isZeroText()) {
                pivotColumn = c;
                break;
            }
            for (int k = i + 1; k < Rows; ++k) {
                if (!cells[k][c].isZeroText()) {
                    std::swap(cells[i], cells[k]);
                    pivotColumn = c;
                    break;
                }
            }
        }
        if (pivotColumn < 0)
            continue;
        const Exact pivot = cells[i][pivotColumn].value;
        // Only the rows below are cleared and the pivots are not scaled, so the result is an
        // echelon form without leading 1s.
        for (int r = i + 1; r < Rows; ++r) {
            if (cells[r][pivotColumn].isZeroText())
                continue;
            const Exact factor = rowFactor(pivot, cells[r][pivotColumn].value);
            for (int c = 0; c < Columns; ++c) {
                Cell &cell = cells[r][c];
                cell.value = detail::add(cell.value, detail::mul(cells[i][c].value, factor));
                // The whole row is marked, so even cells whose value did not change come out in
                // normal form.
                cell.rewritten = true;
            }
        }
    }
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            Cell &cell = cells[r][c];
            if (cell.rewritten)
                M(r + 1, c + 1) = detail::format(cell.value);
            else
                M(r + 1, c + 1) = std::move(cell.text);
        }
    }
}

std::string FracDeterminant(const FracMatrix &M)
{
    const int order = M.lastRow() + 1;
    // The determinant of an empty matrix is 1, the empty product.
    if (order <= 0)
        return "1";
    requireBlock(M, 0, order - 1, 0, order - 1);
    Grid grid = readBlock(M, 0, 0, order, order);
    if (order == 1)
        return detail::format(grid.at(0, 0));
    // The work block shrinks by one row and column each step; `columns` maps a
    // column of the current block to a column of the grid, so deleting a
    // column moves nothing.
    std::vector<int> columns(static_cast<std::size_t>(order));
    for (int c = 0; c < order; ++c)
        columns[static_cast<std::size_t>(c)] = c;
    int top = 0; // grid row that is row 0 of the current block
    Exact accumulated = detail::makeExact(1, 1);
    // Each step takes the pivot of the first row out as a factor and goes on with the smaller
    // block. The loop needs no end condition: order is at least 2 here, so k comes down to 1 and
    // returns.
    for (int k = order - 1;; --k) {
        auto cell = [&](int row, int column) -> Exact & {
            return grid.at(top + row, columns[static_cast<std::size_t>(column)]);
        };
        if (k == 1) {
            const Exact d =
                detail::add(detail::mul(cell(0, 0), cell(1, 1)), detail::negate(detail::mul(cell(0, 1), cell(1, 0))));
            return detail::format(detail::mul(accumulated, d));
        }
        // A zero row makes the determinant 0. This check also guarantees a nonzero cell in row 0,
        // without which the unbounded pivot search below would run past the columns.
        for (int i = 0; i <= k; ++i) {
            bool zero = true;
            for (int j = 0; j <= k && zero; ++j)
                zero = cell(i, j).isZero();
            if (zero)
                return "0";
        }
        int pivotColumn = 0;
        while (cell(0, pivotColumn).isZero())
            ++pivotColumn;
        const Exact pivot = cell(0, pivotColumn);
        for (int i = 1; i <= k; ++i) {
            const Exact factor = rowFactor(pivot, cell(i, pivotColumn));
            if (factor.isZero())
                continue;
            for (int j = 0; j <= k; ++j)
                cell(i, j) = detail::add(cell(i, j), detail::mul(cell(0, j), factor));
        }
        accumulated = detail::mul(accumulated, pivot);
        // The sign follows the pivot's position in the current block, not its grid column. For the
        // rows (0, 2, 0), (1, 0, 0), (0, 0, 3) the pivot 2 sits at position 1, so accumulated
        // becomes -2, and the remaining block worth 3 gives -6.
        if (pivotColumn % 2 == 1)
            accumulated = detail::negate(accumulated);
        columns.erase(columns.begin() + pivotColumn);
        ++top;
    }
}

void DeleteRowCol(FracMatrix &M, int r, int c)
{
    const int upper = M.lastRow();
    if (upper < 1)
        return;
    requireBlock(M, 0, upper, 0, upper);
    FracMatrix shrunk = FracMatrix::square(upper);
    for (int i = 0; i < upper; ++i) {
        // Rows from r onwards are taken one further down, and columns likewise. With upper 2, r 0
        // and c 1, the new first row is M(1, 0), M(1, 2).
        const int from = i < r ? i : i + 1;
        for (int j = 0; j < upper; ++j)
            shrunk(i, j) = M(from, j < c ? j : j + 1);
    }
    // M keeps its size: only the leading block is written, and the last row and column keep their
    // former texts.
    for (int i = 0; i < upper; ++i) {
        for (int j = 0; j < upper; ++j)
            M(i, j) = std::move(shrunk(i, j));
    }
}

void Minor3x3(const FracMatrix &M, int r, int c, IntMatrix &Q)
{
    requireBlock(M, 1, 3, 1, 3);
    // One row and column larger than needed, so that the indexes 1 to 3 match those of M.
    std::int64_t work[4][4] = {};
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j)
            work[i][j] = NumericRounded(M(i, j));
    }
    // Row r is overwritten by the rows after it. For r = 3 nothing moves, since rows 1 and 2 are
    // already the ones to keep; r below 1 acts like 1.
    for (int i = std::max(r, 1); i <= 2; ++i) {
        for (int j = 1; j <= 3; ++j)
            work[i][j] = work[i + 1][j];
    }
    for (int j = std::max(c, 1); j <= 2; ++j) {
        for (int i = 1; i <= 3; ++i)
            work[i][j] = work[i][j + 1];
    }
    // Q is replaced whatever its bounds were. It receives the remaining entries without any
    // cofactor sign.
    Q = IntMatrix(1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j)
            Q(i, j) = work[i][j];
    }
}

std::int64_t Factorial(int n)
{
    // 20! is the largest factorial that fits a signed 64-bit integer, so -1 marks anything beyond
    // it. An n below 2, negative ones included, gives 1.
    if (n > 20)
        return -1;
    std::int64_t result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

void InitPermTable(PermState &state)
{
    // Lexicographic order, except that rows 5 and 6 are 1 4 3 2 and 1 4 2 3.
    static constexpr int table[24][4] = {
        {1, 2, 3, 4}, {1, 2, 4, 3}, {1, 3, 2, 4}, {1, 3, 4, 2}, {1, 4, 3, 2}, {1, 4, 2, 3}, {2, 1, 3, 4}, {2, 1, 4, 3},
        {2, 3, 1, 4}, {2, 3, 4, 1}, {2, 4, 1, 3}, {2, 4, 3, 1}, {3, 1, 2, 4}, {3, 1, 4, 2}, {3, 2, 1, 4}, {3, 2, 4, 1},
        {3, 4, 1, 2}, {3, 4, 2, 1}, {4, 1, 2, 3}, {4, 1, 3, 2}, {4, 2, 1, 3}, {4, 2, 3, 1}, {4, 3, 1, 2}, {4, 3, 2, 1},
    };
    state.PermCount = 0;
    state.PermMarks.fill(0);
    for (int k = 0; k < 24; ++k) {
        // The state is indexed from 1 in both directions: table[4] lands in row 5, columns 1 to 4.
        // Column 0 of these rows is set to 0, and row 0 is not touched.
        state.PermTable[static_cast<std::size_t>(k + 1)][0] = 0;
        for (int j = 0; j < 4; ++j)
            state.PermTable[static_cast<std::size_t>(k + 1)][static_cast<std::size_t>(j + 1)] = table[k][j];
    }
}

} // namespace arith
