#include "exams/question_document.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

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
    // An equation on one line has the signs between its terms spaced.
    const QString blank = QuestionDocument::blankHtml(false);
    const qsizetype e1 = system.indexOf("<i>x</i>" + blank + "+" + blank + "<i>y</i>=1");
    const qsizetype e2 = system.indexOf("<i>x</i>" + blank + minus + blank + "<i>y</i>=3");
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
              face("<i>a</i>" + QuestionDocument::blankHtml(false) + "≠" + QuestionDocument::blankHtml(false) + "5"));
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

namespace {

bool haveMathematicsFaces()
{
    const QStringList families = QFontDatabase::families();
    return families.contains(QStringLiteral("Latin Modern Roman"))
           && families.contains(QStringLiteral("Latin Modern Math"));
}

// The width of the first line of the HTML laid out without margins.
qreal lineWidth(const QString &html)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(4000);
    document.size();
    QTextBlock block = document.begin();
    while (block.isValid() && block.text().isEmpty())
        block = block.next();
    return block.isValid() ? block.layout()->lineAt(0).naturalTextWidth() : 0;
}

} // namespace

// A vector written on the line, "(10, −23, 45)ᵀ", is never broken inside its brackets,
// whatever width the paragraph is laid out at.
TEST(QuestionDocument, AVectorStaysOnOneLine)
{
    const QString words = QStringLiteral("对应于这个特征值的特征向量依次为这样一些向量，下面来求对应于它的特征向量 ");
    for (const char *text : {"(10, -23, 45)ᵀ", "p = (2, 1, -2)ᵀ", "(x, y, z, w)ᵀ = (1, 0, 0, 0)ᵀ"}) {
        const QString formula = QString::fromUtf8(text);
        const QString html = "<p>" + words + exams::QuestionDocument::formulaHtml(formula) + "。</p>";
        for (int width = 120; width <= 600; width += 3) {
            QTextDocument document;
            document.setHtml(html);
            document.setTextWidth(width);
            document.size();
            const QTextBlock block = document.begin();
            const QString shown = block.text();
            const qsizetype open = shown.indexOf(QLatin1Char('('));
            const qsizetype close = shown.indexOf(QLatin1Char(')'), open);
            ASSERT_TRUE(open >= 0 && close > open) << qPrintable(shown);
            for (int i = 1; i < block.layout()->lineCount(); ++i) {
                const int start = block.layout()->lineAt(i).textStart();
                EXPECT_FALSE(start > open && start <= close)
                    << text << " breaks at width " << width << " before \"" << qPrintable(shown.mid(start, 6)) << "\"";
            }
        }
    }
}

// A blank of a formula is as wide whether it may break or not, and in a cell that keeps
// its text on one line (which turns every blank into a no-break space): the formula
// face's own no-break space is half as wide again as its blank.
TEST(QuestionDocument, ABlankThatDoesNotBreakIsAsWideAsOneThatDoes)
{
    if (!haveMathematicsFaces())
        GTEST_SKIP() << "the mathematics faces are not installed";
    const QString minus = QString(QChar(0x2212));
    const qreal spaced = lineWidth(QuestionDocument::formulaHtml(QStringLiteral("R(6E - A) + R(8E + A) ⩽ n")));
    const qreal kept = lineWidth(
        QuestionDocument::formulaHtml(QString::fromUtf8("R(6E\u00a0-\u00a0A) + R(8E\u00a0+\u00a0A)\u00a0⩽\u00a0n")));
    EXPECT_NEAR(kept, spaced, 0.5);
    const qreal vector = lineWidth(QuestionDocument::formulaHtml(QStringLiteral("(0, 3, 4)")));
    const qreal tight = lineWidth(QuestionDocument::formulaHtml(QStringLiteral("(0,3,4)")));
    const qreal blank = lineWidth(QuestionDocument::formulaHtml(QStringLiteral("0 0")))
                        - lineWidth(QuestionDocument::formulaHtml(QStringLiteral("00")));
    EXPECT_NEAR(vector - tight, 2 * blank, 0.5);
    // A matrix cell keeps its entry on one line.
    const QString cell = QuestionDocument::filledHtml(QStringLiteral("{{det 1 1 D}}"),
                                                      {{QStringLiteral("D"), QStringLiteral("17 - λ")}});
    const QString tightCell =
        QuestionDocument::filledHtml(QStringLiteral("{{det 1 1 D}}"), {{QStringLiteral("D"), QStringLiteral("17-λ")}});
    EXPECT_NEAR(lineWidth(cell) - lineWidth(tightCell), 2 * blank, 0.5);
    EXPECT_GT(blank, 3);
}

// An equation of a system written on one line ("5x+9y-3z = 0", a missing term leaving
// two blanks) has the signs between its terms spaced, as the systems set in columns.
TEST(QuestionDocument, AnEquationOnOneLineHasItsSignsSpaced)
{
    const QString minus = QString(QChar(0x2212));
    const QHash<QString, QString> fields = {{QStringLiteral("E1"), QStringLiteral("5x+9y-3z = 0")},
                                            {QStringLiteral("E2"), QStringLiteral("-3x  +3z = 0")},
                                            {QStringLiteral("E3"), QStringLiteral("(4-a)x-13y+10z = 0")},
                                            {QStringLiteral("E4"), QStringLiteral("6x+3y  = -1")}};
    QTextDocument document;
    document.setHtml(QuestionDocument::filledHtml(QStringLiteral("{{system E1 E2 E3 E4}}"), fields));
    const QString shown = document.toPlainText();
    for (const QString &line : {"5x + 9y " + minus + " 3z = 0", minus + "3x + 3z = 0",
                                "(4 " + minus + " a)x " + minus + " 13y + 10z = 0", "6x + 3y = " + minus + "1"})
        EXPECT_TRUE(shown.contains(line)) << qPrintable(line) << " in " << qPrintable(shown);
}

// A number the paper's data keeps as ".5" reads as a teacher writes it; the points of
// other numbers stay as they are.
TEST(QuestionDocument, ANumberIsNeverWrittenWithABarePoint)
{
    const struct {
        const char *text;
        const char *shown;
    } cases[] = {
        {".5", "0.5"}, {"-.5", "\u22120.5"}, {"2.5", "2.5"}, {"12.75", "12.75"}, {"(.5, -1.5)", "(0.5, \u22121.5)"}};
    for (const auto &c : cases) {
        QTextDocument document;
        document.setHtml(exams::QuestionDocument::plainMathHtml(QString::fromUtf8(c.text), false));
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.shown)) << c.text;
    }
}
