/*
 * Fills the proof work areas of question 18 from the drawn paper. Chapter5ProofArea asks
 * chapter5ProofMember for its layout, captions, heading and fields, and chapter5ProofFields
 * derives the formula texts from the few numbers in the variant's labels. The statement order and
 * the answer go through the paper loaded at the time of the call, whereas the fields are composed
 * when the area is constructed. If no paper is drawn or it holds another variant, the fields are
 * empty and the statements keep their own order.
 */
#include "exams/chapter5/chapter5_proof.h"

#include "exams/chapter5/chapter5_openers.h"
#include "exams/chapter5/chapter5_paper.h"
#include "exams/kinds/combination_text.h"
#include "exams/question_document.h"

#include <array>
#include <initializer_list>
#include <span>

namespace exams {

namespace {

// Mathematics in the face of the formula pictures; λ slanted from the mathematics face
// as the pictures set it.
QString math(const QString &text) { return QuestionDocument::formulaGreekHtml(text); }
QString sub(const QString &letter, int k)
{
    return math(letter) + QStringLiteral("<sub>") + math(QString::number(k)) + QStringLiteral("</sub>");
}
QString sup(const QString &base, const QString &exponent)
{
    return math(base) + QStringLiteral("<sup>") + math(exponent) + QStringLiteral("</sup>");
}
long long value(const QString &text) { return text.trimmed().toLongLong(); }
QString number(long long v) { return QString::number(v); }
// x·a + y·b + … as a teacher writes it ("A - 3E", "λ + 2").
QString combination(std::initializer_list<long long> coefficients, const QStringList &variables)
{
    return kinds::combinationText(std::span<const long long>(coefficients.begin(), coefficients.size()), variables);
}
// The same after A², in the formula face: "A² - 5A + 6E".
QString afterSquare(long long a, long long e)
{
    return QuestionDocument::combinationHtml(
        {QString(), number(a), number(e)},
        {sup(QStringLiteral("A"), QStringLiteral("2")), math(QStringLiteral("A")), math(QStringLiteral("E"))});
}
// (λ - x) as a factor: "(λ - 3)", "(λ + 2)".
QString factor(const QString &letter, long long root)
{
    // The root enters negated: root 3 gives the coefficients 1 and -3, so λ - 3, and root -2 gives
    // λ + 2. The empty variable leaves the second coefficient as a bare number.
    return QStringLiteral("(") + combination({1, -root}, {letter, QString()}) + QStringLiteral(")");
}

// The determinant |A - λE|, its factors and the eigenvalues, for variants 1 and 2.
void characteristic(QHash<QString, QString> &f, const std::array<QString, 9> &a, const std::array<int, 3> &roots,
                    const std::array<int, 3> &decoys)
{
    for (int i = 0; i < 9; ++i) {
        f.insert(QStringLiteral("a(%1)").arg(i), a[i]);
        // A diagonal entry less λ, its sign spaced as in the factors "(λ − 9)"; a zero
        // entry leaves −λ alone.
        const bool zero = a[i].trimmed() == QLatin1String("0");
        // The entries lie row by row, so i % 4 == 0 meets 0, 4 and 8, the diagonal. An entry 5
        // there becomes 5 - λ, while the others are taken over as they are.
        f.insert(QStringLiteral("d(%1)").arg(i),
                 i % 4 == 0 ? spacedSigns((zero ? QString() : a[i].trimmed()) + QStringLiteral("-λ"),
                                          SignSpacing::BetweenTerms)
                            : a[i]);
    }
    // The minus in front belongs to a 3 by 3 determinant |A - λE|, whose λ³ term is negative.
    // Check with roots 1, 2, 3 at λ = 0: -(-1)(-2)(-3) = 6, the product of the roots.
    auto factors = [](const std::array<int, 3> &r) {
        return math(QStringLiteral("-") + factor(QStringLiteral("λ"), r[0]) + factor(QStringLiteral("λ"), r[1])
                    + factor(QStringLiteral("λ"), r[2]));
    };
    auto eigen = [](const std::array<int, 3> &r) {
        QStringList parts;
        for (int k = 0; k < 3; ++k)
            parts << sub(QStringLiteral("λ"), k + 1) + math(QStringLiteral(" = ") + number(r[k]));
        return parts.join(QStringLiteral("，"));
    };
    f.insert(QStringLiteral("factors"), factors(roots));
    f.insert(QStringLiteral("eigen"), eigen(roots));
    f.insert(QStringLiteral("decoyFactors"), factors(decoys));
    f.insert(QStringLiteral("decoyEigen"), eigen(decoys));
}

QString det2(long long a, long long b, long long c, long long d) { return number(a * d - b * c); }

} // namespace

// The paper must hold the given variant, which chapter5ProofMember checks before it calls. Variant
// 3 has no computed fields and gets an empty table.
QHash<QString, QString> chapter5ProofFields(int variant, const Chapter5Paper &p)
{
    QHash<QString, QString> f;
    if (variant == 1 || variant == 2) {
        const auto &labels = variant == 1 ? p.Lab5T18_1 : p.Lab5T18_2;
        std::array<QString, 9> a;
        for (int i = 0; i < 9; ++i)
            a[i] = labels(i);
        std::array<int, 3> roots{};
        for (int k = 0; k < 3; ++k)
            roots[k] = static_cast<int>(value(labels(9 + k)));
        const std::array<int, 3> decoys =
            variant == 1 ? kinds::drawDecoyEigenvalues1(roots) : kinds::drawDecoyEigenvalues2(roots);
        characteristic(f, a, roots, decoys);
        auto at = [&](int i) { return value(a[i]); };
        if (variant == 1) {
            f.insert(QStringLiteral("l1eq"),
                     sub(QStringLiteral("λ"), 1) + math(QStringLiteral(" = ") + number(roots[0])));
            // The entries of A - λ₁E: with λ₁ = 2 a diagonal 5 becomes 3, and the entries off the
            // diagonal keep their text.
            for (int i = 0; i < 9; ++i)
                f.insert(QStringLiteral("s(%1)").arg(i), i % 4 == 0 ? number(at(i) - roots[0]) : a[i]);
        } else {
            // arg replaces both %1 marks with the same entry. The bars mean a 1 by 1 determinant,
            // so -2 gives |-2| = -2 and not an absolute value.
            f.insert(QStringLiteral("p1"),
                     sub(QStringLiteral("P"), 1) + math(QStringLiteral(" = |%1| = %1").arg(a[0].trimmed())));
            const int q[4] = {0, 1, 3, 4}, r[4] = {4, 5, 7, 8};
            for (int i = 0; i < 4; ++i) {
                f.insert(QStringLiteral("q(%1)").arg(i), a[q[i]]);
                f.insert(QStringLiteral("r(%1)").arg(i), a[r[i]]);
            }
            f.insert(QStringLiteral("m"), math(det2(at(0), at(1), at(3), at(4))));
            f.insert(QStringLiteral("lowerMinor"), math(det2(at(4), at(5), at(7), at(8))));
            // Expansion along the first row with alternating signs; for the diagonal matrix 1, 2,
            // 3 it gives 1 · (2 · 3 - 0) = 6.
            const long long d = at(0) * (at(4) * at(8) - at(5) * at(7)) - at(1) * (at(3) * at(8) - at(5) * at(6))
                                + at(2) * (at(3) * at(7) - at(4) * at(6));
            f.insert(QStringLiteral("det"), math(number(d)));
            f.insert(QStringLiteral("negDet"), math(number(-d)));
        }
    } else if (variant == 4) {
        const long long a = value(p.Lab5T18_4(2)), b = value(p.Lab5T18_4(3));
        const QString Aa = combination({1, -a}, {QStringLiteral("A"), QStringLiteral("E")});
        const QString Ab = combination({1, -b}, {QStringLiteral("A"), QStringLiteral("E")});
        // The coefficients follow from (A - aE)(A - bE): a = 2 and b = 3 give -(2 + 3) = -5 and 2
        // · 3 = 6, so A² - 5A + 6E = O.
        f.insert(QStringLiteral("equation"), afterSquare(-(a + b), a * b) + math(QStringLiteral(" = O")));
        f.insert(QStringLiteral("product"),
                 math(QStringLiteral("(") + Aa + QStringLiteral(")(") + Ab + QStringLiteral(")")));
        f.insert(QStringLiteral("lambdaProduct"),
                 math(factor(QStringLiteral("λ"), a) + factor(QStringLiteral("λ"), b)));
        f.insert(QStringLiteral("a"), math(number(a)));
        f.insert(QStringLiteral("b"), math(number(b)));
        f.insert(QStringLiteral("Aa"), math(Aa));
        f.insert(QStringLiteral("Ab"), math(Ab));
        f.insert(QStringLiteral("RAa"), math(QStringLiteral("R(") + Aa + QStringLiteral(")")));
        f.insert(QStringLiteral("RAb"), math(QStringLiteral("R(") + Ab + QStringLiteral(")")));
        // Subtracting the two factors removes A: (A - bE) - (A - aE) = (a - b)E, for a = 5 and b =
        // 2 the matrix 3E.
        const long long difference = a - b;
        const QString differenceE = combination({difference}, {QStringLiteral("E")});
        f.insert(QStringLiteral("differenceE"), math(differenceE));
        f.insert(QStringLiteral("RdE"), math(QStringLiteral("R(") + differenceE + QStringLiteral(")")));
    } else if (variant == 5) {
        // The texts of this variant all follow from k. With k = 3 the equation is A² + 6A + 8E =
        // O; adding E to both sides gives A² + 6A + 9E = E, whose left side is (A + 3E)².
        const long long k = value(p.Lab5T18_5(2));
        const QString shifted = combination({1, k}, {QStringLiteral("A"), QStringLiteral("E")});
        const QString squareSide = afterSquare(2 * k, k * k);
        f.insert(QStringLiteral("equation"), afterSquare(2 * k, k * k - 1) + math(QStringLiteral(" = O")));
        f.insert(QStringLiteral("shifted"), math(shifted));
        f.insert(QStringLiteral("moved"), squareSide + math(QStringLiteral(" = E")));
        f.insert(QStringLiteral("square"), sup(QStringLiteral("(") + shifted + QStringLiteral(")"), QStringLiteral("2"))
                                               + math(QStringLiteral(" = ")) + squareSide);
    }
    return f;
}

QString chapter5ProofFolder(int variant) { return QStringLiteral(":/content/exams/proof/frmch5t18_%1").arg(variant); }

ProofMember chapter5ProofMember(int variant, const Chapter5Paper *paper)
{
    ProofMember member;
    member.statementCount = kinds::eigenProofStatementCount(variant);
    member.mirroredCopies = false;
    // Indexed by the variant, with slot 0 as a filler, so the variant must lie within 1 to 5.
    static constexpr int previewTops[6] = {0, 2000, 2000, 1440, 1700, 1920};
    member.previewTop = previewTops[variant];
    member.areaHeight = 20855;
    member.contentFolder = chapter5ProofFolder(variant);
    member.paperKey = chapter5PaperKey();
    // Variant 3 names its preview area, variants 4 and 5 both their areas.
    if (variant == 3) {
        member.previewCaption = QStringLiteral("证明题操作区");
    } else if (variant == 4 || variant == 5) {
        member.selectionCaption = QStringLiteral("证明题选择区");
        member.previewCaption = QStringLiteral("证明题选择区");
    }
    const bool drawn = paper && paper->variant == variant;
    // Variants 3 and 5 have a heading per proposition. The drawn number counts from 0 and the
    // files from 1, so 0 opens heading_1.html, which also serves when no paper of this variant is
    // drawn.
    if (variant == 3)
        member.headingDocument = QStringLiteral("heading_%1.html").arg(drawn ? paper->OLECh5T18_3 + 1 : 1);
    else if (variant == 5)
        member.headingDocument = QStringLiteral("heading_%1.html").arg(drawn ? paper->OLECh5T18_5 + 1 : 1);
    // Without a paper of this variant the fields stand empty rather than as markup.
    member.documentFields = drawn ? chapter5ProofFields(variant, *paper) : QHash<QString, QString>();
    return member;
}

// The base is built before variant_ is set, so the member is made from the parameter.
Chapter5ProofArea::Chapter5ProofArea(int variant)
    : ProofWorkArea(chapter5ProofMember(variant, loadedChapter5Paper())), variant_(variant)
{}

std::vector<int> Chapter5ProofArea::statementOrder() const
{
    // The paper's own copy; without a paper of this variant the statements stand in
    // their own order.
    const Chapter5Paper *paper = loadedChapter5Paper();
    std::vector<int> order;
    // Display positions count from 1 and statements from 0, hence d - 1.
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper && paper->variant == variant_ ? paper->ProofStatementOrder(d) : d - 1);
    return order;
}

// The text lands in box variant_ of the loaded paper and is dropped when that window is closed.
void Chapter5ProofArea::writeAnswer(const QString &text) { writeChapter5ProofAnswer(variant_, text); }

} // namespace exams
