#include "exams/question_document.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QTextDocumentFragment>

using exams::QuestionDocument;

namespace {

const QString minus = QString(QChar(0x2212));

// A field's mathematics in the face of the formula pictures.
QString face(const QString &html)
{
    return "<span style=\"font-family:'Latin Modern Roman'; font-size:18px\">" + html + "</span>";
}

TEST(QuestionDocument, FieldLanguage)
{
    const QHash<QString, QString> fields = {
        {QStringLiteral("A"), QStringLiteral(" -2x ")},  {QStringLiteral("T"), QStringLiteral("AT")},
        {QStringLiteral("S"), QStringLiteral("5 * 3")},  {QStringLiteral("M(0)"), QStringLiteral("1")},
        {QStringLiteral("M(1)"), QStringLiteral("-2")},  {QStringLiteral("M(2)"), QStringLiteral("3")},
        {QStringLiteral("M(3)"), QStringLiteral("4")},   {QStringLiteral("E1"), QStringLiteral("x+y=1")},
        {QStringLiteral("E2"), QStringLiteral("x-y=3")}, {QStringLiteral("L"), QStringLiteral("a<b&c>d")},
        {QStringLiteral("P"), QStringLiteral("p")},
    };
    struct Case {
        const char *templateText;
        QString expected; // the filled HTML
    } cases[] = {
        // A text as mathematics: outer blanks gone, letters in italics, a true minus.
        {"[{{A}}]", "[" + face(minus + "2<i>x</i>") + "]"},
        {"{{T|plain}}", "AT"},
        {"{{S|size}}", face(QStringLiteral("5×3"))},
        // A field the paper has not filled shows empty; the text around stays.
        {"a{{Missing}}b", "ab"},
        {"{{L}}", face("<i>a</i>&lt;<i>b</i>&amp;<i>c</i>&gt;<i>d</i>")},
        {"no fields", "no fields"},
        {"{{}}x", "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(QuestionDocument::filledHtml(QString::fromUtf8(c.templateText), fields), c.expected)
            << c.templateText;

    // Matrices: a range and the same fields listed one by one give the same matrix,
    // row by row, with the minus sign of the entries.
    const QString ranged = QuestionDocument::filledHtml(QStringLiteral("{{matrix 2 2 M(0..3)}}"), fields);
    const QString listed = QuestionDocument::filledHtml(QStringLiteral("{{matrix 2 2 M(0) M(1) M(2) M(3)}}"), fields);
    EXPECT_EQ(ranged, listed);
    EXPECT_EQ(ranged, QuestionDocument::matrixHtml(2, 2, {"1", minus + "2", "3", "4"}));
    EXPECT_EQ(ranged.count(QStringLiteral("<tr>")), 2);
    // The entries, like every field's mathematics, are in the face of the formula pictures.
    EXPECT_EQ(ranged.count(QStringLiteral("font-family:'Latin Modern Roman'; font-size:18px")), 4);
    const qsizetype first = ranged.indexOf(QStringLiteral(">1<"));
    const qsizetype second = ranged.indexOf(minus + "2");
    const qsizetype fourth = ranged.indexOf(QStringLiteral(">4<"));
    EXPECT_TRUE(first >= 0 && first < second && second < fourth) << qPrintable(ranged);
    // A matrix with fewer fields than cells leaves the rest blank.
    EXPECT_EQ(QuestionDocument::filledHtml(QStringLiteral("{{matrix 1 2 P}}"), fields),
              QuestionDocument::matrixHtml(1, 2, {"<i>p</i>"}));

    // A system: the equations one above the other behind a brace, in the order named.
    const QString system = QuestionDocument::filledHtml(QStringLiteral("{{system E1 E2}}"), fields);
    EXPECT_TRUE(system.contains(QStringLiteral(">{<"))) << qPrintable(system);
    const qsizetype e1 = system.indexOf(QStringLiteral("<i>x</i>+<i>y</i>=1"));
    const qsizetype e2 = system.indexOf(QStringLiteral("<i>x</i>") + minus + QStringLiteral("<i>y</i>=3"));
    EXPECT_TRUE(e1 >= 0 && e1 < e2) << qPrintable(system);
    // Tab-separated terms stand one a cell, so the unknowns of the equations line up;
    // the signs have their spaces, the right side is set to the left.
    const QString aligned = QuestionDocument::filledHtml(QStringLiteral("{{system T}}"),
                                                         {{QStringLiteral("T"), QStringLiteral("2x\t-\ty\t=\t-5")}});
    EXPECT_EQ(aligned.count(QStringLiteral("<td align=")), 5) << qPrintable(aligned);
    EXPECT_TRUE(aligned.contains(QStringLiteral("padding-left:4px; padding-right:4px\">") + minus + "</td>"))
        << qPrintable(aligned);
    EXPECT_TRUE(aligned.contains(QStringLiteral("padding-left:5px; padding-right:5px\">=</td>")));
    EXPECT_TRUE(aligned.contains(QStringLiteral("<td align=\"left\"")));
    EXPECT_FALSE(aligned.contains(QLatin1Char('\t')));
}

TEST(QuestionDocument, NumberedFieldsAndRanges)
{
    QHash<QString, QString> fields;
    for (int i = 2; i <= 4; ++i)
        fields.insert(QStringLiteral("V(%1)").arg(i), QString::number(10 * i));
    EXPECT_EQ(QuestionDocument::filledHtml(QStringLiteral("{{V(3)}}"), fields), face(QStringLiteral("30")));
    EXPECT_EQ(QuestionDocument::filledHtml(QStringLiteral("{{matrix 1 3 V(2..4)}}"), fields),
              QuestionDocument::matrixHtml(1, 3, {"20", "30", "40"}));
    // A range may be mixed with single fields.
    EXPECT_EQ(QuestionDocument::filledHtml(QStringLiteral("{{matrix 2 2 V(2..3) V(4) V(2)}}"), fields),
              QuestionDocument::matrixHtml(2, 2, {"20", "30", "40", "20"}));
}

TEST(QuestionDocument, SizesAndPlainTextHelpers)
{
    EXPECT_EQ(QuestionDocument::sizeHtml(QStringLiteral("2 * 3")), QStringLiteral("2×3"));
    EXPECT_EQ(QuestionDocument::sizeHtml(QStringLiteral("10*1")), QStringLiteral("10×1"));
    EXPECT_EQ(QuestionDocument::plainMathHtml(QStringLiteral("-a"), false), minus + "a");
    EXPECT_EQ(QuestionDocument::plainMathHtml(QStringLiteral("A-B")), "<i>A</i>" + minus + "<i>B</i>");
}

// A condition or a function with a fraction in it is read with the fraction built up,
// the numerator over the denominator, never as "7/2" on the line.
TEST(QuestionDocument, FractionsFieldBuildsEachFractionUp)
{
    const struct {
        const char *text, *numerator, *denominator, *before;
    } cases[] = {
        {"a = 3 且 b ≠ 7/2", "7", "2", "≠"},
        {"a ≠ -5/4", "5", "4", "≠"},
        {"φ(λ) = 1/λ + 9λ - 1", "1", "λ", "="},
        {"φ(λ) = |A|/λ - λ + 5", "|<i>A</i>|", "λ", "="},
    };
    for (const auto &c : cases) {
        const QString html = QuestionDocument::filledHtml(QStringLiteral("{{F|fractions}}"),
                                                          {{QStringLiteral("F"), QString::fromUtf8(c.text)}});
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(html.startsWith(QStringLiteral("<table"))) << qPrintable(html);
        EXPECT_FALSE(QTextDocumentFragment::fromHtml(html).toPlainText().contains(QLatin1Char('/')))
            << qPrintable(html);
        EXPECT_TRUE(html.contains(QStringLiteral("border-top:1px solid"))) << qPrintable(html);
        // The numerator stands above the bar, the denominator below it.
        const QString numerator = QString::fromUtf8(c.numerator);
        const qsizetype bar = html.indexOf(QStringLiteral("border-top:1px solid"));
        EXPECT_LT(html.indexOf(QStringLiteral(">") + numerator + QStringLiteral("</td>")), bar) << qPrintable(html);
        EXPECT_TRUE(html.contains(QString::fromUtf8(c.before))) << qPrintable(html);
    }
    // Without a fraction the text stays on the line, in the face of the formula pictures.
    EXPECT_EQ(QuestionDocument::filledHtml(QStringLiteral("{{F|fractions}}"),
                                           {{QStringLiteral("F"), QStringLiteral("a ≠ 5")}}),
              face("<i>a</i> ≠ 5"));
}

} // namespace

// Signs set apart: every sign for chapter 2's question 14 (its equation follows A², so its
// first sign is spaced too), only those between terms in a built-up matrix entry.
TEST(QuestionDocument, SpacedSigns)
{
    const struct {
        const char *text, *everySign, *betweenTerms;
    } cases[] = {
        {"+2A-5E = O", "+ 2A - 5E = O", "+2A - 5E = O"},
        {"-A+E = O", "- A + E = O", "-A + E = O"},
        {"-4A-12E = O", "- 4A - 12E = O", "-4A - 12E = O"},
        {"A+3E", "A + 3E", "A + 3E"},
        {"A-E", "A - E", "A - E"},
        {"-3/2a-1/2", "- 3/2a - 1/2", "-3/2a - 1/2"},
        {"(-a)+|A|-1", "( - a) + |A| - 1", "(-a) + |A| - 1"},
        {"a  -  b", "a - b", "a - b"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(exams::spacedSigns(text, exams::SignSpacing::EverySign), QString::fromLatin1(c.everySign)) << c.text;
        EXPECT_EQ(exams::spacedSigns(text, exams::SignSpacing::BetweenTerms), QString::fromLatin1(c.betweenTerms))
            << c.text;
    }
}

// The formula face has no Greek: a Greek letter filled in at run time is slanted from
// the mathematics face, which has the glyph, so it does not fall back to an upright
// face of another weight.
TEST(QuestionDocument, GreekFilledInIsSetFromTheMathematicsFace)
{
    const QString html = exams::QuestionDocument::formulaGreekHtml(QStringLiteral("λ"));
    const char32_t slantedLambda = 0x1D706;
    EXPECT_TRUE(html.contains(QString::fromUcs4(&slantedLambda, 1))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("λ")));
    EXPECT_TRUE(html.contains(QStringLiteral("Latin Modern Math")));
    EXPECT_EQ(exams::QuestionDocument::formulaGreekHtml(QStringLiteral("A")),
              exams::QuestionDocument::formulaHtml(QStringLiteral("A")));
    if (QFontDatabase::families().contains(QStringLiteral("Latin Modern Math"))) {
        EXPECT_TRUE(QFontMetrics(QFont(QStringLiteral("Latin Modern Math"))).inFontUcs4(slantedLambda));
    }
}
