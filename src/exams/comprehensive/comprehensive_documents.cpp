#include "exams/comprehensive/comprehensive_documents.h"

#include "exams/chapter5/chapter5_documents.h"
#include "exams/comprehensive/comprehensive_paper.h"
#include "exams/kinds/chapter2/computation.h"
#include "exams/kinds/chapter3/elimination.h"
#include "exams/kinds/chapter3/statements.h"
#include "exams/question_document.h"
#include "platform/text.h"

#include <QRegularExpression>

#include <array>

namespace exams {

namespace {

// Collects a template's labels by name, data and keys alike: the composed texts are
// worked out from both, while only the data are handed to the document.
class LabelTexts {
public:
    QHash<QString, QString> shown; // data labels
    QHash<QString, QString> keys;

    void data(const char *name, const QString &text) { shown.insert(QString::fromLatin1(name), text); }
    template <int Lo, int Hi> void data(const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        add(shown, name, texts);
    }
    template <class T> void data(const char *, const T &) {}
    void key(const char *name, const QString &text) { keys.insert(QString::fromLatin1(name), text); }
    template <int Lo, int Hi> void key(const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        add(keys, name, texts);
    }
    template <class T> void key(const char *, const T &) {}

private:
    template <int Lo, int Hi>
    static void add(QHash<QString, QString> &into, const char *name, const platform::FixedArray<QString, Lo, Hi> &texts)
    {
        for (int i = Lo; i <= Hi; ++i)
            into.insert(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i), texts(i));
    }
};

QString item(const QHash<QString, QString> &labels, const char *name, int i)
{
    return labels.value(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
}

// Mathematics in the face of the formula pictures.
QString math(const QString &text) { return QuestionDocument::formulaGreekHtml(text); }

// "再将 B 的第 4 列乘以 5" or "再交换 B 的第 6 列和第 8 列", the numbers set as mathematics
// and B the document's own picture of the letter.
QString columnOperation(const QString &label, const QString &pictureOfB)
{
    static const QRegularExpression number(QStringLiteral("\\s*(\\d+)\\s*"));
    QString operation;
    qsizetype last = 0;
    for (auto it = number.globalMatch(label); it.hasNext();) {
        const auto m = it.next();
        operation += label.mid(last, m.capturedStart() - last).toHtmlEscaped() + QLatin1Char(' ')
                     + QuestionDocument::formulaHtml(m.captured(1)) + QLatin1Char(' ');
        last = m.capturedEnd();
    }
    operation = (operation + label.mid(last).toHtmlEscaped()).trimmed();
    const QString matrixB = QStringLiteral("<img src=\"%1\" style=\"vertical-align: middle\">").arg(pictureOfB);
    const QString exchange = QStringLiteral("交换");
    // The label reads "将 B 的交换第 6 列和第 8 列" for an exchange, which is not Chinese.
    return operation.startsWith(exchange)
               ? QStringLiteral("再交换 %1 的%2").arg(matrixB, operation.mid(exchange.size()))
               : QStringLiteral("再将 %1 的%2").arg(matrixB, operation);
}

// Equations 1 to 3 of a 3x5 augmented matrix whose entry (i, j) is item
// first + 5(i - 1) + (j - 1) of the labels, set term by term.
void addEquations(QHash<QString, QString> &fields, const QHash<QString, QString> &labels, const char *name, int first)
{
    for (int i = 1; i <= 3; ++i) {
        std::array<int, 5> row{};
        for (int j = 1; j <= 5; ++j)
            row[static_cast<std::size_t>(j - 1)] = item(labels, name, first + 5 * (i - 1) + (j - 1)).trimmed().toInt();
        fields.insert(QStringLiteral("equation(%1)").arg(i), kinds::equationCells(row));
    }
}

// The letters the documents set as mathematics, and the blank cell of a diagonal matrix.
void addLetters(QHash<QString, QString> &fields)
{
    for (const char *letter : {"A", "B", "E", "P", "x", "y", "c", "a", "f"})
        fields.insert(QString::fromLatin1(letter), QString::fromLatin1(letter));
    fields.insert(QStringLiteral("blank"), QString());
    for (int k = 1; k <= 2; ++k) {
        fields.insert(QStringLiteral("lambda%1").arg(k), math(QStringLiteral("λ")) + QStringLiteral("<sub>")
                                                             + math(QString::number(k)) + QStringLiteral("</sub>"));
        fields.insert(QStringLiteral("p%1").arg(k), math(QStringLiteral("p")) + QStringLiteral("<sub>")
                                                        + math(QString::number(k)) + QStringLiteral("</sub>"));
    }
}

// A letter with a subscript or an exponent, in the face of the formula pictures; an
// exponent ("-1", "T", "*") is set upright, as the paper prints it.
QString subscripted(const QString &letter, const QString &index)
{
    return math(letter) + QStringLiteral("<sub>") + math(platform::trimSpaces(index)) + QStringLiteral("</sub>");
}

QString exponent(const QString &text) { return QuestionDocument::exponentHtml(text); }

// The formulas whose subscripts and exponents are the paper's own numbers.
void addComposedFormulas(QHash<QString, QString> &fields, const QHash<QString, QString> &labels, int k)
{
    switch (k) {
    case 1: // a_{m1} A_{n1} + a_{m2} A_{n2} + a_{m3} A_{n3}
        fields.insert(QStringLiteral("cofactorSum"),
                      subscripted(QStringLiteral("a"), item(labels, "LabzhT1", 0))
                          + subscripted(QStringLiteral("A"), item(labels, "LabzhT1", 1)) + math(QStringLiteral(" + "))
                          + subscripted(QStringLiteral("a"), item(labels, "LabzhT1", 2))
                          + subscripted(QStringLiteral("A"), item(labels, "LabzhT1", 3)) + math(QStringLiteral(" + "))
                          + subscripted(QStringLiteral("a"), item(labels, "LabzhT1", 4))
                          + subscripted(QStringLiteral("A"), item(labels, "LabzhT1", 5)));
        break;
    case 3: // (AB)^p = X^p Y^p
        fields.insert(
            QStringLiteral("productPower"),
            math(QStringLiteral("(AB)")) + exponent(item(labels, "LabzhT3", 0)) + math(QStringLiteral(" = "))
                + math(platform::trimSpaces(item(labels, "LabzhT3", 1))) + exponent(item(labels, "LabzhT3", 2))
                + math(platform::trimSpaces(item(labels, "LabzhT3", 3))) + exponent(item(labels, "LabzhT3", 4)));
        break;
    case 18: // a_{1j1} a_{2j2} a_{3j3}
        fields.insert(QStringLiteral("term"), subscripted(QStringLiteral("a"), item(labels, "LabzhT18", 0))
                                                  + subscripted(QStringLiteral("a"), item(labels, "LabzhT18", 1))
                                                  + subscripted(QStringLiteral("a"), item(labels, "LabzhT18", 2)));
        break;
    case 20: // |m A^-1| or |m A*|, the factor 1 written as nothing
        fields.insert(
            QStringLiteral("scaledDeterminant"),
            math(QStringLiteral("|") + platform::trimSpaces(item(labels, "LabzhT20", 2)) + QStringLiteral("A"))
                + exponent(item(labels, "LabzhT20", 3)) + math(QStringLiteral("|")));
        break;
    default:
        break;
    }
}

// The chapter-5 templates' statements set exactly as chapter 5 sets them: the chapter's
// document fields worked out on a chapter-5 paper that holds this template's question.
template <class Kind> QHash<QString, QString> chapter5Fields(const Kind &question)
{
    Chapter5Paper chapter;
    static_cast<Kind &>(chapter) = question;
    return chapter5DocumentFields(chapter);
}

} // namespace

QString comprehensiveQuestionPath(int k)
{
    return QStringLiteral(":/content/exams/comprehensive/frmzonghe/t%1.html").arg(k, 2, 10, QLatin1Char('0'));
}

QHash<QString, QString> comprehensiveQuestionFields(const ComprehensivePaper &paper, int k)
{
    LabelTexts labels;
    comprehensive::forEachTemplate(paper.templates, [&](int t, const auto &kind) {
        if (t == k)
            kind.fields(labels);
    });
    QHash<QString, QString> fields = labels.shown;
    const int number = k >= 1 && k <= kTemplateCount ? paper.composition.questionNumber(k) : 0;
    fields.insert(QStringLiteral("number"), number > 0 ? QString::number(number) + QLatin1Char('.') : QString());
    addLetters(fields);
    addComposedFormulas(fields, labels.shown, k);
    switch (k) {
    case 24:
        fields.insert(QStringLiteral("LabzhT24(2)"), kinds::rankBoundText(item(labels.shown, "LabzhT24", 2)));
        break;
    case 22:
        fields.insert(QStringLiteral("columnOperation"),
                      columnOperation(item(labels.shown, "LabzhT22", 4), QStringLiteral("t22_f3.svg")));
        break;
    case 33: // "A² + 2A − 5E = O" and "A + 3E", their signs spaced
        for (int i = 0; i <= 1; ++i) {
            const QString name = QStringLiteral("LabzhT33(%1)").arg(i);
            fields.insert(name, spacedSigns(labels.shown.value(name), SignSpacing::EverySign));
        }
        break;
    case 37:
        addEquations(fields, labels.keys, "LabzhT37Jd", 12);
        break;
    case 39:
        addEquations(fields, labels.keys, "LabzhT39Jd", 1);
        break;
    case 28: {
        const QHash<QString, QString> chapter = chapter5Fields(paper.templates.t28.question);
        fields.insert(QStringLiteral("eigenvalues"), chapter.value(QStringLiteral("eigenvalues8")));
        fields.insert(QStringLiteral("polynomial"), chapter.value(QStringLiteral("polynomial8")));
        fields.insert(QStringLiteral("note"), chapter.value(QStringLiteral("note8")));
        break;
    }
    case 29:
        fields.insert(QStringLiteral("form"),
                      chapter5Fields(paper.templates.t29.question).value(QStringLiteral("form10")));
        break;
    case 44: {
        const QHash<QString, QString> chapter = chapter5Fields(paper.templates.t44.question);
        fields.insert(QStringLiteral("eigenvalues"), chapter.value(QStringLiteral("eigenvalues14")));
        fields.insert(QStringLiteral("vector1"), chapter.value(QStringLiteral("vector14a")));
        fields.insert(QStringLiteral("vector2"), chapter.value(QStringLiteral("vector14b")));
        break;
    }
    case 45:
        fields.insert(QStringLiteral("form"),
                      chapter5Fields(paper.templates.t45.question).value(QStringLiteral("form15")));
        break;
    default:
        break;
    }
    return fields;
}

} // namespace exams
