#include "experiments/markov_chains/markov_model.h"

#include "experiments/numbers_model.h"
#include "platform/random.h"
#include "platform/text.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace experiments {

Matrix3 identity3()
{
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        m[i][i] = 1;
    return m;
}

Matrix3 matrixPower(const Matrix3 &base, long n)
{
    Matrix3 power = identity3();
    for (long step = 0; step < n; ++step) {
        Matrix3 next{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                next[i][j] = power[0][j] * base[i][0] + power[1][j] * base[i][1] + power[2][j] * base[i][2];
        power = next;
    }
    return power;
}

Vector3 multiply(const Matrix3 &m, const Vector3 &x)
{
    Vector3 y{};
    for (int i = 0; i < 3; ++i)
        y[i] = x[0] * m[i][0] + x[1] * m[i][1] + x[2] * m[i][2];
    return y;
}

bool isStochastic(const Matrix3 &m)
{
    for (int j = 0; j < 3; ++j) {
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            if (!(m[i][j] >= 0))
                return false;
            sum += m[i][j];
        }
        if (std::abs(sum - 1) > 1e-9)
            return false;
    }
    return true;
}

bool isRegular(const Matrix3 &m)
{
    if (!isStochastic(m))
        return false;
    // The pattern of positive entries is exact: entries are non-negative, so no sum
    // of positive terms cancels to zero.
    Matrix3 power = m;
    for (int k = 1; k <= 5; ++k) {
        bool positive = true;
        for (const auto &row : power)
            for (double v : row)
                positive = positive && v > 0;
        if (positive)
            return true;
        Matrix3 next{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int l = 0; l < 3; ++l)
                    next[i][j] += m[i][l] * power[l][j];
        power = next;
    }
    return false;
}

namespace {

double hundredth() { return trunc(100 * platform::Rnd()) / 100; }
float singleHundredth() { return static_cast<float>(trunc(100 * platform::Rnd()) / 100); }

// One column of a random 3x3 stochastic matrix: two hundredths that leave at least
// about 0.1 for the third state.
void drawColumn(Matrix3 &work, int j)
{
    double x = hundredth();
    double y = hundredth();
    while (x + y > 0.9) {
        x = hundredth();
        y = hundredth();
    }
    work[0][j] = x;
    work[1][j] = y;
    work[2][j] = 1 - x - y;
}

void creatmat(Matrix3 &work)
{
    for (int j = 0; j < 3; ++j)
        drawColumn(work, j);
}

// A 2x2 stochastic matrix in the upper-left corner; the rest keeps its values.
void creatmat2(Matrix3 &work)
{
    for (int j = 0; j < 2; ++j) {
        double a = hundredth();
        while (a > 0.9)
            a = hundredth();
        work[0][j] = a;
        work[1][j] = 1 - a;
    }
}

void writeMatrix(MarkovTasks &t, int base, const Matrix3 &m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.Labdata(base + 3 * i + j) = numberText(m[i][j]);
}

void setT1(MarkovTasks &t, Matrix3 &work)
{
    creatmat(work);
    const double r = platform::Rnd();
    writeMatrix(t, 0, work);
    if (r <= 0.5) {
        t.LabJD(0) = QStringLiteral("1");
        return;
    }
    // Spoil one of the first eight entries: a zero where a probability stood, or a
    // negative entry.
    const int k = static_cast<int>(trunc(8 * platform::Rnd()));
    const bool zero = platform::Rnd() < 0.5;
    QString &entry = t.Labdata(k);
    if (zero)
        entry = entry == QStringLiteral("0") ? QStringLiteral("0.7") : QStringLiteral("0");
    else
        entry = entry == QStringLiteral("0") ? QStringLiteral("0.8") : QStringLiteral("-") + entry;
    t.LabJD(0) = QStringLiteral("0");
}

void SetT2(MarkovTasks &t, Matrix3 &work)
{
    creatmat(work);
    const double r = platform::Rnd();
    if (r >= 0.5) {
        for (int i = 0; i < 3; ++i)
            work[i][1] = work[i][2] = 0;
        static const int ones[9][4] = {{0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 2, 1}, {1, 2, 2, 1}, {0, 1, 2, 2},
                                       {2, 2, 1, 1}, {0, 1, 1, 2}, {0, 2, 0, 1}, {0, 2, 2, 1}};
        const int m = static_cast<int>(trunc(9 * platform::Rnd() + 1));
        const int *e = ones[m - 1];
        work[e[0]][e[1]] = 1;
        work[e[2]][e[3]] = 1;
    }
    writeMatrix(t, 9, work);
    // The key is what the matrix shown is, whichever way it was made.
    t.LabJD(1) = isRegular(labelMatrix(t, 9)) ? QStringLiteral("1") : QStringLiteral("0");
}

void SetT3(MarkovTasks &t, Matrix3 &work)
{
    creatmat(work);
    writeMatrix(t, 18, work);
    t.Label1_12 = QString::number(static_cast<int>(trunc(180 * platform::Rnd() + 80)));
}

void SetT4(MarkovTasks &t, Matrix3 &work)
{
    creatmat(work);
    writeMatrix(t, 27, work);
    drawColumn(work, 0);
    for (int i = 0; i < 3; ++i)
        t.Labdata(36 + i) = numberText(work[i][0]);
    t.Label1_19 = QString::number(static_cast<int>(trunc(100 * platform::Rnd() + 50)));
}

void SetT5(MarkovTasks &t, Matrix3 &work)
{
    creatmat2(work);
    t.Labdata(39) = numberText(100 * work[0][0]);
    t.Labdata(40) = numberText(100 * work[1][0]);
    t.Labdata(41) = numberText(100 * work[0][1]);
    t.Labdata(42) = numberText(100 * work[1][1]);
}

void setT6(MarkovTasks &t)
{
    float a = singleHundredth();
    while (a < 0.9)
        a = singleHundredth();
    t.Labdata(43) = singleText(100.0f * a);
    float b = singleHundredth();
    while (b < 0.3 || b > 0.7)
        b = singleHundredth();
    t.Labdata(44) = singleText(100.0f * b);
    float c = singleHundredth();
    while (c > 0.21)
        c = singleHundredth();
    t.Labdata(45) = singleText(100.0f * c);
}

void setT7(MarkovTasks &t, Matrix3 &work)
{
    creatmat(work);
    for (int i = 0; i < 3; ++i)
        t.Labdata(46 + i) = numberText(100 * work[i][0]);
    t.Labdata(49) = numberText(100 * work[0][1]);
    t.Labdata(50) = numberText(100 * work[1][1]);
    t.Labdata(51) = numberText(100 * work[0][2]);
    t.Labdata(52) = numberText(100 * work[1][2]);
    for (int pair = 0; pair < 2; ++pair) {
        float u = singleHundredth();
        float v = singleHundredth();
        while (u + v > 1.0f) {
            u = singleHundredth();
            v = singleHundredth();
        }
        t.Labdata(53 + 2 * pair) = singleText(100.0f * u);
        t.Labdata(54 + 2 * pair) = singleText(100.0f * v);
    }
}

} // namespace

MarkovTasks drawMarkovTasks()
{
    MarkovTasks tasks;
    Matrix3 work{};
    setT1(tasks, work);
    SetT2(tasks, work);
    SetT3(tasks, work);
    SetT4(tasks, work);
    SetT5(tasks, work);
    setT6(tasks);
    setT7(tasks, work);
    return tasks;
}

Matrix3 labelMatrix(const MarkovTasks &tasks, int base)
{
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = numberValue(tasks.Labdata(base + 3 * i + j));
    return m;
}

const std::array<QString, 12> &markovConclusions()
{
    static const std::array<QString, 12> texts = {
        QStringLiteral("当幂的次数很大时，可把幂的任一列作为稳态向量"),
        QStringLiteral("当幂的次数很大时可把幂的任一列作为稳态向量"),
        QStringLiteral("当幂的次数很大时，把幂的列作为稳态向量"),
        QStringLiteral("当幂的次数很大时把幂的列作为稳态向量"),
        QStringLiteral("当幂的次数很大时把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时，可把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时可把幂的任一列作为稳态向量"),
        QStringLiteral("当P的幂的次数很大时把幂的列作为稳态向量"),
        QStringLiteral("把幂的列作为稳态向量"),
        QStringLiteral("把幂的任一列作为稳态向量"),
        QStringLiteral("把P的幂的任一列作为稳态向量"),
        QStringLiteral("把P的幂的列作为稳态向量"),
    };
    return texts;
}

AnswerForm markovAnswerForm(int box)
{
    switch (box) {
    case 14:
        return AnswerForm::Text;
    case 24:
    case 29:
    case 30:
        return AnswerForm::Percent;
    case 31:
    case 41:
    case 42:
        return AnswerForm::Probability;
    default:
        return AnswerForm::Decimal;
    }
}

namespace {

// A key read to two decimals (a probability) or a whole percentage, with whether it
// lies exactly halfway between two such readings. Halfway is decided on the exact
// fraction the task's whole percentages give, never on the floating-point value, whose
// rounding noise would put such a key a hair to one side or the other.
struct Key {
    double value = 0;
    bool halfway = false;
};

bool within(double typed, double key, double tolerance, bool halfway)
{
    const double distance = std::abs(typed - key);
    return distance < tolerance || (halfway && distance < tolerance + 1e-9);
}

// Exact arithmetic on the tasks' percentages: a matrix or vector of whole percentages
// stands for its entries over 100, and a product of n of them for its entries over
// 100^n. Entries of a stochastic matrix's powers stay below 100^n, so the fourth power
// times a vector (below 10^10) is far inside 64 bits.
using WholeMatrix = std::array<std::array<std::int64_t, 3>, 3>;
using WholeVector = std::array<std::int64_t, 3>;

WholeVector times(const WholeMatrix &m, const WholeVector &x)
{
    WholeVector y{};
    for (int i = 0; i < 3; ++i)
        y[i] = m[i][0] * x[0] + m[i][1] * x[1] + m[i][2] * x[2];
    return y;
}

// m^n x, over 100^(n + 1).
WholeVector powerTimes(const WholeMatrix &m, int n, WholeVector x)
{
    for (int k = 0; k < n; ++k)
        x = times(m, x);
    return x;
}

// Whether numerator / 100^factors is exactly halfway between two hundredths.
bool halfwayInHundredths(std::int64_t numerator, int factors)
{
    std::int64_t denominator = 1;
    for (int k = 0; k < factors; ++k)
        denominator *= 100;
    const std::int64_t twice = 200 * numerator; // 2 * 100 * key, over denominator
    return twice % denominator == 0 && (twice / denominator) % 2 != 0;
}

// A label's whole percentage, or nothing when it shows anything else.
std::optional<std::int64_t> wholePercent(const QString &text)
{
    const double v = numberValue(text);
    if (!(v >= 0 && v <= 100) || std::abs(v - std::round(v)) > 1e-9)
        return std::nullopt;
    return static_cast<std::int64_t>(std::round(v));
}

// Scores one item of one or more boxes: every box begins with a number and passes its
// check, or nothing. An empty box, a box of blanks or one beginning with a letter is
// never right, not even where the key is 0. Only a right item turns its boxes green.
class ItemScorer {
public:
    ItemScorer(const MarkovAnswers &typed, MarkovScore &score) : typed_(typed), score_(score) {}

    double value(int box) const { return numberValue(typed_[box]); }

    template <class Check> int item(int first, int count, int points, Check check)
    {
        for (int b = first; b < first + count; ++b)
            if (!trimmedBeginsWithNumber(typed_[b]) || !check(b, value(b)))
                return 0;
        for (int b = first; b < first + count; ++b)
            score_.right[b] = true;
        return points;
    }

    // Typed as a whole percentage: half a percentage point either way. A key exactly
    // halfway between two whole percentages takes either of them.
    int percent(int box, const Key &key)
    {
        return item(box, 1, 5, [&](int, double v) { return within(v, 100 * key.value, 0.5, key.halfway); });
    }
    // Typed as a probability to two decimals: half a hundredth either way, both
    // neighbours of a key exactly halfway between two hundredths.
    int probability(int box, const Key &key)
    {
        return item(box, 1, 5, [&](int, double v) { return within(v, key.value, 0.005, key.halfway); });
    }

private:
    const MarkovAnswers &typed_;
    MarkovScore &score_;
};

double label(const MarkovTasks &t, int index) { return numberValue(t.Labdata(index)); }

long countOf(const QString &text)
{
    const double v = platform::roundHalfEven(numberValue(text));
    return std::isfinite(v) && std::abs(v) < 1e6 ? static_cast<long>(v) : 0;
}

} // namespace

MarkovScore scoreMarkovTasks(const MarkovTasks &t, const MarkovAnswers &typed)
{
    MarkovScore score;
    ItemScorer s(typed, score);
    auto within = [](double tolerance, auto key) {
        return [tolerance, key](int box, double v) { return std::abs(v - key(box)) < tolerance; };
    };

    // Tasks 1 and 2: the hidden yes/no keys.
    score.taskPoints[0] = s.item(0, 1, 5, [&](int, double v) { return v == numberValue(t.LabJD(0)); });
    score.taskPoints[1] = s.item(1, 1, 5, [&](int, double v) { return v == numberValue(t.LabJD(1)); });

    // Task 3: a high power of P; any of its columns stands for the steady state.
    {
        const Matrix3 r = matrixPower(labelMatrix(t, 18), countOf(t.Label1_12));
        int points = s.item(2, 3, 5, within(0.001, [&](int b) { return r[b - 2][0]; }));
        points += s.item(5, 9, 5, within(0.001, [&](int b) { return r[(b - 5) / 3][(b - 5) % 3]; }));
        const QString conclusion = trimShownBlanks(typed[14]);
        for (const QString &accepted : markovConclusions())
            if (conclusion == accepted) {
                score.right[14] = true;
                points += 5;
                break;
            }
        score.taskPoints[2] = points;
    }

    // Task 4: the state after k steps.
    {
        const Vector3 x0{label(t, 36), label(t, 37), label(t, 38)};
        const Vector3 y = multiply(matrixPower(labelMatrix(t, 27), countOf(t.Label1_19)), x0);
        score.taskPoints[3] = s.item(15, 3, 5, within(0.001, [&](int b) { return y[b - 15]; }));
    }

    // Task 5: a two-state chain given in percent.
    {
        Matrix3 m{};
        m[0][0] = label(t, 39) / 100;
        m[1][0] = label(t, 40) / 100;
        m[0][1] = label(t, 41) / 100;
        m[1][1] = label(t, 42) / 100;
        int points = s.item(18, 4, 10, within(0.001, [&](int b) { return m[(b - 18) / 2][(b - 18) % 2]; }));
        points += s.item(22, 2, 5, [](int b, double v) { return v == (b == 22 ? 1.0 : 0.0); });
        Key rain{matrixPower(m, 2)[1][0]};
        const auto p00 = wholePercent(t.Labdata(39)), p10 = wholePercent(t.Labdata(40)),
                   p11 = wholePercent(t.Labdata(42));
        if (p00 && p10 && p11)
            rain.halfway = halfwayInHundredths(*p10 * *p00 + *p11 * *p10, 2);
        points += s.percent(24, rain);
        score.taskPoints[4] = points;
    }

    // Task 6: a two-state chain from three percentages.
    {
        const double a = label(t, 43) / 100;
        const double b = label(t, 44) / 100;
        const double c = label(t, 45) / 100;
        Matrix3 m{};
        m[0][0] = a;
        m[1][1] = b;
        m[1][0] = 1 - a;
        m[0][1] = 1 - b;
        const Vector3 x0{1 - c, c, 0};
        int points = s.item(25, 4, 5, within(0.001, [&](int bx) { return m[(bx - 25) / 2][(bx - 25) % 2]; }));
        Key month1{multiply(m, x0)[1]}, month2{multiply(matrixPower(m, 2), x0)[1]},
            stays{multiply(matrixPower(m, 4), Vector3{1, 0, 0})[0]};
        const auto wa = wholePercent(t.Labdata(43)), wb = wholePercent(t.Labdata(44)), wc = wholePercent(t.Labdata(45));
        if (wa && wb && wc) {
            const WholeMatrix w{{{*wa, 100 - *wb, 0}, {100 - *wa, *wb, 0}, {0, 0, 0}}};
            const WholeVector w0{100 - *wc, *wc, 0};
            month1.halfway = halfwayInHundredths(powerTimes(w, 1, w0)[1], 2);
            month2.halfway = halfwayInHundredths(powerTimes(w, 2, w0)[1], 3);
            stays.halfway = halfwayInHundredths(powerTimes(w, 4, {100, 0, 0})[0], 5);
        }
        points += s.percent(29, month1);
        points += s.percent(30, month2);
        points += s.probability(31, stays);
        score.taskPoints[5] = points;
    }

    // Task 7: a three-state chain in percent with the third row to be completed.
    {
        Matrix3 m{};
        for (int i = 0; i < 3; ++i)
            m[i][0] = label(t, 46 + i) / 100;
        m[0][1] = label(t, 49) / 100;
        m[1][1] = label(t, 50) / 100;
        m[2][1] = 1 - m[0][1] - m[1][1];
        m[0][2] = label(t, 51) / 100;
        m[1][2] = label(t, 52) / 100;
        m[2][2] = 1 - m[0][2] - m[1][2];
        int points = s.item(32, 9, 10, within(0.01, [&](int b) { return m[(b - 32) / 3][(b - 32) % 3]; }));
        const double u = label(t, 53) / 100, v = label(t, 54) / 100;
        Key country{multiply(m, Vector3{u, v, 1 - u - v})[2]};
        const double u2 = label(t, 55) / 100, v2 = label(t, 56) / 100;
        Key city{multiply(matrixPower(m, 3), Vector3{1 - u2 - v2, u2, v2})[0]};
        std::array<std::optional<std::int64_t>, 11> w;
        bool whole = true;
        for (int k = 0; k < 11; ++k)
            whole = (w[static_cast<std::size_t>(k)] = wholePercent(t.Labdata(46 + k))).has_value() && whole;
        if (whole) {
            auto at = [&](int index) { return *w[static_cast<std::size_t>(index - 46)]; };
            const WholeMatrix wm{{{at(46), at(49), at(51)},
                                  {at(47), at(50), at(52)},
                                  {at(48), 100 - at(49) - at(50), 100 - at(51) - at(52)}}};
            country.halfway = halfwayInHundredths(powerTimes(wm, 1, {at(53), at(54), 100 - at(53) - at(54)})[2], 2);
            city.halfway = halfwayInHundredths(powerTimes(wm, 3, {100 - at(55) - at(56), at(55), at(56)})[0], 4);
        }
        points += s.probability(41, country);
        points += s.probability(42, city);
        score.taskPoints[6] = points;
    }

    for (int p : score.taskPoints)
        score.total += p;
    return score;
}

namespace markov_area {

Matrix3 power(const Matrix3 &p, long n)
{
    Matrix3 r = matrixPower(p, n);
    for (auto &row : r)
        for (double &v : row)
            v = cut4(v);
    return r;
}

Vector3 stateAfter(const Matrix3 &p, const Vector3 &x0, long k)
{
    Vector3 y = multiply(matrixPower(p, k), x0);
    for (double &v : y)
        v = cut4(v);
    return y;
}

Solution nonzeroSolution(const Matrix3 &a)
{
    Solution s;
    double total = 0;
    for (const auto &row : a)
        for (double v : row)
            total += std::abs(v);
    if (total == 0) {
        s.result = SolveResult::NoMatrix;
        return s;
    }
    const double thirdRow = platform::roundHalfEven(std::abs(a[2][0]) + std::abs(a[2][1]) + std::abs(a[2][2]));
    if (thirdRow == 0) {
        // Two variables, typed into the upper-left corner: only the first equation.
        s.twoVariables = true;
        if (a[0][0] == 0) {
            s.result = SolveResult::Faulty;
            return s;
        }
        const double x1 = -a[0][1] / a[0][0];
        const double sum = x1 + 1;
        if (sum == 0 || !std::isfinite(sum)) {
            s.result = SolveResult::Faulty;
            return s;
        }
        s.x = {cut4(x1 / sum), 0, cut4(1 / sum)};
        return s;
    }
    const double d = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (d == 0) {
        s.result = SolveResult::Faulty;
        return s;
    }
    const double x1 = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / d;
    const double x2 = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / d;
    const double sum = x1 + x2 + 1;
    if (sum == 0 || !std::isfinite(sum)) {
        s.result = SolveResult::Faulty;
        return s;
    }
    s.x = {cut4(x1 / sum), cut4(x2 / sum), cut4(1 / sum)};
    return s;
}

} // namespace markov_area

} // namespace experiments
