// One table of spellings a student may type or paste into a box, through every reader of
// the experiments: the pages' scorers read a box as the papers do; every work window and
// calculator (experiment 10's work area, rotation dialog and calculator, experiment 9's
// determinant calculator, and the rest) reads a cell as one number or fraction, as
// experiment 10's page reads its boxes.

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
    std::optional<double> leading; // the box's leading number, as the scorers read it
    std::optional<double> cell;    // the box read as a cell (the work windows, experiment 10's page)
};

constexpr auto none = std::nullopt;

const Spelling kSpellings[] = {
    {u"\r9", 9, 9},
    {u"\n9", 9, 9},
    {u"\t9", 9, 9},
    {u"9\r\n", 9, 9},
    {u"\u30009\u3000", 9, 9},
    {u"1e-400", none, none},
    {u"-1e-400", none, none},
    {u"0.1e-330", none, none},
    {u"1e400", none, none},
    {u"1/2", 1, 0.5},
    {u"-1/2", -1, -0.5},
    {u"9/8", 9, 1.125},
    {u"\u22121/2", none, none},    // U+2212 is no minus sign a box reads
    {u"\uff11\uff12", none, none}, // full-width digits are no digits
    {u"x", none, none},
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

TEST(NumberReading, EveryWorkWindowReadsACellAsExperimentTensPage)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        EXPECT_EQ(cellValue(typed), s.cell) << shown(typed);
        EXPECT_EQ(space::fractionValue(typed), s.cell) << shown(typed); // the page's missions
    }
    // A cell that shows nothing is 0, as before.
    for (const QString &blank : {QString(), QStringLiteral(" "), QStringLiteral("\u3000\r\n\t")}) {
        EXPECT_EQ(cellValue(blank), 0.0) << shown(blank);
        EXPECT_TRUE(cellIsEmpty(blank)) << shown(blank);
        EXPECT_FALSE(cellFraction(blank)) << shown(blank);
        EXPECT_EQ(exactCellValue(blank), Ratio{}) << shown(blank);
    }
    // A decimal too long to hold exactly is still the number a double holds.
    EXPECT_EQ(cellValue(QStringLiteral("1e300")), 1e300);
    EXPECT_FALSE(cellFraction(QStringLiteral("1e300")));
    EXPECT_FALSE(exactCellValue(QStringLiteral("1e300")));
    EXPECT_FALSE(cellValue(QStringLiteral("1/0")));
}

// The whole cell is the number: what follows a number makes the cell no number, so that
// a value shown is the value computed with.
TEST(NumberReading, ACellIsWhollyANumberOrAFraction)
{
    const struct {
        const char16_t *text;
        std::optional<double> value;
    } cases[] = {
        {u"1/2", 0.5},    {u" 1/2 ", 0.5}, {u"\t1/2\r\n", 0.5}, {u"-1/2", -0.5},     {u"1/-2", -0.5},
        {u"- 1/2", -0.5}, {u"+3", 3},      {u"0.5/2", 0.25},    {u".5", 0.5},        {u"5.", 5},
        {u"1e2", 100},    {u"2.5", 2.5},   {u"-0", 0},          {u"2x", none},       {u"3a", none},
        {u"1/2x", none},  {u"1/", none},   {u"/2", none},       {u"-", none},        {u".", none},
        {u"1/0", none},   {u"0/0", none},  {u"1/2/3", none},    {u"1.2.3", none},    {u"2e", none},
        {u"1,5", none},   {u"abc", none},  {u"\uff11/2", none}, {u"1\uff0f2", none}, {u"1e-400/2", none},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.text);
        EXPECT_EQ(cellValue(typed), c.value) << shown(typed);
        EXPECT_EQ(cellFraction(typed).has_value(), c.value.has_value()) << shown(typed);
        EXPECT_EQ(exactCellValue(typed), cellFraction(typed)) << shown(typed);
    }
    // Exactly: a tenth is a tenth, a third a third.
    EXPECT_EQ(cellFraction(QStringLiteral("0.1")), ratio(1, 10));
    EXPECT_EQ(cellFraction(QStringLiteral("1/3")), ratio(1, 3));
    EXPECT_EQ(cellFraction(QStringLiteral("2/4")), ratio(1, 2));
    EXPECT_EQ(cellFraction(QStringLiteral("0.3/0.9")), ratio(1, 3));
    EXPECT_EQ(fractionText(*ratio(-6, 4)), QStringLiteral("-3/2"));
    EXPECT_EQ(fractionText(*ratio(550)), QStringLiteral("550"));
    EXPECT_EQ(fractionText(Ratio{}), QStringLiteral("0"));
}

TEST(NumberReading, TheCellReaderNamesTheFirstCellThatIsNoNumber)
{
    CellReader read;
    EXPECT_EQ(read(QStringLiteral("1/2"), QStringLiteral("a"), 0), 0.5);
    EXPECT_EQ(read(QString(), QStringLiteral("b"), 1), 0.0);
    EXPECT_FALSE(read.refused());
    EXPECT_EQ(read.tag(), -1);
    EXPECT_EQ(read(QStringLiteral("2x"), cellName(QStringLiteral("变换矩阵"), 1, 2), 2), 0.0);
    EXPECT_EQ(read(QStringLiteral("abc"), QStringLiteral("d"), 3), 0.0);
    EXPECT_TRUE(read.refused());
    EXPECT_EQ(read.tag(), 2);
    EXPECT_EQ(read.message(), QStringLiteral("变换矩阵第1行第2列不是一个数，请输入整数、小数或分数（如 4/5）"));

    CellReader filled(CellReader::Empty::Refused);
    filled(QStringLiteral(" "), QStringLiteral("行列式第1行第1列"), 0);
    EXPECT_EQ(filled.tag(), 0);
    EXPECT_EQ(filled.message(), cellRefusal(QStringLiteral("行列式第1行第1列")));

    // A name ending in a letter, Latin or Greek, stands apart from the message.
    EXPECT_EQ(cellRefusal(QStringLiteral("倍数 k")),
              QStringLiteral("倍数 k 不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(cellRefusal(QStringLiteral("角度 θ")),
              QStringLiteral("角度 θ 不是一个数，请输入整数、小数或分数（如 4/5）"));

    CellReader exact;
    EXPECT_EQ(exact.exact(QStringLiteral("0.5"), QStringLiteral("a")), ratio(1, 2));
    EXPECT_EQ(exact.exact(QString(), QStringLiteral("b")), Ratio{});
    EXPECT_FALSE(exact.exact(QStringLiteral("1e300"), QStringLiteral("c"))); // a number, not held exactly
    EXPECT_FALSE(exact.refused());
    EXPECT_FALSE(exact.exact(QStringLiteral("1/"), QStringLiteral("d"), 7));
    EXPECT_EQ(exact.tag(), 7);

    // Experiment 10's work area keeps its wording, now built by the same builder.
    EXPECT_EQ(space::dataCellMessage(5),
              QStringLiteral("数据矩阵第2行第3列不是一个数，请输入整数、小数或分数（如 4/5）"));
    EXPECT_EQ(space::transformCellMessage(0),
              QStringLiteral("变换矩阵第1行第1列不是一个数，请输入整数、小数或分数（如 4/5）"));
}

TEST(NumberReading, TheDeterminantCalculatorReadsCells)
{
    for (const Spelling &s : kSpellings) {
        const QString typed = QString::fromUtf16(s.text);
        std::array<QString, 9> cells;
        cells.fill(QStringLiteral("0"));
        cells[0] = typed;
        cells[4] = QStringLiteral("1");
        cells[8] = QStringLiteral("1");
        const volumes::CalculatorResult r = volumes::calculateDeterminant(cells);
        if (s.cell) {
            EXPECT_EQ(r.text, QStringLiteral("=") + numberText(*s.cell)) << shown(typed);
        } else {
            EXPECT_FALSE(r.text) << shown(typed);
            EXPECT_EQ(r.badCell, 0) << shown(typed);
        }
    }
}

} // namespace
} // namespace experiments
