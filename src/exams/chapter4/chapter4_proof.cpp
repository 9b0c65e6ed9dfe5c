#include "exams/chapter4/chapter4_proof.h"

#include "exams/chapter4/chapter4_openers.h"
#include "exams/chapter4/chapter4_paper.h"
#include "exams/question_document.h"
#include "platform/random.h"

#include <array>

namespace exams {

namespace {

// Mathematics in the face of the formula pictures, the Greek letters slanted from the
// mathematics face as the pictures set them.
QString math(const QString &text) { return QuestionDocument::formulaGreekHtml(text); }

// The same with no line break at its blanks: a formula that is not one picture still
// stands on one line.
QString unbroken(const QString &text)
{
    QString kept = text;
    kept.replace(QLatin1Char(' '), QChar(0x00A0));
    return math(kept);
}

QString sub(const QString &letter, const QString &index)
{
    return math(letter) + QStringLiteral("<sub>") + math(index) + QStringLiteral("</sub>");
}

QString sub(const QString &letter, int index) { return sub(letter, QString::number(index)); }

// c1·x1 + c2·x2 + c3·x3 on one line; the variables are rich text already.
QString combination(const std::array<long long, 3> &coefficients, const std::array<QString, 3> &variables)
{
    return QuestionDocument::combinationHtml(QStringList{QString::number(coefficients[0]),
                                                         QString::number(coefficients[1]),
                                                         QString::number(coefficients[2])},
                                             QStringList{variables[0], variables[1], variables[2]}, true);
}

// The relation matrix A of variant 1: row i holds the coefficients of β_i.
std::array<std::array<long long, 3>, 3> relationMatrix(const kinds::Chapter4ProofQuestion &proof)
{
    std::array<std::array<long long, 3>, 3> A{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            A[i][j] = proof.Lab4T18_1(3 * i + j).trimmed().toLongLong();
    return A;
}

const std::array<QString, 3> &alphas()
{
    static const std::array<QString, 3> alpha = {sub(QStringLiteral("α"), 1), sub(QStringLiteral("α"), 2),
                                                 sub(QStringLiteral("α"), 3)};
    return alpha;
}

// Variant 1: the relation matrix A (row i: the coefficients of β_i), K = Aᵀ with
// (β1, β2, β3) = (α1, α2, α3)K, its determinant and a determinant that is wrong by
// 20 to 28, drawn anew at each load.
QHash<QString, QString> relationFields(const kinds::Chapter4ProofQuestion &proof)
{
    QHash<QString, QString> f = chapter4RelationFields(proof);
    const auto A = relationMatrix(proof);
    const std::array<QString, 3> &alpha = alphas();
    const std::array<QString, 3> k = {sub(QStringLiteral("k"), 1), sub(QStringLiteral("k"), 2),
                                      sub(QStringLiteral("k"), 3)};
    QString expanded;
    for (int j = 0; j < 3; ++j) {
        if (j > 0)
            expanded += math(QStringLiteral(" + "));
        expanded += math(QStringLiteral("(")) + combination({A[0][j], A[1][j], A[2][j]}, k) + math(QStringLiteral(")"))
                    + alpha[static_cast<std::size_t>(j)];
    }
    f.insert(QStringLiteral("s1"), expanded);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            f.insert(QStringLiteral("K(%1)").arg(3 * r + c), QString::number(A[c][r]));
    const long long det = A[0][0] * A[1][1] * A[2][2] + A[0][1] * A[1][2] * A[2][0] + A[0][2] * A[1][0] * A[2][1]
                          - A[0][1] * A[1][0] * A[2][2] - A[0][0] * A[1][2] * A[2][1] - A[0][2] * A[1][1] * A[2][0];
    f.insert(QStringLiteral("det"), QString::number(det));
    f.insert(QStringLiteral("decoyDet"), QString::number(det + platform::RndInt(9, 20)));
    return f;
}

// Variant 4: the subscripts u, p, v, p, q of c1(η_u − η_p) + c2(η_v − η_p) + η_q.
QHash<QString, QString> subscriptFields(const kinds::Chapter4ProofQuestion &proof)
{
    QHash<QString, QString> f;
    const QString u = proof.Labch4T18_3(0).trimmed(), p = proof.Labch4T18_3(1).trimmed(),
                  v = proof.Labch4T18_3(2).trimmed(), q = proof.Labch4T18_3(4).trimmed();
    const QString eta = QStringLiteral("η");
    const QString first = sub(eta, u) + unbroken(QStringLiteral(" - ")) + sub(eta, p);
    const QString second = sub(eta, v) + unbroken(QStringLiteral(" - ")) + sub(eta, p);
    f.insert(QStringLiteral("pair"), first + math(QStringLiteral(", ")) + second);
    auto bracket = [](const QString &html) { return math(QStringLiteral("(")) + html + math(QStringLiteral(")")); };
    f.insert(QStringLiteral("general"), unbroken(QStringLiteral("x = ")) + sub(QStringLiteral("c"), 1) + bracket(first)
                                            + unbroken(QStringLiteral(" + ")) + sub(QStringLiteral("c"), 2)
                                            + bracket(second) + unbroken(QStringLiteral(" + ")) + sub(eta, q));
    f.insert(QStringLiteral("combination"), sub(QStringLiteral("k"), 1) + bracket(first)
                                                + unbroken(QStringLiteral(" + ")) + sub(QStringLiteral("k"), 2)
                                                + bracket(second) + unbroken(QStringLiteral(" = 0")));
    f.insert(QStringLiteral("u"), u);
    f.insert(QStringLiteral("v"), v);
    f.insert(QStringLiteral("p"), p);
    return f;
}

} // namespace

QHash<QString, QString> chapter4RelationFields(const kinds::Chapter4ProofQuestion &proof)
{
    QHash<QString, QString> f;
    const auto A = relationMatrix(proof);
    for (int i = 0; i < 3; ++i)
        f.insert(QStringLiteral("relation(%1)").arg(i),
                 sub(QStringLiteral("β"), i + 1) + unbroken(QStringLiteral(" = ")) + combination(A[i], alphas()));
    return f;
}

QString chapter4ProofFolder(int variant)
{
    return QStringLiteral(":/content/exams/proof/frmch4t18_%1").arg(kinds::chapter4ProofWorkArea(variant));
}

ProofMember chapter4ProofMember(int variant, const Chapter4Paper *paper)
{
    const int area = kinds::chapter4ProofWorkArea(variant);
    const bool drawn = paper && kinds::chapter4ProofWorkArea(paper->variant) == area;
    ProofMember member;
    member.statementCount = kinds::chapter4ProofStatementCount(variant);
    // Variant 2's preview copies run backwards from the last frame.
    member.mirroredCopies = variant == 2;
    // Variant 1's heading states the three relations, so its preview starts lower.
    static constexpr int previewTops[6] = {0, 3700, 2540, 1600, 2300, 1920};
    static constexpr int areaHeights[6] = {0, 28840, 28855, 20855, 30855, 20855};
    member.previewTop = previewTops[area];
    member.areaHeight = areaHeights[area];
    member.contentFolder = chapter4ProofFolder(variant);
    member.paperKey = chapter4PaperKey();
    if (area == 5) {
        // One pool of statements for variants 5 to 7: the drawn variant's heading.
        member.headingDocument = QStringLiteral("heading%1.html").arg(drawn ? paper->variant : 5);
    }
    if (area == 1 || area == 4 || area == 5) {
        // Statements with the paper's numbers; without a paper of this variant the
        // fields stand empty rather than as markup.
        member.documentFields = drawn ? chapter4ProofAreaFields(area, *paper) : QHash<QString, QString>();
    }
    return member;
}

QHash<QString, QString> chapter4ProofAreaFields(int area, const Chapter4Paper &paper)
{
    const auto &proof = paper.as<kinds::Chapter4ProofQuestion>();
    if (kinds::chapter4ProofWorkArea(proof.variant) != area)
        return {};
    switch (area) {
    case 1:
        return relationFields(proof);
    case 4:
        return subscriptFields(proof);
    case 5:
        return chapter4ProofFields(paper);
    default:
        return {};
    }
}

Chapter4ProofArea::Chapter4ProofArea(int variant)
    : ProofWorkArea(chapter4ProofMember(variant, loadedChapter4Paper())), variant_(variant)
{}

std::vector<int> Chapter4ProofArea::statementOrder() const
{
    // The paper's own copy, drawn once with the paper: reopening the window shows the
    // same order, so numbers typed earlier still name the same statements. Without a
    // paper of this variant the statements stand in their own order.
    const Chapter4Paper *paper = loadedChapter4Paper();
    std::vector<int> order;
    for (int d = 1; d <= statementCount(); ++d)
        order.push_back(paper && kinds::chapter4ProofWorkArea(paper->variant) == kinds::chapter4ProofWorkArea(variant_)
                            ? paper->ProofStatementOrder(d)
                            : d - 1);
    return order;
}

void Chapter4ProofArea::writeAnswer(const QString &text) { writeChapter4ProofAnswer(variant_, text); }

Frmch4T18_5::Frmch4T18_5() : Chapter4ProofArea(5)
{
    // The shared area follows the drawn variant of the paper it was opened for.
    if (const Chapter4Paper *paper = loadedChapter4Paper(); paper && paper->variant >= 5)
        variant_ = paper->variant;
}

} // namespace exams
