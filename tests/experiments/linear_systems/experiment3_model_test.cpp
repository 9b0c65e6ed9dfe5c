#include "experiments/linear_systems/experiment3_model.h"

#include "arith/fraction.h"
#include "arith/matrix.h"
#include "support/shown_spellings.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace experiments;

namespace {

std::array<QString, 9> texts(const std::array<int, 9> &flows)
{
    std::array<QString, 9> t;
    for (int i = 0; i < 9; ++i)
        t[i] = QString::number(flows[i]);
    return t;
}

// The right unknowns, basis and particular solution of the network whose typed matrix
// reduces to `reducedKey`.
void typeRightSolution(NetworkAnswers &a, const NetworkMatrix &reducedKey)
{
    for (int j = 0; j < 5; ++j)
        a.x[j] = reducedKey[8 * j + 7];
    a.x[5] = a.x[6] = QStringLiteral("0");
    const int first[7] = {-1, 0, 1, 1, 0, -1, 0};
    for (int i = 0; i < 7; ++i) {
        a.solution[0][i] = QString::number(first[i]);
        a.solution[1][i] = QString::number(KeyBasis()[1][i]);
        a.solution[2][i] = i < 5 ? reducedKey[8 * i + 7] : QStringLiteral("0");
    }
}

double value(const QString &fraction)
{
    const std::string s = fraction.toStdString();
    return double(arith::FracNum(s)) / double(arith::FracDen(s));
}

// The diet document's data give the keys the scoring uses.
TEST(Experiment3Model, TheDietDataGiveTheKeys)
{
    auto solve = [](int fat) {
        auto m = arith::FracMatrix::oneBased(3, 4);
        const int rows[3][4] = {{36, 51, 13, 33}, {52, 34, 74, 45}, {0, 7, 1, fat}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                m(i + 1, j + 1) = std::to_string(rows[i][j]);
        arith::FracRref(m, 3, 4);
        std::array<double, 3> x{};
        for (int i = 0; i < 3; ++i)
            x[i] = std::round(value(QString::fromStdString(m(i + 1, 4))) * 1000) / 1000;
        return x;
    };
    EXPECT_EQ(solve(3), (std::array<double, 3>{0.272, 0.395, 0.235}));
    EXPECT_EQ(solve(5)[0], -0.162);
    QFile document(QStringLiteral(":/content/experiments/frmfangchengzu/diet.html"));
    if (document.open(QIODevice::ReadOnly)) {
        const QString html = QString::fromUtf8(document.readAll());
        for (const char *row :
             {"<td>36</td><td>51</td><td>13</td><td>33</td>", "<td>52</td><td>34</td><td>74</td><td>45</td>",
              "<td>0</td><td>7</td><td>1</td><td>3</td>"})
            EXPECT_TRUE(html.contains(QString::fromLatin1(row))) << row;
    }
}

TEST(Experiment3Model, TheNetworkMatrixAndItsReducedForm)
{
    const std::array<int, 9> flows{300, 200, 250, 400, 350, 300, 150, 100, 150};
    const NetworkMatrix m = networkMatrix(texts(flows));
    EXPECT_EQ(m[7], QStringLiteral("700"));
    EXPECT_EQ(m[15], QStringLiteral("200"));
    EXPECT_EQ(m[23], QStringLiteral("100"));
    EXPECT_EQ(m[31], QStringLiteral("400"));
    EXPECT_EQ(m[39], QStringLiteral("0"));
    EXPECT_EQ(m[47], QStringLiteral("0"));
    EXPECT_EQ(m[8], QStringLiteral("1"));
    EXPECT_EQ(m[9], QStringLiteral("-1"));
    // Row 2's column 8 keeps the typed text.
    auto typed = texts(flows);
    typed[1] = QStringLiteral(" 200 ");
    EXPECT_EQ(networkMatrix(typed)[15], QStringLiteral(" 200 "));
    // All flows 100: 400 in against 500 out, no solution.
    std::array<int, 9> hundred;
    hundred.fill(100);
    EXPECT_FALSE(flowsBalance(texts(hundred)));
    const NetworkMatrix r = reduced(networkMatrix(texts(hundred)));
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(r[40 + j], QStringLiteral("0"));
    EXPECT_EQ(r[47], QStringLiteral("1"));
}

// Over 10,000 draws the key matrix reduces to leading ones in x1 … x5, x6 and x7 free
// with the fixed basis, and a last row that is zero exactly when the flows balance.
TEST(Experiment3Model, EveryKeyMatrixReducesAsTheTaskSays)
{
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> uniform(0, 1);
    const RandomSource rnd = [&] { return uniform(engine); };
    int balanced = 0;
    for (int draw = 0; draw < 10000; ++draw) {
        std::array<int, 9> flows = drawFlows(rnd);
        for (int f : flows)
            ASSERT_TRUE(f >= 100 && f <= 550 && f % 50 == 0);
        // Every fourth draw is corrected into balance through r8.
        if (draw % 4 == 0)
            flows[8] = flows[0] + flows[2] + flows[3] + flows[6] - flows[1] - flows[4] - flows[5] - flows[7];
        const auto t = texts(flows);
        const NetworkMatrix r = reduced(networkMatrix(t));
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                ASSERT_EQ(r[8 * i + j], i == j ? QStringLiteral("1") : QStringLiteral("0"));
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(value(r[8 * i + 5]), -KeyBasis()[0][i]) << draw;
            ASSERT_EQ(value(r[8 * i + 6]), -KeyBasis()[1][i]) << draw;
        }
        const bool balance = flowsBalance(t);
        ASSERT_EQ(r[47] == QStringLiteral("0"), balance);
        if (!balance)
            continue;
        ++balanced;
        // The particular solution (c1 … c5, 0, 0) balances every crossing.
        NetworkAnswers a;
        a.flows = t;
        for (int j = 0; j < 5; ++j)
            a.x[j] = r[8 * j + 7];
        a.x[5] = a.x[6] = QStringLiteral("0");
        a.matrix = networkMatrix(t);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 7; ++i)
                a.solution[c][i] = QString::number(KeyBasis()[c][i]);
        for (int i = 0; i < 7; ++i)
            a.solution[2][i] = i < 5 ? r[8 * i + 7] : QStringLiteral("0");
        const NetworkMarks marks = scoreNetwork(a);
        ASSERT_TRUE(marks.crossings && marks.matrix && marks.basis && marks.particular) << draw;
        ASSERT_EQ(marks.points, 80);
    }
    EXPECT_GE(balanced, 2500);
}

TEST(Experiment3Model, CorrectionsAreCountedByValue)
{
    const std::array<int, 9> generated{250, 100, 100, 100, 100, 100, 100, 100, 100};
    auto t = texts(generated);
    EXPECT_EQ(correctionCount(t, generated), 0);
    t[0] = QStringLiteral("0250");
    EXPECT_EQ(correctionCount(t, generated), 0);
    t[0] = QStringLiteral("250.0");
    EXPECT_EQ(correctionCount(t, generated), 0);
    t[1] = QString();
    EXPECT_EQ(correctionCount(t, generated), 1);
    // A flow is read as a cell: "200/2" is 100, no correction (once 200); "100x" is no
    // number, so a correction (once 100, none).
    t[1] = QStringLiteral("200/2");
    EXPECT_EQ(correctionCount(t, generated), 0);
    t[1] = QStringLiteral("100x");
    EXPECT_EQ(correctionCount(t, generated), 1);
}

TEST(Experiment3Model, RecordedFlowsAreReadAsCells)
{
    const std::array<int, 9> flows{300, 200, 250, 400, 350, 300, 150, 100, 150};
    auto t = texts(flows);
    // A corrected flow of 801/2 makes column 8 of row 1 1601/2 exactly (once 1201, from 801).
    t[0] = QStringLiteral("801/2");
    EXPECT_EQ(networkMatrix(t)[7], QStringLiteral("1601/2"));
    EXPECT_FALSE(flowsBalance(t));
    // Row 2 keeps a whole or fractional text as typed, and writes a decimal as its fraction.
    t = texts(flows);
    t[1] = QStringLiteral("400/2");
    EXPECT_EQ(networkMatrix(t)[15], QStringLiteral("400/2"));
    EXPECT_TRUE(flowsBalance(t));
    t[1] = QStringLiteral("200.5");
    EXPECT_EQ(networkMatrix(t)[15], QStringLiteral("401/2"));
    // Balances are decided exactly: 0.1 + 0.2 in is 0.3 out (not so in binary doubles).
    EXPECT_TRUE(flowsBalance({"0.1", "0.3", "0.2", "0", "0", "0", "0", "0", "0"}));
    // A flow that is no number has no value: the key cannot be met, and it is named.
    t = texts(flows);
    EXPECT_EQ(unreadableCell(t), -1);
    t[2] = QStringLiteral("25o");
    EXPECT_EQ(unreadableCell(t), 2);
    EXPECT_EQ(flowRefusal(2), QStringLiteral("记录的流量 r2 不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(networkMatrix(t)[23], QStringLiteral("9E99"));
    EXPECT_FALSE(flowsBalance(t));
    t[2] = QString(); // an empty flow is 0
    EXPECT_EQ(unreadableCell(t), -1);
    EXPECT_EQ(networkMatrix(t)[23], QStringLiteral("350"));
}

TEST(Experiment3Model, DietScoring)
{
    DietAnswers a{QStringLiteral("1"),
                  QStringLiteral("0.2720"),
                  QStringLiteral(".395"),
                  QStringLiteral("0.235"),
                  QStringLiteral("0"),
                  QStringLiteral("因为脱脂牛奶的用量为负数，所以不行"),
                  QStringLiteral("增加食物种类，增加食物品种")};
    DietMarks m = scoreDiet(a);
    EXPECT_EQ(m.points, 20);
    EXPECT_TRUE(m.secondTaskImpossible);
    a.milk = QStringLiteral("0.27");
    a.reason = QStringLiteral("x1=-0.162<0");
    EXPECT_EQ(scoreDiet(a).points, 18);
    EXPECT_TRUE(scoreDiet(a).reason);
    a.exists2 = QString(); // empty: nothing itself, the rest still scored
    m = scoreDiet(a);
    EXPECT_FALSE(m.exists2);
    EXPECT_TRUE(m.reason);
    EXPECT_TRUE(m.secondTaskImpossible);
    EXPECT_EQ(m.points, 16);
    a.exists2 = QStringLiteral("1");
    m = scoreDiet(a);
    EXPECT_FALSE(m.reason);
    EXPECT_FALSE(m.secondTaskImpossible);
    EXPECT_EQ(m.points, 8);
    a.exists1 = QStringLiteral("abc");
    EXPECT_FALSE(scoreDiet(a).exists1);
}

// A number no double holds is no number: "1e-400" is not 0 and "1e400" not a huge value.
TEST(Experiment3Model, ANumberNoBoxCanHoldIsWrong)
{
    DietAnswers a{QStringLiteral("1"),           QStringLiteral("0.272"), QStringLiteral("0.395"),
                  QStringLiteral("0.235"),       QStringLiteral("0"),     QStringLiteral("脱脂牛奶的用量为负数"),
                  QStringLiteral("增加食物种类")};
    EXPECT_TRUE(scoreDiet(a).exists2);
    for (const char *unheld : {"1e-400", "-1e-400", "1e400", " 1E-999 "}) {
        a.exists2 = QString::fromLatin1(unheld);
        EXPECT_FALSE(scoreDiet(a).exists2) << unheld;
    }
    for (const char *held : {"0e-400", "0.0", "-0", "0abc"}) {
        a.exists2 = QString::fromLatin1(held);
        EXPECT_TRUE(scoreDiet(a).exists2) << held;
    }
    // A key of 1 is not met by a number too large to hold either.
    a.exists1 = QStringLiteral("1e400");
    EXPECT_FALSE(scoreDiet(a).exists1);
}

TEST(Experiment3Model, TheHintsQuoteAPhraseTheBoxesAccept)
{
    // The example each hint quotes scores, so a student who follows it is right.
    auto quoted = [](const QString &hint) {
        const qsizetype open = hint.indexOf(QChar(0x201C)), close = hint.indexOf(QChar(0x201D));
        return hint.mid(open + 1, close - open - 1);
    };
    DietAnswers a;
    a.exists2 = QStringLiteral("0");
    a.reason = quoted(reasonHint());
    a.solution = quoted(solutionHint());
    EXPECT_FALSE(a.reason.isEmpty());
    EXPECT_FALSE(a.solution.isEmpty());
    const DietMarks m = scoreDiet(a);
    EXPECT_TRUE(m.reason);
    EXPECT_TRUE(m.solution);
    // And the hints name what is looked for: a negative amount, a remedy.
    EXPECT_TRUE(reasonHint().contains(QStringLiteral("负数")));
    EXPECT_TRUE(PhraseList().mid(17).contains(a.solution));
}

TEST(Experiment3Model, NetworkScoring)
{
    const std::array<int, 9> flows{300, 200, 250, 400, 350, 300, 150, 100, 150};
    NetworkAnswers a;
    a.flows = texts(flows);
    ASSERT_TRUE(flowsBalance(a.flows));
    const NetworkMatrix key = networkMatrix(a.flows);
    // Rows in another order, one row doubled.
    const int order[6] = {5, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 8; ++j)
            a.matrix[8 * i + j] = key[8 * order[i] + j];
    for (int j = 0; j < 8; ++j)
        a.matrix[j] = QString::number(2 * a.matrix[j].toInt());
    typeRightSolution(a, reduced(key));
    a.solution[1][1] = QStringLiteral("1.4");
    NetworkMarks m = scoreNetwork(a);
    EXPECT_TRUE(m.crossings);
    EXPECT_TRUE(m.matrix);
    EXPECT_TRUE(m.basis);
    EXPECT_TRUE(m.particular);
    EXPECT_EQ(m.points, 80);

    // Swapped basis vectors: no basis points, the particular solution still counts.
    std::swap(a.solution[0], a.solution[1]);
    m = scoreNetwork(a);
    EXPECT_FALSE(m.basis);
    EXPECT_TRUE(m.particular);
    std::swap(a.solution[0], a.solution[1]);
    a.solution[0][0] = QStringLiteral("2");
    EXPECT_FALSE(scoreNetwork(a).basis);
    a.solution[0][0] = QString();
    EXPECT_FALSE(scoreNetwork(a).basis);

    // One crossing off: none of the 30 points.
    a.x[0] = QString::number(a.x[0].toInt() + 1);
    EXPECT_FALSE(scoreNetwork(a).crossings);
    // An empty matrix box is never right.
    a.matrix[0] = QString();
    EXPECT_FALSE(scoreNetwork(a).matrix);

    // Unsolvable flows: the particular solution scores nothing, whatever is typed.
    NetworkAnswers u = a;
    u.flows[0] = QStringLiteral("100");
    ASSERT_FALSE(flowsBalance(u.flows));
    const NetworkMatrix ru = reduced(networkMatrix(u.flows));
    for (int i = 0; i < 7; ++i)
        u.solution[2][i] = i < 6 ? QString::number(value(ru[8 * i + 7])) : QStringLiteral("0");
    EXPECT_FALSE(scoreNetwork(u).particular);
    // A matrix typed with the generated flows after a correction into balance earns nothing.
    NetworkAnswers c;
    c.flows = texts({100, 100, 100, 100, 100, 100, 100, 100, 100});
    c.matrix = networkMatrix(c.flows);
    c.flows[8] = QStringLiteral("0");
    EXPECT_FALSE(scoreNetwork(c).matrix);
}

// Every box is read as it shows: the right answers of both tasks pasted with carriage
// returns, line feeds, tabs or full-width blanks around them score as typed; the matrix
// cells are still compared by their reduced form, the reasons by the phrases they hold.
TEST(Experiment3Model, EveryBoxIsReadAsItShows)
{
    const DietAnswers diet{QStringLiteral("1"),           QStringLiteral("0.272"),
                           QStringLiteral("0.395"),       QStringLiteral("0.235"),
                           QStringLiteral("0"),           QStringLiteral("脱脂牛奶的用量为负数"),
                           QStringLiteral("增加食物种类")};
    ASSERT_EQ(scoreDiet(diet).points, 20);

    NetworkAnswers network;
    network.flows = texts({300, 200, 250, 400, 350, 300, 150, 100, 150});
    const NetworkMatrix key = networkMatrix(network.flows);
    network.matrix = key;
    for (int j = 0; j < 8; ++j) // a row doubled: the cells are compared by the reduced form
        network.matrix[j] = QString::number(2 * key[j].toInt());
    typeRightSolution(network, reduced(key));
    ASSERT_EQ(scoreNetwork(network).points, 80);

    for (const auto &[name, spelling] : testsupport::shownSpellings(QStringLiteral("%1"))) {
        auto shown = [&](const QString &text) { return spelling.arg(text); };
        const DietAnswers d{shown(diet.exists1), shown(diet.milk),   shown(diet.soy),     shown(diet.whey),
                            shown(diet.exists2), shown(diet.reason), shown(diet.solution)};
        EXPECT_EQ(scoreDiet(d).points, 20) << name;
        NetworkAnswers n = network;
        for (QString &t : n.flows)
            t = shown(t);
        for (QString &t : n.x)
            t = shown(t);
        for (QString &t : n.matrix)
            t = shown(t);
        for (auto &column : n.solution)
            for (QString &t : column)
                t = shown(t);
        const NetworkMarks m = scoreNetwork(n);
        EXPECT_TRUE(m.crossings && m.matrix && m.basis && m.particular) << name;
        EXPECT_EQ(m.points, 80) << name;
    }
    for (const auto &[name, text] : testsupport::emptySpellings()) {
        NetworkAnswers n = network;
        n.matrix[9] = text;
        EXPECT_FALSE(scoreNetwork(n).matrix) << name;
        DietAnswers d = diet;
        d.reason = text;
        EXPECT_FALSE(scoreDiet(d).reason) << name;
    }
}

} // namespace
