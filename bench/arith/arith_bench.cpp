// Each operation of the arithmetic library runs beside the same work done on
// plain int64 rationals; the program ends with the ratio of the two times,
// which is the figure to watch.

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "arith/polynomial.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

// --- Plain int64 rationals: what the text arithmetic is measured against.

struct R64 {
    // The numerator carries the sign and the denominator stays positive, so zero tests look at n
    // alone. The default value is 0/1.
    std::int64_t n = 0;
    std::int64_t d = 1;
};

// Gives lowest terms with a positive denominator: 6/-4 becomes -6/4, the gcd is 2, and the result
// is -3/2. Zero comes out as 0/1, because gcd(0, d) is d. The caller must not pass d = 0.
R64 normalized(std::int64_t n, std::int64_t d)
{
    // std::gcd never returns a negative number, so dividing by it would leave a negative
    // denominator as it is.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const std::int64_t g = std::gcd(n, d);
    return g > 1 ? R64{n / g, d / g} : R64{n, d};
}

// The products are formed before reducing, so the operands must be small enough for them to fit in
// int64.
R64 operator*(R64 a, R64 b) { return normalized(a.n * b.n, a.d * b.d); }

// 1/6 + 1/6 is formed as 12/36 and reduced to 1/3.
R64 operator+(R64 a, R64 b) { return normalized(a.n * b.d + b.n * a.d, a.d * b.d); }

// The first argument is the one added to: 1/2, 1/3, -1 gives 1/2 - 1/3 = 1/6. The row steps below
// pass the entry, the pivot row's entry and the factor.
R64 addMul(R64 a, R64 b, R64 c) { return a + b * c; }

// Called only while inputs are prepared, so the int64 times contain no text parsing.
R64 fromText(const std::string &text) { return normalized(arith::FracNum(text), arith::FracDen(text)); }

// --- Data: what the question generators produce, small integers.

const std::vector<std::array<std::string, 3>> &addMulInputs()
{
    // Built on the first call, which the benchmarks make before their timed loops.
    static const std::vector<std::array<std::string, 3>> inputs = {
        {"1/2", "1/3", "-1"},    {"3", "-2/5", "7/4"}, {"-5/6", "4/9", "3/2"}, {"2", "3", "-1"},
        {"7/12", "-1/4", "1/3"}, {"-9", "2/7", "14"},  {"4/15", "5/8", "-6"},  {"1/6", "1/6", "1"},
    };
    return inputs;
}

const std::vector<std::vector<std::vector<std::string>>> &matrices4x5()
{
    // In the first matrix the second column is twice the first, so the second pivot lies in the
    // third column. In the third matrix the second row is twice the first, so elimination leaves a
    // zero row to move down.
    static const std::vector<std::vector<std::vector<std::string>>> matrices = {
        {{"2", "4", "-2", "2", "4"}, {"1", "2", "0", "3", "1"}, {"3", "6", "-1", "5", "5"}, {"0", "0", "1", "1", "0"}},
        {{"3", "-1", "2", "5", "1"},
         {"2", "4", "-3", "1", "7"},
         {"-1", "5", "2", "3", "-2"},
         {"4", "1", "1", "-2", "3"}},
        {{"1", "2", "3", "4", "5"}, {"2", "4", "6", "8", "10"}, {"1", "1", "1", "1", "1"}, {"5", "-3", "2", "7", "1"}},
        {{"7", "2", "-5", "1", "3"},
         {"-4", "6", "3", "2", "-1"},
         {"2", "-3", "8", "5", "4"},
         {"6", "1", "-2", "-7", "9"}},
    };
    return matrices;
}

const std::vector<std::vector<std::vector<std::string>>> &matrices4x4()
{
    // The first row of the third matrix is zero up to its last entry, which makes determinant64
    // expand on an odd column and flip the sign.
    static const std::vector<std::vector<std::vector<std::string>>> matrices = {
        {{"2", "-1", "0", "3"}, {"1", "4", "-2", "0"}, {"0", "3", "5", "1"}, {"-1", "2", "1", "6"}},
        {{"3", "1", "-2", "4"}, {"5", "-3", "1", "2"}, {"-2", "4", "3", "-1"}, {"1", "2", "-5", "3"}},
        {{"0", "0", "0", "5"}, {"1", "2", "0", "0"}, {"0", "1", "3", "0"}, {"2", "0", "1", "7"}},
        {{"4", "7", "-3", "2"}, {"-6", "1", "5", "8"}, {"3", "-2", "9", "-4"}, {"7", "5", "-1", "6"}},
    };
    return matrices;
}

const std::vector<std::pair<std::string, std::string>> &polynomialPairs()
{
    // The first pair shares no letters, so its 36 products stay separate. In the second pair the
    // odd powers cancel and 6 terms remain.
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {"a^2-2ab+3b^2-1/2a+b-4", "x^3+2x^2-x+1/3y-y^2+5"},
        {"x^5+x^4+x^3+x^2+x+1", "x^5-x^4+x^3-x^2+x-1"},
        {"2a^3-3a^2b+ab^2-7b^3+a-5", "a^2+ab+b^2-a+2b-1"},
    };
    return pairs;
}

// --- FracAddMul

void FracAddMul_text(benchmark::State &state)
{
    const auto &inputs = addMulInputs();
    std::size_t i = 0;
    for (auto _ : state) {
        // The inputs are taken in turn, so the time per iteration is an average over them.
        const auto &in = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(arith::FracAddMul(in[0], in[1], in[2]));
    }
}

void FracAddMul_int64(benchmark::State &state)
{
    std::vector<std::array<R64, 3>> inputs;
    for (const auto &in : addMulInputs())
        inputs.push_back({fromText(in[0]), fromText(in[1]), fromText(in[2])});
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &in = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(addMul(in[0], in[1], in[2]));
    }
}

// --- FracRref on 4 x 5

arith::FracMatrix toMatrix(const std::vector<std::vector<std::string>> &rows, int firstIndex)
{
    const int m = static_cast<int>(rows.size());
    const int n = static_cast<int>(rows[0].size());
    // Both bounds are inclusive: a 4 x 5 table with firstIndex 1 gets rows 1 to 4 and columns 1 to
    // 5. The width comes from the first row, so the rows must be equally long.
    arith::FracMatrix matrix(firstIndex, firstIndex + m - 1, firstIndex, firstIndex + n - 1);
    for (int r = 0; r < m; ++r) {
        for (int c = 0; c < n; ++c)
            matrix(firstIndex + r, firstIndex + c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }
    return matrix;
}

using Grid64 = std::vector<std::vector<R64>>;

// Rows and columns count from 0 here, whichever first index the library's matrix uses.
Grid64 toGrid(const std::vector<std::vector<std::string>> &rows)
{
    Grid64 grid;
    for (const auto &row : rows) {
        grid.emplace_back();
        for (const auto &text : row)
            grid.back().push_back(fromText(text));
    }
    return grid;
}

bool rowIsZero(const std::vector<R64> &row)
{
    return std::all_of(row.begin(), row.end(), [](R64 x) { return x.n == 0; });
}

// The same steps as the library: zero rows down, pivot from column i, clear
// above and below, then scale.
void rref64(Grid64 &a)
{
    const std::size_t m = a.size();
    const std::size_t n = a[0].size();
    for (std::size_t i = 0; i < m; ++i) {
        // The scan is repeated for each i because clearing a column can turn further rows into
        // zero rows.
        for (std::size_t k = 0; k < m; ++k) {
            if (rowIsZero(a[k])) {
                // Moves row k to the end and keeps the order of the others: with k = 1, rows 0, 1,
                // 2, 3 become 0, 2, 3, 1.
                std::rotate(a.begin() + static_cast<long>(k), a.begin() + static_cast<long>(k) + 1, a.end());
                std::fill(a.back().begin(), a.back().end(), R64{});
            }
        }
        // The value n means that no pivot has been found.
        std::size_t pivot = n;
        // Earlier steps have cleared the columns left of i in row i and below, so the search
        // starts at i and moves right past columns with nothing left.
        for (std::size_t c = i; c < n && pivot == n; ++c) {
            if (a[i][c].n != 0) {
                pivot = c;
                break;
            }
            for (std::size_t k = i + 1; k < m; ++k) {
                if (a[k][c].n != 0) {
                    std::swap(a[i], a[k]);
                    pivot = c;
                    break;
                }
            }
        }
        // Nothing but zeros is left in row i and below, so there is nothing to clear with.
        if (pivot == n)
            continue;
        // The pivot is not zero, so its reciprocal exists; normalized moves the sign back up, as
        // in -2/5 giving 5/-2 and then -5/2.
        const R64 inverse = normalized(a[i][pivot].d, a[i][pivot].n);
        for (std::size_t r = 0; r < m; ++r) {
            if (r == i || a[r][pivot].n == 0)
                continue;
            // Fixed before the loop below overwrites a[r][pivot]. With pivot 2 over an entry 1 the
            // factor is -1/2, and {1, 2, 0, 3, 1} becomes {0, 0, 1, 2, -1} against {2, 4, -2, 2,
            // 4}.
            const R64 factor = R64{-a[r][pivot].n, a[r][pivot].d} * inverse;
            for (std::size_t c = 0; c < n; ++c)
                a[r][c] = addMul(a[r][c], a[i][c], factor);
        }
    }
    for (auto &row : a) {
        const auto lead = std::find_if(row.begin(), row.end(), [](R64 x) { return x.n != 0; });
        // A zero row has no leading entry to divide by.
        if (lead == row.end())
            continue;
        // A copy, because lead points into the row that the loop changes.
        const R64 scale = normalized(lead->d, lead->n);
        for (auto &x : row)
            x = x * scale;
    }
}

void FracRref_text(benchmark::State &state)
{
    std::vector<arith::FracMatrix> inputs;
    for (const auto &rows : matrices4x5())
        inputs.push_back(toMatrix(rows, 1));
    std::size_t i = 0;
    for (auto _ : state) {
        arith::FracMatrix work = inputs[i++ % inputs.size()];
        // The sizes must match the tables of matrices4x5, whose matrices are indexed from 1 here.
        arith::FracRref(work, 4, 5);
        benchmark::DoNotOptimize(work);
    }
}

void FracRref_int64(benchmark::State &state)
{
    std::vector<Grid64> inputs;
    for (const auto &rows : matrices4x5())
        inputs.push_back(toGrid(rows));
    std::size_t i = 0;
    for (auto _ : state) {
        // rref64 works in place, so each pass needs a fresh copy; the copying counts in the time,
        // as it does in the text case.
        Grid64 work = inputs[i++ % inputs.size()];
        rref64(work);
        benchmark::DoNotOptimize(work);
    }
}

// --- FracDeterminant on 4 x 4

R64 determinant64(Grid64 a)
{
    // Collects the signed pivots taken out so far; the determinant is this times that of the
    // remaining grid.
    R64 accumulated{1, 1};
    std::size_t n = a.size();
    while (true) {
        // The grid must be square and start at 2 x 2 or larger to reach this end. Multiplying by
        // -1 stands in for a subtraction.
        if (n == 2)
            return accumulated * (a[0][0] * a[1][1] + R64{-1, 1} * (a[0][1] * a[1][0]));
        // A zero row makes the determinant 0. Ruling it out also guarantees that the search along
        // the first row stops.
        for (std::size_t i = 0; i < n; ++i) {
            if (rowIsZero(a[i]))
                return R64{};
        }
        std::size_t c = 0;
        while (a[0][c].n == 0)
            ++c;
        const R64 inverse = normalized(a[0][c].d, a[0][c].n);
        // With column c cleared below the first row, the expansion along that column has a single
        // term.
        for (std::size_t i = 1; i < n; ++i) {
            if (a[i][c].n == 0)
                continue;
            const R64 factor = R64{-a[i][c].n, a[i][c].d} * inverse;
            for (std::size_t j = 0; j < n; ++j)
                a[i][j] = addMul(a[i][j], a[0][j], factor);
        }
        accumulated = accumulated * a[0][c];
        // The sign of position (0, c) is negative for odd c. A first row of 0, 0, 0, 5 gives c = 3
        // and a factor of -5; the minor left is 13, so the determinant is -65.
        if (c % 2 == 1)
            accumulated.n = -accumulated.n;
        a.erase(a.begin());
        for (auto &row : a)
            row.erase(row.begin() + static_cast<long>(c));
        --n;
    }
}

void FracDeterminant_text(benchmark::State &state)
{
    std::vector<arith::FracMatrix> inputs;
    for (const auto &rows : matrices4x4())
        inputs.push_back(toMatrix(rows, 0));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(arith::FracDeterminant(inputs[i++ % inputs.size()]));
}

void FracDeterminant_int64(benchmark::State &state)
{
    std::vector<Grid64> inputs;
    for (const auto &rows : matrices4x4())
        inputs.push_back(toGrid(rows));
    std::size_t i = 0;
    // determinant64 takes its grid by value and cuts it down, so the inputs survive and the copy
    // is part of the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(determinant64(inputs[i++ % inputs.size()]));
}

// --- PolyMul of two 6-term polynomials

struct Term64 {
    R64 coef;
    std::array<int, 26> exps{};
};
using Poly64 = std::vector<Term64>;

Poly64 toPoly64(const arith::Polynomial &p)
{
    Poly64 terms;
    // The library counts terms and exponent slots from 1; both are shifted to start at 0 here.
    for (int t = 1; t <= p.TermCount; ++t) {
        Term64 term;
        term.coef = fromText(p.Coef[static_cast<std::size_t>(t)]);
        for (int k = 0; k < 26; ++k)
            term.exps[static_cast<std::size_t>(k)] =
                p.Exps[static_cast<std::size_t>(t)][static_cast<std::size_t>(k + 1)];
        terms.push_back(term);
    }
    return terms;
}

// All products, like terms combined in order of first appearance, zero sums
// dropped, canonical order.
Poly64 mul64(const Poly64 &p, const Poly64 &q)
{
    Poly64 result;
    // The number of products is the upper bound, 36 for two 6-term polynomials, so the vector does
    // not grow while it is filled.
    result.reserve(p.size() * q.size());
    for (const Term64 &x : p) {
        for (const Term64 &y : q) {
            Term64 product;
            product.coef = x.coef * y.coef;
            for (std::size_t k = 0; k < 26; ++k)
                product.exps[k] = x.exps[k] + y.exps[k];
            const auto like = std::find_if(result.begin(), result.end(),
                                           [&product](const Term64 &t) { return t.exps == product.exps; });
            if (like == result.end())
                result.push_back(product);
            else
                like->coef = like->coef + product.coef;
        }
    }
    // Done after the last product, since a sum that is zero for the moment may still change.
    std::erase_if(result, [](const Term64 &t) { return t.coef.n == 0; });
    // Exponent arrays compare from the first slot on, so the higher power in the earliest
    // differing slot comes first.
    std::stable_sort(result.begin(), result.end(), [](const Term64 &a, const Term64 &b) { return a.exps > b.exps; });
    return result;
}

void PolyMul_text(benchmark::State &state)
{
    std::vector<std::pair<arith::Polynomial, arith::Polynomial>> inputs;
    for (const auto &[left, right] : polynomialPairs())
        inputs.emplace_back(arith::PolyParse(left), arith::PolyParse(right));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &in = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(arith::PolyMul(in.first, in.second));
    }
}

void PolyMul_int64(benchmark::State &state)
{
    std::vector<std::pair<Poly64, Poly64>> inputs;
    for (const auto &[left, right] : polynomialPairs())
        inputs.emplace_back(toPoly64(arith::PolyParse(left)), toPoly64(arith::PolyParse(right)));
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &in = inputs[i++ % inputs.size()];
        benchmark::DoNotOptimize(mul64(in.first, in.second));
    }
}

// The _text and _int64 endings matter: main looks up each pair by these function names.
BENCHMARK(FracAddMul_text);
BENCHMARK(FracAddMul_int64);
BENCHMARK(FracRref_text);
BENCHMARK(FracRref_int64);
BENCHMARK(FracDeterminant_text);
BENCHMARK(FracDeterminant_int64);
BENCHMARK(PolyMul_text);
BENCHMARK(PolyMul_int64);

// Shows the runs as usual and keeps the time per iteration of each.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // With repetitions the mean, reported after the single runs, wins.
        for (const Run &run : runs) {
            // A run without iterations has no time per iteration to keep.
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (single || mean)
                times[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Filled during the runs and read by main afterwards. Keys are bare function names, and values
    // are nanoseconds, the default unit.
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char **argv)
{
    // Takes the flags it knows out of argv, so whatever is left for the next check is unknown.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nText arithmetic against int64 rationals (time ratio):\n");
    for (const char *name : {"FracAddMul", "FracRref", "FracDeterminant", "PolyMul"}) {
        const auto text = reporter.times.find(std::string(name) + "_text");
        const auto plain = reporter.times.find(std::string(name) + "_int64");
        // A filter on the command line can leave out either half of a pair; a zero time cannot be
        // divided by.
        if (text == reporter.times.end() || plain == reporter.times.end() || plain->second <= 0)
            continue;
        std::printf("  %-16s %6.2fx  (%.0f ns against %.0f ns)\n", name, text->second / plain->second, text->second,
                    plain->second);
    }
    return 0;
}
