// The worked answers of the computation questions 12 to 15, each handed a question
// worked by hand, and the chapter's forms written without a coefficient 1.

#include "support/window_helpers.h"

#include "exams/answer_form.h"
#include "exams/chapter5/chapter5_answers.h"
#include "exams/chapter5/chapter5_window.h"
#include "exams/question_document.h"
#include "platform/form.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <vector>

using namespace exams;

namespace {

const QString FixtureKey = QStringLiteral("fixture");

template <class W> W *open(const typename W::Kind &question, int n)
{
    platform::unload<W>();
    return openWorkedAnswer<W>(question, AnswerOpener::chapter(FixtureKey, n));
}

QString shown(const AnswerForm *w) { return w->Working->toPlainText(); }

// A = P diag(2, -2, 3) P⁻¹ with P = (1, 0, 0 / 1, 1, 0 / 0, 1, 1): (2, 0, 0 / 4, -2, 0 /
// 5, -5, 3); x stands at `place`, y at `yPlace` (9 or 10) of B = diag(2, -2, 3).
kinds::SimilarityQuestion similarity(int place, int yPlace)
{
    kinds::SimilarityQuestion q;
    const char *entries[12] = {"2", "0", "0", "4", "-2", "0", "5", "-5", "3", "2", "-2", "3"};
    for (int i = 0; i < 12; ++i)
        q.LabT21202(i) = QString::fromLatin1(entries[i]);
    q.LabT12Jd(0) = q.LabT21202(place);
    q.LabT21202(place) = QStringLiteral("x");
    q.LabT12Jd(1) = q.LabT21202(yPlace);
    q.LabT21202(yPlace) = QStringLiteral("y");
    return q;
}

// The value of a side of the shown equations ("-5x - 6", "6x", "y + 1") at the letter's value.
long long valueOf(QString side, long long x, long long y)
{
    side.remove(QLatin1Char(' '));
    static const QRegularExpression term(QStringLiteral("([+-]?)(\\d*)([xy]?)"));
    long long sum = 0;
    for (auto it = term.globalMatch(side); it.hasNext();) {
        const auto m = it.next();
        if (m.capturedLength() == 0)
            continue;
        long long v = m.captured(2).isEmpty() ? 1 : m.captured(2).toLongLong();
        if (m.captured(3) == QLatin1String("x"))
            v *= x;
        else if (m.captured(3) == QLatin1String("y"))
            v *= y;
        sum += m.captured(1) == QLatin1String("-") ? -v : v;
    }
    return sum;
}

kinds::PositiveDefiniteQuestion positiveDefinite(std::initializer_list<const char *> entries)
{
    kinds::PositiveDefiniteQuestion q;
    int i = 0;
    for (const char *e : entries)
        q.LabT15Jd(i++) = QString::fromLatin1(e);
    return q;
}

// Question 14 drawn by script: set, three magnitudes, sign pattern and its place, each
// 1 to 3.
kinds::SymmetricMatrixQuestion symmetric(const std::vector<int> &draws)
{
    platform::RandomScript script;
    for (int v : draws)
        script.push((v - 1) / 3.0 + 0.1);
    return kinds::drawSymmetricMatrix();
}

class ComputationAnswers : public testsupport::WindowTest {};

} // namespace

// Question 8's worked answer sets 1/λ, |A|/λ and the fractional values φ(λᵢ) built up,
// the numerator over the denominator, never with a "/" on the line.
TEST_F(ComputationAnswers, Frm5T8BuildsUpEveryFraction)
{
    kinds::MatrixPolynomialQuestion m;
    m.LabT2802(0) = QStringLiteral("-3,2,4");
    m.LabT2802(2) = QStringLiteral("+2");
    m.LabT2802(4) = QStringLiteral("+5");
    m.LabT8Jd(0) = QStringLiteral("-1007/6");
    m.LabT8Jd(1) = QStringLiteral("-4/3");
    m.LabT8Jd(2) = QStringLiteral("19/2");
    m.LabT8Jd(3) = QStringLiteral("53/4");
    for (const char *mark : {"-1", "*", "3"}) {
        m.LabT2802(1) = QString::fromLatin1(mark);
        SCOPED_TRACE(mark);
        auto *w = open<Frm5T8>(m, 8);
        const QString text = shown(w);
        EXPECT_FALSE(text.contains(QLatin1Char('/'))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QStringLiteral("所以"))) << qPrintable(text);
        EXPECT_TRUE(w->Working->toHtml().contains(QStringLiteral("border-top"))) << qPrintable(w->Working->toHtml());
        // The fields stay the texts the scorer's key is read from.
        EXPECT_TRUE(w->shownFields().value(QStringLiteral("equation")).endsWith(QStringLiteral(" = -1007/6")));
    }
}

// Question 8's φ(λ) is written as a teacher writes it: a coefficient 1 of λ as its sign
// alone ("1/λ + λ + 3", never "+ 1λ"), a constant 1 as a digit.
TEST_F(ComputationAnswers, Frm5T8WritesACoefficientOneOfLambdaAsItsSignAlone)
{
    const struct {
        const char *mark, *coefficient, *constant, *function;
    } cases[] = {
        {"-1", "+1", "+3", "φ(λ) = 1/λ + λ + 3"},  {"-1", "+1", "-", "φ(λ) = 1/λ + λ - 1"},
        {"*", "+", "+", "φ(λ) = |A|/λ + λ + 1"},   {"*", "-", "-7", "φ(λ) = |A|/λ - λ - 7"},
        {"3", "+", "+2", "φ(λ) = λ³ + λ + 2"},     {"3", "-4", "+1", "φ(λ) = λ³ - 4λ + 1"},
        {"-1", "+2", "+5", "φ(λ) = 1/λ + 2λ + 5"},
    };
    for (const auto &c : cases) {
        kinds::MatrixPolynomialQuestion m;
        m.LabT2802(0) = QStringLiteral("-3,2,4");
        m.LabT2802(1) = QString::fromLatin1(c.mark);
        m.LabT2802(2) = QString::fromLatin1(c.coefficient);
        m.LabT2802(4) = QString::fromLatin1(c.constant);
        m.LabT8Jd(0) = QStringLiteral("1");
        SCOPED_TRACE(c.function);
        auto *w = open<Frm5T8>(m, 8);
        EXPECT_EQ(w->shownFields().value(QStringLiteral("function")), QString::fromUtf8(c.function));
    }
}

// Every drawn question 8 writes its φ(λ) without a digit 1 before λ and without two signs
// in a row.
TEST(Frm5T8Working, NoDrawnPaperWritesAUnitCoefficientOrTwoSigns)
{
    static const QRegularExpression unit(QStringLiteral("(^|[^\\w./|])1λ"));
    static const QRegularExpression signs(QStringLiteral("[-+−]\\s*[-+−]"));
    platform::seedRandom(808);
    int unitDraws = 0;
    for (int n = 0; n < 600; ++n) {
        const kinds::MatrixPolynomialQuestion q = kinds::drawMatrixPolynomial();
        const QString function = kinds::workedFields(q).value(QStringLiteral("function"));
        EXPECT_FALSE(function.contains(unit)) << qPrintable(function);
        EXPECT_FALSE(function.contains(signs)) << qPrintable(function);
        unitDraws += q.LabT2802(2) == QLatin1String("+1") ? 1 : 0;
    }
    EXPECT_GT(unitDraws, 0) << "no draw had the coefficient 1";
}

TEST_F(ComputationAnswers, Frm5T12ComparesTheCoefficientsOfBothCharacteristicPolynomials)
{
    struct Case {
        int place, yPlace;
        const char *polyA, *polyB, *eq1, *eq2, *eq3, *x, *y;
    };
    const Case cases[] = {
        // x at A(2,2), y for d1: the trace holds x.
        {4, 9, "-λ³ + (x + 5)λ² + (-5x - 6)λ + 6x", "-λ³ + (y + 1)λ² + (-y + 6)λ - 6y", "x + 5 = y + 1",
         "-5x - 6 = -y + 6", "6x = -6y", "x = -2", "y = 2"},
        // x at A(2,3) in place of a 0, y for d2: the trace is a number.
        {5, 10, "-λ³ + 3λ² + (-5x + 4)λ + 10x - 12", "-λ³ + (y + 5)λ² + (-5y - 6)λ + 6y", "3 = y + 5",
         "-5x + 4 = -5y - 6", "10x - 12 = 6y", "x = 0", "y = -2"},
    };
    for (const Case &c : cases) {
        auto *w = open<Frm5T12>(similarity(c.place, c.yPlace), 12);
        const auto &f = w->shownFields();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("第12题解答"));
        EXPECT_EQ(f.value(QStringLiteral("polyA")), QString::fromUtf8(c.polyA)) << c.place;
        EXPECT_EQ(f.value(QStringLiteral("polyB")), QString::fromUtf8(c.polyB)) << c.place;
        EXPECT_EQ(f.value(QStringLiteral("eq1")), QString::fromLatin1(c.eq1)) << c.place;
        EXPECT_EQ(f.value(QStringLiteral("eq2")), QString::fromLatin1(c.eq2)) << c.place;
        EXPECT_EQ(f.value(QStringLiteral("eq3")), QString::fromLatin1(c.eq3)) << c.place;
        EXPECT_EQ(f.value(QStringLiteral("solutionX")), QString::fromLatin1(c.x));
        EXPECT_EQ(f.value(QStringLiteral("solutionY")), QString::fromLatin1(c.y));
        EXPECT_EQ(f.value(QStringLiteral("D1")), QStringLiteral("2 - λ"));
        EXPECT_EQ(f.value(QStringLiteral("D%1").arg(c.place + 1)),
                  c.place == 4 ? QStringLiteral("x - λ") : QStringLiteral("x"));
        EXPECT_EQ(f.value(QStringLiteral("B%1").arg(c.yPlace == 9 ? 1 : 5)), QStringLiteral("y - λ"));
        EXPECT_EQ(f.value(QStringLiteral("B2")), QStringLiteral("0"));
        EXPECT_TRUE(shown(w).contains(QStringLiteral("比较它们对应次幂的系数")));
    }
}

// A zero coefficient of a characteristic polynomial is left out of its row, as in any
// combination written by hand; its equation below still reads 0 = y - 1.
TEST(Frm5T12Working, AZeroCoefficientIsLeftOutOfItsRowAndItsEquationReadsZero)
{
    // A = (1, 0, 0 / 0, 2, x / 0, 0, -3) and B = diag(y, 2, -3): the trace of A is 0.
    kinds::SimilarityQuestion q;
    const char *entries[12] = {"1", "0", "0", "0", "2", "x", "0", "0", "-3", "y", "2", "-3"};
    for (int i = 0; i < 12; ++i)
        q.LabT21202(i) = QString::fromLatin1(entries[i]);
    q.LabT12Jd(0) = QStringLiteral("0");
    q.LabT12Jd(1) = QStringLiteral("1");
    const auto f = kinds::workedFields(q);
    EXPECT_EQ(f.value(QStringLiteral("polyA")), QStringLiteral("-λ³ + 7λ - 6"));
    EXPECT_EQ(f.value(QStringLiteral("polyB")), QStringLiteral("-λ³ + (y - 1)λ² + (y + 6)λ - 6y"));
    EXPECT_EQ(f.value(QStringLiteral("eq1")), QStringLiteral("0 = y - 1"));
    EXPECT_EQ(f.value(QStringLiteral("eq3")), QStringLiteral("-6 = -6y"));
}

TEST(Frm5T12Working, TheKeysSatisfyTheShownEquationsOnDrawnPapers)
{
    platform::seedRandom(512);
    for (int n = 0; n < 300; ++n) {
        const kinds::SimilarityQuestion q = kinds::drawSimilarity();
        const auto f = kinds::workedFields(q);
        const long long x = q.LabT12Jd(0).toLongLong(), y = q.LabT12Jd(1).toLongLong();
        for (const char *eq : {"eq1", "eq2", "eq3"}) {
            const QStringList sides = f.value(QString::fromLatin1(eq)).split(QStringLiteral(" = "));
            ASSERT_EQ(sides.size(), 2);
            EXPECT_EQ(valueOf(sides[0], x, y), valueOf(sides[1], x, y))
                << eq << ' ' << f.value(QString::fromLatin1(eq)).toStdString();
            // No coefficient is written with its digit 1.
            EXPECT_FALSE(
                QRegularExpression(QStringLiteral("(^|[^0-9])1[xy]")).match(sides[0] + ' ' + sides[1]).hasMatch());
        }
    }
}

TEST_F(ComputationAnswers, Frm5T13SolvesForEachEigenvalueAndAssemblesP)
{
    // A = (2, 0, 0 / 3, -1, 0 / 4, -4, 3), λ = 2, -1, 3, P = (1, 0, 0 / 1, 1, 0 / 0, 1, 1).
    kinds::DiagonaliseQuestion q;
    const char *a[9] = {"2", "0", "0", "3", "-1", "0", "4", "-4", "3"};
    const char *key[12] = {"2", "-1", "3", "1", "0", "0", "1", "1", "0", "0", "1", "1"};
    for (int i = 0; i < 9; ++i)
        q.LabT21205(i + 1) = QString::fromLatin1(a[i]);
    for (int i = 0; i < 12; ++i)
        q.LabT13Jd(i) = QString::fromLatin1(key[i]);
    auto *w = open<Frm5T13>(q, 13);
    const auto &f = w->shownFields();
    const char *m1[9] = {"0", "0", "0", "3", "-3", "0", "4", "-4", "1"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(f.value(QStringLiteral("M1_%1").arg(i + 1)), QString::fromLatin1(m1[i])) << i;
        EXPECT_EQ(f.value(QStringLiteral("P%1").arg(i + 1)), QString::fromLatin1(key[3 + i])) << i;
    }
    EXPECT_EQ(f.value(QStringLiteral("p1")), QStringLiteral("(1, 1, 0)ᵀ"));
    EXPECT_EQ(f.value(QStringLiteral("p2")), QStringLiteral("(0, 1, 1)ᵀ"));
    EXPECT_EQ(f.value(QStringLiteral("p3")), QStringLiteral("(0, 0, 1)ᵀ"));
    EXPECT_EQ(f.value(QStringLiteral("lambda2")), QStringLiteral("-1"));
    EXPECT_EQ(f.value(QStringLiteral("B1")), QStringLiteral("2"));
    EXPECT_EQ(f.value(QStringLiteral("B5")), QStringLiteral("-1"));
    EXPECT_EQ(f.value(QStringLiteral("B9")), QStringLiteral("3"));
    EXPECT_EQ(f.value(QStringLiteral("B2")), QStringLiteral("0"));
    // A - λ2 E = A + E: its diagonal 3, 0, 4.
    EXPECT_EQ(f.value(QStringLiteral("M2_1")), QStringLiteral("3"));
    EXPECT_EQ(f.value(QStringLiteral("M2_5")), QStringLiteral("0"));
    EXPECT_EQ(f.value(QStringLiteral("M2_9")), QStringLiteral("4"));
    EXPECT_TRUE(shown(w).contains(QStringLiteral("第三步")));
}

TEST_F(ComputationAnswers, Frm5T14SaysWhyTheThirdEigenvectorIsOrthogonalForBothKindsOfEigenvalues)
{
    struct Case {
        std::vector<int> draws;
        const char *lambdas[3];
        const char *eq1, *eq2, *xi3;
        const char *repeated;
        const char *a[9];
    };
    const Case cases[] = {
        // Three different eigenvalues (the worked example: set 1, magnitudes 2, 1, 3, the
        // second negated).
        {{1, 2, 1, 3, 1, 2},
         {"18", "-9", "27"},
         "x + 2y + 2z = 0",
         "2x + y - 2z = 0",
         "(2, -2, 1)ᵀ",
         "",
         {"10", "-10", "14", "-10", "19", "4", "14", "4", "7"}},
        // λ3 = λ1: set 2, magnitudes 1, 2, 1, the second negated.
        {{2, 1, 2, 1, 1, 2},
         {"25", "-50", "25"},
         "4x + 3z = 0",
         "5y = 0",
         "(-3, 0, 4)ᵀ",
         "1",
         {"25", "0", "0", "0", "-50", "0", "0", "0", "25"}},
        // λ3 = λ2: set 3, magnitudes 1, 2, 2, the first negated.
        {{3, 1, 2, 2, 1, 1},
         {"-25", "50", "50"},
         "5x = 0",
         "3y + 4z = 0",
         "(0, -4, 3)ᵀ",
         "2",
         {"-25", "0", "0", "0", "50", "0", "0", "0", "50"}},
        // Three equal magnitudes all negated: the third becomes 0, λ1 = λ2 differ from it.
        {{1, 2, 2, 2, 3},
         {"-18", "-18", "0"},
         "x + 2y + 2z = 0",
         "2x + y - 2z = 0",
         "(2, -2, 1)ᵀ",
         "",
         {"-10", "-8", "4", "-8", "-10", "-4", "4", "-4", "-16"}},
    };
    for (const Case &c : cases) {
        const kinds::SymmetricMatrixQuestion q = symmetric(c.draws);
        auto *w = open<Frm5T14>(q, 14);
        const auto &f = w->shownFields();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(f.value(QStringLiteral("lambda%1").arg(k + 1)), QString::fromLatin1(c.lambdas[k])) << c.xi3;
        EXPECT_EQ(f.value(QStringLiteral("eq1")), QString::fromLatin1(c.eq1));
        EXPECT_EQ(f.value(QStringLiteral("eq2")), QString::fromLatin1(c.eq2));
        EXPECT_EQ(f.value(QStringLiteral("xi3")), QString::fromUtf8(c.xi3));
        EXPECT_EQ(f.value(QStringLiteral("repeated")), QString::fromLatin1(c.repeated));
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(f.value(QStringLiteral("M%1").arg(i + 1)), QString::fromLatin1(c.a[i])) << c.xi3 << ' ' << i;
            EXPECT_EQ(f.value(QStringLiteral("M%1").arg(i + 1)), q.LabT14Jd(12 + i));
            // Qᵀ is Q transposed, Λ holds the eigenvalues on its diagonal.
            EXPECT_EQ(f.value(QStringLiteral("T%1").arg(i + 1)), q.LabT14Jd(3 + 3 * (i % 3) + i / 3));
            EXPECT_EQ(f.value(QStringLiteral("L%1").arg(i + 1)), i % 4 == 0 ? q.LabT14Jd(i / 4) : QStringLiteral("0"));
        }
        const QString text = shown(w);
        if (*c.repeated) {
            EXPECT_TRUE(text.contains(QStringLiteral("二重特征值"))) << c.xi3;
            EXPECT_FALSE(text.contains(QStringLiteral("都不相等")));
            // The reason names the repeated eigenvalue: λ3 = λk, λ slanted from the mathematics
            // face as in the formulas around it.
            EXPECT_TRUE(text.contains(QStringLiteral("\U0001D7063 = \U0001D706") + QString::fromLatin1(c.repeated)))
                << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("λ"))) << text.toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("都不相等"))) << c.xi3;
            EXPECT_FALSE(text.contains(QStringLiteral("二重特征值")));
        }
    }
}

TEST(Frm5T14Working, TheThirdEigenvectorIsOrthogonalToTheGivenOnesOnDrawnPapers)
{
    platform::seedRandom(514);
    int repeated = 0;
    for (int n = 0; n < 300; ++n) {
        const kinds::SymmetricMatrixQuestion q = kinds::drawSymmetricMatrix();
        const auto f = kinds::workedFields(q);
        QString xi3 = f.value(QStringLiteral("xi3"));
        xi3.remove(QStringLiteral("(")).remove(QStringLiteral(")ᵀ"));
        const QStringList third = xi3.split(QStringLiteral(", "));
        ASSERT_EQ(third.size(), 3);
        for (int k = 0; k < 2; ++k) {
            long long dot = 0;
            for (int j = 0; j < 3; ++j)
                dot += q.LabT21401(10 + 3 * k + j).toLongLong() * third[j].toLongLong();
            EXPECT_EQ(dot, 0);
        }
        const bool same = q.LabT14Jd(2) == q.LabT14Jd(0) || q.LabT14Jd(2) == q.LabT14Jd(1);
        EXPECT_EQ(f.value(QStringLiteral("repeated")).isEmpty(), !same);
        repeated += same ? 1 : 0;
    }
    // About 3 papers in 10 repeat an eigenvalue in λ3.
    EXPECT_GT(repeated, 40);
    EXPECT_LT(repeated, 140);
}

TEST_F(ComputationAnswers, Frm5T15WorksTheRangeByLeadingMinors)
{
    struct Case {
        kinds::PositiveDefiniteQuestion question;
        const char *minor2, *range2, *minor3, *range3, *range, *key;
    };
    const Case cases[] = {
        {positiveDefinite({"6", "a", "-1", "a", "6", "1", "-1", "1", "1"}), "-a² + 36", "-6 < a < 6", "-a² - 2a + 24",
         "-6 < a < 4", "-6 < a < 4", "-6<a<4"},
        // The upper bound keeps the second minor's 6.
        {positiveDefinite({"9", "a", "6", "a", "4", "4", "6", "4", "14"}), "-a² + 36", "-6 < a < 6",
         "-14a² + 48a + 216", "-18/7 < a < 6", "-18/7 < a < 6", "-18/7<a<6"},
        // A third minor without a constant term.
        {positiveDefinite({"5", "a", "-3", "a", "5", "-4", "-3", "-4", "5"}), "-a² + 25", "-5 < a < 5", "-5a² + 24a",
         "0 < a < 24/5", "0 < a < 24/5", "0<a<24/5"},
        // The smaller root equals the second minor's lower bound.
        {positiveDefinite({"8", "a", "8", "a", "2", "-4", "8", "-4", "12"}), "-a² + 16", "-4 < a < 4",
         "-12a² - 64a - 64", "-4 < a < -4/3", "-4 < a < -4/3", "-4<a<-4/3"},
    };
    for (const Case &c : cases) {
        auto *w = open<Frm5T15>(c.question, 15);
        const auto &f = w->shownFields();
        EXPECT_EQ(f.value(QStringLiteral("minor2")), QString::fromUtf8(c.minor2)) << c.key;
        EXPECT_EQ(f.value(QStringLiteral("range2")), QString::fromLatin1(c.range2)) << c.key;
        EXPECT_EQ(f.value(QStringLiteral("minor3")), QString::fromUtf8(c.minor3)) << c.key;
        EXPECT_EQ(f.value(QStringLiteral("range3")), QString::fromLatin1(c.range3)) << c.key;
        EXPECT_EQ(f.value(QStringLiteral("range")), QString::fromLatin1(c.range)) << c.key;
        // The key it shows is the one the scorer compares with.
        EXPECT_EQ(f.value(QStringLiteral("key")), QString::fromLatin1(c.key));
        EXPECT_EQ(c.question.key(), QString::fromLatin1(c.key));
        EXPECT_EQ(f.value(QStringLiteral("S2")), QStringLiteral("a"));
        EXPECT_TRUE(shown(w).contains(QStringLiteral("霍尔维茨定理")));
        EXPECT_TRUE(shown(w).contains(QStringLiteral("从而二次型正定")));
    }
    // A leading coefficient of ±1 is written without its digit.
    const auto f = kinds::workedFields(positiveDefinite({"6", "a", "-1", "a", "6", "1", "-1", "1", "1"}));
    EXPECT_FALSE(f.value(QStringLiteral("minor3")).contains(QStringLiteral("1a")));
}

TEST_F(ComputationAnswers, Frm5T15WithoutADrawnPaperSaysSo)
{
    auto *w = open<Frm5T15>(kinds::PositiveDefiniteQuestion{}, 15);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(shown(w).trimmed(), QStringLiteral("尚未生成试卷"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("key")), QString());
}

TEST_F(ComputationAnswers, TheComprehensivePaperOpensThemUnderItsNumber)
{
    auto *w = openWorkedAnswer<Frm5T12>(similarity(4, 9), AnswerOpener::comprehensive(QStringLiteral("zonghe"), 13));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("综合测试题第13题解答"));
    EXPECT_EQ(w->shownFields().value(QStringLiteral("solutionX")), QStringLiteral("x = -2"));
}

// Question 10's form (and question 9's) writes a coefficient of ±1 as its sign alone.
TEST(Chapter5Forms, ACoefficientOfOneShowsNoDigit)
{
    Chapter5Paper paper;
    kinds::RankTwoFormQuestion &q10 = paper;
    q10.LabT2902(31) = QStringLiteral("-1");
    q10.LabT2902(27) = QStringLiteral("+1");
    q10.LabT2902(24) = QStringLiteral(" + c");
    q10.LabT2902(21) = QStringLiteral("+8");
    q10.LabT2902(19) = QStringLiteral("-4");
    q10.LabT2902(17) = QStringLiteral("+4");
    kinds::QuadraticMatrixQuestion &q9 = paper;
    q9.LabT2902(0) = QStringLiteral("");
    q9.LabT2902(3) = QStringLiteral("-");
    q9.LabT2902(6) = QStringLiteral("+3");
    q9.LabT2902(9) = QStringLiteral("+");
    q9.LabT2902(11) = QStringLiteral("-2");
    q9.LabT2902(13) = QStringLiteral("+1");
    const auto fields = chapter5DocumentFields(paper);
    auto plain = [&](const char *name) {
        return QTextDocumentFragment::fromHtml(fields.value(QString::fromLatin1(name))).toPlainText();
    };
    const QString minus = QString(QChar(0x2212));
    EXPECT_EQ(plain("form10"), minus + QStringLiteral("x2 + y2 + cz2 + 8xy ") + minus + QStringLiteral(" 4xz + 4yz"));
    EXPECT_EQ(plain("form9"),
              QStringLiteral("x2 ") + minus + QStringLiteral(" y2 + 3z2 + xy ") + minus + QStringLiteral(" 2xz + yz"));
    // The generator's own case: d1 = 3, d2 = -1 gives a11 = -1.
    q10.LabT2902(31) = QStringLiteral("-1");
    EXPECT_FALSE(plain("form10").contains(QStringLiteral("1x")));
}
