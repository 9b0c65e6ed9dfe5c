#include "exams/chapter2/chapter2_paper.h"

#include "arith/numeric.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace exams {

QString chapter2AreaName(int area)
{
    static const char *const names[] = {"矩阵的基本运算", "矩阵的行列式", "逆矩阵", "线性变换",
                                        "矩阵方程",       "分块矩阵",     "应用"};
    if (area < 1 || area > kChapter2AreaCount)
        return QString();
    return QString::fromUtf8(names[area - 1]);
}

// Each generator replaces its own question's part of the paper.
void setT1(Chapter2Paper &paper) { static_cast<kinds::OperationDefinedQuestion &>(paper) = kinds::drawOperationDefined(); }
void SetT2(Chapter2Paper &paper) { static_cast<kinds::ZeroProductQuestion &>(paper) = kinds::drawZeroProduct(); }
void SetT3(Chapter2Paper &paper) { static_cast<kinds::ProductRuleQuestion &>(paper) = kinds::drawProductRule(); }
void SetT4(Chapter2Paper &paper)
{
    static_cast<kinds::ProductDeterminantQuestion &>(paper) = kinds::drawProductDeterminant();
}
void SetT5(Chapter2Paper &paper) { static_cast<kinds::SkewDeterminantQuestion &>(paper) = kinds::drawSkewDeterminant(); }
void setT6(Chapter2Paper &paper) { static_cast<kinds::MatrixEqualityQuestion &>(paper) = kinds::drawMatrixEquality(); }
void setT7(Chapter2Paper &paper)
{
    static_cast<kinds::ScaledDeterminantQuestion &>(paper) = kinds::drawScaledDeterminant();
}
void setT8(Chapter2Paper &paper)
{
    static_cast<kinds::LinearCombinationQuestion &>(paper) = kinds::drawLinearCombination();
}
void setT9(Chapter2Paper &paper) { static_cast<kinds::MatrixEquation2Question &>(paper) = kinds::drawMatrixEquation2(); }
void setT10(Chapter2Paper &paper)
{
    static_cast<kinds::TransformationMatrixQuestion &>(paper) = kinds::drawTransformationMatrix();
}
void setT11(Chapter2Paper &paper)
{
    static_cast<kinds::ProductTransposeQuestion &>(paper) = kinds::drawProductTranspose();
}
void setT12(Chapter2Paper &paper) { static_cast<kinds::Inverse3Question &>(paper) = kinds::drawInverse3(); }
void setT13(Chapter2Paper &paper) { static_cast<kinds::ShiftedInverseQuestion &>(paper) = kinds::drawShiftedInverse(); }
void setT14(Chapter2Paper &paper)
{
    static_cast<kinds::PolynomialInverseQuestion &>(paper) = kinds::drawPolynomialInverse();
}
void setT15(Chapter2Paper &paper) { static_cast<kinds::BlockPowerQuestion &>(paper) = kinds::drawBlockPower(); }

void setT18(Chapter2Paper &paper)
{
    // Draw the seven statement places without replacement.
    int remaining[8] = {0, 0, 1, 2, 3, 4, 5, 6}; // 1-based
    int next = 1;
    for (int n = 7; n >= 1; --n) {
        const int j = platform::RndInt(n, 1);
        paper.ProofStatementOrder(next) = remaining[j];
        ++next;
        for (int i = j; i <= 6; ++i)
            remaining[i] = remaining[i + 1];
    }
    static_cast<kinds::ImageLineQuestion &>(paper) = kinds::drawImageLine();
}

void setT16_17(Chapter2Paper &paper) { static_cast<kinds::ParallelogramQuestion &>(paper) = kinds::drawParallelogram(); }

void generateChapter2Questions(Chapter2Paper &paper)
{
    setT1(paper);
    SetT2(paper);
    SetT3(paper);
    SetT4(paper);
    SetT5(paper);
    setT6(paper);
    setT7(paper);
    setT8(paper);
    setT9(paper);
    setT10(paper);
    setT11(paper);
    setT12(paper);
    setT13(paper);
    setT14(paper);
    setT15(paper);
    setT18(paper);
    setT16_17(paper);
}

void SetNull(Chapter2Answers &answers) { answers.TxtT2.fill(QString()); }
void clearQuestion18Answers(Chapter2Answers &answers) { answers.TxtCh2T18.fill(QString()); }
void clearQuestion16_17Answers(Chapter2Answers &answers)
{
    answers.TxtCh2T16.fill(QString());
    answers.TxtCh2T17.fill(QString());
}

namespace {

// A run of answer boxes of questions 1 to 15 as a span, first box by its number.
template <std::size_t N> std::span<const QString, N> boxes(const Chapter2Answers &answers, int first)
{
    return std::span<const QString, N>(&answers.TxtT2(first), N);
}
template <std::size_t N> std::span<BoxMark, N> boxMarks(Chapter2Marks &marks, int first)
{
    return std::span<BoxMark, N>(&marks.TxtT2(first), N);
}

} // namespace

int scoreChapter2Question(int q, const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    const auto &typed = answers.TxtT2;
    switch (q) {
    case 1:
        return kinds::scoreTrueFalse(paper.LabT1Jd, typed(1), 3, marks.TxtT2(1));
    case 2:
        return kinds::scoreTrueFalse(paper.LabT2Jd, typed(2), 3, marks.TxtT2(2));
    case 3:
        return kinds::scoreTrueFalse(paper.LabT3Jd, typed(3), 3, marks.TxtT2(3));
    case 4:
        return kinds::scoreTrueFalse(paper.LabT4Jd, typed(4), 3, marks.TxtT2(4));
    case 5:
        return kinds::scoreTrueFalse(paper.LabT5Jd, typed(5), 3, marks.TxtT2(5));
    case 6:
        return kinds::scoreMatrixEquality(paper, boxes<2>(answers, 6), boxMarks<2>(marks, 6));
    case 7:
        return kinds::scoreScaledDeterminant(paper, typed(8), marks.TxtT2(8));
    case 8:
        return kinds::scoreLinearCombination(paper, boxes<4>(answers, 9), boxMarks<4>(marks, 9));
    case 9:
        return kinds::scoreMatrixEquation2(paper, boxes<4>(answers, 13), boxMarks<4>(marks, 13));
    case 10:
        return kinds::scoreTransformationMatrix(paper, boxes<6>(answers, 17), boxMarks<6>(marks, 17));
    case 11: {
        // The 2x3 result sits at the top left of the 4x4 grid 23..38.
        static constexpr int cells[6] = {23, 24, 25, 27, 28, 29};
        std::array<QString, 6> cellTexts;
        std::array<BoxMark, 6> cellMarks{};
        for (int k = 0; k < 6; ++k)
            cellTexts[k] = typed(cells[k]);
        const int points =
            kinds::scoreProductTranspose(paper, cellTexts, typed(39), cellMarks, marks.TxtT2(39));
        for (int k = 0; k < 6; ++k)
            marks.TxtT2(cells[k]) = cellMarks[k];
        return points;
    }
    case 12:
        return kinds::scoreInverse3(paper, boxes<9>(answers, 40), boxMarks<9>(marks, 40));
    case 13:
        return kinds::scoreShiftedInverse(paper, boxes<9>(answers, 49), boxMarks<9>(marks, 49));
    case 14:
        return kinds::scorePolynomialInverse(paper, typed(58), typed(59), marks.TxtT2(58), marks.TxtT2(59));
    case 15:
        return kinds::scoreBlockPower(paper, typed(60), marks.TxtT2(60));
    default:
        return 0;
    }
}

int ch2T16_17score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    kinds::ParallelogramMarks figure;
    const int points = kinds::scoreParallelogram(paper, std::span<const QString, 8>(&answers.TxtCh2T16(0), 8),
                                                 std::span<const QString, 5>(&answers.TxtCh2T17(0), 5), figure);
    for (int i = 0; i <= 7; ++i)
        marks.TxtCh2T16(i) = figure.vertices(i);
    for (int i = 0; i <= 4; ++i)
        marks.TxtCh2T17(i) = figure.edges(i);
    return points;
}

namespace {

// The numbers of a proof text split at ",", each read and rounded; an empty last
// piece (after a final ",") is not a number.
std::vector<std::int64_t> proofNumbers(const QString &text)
{
    QStringList pieces = text.split(QLatin1Char(','));
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    std::vector<std::int64_t> numbers;
    numbers.reserve(pieces.size());
    for (const QString &piece : pieces)
        numbers.push_back(arith::NumericRounded(piece.toStdString()));
    return numbers;
}

bool inStatementRange(std::int64_t d) { return d >= 1 && d <= 7; }

} // namespace

int ch2T18score(const Chapter2Paper &paper, const Chapter2Answers &answers, Chapter2Marks &marks)
{
    int points = 0;
    const QString proof = platform::trimBlanks(answers.TxtCh2T18(0));
    const auto numbers = proofNumbers(proof);
    // A malformed proof is wrong; the line is scored all the same.
    if (proof.isEmpty() || !std::all_of(numbers.begin(), numbers.end(), inStatementRange)) {
        marks.TxtCh2T18(0) = BoxMark::Wrong;
    } else {
        // Displayed numbers back to statement numbers, through this paper's order.
        QStringList statements;
        for (std::int64_t d : numbers)
            statements << QString::number(paper.ProofStatementOrder(static_cast<int>(d)) + 1);
        const bool sevenItems = answers.TxtCh2T18(0).count(QLatin1Char(',')) + 1 == 7;
        const bool right = sevenItems && numbers.size() == 7
                           && paper.ch2T18JD.split(QLatin1Char('#')).contains(statements.join(QLatin1Char(',')));
        marks.TxtCh2T18(0) = kinds::markFor(right);
        if (right)
            points += 3;
    }
    points += kinds::scoreImageLine(paper, answers.TxtCh2T18(1), marks.TxtCh2T18(1));
    return points;
}

Chapter2Score scoreChapter2Paper(const Chapter2Paper &paper, const Chapter2Answers &answers)
{
    Chapter2Score score;
    for (int q = 1; q <= 15; ++q)
        score.points(q) = scoreChapter2Question(q, paper, answers, score.marks);
    score.points(16) = ch2T16_17score(paper, answers, score.marks);
    score.points(17) = ch2T18score(paper, answers, score.marks);
    for (int i = 1; i <= 17; ++i)
        score.total += score.points(i);
    static constexpr int areaOf[16] = {0, 1, 1, 3, 2, 2, 1, 3, 1, 5, 4, 1, 3, 5, 3, 6};
    for (int q = 1; q <= 15; ++q)
        score.areas(areaOf[q]) += score.points(q);
    score.areas(7) = score.points(16) + score.points(17);
    return score;
}

bool proofKeyAllowed(int qtKey, const QString &keyText)
{
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter)
        return true;
    if (keyText.size() != 1)
        return false;
    const QChar c = keyText.at(0);
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

bool proofTextOutOfRange(const QString &text)
{
    const QString t = platform::trimSpaces(text);
    if (t.size() <= 1 || !t.endsWith(QLatin1Char(',')))
        return false;
    for (std::int64_t d : proofNumbers(t))
        if (!inStatementRange(d))
            return true;
    return false;
}

} // namespace exams
