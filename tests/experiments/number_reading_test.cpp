// One table of spellings a student may type or paste into a box, through every reader of
// the experiments: the pages' scorers read a box as the papers do; experiment 10's work
// area and rotation dialog read fractions as its page does; the determinant calculator
// of experiment 9 reads each cell's whole text as one decimal.

#include "arith/numeric.h"
#include "experiments/experiment_model.h"
#include "experiments/solid_volumes/volumes_model.h"
#include "experiments/space_transformations/missions_model.h"
#include "experiments/space_transformations/space_model.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace experiments {
namespace {

struct Spelling {
    const char16_t *text;
    std::optional<double> leading;  // the box's leading number, as the scorers read it
    std::optional<double> fraction; // the box read as a fraction (experiment 10, its page)
    std::optional<double> whole;    // the whole text as one decimal (the determinant calculator)
};

constexpr auto none = std::nullopt;

const Spelling kSpellings[] = {
    {u"\r9", 9, 9, 9},
    {u"\n9", 9, 9, 9},
    {u"\t9", 9, 9, 9},
    {u"9\r\n", 9, 9, 9},
    {u"\u30009\u3000", 9, 9, 9},
    {u"1e-400", none, none, none},
    {u"-1e-400", none, none, none},
    {u"0.1e-330", none, none, none},
    {u"1e400", none, none, none},
    {u"1/2", 1, 0.5, none},
    {u"-1/2", -1, -0.5, none},
    {u"9/8", 9, 1.125, none},
    {u"\u22121/2", none, none, none},    // U+2212 is no minus sign a box reads
    {u"\uff11\uff12", none, none, none}, // full-width digits are no digits
    {u"x", none, none, none},
};

std::string shown(const QString &text) { return text.toStdString(); }

TEST(NumberReading, TheScorersReadTheLeadingNumber)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        EXPECT_EQ(trimmedBeginsWithNumber(typed), s.leading.has_value()) << shown(typed);
        if (s.leading) {
            EXPECT_EQ(numberValue(typed), *s.leading) << shown(typed);
            const std::optional<Ratio> exact = exactNumber(typed);
            ASSERT_TRUE(exact) << shown(typed);
            EXPECT_EQ(toDouble(*exact), *s.leading) << shown(typed);
            EXPECT_TRUE(withinTolerance(typed, *ratio(static_cast<__int128>(*s.leading)), *ratio(1, 100)))
                << shown(typed);
        } else {
            EXPECT_FALSE(exactNumber(typed)) << shown(typed);
            EXPECT_FALSE(withinTolerance(typed, Ratio{}, *ratio(1, 100))) << shown(typed);
        }
    }
    // The empty box is no number either.
    EXPECT_FALSE(trimmedBeginsWithNumber(QString()));
    EXPECT_FALSE(exactNumber(QString()));
    // A sign and a point may stand apart from their digits, as the value reads them.
    EXPECT_TRUE(trimmedBeginsWithNumber(QStringLiteral("- 9")));
    EXPECT_TRUE(trimmedBeginsWithNumber(QStringLiteral(". 5")));
    EXPECT_FALSE(trimmedBeginsWithNumber(QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1")));
}

TEST(NumberReading, ExperimentTenReadsFractionsAsItsPage)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        EXPECT_EQ(space::cellValue(typed), s.fraction) << shown(typed);
        EXPECT_EQ(space::fractionValue(typed), s.fraction) << shown(typed); // the page's missions
    }
    // A cell that shows nothing is 0, as before.
    for (const QString &blank : {QString(), QStringLiteral(" "), QStringLiteral("\u3000\r\n\t")})
        EXPECT_EQ(space::cellValue(blank), 0.0) << shown(blank);
    // A decimal too long to hold exactly is still the number a double holds.
    EXPECT_EQ(space::cellValue(QStringLiteral("1e300")), 1e300);
    EXPECT_FALSE(space::cellValue(QStringLiteral("1/0")));
}

TEST(NumberReading, TheDeterminantCalculatorReadsWholeDecimals)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        std::array<QString, 9> cells;
        cells.fill(QStringLiteral("0"));
        cells[0] = typed;
        cells[4] = QStringLiteral("1");
        cells[8] = QStringLiteral("1");
        const volumes::CalculatorResult r = volumes::calculateDeterminant(cells);
        if (s.whole) {
            EXPECT_EQ(r.text, QStringLiteral("=") + numberText(*s.whole)) << shown(typed);
        } else {
            EXPECT_FALSE(r.text) << shown(typed);
            EXPECT_EQ(r.badCell, 0) << shown(typed);
        }
    }
}

} // namespace
} // namespace experiments
