/*
 * Works out the determinant of kA^-1 or kA* from n, |A| and k, and shows it as one line of
 * formula. The constructor creates the pieces for both forms; fill computes the value, hides the
 * pieces of the form not asked for and calls layOutLine. That last step has to come after the
 * captions and the hiding, since it measures the pieces and looks at which of them remain.
 */
#include "exams/chapter2/answers/question7.h"

#include "arith/fraction.h"
#include "exams/chapter2/answers/answers_common.h"
#include "platform/twips.h"

#include <algorithm>
#include <cstdlib>

namespace exams {

Frm2T7::Frm2T7() : WorkedAnswer(7, 10935, 3495)
{
    makeExplanation(QStringLiteral(":/content/exams/chapter2/answers/q07.html"), 240, 180, 10455, 2520);
    const double line = 2880;
    barOpen_ = makeLabel(QStringLiteral("|"), 2160, line);
    Label1.set(13, makeLabel(QString(), 2280, line));
    letterA_ = makeLabel(QStringLiteral("A"), 2640, line);
    Label2.set(4, makeRaised(QString(), 2760, line));
    barClose_ = makeLabel(QStringLiteral("| = ("), 3000, line);
    Label1.set(16, makeLabel(QString(), 3600, line));
    parenClose_ = makeLabel(QStringLiteral(")"), 4065, line);
    Label2.set(5, makeRaised(QString(), 4200, line));
    Label1.set(18, makeLabel(QStringLiteral("×"), 4320, line));
    Label1.set(20, makeLabel(QStringLiteral("1"), 4680, 2760));
    Line2 = makeLine(4560, 3000, 4920, 3000);
    Label1.set(19, makeLabel(QStringLiteral("|A|"), 4560, 3105));
    Label1.set(21, makeLabel(QString(), 5040, line));
    Label1.set(22, makeLabel(QStringLiteral("|A|"), 6120, line));
    Label2.set(6, makeRaised(QString(), 6480, line));
    Label1.set(23, makeLabel(QString(), 6600, line));
}

void Frm2T7::fill(const kinds::ScaledDeterminantQuestion &question)
{
    setCaption(Label1(13), question.LabT2706);
    setCaption(Label2(4), question.LabT2708);
    const long long d = numberOf(question.LabT2704);

    // The left side keeps the coefficient form (|A^-1|, |-A^-1|); the power shows k.
    QString coefficient = question.LabT2706;
    if (coefficient.isEmpty())
        coefficient = QStringLiteral("1");
    else if (coefficient == QLatin1String("-"))
        coefficient = QStringLiteral("-1");
    // The power needs a number even where the left side shows none: |-A^-1| with n = 3 continues
    // as (-1) to the power 3.
    setCaption(Label1(16), coefficient);
    setCaption(Label2(5), question.LabT2702);
    const long long k = numberOf(coefficient);
    const long long n = numberOf(question.LabT2702);
    // Repeated multiplication keeps the sign of k: k = -2 and n = 3 give -8.
    long long kPower = 1;
    for (long long i = 0; i < n; ++i)
        kPower *= k;

    // An exponent other than "-1" is treated as the adjugate. With k = 2, n = 3, |A| = 3 the value
    // is 8 · 3 · 3 = 72.
    if (question.LabT2708 != QLatin1String("-1")) {
        // The adjugate: |kA*| = k^n |A|^(n-1).
        long long v = kPower;
        for (long long i = 0; i < n - 1; ++i)
            v *= d;
        setCaption(Label2(6), kinds::integerText(n - 1));
        setCaption(Label1(23), QStringLiteral(" = ") + kinds::integerText(v));
        Label1(19)->hide();
        Label1(20)->hide();
        Label1(21)->hide();
        Line2->hide();
        layOutLine(question.LabT2706.isEmpty());
        return;
    }
    // The inverse: |kA^-1| = k^n / |A|.
    setCaption(Label1(19), question.LabT2704);
    // The sign is settled apart from the fraction, so that the reduction sees magnitudes only: k^n
    // = -8 and |A| = 4 give "-" and "8/4".
    const QString sign = kPower * d > 0 ? QString() : QStringLiteral("-");
    const std::string magnitude = std::to_string(std::llabs(kPower)) + "/" + std::to_string(std::llabs(d));
    const QString f = QString::fromStdString(arith::FracReduce(magnitude));
    Label1(22)->hide();
    Label2(6)->hide();
    Label1(23)->hide();
    setCaption(Label1(21), QStringLiteral(" = ") + sign + f);
    layOutLine(question.LabT2706.isEmpty());
}

// Expects the captions to be set and the unused pieces hidden. The pieces up to the times sign are
// common to both forms; after it the line splits into the fraction or the power of |A|.
void Frm2T7::layOutLine(bool noCoefficient)
{
    // The coefficient and the exponents vary in width, so every piece follows the
    // one before it instead of keeping a designed Left.
    placeAfter(Label1(13), barOpen_, 20);
    // k = 1 shows no coefficient: the letter follows the bar.
    placeAfter(letterA_, noCoefficient ? static_cast<QWidget *>(barOpen_) : Label1(13), 20);
    placeAfter(Label2(4), letterA_, 10);
    placeAfter(barClose_, Label2(4), 10);
    placeAfter(Label1(16), barClose_, 20);
    placeAfter(parenClose_, Label1(16), 20);
    placeAfter(Label2(5), parenClose_, 10);
    placeAfter(Label1(18), Label2(5), 60);
    // Asks whether the bar was hidden explicitly; isVisible would also be false while the window
    // itself is not yet shown.
    if (Line2->isVisibleTo(this)) {
        // The fraction 1 / |A|: the bar as wide as its wider part, both centred on it.
        const int left = Label1(18)->x() + Label1(18)->width() + platform::twipsToPixels(60);
        const int width = std::max(Label1(19)->width(), Label1(20)->width()) + platform::twipsToPixels(60);
        // For parts 30 and 10 pixels wide and a margin of 4, the bar is 34 wide and the narrower
        // part starts 12 pixels in.
        Line2->setGeometry(left, Line2->y(), width, 1);
        Label1(20)->move(left + (width - Label1(20)->width()) / 2, Label1(20)->y());
        Label1(19)->move(left + (width - Label1(19)->width()) / 2, Label1(19)->y());
        placeAfter(Label1(21), Line2, 40);
    } else {
        placeAfter(Label1(22), Label1(18), 20);
        placeAfter(Label2(6), Label1(22), 20);
        placeAfter(Label1(23), Label2(6), 20);
    }
}

} // namespace exams
