// The comprehensive paper's question documents: one per template, naming only the
// fields the template's labels and its composed texts give, and filled with this
// paper's own data.

#include "exams/comprehensive/comprehensive_documents.h"

#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/question_document.h"
#include "platform/random.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <array>

using namespace exams;

namespace {

QString readDocument(int k)
{
    QFile file(comprehensiveQuestionPath(k));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// "Name(3..5)" → Name(3), Name(4), Name(5); other names stand as they are.
QStringList expand(const QString &name)
{
    static const QRegularExpression range(QStringLiteral("^(\\w+)\\((\\d+)\\.\\.(\\d+)\\)$"));
    const auto m = range.match(name);
    if (!m.hasMatch())
        return {name};
    QStringList names;
    for (int i = m.captured(2).toInt(); i <= m.captured(3).toInt(); ++i)
        names << QStringLiteral("%1(%2)").arg(m.captured(1)).arg(i);
    return names;
}

// Every field name a document uses, matrices, determinants and systems taken apart.
QStringList namedFields(const QString &document)
{
    static const QRegularExpression field(QStringLiteral("\\{\\{([^}]*)\\}\\}"));
    QStringList names;
    for (auto it = field.globalMatch(document); it.hasNext();) {
        QStringList words = it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        if (words[0] == QLatin1String("matrix") || words[0] == QLatin1String("det"))
            words = words.mid(3);
        else if (words[0] == QLatin1String("system"))
            words = words.mid(1);
        for (const QString &word : words)
            names << expand(word.section(QLatin1Char('|'), 0, 0));
    }
    return names;
}

TEST(ComprehensiveDocuments, EveryTemplateHasItsDocumentLedByItsNumber)
{
    for (int k = 1; k <= kTemplateCount; ++k) {
        const QString document = readDocument(k);
        ASSERT_FALSE(document.isEmpty()) << k;
        EXPECT_EQ(document.count(QStringLiteral("{{number|html}}")), 1) << k;
        QuestionDocument view;
        EXPECT_TRUE(view.setTemplatePath(comprehensiveQuestionPath(k))) << k;
    }
}

// Over many papers: a document names only fields its template gives, and a field of a
// label the template shows is never left empty by the paper.
TEST(ComprehensiveDocuments, EveryDocumentNamesOnlyItsTemplatesFields)
{
    platform::seedRandom(1217);
    for (int n = 0; n < 200; ++n) {
        const ComprehensivePaper paper = drawComprehensivePaper();
        for (int k = 1; k <= kTemplateCount; ++k) {
            if (!templateBuilt(k))
                continue;
            const QHash<QString, QString> fields = comprehensiveQuestionFields(paper, k);
            for (const QString &name : namedFields(readDocument(k))) {
                ASSERT_TRUE(fields.contains(name)) << "template " << k << ": " << qPrintable(name);
                // Template 20's factor 1 is written as nothing: |A^-1|, not |1A^-1|.
                const bool mayBeEmpty = name == QLatin1String("LabzhT20(2)");
                if (!mayBeEmpty
                    && (name.startsWith(QLatin1String("LabzhT")) || name.startsWith(QLatin1String("labzhT"))
                        || name.startsWith(QLatin1String("LabT3202")))) {
                    EXPECT_FALSE(fields.value(name).trimmed().isEmpty())
                        << "template " << k << ": " << qPrintable(name) << " shows nothing";
                }
            }
        }
    }
}

// Keys are never handed to a document, and no document names another template's labels.
TEST(ComprehensiveDocuments, NoDocumentShowsAKeyOrAnotherTemplatesLabels)
{
    platform::seedRandom(7);
    const ComprehensivePaper paper = drawComprehensivePaper();
    static const QRegularExpression own(QStringLiteral("^[Ll]abzhT(\\d+)"));
    for (int k = 1; k <= kTemplateCount; ++k) {
        if (!templateBuilt(k))
            continue;
        const QHash<QString, QString> fields = comprehensiveQuestionFields(paper, k);
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            EXPECT_FALSE(it.key().contains(QLatin1String("Jd"))) << k << ": " << qPrintable(it.key());
            const auto m = own.match(it.key());
            if (m.hasMatch()) {
                EXPECT_EQ(m.captured(1).toInt(), k) << qPrintable(it.key());
            }
        }
    }
}

// The number is the question's place on this paper; a template not on it has none.
TEST(ComprehensiveDocuments, TheNumberIsTheQuestionsPlaceOnThePaper)
{
    platform::seedRandom(99);
    const ComprehensivePaper paper = drawComprehensivePaper();
    for (int k = 1; k <= kTemplateCount; ++k) {
        const QString number = comprehensiveQuestionFields(paper, k).value(QStringLiteral("number"));
        if (paper.composition.TemplateOnPaper(k))
            EXPECT_EQ(number, QString::number(paper.composition.questionNumber(k)) + QLatin1Char('.')) << k;
        else
            EXPECT_TRUE(number.isEmpty()) << k;
    }
}

// The filled documents show the paper's own data: a matrix entry, the column operation
// and the equations composed from the labels.
TEST(ComprehensiveDocuments, FilledDocumentsShowThisPapersData)
{
    platform::seedRandom(4242);
    const ComprehensivePaper paper = drawComprehensivePaper();
    const auto filled = [&](int k) {
        return QuestionDocument::filledHtml(readDocument(k), comprehensiveQuestionFields(paper, k));
    };
    EXPECT_TRUE(
        filled(31).contains(QuestionDocument::plainMathHtml(paper.templates.t31.question.LabT21202(4).trimmed())));
    const QString t22 = filled(22);
    EXPECT_TRUE(t22.contains(QStringLiteral("t22_f3.svg"))) << qPrintable(t22);
    EXPECT_TRUE(t22.contains(QStringLiteral("再交换")) || t22.contains(QStringLiteral("再将"))) << qPrintable(t22);
    for (int k : {37, 39}) {
        const QHash<QString, QString> fields = comprehensiveQuestionFields(paper, k);
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(fields.value(QStringLiteral("equation(%1)").arg(i)).contains(QLatin1Char('=')))
                << k << ' ' << qPrintable(fields.value(QStringLiteral("equation(%1)").arg(i)));
    }
    // Template 39's first equation from its augmented matrix, as chapter 4 sets it.
    std::array<int, 5> row{};
    for (int j = 1; j <= 5; ++j)
        row[static_cast<std::size_t>(j - 1)] = paper.templates.t39.question.LabT11Jd(j).toInt();
    EXPECT_EQ(comprehensiveQuestionFields(paper, 39).value(QStringLiteral("equation(1)")), kinds::equationCells(row));
}

// Template 33's equation and matrix read with their signs spaced, "A² + 2A − 5E = O",
// a blank between A² and the first sign; a zero E term stays left out.
TEST(ComprehensiveDocuments, TemplateThirtyThreeSpacesItsSigns)
{
    ComprehensivePaper paper = drawComprehensivePaper();
    const struct {
        const char *equation, *matrix, *shownEquation, *shownMatrix;
    } cases[] = {
        {"+2A-5E = O", "A+3E", "+ 2A - 5E = O", "A + 3E"},
        {"-4A0E = O", "A-2E", "- 4A = O", "A - 2E"},
        {"+A+12E = O", "A-E", "+ A + 12E = O", "A - E"},
    };
    for (const auto &c : cases) {
        paper.templates.t33.question.LabT21403 = QString::fromLatin1(c.equation);
        paper.templates.t33.question.LabT21405 = QString::fromLatin1(c.matrix);
        const QHash<QString, QString> fields = comprehensiveQuestionFields(paper, 33);
        EXPECT_EQ(fields.value(QStringLiteral("LabzhT33(0)")), QString::fromLatin1(c.shownEquation));
        EXPECT_EQ(fields.value(QStringLiteral("LabzhT33(1)")), QString::fromLatin1(c.shownMatrix));
        const QString html = QuestionDocument::filledHtml(readDocument(33), fields);
        EXPECT_TRUE(html.contains(QStringLiteral("t33_f3.svg\" style=\"vertical-align: middle\"> <span")))
            << qPrintable(html);
    }
}

// Template 24's bound is written as a teacher writes it: R(A, B), R(A + B), R(AB).
TEST(ComprehensiveDocuments, TemplateTwentyFourWritesItsRankAsATeacherDoes)
{
    ComprehensivePaper paper = drawComprehensivePaper();
    const struct {
        const char *drawn, *shown;
    } cases[] = {
        {"R(A , B) ≤ ", "R(A, B) ≤"},
        {"R(A + B) ≤ ", "R(A + B) ≤"},
        {"R(A B) ≤ ", "R(AB) ≤"},
    };
    for (const auto &c : cases) {
        paper.templates.t24.question.LabT3906 = QString::fromUtf8(c.drawn);
        EXPECT_EQ(comprehensiveQuestionFields(paper, 24).value(QStringLiteral("LabzhT24(2)")),
                  QString::fromUtf8(c.shown));
    }
}

} // namespace
