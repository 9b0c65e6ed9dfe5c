/*
 * Opens the windows around the chapter paper and passes data between them and the paper window.
 * Worked answers go through a table from question number to a function that opens the matching
 * class; the score analysis and proof areas are shown directly by type. Code that needs the paper
 * window peeks for it and does nothing, or returns null, when it is not there. The formulas of the
 * later proof variants are also built here, from the numbers a and b on the paper.
 */
#include "exams/chapter4/chapter4_openers.h"

#include "exams/chapter4/chapter4_answers.h"
#include "exams/chapter4/chapter4_computation_answers.h"
#include "exams/chapter4/chapter4_proof.h"
#include "exams/chapter4/chapter4_report.h"
#include "exams/chapter4/chapter4_window.h"
#include "exams/kinds/combination_text.h"
#include "exams/question_document.h"
#include "platform/form.h"

#include <QLineEdit>

#include <array>
#include <utility>

namespace exams {

QString chapter4PaperKey() { return QStringLiteral("chapter4"); }

namespace {

using WorkedAnswerOpener = void (*)(const Chapter4Paper &, const AnswerOpener &);

// Gives every member class a function of the same signature, so that plain function pointers to
// them fit in one table.
template <class Member> void openMember(const Chapter4Paper &paper, const AnswerOpener &opener)
{
    openWorkedAnswer<Member>(paper, opener);
}

// The worked answers by question, one line each.
const std::pair<int, WorkedAnswerOpener> kWorkedAnswers[] = {
    {1, openMember<Frm4T1>},   {2, openMember<Frm4T2>},   {3, openMember<Frm4T3>},   {4, openMember<Frm4T4>},
    {5, openMember<Frm4T5>},   {6, openMember<Frm4T6>},   {7, openMember<Frm4T7>},   {8, openMember<Frm4T8>},
    {9, openMember<Frm4T9>},   {10, openMember<Frm4T10>}, {11, openMember<Frm4T11>}, {12, openMember<Frm4T12>},
    {13, openMember<Frm4T13>}, {14, openMember<Frm4T14>}, {15, openMember<Frm4T15>},
};

// A number not in the table gives nullptr, which chapter4WorkedAnswerBuilt reports as false and
// showChapter4WorkedAnswer treats as nothing to open.
WorkedAnswerOpener workedAnswerOf(int q)
{
    for (const auto &[question, open] : kWorkedAnswers)
        if (question == q)
            return open;
    return nullptr;
}

} // namespace

bool chapter4WorkedAnswerBuilt(int q) { return workedAnswerOf(q) != nullptr; }

void showChapter4WorkedAnswer(const Chapter4Paper &paper, int q)
{
    if (const WorkedAnswerOpener open = workedAnswerOf(q))
        open(paper, AnswerOpener::chapter(chapter4PaperKey(), q));
}

void showChapter4Analysis() { platform::show<ch4report>(); }

// This range has to agree with the cases of showChapter4Proof: a variant accepted here without a
// case there would open nothing.
bool chapter4ProofAreaBuilt(int variant) { return variant >= 1 && variant <= 7; }

void showChapter4Proof(int variant)
{
    switch (variant) {
    case 1:
        platform::show<Frmch4T18_1>();
        break;
    case 2:
        platform::show<Frmch4T18_2>();
        break;
    case 3:
        platform::show<Frmch4T18_3>();
        break;
    case 4:
        platform::show<Frmch4T18_4>();
        break;
    case 5:
    case 6:
    case 7:
        platform::show<Frmch4T18_5>();
        break;
    default:
        break;
    }
}

void writeChapter4ProofAnswer(int variant, const QString &text)
{
    // The text goes into the edit box of the open window, not into the Chapter4Paper. The range is
    // tested before the variant is used as an index.
    Form40 *paper = platform::peek<Form40>();
    if (paper && variant >= 1 && variant <= 7)
        paper->TxtCh4T18(variant)->setText(text);
}

QHash<QString, QString> chapter4ProofFields(const Chapter4Paper &paper)
{
    QHash<QString, QString> f;
    const auto &proof = paper.as<kinds::Chapter4ProofQuestion>();
    if (proof.variant < 5)
        return f;
    // toLongLong gives 0 for text that is not a whole number, so a blank label would count as 0 in
    // the formulas.
    const long long a = proof.Labch4T18_5(2).toLongLong(), b = proof.Labch4T18_5(3).toLongLong();
    auto math = [](const QString &text) { return QuestionDocument::formulaHtml(text); };
    // Combinations of A and E as every combination is written: E and -E, not 1E and -1E.
    const QStringList EA = {QStringLiteral("E"), QStringLiteral("A")};
    auto multipleOfE = [](long long v) {
        return kinds::combinationText(std::array<long long, 1>{v}, {QStringLiteral("E")});
    };
    // The coefficients follow the order of EA, E before A. With a = 2 and b = 3 the two matrices
    // are 2E - A and 3E + A, and the equation below gets the coefficients b - a = 1 and -ab = -6,
    // that is A² + A - 6E = O.
    const QString aEA = kinds::combinationText(std::array<long long, 2>{a, -1}, EA);
    const QString bEA = kinds::combinationText(std::array<long long, 2>{b, 1}, EA);
    // A² + (b - a)A - abE = O, the exponent in the formula face as the rest.
    const QString squareA = math(QStringLiteral("A")) + QuestionDocument::exponentHtml(QStringLiteral("2"));
    f.insert(QStringLiteral("equation"),
             QuestionDocument::combinationHtml({QString(), QString::number(b - a), QString::number(-a * b)},
                                               {squareA, math(QStringLiteral("A")), math(QStringLiteral("E"))})
                 + math(QStringLiteral(" = O")));
    // The rank equation breaks, if it must, only between the two ranks: its other blanks
    // are no-break spaces (Qt's line breaking passes over a word joiner, and reads a narrow
    // no-break space as a blank).
    auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar(0x00A0)); };
    f.insert(QStringLiteral("rankEquation"), math(unbroken(QStringLiteral("R(%1)").arg(aEA)) + QStringLiteral(" + ")
                                                  + unbroken(QStringLiteral("R(%1) = n").arg(bEA))));
    // The two-argument arg() fills both places in one pass, so inserted text is not searched for
    // markers again.
    f.insert(QStringLiteral("s1"), math(QStringLiteral("(%1)(%2) = O").arg(aEA, bEA)));
    f.insert(QStringLiteral("bEA"), math(bEA));
    // The next steps rest on the product being O: every column of bE + A then solves (aE - A)x =
    // 0. That solution space has dimension n - R(aE - A), which bounds the rank of bE + A.
    f.insert(QStringLiteral("s2"), math(QStringLiteral("(%1)x = 0").arg(aEA)));
    f.insert(QStringLiteral("s3a"), math(QStringLiteral("n - R(%1)").arg(aEA)));
    f.insert(QStringLiteral("s3b"), math(QStringLiteral("R(%1) ⩽ n - R(%2)").arg(bEA, aEA)));
    f.insert(QStringLiteral("s3c"), math(unbroken(QStringLiteral("R(%1)").arg(aEA)) + QStringLiteral(" + ")
                                         + unbroken(QStringLiteral("R(%1) ⩽ n").arg(bEA))));
    // Adding the two matrices cancels A and leaves (a + b)E, 5E for a = 2 and b = 3. Its rank is n
    // only because a + b is not zero, so the step depends on that.
    f.insert(QStringLiteral("s4"),
             math(QStringLiteral("R(%1) + R(%2) ⩾ R[(%1) + (%2)] = R(%3) = n").arg(aEA, bEA, multipleOfE(a + b))));
    return f;
}

const Chapter4Paper *loadedChapter4Paper()
{
    const Form40 *window = platform::peek<Form40>();
    // The result is the address of the window's own paper, not a copy. A window that is loaded but
    // has no drawn paper also gives nullptr.
    return window && window->paperDrawn() ? &window->paper() : nullptr;
}

} // namespace exams
