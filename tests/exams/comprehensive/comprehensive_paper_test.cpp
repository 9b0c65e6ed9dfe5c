// The comprehensive paper's model: its template table and slots, the composition of a
// paper, and every built template against the chapter kind it poses.

#include "exams/comprehensive/comprehensive_paper.h"

#include "arith/fraction.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

using namespace exams;
using kinds::BoxMark;

namespace {

// The walk keeps one running box number, so a row passes only if its first box is one past the
// boxes of the rows before it. Points go by template number: 4 up to 16, 6 up to 29, then 10. A
// template inserted in the middle of the table shifts the boxes and the limits that this test
// checks.
TEST(ComprehensiveTable, SectionsPointsAndBoxesRunWithoutGaps)
{
    int nextBox = 1;
    for (int k = 1; k <= kTemplateCount; ++k) {
        const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
        EXPECT_EQ(row.k, k);
        EXPECT_EQ(row.firstBox, nextBox) << k;
        nextBox += row.boxCount;
        const int expected = k <= 16 ? 4 : k <= 29 ? 6 : 10;
        EXPECT_EQ(row.points, expected) << k;
    }
    // After the loop nextBox is one past the last box, so the total is one less. Box numbers start
    // at 1, like template and slot numbers.
    EXPECT_EQ(nextBox - 1, kBoxCount);
    // Slot 14's pool is not a run of neighbouring numbers: it holds 46 besides 38 to 40. Slot 11
    // has a single template, so there is nothing to choose for it.
    EXPECT_EQ(slotPool(14), (std::vector<int>{38, 39, 40, 46}));
    EXPECT_EQ(slotPool(11), (std::vector<int>{30}));
    EXPECT_EQ(comprehensiveAreaName(4), QStringLiteral("向量组的线性相关性"));
}

// The section counts explain the sum: five templates each at 4, 6 and 10 points give 20 + 30 + 50
// = 100. The ASSERT macros end the test at the first bad paper instead of repeating the failure
// over thousands of draws.
TEST(ComprehensiveComposition, EverySlotDrawsFromItsPoolAndAreaMaximaSumTo100)
{
    // A fixed seed makes the run repeatable, so the coverage checks after the loop give the same
    // result each time as long as the order of the draws stays the same.
    platform::seedRandom(20261217);
    std::set<int> seen;
    // Records that the 16-point case really came up. Without it the conditional check of area 1
    // could pass although template 2 was never drawn.
    bool area1Got16 = false;
    for (int n = 0; n < 10000; ++n) {
        const ComprehensiveComposition c = drawComposition();
        int onPaper = 0, sum = 0;
        int perSection[3] = {};
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            const int k = c.DrawnTemplates(slot);
            ASSERT_EQ(kComprehensiveTemplates[k].slot, slot);
            // The section serves as an index from 0 to 2, so the enum's values must stay
            // consecutive from 0 and in line with the three counters.
            ++perSection[static_cast<int>(sectionOf(k))];
            seen.insert(k);
        }
        int previous = 0;
        for (int k = 1; k <= kTemplateCount; ++k)
            if (c.TemplateOnPaper(k)) {
                ++onPaper;
                // Going through k upwards, each template on the paper must have the number after
                // the previous one's. For a paper whose first templates are 1, 3 and 5, these get
                // 1, 2 and 3, and 2 and 4 get 0.
                ASSERT_EQ(c.questionNumber(k), previous + 1); // numbered in template order
                previous = c.questionNumber(k);
            } else {
                ASSERT_EQ(c.questionNumber(k), 0);
            }
        for (int a = 1; a <= kAreaCount; ++a)
            sum += c.AreaMaxima(a);
        ASSERT_EQ(onPaper, 15);
        ASSERT_EQ(sum, 100);
        ASSERT_EQ(perSection[0], 5);
        ASSERT_EQ(perSection[1], 5);
        ASSERT_EQ(perSection[2], 5);
        ASSERT_EQ(c.AreaMaxima(2), 20);
        ASSERT_EQ(c.AreaMaxima(6), 20);
        // Area 1's maximum depends on slot 1 alone: 16 points if it drew template 2, otherwise 20.
        // Areas 2 and 6 stay at 20 whatever is drawn, and area 5 has only an upper limit here.
        ASSERT_EQ(c.AreaMaxima(1), c.DrawnTemplates(1) == 2 ? 16 : 20);
        ASSERT_LE(c.AreaMaxima(5), 44);
        area1Got16 = area1Got16 || c.AreaMaxima(1) == 16;
    }
    EXPECT_EQ(seen.size(), 46u); // every template drawn at least once
    EXPECT_TRUE(area1Got16);
}

TEST(ComprehensiveComposition, SlotDrawsTakeNumbersInSlotOrder)
{
    // Slot 11 takes no number; slot 14 takes one for 46 and two otherwise.
    platform::RandomScript script{0.0,  0.0,  0.0,  0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, // slots 1..10
                                  0.99, 0.99, 0.76, 0.99};                             // 12, 13, 14, 15
    // The script hands out its fourteen numbers in the order they are asked for: ten for slots 1
    // to 10, then one each for slots 12 to 15. For slot 14, 0.76 lies above the limit of 0.75 and
    // selects 46, so no second number is taken.
    const ComprehensiveComposition c = drawComposition();
    // Nothing left over proves the count of draws as well as their results. An extra or missing
    // draw in one slot would shift the numbers of the slots after it.
    EXPECT_EQ(script.remaining(), 0u);
    // Entry 0 is padding, so that the array can be indexed by slot number from 1.
    const int expected[] = {0, 1, 3, 5, 8, 12, 17, 20, 22, 25, 28, 30, 33, 37, 46, 45};
    for (int slot = 1; slot <= kSlotCount; ++slot)
        EXPECT_EQ(c.DrawnTemplates(slot), expected[slot]) << slot;
    // Template 46 is numbered after slot 15's template.
    EXPECT_EQ(c.questionNumber(45), 14);
    // Slot 14 is drawn before slot 15, yet its template comes later on the paper, because
    // questions are numbered by template and 46 is greater than 45.
    EXPECT_EQ(c.questionNumber(46), 15);

    // Here slot 14 takes two numbers: 0.75 keeps it within 38 to 40, and 0.5 then selects the
    // middle one, 39. That is why this script holds fifteen numbers, one more than the script
    // above.
    platform::RandomScript exactly{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.75, 0.5, 0.0};
    EXPECT_EQ(drawComposition().DrawnTemplates(14), 39); // 0.75 still draws 38 to 40
}

// The fields a visitor collects, keys included, by name and item.
class AllFields {
public:
    // Entries read "name=value", or "name(i)=value" for arrays, in the order in which fields()
    // visits them. The order matters: some tests compare the whole list, index into it or take its
    // last entry as the key.
    QStringList items;
    void data(const char *name, const QString &text) { add(name, text); }
    // Keys go into the same list as the shown data, so a test that compares the complete list also
    // notices a key that is missing, extra or out of place.
    void key(const char *name, const QString &text) { add(name, text); }
    template <int Lo, int Hi> void data(const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        // The bounds are inclusive and the array's own index goes into the name, so an array from
        // 1 to 3 yields (1), (2), (3) and no (0). The pointer from constData() stays valid during
        // the call because the temporary byte array lives until the end of the full expression.
        for (int i = Lo; i <= Hi; ++i)
            add(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i).toLatin1().constData(), texts(i));
    }
    template <int Lo, int Hi> void key(const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        data(name, texts);
    }
    // Takes fields of other types and drops them; QString and arrays of QString match the
    // overloads above more closely. Key has no such catch-all, so a key of another type does not
    // compile with this visitor.
    template <class T> void data(const char *, const T &) {}

private:
    void add(const char *name, const QString &text) { items << QString::fromLatin1(name) + '=' + text; }
};

// Runs a template's own fields() with the collecting visitor, so the tests see the data under the
// names the template gives it and not through its members.
template <class Kind> QStringList fieldsOf(const Kind &kind)
{
    AllFields v;
    kind.fields(v);
    return v.items;
}

// The values of items 0 .. n - 1 of a label array, as the template shows them.
template <class Kind> QStringList labelsOf(const Kind &kind, const QString &name, int n)
{
    QStringList values;
    const QStringList all = fieldsOf(kind);
    // An index with no matching entry adds nothing, so the result can be shorter than n and its
    // positions then no longer equal the item numbers. Asking for 0 to 3 of an array that runs
    // from 1 to 3 returns three values, the first being item 1.
    for (int i = 0; i < n; ++i) {
        // The bracket and the equals sign belong to the prefix, so that LabzhT1 does not match
        // LabzhT11, nor item 1 item 10.
        const QString prefix = QStringLiteral("%1(%2)=").arg(name).arg(i);
        // The value is everything after the first equals sign, so a value that contains one
        // itself, such as "-4A = O", comes back whole.
        for (const QString &item : all)
            if (item.startsWith(prefix))
                values << item.section('=', 1);
    }
    return values;
}

// Over many seeds: the templates draw exactly what the chapter kinds draw in template
// order, and show it under their own names.
TEST(ComprehensiveTemplates, DrawWithTheChapterKindsInTemplateOrder)
{
    // Each round generates the templates from a seed, sets the same seed again and calls the draw
    // functions one by one. Both passes read the same stream of random numbers, so a draw that is
    // added, dropped or moved in one of them changes the data of the kinds after it.
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        // The stream has to be set back here: without it the draws below would continue where the
        // generated templates stopped and have nothing in common with them.
        platform::seedRandom(seed);
        const auto q1 = kinds::drawCofactorSum();
        const auto q2 = kinds::drawHomogeneousSystem();
        const auto q3 = kinds::drawProductRule();
        const auto q4 = kinds::drawProductDeterminant();
        // Template 5 has its own bank of fifteen statements and no chapter kind, so its draw is
        // repeated as a bare number from 1 to 15. It must keep its place between the fourth and
        // sixth draws.
        const int statement = platform::RndInt(15, 1);
        const auto q6 = kinds::drawMinorRank();
        const auto q7 = kinds::drawNonzeroSolution();
        const auto q8 = kinds::drawDependenceStatement();
        const auto q9 = kinds::drawRankStatement();
        const auto q10 = kinds::drawSolutionStatement();
        const auto q11 = kinds::drawThreeVectorBasis();
        const auto q12 = kinds::drawChapter5Statement<1>();
        const auto q13 = kinds::drawChapter5Statement<2>();
        const auto q14 = kinds::drawChapter5Statement<3>();
        const auto q15 = kinds::drawChapter5Statement<4>();
        const auto q16 = kinds::drawChapter5Statement<5>();
        const auto q17 = kinds::drawInversionCount();
        const auto q18 = kinds::drawTermSign();
        const auto q19 = kinds::drawEqualEntries();
        const auto q20 = kinds::drawScaledDeterminant();
        const auto q21 = kinds::drawMatrixEquation2();
        const auto q22 = kinds::drawEquivalentRank();
        const auto q23 = kinds::drawSolvabilityCondition();
        const auto q24 = kinds::drawRankBound();
        const auto q25 = kinds::drawDependentParameter();
        const auto q26 = kinds::drawSolutionsDifference();
        const auto q27 = kinds::drawSolutionSpaceDimension();
        const auto q28 = kinds::drawMatrixPolynomial();
        const auto q29 = kinds::drawRankTwoForm();
        const auto q30 = kinds::drawDeterminantExpansion();
        const auto q31 = kinds::drawInverse3();
        const auto q32 = kinds::drawShiftedInverse();
        const auto q33 = kinds::drawPolynomialInverse();
        const auto q34 = kinds::drawReducedForm();
        const auto q35 = kinds::drawEchelonRank();
        const auto q36 = kinds::drawRowMatrixEquation();
        const auto q37 = kinds::drawGeneralSolution();
        const auto q38 = kinds::drawMaximalSubset();
        const auto q39 = kinds::drawFundamentalSystem();
        const auto q40 = kinds::drawBasisCoordinates();
        const auto q41 = kinds::drawEigenvector();
        const auto q42 = kinds::drawSimilarity();
        const auto q43 = kinds::drawDiagonalise();
        const auto q44 = kinds::drawSymmetricMatrix();
        const auto q45 = kinds::drawPositiveDefinite();
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(labelsOf(t.t38, "LabzhT38", 20)[k], q38.LabT21202(k));
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(labelsOf(t.t38, "LabzhT38Jd", 5)[k], q38.LabTJd(k));
        EXPECT_GE(q38.rank(), 2);
        // Items 1 to 3 exist and item 0 does not, so the request for four positions returns three
        // values.
        EXPECT_EQ(labelsOf(t.t39, "LabzhT39", 4), (QStringList{q39.LabT21201(1), q39.LabT21201(2), q39.LabT21201(3)}));
        for (int k = 0; k < 32; ++k)
            EXPECT_EQ(labelsOf(t.t39, "LabzhT39Jd", 32)[k], q39.LabT11Jd(k));
        // Chapter 5: the statements under LabzhT12 .. LabzhT16 with key and number.
        EXPECT_EQ(fieldsOf(t.t12), (QStringList{"LabzhT12=" + q12.statement, "LabzhT12Jd(0)=" + q12.truth(0),
                                                "LabzhT12Jd(1)=" + q12.truth(1)}));
        EXPECT_EQ(fieldsOf(t.t13), (QStringList{"LabzhT13=" + q13.statement, "LabzhT13Jd(0)=" + q13.truth(0),
                                                "LabzhT13Jd(1)=" + q13.truth(1)}));
        EXPECT_EQ(fieldsOf(t.t14), (QStringList{"LabzhT14=" + q14.statement, "LabzhT14Jd(0)=" + q14.truth(0),
                                                "LabzhT14Jd(1)=" + q14.truth(1)}));
        EXPECT_EQ(fieldsOf(t.t15), (QStringList{"LabzhT15=" + q15.statement, "LabzhT15Jd(0)=" + q15.truth(0),
                                                "LabzhT15Jd(1)=" + q15.truth(1)}));
        EXPECT_EQ(fieldsOf(t.t16), (QStringList{"LabzhT16=" + q16.statement, "LabzhT16Jd(0)=" + q16.truth(0),
                                                "LabzhT16Jd(1)=" + q16.truth(1)}));
        // The template's four labels come from the chapter's labels 0, 1, 2 and 4; label 3 is
        // passed over. The four key entries below are taken over one to one.
        EXPECT_EQ(labelsOf(t.t28, "LabzhT28", 4),
                  (QStringList{q28.LabT2802(0), q28.LabT2802(1), q28.LabT2802(2), q28.LabT2802(4)}));
        EXPECT_EQ(labelsOf(t.t28, "LabzhT28Jd", 4),
                  (QStringList{q28.LabT8Jd(0), q28.LabT8Jd(1), q28.LabT8Jd(2), q28.LabT8Jd(3)}));
        // The chapter's labels appear in descending number here, from 31 down to 17, because the
        // template's order is the order of the terms it shows.
        EXPECT_EQ(labelsOf(t.t29, "LabzhT29", 6), (QStringList{q29.LabT2902(31), q29.LabT2902(27), q29.LabT2902(24),
                                                               q29.LabT2902(21), q29.LabT2902(19), q29.LabT2902(17)}));
        {
            const QStringList k29 = labelsOf(t.t29, "LabzhT29Jd", 10);
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(k29[i], q29.LabT10Jd(i));
        }
        {
            const QStringList l41 = labelsOf(t.t41, "LabzhT41", 9), l43 = labelsOf(t.t43, "LabzhT43", 9),
                              l44 = labelsOf(t.t44, "LabzhT44Jd", 21), l45 = labelsOf(t.t45, "LabzhT45Jd", 9),
                              k41 = labelsOf(t.t41, "LabzhT41Jd", 12), l42 = labelsOf(t.t42, "LabzhT42", 12),
                              k43 = labelsOf(t.t43, "LabzhT43Jd", 12);
            // Templates 41 and 45 count from 0 like the chapter, while the chapter's array behind
            // template 43 starts at 1, hence the shifted index in the middle line.
            for (int i = 0; i < 9; ++i) {
                EXPECT_EQ(l41[i], q41.LabT21102(i));
                EXPECT_EQ(l43[i], q43.LabT21205(i + 1));
                EXPECT_EQ(l45[i], q45.LabT15Jd(i));
            }
            for (int i = 0; i < 12; ++i) {
                EXPECT_EQ(k41[i], q41.LabT11Jd(i));
                EXPECT_EQ(l42[i], q42.LabT21202(i));
                EXPECT_EQ(k43[i], q43.LabT13Jd(i));
            }
            for (int i = 0; i < 21; ++i)
                EXPECT_EQ(l44[i], q44.LabT14Jd(i));
        }
        EXPECT_EQ(labelsOf(t.t42, "LabzhT42Jd", 2), (QStringList{q42.LabT12Jd(0), q42.LabT12Jd(1)}));
        // The first three shown values come from labels 1, 3 and 4, the other six from 10 to 15.
        // The gap is part of the mapping, so these indices cannot be replaced by one running
        // offset.
        EXPECT_EQ(
            labelsOf(t.t44, "LabzhT44", 9),
            (QStringList{q44.LabT21401(1), q44.LabT21401(3), q44.LabT21401(4), q44.LabT21401(10), q44.LabT21401(11),
                         q44.LabT21401(12), q44.LabT21401(13), q44.LabT21401(14), q44.LabT21401(15)}));
        EXPECT_EQ(t.t44.question.set, q44.set);
        // The fourth entry is fixed text and not a drawn label: the coefficient holding the
        // parameter reads "+ 2a" on each paper.
        EXPECT_EQ(labelsOf(t.t45, "LabzhT45", 6), (QStringList{q45.LabT2902(32), q45.LabT2902(36), q45.LabT2902(39),
                                                               "+ 2a", q45.LabT2902(44), q45.LabT2902(46)}));
        // Template 45's key is the chapter's pure function of the matrix it shows.
        EXPECT_FALSE(q45.key().isEmpty());
        // The key is the last field visited, under the name "range". It is compared first with the
        // chapter's question and then, below, with a fresh calculation from the matrix, so a
        // stored copy that went stale would show up.
        EXPECT_EQ(fieldsOf(t.t45).last(), "range=" + q45.key());
        EXPECT_EQ(t.t45.question.key(), kinds::positiveDefiniteWorking(q45.matrix()).key);
        // This draw comes long after the others but is still the next one in the stream. It works
        // only because the comparisons above take no random numbers; a draw added among them would
        // break the checks of template 46.
        const auto q46 = kinds::drawParameterRepresentation();
        // Template 40's twelve labels come from two ranges of the chapter's array: 62 to 70 fill
        // positions 0 to 8, and 74 to 76 fill positions 9 to 11.
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(t.t40.LabzhT40()(k), q40.LabT3501(62 + k));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.t40.LabzhT40()(9 + i), q40.LabT3501(74 + i));
            EXPECT_EQ(labelsOf(t.t40, "LabzhT40Jd", 3)[i], q40.LabT13Jd(i));
        }
        for (int k = 0; k < 12; ++k)
            EXPECT_EQ(t.t46.LabzhT46()(k), q46.LabT3501(109 + k));
        // The two parameters have fixed places among the twelve labels, a at 6 and b at 10, so
        // they must not be overwritten by drawn numbers.
        EXPECT_EQ(t.t46.LabzhT46()(6), "a");
        EXPECT_EQ(t.t46.LabzhT46()(10), "b");
        // The keys are worked out again from the chapter's labels, which ties what template 46
        // stores to the numbers it shows.
        const auto keys46 = kinds::representationWorking(q46.LabT3501).LabT15Jd;
        EXPECT_EQ(labelsOf(t.t46, "LabT15Jd", 5), (QStringList{keys46(0), keys46(1), keys46(2), keys46(3), keys46(4)}));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(labelsOf(t.t30, "LabzhT30", 16)[i], q30.Label7(i));
        EXPECT_EQ(fieldsOf(t.t30).last(), "LabzhT30Jd=" + QString::number(q30.key));
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(labelsOf(t.t31, "LabzhT31", 9)[i], q31.LabT21202(i));
            EXPECT_EQ(labelsOf(t.t31, "LabzhT31Jd", 9)[i], q31.LabT12Jd(i));
            EXPECT_EQ(t.t32.LabzhT32()(i + 1), q32.LabT21205(i + 1));
            EXPECT_EQ(labelsOf(t.t32, "LabzhT32Jd", 9)[i], q32.LabT13Jd(i));
        }
        // The chapter's text can carry a term with coefficient 0, as in "A0E". The template leaves
        // that term out, so the expected text has it removed as well.
        EXPECT_EQ(
            labelsOf(t.t33, "LabzhT33", 2),
            (QStringList{QString(q33.LabT21403).replace(QStringLiteral("A0E"), QStringLiteral("A")), q33.LabT21405}));
        std::array<QString, 2> right33;
        q33.rightAnswer(right33);
        // The first key entry is a plain "1" and the second is the chapter's right form. The third
        // is the coded text from which typed forms are judged, with its numbers separated by '#'.
        EXPECT_EQ(labelsOf(t.t33, "LabzhT33Jd", 3), (QStringList{"1", right33[1], q33.LabT21408}));
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(labelsOf(t.t34, "LabzhT34", 12)[i], q34.LabT21102(i));
            EXPECT_EQ(labelsOf(t.t34, "LabzhT34Jd", 12)[i], q34.LabT11Jd(i));
            EXPECT_EQ(t.t37.LabzhT37Jd()(i), q37.LabT15Jd(i));
        }
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(labelsOf(t.t35, "LabzhT35", 20)[i], q35.LabT21202(i));
        // Entry 20 follows the twenty cells of the matrix. It sits at position 20 of the list only
        // if entries 0 to 19 are all present.
        EXPECT_EQ(labelsOf(t.t35, "LabzhT35Jd", 21)[20], q35.LabTJd(20));
        for (int i = 0; i < 15; ++i) {
            EXPECT_EQ(labelsOf(t.t36, "LabzhT36", 15)[i], q36.LabT1401(i));
            // Template 37's key array joins two chapter arrays: positions 0 to 11 hold the answer
            // vectors, and 12 to 26 hold labels 16 to 30.
            EXPECT_EQ(t.t37.LabzhT37Jd()(12 + i), q37.LabT21501(16 + i));
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(labelsOf(t.t36, "LabzhT36Jd", 6)[i], q36.LabT14Jd(i));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(t.t37.LabzhT37()(i), q37.LabT21501(1 + i));

        // Only positions 0, 1 and 5 are compared here; the full order of the six subscripts has
        // its own test below.
        EXPECT_EQ(t.t1.LabzhT1()(0), q1.Label25);
        EXPECT_EQ(t.t1.LabzhT1()(1), q1.Label29);
        EXPECT_EQ(t.t1.LabzhT1()(5), q1.Label35);
        EXPECT_EQ(t.t1.LabzhT1Jd(), QString::number(q1.key));
        EXPECT_EQ(t.t2.labzhT2()(0), q2.Label38);
        EXPECT_EQ(t.t2.labzhT2()(2), q2.Label40);
        EXPECT_EQ(t.t2.LabzhT2Jd(), QString::number(q2.key));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 4; ++j)
                EXPECT_EQ(t.t2.question.Ch1Q4Matrix[i][j], q2.Ch1Q4Matrix[i][j]);
        EXPECT_EQ(fieldsOf(t.t3),
                  (QStringList{"LabzhT3(0)=" + q3.LabT2303, "LabzhT3(1)=" + q3.LabT2305, "LabzhT3(2)=" + q3.LabT2306,
                               "LabzhT3(3)=" + q3.LabT2307, "LabzhT3(4)=" + q3.LabT2308, "LabzhT3Jd=" + q3.LabT3Jd}));
        EXPECT_EQ(fieldsOf(t.t4),
                  (QStringList{"LabzhT4(0)=" + q4.LabT2402, "LabzhT4(1)=" + q4.LabT2405, "LabzhT4Jd=" + q4.LabT4Jd}));
        // For template 5 the bank's number is the thing drawn. It is stored as a number and
        // repeated as text in key entry 1, next to the truth value in entry 0.
        EXPECT_EQ(t.t5.statement, statement);
        EXPECT_EQ(t.t5.LabzhT5Jd(1), QString::number(statement));
        EXPECT_EQ(fieldsOf(t.t6), (QStringList{"LabzhT6(0)=" + q6.LabT3402, "LabzhT6(1)=" + q6.LabT3405,
                                               "LabzhT6(2)=" + q6.LabT3407, "LabzhT6Jd=" + q6.LabT4Jd}));
        EXPECT_EQ(fieldsOf(t.t7),
                  (QStringList{"LabzhT7(0)=" + q7.LabT3502, "LabzhT7(1)=" + q7.LabT3505, "LabzhT7Jd=" + q7.LabT5Jd}));
        EXPECT_EQ(fieldsOf(t.t8), (QStringList{"LabzhT8(0)=" + q8.LabT3102(0), "LabzhT8Jd(0)=" + q8.LabT1Jd,
                                               "LabzhT8Jd(1)=" + QString::number(q8.statement)}));
        EXPECT_EQ(fieldsOf(t.t9),
                  (QStringList{"LabzhT9(0)=" + q9.LabT3202(2), "LabzhT9(1)=" + q9.LabT3202(3),
                               "LabzhT9Jd(0)=" + q9.LabT2Jd(0), "LabzhT9Jd(1)=" + QString::number(q9.statement)}));
        EXPECT_EQ(fieldsOf(t.t10),
                  (QStringList{"LabzhT10(0)=" + q10.LabT3401(1), "LabzhT10(1)=" + q10.LabT3401(2),
                               "LabzhT10Jd(0)=" + q10.LabT4Jd, "LabzhT10Jd(1)=" + QString::number(q10.statement)}));
        EXPECT_EQ(labelsOf(t.t11, "LabzhT11", 10), // items 1 to 9
                  (QStringList{q11.LabT3501(1), q11.LabT3501(2), q11.LabT3501(3), q11.LabT3501(4), q11.LabT3501(5),
                               q11.LabT3501(6), q11.LabT3501(7), q11.LabT3501(8), q11.LabT3501(9)}));
        EXPECT_EQ(fieldsOf(t.t11).last(), "LabzhT11Jd=" + q11.LabT5Jd);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(t.t25.LabzhT25()(k), q25.LabT3501(32 + k));
        EXPECT_EQ(t.t25.LabzhT25()(6), "a");
        EXPECT_EQ(labelsOf(t.t25, "LabzhT25Jd", 2), (QStringList{q25.LabT7Jd, q25.LabT7det}));
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(t.t26.LabzhT26()(k), q26.LabT3501(46 + k));
            EXPECT_EQ(labelsOf(t.t26, "LabzhT26Jd", 12)[k], q26.LabT8Jd(k));
        }
        EXPECT_EQ(fieldsOf(t.t27), (QStringList{"LabzhT27(0)=" + q27.LabT3902, "LabzhT27(1)=" + q27.LabT3904,
                                                "LabzhT27Jd=" + q27.LabT9Jd(0)}));
        EXPECT_EQ(fieldsOf(t.t17), (QStringList{"LabzhT17=" + q17.Label9, "LabzhT17Jd=" + QString::number(q17.key)}));
        // The chapter keeps the sign as a number, 1 standing for plus, while the template's key is
        // the character itself.
        EXPECT_EQ(fieldsOf(t.t18),
                  (QStringList{"LabzhT18(0)=" + q18.Label66, "LabzhT18(1)=" + q18.Label69, "LabzhT18(2)=" + q18.Label71,
                               QStringLiteral("LabzhT18Jd=") + (q18.key == 1 ? "+" : "-")}));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(t.t19.LabzhT19()(i), q19.Label78(9 + i));
        EXPECT_EQ(fieldsOf(t.t19).last(), "LabzhT19Jd=" + q19.Lab10Jd);
        EXPECT_EQ(fieldsOf(t.t20), (QStringList{"LabzhT20(0)=" + q20.LabT2702, "LabzhT20(1)=" + q20.LabT2704,
                                                "LabzhT20(2)=" + q20.LabT2706, "LabzhT20(3)=" + q20.LabT2708,
                                                "LabzhT20Jd=" + q20.LabT7Jd}));
        // The size is asserted before indexing, because a shorter list would make the loops below
        // read past its end. The first eight entries are data and the last four are the keys.
        const QStringList f21 = fieldsOf(t.t21);
        ASSERT_EQ(f21.size(), 12);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(f21[i], QStringLiteral("LabzhT21(%1)=").arg(i) + q21.LabT2902(i));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f21[8 + i], QStringLiteral("LabzhT21Jd(%1)=").arg(i) + q21.LabT9Jd(i));
        // The labels are not in numeric order, and the operation text passes through
        // blankLedOperation, so it can differ from the chapter's text in its blanks.
        EXPECT_EQ(fieldsOf(t.t22), (QStringList{"LabzhT22(0)=" + q22.LabT3611, "LabzhT22(1)=" + q22.LabT3602,
                                                "LabzhT22(2)=" + q22.LabT3604, "LabzhT22(3)=" + q22.LabT3606,
                                                "LabzhT22(4)=" + comprehensive::blankLedOperation(q22.LabT3609),
                                                "LabzhT22Jd=" + q22.LabT6Jd(0)}));
        EXPECT_EQ(fieldsOf(t.t23), (QStringList{"LabzhT23(0)=" + q23.LabT3703, "LabzhT23(1)=" + q23.LabT3704,
                                                "LabzhT23Jd=" + q23.LabT7Jd}));
        EXPECT_EQ(fieldsOf(t.t24), (QStringList{"LabzhT24(0)=" + q24.LabT3902, "LabzhT24(1)=" + q24.LabT3904,
                                                "LabzhT24(2)=" + q24.LabT3906, "LabzhT24Jd=" + q24.LabT9Jd(0)}));
        // Keys rechecked from the shown data.
        {
            // Counts the pairs in which an earlier number is greater than a later one; the
            // comparison adds 0 or 1. For 3 1 2 these are the pairs (3, 1) and (3, 2), which makes
            // 2.
            const QStringList perm = t.t17.question.Label9.split(' ', Qt::SkipEmptyParts);
            int inversions = 0;
            for (int i = 0; i < perm.size(); ++i)
                for (int j = 0; j < i; ++j)
                    inversions += perm[j].toInt() > perm[i].toInt();
            EXPECT_EQ(t.t17.question.key, inversions);
            // The first character of each label is dropped and the rest is compared as a number.
            // An even number of inversions gives plus: 2, 3, 1 has the two pairs (2, 1) and (3,
            // 1), so the sign is "+".
            int signInversions = 0;
            const auto l18 = labelsOf(t.t18, "LabzhT18", 3);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < i; ++j)
                    signInversions += l18[j].mid(1).toInt() > l18[i].mid(1).toInt();
            EXPECT_EQ(t.t18.LabzhT18Jd(), signInversions % 2 == 0 ? "+" : "-");
            // A 3 by 3 matrix with b on the diagonal and a elsewhere has the determinant (b -
            // a)²(b + 2a). With b = 3 and a = 1 that is 4 · 5 = 20. The labels are trimmed first
            // because they may carry blanks.
            const long long a = t.t19.LabzhT19()(1).trimmed().toLongLong(),
                            b = t.t19.LabzhT19()(0).trimmed().toLongLong();
            EXPECT_EQ(t.t19.question.Lab10Jd, QString::number((b - a) * (b - a) * (b + 2 * a)));
            EXPECT_EQ(t.t22.question.LabT6Jd(0), t.t22.question.LabT3611);
            const int ra = t.t24.question.LabT3902.toInt(), rb = t.t24.question.LabT3904.toInt();
            // The shown text decides which bound applies: the rank of a product is at most the
            // smaller of the two ranks, that of a sum at most their sum. Ranks 2 and 3 give 2 for
            // the product and 5 for the sum.
            const int bound = t.t24.question.LabT3906.contains("A B") ? std::min(ra, rb) : ra + rb;
            EXPECT_EQ(t.t24.question.LabT9Jd(0), QString::number(bound));
        }
        // Keys rechecked from the shown data.
        EXPECT_EQ(t.t1.LabzhT1Jd(), t.t1.LabzhT1()(0).left(1) == t.t1.LabzhT1()(1).left(1) ? "1" : "0");
        EXPECT_EQ(t.t3.question.LabT3Jd, t.t3.LabzhT3()(1) == "B" && t.t3.LabzhT3()(3) == "A" ? "1" : "0");
        // Each size is split at the star into rows and columns. The key is 1 only if all four
        // numbers agree, which means two square matrices of the same order.
        const QStringList a = t.t4.LabzhT4()(0).split('*'), b = t.t4.LabzhT4()(1).split('*');
        EXPECT_EQ(t.t4.question.LabT4Jd, a[0] == a[1] && a[1] == b[0] && b[0] == b[1] ? "1" : "0");
        EXPECT_EQ(t.t6.question.LabT4Jd, t.t6.LabzhT6()(1).toInt() < t.t6.LabzhT6()(2).toInt() ? "1" : "0");
        EXPECT_EQ(t.t7.question.LabT5Jd, t.t7.LabzhT7()(1).trimmed().startsWith('<') ? "1" : "0");
    }
}

TEST(ComprehensiveTemplates, TemplateOneShowsTheSubscriptsInReadingOrder)
{
    // The two numbers are used in the order m, n. In the labels below the first digit switches
    // between 2 and 3 while the second one grows after each pair. The key is 0 because m and n
    // differ.
    platform::RandomScript script{0.5, 0.9}; // m = 2, n = 3
    comprehensive::ZhT1 t;
    t.question = kinds::drawCofactorSum();
    const auto labels = t.LabzhT1();
    EXPECT_EQ((QStringList{labels(0), labels(1), labels(2), labels(3), labels(4), labels(5)}),
              (QStringList{"21", "31", "22", "32", "23", "33"}));
    EXPECT_EQ(t.LabzhT1Jd(), "0");
}

TEST(ComprehensiveTemplates, TemplateTwoDrawsAZeroRowAnew)
{
    // Row 1 first drawn 0 0 0 (r = 9.5/19 gives 0), then 1 2 3; rows 2 and 3 as drawn;
    // then rows 1 and 2 proportional 3 : 2 make the combined third row zero, so the
    // whole system is drawn again.
    {
        const double zero = 9.5 / 19, coinUp = 0.9, coinDown = 0.1;
        // Inverts a draw from -9 to 9: the half puts the number in the middle of its step, so
        // rounding errors cannot move it to a neighbour. It holds for v from 0 upwards; a negative
        // v would need the half subtracted, because the draw truncates toward zero.
        const auto e = [](int v) { return (v + 9 + 0.5) / 19; };
        platform::RandomScript script{zero, zero, zero, e(1), e(2), e(3), e(4), e(5), e(6), e(7), e(8), e(9), coinDown};
        comprehensive::ZhT2 t;
        t.question = kinds::drawHomogeneousSystem();
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(t.question.Ch1Q4Matrix[1][1], 1);
        EXPECT_EQ(t.question.Ch1Q4Matrix[3][3], 9);
        EXPECT_FALSE(t.labzhT2()(0).startsWith(QStringLiteral("=")));

        // The first ten numbers make a system that is rejected: twice row 1 minus three times row
        // 2 is 2 · 3 - 3 · 2 = 0 in each column. The other ten give a complete new system with its
        // own coin, so the old rows are not reused.
        platform::RandomScript again{e(3), e(3), e(3), e(2), e(2), e(2), e(1), e(1), e(1), coinUp, // 2r1 - 3r2 = 0
                                     e(1), e(0), e(0), e(0), e(1), e(0), e(0), e(0), e(1), coinDown};
        t.question = kinds::drawHomogeneousSystem();
        EXPECT_EQ(again.remaining(), 0u);
        // With the identity as coefficients the system has only the zero solution, so the key is
        // 0.
        EXPECT_EQ(t.question.key, 0); // the identity drawn the second time
    }
    // The scripted cases show the two kinds of redraw; this loop checks on many ordinary seeds
    // that no row of zeros gets through.
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        platform::seedRandom(seed);
        const auto q = kinds::drawHomogeneousSystem();
        for (int i = 1; i <= 3; ++i)
            ASSERT_FALSE(q.Ch1Q4Matrix[i][1] == 0 && q.Ch1Q4Matrix[i][2] == 0 && q.Ch1Q4Matrix[i][3] == 0);
    }
}

TEST(ComprehensiveTemplates, TemplateFiveBankSaysSquareWhereOnlySquareHolds)
{
    for (int k = 1; k <= comprehensive::kElementaryBankSize; ++k) {
        // The script gives the middle of the k-th of fifteen equal steps. For k = 1 that is 0.5 /
        // 15, which times 15 plus 1 makes 1.5 and truncates to 1, so the loop visits each
        // statement once.
        platform::RandomScript script{(k - 0.5) / 15.0};
        const auto q = comprehensive::drawElementaryBank();
        EXPECT_EQ(q.statement, k);
        EXPECT_EQ(q.LabT3202, comprehensive::elementaryBankStatement(k));
        EXPECT_EQ(q.LabzhT5Jd(0), comprehensive::elementaryBankTrue(k) ? "1" : "0");
    }
    // Statements 2 and 7 have to name a full-rank square matrix, since without "square" they would
    // claim something that full rank alone does not give.
    EXPECT_TRUE(comprehensive::elementaryBankStatement(2).contains(QStringLiteral("满秩方阵")));
    EXPECT_TRUE(comprehensive::elementaryBankStatement(7).contains(QStringLiteral("满秩方阵")));
}

// Every built template: the right sheet earns its points, a wrong or blank one none,
// and a trimmed answer counts.
TEST(ComprehensiveTemplates, RightSheetEarnsTheTemplatesPoints)
{
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        for (int k = 1; k <= kTemplateCount; ++k) {
            if (!templateBuilt(k))
                continue;
            const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
            // A new sheet for each template, so the only filled boxes are the ones written for k
            // and nothing from the previous template can help the score.
            ComprehensiveAnswers right;
            fillTemplateRightAnswer(k, t, right);
            ComprehensiveMarks marks;
            EXPECT_EQ(scoreComprehensiveTemplate(k, t, right, marks), row.points) << k;
            // Boxes a template does not use (38's spare subset and row boxes, 39's third
            // slot) stay unmarked; none is wrong.
            for (int b = row.firstBox; b < row.firstBox + row.boxCount; ++b)
                EXPECT_NE(marks.TxtT2(b), BoxMark::Wrong) << k;
            EXPECT_EQ(marks.TxtT2(row.firstBox), BoxMark::Right) << k;
            // Only the first box gets the blanks. It is a box every template uses, as the check of
            // its mark just above shows.
            ComprehensiveAnswers padded = right;
            padded.TxtT2(row.firstBox) = " " + right.TxtT2(row.firstBox) + " ";
            EXPECT_EQ(scoreComprehensiveTemplate(k, t, padded, marks), row.points) << k;
            // An empty sheet must fail even where the key is 0, so an empty text may not be read
            // as the number 0. The first box must be marked wrong and not merely left unmarked.
            ComprehensiveAnswers blank;
            EXPECT_EQ(scoreComprehensiveTemplate(k, t, blank, marks), 0) << k;
            EXPECT_EQ(marks.TxtT2(row.firstBox), BoxMark::Wrong) << k;
            // Judgement templates have exactly two possible answers, so turning the key over gives
            // a well-formed but wrong sheet.
            if (sectionOf(k) == Section::Judgement) {
                ComprehensiveAnswers wrong;
                wrong.TxtT2(row.firstBox) = right.TxtT2(row.firstBox) == "1" ? "0" : "1";
                EXPECT_EQ(scoreComprehensiveTemplate(k, t, wrong, marks), 0) << k;
            }
        }
    }
}

// Every template: blanking any one box the right sheet fills costs points.
TEST(ComprehensiveTemplates, EveryFilledBoxOfARightSheetCounts)
{
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        for (int k = 1; k <= kTemplateCount; ++k) {
            const ComprehensiveTemplate &row = kComprehensiveTemplates[k];
            ComprehensiveAnswers right;
            fillTemplateRightAnswer(k, t, right);
            for (int b = row.firstBox; b < row.firstBox + row.boxCount; ++b) {
                // A box left empty in the right sheet is one the drawn question does not use, so
                // clearing it changes nothing and proves nothing.
                if (right.TxtT2(b).isEmpty())
                    continue;
                ComprehensiveAnswers oneBlank = right;
                oneBlank.TxtT2(b).clear();
                ComprehensiveMarks marks;
                // The test asks only for fewer points and names no amount, since the templates
                // take off very different sums for a single box: one point for template 31, all
                // ten for template 44.
                EXPECT_LT(scoreComprehensiveTemplate(k, t, oneBlank, marks), row.points)
                    << "template " << k << " box " << b << " seed " << seed;
                EXPECT_NE(marks.TxtT2(b), BoxMark::Right) << "template " << k << " box " << b;
            }
        }
    }
}

// A template's points and marks for the texts typed into its boxes.
template <class Template>
int scored(const Template &t, QStringList typedTexts, std::vector<BoxMark> *marksOut = nullptr)
{
    // The box count is a compile-time constant of the template and fixes the length of both spans,
    // so score() cannot be called with too few or too many boxes.
    constexpr int n = Template::boxCount;
    std::array<QString, n> typed;
    std::array<BoxMark, n> marks{};
    // Texts beyond the last box are ignored and boxes without a text stay empty, so an empty list
    // stands for a blank sheet.
    for (int i = 0; i < n && i < typedTexts.size(); ++i)
        typed[i] = typedTexts[i];
    const int points = t.score(std::span<const QString, n>(typed), std::span<BoxMark, n>(marks));
    // assign() replaces the old content, so a test can pass the same vector again and see only the
    // marks of the latest call.
    if (marksOut)
        marksOut->assign(marks.begin(), marks.end());
    return points;
}

TEST(ComprehensiveFillIn, TemplateTwentyOneTakesOnePointPerWrongBox)
{
    comprehensive::ZhT21 t;
    t.question.LabT9Jd(0) = "1/2", t.question.LabT9Jd(1) = "-3", t.question.LabT9Jd(2) = "0";
    t.question.LabT9Jd(3) = "-1/2";
    // The value 2/4 counts because this template reduces fractions before comparing. The score is
    // 6 less one per wrong box, so three wrong leave 3, but four wrong give 0 and not 2.
    EXPECT_EQ(scored(t, {"2/4", "-3", "0", "-1/2"}), 6);
    EXPECT_EQ(scored(t, {"1/2", "9", "9", "9"}), 3);
    EXPECT_EQ(scored(t, {"9", "9", "9", "9"}), 0);
    // A text that is not a number never matches a key of 0.
    std::vector<BoxMark> marks;
    EXPECT_EQ(scored(t, {"1/2", "-3", "x", "-1/2"}, &marks), 5);
    EXPECT_EQ(marks[2], BoxMark::Wrong);
    EXPECT_EQ(scored(t, {"1/2", "-3", "", "-1/2"}), 5);
}

TEST(ComprehensiveFillIn, TemplateTwentyThreeWantsOneWholeAcceptedForm)
{
    // The number 0.9 selects the second form of the question and 0.1, further down, the first. The
    // two forms have different accepted answers.
    platform::RandomScript second{0.9};
    comprehensive::ZhT23 t;
    t.question = kinds::drawSolvabilityCondition();
    EXPECT_EQ(scored(t, {"R(A)=R(A,b)"}), 6);
    EXPECT_EQ(scored(t, {"r(A,b)=r(A)"}), 6);
    EXPECT_EQ(scored(t, {"R(A) = R(A, b)"}), 6); // blanks removed before comparing
    // Pieces of an accepted answer earn nothing. A check whether the typed text occurs within the
    // list of answers would let "R" or a comma through.
    EXPECT_EQ(scored(t, {"R"}), 0);
    EXPECT_EQ(scored(t, {","}), 0);
    EXPECT_EQ(scored(t, {"R(A)"}), 0);
    platform::RandomScript first{0.1};
    t.question = kinds::drawSolvabilityCondition();
    EXPECT_EQ(scored(t, {"R(A)<n"}), 6);
    EXPECT_EQ(scored(t, {"R(A)"}), 0);
}

TEST(ComprehensiveFillIn, JudgedAfterTrimmingAndByTheChaptersRules)
{
    comprehensive::ZhT17 t17;
    t17.question.key = 5;
    EXPECT_EQ(scored(t17, {"5"}), 6);
    EXPECT_EQ(scored(t17, {"5 "}), 6); // trimmed at both ends
    EXPECT_EQ(scored(t17, {"6"}), 0);
    comprehensive::ZhT20 t20;
    t20.question.LabT7Jd = "-1/8";
    EXPECT_EQ(scored(t20, {"-1/8"}), 6);
    // This template compares texts, so -2/16 is not accepted for -1/8 although the values are
    // equal. Template 21 differs on this point.
    EXPECT_EQ(scored(t20, {"-2/16"}), 0); // unreduced fractions stay wrong
}

TEST(ComprehensiveJudgement, TemplatesOneTwoAndSeventeenCompareTheTextAsTyped)
{
    // The key's own text, its outer blanks aside; nothing is read as a number.
    struct Case {
        const char *typed;
        bool right;
    } cases[] = {{"1", true},    {" 1　", true}, {"1x", false}, {"1.0", false}, {"+1", false}, {"01", false},
                 {"1e0", false}, {"1/1", false}, {"", false},   {"0", false},   {"１", false}};
    comprehensive::ZhT1 t1;
    t1.question.key = 1;
    comprehensive::ZhT2 t2;
    t2.question.key = 1;
    for (const Case &c : cases) {
        std::vector<BoxMark> marks;
        EXPECT_EQ(scored(t1, {QString::fromUtf8(c.typed)}, &marks), c.right ? 4 : 0) << c.typed;
        EXPECT_EQ(marks[0], c.right ? BoxMark::Right : BoxMark::Wrong) << c.typed;
        EXPECT_EQ(scored(t2, {QString::fromUtf8(c.typed)}), c.right ? 4 : 0) << c.typed;
    }
    // With a key of 0 a failed conversion would be dangerous: "x" or an empty box read as a number
    // would give 0 and count as right. Comparing texts rules that out.
    t1.question.key = 0;
    EXPECT_EQ(scored(t1, {"0"}), 4);
    EXPECT_EQ(scored(t1, {"0.0"}), 0);
    EXPECT_EQ(scored(t1, {"x"}), 0);
    EXPECT_EQ(scored(t1, {""}), 0);

    comprehensive::ZhT17 t17;
    t17.question.key = 6;
    EXPECT_EQ(scored(t17, {"6"}), 6);
    for (const char *wrong : {"6x", "6.0", "06", "6/1", "+6", "6e0", "12/2", ""})
        EXPECT_EQ(scored(t17, {QString::fromLatin1(wrong)}), 0) << wrong;
    t17.question.key = 0;
    EXPECT_EQ(scored(t17, {"0"}), 6);
    // The value is below the smallest double and would be read as 0, so it is the number most
    // likely to slip past a comparison by value.
    EXPECT_EQ(scored(t17, {"1e-400"}), 0);
}

TEST(ComprehensiveComputation, TemplateThirtyReducesTheTypedFraction)
{
    comprehensive::ZhT30 t;
    t.question.key = 12;
    // A fraction is reduced before the comparison: 24/2 and -36/-3 both become 12 and earn the
    // points. Other spellings of the same value, such as +12, 12.0, 012 and 1.2e1, do not count.
    struct Case {
        const char *typed;
        int points;
    } cases[] = {{"12", 10},   {"24/2", 10},    {" 12 ", 10}, {"-36/-3", 10}, {"+12", 0}, {"12.0", 0}, {"012", 0},
                 {"12abc", 0}, {"24/2abc", 10}, {"13", 0},    {"", 0},        {"x", 0},   {"12/0", 0}, {"1.2e1", 0}};
    for (const Case &c : cases) {
        std::vector<BoxMark> marks;
        EXPECT_EQ(scored(t, {QString::fromLatin1(c.typed)}, &marks), c.points) << c.typed;
        EXPECT_EQ(marks[0], c.points ? BoxMark::Right : BoxMark::Wrong) << c.typed;
    }
    t.question.key = -3091;
    EXPECT_EQ(scored(t, {"-6182/2"}), 10);
    // The plain negative key is accepted as it stands, and so is -6182/2, which reduces to the
    // same -3091.
    EXPECT_EQ(scored(t, {"-3091"}), 10);
    t.question.key = -102;
    EXPECT_EQ(scored(t, {"-102abc"}), 0);
    t.question.key = 7594;
    EXPECT_EQ(scored(t, {"+7594"}), 0);
    EXPECT_EQ(scored(t, {"7594.0"}), 0);
    // A key of 0: a number that reads 0 is right; an empty box, a letter or a number
    // too small to hold is not.
    t.question.key = 0;
    EXPECT_EQ(scored(t, {"0"}), 10);
    EXPECT_EQ(scored(t, {"0/5"}), 10);
    EXPECT_EQ(scored(t, {""}), 0);
    EXPECT_EQ(scored(t, {"x"}), 0);
    EXPECT_EQ(scored(t, {"1e-400"}), 0);
}

TEST(ComprehensiveComputation, TemplateFortyScoresEveryRowOfItsTable)
{
    platform::seedRandom(3);
    comprehensive::Templates t;
    generateComprehensiveTemplates(t);
    std::array<QString, 3> right;
    t.t40.rightAnswer(right);
    // Which of the three coordinates are right, and the points.
    struct Row {
        bool first, second, third;
        int points;
    } rows[] = {{false, false, false, 0}, {true, false, false, 4}, {false, true, false, 4}, {false, false, true, 4},
                {true, true, false, 8},   {true, false, true, 6},  {false, true, true, 6},  {true, true, true, 10}};
    for (const Row &row : rows) {
        const bool on[3] = {row.first, row.second, row.third};
        QStringList typed;
        // The wrong coordinate is a well-formed number, 99/7, so the case tests the comparison and
        // not the handling of unreadable text.
        for (int i = 0; i < 3; ++i)
            typed << (on[i] ? right[static_cast<std::size_t>(i)] : QStringLiteral("99/7"));
        std::vector<BoxMark> marks;
        EXPECT_EQ(scored(t.t40, typed, &marks), row.points) << row.first << row.second << row.third;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(marks[static_cast<std::size_t>(i)], on[i] ? BoxMark::Right : BoxMark::Wrong);
    }
}

TEST(ComprehensiveFillIn, NumbersTooSmallOrTooLargeToHoldAreWrong)
{
    // Templates 21 and 32 reduce the typed fraction: "1e-400" is not 0.
    comprehensive::ZhT21 t21;
    t21.question.LabT9Jd(0) = "0", t21.question.LabT9Jd(1) = "0", t21.question.LabT9Jd(2) = "0";
    t21.question.LabT9Jd(3) = "0";
    EXPECT_EQ(scored(t21, {"0", "0", "0", "0"}), 6);
    std::vector<BoxMark> marks;
    // Three boxes fail and 6 - 3 = 3 is left. The first and third would pass as 0 if the
    // underflowed value were used, and the fourth is too large for a double.
    EXPECT_EQ(scored(t21, {"1e-400", "0", "-1e-400", "1e400"}, &marks), 3); // three wrong boxes
    EXPECT_EQ(marks[0], BoxMark::Wrong);
    EXPECT_EQ(marks[2], BoxMark::Wrong);
    EXPECT_EQ(marks[3], BoxMark::Wrong);
    EXPECT_EQ(scored(t21, {"0e-400", "0", "0", "0"}), 6); // zero written with an exponent is 0

    platform::seedRandom(9);
    comprehensive::Templates t;
    generateComprehensiveTemplates(t);
    // The key is changed before the right sheet is taken from the template, so the sheet holds 0
    // in that cell and still earns 10. Only then is the cell replaced by the tiny number.
    t.t32.question.LabT13Jd(4) = "0"; // the middle cell's key made 0
    std::array<QString, 9> right;
    t.t32.rightAnswer(right);
    QStringList typed(right.begin(), right.end());
    EXPECT_EQ(scored(t.t32, typed), 10);
    typed[4] = "1e-400";
    EXPECT_EQ(scored(t.t32, typed, &marks), 9);
    EXPECT_EQ(marks[4], BoxMark::Wrong);
}

TEST(ComprehensiveFillIn, TemplateTwentySixTwoPerAcceptedVector)
{
    comprehensive::ZhT26 t;
    // Read in fours, the data are three solutions: (1, 2, 0, -1), (0, 1, 1, 1) and (2, 0, 1, 0).
    // The second minus the first is (-1, -1, 1, 2), and the second minus the third is (-2, 1, 0,
    // 1). Those two and the second solution itself make up the right sheet.
    const char *data[12] = {"1", "2", "0", "-1", "0", "1", "1", "1", "2", "0", "1", "0"};
    for (int k = 0; k < 12; ++k)
        t.question.LabT3501(46 + k) = data[k];
    EXPECT_EQ(scored(t, {"-1", "-1", "1", "2", "-2", "1", "0", "1", "0", "1", "1", "1"}), 6);
    // The same difference twice: the second is not independent of the first.
    EXPECT_EQ(scored(t, {"-1", "-1", "1", "2", "1", "1", "-1", "-2", "0", "1", "1", "1"}), 4);
    // The last four boxes must hold a solution of the system itself. The negated second solution
    // is not accepted, although for the difference vectors the sign does not matter.
    EXPECT_EQ(scored(t, {"-1", "-1", "1", "2", "-2", "1", "0", "1", "0", "-1", "-1", "-1"}), 4);
    // An empty box is wrong, also where the difference has a 0.
    EXPECT_EQ(scored(t, {"-1", "-1", "1", "2", "-2", "1", "", "1", "0", "1", "1", "1"}), 4);
}

TEST(ComprehensiveFillIn, TemplateTwentySevenTrimsBothSides)
{
    comprehensive::ZhT27 t;
    // The key itself starts with a blank here, so trimming only the typed text would make the
    // right answer fail.
    t.question.LabT9Jd(0) = " 3";
    EXPECT_EQ(scored(t, {"3"}), 6);
    EXPECT_EQ(scored(t, {" 3 "}), 6);
    EXPECT_EQ(scored(t, {"4"}), 0);
}

TEST(ComprehensiveComputation, LaddersOverTheChaptersJudgementOfEachCell)
{
    platform::seedRandom(11);
    comprehensive::Templates t;
    generateComprehensiveTemplates(t);
    // Builds a sheet whose first boxes, as many as asked for, hold a wrong number while the rest
    // stay right. One helper thus serves templates with different numbers of boxes.
    const auto sheet = [](const auto &tmpl, int wrong) {
        // The argument arrives as a const reference, and a reference type has no members to name,
        // so the qualifiers are stripped before boxCount is read.
        constexpr int n = std::remove_cvref_t<decltype(tmpl)>::boxCount;
        std::array<QString, n> typed;
        tmpl.rightAnswer(typed);
        QStringList texts;
        for (int i = 0; i < n; ++i)
            texts << (i < wrong ? QStringLiteral("99/7") : typed[i]);
        return texts;
    };
    EXPECT_EQ(scored(t.t31, sheet(t.t31, 0)), 10);
    // Template 31 loses one point per wrong cell, down to 2 with eight wrong, and the ninth takes
    // the rest instead of leaving 1.
    EXPECT_EQ(scored(t.t31, sheet(t.t31, 1)), 9);
    EXPECT_EQ(scored(t.t31, sheet(t.t31, 8)), 2);
    EXPECT_EQ(scored(t.t31, sheet(t.t31, 9)), 0);
    EXPECT_EQ(scored(t.t32, sheet(t.t32, 1)), 9);
    // Template 34 loses two points per wrong cell: three wrong leave 10 - 6 = 4, and a fourth
    // drops the score to 0 instead of 2. Template 36 does the same one step earlier, with 6 for
    // two wrong and 0 for three.
    EXPECT_EQ(scored(t.t34, sheet(t.t34, 3)), 4);
    EXPECT_EQ(scored(t.t34, sheet(t.t34, 4)), 0);
    EXPECT_EQ(scored(t.t36, sheet(t.t36, 2)), 6);
    EXPECT_EQ(scored(t.t36, sheet(t.t36, 3)), 0);
    EXPECT_EQ(scored(t.t30, sheet(t.t30, 1)), 0);
    EXPECT_EQ(scored(t.t35, sheet(t.t35, 0)), 10);
}

TEST(ComprehensiveComputation, TemplateThirtyThreeTwoPlusEight)
{
    comprehensive::ZhT33 t;
    // The parts are 2, 3 and the divisor 5. The first answer is worth 2 points and the inverse 8,
    // each judged separately, so a wrong first answer still leaves 8.
    t.question.LabT21408 = "2#3#5"; // (A + 2E)^-1 = (A + 3E)/5
    EXPECT_EQ(scored(t, {"是", "(A+3E)/5"}), 10);
    EXPECT_EQ(scored(t, {"1", "(3E+A)/5"}), 10);
    EXPECT_EQ(scored(t, {"否", "(A+3E)/5"}), 8);
    // The divisor counts as part of the form: the right numerator over 10 instead of 5 loses the
    // whole 8 points, and so does a mere piece such as "A" or "5".
    EXPECT_EQ(scored(t, {"是", "(A+3E)/10"}), 2);
    EXPECT_EQ(scored(t, {"是", "A"}), 2);
    EXPECT_EQ(scored(t, {"是", "5"}), 2);
    // A divisor of -1 turns (A - 3E)/(-1) into -A + 3E. Both the expanded form and the one with a
    // minus before the bracket are accepted.
    t.question.LabT21408 = "2#-3#-1";
    EXPECT_EQ(scored(t, {"是", "-A+3E"}), 10);
    EXPECT_EQ(scored(t, {"是", "-(A-3E)"}), 10);
}

TEST(ComprehensiveComputation, TemplateThirtyThreeLeavesOutAZeroTerm)
{
    // a1 = a2 = 2, a3 = 4, the first negated: (A - 2E)(A - 2E) = 4E, so q = 0.
    const auto r = [](int v) { return (v - 0.5) / 12; };
    platform::RandomScript script{r(2), r(2), r(4), 0.1};
    comprehensive::ZhT33 t;
    t.question = kinds::drawPolynomialInverse();
    EXPECT_EQ(script.remaining(), 0u);
    EXPECT_EQ(t.question.LabT21403, "-4A = O"); // the chapter's own text leaves it out already
    // Multiplying out (A - 2E)(A - 2E) = 4E gives A² - 4A + 4E = 4E. The constant terms cancel,
    // and no "0E" may remain in the shown equation.
    EXPECT_EQ(t.LabzhT33()(0), "-4A = O");
    EXPECT_EQ(t.LabzhT33()(1), "A-2E");
    // The 6 is 1 + 5 and the 12 is 1 · 5 + 7, so neither term vanishes and the text is shown in
    // full.
    platform::RandomScript other{r(1), r(5), r(7), 0.9}; // +6A+12E = O keeps both terms
    t.question = kinds::drawPolynomialInverse();
    EXPECT_EQ(t.LabzhT33()(0), "+6A+12E = O");
}

TEST(ComprehensiveComputation, TemplateThirtySevenFourFourTwo)
{
    platform::seedRandom(5);
    comprehensive::ZhT37 t;
    t.question = kinds::drawGeneralSolution();
    std::array<QString, 12> right;
    t.rightAnswer(right);
    QStringList typed(right.begin(), right.end());
    EXPECT_EQ(scored(t, typed), 10);
    // The second basic solution twice the first: both solve, but only one counts.
    QStringList proportional = typed;
    // Boxes 0 to 3 hold the first basic solution, 4 to 7 the second and 8 to 11 the particular
    // one. Doubling the first still solves the system, so only a test of independence can reject
    // the second.
    for (int i = 0; i < 4; ++i)
        proportional[4 + i] = QString::fromStdString(arith::FracMul(typed[i].toStdString(), "2"));
    std::vector<BoxMark> marks;
    // The dependent vector loses its 4 points and leaves 4 + 2. The first one keeps its points, so
    // the order of typing decides which of the two counts.
    EXPECT_EQ(scored(t, proportional, &marks), 6);
    EXPECT_EQ(marks[4], BoxMark::Wrong);
    // An empty first vector: the others are still scored.
    QStringList empty = typed;
    for (int i = 0; i < 4; ++i)
        empty[i].clear();
    EXPECT_EQ(scored(t, empty), 6);
    // The zero vector never earns.
    QStringList zero = typed;
    // The zero vector solves every homogeneous system, so substituting it into the equations would
    // not be enough; it has to be excluded on its own.
    for (int i = 0; i < 4; ++i)
        zero[i] = "0";
    EXPECT_EQ(scored(t, zero), 6);
}

TEST(ComprehensiveComputation, TemplatesFortyAndFortySixWeighTheirBoxes)
{
    platform::seedRandom(3);
    comprehensive::Templates t;
    generateComprehensiveTemplates(t);
    std::array<QString, 3> right40, right46;
    t.t40.rightAnswer(right40);
    t.t46.rightAnswer(right46);
    EXPECT_EQ(scored(t.t40, {right40[0], right40[1], "x"}), 8);
    EXPECT_EQ(scored(t.t40, {"x", right40[1], right40[2]}), 6);
    // Together the two lines give the weights of template 46: the middle box is worth 2 and each
    // outer box 4, which makes 8 for the outer pair and 10 in total.
    EXPECT_EQ(scored(t.t46, {right46[0], "x", right46[2]}), 8);
    EXPECT_EQ(scored(t.t46, {"x", right46[1], "x"}), 2);
    // Clause by clause: an answer holding more than the condition is wrong.
    const auto keys = kinds::representationWorking(t.t46.question.LabT3501).LabT15Jd;
    // A condition of two clauses may be joined by the Chinese word for "and" or by the English
    // one. The next two lines show the other side: a missing clause or an added one costs the box
    // its 4 points.
    EXPECT_EQ(scored(t.t46, {keys(0) + "且" + keys(1), keys(2), keys(3) + "and" + keys(4)}), 10);
    EXPECT_EQ(scored(t.t46, {keys(0) + "且" + keys(1), keys(2), keys(3)}), 6);
    EXPECT_EQ(scored(t.t46, {keys(0) + "且" + keys(1) + "且a=1", keys(2), keys(3) + "and" + keys(4)}), 6);
}

TEST(ComprehensiveComputation, TemplatesThirtyEightAndThirtyNineOnTheChaptersJudgement)
{
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        std::array<QString, 32> right38;
        t.t38.rightAnswer(right38);
        QStringList typed38(right38.begin(), right38.end());
        EXPECT_EQ(scored(t.t38, typed38), 10);
        // Box 0 holds the rank and the following boxes the chosen subset. With the rank right and
        // the subset invalid only the 2 points for the rank remain, since the rows below express
        // vectors through that subset.
        QStringList rankOnly = typed38;
        rankOnly[1] = "9"; // no valid subset
        EXPECT_EQ(scored(t.t38, rankOnly), 2);
        QStringList wrongRank = typed38;
        // With a wrong rank nothing else is counted, even though the other boxes are still right.
        wrongRank[0] = "7";
        EXPECT_EQ(scored(t.t38, wrongRank), 0);
        // Each of the five vectors outside the subset has a row of nine boxes, which begin at box
        // 5. The rank is at least 2, so there are at most three rows, and 5 + 3 · 9 is the 32
        // boxes of the sheet.
        const int rows = 5 - t.t38.question.rank();
        QStringList lastRowWrong = typed38;
        lastRowWrong[5 + 9 * (rows - 1) + 1] = "12345";
        // The 6 points for the rows are shared equally: a wrong last row costs 6 with one row, 3
        // with two and 2 with three. At rank 3 there are two rows and the score is 7.
        EXPECT_EQ(scored(t.t38, lastRowWrong), 10 - 6 / rows);

        std::array<QString, 17> right39;
        t.t39.rightAnswer(right39);
        QStringList typed39(right39.begin(), right39.end());
        EXPECT_EQ(scored(t.t39, typed39), 10);
        QStringList countWrong = typed39;
        // Box 16 comes after the four vectors of four boxes each and is worth 4 points on its own;
        // the vectors still bring their 6.
        countWrong[16] = "9";
        EXPECT_EQ(scored(t.t39, countWrong), 6);
        // A zero vector never earns.
        QStringList zero = typed39;
        for (int i = 0; i < 4; ++i)
            zero[i] = "0";
        EXPECT_EQ(scored(t.t39, zero), 8);
    }
}

// The number r that makes RndInt(n, c) give v (truncation toward zero).
double drawOf(int v, int n, int c) { return (v + (v < 0 ? -0.5 : 0.5) - c) / n; }

TEST(ComprehensiveJudgement, ChapterFiveBanksByNumberKeyAndTrimmedAnswer)
{
    // Entry 0 is padding; the others are the number of statements in each bank, by which the drawn
    // number is scaled below.
    const int sizes[] = {0, 9, 12, 12, 12, 13};
    comprehensive::Templates t;
    for (int q = 1; q <= 5; ++q)
        for (int n = 1; n <= sizes[q]; ++n) {
            platform::RandomScript script{(n - 0.5) / sizes[q]};
            QString key, number, statement;
            int points = 0;
            std::vector<BoxMark> marks;
            // A generic lambda, because the five templates have different types. It must draw
            // exactly once, as the script holds a single number, and it stores the result outside
            // so that the shared checks after the switch can use it.
            const auto check = [&](auto &tmpl, auto draw) {
                tmpl.question = draw();
                key = tmpl.question.truth(0), number = tmpl.question.truth(1), statement = tmpl.question.statement;
                points = scored(tmpl, {" " + key + " "}, &marks);
                EXPECT_EQ(scored(tmpl, {key == "1" ? "0" : "1"}), 0);
                EXPECT_EQ(scored(tmpl, {QStringLiteral("１")}), 0); // a full-width digit is no answer
                EXPECT_EQ(scored(tmpl, {""}), 0);
            };
            // The bank is a template argument of the draw function, so the loop variable cannot be
            // passed to it and each bank needs its own branch.
            switch (q) {
            case 1:
                check(t.t12, kinds::drawChapter5Statement<1>);
                break;
            case 2:
                check(t.t13, kinds::drawChapter5Statement<2>);
                break;
            case 3:
                check(t.t14, kinds::drawChapter5Statement<3>);
                break;
            case 4:
                check(t.t15, kinds::drawChapter5Statement<4>);
                break;
            default:
                check(t.t16, kinds::drawChapter5Statement<5>);
                break;
            }
            EXPECT_EQ(number, QString::number(n));
            EXPECT_EQ(statement, kinds::chapter5Statement(q, n));
            EXPECT_EQ(key, kinds::chapter5StatementTrue(q, n) ? "1" : "0");
            EXPECT_EQ(points, 4); // trimmed at both ends
            EXPECT_EQ(marks[0], BoxMark::Right);
        }
    // Statement 10 of template 16: a zero negative index does not make a form
    // positive definite (x² in two variables), so it is false.
    platform::RandomScript script{9.5 / 13};
    t.t16.question = kinds::drawChapter5Statement<5>();
    EXPECT_EQ(t.t16.question.statement, QStringLiteral("A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零"));
    EXPECT_EQ(t.t16.question.truth(0), "0");
    // Template 15's statements keep their full-width space.
    EXPECT_TRUE(kinds::chapter5Statement(4, 11).contains(QChar(0x3000)));
}

TEST(ComprehensiveFillIn, TemplateTwentyEightShowsTheChaptersSignForms)
{
    // The eigenvalues are drawn from -4 to 4 and the coefficients from -9 to 9. These helpers turn
    // a wanted value into the random number that gives it, negative values included.
    const auto lambda = [](int v) { return drawOf(v, 9, -4); };
    const auto coefficient = [](int v) { return drawOf(v, 19, -9); };
    comprehensive::ZhT28 t;
    {
        // A⁻¹ + A + 3E with the eigenvalues 1, 1, 1: p is drawn again and 1 shows as +1.
        platform::RandomScript script{lambda(1), lambda(1), lambda(1), coefficient(2), coefficient(3), 0.5, 0.1};
        t.question = kinds::drawMatrixPolynomial();
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(labelsOf(t, "LabzhT28", 4), (QStringList{"1,1,1", "-1", "+1", "+3"}));
    // For each eigenvalue 1 the polynomial gives 1 + 1 + 3 = 5, and the determinant is the product
    // 5 · 5 · 5 = 125. Entry 0 is the answer and the rest are the factors.
    EXPECT_EQ(labelsOf(t, "LabzhT28Jd", 4), (QStringList{"125", "5", "5", "5"}));
    {
        // A³ + A - E with 1, 2, -1: φ = 1, 9, -3.
        platform::RandomScript script{lambda(1), lambda(2), lambda(-1), coefficient(1), coefficient(-1), 0.1};
        t.question = kinds::drawMatrixPolynomial();
    }
    // A coefficient of 1 or -1 appears here as a bare sign, whereas in the case above it kept its
    // digit.
    EXPECT_EQ(labelsOf(t, "LabzhT28", 4), (QStringList{"1,2,-1", "3", "+", "-"}));
    // The factors are 1 + 1 - 1 = 1, 8 + 2 - 1 = 9 and -1 - 1 - 1 = -3, and their product is -27.
    EXPECT_EQ(labelsOf(t, "LabzhT28Jd", 4), (QStringList{"-27", "1", "9", "-3"}));
    EXPECT_EQ(scored(t, {"-27"}), 6);
    EXPECT_EQ(scored(t, {" -27 "}), 6);
    EXPECT_EQ(scored(t, {"27"}), 0);
}

TEST(ComprehensiveFillIn, TemplateTwentyNineReducesANumberOnly)
{
    comprehensive::ZhT29 t;
    {
        platform::RandomScript script{drawOf(1, 13, -6), drawOf(1, 13, -6)}; // d1 = d2 = 1
        t.question = kinds::drawRankTwoForm();
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(labelsOf(t, "LabzhT29", 6), (QStringList{"5", "+5", " + c", "+8", "-4", "+4"}));
    // Entry 0 is c and the other nine are the matrix row by row. The mixed terms +8, -4 and +4 are
    // halved to 4, -2 and 2. With c = 8 the determinant is 5 · 36 - 4 · 36 - 2 · 18 = 0, as rank 2
    // requires.
    EXPECT_EQ(labelsOf(t, "LabzhT29Jd", 10), (QStringList{"8", "5", "4", "-2", "4", "5", "2", "-2", "2", "8"}));
    EXPECT_EQ(scored(t, {"8"}), 6);
    EXPECT_EQ(scored(t, {" 8 "}), 6);
    EXPECT_EQ(scored(t, {"16/2"}), 6);
    EXPECT_EQ(scored(t, {"-8"}), 0);
    EXPECT_EQ(scored(t, {"8x"}), 0);
    EXPECT_EQ(scored(t, {""}), 0);
    // d1 = 1, d2 = 2 leaves an entry 0 and is drawn again.
    {
        // The rejected pair uses up two numbers and the accepted one another two. The empty script
        // shows that both values are drawn again, not just one.
        platform::RandomScript script{drawOf(1, 13, -6), drawOf(2, 13, -6), drawOf(1, 13, -6), drawOf(1, 13, -6)};
        t.question = kinds::drawRankTwoForm();
        EXPECT_EQ(script.remaining(), 0u);
        EXPECT_EQ(t.question.LabT10Jd(0), "8");
    }
}

// Boxes 0..11 of templates 41 and 43 as texts.
QStringList rightSheet(const auto &tmpl)
{
    constexpr int n = std::remove_cvref_t<decltype(tmpl)>::boxCount;
    std::array<QString, n> typed;
    tmpl.rightAnswer(typed);
    return QStringList(typed.begin(), typed.end());
}

QString times(const QString &a, const char *b) { return QString::fromStdString(arith::FracMul(a.toStdString(), b)); }

TEST(ComprehensiveComputation, TemplateFortyOneMatchesEigenvaluesAsAMultiset)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        const QStringList right = rightSheet(t.t41);
        std::vector<BoxMark> marks;
        EXPECT_EQ(scored(t.t41, right, &marks), 10);
        for (BoxMark m : marks)
            EXPECT_EQ(m, BoxMark::Right);
        // Any nonzero multiple of an eigenvector; the eigenvalue with blanks around it.
        QStringList multiple = right;
        // Each line of the sheet has four boxes: the eigenvalue first, then the three entries of
        // its vector. Boxes 1 to 3 are therefore the first vector.
        for (int i = 1; i <= 3; ++i)
            multiple[i] = times(right[i], "-2");
        multiple[4] = " " + right[4] + " ";
        EXPECT_EQ(scored(t.t41, multiple), 10);
        // One eigenpair typed three times earns it once.
        QStringList same = right;
        // Copies the first line over the other two. An eigenvalue can be matched only as often as
        // it occurs, so the copies find no partner and the one pair earns 3.
        for (int line = 1; line < 3; ++line)
            for (int i = 0; i < 4; ++i)
                same[4 * line + i] = right[i];
        EXPECT_EQ(scored(t.t41, same, &marks), 3);
        EXPECT_EQ(marks[4], BoxMark::Wrong);
        EXPECT_EQ(marks[5], BoxMark::Wrong);
        // A zero vector, however written, never earns: three eigenvalues and two vectors.
        for (const QStringList &zero : {QStringList{"0", "0", "0"}, QStringList{"00", "0/3", "-0"}}) {
            QStringList typed = right;
            // Boxes 9 to 11 are the vector of the third line. The second spelling of zero uses
            // "00", "0/3" and "-0", so the check has to look at the value and not at the text.
            for (int i = 0; i < 3; ++i)
                typed[9 + i] = zero[i];
            EXPECT_EQ(scored(t.t41, typed), 7);
        }
        // A right vector after a wrong eigenvalue earns nothing.
        QStringList wrongValue = right;
        // A vector is checked against the eigenvalue on its own line. Without that the whole line
        // is lost, and the two other pairs give 6.
        wrongValue[0] = "99";
        EXPECT_EQ(scored(t.t41, wrongValue), 6);
        EXPECT_EQ(scored(t.t41, QStringList{}), 0);
    }
}

TEST(ComprehensiveComputation, TemplateFortyTwoFivePerValue)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        const auto &q = t.t42.question;
        EXPECT_EQ(scored(t.t42, {q.LabT12Jd(0), q.LabT12Jd(1)}), 10);
        EXPECT_EQ(scored(t.t42, {q.LabT12Jd(0), "x"}), 5);
        EXPECT_EQ(scored(t.t42, {"", q.LabT12Jd(1)}), 5);
        // x and y are fixed by the data: the similarity conditions determine them.
        kinds::IntMatrix3 a{};
        // The position of the hidden cell, counted row by row from 0. It starts at -1, so a matrix
        // without an "x" fails the assertion below; 4 is the centre, 5 and 7 are the two cells
        // mirrored across the diagonal.
        int s = -1;
        for (int i = 0; i < 9; ++i) {
            const bool hidden = q.LabT21202(i) == "x";
            s = hidden ? i : s;
            a[static_cast<std::size_t>(i)] = (hidden ? q.LabT12Jd(0) : q.LabT21202(i)).toLongLong();
        }
        // The letter y stands in the first or second place of the diagonal. Anything but a "y" in
        // the first place means 1, and the assertion below confirms that guess.
        const int y = q.LabT21202(9) == "y" ? 0 : 1;
        ASSERT_TRUE(s == 4 || s == 5 || s == 7);
        ASSERT_EQ(q.LabT21202(9 + y), "y");
        std::array<int, 3> d{};
        for (int i = 0; i < 3; ++i)
            d[static_cast<std::size_t>(i)] = (i == y ? q.LabT12Jd(1) : q.LabT21202(9 + i)).toInt();
        EXPECT_TRUE(kinds::similarityDetermined(a, s, d, y)) << seed;
    }
}

TEST(ComprehensiveComputation, TemplateFortyThreeDiagonalThenP)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        platform::seedRandom(seed);
        comprehensive::Templates t;
        generateComprehensiveTemplates(t);
        const QStringList right = rightSheet(t.t43); // P row by row, then the diagonal
        std::vector<BoxMark> marks;
        EXPECT_EQ(scored(t.t43, right, &marks), 10);
        // The eigenvalues in another order with P's columns in that order too.
        QStringList cycled = right, cycledValuesOnly = right;
        // Column j receives what stood in column j + 1, and the last one receives the first. If A
        // P = P D holds, it also holds after the columns of P and the entries of D are reordered
        // alike, so the full score must remain.
        for (int j = 0; j < 3; ++j) {
            const int from = (j + 1) % 3;
            cycled[9 + j] = cycledValuesOnly[9 + j] = right[9 + from];
            for (int i = 0; i < 3; ++i)
                cycled[3 * i + j] = right[3 * i + from];
        }
        EXPECT_EQ(scored(t.t43, cycled), 10);
        // With only the diagonal reordered its values are still the right ones and earn 3, but the
        // columns of P now belong to other eigenvalues and the 7 points for P are lost.
        EXPECT_EQ(scored(t.t43, cycledValuesOnly, &marks), 3);
        EXPECT_EQ(marks[0], BoxMark::Wrong);
        // One wrong diagonal entry: 2, and P is not looked at.
        QStringList oneWrong = right;
        oneWrong[10] = "99";
        EXPECT_EQ(scored(t.t43, oneWrong, &marks), 2);
        EXPECT_EQ(marks[4], BoxMark::Wrong);
        // One eigenvalue typed three times counts once.
        QStringList same = right;
        // The repeated value is matched once and earns 1 point. As with one wrong entry, the
        // diagonal is incomplete and the right P brings nothing.
        same[10] = same[11] = right[9];
        EXPECT_EQ(scored(t.t43, same), 1);
        // An empty P box; a P with a zero column (singular, though A·0 = λ·0).
        QStringList empty = right;
        empty[4].clear();
        EXPECT_EQ(scored(t.t43, empty), 3);
        QStringList singular = right;
        // Zeroes the third column. Each column would still satisfy its eigenvalue equation, so the
        // loss of the 7 points shows that P must also be invertible.
        for (int i = 0; i < 3; ++i)
            singular[3 * i + 2] = "0";
        EXPECT_EQ(scored(t.t43, singular), 3);
    }
}

TEST(ComprehensiveComputation, EigenvaluesAreMadeDistinctAsTheTemplatesDraw)
{
    struct Case {
        // The number of draws varies: the two cases that start with three equal magnitudes take
        // four numbers, the others five. Each result has three different values; 2, 2, 2 for
        // instance ends as -2, -1, 4.
        std::vector<double> draws; // magnitudes, s, m
        std::array<int, 3> d;
    };
    const auto v = [](int x) { return (x - 0.5) / 3; };
    const std::vector<Case> cases = {
        {{v(3), v(3), v(1), v(1), v(3)}, {3, 4, -1}}, {{v(2), v(2), v(2), v(3)}, {-2, -1, 4}},
        {{v(1), v(1), v(1), v(3)}, {-1, 1, 4}},       {{v(1), v(2), v(2), v(2), v(1)}, {1, 4, -2}},
        {{v(3), v(2), v(3), v(1), v(2)}, {3, -2, 4}},
    };
    for (const Case &c : cases) {
        platform::RandomScript script;
        for (double r : c.draws)
            script.push(r);
        EXPECT_EQ(kinds::drawSignedDiagonal(), c.d);
        // The leftover count matters as much as the values, because a question draws its matrix
        // from the same stream right after the diagonal.
        EXPECT_EQ(script.remaining(), 0u);
    }
}

TEST(ComprehensiveComputation, TemplateFortyOneRefusesAnAlmostDiagonalA)
{
    // Eigenvalues -1, -2, -3; P = E gives a diagonal A (three nonzero entries) and is
    // drawn again; P with the first row (1, 1, 1) gives five nonzero entries and stays.
    const auto v = [](int x) { return (x - 0.5) / 3; };
    const auto e = [](int x) { return (x + 3 + (x < 0 ? -0.5 : 0.5)) / 7; };
    platform::RandomScript script{v(1), v(2), v(3), v(3)};
    // Eighteen numbers for two matrices P row by row: the rejected identity first, then the one
    // that is kept. The eigenvalues drawn before them are not drawn again.
    for (int x : {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1})
        script.push(e(x));
    comprehensive::ZhT41 t;
    t.question = kinds::drawEigenvector();
    EXPECT_EQ(script.remaining(), 0u);
    // P times the diagonal has the first row (-1, -2, -3). Multiplying by the inverse of P, whose
    // first row is (1, -1, -1), gives -1, 1 - 2 = -1 and 1 - 3 = -2, the first row shown.
    EXPECT_EQ(labelsOf(t, "LabzhT41", 9), (QStringList{"-1", "-1", "-2", "0", "-2", "0", "0", "0", "-3"}));
    // The three eigenvalues come first, then the eigenvectors one after another, which are the
    // columns of P and not its rows.
    EXPECT_EQ(labelsOf(t, "LabzhT41Jd", 12),
              (QStringList{"-1", "-2", "-3", "1", "0", "0", "1", "1", "0", "1", "0", "1"}));
}

TEST(ComprehensiveComputation, TemplateFortyFourExamples)
{
    const auto v = [](int x) { return (x - 0.5) / 3; };
    comprehensive::ZhT44 t;
    {
        // Q of thirds, D = 1, 2, 3, one negated: the second.
        platform::RandomScript script{v(1), v(1), v(2), v(3), v(1), v(2)};
        t.question = kinds::drawSymmetricMatrix();
        EXPECT_EQ(script.remaining(), 0u);
    }
    // The first three labels are nine times the eigenvalues 1, -2 and 3, which clears the thirds
    // of the matrix. Only two eigenvectors follow, without their divisor 3.
    EXPECT_EQ(labelsOf(t, "LabzhT44", 9), (QStringList{"9", "-18", "27", "1", "2", "2", "2", "1", "-2"}));
    const QStringList jd = labelsOf(t, "LabzhT44Jd", 21);
    EXPECT_EQ(jd.mid(3, 9), (QStringList{"1/3", "2/3", "2/3", "2/3", "1/3", "-2/3", "2/3", "-2/3", "1/3"}));
    // The first entry is 1 · 1 - 2 · 4 + 3 · 4 = 5 and the one beside it 1 · 2 - 2 · 2 - 3 · 4 =
    // -14. The diagonal sums to 5 + 14 - 1 = 18, the same as 9 - 18 + 27.
    EXPECT_EQ(jd.mid(12), (QStringList{"5", "-14", "16", "-14", "14", "2", "16", "2", "-1"}));
    {
        // D = 2, 2, 2 all negated: equal, so λ3 becomes 0.
        platform::RandomScript script{v(1), v(2), v(2), v(2), v(3)};
        t.question = kinds::drawSymmetricMatrix();
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(labelsOf(t, "LabzhT44", 3), (QStringList{"-18", "-18", "0"}));
    for (int set = 2; set <= 3; ++set) {
        platform::RandomScript script{v(set), v(1), v(2), v(3), v(3)};
        // The other two sets are built from 3, 4 and 5. Their shown vectors are whole numbers of
        // length 5 and at right angles, such as (4, 0, 3) and (0, 5, 0).
        t.question = kinds::drawSymmetricMatrix();
        EXPECT_EQ(labelsOf(t, "LabzhT44", 9).mid(3),
                  set == 2 ? (QStringList{"4", "0", "3", "0", "5", "0"}) : (QStringList{"5", "0", "0", "0", "3", "4"}));
    }
}

TEST(ComprehensiveComputation, TemplateFortyFourAllNineOrNothing)
{
    platform::seedRandom(44);
    comprehensive::Templates t;
    generateComprehensiveTemplates(t);
    const QStringList right = rightSheet(t.t44);
    std::vector<BoxMark> marks;
    EXPECT_EQ(scored(t.t44, right, &marks), 10);
    QStringList eight = right;
    // Only the last cell is spoilt, yet the loop below expects the eight right ones to be marked
    // wrong too: the marks follow the result for the whole matrix, not that of the single box.
    eight[8] = "12345";
    EXPECT_EQ(scored(t.t44, eight, &marks), 0);
    for (BoxMark m : marks)
        EXPECT_EQ(m, BoxMark::Wrong);
}

TEST(ComprehensiveComputation, TemplateFortyFiveKeyFromTheShownMatrix)
{
    // S = ((1, 3, 0), (1, 0, 3), (1, 2, 0)): S Sᵀ = ((10, 1, 7), (1, 10, 1), (7, 1, 5)).
    comprehensive::ZhT45 t;
    {
        const auto e = [](int v) { return drawOf(v, 7, -3); };
        platform::RandomScript script{e(1), e(3), e(0), e(1), e(0), e(3), e(1), e(2), e(0)};
        t.question = kinds::drawPositiveDefinite();
        EXPECT_EQ(script.remaining(), 0u);
    }
    EXPECT_EQ(labelsOf(t, "LabzhT45Jd", 9), (QStringList{"10", "a", "7", "a", "10", "1", "7", "1", "5"}));
    // These are the coefficients of the quadratic form: the diagonal as it stands and the other
    // entries doubled, so 7 becomes +14 and 1 becomes +2.
    EXPECT_EQ(labelsOf(t, "LabzhT45", 6), (QStringList{"10", "+10", "+5", "+ 2a", "+14", "+2"}));
    // 100 - a² > 0 and det = -5a² + 14a > 0.
    EXPECT_EQ(t.question.key(), "0<a<14/5");
    EXPECT_EQ(scored(t, {"0<a<14/5"}), 10);
    EXPECT_EQ(scored(t, {" 0 <  a < 14/5 "}), 10);
    // The bounds the wrong way round, or a sign that includes an endpoint, make a different
    // condition. Ordinary blanks are ignored, including those inside the text.
    EXPECT_EQ(scored(t, {"14/5<a<0"}), 0);
    EXPECT_EQ(scored(t, {"0<=a<14/5"}), 0);
    EXPECT_EQ(scored(t, {QStringLiteral("0<a\u3000<14/5")}), 0); // a full-width blank stays
    // Every drawn range has rational bounds.
    const QRegularExpression range(QStringLiteral("^-?\\d+(/\\d+)?<a<-?\\d+(/\\d+)?$"));
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::seedRandom(seed);
        t.question = kinds::drawPositiveDefinite();
        EXPECT_TRUE(range.match(t.question.key()).hasMatch()) << t.question.key().toStdString();
    }
}

TEST(ComprehensivePaperScore, ScoresOnlyTheDrawnTemplatesIntoTheirAreas)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        platform::seedRandom(seed);
        const ComprehensivePaper paper = drawComprehensivePaper();
        const ComprehensiveAnswers right = comprehensiveRightAnswers(paper);
        const ComprehensiveScore score = scoreComprehensivePaper(paper, right);
        for (int k = 1; k <= kTemplateCount; ++k) {
            // Each template can be drawn, so a single one that is not built would leave some
            // papers short of 100 points. The check also covers those that this paper did not
            // draw.
            ASSERT_TRUE(templateBuilt(k));
            // A template that is not on the paper must score 0. Otherwise the total could exceed
            // 100, since all 46 are generated whichever are drawn.
            EXPECT_EQ(score.ComprehensiveScores(k),
                      paper.composition.TemplateOnPaper(k) ? kComprehensiveTemplates[k].points : 0);
        }
        // A right sheet earns 100, area by area as the paper's maxima.
        EXPECT_EQ(score.total, 100) << seed;
        // The same points are added up twice, per template and per area. Comparing each area shows
        // a score booked to the wrong one, which the total alone would hide.
        for (int a = 1; a <= kAreaCount; ++a)
            EXPECT_EQ(score.AreaScores(a), paper.composition.AreaMaxima(a));
        // An empty sheet earns nothing.
        EXPECT_EQ(scoreComprehensivePaper(paper, ComprehensiveAnswers{}).total, 0);
    }
}

} // namespace

// Template 22 writes its column operation with a blank before each number.
TEST(ComprehensiveTemplate22, TheColumnOperationSetsABlankBeforeEachNumber)
{
    // The second case has two numbers, so the replacement must not stop at the first. The third
    // already has its blanks and must come out unchanged, without doubled ones.
    const std::pair<const char *, const char *> cases[] = {
        {"第1 列乘以8", "第 1 列乘以 8"},
        {"交换第6 列和第8 列", "交换第 6 列和第 8 列"},
        {"第 1 列乘以 8", "第 1 列乘以 8"},
    };
    for (const auto &[label, shown] : cases)
        EXPECT_EQ(comprehensive::blankLedOperation(QString::fromUtf8(label)).toStdString(), shown);
}
