/*
 * Works out the unknown matrix as E plus the inverse of a shifted matrix, with the question's
 * numbers. The constructor prepares both outcomes, the lines with the inverse and a note; fill
 * takes the results of workShiftedInverse and leaves one of the two visible. The same window
 * serves the variant in which the letters A and B change places.
 */
#include "exams/chapter2/answers/question13.h"

#include "exams/chapter2/answers/answers_common.h"
#include "platform/document_view.h"

namespace exams {

namespace {
constexpr double Row = 360;
} // namespace

Frm2T13::Frm2T13() : WorkedAnswer(13, 11145, 7845)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q13.html"), 240, 180, 10665, 3840);
    // = E + (B - E)^-1 with the numbers of B - E.
    Result = makeLabel(QStringLiteral("A ＝ E ＋"), 3720, 4590);
    makeBrackets(4860, 6720, 4230, 4230 + 2 * Row);
    makeGrid(Label1, 21, 3, 3, 4950, 4230, 600, Row, 540);
    makeRaised(QStringLiteral("−1"), 6840, 4350);
    // = E + the inverse.
    Note = makeLabel(QString(), 4860, 5460);
    Note->hide();
    // Collecting starts after Note is made, which keeps Note out of inverseLines_. It sits where
    // the inverse would be, so the two must not show together.
    keepMadeIn(inverseLines_);
    makeLabel(QStringLiteral("＝ E ＋"), 3960, 5820);
    makeBrackets(4860, 7920, 5460, 5460 + 2 * Row);
    makeGrid(Label1, 41, 3, 3, 4950, 5460, 960, Row, 900);
    // = A.
    makeLabel(QStringLiteral("＝"), 2160, 7110);
    makeBrackets(2460, 5520, 6750, 6750 + 2 * Row);
    makeGrid(Label1, 52, 3, 3, 2550, 6750, 960, Row, 900);
    keepNone();
}

void Frm2T13::fill(const kinds::ShiftedInverseQuestion &question)
{
    const kinds::ShiftedInverseWorking working = kinds::workShiftedInverse(question);
    // The matrix shown and the one asked for.
    const QString given = question.lettersExchanged ? QStringLiteral("A") : QStringLiteral("B");
    const QString asked = question.lettersExchanged ? QStringLiteral("B") : QStringLiteral("A");
    if (question.lettersExchanged) {
        Explanation->setDocumentPath(QStringLiteral(":/content/exams/comprehensive/answers/t32.html"));
        Result->setText(QStringLiteral("B ＝ E ＋"));
    }
    // Filled before the determinant is tested, because the shifted matrix stays on show even when
    // it has no inverse.
    for (int k = 0; k < 9; ++k)
        Label1(21 + k)->setText(QString::number(working.shifted.entries[k]));
    if (working.shifted.determinant == 0) {
        // B - E has no inverse: say so rather than show a matrix of zeros.
        setCaption(Note, QStringLiteral("因为 |%1－E|＝0，%1－E 不可逆，不能用上面的公式求 %2。").arg(given, asked));
        Note->show();
        for (QWidget *widget : inverseLines_)
            widget->hide();
        return;
    }
    // The two grids differ on the diagonal alone, where adding E raises the entry by 1: an inverse
    // entry 1/2 there becomes 3/2.
    for (int k = 0; k < 9; ++k) {
        Label1(41 + k)->setText(working.shifted.inverse[k]);
        Label1(52 + k)->setText(working.answer[k]);
    }
}

} // namespace exams
