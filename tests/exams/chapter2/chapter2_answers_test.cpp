/*
 * Checks the worked-answer windows of chapter 2 in two ways. The first tests fill a window
 * directly with a question made by hand and compare its labels with values worked out in the test.
 * The later ones draw whole papers in the paper window, open the answers from it and compare them
 * with the paper's keys. Both read labels through text(), which turns the typeset signs back into
 * typed ones, so the expected strings stay plain. Labels are addressed by index, so renumbering a
 * window's labels breaks its tests.
 */
#include "support/window_helpers.h"

#include "data/shared_state.h"
#include "exams/chapter2/answers/question1.h"
#include "exams/chapter2/answers/question10.h"
#include "exams/chapter2/answers/question11.h"
#include "exams/chapter2/answers/question12.h"
#include "exams/chapter2/answers/question13.h"
#include "exams/chapter2/answers/question14.h"
#include "exams/chapter2/answers/question15.h"
#include "exams/chapter2/answers/question2.h"
#include "exams/chapter2/answers/question3.h"
#include "exams/chapter2/answers/question4.h"
#include "exams/chapter2/answers/question5.h"
#include "exams/chapter2/answers/question6.h"
#include "exams/chapter2/answers/question7.h"
#include "exams/chapter2/answers/question8.h"
#include "exams/chapter2/answers/question9.h"
#include "exams/chapter2/chapter2_openers.h"
#include "exams/chapter2/chapter2_window.h"
#include "exams/question_document.h"
#include "platform/document_view.h"
#include "platform/form.h"
#include "platform/random.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <random>

using namespace exams;

namespace {

// What a label shows, as the student reads it.
QString shownText(const QLabel *label)
{
    // Plain text is taken as it stands, because parsing it as HTML could swallow a character such
    // as "<". Other formats are stripped of their markup first.
    return label->textFormat() == Qt::PlainText ? label->text()
                                                : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

// What a label shows, read back in the paper's typed forms ("-" for the minus sign,
// "*" for the times sign), blanks collapsed as a label shows them.
QString text(const QLabel *label)
{
    // simplified() also trims both ends, so an expected " =  0" and a label reading "= 0" compare
    // as equal once typed() has treated the first in the same way. Differences in spacing alone
    // are therefore not caught by this helper.
    return shownText(label)
        .replace(QChar(0x2212), QLatin1Char('-'))
        .replace(QChar(0xd7), QLatin1Char('*'))
        .simplified();
}

// An expected text in the same form.
QString typed(const QString &expected) { return expected.simplified(); }

// The gap in twips between the right edge of one label and the left edge of the next.
double gapTwips(const QWidget *before, const QWidget *after)
{
    // The right edge is x plus width. The result is positive while the labels stand apart and
    // negative when they overlap. Callers allow 15 twips either way, one pixel at 96 dots to the
    // inch.
    return platform::pixelsToTwips(after->x() - (before->x() + before->width()));
}

template <class T> QString captionOf()
{
    // The title is copied before unload() takes the window away, and settle() then lets the
    // pending events run, so no window is left over for the next caption or the next test.
    QString title = platform::load<T>()->windowTitle();
    platform::unload<T>();
    testsupport::settle();
    return title;
}

TEST(AnswerWindows, CaptionsNameTheirQuestion)
{
    // A braced list is evaluated from left to right, so the windows are opened and closed one
    // after another, in question order.
    const QStringList titles = {captionOf<Frm2T1>(),  captionOf<Frm2T2>(),  captionOf<Frm2T3>(),  captionOf<Frm2T4>(),
                                captionOf<Frm2t5>(),  captionOf<Frm2T6>(),  captionOf<Frm2T7>(),  captionOf<Frm2T8>(),
                                captionOf<Frm2T9>(),  captionOf<Frm2T10>(), captionOf<Frm2T11>(), captionOf<Frm2T12>(),
                                captionOf<Frm2T13>(), captionOf<Frm2T14>(), captionOf<Frm2T15>()};
    for (int n = 1; n <= 15; ++n)
        EXPECT_EQ(titles[n - 1], QStringLiteral("第%1题解答").arg(n));
}

TEST(AnswerWindows, ComprehensiveCaptionTakesTheNumberWithoutItsStop)
{
    // Blanks around the number and the stop after it are both dropped: "12." and " 7. " give 12
    // and 7.
    EXPECT_EQ(AnswerForm::comprehensiveCaption(QStringLiteral("12.")), QStringLiteral("综合测试题第12题解答"));
    EXPECT_EQ(AnswerForm::comprehensiveCaption(QStringLiteral(" 7. ")), QStringLiteral("综合测试题第7题解答"));
}

TEST(Frm2T1Test, SaysWhetherTheExpressionIsDefined)
{
    // The four texts of fill() are the two sizes, the expression and the key. A 2 by 3 matrix
    // times a 3 by 4 one is defined because the inner sizes agree; 2 by 3 plus 3 by 2 is not, as a
    // sum needs equal sizes.
    struct Case {
        const char *a, *b, *expression, *key, *sentence;
    } cases[] = {
        {"2 * 3", "3 * 4", "A B", "1", "，故 A B 有意义."},
        {"2 * 3", "3 * 2", "A + B", "0", "，故 A + B 无意义."},
    };
    for (const Case &c : cases) {
        Frm2T1 w;
        w.fill({QString::fromUtf8(c.a), QString::fromUtf8(c.b), QString::fromUtf8(c.expression),
                QString::fromUtf8(c.key)});
        EXPECT_EQ(text(w.Label1(5)), typed(QString::fromUtf8(c.a)));
        EXPECT_EQ(text(w.Label1(7)), typed(QString::fromUtf8(c.b)));
        EXPECT_EQ(text(w.Label1(8)), typed(QString::fromUtf8(c.sentence)));
    }
}

TEST(Frm2T2Test, TheDeterminantDecidesTheVerdict)
{
    // The determinants are 2·2 − 4·1 = 0, −3·2 − 5·1 = −11 and 3·2 − 0·0 = 6. Zero makes A
    // singular and the statement incorrect; any sign of a nonzero value makes it correct.
    struct Case {
        const char *entries[4];
        const char *determinant, *reason, *verdict;
    } cases[] = {
        {{"2", "4", "1", "2"}, " =  0", "，故 A 不可逆.", "不正确."},
        {{"-3", "5", "1", "2"}, " = -11", "，故 A 可逆.", "正确."},
        {{"3", "0", "0", "2"}, " =  6", "，故 A 可逆.", "正确."},
    };
    for (const Case &c : cases) {
        Frm2T2 w;
        kinds::ZeroProductQuestion q;
        q.LabT2202 = QString::fromUtf8(c.entries[0]);
        q.LabT2203 = QString::fromUtf8(c.entries[1]);
        q.LabT2204 = QString::fromUtf8(c.entries[2]);
        q.LabT2205 = QString::fromUtf8(c.entries[3]);
        // A key that is neither 0 nor 1 shows that the verdict comes from the four entries and not
        // from the stored answer.
        q.LabT2Jd = QStringLiteral("9"); // never read
        w.fill(q);
        // The entries stand twice in the window, as items 0 to 3 and again as 4 to 7, and both
        // copies must be filled.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(w.Label2(i)), typed(QString::fromUtf8(c.entries[i])));
            EXPECT_EQ(text(w.Label2(i + 4)), typed(QString::fromUtf8(c.entries[i])));
        }
        EXPECT_EQ(text(w.Label1(4)), typed(QString::fromUtf8(c.determinant)));
        EXPECT_EQ(text(w.Label1(5)), typed(QString::fromUtf8(c.reason)));
        EXPECT_EQ(text(w.Label1(7)), typed(QString::fromUtf8(c.verdict)));
    }
}

TEST(TrueFalseAnswers, VerdictsFollowTheKey)
{
    for (const char *key : {"1", "0"}) {
        // For each window the key alone chooses between the two sentences, so both values are
        // tried.
        const bool right = QLatin1String(key) == QLatin1String("1");
        Frm2T3 w3;
        kinds::ProductRuleQuestion q3;
        q3.LabT3Jd = QLatin1String(key);
        w3.fill(q3);
        EXPECT_EQ(text(w3.Label1(10)), typed(right ? QStringLiteral("正确.") : QStringLiteral("不正确.")));

        Frm2T4 w4;
        // The sizes are chosen to suit the key: square matrices have determinants of their own,
        // while for a 2 by 3 and a 3 by 2 matrix |A| and |B| do not exist even though the product
        // is square.
        w4.fill({right ? QStringLiteral("3*3") : QStringLiteral("2*3"),
                 right ? QStringLiteral("3*3") : QStringLiteral("3*2"), QLatin1String(key)});
        EXPECT_EQ(text(w4.Label1(5)), typed(right ? QStringLiteral("3*3 矩阵，") : QStringLiteral("2*3 矩阵，")));
        EXPECT_EQ(text(w4.Label1(7)), typed(right ? QStringLiteral("3*3 矩阵，") : QStringLiteral("3*2 矩阵，")));
        EXPECT_EQ(text(w4.Label1(9)), right ? QStringLiteral("且 |A|、|B| 也都有意义，故结论")
                                            : QStringLiteral("但 |A|、|B| 都没意义，故结论"));
        EXPECT_EQ(text(w4.Label1(10)), typed(right ? QStringLiteral("正确.") : QStringLiteral("不正确.")));
    }
    // Question 5 turns on the parity of the order: 2 is even and gives "不正确", 77 is odd and gives
    // "正确".
    struct Case {
        const char *order, *key, *parity, *verdict;
    } cases[] = {{" 2", "0", "，是偶数，故结论", "不正确."}, {" 77", "1", "，是奇数，故结论", "正确."}};
    for (const Case &c : cases) {
        Frm2t5 w;
        w.fill({QString::fromUtf8(c.order), QString::fromUtf8(c.key)});
        EXPECT_EQ(text(w.Label1(21)), typed(QString::fromUtf8(c.order)));
        EXPECT_EQ(text(w.Label1(22)), typed(QString::fromUtf8(c.parity)));
        EXPECT_EQ(text(w.Label1(23)), typed(QString::fromUtf8(c.verdict)));
    }
}

TEST(Frm2T6Test, MarksThePairsAndReadsTheFacingCells)
{
    kinds::MatrixEqualityQuestion q;
    // The twelve cells are two matrices of 2 rows and 3 columns, one after the other, so cell i
    // faces cell i + 6. x in cell 1 faces the 3 in cell 7, and y in cell 11 faces the 5 in cell 5;
    // those are the two solutions expected below.
    const char *cells[] = {"4", "x", "-2", "7", "0", "5", "4", "3", "-2", "7", "0", "y"};
    for (int i = 0; i < 12; ++i)
        q.LabT2602(i) = QString::fromUtf8(cells[i]);
    Frm2T6 w;
    w.fill(q);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(text(w.Label6(i)), typed(QString::fromUtf8(cells[i])));
    // The marking is a background colour, read from the palette. The pair of x is grey, the pair
    // of y yellowish, and an unmarked cell stays white.
    auto colour = [&](int i) { return w.Label6(i)->palette().color(QPalette::Window); };
    EXPECT_EQ(colour(1), QColor(200, 200, 200));
    EXPECT_EQ(colour(7), QColor(200, 200, 200));
    EXPECT_EQ(colour(11), QColor(200, 200, 100));
    EXPECT_EQ(colour(5), QColor(200, 200, 100));
    EXPECT_EQ(colour(0), QColor(255, 255, 255));
    EXPECT_EQ(text(w.Label1(10)), typed(QStringLiteral("3")));
    EXPECT_EQ(text(w.Label1(12)), typed(QStringLiteral("5")));
}

TEST(Frm2T7Test, InverseAndAdjugate)
{
    // The inverse gives kⁿ / d and the adjugate kⁿ · dⁿ⁻¹. With n = 3, d = 5, k = −2 that is −8/5
    // and −8 · 25 = −200; with n = 4, d = −9, k = 3 it is 81 · (−729) = −59049. An empty k means 1
    // and a lone "-" means −1, which is why the factor before the matrix and the base of the power
    // are expected separately. 9/9 must read 1, not a fraction.
    struct Case {
        const char *n, *d, *k, *exponent;
        const char *left, *power, *result; // Label1(13), Label1(16), Label1(21) or Label1(23)
    } cases[] = {
        {"3", "5", "-2", "-1", "-2", "-2", " = -8/5"}, {"3", "5", "-2", "*", "-2", "-2", " = -200"},
        {"2", "9", "3", "-1", "3", "3", " = 1"},       {"3", "4", "", "-1", "", "1", " = 1/4"},
        {"3", "4", "-", "-1", "-", "-1", " = -1/4"},   {"2", "-7", "-", "*", "-", "-1", " = -7"},
        {"4", "-9", "3", "*", "3", "3", " = -59049"},
    };
    for (const Case &c : cases) {
        Frm2T7 w;
        kinds::ScaledDeterminantQuestion q;
        q.LabT2702 = QString::fromUtf8(c.n);
        q.LabT2704 = QString::fromUtf8(c.d);
        q.LabT2706 = QString::fromUtf8(c.k);
        q.LabT2708 = QString::fromUtf8(c.exponent);
        w.fill(q);
        // The loop runs through seven cases with the same checks, so the trace tells which of them
        // failed.
        SCOPED_TRACE(c.result);
        EXPECT_EQ(text(w.Label1(13)), typed(QString::fromUtf8(c.left)));
        EXPECT_EQ(text(w.Label1(16)), typed(QString::fromUtf8(c.power)));
        EXPECT_EQ(text(w.Label2(5)), typed(QString::fromUtf8(c.n)));
        const bool adjugate = QLatin1String(c.exponent) == QLatin1String("*");
        if (adjugate) {
            EXPECT_EQ(text(w.Label1(23)), typed(QString::fromUtf8(c.result)));
            // The adjugate raises |A| to the power n − 1, so for n = 3 the exponent shown is 2.
            EXPECT_EQ(text(w.Label2(6)), typed(QString::number(QString::fromUtf8(c.n).toInt() - 1)));
            // isVisibleTo() is needed because this window is never shown: isVisible() would be
            // false for each label and the check would prove nothing.
            EXPECT_FALSE(w.Label1(19)->isVisibleTo(&w));
            EXPECT_FALSE(w.Label1(20)->isVisibleTo(&w));
            EXPECT_FALSE(w.Label1(21)->isVisibleTo(&w));
            EXPECT_FALSE(w.Line2->isVisibleTo(&w));
            // With the fraction hidden, the power of |A| and the result have to close up to the
            // left; otherwise a gap would stay where the fraction stood.
            EXPECT_NEAR(gapTwips(w.Label1(18), w.Label1(22)), 20, 15);
            EXPECT_NEAR(gapTwips(w.Label1(22), w.Label2(6)), 20, 15);
            EXPECT_NEAR(gapTwips(w.Label2(6), w.Label1(23)), 20, 15);
        } else {
            EXPECT_EQ(text(w.Label1(21)), typed(QString::fromUtf8(c.result)));
            EXPECT_EQ(text(w.Label1(19)), typed(QString::fromUtf8(c.d)));
            EXPECT_FALSE(w.Label1(22)->isVisibleTo(&w));
            EXPECT_FALSE(w.Label1(23)->isVisibleTo(&w));
        }
    }
}

TEST(Frm2T8Test, ScalesBothMatricesAndAddsThem)
{
    kinds::LinearCombinationQuestion q;
    const int a[] = {1, -2, 0, 9}, b[] = {3, 4, -5, 0};
    for (int i = 0; i < 4; ++i) {
        // Items 0 to 3 hold the entries of A and items 4 to 7 those of B.
        q.LabT2802(i) = QString::number(a[i]);
        q.LabT2802(4 + i) = QString::number(b[i]);
    }
    // The second coefficient keeps its sign in the window, "+ 5" or "- 2", and the scaled B
    // carries it too. The line between the two scaled matrices can therefore read " + " in both
    // cases: 3A − 2B is shown as 3A plus (−2)B.
    struct Case {
        const char *expression, *cA, *cB;
        int p, q;
    } cases[] = {{"2A + 5B", "2", "+ 5", 2, 5}, {"3A - 2B", "3", "- 2", 3, -2}};
    for (const Case &c : cases) {
        q.LabT2812 = QString::fromUtf8(c.expression);
        Frm2T8 w;
        w.fill(q);
        EXPECT_EQ(text(w.Label1(0)), typed(QString::fromUtf8(c.expression) + QStringLiteral(" ＝ ")));
        EXPECT_EQ(text(w.Label1(1)), typed(QString::fromUtf8(c.cA)));
        EXPECT_EQ(text(w.Label1(6)), typed(QString::fromUtf8(c.cB)));
        EXPECT_EQ(text(w.Label1(16)), typed(QStringLiteral(" + ")));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(w.Label1(2 + i)), typed(QString::number(a[i])));
            EXPECT_EQ(text(w.Label1(7 + i)), typed(QString::number(b[i])));
            EXPECT_EQ(text(w.Label1(12 + i)), typed(QString::number(c.p * a[i])));
            EXPECT_EQ(text(w.Label1(17 + i)), typed(QString::number(c.q * b[i])));
            // For the first entries 2A + 5B gives 2·1 + 5·3 = 17, and 3A − 2B gives 3·1 − 2·3 =
            // −3.
            EXPECT_EQ(text(w.Label1(22 + i)), typed(QString::number(c.p * a[i] + c.q * b[i])));
        }
    }
}

// Builds a question from eight entries, A row by row and then B row by row. Fewer values would
// leave the remaining items unset, and more would run past those the tests use.
kinds::MatrixEquation2Question equation(std::initializer_list<int> entries)
{
    kinds::MatrixEquation2Question q;
    int i = 0;
    for (int v : entries)
        q.LabT2902(i++) = QString::number(v);
    return q;
}

TEST(Frm2T9Test, SolvesByTheInverse)
{
    // X is A⁻¹B with the inverse on the left. For A = (1 2 / 3 4) and B = (5 6 / 7 8), the first
    // entry is −2·5 + 1·7 = −3; the other order would give a different matrix. In the first and
    // third cases B is the unit matrix, so X equals the inverse, and an entry 0 must read "0" and
    // not "0/6".
    struct Case {
        std::initializer_list<int> entries;
        const char *determinant;
        const char *inverse[4];
        const char *x[4];
    } cases[] = {
        {{2, 1, 1, 1, 1, 0, 0, 1}, " = 1", {"1", "-1", "-1", "2"}, {"1", "-1", "-1", "2"}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, " = -2", {"-2", "1", "3/2", "-1/2"}, {"-3", "-4", "4", "5"}},
        {{0, 3, -2, 5, 1, 0, 0, 1}, " = 6", {"5/6", "-1/2", "1/3", "0"}, {"5/6", "-1/2", "1/3", "0"}},
    };
    for (const Case &c : cases) {
        Frm2T9 w;
        w.fill(equation(c.entries));
        EXPECT_EQ(text(w.Label1(20)), typed(QString::fromUtf8(c.determinant)));
        // The text after the determinant follows it closely whatever its width, "= 1" or "= -2".
        EXPECT_NEAR(gapTwips(w.Label1(20), w.Label1(21)), 40, 15);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(w.Label1(33 + i)), typed(QString::fromUtf8(c.inverse[i])));
            EXPECT_EQ(text(w.Label1(42 + i)), typed(QString::fromUtf8(c.x[i])));
            // A and B are repeated in the later lines of the working. Each copy is compared with
            // the first one, which catches a line left with old or default entries.
            EXPECT_EQ(text(w.Label1(16 + i)), typed(text(w.Label1(6 + i))));
            EXPECT_EQ(text(w.Label1(24 + i)), typed(text(w.Label1(6 + i))));
            EXPECT_EQ(text(w.Label1(28 + i)), typed(text(w.Label1(11 + i))));
            EXPECT_EQ(text(w.Label1(37 + i)), typed(text(w.Label1(11 + i))));
        }
    }
}

// The exponents of A^-1 stand at the top right of their bases, "X＝A" and the closing
// bracket of A, and nothing else on the line reaches into them, whatever the widths of
// the cells: no "−1" floats between two matrices.
TEST(Frm2T9Test, InverseExponentsStayOnTheirBases)
{
    for (auto entries : {std::initializer_list<int>{1, 2, 3, 4, 5, 6, 7, 8},
                         std::initializer_list<int>{-17, 13, 19, -23, 5, 6, 7, 8}}) {
        Frm2T9 w;
        // explain() is used here where the other tests call fill(), because the positions on the
        // line are what is checked and not only the texts.
        w.explain(equation(entries), AnswerOpener::chapter(QStringLiteral("chapter2"), 9));
        std::vector<QLabel *> exponents;
        // The exponents are found by their text, so the entries must not produce a cell that reads
        // −1 itself. Neither of the two sets above does; a new set has to be checked for this
        // before it is added.
        for (QLabel *label : w.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (!label->isHidden() && text(label) == QStringLiteral("-1"))
                exponents.push_back(label);
        // One exponent on the left side of the equation and one on the written-out matrix. ASSERT,
        // because the loop below would pass without checking anything if none were found.
        ASSERT_EQ(exponents.size(), 2u);
        for (QLabel *exponent : exponents) {
            const QWidget *base = nullptr;
            const QWidget *next = nullptr;
            for (QWidget *widget : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (widget == exponent || widget->isHidden())
                    continue;
                const QRect r = widget->geometry();
                // Skips what does not share the exponent's line. The 20 pixels allow for a base
                // that starts a little below its raised exponent.
                if (r.bottom() < exponent->y() || r.top() > exponent->geometry().bottom() + 20)
                    continue;
                // QRect::right() is x + width − 1, so 1 is added to get the true edge. The widget
                // that ends there, give or take a pixel, is the base; of those that start further
                // right the nearest is kept as the neighbour.
                if (std::abs(r.right() + 1 - exponent->x()) <= 1)
                    base = widget;
                else if (r.left() > exponent->x() && (!next || r.left() < next->x()))
                    next = widget;
            }
            ASSERT_NE(base, nullptr);
            // Raised: its top above the base's.
            EXPECT_LT(exponent->y(), base->y());
            ASSERT_NE(next, nullptr);
            // The neighbour has to start behind the exponent's last pixel, so even a one-column
            // overlap fails.
            EXPECT_GT(next->x(), exponent->geometry().right());
        }
    }
}

TEST(Frm2T10Test, ShowsTheKeyMatrixRowByRow)
{
    kinds::TransformationMatrixQuestion q;
    // Gives −7, −4, −1, 2, 5, 8: six different values with both signs, so a swapped pair of cells
    // would show.
    for (int i = 0; i < 6; ++i)
        q.LabT10Jd(i) = QString::number(i * 3 - 7);
    Frm2T10 w;
    w.fill(q);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text(w.Label1(11 + i)), typed(QString::number(i * 3 - 7)));
    // Item 11 starts the first row and item 14 the second, so six labels filled in order read as 2
    // rows of 3.
    EXPECT_LT(w.Label1(11)->y(), w.Label1(14)->y());
}

kinds::ProductTransposeQuestion product(const int c[6], const QString &b)
{
    kinds::ProductTransposeQuestion q;
    // Items 0 to 7 are the 2 by 4 matrix A, items 8 to 19 the 4 by 3 matrix B and items 20 to 25
    // the 3 by 2 matrix C. The first twenty follow a pattern that a test can compute again: the
    // last digit of the index, positive when the index is divisible by 3 and negative otherwise.
    for (int i = 0; i < 20; ++i)
        q.LabT21102(i) = (i % 3 == 0 ? QStringLiteral(" ") : QStringLiteral("-")) + QString::number(i % 10);
    for (int i = 0; i < 6; ++i)
        q.LabT21102(20 + i) = c[i] < 0 ? QString::number(c[i]) : QStringLiteral(" ") + QString::number(c[i]);
    q.LabT21129 = QStringLiteral("3");
    q.LabT21131 = b;
    return q;
}

TEST(Frm2T11Test, ProductTransposeAndDeterminant)
{
    const int plain[] = {1, 2, 3, 4, 5, 6};
    // The expression is 3AB + 5Cᵀ, followed by the determinant of 2CᵀC. The coefficient 3 appears
    // in three places of the working and the 5 in three as well, with its sign where it follows a
    // sum.
    Frm2T11 w;
    w.fill(product(plain, QStringLiteral("5")));
    EXPECT_EQ(text(w.Label1(0)), typed(QStringLiteral("3")));
    EXPECT_EQ(text(w.Label1(14)), typed(QStringLiteral("3")));
    EXPECT_EQ(text(w.Label1(35)), typed(QStringLiteral("3")));
    EXPECT_EQ(text(w.Label1(3)), typed(QStringLiteral("5")));
    EXPECT_EQ(text(w.Label1(27)), typed(QStringLiteral(" + 5")));
    EXPECT_EQ(text(w.Label1(42)), typed(QStringLiteral(" + 5")));
    // Copied entries keep their leading blank; computed ones have none.
    EXPECT_EQ(text(w.Label1(6)), typed(QStringLiteral(" 0")));
    EXPECT_EQ(text(w.Label1(7)), typed(QStringLiteral("-1")));
    EXPECT_EQ(text(w.Label1(28)), typed(QStringLiteral(" 1")));
    EXPECT_EQ(text(w.Label1(59)), typed(QStringLiteral("1")));
    // A = (0 -1 -2 3 / -4 -5 6 -7 ...): check P, T and M against a direct product.
    auto entry = [](int i) { return (i % 3 == 0 ? 1 : -1) * (i % 10); };
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            int p = 0;
            for (int k = 0; k < 4; ++k)
                p += entry(i * 4 + k) * entry(8 + k * 3 + j);
            // Cᵀ swaps the indices: C is stored by rows of two, so row i, column j of the
            // transpose is entry j · 2 + i.
            const int t = plain[j * 2 + i];
            EXPECT_EQ(text(w.Label1(36 + i * 3 + j)), typed(QString::number(p)));
            EXPECT_EQ(text(w.Label1(43 + i * 3 + j)), typed(QString::number(t)));
            // The first entry by hand: row (0 −1 −2 3) times column (−8 −1 −4 −7) is 0 + 1 + 8 −
            // 21 = −12, and 3·(−12) + 5·1 = −31.
            EXPECT_EQ(text(w.Label1(50 + i * 3 + j)), typed(QString::number(3 * p + 5 * t)));
        }
    }
    // C^T C = (35 44 / 44 56), |2 C^T C| = 4 * (1960 - 1936) = 96.
    EXPECT_EQ(text(w.Label1(73)), typed(QStringLiteral("35")));
    EXPECT_EQ(text(w.Label1(74)), typed(QStringLiteral("44")));
    EXPECT_EQ(text(w.Label1(82)), typed(QStringLiteral("56")));
    EXPECT_EQ(text(w.Label1(83)), typed(QStringLiteral(" = 96")));

    // The cases exercise the sign of b and the determinant. Equal columns, or a zero column, give
    // 0. With the columns (9, 9, 9) and (1, −1, 0) the products are 243, 0 and 2, so the
    // determinant is 4 · 243 · 2 = 1944. A negative b brings its own minus sign and gets no "+".
    struct Case {
        int c[6];
        const char *b, *bShown, *bTerm, *determinant, *g11, *g12;
    } cases[] = {
        {{9, 9, 9, 9, 9, 9}, "-5", "-5", "-5", " = 0", "243", "243"},
        {{9, 1, 9, -1, 9, 0}, "2", "2", " + 2", " = 1944", "243", "0"},
        {{0, 4, 0, -2, 0, 7}, "-9", "-9", "-9", " = 0", "0", "0"},
    };
    for (const Case &c : cases) {
        Frm2T11 v;
        v.fill(product(c.c, QString::fromUtf8(c.b)));
        EXPECT_EQ(text(v.Label1(3)), typed(QString::fromUtf8(c.bShown)));
        EXPECT_EQ(text(v.Label1(27)), typed(QString::fromUtf8(c.bTerm)));
        EXPECT_EQ(text(v.Label1(83)), typed(QString::fromUtf8(c.determinant)));
        EXPECT_EQ(text(v.Label1(73)), typed(QString::fromUtf8(c.g11)));
        EXPECT_EQ(text(v.Label1(74)), typed(QString::fromUtf8(c.g12)));
    }
}

// Builds a 3 by 3 question row by row, in the paper's form: an entry that is not negative has a
// blank where the minus sign would stand.
kinds::Inverse3Question inverse3(std::initializer_list<int> entries)
{
    kinds::Inverse3Question q;
    int i = 0;
    for (int v : entries)
        q.LabT21202(i++) = v < 0 ? QString::number(v) : QStringLiteral(" ") + QString::number(v);
    return q;
}

TEST(Frm2T12Test, InverseByTheAdjugate)
{
    Frm2T12 w;
    w.fill(inverse3({1, 2, 3, 0, 1, 4, 5, 6, 0}));
    EXPECT_EQ(text(w.Label1(7)), typed(QStringLiteral(" 1")));
    EXPECT_EQ(text(w.Label1(16)), typed(QStringLiteral(" = 1")));
    // The determinant is −24 + 40 − 15 = 1, so the inverse equals the adjugate. The adjugate is
    // the transposed table of cofactors: A12 = 20 is the second cofactor but the fourth entry of
    // the inverse, and forgetting to transpose would put 18 there.
    const char *inverse[] = {"-24", "18", "5", "20", "-15", "-4", "-5", "4", "1"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(text(w.Label1(67 + i)), typed(QString::fromUtf8(inverse[i])));
    // A11: minor (1 4 / 6 0), cofactor -24; A12: minor (0 4 / 5 0), cofactor 20.
    EXPECT_EQ(text(w.Label1(18)), typed(QStringLiteral("1")));
    // Each minor takes four labels in a row from item 18 on, so the minor of cofactor n starts at
    // 18 + 4n.
    EXPECT_EQ(text(w.Label1(19)), typed(QStringLiteral("4")));
    EXPECT_EQ(text(w.Label1(20)), typed(QStringLiteral("6")));
    EXPECT_EQ(text(w.Label1(21)), typed(QStringLiteral("0")));
    EXPECT_EQ(text(w.Label2(0)), typed(QStringLiteral(" = -24")));
    EXPECT_EQ(text(w.Label2(1)), typed(QStringLiteral(" = 20")));
    EXPECT_EQ(text(w.Label1(56)), typed(QStringLiteral("1")));
    EXPECT_EQ(text(w.Label1(57)), typed(QStringLiteral("-24")));
    EXPECT_EQ(text(w.Label1(58)), typed(QStringLiteral("18")));

    // |A| = -5: adjugate entry 2 gives -2/5, -2 gives 2/5; a zero cofactor reads 0.
    Frm2T12 v;
    v.fill(inverse3({3, 2, 4, 1, 1, 4, 2, 2, 3}));
    EXPECT_EQ(text(v.Label1(16)), typed(QStringLiteral(" = -5")));
    EXPECT_EQ(text(v.Label1(56)), typed(QStringLiteral("-5")));
    const char *adjugate[] = {"-5", "2", "4", "5", "1", "-8", "0", "-2", "1"};
    const char *inverse2[] = {"1", "-2/5", "-4/5", "-1", "-1/5", "8/5", "0", "2/5", "-1/5"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(text(v.Label1(57 + i)), typed(QString::fromUtf8(adjugate[i])));
        EXPECT_EQ(text(v.Label1(67 + i)), typed(QString::fromUtf8(inverse2[i])));
    }
    // The third cofactor is 1·2 − 1·2 = 0 and is still shown with its value. In the adjugate it
    // moves to the seventh place.
    EXPECT_EQ(text(v.Label2(2)), typed(QStringLiteral(" = 0")));
}

TEST(Frm2T13Test, AIsEPlusTheInverseOfBMinusE)
{
    kinds::ShiftedInverseQuestion q;
    // B − E is diagonal with 1, 2, 4, so its inverse has 1, 1/2, 1/4, and adding E gives 2, 3/2,
    // 5/4. These are easy to check by eye and show that the unit matrix is added to the diagonal
    // alone.
    const int b[] = {2, 0, 0, 0, 3, 0, 0, 0, 5};
    for (int i = 0; i < 9; ++i)
        q.LabT21205(i + 1) = QStringLiteral(" ") + QString::number(b[i]);
    Frm2T13 w;
    w.fill(q);
    const char *d[] = {"1", "0", "0", "0", "2", "0", "0", "0", "4"};
    const char *inverse[] = {"1", "0", "0", "0", "1/2", "0", "0", "0", "1/4"};
    const char *a[] = {"2", "0", "0", "0", "3/2", "0", "0", "0", "5/4"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(text(w.Label1(21 + i)), typed(QString::fromUtf8(d[i])));
        EXPECT_EQ(text(w.Label1(41 + i)), typed(QString::fromUtf8(inverse[i])));
        EXPECT_EQ(text(w.Label1(52 + i)), typed(QString::fromUtf8(a[i])));
    }

    // |B - E| = -5: each adjugate entry x becomes the reduced -x/5.
    const int b2[] = {4, 2, 4, 1, 2, 4, 2, 2, 4}; // B - E = (3 2 4 / 1 1 4 / 2 2 3)
    for (int i = 0; i < 9; ++i)
        q.LabT21205(i + 1) = QStringLiteral(" ") + QString::number(b2[i]);
    Frm2T13 v;
    v.fill(q);
    const char *inverse2[] = {"1", "-2/5", "-4/5", "-1", "-1/5", "8/5", "0", "2/5", "-1/5"};
    // Only the diagonal differs from the inverse above: 1 + 1 = 2 and −1/5 + 1 = 4/5, with the
    // fraction kept in lowest terms.
    const char *a2[] = {"2", "-2/5", "-4/5", "-1", "4/5", "8/5", "0", "2/5", "4/5"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(text(v.Label1(41 + i)), typed(QString::fromUtf8(inverse2[i])));
        EXPECT_EQ(text(v.Label1(52 + i)), typed(QString::fromUtf8(a2[i])));
    }
}

// The two inverse windows place the kind's working as it stands: the windows compute
// nothing of their own, so what they show is what the key was taken from.
TEST(InverseWorking, Frm2T12AndFrm2T13ShowTheKindsWorking)
{
    // The seed is fixed, so the sixty draws are the same in each run and the trace number is
    // enough to find a failing one.
    platform::seedRandom(20261217);
    for (int draw = 0; draw < 60; ++draw) {
        SCOPED_TRACE(draw);
        const kinds::Inverse3Question q12 = kinds::drawInverse3();
        const kinds::Inverse3Working w = kinds::workInverse3(q12);
        Frm2T12 v12;
        v12.fill(q12);
        EXPECT_EQ(text(v12.Label1(16)), typed(QStringLiteral(" = ") + QString::number(w.determinant)));
        for (int n = 0; n < 9; ++n) {
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(text(v12.Label1(18 + 4 * n + k)), typed(QString::number(w.minors[n][k])));
            EXPECT_EQ(text(v12.Label2(n)), typed(QStringLiteral(" = ") + QString::number(w.cofactors[n])));
            EXPECT_EQ(text(v12.Label1(57 + n)), typed(QString::number(w.adjugate[n])));
            EXPECT_EQ(text(v12.Label1(67 + n)), typed(w.inverse[n]));
            // Compared with the key as well as with the working: this ties together the three
            // places where the inverse exists, the window, the working and the answer that is
            // marked.
            EXPECT_EQ(text(v12.Label1(67 + n)), typed(q12.LabT12Jd(n)));
        }

        const kinds::ShiftedInverseQuestion q13 = kinds::drawShiftedInverse();
        const kinds::ShiftedInverseWorking s = kinds::workShiftedInverse(q13);
        Frm2T13 v13;
        v13.fill(q13);
        for (int n = 0; n < 9; ++n) {
            // The shifted question reuses the inverse of a 3 by 3 matrix: `shifted` is the working
            // for B − E, and `answer` is its inverse with the unit matrix added.
            EXPECT_EQ(text(v13.Label1(21 + n)), typed(QString::number(s.shifted.entries[n])));
            EXPECT_EQ(text(v13.Label1(41 + n)), typed(s.shifted.inverse[n]));
            EXPECT_EQ(text(v13.Label1(52 + n)), typed(s.answer[n]));
            EXPECT_EQ(text(v13.Label1(52 + n)), typed(q13.LabT13Jd(n)));
        }
    }
}

// A matrix cell widens to its text: "-127/145" is shown whole, the closing bracket and
// the rest of the line move right with it, and the window widens when the line would
// pass its right edge.
TEST(MatrixCells, WidenToTheirText)
{
    // B - E = (145 0 0 / 0 -1 0 / 0 0 1) gives entries like -127/145 only through a
    // wide numerator, so the texts are placed directly, as fill() places them.
    Frm2T13 w;
    kinds::ShiftedInverseQuestion q;
    const int b[] = {3, 1, 2, 0, 4, 1, 1, 2, 5};
    for (int i = 0; i < 9; ++i)
        q.LabT21205(i + 1) = QStringLiteral(" ") + QString::number(b[i]);
    // Here B − E is (2 1 2 / 0 3 1 / 1 2 4) with determinant 15, so the window shows its inverse
    // and the cells measured below are in use.
    w.fill(q);
    // Both measures are taken before the long texts go in; taken afterwards they would show no
    // movement.
    const int closingBefore = w.Label1(46)->geometry().right();
    const int windowBefore = w.width();
    w.Label1(44)->setText(QStringLiteral("-127/145"));
    w.Label1(45)->setText(QStringLiteral("-1271/14533"));
    // Setting a label's text does not move its neighbours. This call measures the cells again and
    // lays the line out anew, and it also turns the typed minus into the typeset one, as the check
    // with shownText() shows.
    w.fitMathematics();
    for (int k : {44, 45}) {
        QLabel *cell = w.Label1(k);
        EXPECT_GE(cell->width(), cell->sizeHint().width()) << k;
    }
    EXPECT_EQ(text(w.Label1(44)), QStringLiteral("-127/145"));
    EXPECT_EQ(shownText(w.Label1(44)), QStringLiteral("\u2212127/145"));
    // Columns keep their order and do not overlap.
    EXPECT_LT(w.Label1(44)->geometry().right(), w.Label1(45)->x());
    // Item 46 stands right of the matrix as its closing bracket and has to make way for the wider
    // column.
    EXPECT_LT(w.Label1(45)->geometry().right(), w.Label1(46)->x());
    EXPECT_LT(w.Label1(42)->geometry().right(), w.Label1(43)->x());
    // A column takes the width of its widest cell: items 41 and 44 stand under each other, and so
    // do 42 and 45. Different widths would put the entries of a column out of line.
    EXPECT_EQ(w.Label1(41)->width(), w.Label1(44)->width()); // one column, one width
    EXPECT_EQ(w.Label1(42)->width(), w.Label1(45)->width());
    EXPECT_GT(w.Label1(46)->geometry().right(), closingBefore);
    // Everything stays inside the window.
    for (QWidget *child : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden()) {
            EXPECT_LE(child->geometry().right(), w.width());
        }
    // The window may grow to hold the longer line but must not become narrower.
    EXPECT_GE(w.width(), windowBefore);
}

// No worked line shows ASCII mathematics: no "*", "^" or "-" in what the labels show.
TEST(WorkedLines, ShowNoAsciiMathematics)
{
    Frm2T1 w1;
    w1.fill({QStringLiteral("2 * 3"), QStringLiteral("3 * 4"), QStringLiteral("A B"), QStringLiteral("1")});
    // The windows are filled directly here, so the step that sets the mathematics is called by
    // hand after each fill. The other order would leave the new texts in their typed form.
    w1.fitMathematics();
    Frm2T4 w4;
    w4.fill({QStringLiteral("2*3"), QStringLiteral("3*2"), QStringLiteral("0")});
    w4.fitMathematics();
    Frm2T12 w12;
    w12.fill(inverse3({3, 2, 4, 1, 1, 4, 2, 2, 3}));
    w12.fitMathematics();
    for (QWidget *window : std::initializer_list<QWidget *>{&w1, &w4, &w12})
        for (QLabel *label : window->findChildren<QLabel *>()) {
            // shownText() and not text(): the latter turns the typeset signs back into "-" and
            // "*", so this check would fail on correct labels.
            const QString shown = shownText(label);
            EXPECT_FALSE(shown.contains(QLatin1Char('*')) || shown.contains(QLatin1Char('^'))
                         || shown.contains(QLatin1Char('-')))
                << window->windowTitle().toStdString() << ": " << shown.toStdString();
        }
    // The sign checks above would also pass on labels with no signs at all, so two labels are
    // compared with their exact characters.
    EXPECT_EQ(shownText(w1.Label1(5)), QStringLiteral("2 \u00d7 3"));
    EXPECT_EQ(shownText(w12.Label1(67 + 1)), QStringLiteral("\u22122/5"));
}

TEST(ZeroDeterminant, NoWorkedAnswerShowsAnAllZeroInverse)
{
    Frm2T12 w12;
    // The second row is twice the first, so the determinant is 0 and there is no inverse to show.
    // The nine places of the adjugate are hidden as well.
    w12.fill(inverse3({1, 2, 3, 2, 4, 6, 1, 1, 1}));
    EXPECT_EQ(text(w12.Label1(16)), typed(QStringLiteral(" = 0")));
    for (int i = 67; i <= 75; ++i)
        EXPECT_FALSE(w12.Label1(i)->isVisibleTo(&w12));
    for (int i = 57; i <= 65; ++i)
        EXPECT_FALSE(w12.Label1(i)->isVisibleTo(&w12));

    kinds::ShiftedInverseQuestion q13;
    // B is the unit matrix itself, so B − E is all zeros. Instead of the inverse and the answer
    // the window shows a note that the matrix is not invertible.
    for (int i = 1; i <= 9; ++i)
        q13.LabT21205(i) = (i == 1 || i == 5 || i == 9) ? QStringLiteral(" 1") : QStringLiteral(" 0");
    Frm2T13 w13;
    w13.fill(q13);
    EXPECT_TRUE(w13.Note->isVisibleTo(&w13));
    EXPECT_TRUE(w13.Note->text().contains(QStringLiteral("不可逆")));
    for (int i = 41; i <= 60; ++i) {
        // Items 50 and 51 lie between the inverse and the answer and belong to neither, so nothing
        // is required of them.
        if (i <= 49 || i >= 52) {
            EXPECT_FALSE(w13.Label1(i)->isVisibleTo(&w13)) << i;
        }
    }

    Frm2T9 w9;
    // A = (1 2 / 2 4) has the determinant 1·4 − 2·2 = 0. The label after the determinant carries
    // the remark, and the cells of the inverse, of B beside it and of X are hidden; item 41
    // between them is left out.
    w9.fill(equation({1, 2, 2, 4, 1, 0, 0, 1}));
    EXPECT_EQ(text(w9.Label1(20)), typed(QStringLiteral(" = 0")));
    EXPECT_TRUE(w9.Label1(21)->text().contains(QStringLiteral("不可逆")));
    for (int i = 33; i <= 45; ++i) {
        if (i != 41) {
            EXPECT_FALSE(w9.Label1(i)->isVisibleTo(&w9)) << i;
        }
    }
}

TEST(Frm2T14Test, ComposesTheProofFromTheKey)
{
    // |cE| = cⁿ as a teacher writes it: a negative c in brackets, a positive one bare, and
    // |E| = 1 with no power. (1) is divided by c, multiplied by −1 when c = −1, and left
    // as it is when c = 1: no fraction over ±1.
    struct Case {
        const char *key, *equation4, *equation6end, *numerator, *denominator;
        bool fraction;
        const char *step;    // the words of the step from (1) to the inverse
        const char *product; // the left side of that step, "" when there is none
    } cases[] = {
        {"-4#3#-5", "(A - 4E)(A + 3E) = -5E", "= (-5)", "-A - 3E", "5", true, "（1）式两边除以", "(A - 4E)"},
        {"2#3#7", "(A + 2E)(A + 3E) = 7E", "= 7", "A + 3E", "7", true, "（1）式两边除以", "(A + 2E)"},
        {"1#-2#1", "(A + E)(A - 2E) = E", "= 1", "A - 2E", "1", false, "", ""},
        {"3#2#-1", "(A + 3E)(A + 2E) = -E", "= (-1)", "-A - 2E", "1", false, "（1）式两边乘以", "(A + 3E)(-A - 2E)"},
        {"-1#5#4", "(A - E)(A + 5E) = 4E", "= 4", "A + 5E", "4", true, "（1）式两边除以", "(A - E)"},
    };
    for (const Case &c : cases) {
        kinds::PolynomialInverseQuestion q;
        // The printed equation is filled in apart from the key and is only respaced: the proof
        // below is made from LabT21408 alone, which is why one text can serve all five cases.
        q.LabT21403 = QStringLiteral("+A-5E = O");
        // The key holds three numbers p, q and c, separated by "#", for (A + pE)(A + qE) = cE.
        // "-4#3#-5" thus gives (A − 4E)(A + 3E) = −5E, and a c of 1 or −1 is written as E or −E.
        q.LabT21408 = QString::fromUtf8(c.key);
        Frm2T14 w;
        w.fill(q);
        SCOPED_TRACE(c.key);
        // True for c = 1 only: "#-1" does not end in "#1", because the separator must stand
        // directly before the digit.
        const bool unit = QString::fromUtf8(c.key).endsWith(QLatin1String("#1"));
        EXPECT_EQ(text(w.Label1(2)), typed(QStringLiteral("+ A - 5E = O")));
        EXPECT_EQ(text(w.Label1(4)), typed(QString::fromUtf8(c.equation4)));
        EXPECT_TRUE(text(w.Label1(6)).endsWith(QString::fromUtf8(c.equation6end))) << qPrintable(text(w.Label1(6)));
        // The sign of c goes into the numerator and the denominator stays positive. For c = −5 the
        // inverse is (−A − 3E) / 5; for c = −1 it is −A − 2E with no fraction.
        EXPECT_EQ(text(w.Label1(30)), typed(QString::fromUtf8(c.numerator)));
        EXPECT_EQ(w.Line2->isVisibleTo(&w), c.fraction);
        EXPECT_EQ(w.Label1(29)->isVisibleTo(&w), c.fraction);
        if (c.fraction) {
            EXPECT_EQ(text(w.Label1(29)), typed(QString::fromUtf8(c.denominator)));
        } else {
            // The inverse on one line: below the division, or in its place when there is none.
            EXPECT_NEAR(platform::topTwips(w.Label1(30)), unit ? 5400 : 7080, 15);
            EXPECT_NEAR(platform::topTwips(w.Label1(27)), unit ? 5400 : 7080, 15);
        }
        // The step from (1): its words and left side, a fraction over c only when |c| > 1.
        QStringList steps;
        // The steps are searched for by their words among the visible labels, not by index, so a
        // second sentence left on show would make the list too long and fail.
        for (QLabel *label : w.findChildren<QLabel *>())
            if (label->isVisibleTo(&w)
                && (text(label).contains(QStringLiteral("除以")) || text(label).contains(QStringLiteral("乘以"))))
                steps << text(label);
        EXPECT_EQ(steps, unit ? QStringList() : QStringList{QString::fromUtf8(c.step)});
        // With c = 1 equation (1) already shows the inverse, so the number, the left side and the
        // sentence of the step all disappear together.
        EXPECT_EQ(w.Label1(20)->isVisibleTo(&w), !unit);
        EXPECT_EQ(w.Label1(22)->isVisibleTo(&w), !unit);
        if (!unit) {
            EXPECT_EQ(text(w.Label1(22)), typed(QString::fromUtf8(c.product)));
        }
        // The fraction on the right of the step, its line and its two parts, appears under the
        // same condition as the one in the result.
        EXPECT_EQ(w.Line1->isVisibleTo(&w), c.fraction);
        EXPECT_EQ(w.Label1(24)->isVisibleTo(&w), c.fraction);
        EXPECT_EQ(w.Label1(23)->isVisibleTo(&w), c.fraction);
        // The power n stands only over a number other than 1.
        EXPECT_EQ(w.Label2(1)->isVisibleTo(&w), !unit);
        // The power moves the text behind it. When it is hidden that text has to close up to the
        // number, or a hole of the power's width would remain.
        if (!unit) {
            EXPECT_NEAR(gapTwips(w.Label1(6), w.Label2(1)), 20, 15);
            EXPECT_NEAR(gapTwips(w.Label2(1), w.Label1(7)), 40, 15);
        } else {
            EXPECT_NEAR(gapTwips(w.Label1(6), w.Label1(7)), 40, 15);
        }
        EXPECT_NEAR(gapTwips(w.Label1(11), w.Label1(12)), 40, 15);
        EXPECT_NEAR(gapTwips(w.Label1(14), w.Label1(15)), 40, 15);
    }
    // One case in full, with the printed equation left empty: the lines of the proof still come
    // out complete. The factors of the key recur in each of them, so this catches a line built
    // from the wrong factor.
    kinds::PolynomialInverseQuestion q;
    q.LabT21408 = QStringLiteral("-4#3#-5");
    Frm2T14 w;
    w.fill(q);
    EXPECT_EQ(text(w.Label1(6)), typed(QStringLiteral("|(A - 4E)(A + 3E)| = |-5E| = (-5)")));
    EXPECT_EQ(text(w.Label1(9)), typed(QStringLiteral("|(A - 4E)(A + 3E)| = |A - 4E||A + 3E|")));
    EXPECT_EQ(text(w.Label1(11)), typed(QStringLiteral("|A - 4E||A + 3E|")));
    EXPECT_EQ(text(w.Label1(14)), typed(QStringLiteral("|A - 4E|")));
    EXPECT_EQ(text(w.Label1(17)), typed(QStringLiteral("A - 4E")));
    EXPECT_EQ(text(w.Label1(20)), typed(QStringLiteral("-5")));
    EXPECT_EQ(text(w.Label1(22)), typed(QStringLiteral("(A - 4E)")));
    EXPECT_EQ(text(w.Label1(24)), typed(QStringLiteral("A + 3E")));
    EXPECT_EQ(text(w.Label1(23)), typed(QStringLiteral("-5")));
    EXPECT_EQ(text(w.Label1(27)), typed(QStringLiteral("(A - 4E)")));
}

TEST(Frm2T15Test, DeterminantOfThePower)
{
    // The matrix has C in its upper left corner and D in its lower right, so its determinant is
    // |C| · |D|. (4 − 6) · (2 − 1) = −2, and its cube is −8; an even power of −6 is positive, 36.
    // In the third case 66 · 66 = 4356, and the fourth power has 15 digits: it does not fit in 32
    // bits and must still be written out in full, with no exponent.
    struct Case {
        int c[4], d[4];
        const char *k, *det, *power;
    } cases[] = {
        {{1, 2, 3, 4}, {2, 1, 1, 1}, "3", "-2", "-8"},
        {{1, 2, 3, 0}, {1, 0, 0, 1}, "2", "-6", "36"},
        {{6, -5, 6, 6}, {6, -5, 6, 6}, "4", "4356", "360040606269696"},
        {{0, 1, -1, 0}, {2, 0, 0, 3}, "2", "6", "36"},
    };
    for (const Case &c : cases) {
        kinds::BlockPowerQuestion q;
        for (int i = 0; i < 16; ++i)
            q.LabT21502(i) = QStringLiteral("0");
        // Positions in a 4 by 4 matrix stored row by row: rows 1 and 2 of the left half for C,
        // rows 3 and 4 of the right half for D. The rest stays "0" from the loop above.
        const int cItems[] = {0, 1, 4, 5}, dItems[] = {10, 11, 14, 15};
        for (int i = 0; i < 4; ++i) {
            q.LabT21502(cItems[i]) = QString::number(c.c[i]);
            q.LabT21502(dItems[i]) = QString::number(c.d[i]);
        }
        q.LabT21504 = QString::fromUtf8(c.k);
        Frm2T15 w;
        w.fill(q);
        EXPECT_EQ(text(w.Label1(52)), typed(QString::fromUtf8(c.det)));
        EXPECT_EQ(text(w.Label1(58)), typed(QString::fromUtf8(c.power)));
        EXPECT_EQ(text(w.Label2(0)), typed(QString::fromUtf8(c.k)));
        EXPECT_EQ(text(w.Label2(1)), typed(QString::fromUtf8(c.k)));
        // The label of an entry is its position plus 2, so item 0 is Label1(2) and item 15 is
        // Label1(17). Each block is also repeated twice further down, in the lines that take the
        // determinants apart.
        const int cCells[] = {2, 3, 6, 7}, dCells[] = {12, 13, 16, 17};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(w.Label1(cCells[i])), typed(QString::number(c.c[i])));
            EXPECT_EQ(text(w.Label1(dCells[i])), typed(QString::number(c.d[i])));
            EXPECT_EQ(text(w.Label1(25 + i)), typed(QString::number(c.c[i])));
            EXPECT_EQ(text(w.Label1(43 + i)), typed(QString::number(c.c[i])));
            EXPECT_EQ(text(w.Label1(31 + i)), typed(QString::number(c.d[i])));
            EXPECT_EQ(text(w.Label1(47 + i)), typed(QString::number(c.d[i])));
        }
        for (int zero : {4, 5, 8, 9, 10, 11, 14, 15})
            EXPECT_EQ(text(w.Label1(zero)), typed(QStringLiteral("0")));
    }
}

// --- Through the paper window: the worked answers read the paper on show.

class PaperAnswers : public testsupport::WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The screen size is fixed before the paper window is
        // shown, so its layout does not depend on the real screen.
        testsupport::WindowTest::SetUp();
        platform::setScreenSizeTwipsForTest(15360, 11520);
        form = platform::show<Form20>();
    }
    // Draws a paper from scripted draws: a different paper for every seed.
    void draw(unsigned seed)
    {
        // The script is local and ends with this function, so a later draw starts from its own
        // list. The 400 values come from the seed, and the fallback covers a paper that needs more
        // because values were rejected.
        platform::RandomScript script;
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int i = 0; i < 400; ++i)
            script.push(uniform(generator));
        script.setFallback(true);
        // The handler of the draw button is called directly; settle() then lets the events it
        // caused run before a test reads the paper.
        form->Command1_Click();
        testsupport::settle();
    }
    // The worked answer as the paper's "解　答" button opens it.
    template <class T> T *open()
    {
        // The window itself tells its question number, so a test names only the class. The answer
        // is then opened through the same function for every question, and peek() picks up the
        // window that this left open.
        const int q = platform::load<T>()->questionNumber();
        showChapter2WorkedAnswer(form->paper(), q);
        T *window = platform::peek<T>();
        // The opener records which paper and question a window was opened for. It is checked on
        // each call, so each test that opens an answer covers it.
        EXPECT_EQ(window->opener(), AnswerOpener::chapter(chapter2PaperKey(), q));
        return window;
    }

    Form20 *form = nullptr;
};

// Every worked answer recomputes what the paper's generator keyed: on many drawn
// papers, the values the windows show are the keys.
TEST_F(PaperAnswers, WorkedAnswersAgreeWithTheKeysOfDrawnPapers)
{
    const QString right = QStringLiteral("正确."), wrong = QStringLiteral("不正确.");
    // Forty seeds give forty different papers, which reaches both outcomes of the true-or-false
    // questions and both forms of question 7 far more surely than one paper would.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        draw(seed);
        const Chapter2Paper &p = form->paper();
        // The seed in the trace is enough to draw the failing paper again.
        SCOPED_TRACE(seed);

        auto *w1 = open<Frm2T1>();
        EXPECT_EQ(text(w1->Label1(5)), typed(p.LabT2102));
        EXPECT_TRUE(
            text(w1->Label1(8))
                .endsWith(p.LabT1Jd == QLatin1String("1") ? QStringLiteral("有意义.") : QStringLiteral("无意义.")));
        auto *w2 = open<Frm2T2>();
        EXPECT_EQ(text(w2->Label1(7)), typed(p.LabT2Jd == QLatin1String("1") ? right : wrong));
        EXPECT_EQ(text(open<Frm2T3>()->Label1(10)), typed(p.LabT3Jd == QLatin1String("1") ? right : wrong));
        EXPECT_EQ(text(open<Frm2T4>()->Label1(10)), typed(p.LabT4Jd == QLatin1String("1") ? right : wrong));
        auto *w5 = open<Frm2t5>();
        EXPECT_EQ(text(w5->Label1(21)), typed(p.LabT2502));
        EXPECT_EQ(text(w5->Label1(23)), typed(p.LabT5Jd == QLatin1String("1") ? right : wrong));

        auto *w6 = open<Frm2T6>();
        EXPECT_EQ(text(w6->Label1(10)), typed(p.LabT6Jd(0)));
        EXPECT_EQ(text(w6->Label1(12)), typed(p.LabT6Jd(1)));
        auto *w7 = open<Frm2T7>();
        // The result stands in a different label for each exponent: item 21 for the inverse and
        // item 23 for the adjugate, with the other one hidden.
        const QString result7 = p.LabT2708 == QLatin1String("-1") ? text(w7->Label1(21)) : text(w7->Label1(23));
        EXPECT_EQ(result7, typed(QStringLiteral(" = ") + p.LabT7Jd));
        auto *w8 = open<Frm2T8>();
        auto *w9 = open<Frm2T9>();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(w8->Label1(22 + i)), typed(p.LabT8Jd(i)));
            EXPECT_EQ(text(w9->Label1(42 + i)), typed(p.LabT9Jd(i)));
        }
        auto *w10 = open<Frm2T10>();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(text(w10->Label1(11 + i)), typed(p.LabT10Jd(i)));
        auto *w11 = open<Frm2T11>();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(text(w11->Label1(50 + i)), typed(p.LabT11Jd(i)));
        // The key of question 11 has seven parts: 0 to 5 are the entries of the matrix and 6 is
        // the determinant.
        EXPECT_EQ(text(w11->Label1(83)), typed(QStringLiteral(" = ") + p.LabT11Jd(6)));
        auto *w12 = open<Frm2T12>();
        auto *w13 = open<Frm2T13>();
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(text(w12->Label1(67 + i)), typed(p.LabT12Jd(i)));
            EXPECT_EQ(text(w13->Label1(52 + i)), typed(p.LabT13Jd(i)));
        }
        auto *w14 = open<Frm2T14>();
        // This compares the equation and not the answer. The paper keeps it without blanks round
        // its signs, so the expected text goes through the same spacing function as the window's.
        EXPECT_EQ(text(w14->Label1(2)), typed(exams::spacedSigns(p.LabT21403, exams::SignSpacing::EverySign)));
        auto *w15 = open<Frm2T15>();
        EXPECT_EQ(text(w15->Label1(58)), typed(p.LabT15Jd));
        EXPECT_EQ(text(w15->Label2(0)), typed(p.LabT21504));
    }
}

// Examples worked by hand, put on the paper on show and read by the windows as they load.
TEST_F(PaperAnswers, ExamplesOnThePaperOnShow)
{
    // A complete paper is drawn first, because the examples replace only some of its fields and
    // the windows need the rest.
    draw(7);
    // A reference to the paper on show, so the assignments reach what the windows read. They must
    // all be made before a window is opened. The stored keys still belong to the drawn paper, so
    // the results are compared with values worked by hand.
    Chapter2Paper &p = form->paper();
    p.LabT2202 = QStringLiteral("-3");
    p.LabT2203 = QStringLiteral("5");
    p.LabT2204 = QStringLiteral("1");
    p.LabT2205 = QStringLiteral("2");
    p.LabT2702 = QStringLiteral("3");
    p.LabT2704 = QStringLiteral("5");
    p.LabT2706 = QStringLiteral("-2");
    p.LabT2708 = QStringLiteral("*");
    const int a[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i)
        p.LabT2902(i) = QString::number(a[i]);
    p.LabT21408 = QStringLiteral("-4#3#-5");
    // The blocks are (1 2 / 3 4) and (2 1 / 1 1) with the determinants −2 and 1, so the cube of
    // the product is −8.
    const int c[] = {1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 2, 1, 0, 0, 1, 1};
    for (int i = 0; i < 16; ++i)
        p.LabT21502(i) = QString::number(c[i]);
    p.LabT21504 = QStringLiteral("3");

    EXPECT_EQ(text(open<Frm2T2>()->Label1(4)), typed(QStringLiteral(" = -11")));
    auto *w7 = open<Frm2T7>();
    EXPECT_EQ(text(w7->Label1(23)), typed(QStringLiteral(" = -200")));
    // The order is 3, so the exponent of |A| is 2, and −8 · 25 gives the −200 above.
    EXPECT_EQ(text(w7->Label2(6)), typed(QStringLiteral("2")));
    auto *w9 = open<Frm2T9>();
    const char *x[] = {"-3", "-4", "4", "5"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(w9->Label1(42 + i)), typed(QString::fromUtf8(x[i])));
    auto *w14 = open<Frm2T14>();
    EXPECT_EQ(text(w14->Label1(4)), typed(QStringLiteral("(A - 4E)(A + 3E) = -5E")));
    EXPECT_EQ(text(w14->Label1(30)), typed(QStringLiteral("-A - 3E")));
    auto *w15 = open<Frm2T15>();
    EXPECT_EQ(text(w15->Label1(52)), typed(QStringLiteral("-2")));
    EXPECT_EQ(text(w15->Label1(58)), typed(QStringLiteral("-8")));
}

TEST_F(PaperAnswers, AnOpenWindowKeepsItsPaperUntilANewDrawUnloadsIt)
{
    draw(3);
    auto *first = open<Frm2T12>();
    // The texts are saved as strings, because the window is gone after the next draw and `first`
    // must not be used any more.
    QStringList before;
    for (int i = 67; i <= 75; ++i)
        before << text(first->Label1(i));
    // Shown again, it is the same window with the same answer.
    EXPECT_EQ(platform::show<Frm2T12>(), first);

    draw(4);
    // A new draw unloads the answers. An old window left open would explain a matrix that is no
    // longer on the paper.
    EXPECT_EQ(platform::peek<Frm2T12>(), nullptr);
    auto *second = open<Frm2T12>();
    QStringList after;
    for (int i = 67; i <= 75; ++i)
        after << text(second->Label1(i));
    QStringList keys;
    for (int i = 0; i < 9; ++i)
        keys << form->paper().LabT12Jd(i);
    EXPECT_EQ(after, keys);
    // Two seeds with the same inverse would let the test pass without showing a change, so the
    // answers are also required to differ.
    EXPECT_NE(after, before);
}

TEST_F(PaperAnswers, WithoutTheComprehensivePaperAFlaggedWindowShowsItsChapterPaper)
{
    // The flags are set after the draw and before any window opens, so they are in force when the
    // windows choose their paper. Without a comprehensive paper open, caption and answer still
    // come from the chapter.
    draw(5);
    for (int k : {3, 4, 20, 21, 31, 32, 33})
        data::shared().ComprehensiveAnswerFlags(k) = -1;
    auto *w3 = open<Frm2T3>();
    EXPECT_EQ(w3->windowTitle(), QStringLiteral("第3题解答"));
    EXPECT_EQ(text(w3->Label1(10)),
              form->paper().LabT3Jd == QLatin1String("1") ? QStringLiteral("正确.") : QStringLiteral("不正确."));
    EXPECT_EQ(open<Frm2T12>()->windowTitle(), QStringLiteral("第12题解答"));
    // The answer is checked as well as the caption, since a window could name the chapter's
    // question and show other numbers.
    EXPECT_EQ(text(platform::peek<Frm2T12>()->Label1(67)), typed(form->paper().LabT12Jd(0)));
    // The windows only read the flags.
    for (int k : {3, 4, 20, 21, 31, 32, 33})
        EXPECT_EQ(data::shared().ComprehensiveAnswerFlags(k), -1);
}

} // namespace

namespace {

// The fixed explanation shows its whole text, without a scroll box of its own, and the
// worked lines start below it.
TEST_F(PaperAnswers, ExplanationsNeedNoScrollBox)
{
    draw(11);
    for (int q = 1; q <= 15; ++q) {
        showChapter2WorkedAnswer(form->paper(), q);
        testsupport::settle();
        // The fifteen windows have different classes, so they are found through their common base
        // among the top-level windows. Those opened for earlier questions are still there and are
        // measured again, which does no harm.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *answer = qobject_cast<AnswerForm *>(window);
            // Not every top-level window is an answer, and an answer may have no explanation or be
            // hidden; these have nothing to measure.
            if (!answer || !answer->isVisible() || !answer->Explanation)
                continue;
            SCOPED_TRACE(answer->windowTitle().toStdString());
            // A maximum of 0 means that the whole text fits and there is nothing to scroll to.
            EXPECT_EQ(answer->Explanation->verticalScrollBar()->maximum(), 0);
            // What stands under the explanation (not beside it) starts below its text.
            const QRect explanation = answer->Explanation->geometry();
            for (QWidget *widget : answer->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect r = widget->geometry();
                // Picks the widgets that start lower than the explanation and share some of its
                // width. What stands beside it may begin at the same height and is left out.
                if (widget != answer->Explanation && !widget->isHidden() && r.y() > explanation.y()
                    && r.left() < explanation.right() && r.right() > explanation.left()) {
                    // Two pixels of contact with the explanation's lower edge are tolerated;
                    // anything higher would cover its text.
                    EXPECT_GT(r.top(), explanation.bottom() - 2);
                }
            }
        }
    }
}

} // namespace
