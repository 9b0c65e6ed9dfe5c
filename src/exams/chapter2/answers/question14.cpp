#include "exams/chapter2/answers/question14.h"

#include "exams/chapter2/answers/answers_common.h"
#include "exams/kinds/combination_text.h"
#include "exams/question_document.h"
#include "platform/twips.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace exams {

namespace {

// x·A + y·E as a teacher writes it: A + E, A + 3E, A - E, -A - 4E.
QString combination(long long x, long long y)
{
    return kinds::combinationText(std::array<long long, 2>{x, y}, {QStringLiteral("A"), QStringLiteral("E")});
}

} // namespace

Frm2T14::Frm2T14() : WorkedAnswer(14, 11145, 7710)
{
    makeLabel(QStringLiteral("将已知等式"), 600, 720);
    square_ = makeLabel(QStringLiteral("A"), 1860, 720);
    squareMark_ = makeRaised(QStringLiteral("2"), 2010, 720);
    Label1.set(2, makeLabel(QString(), 2130, 720));
    rewritten_ = makeLabel(QStringLiteral("变形得"), 3600, 720);
    Label1.set(4, makeLabel(QString(), 4440, 720));
    one_ = makeLabel(QStringLiteral("（1）"), 8400, 720);

    makeLabel(QStringLiteral("等式两边取行列式，得"), 600, 1680);
    Label1.set(6, makeLabel(QString(), 4440, 1680));
    Label2.set(1, makeRaised(QStringLiteral("n"), 8000, 1680));
    Label1.set(7, makeLabel(QStringLiteral("≠ 0"), 8200, 1680));

    whereas_ = makeLabel(QStringLiteral("而"), 4020, 2520);
    Label1.set(9, makeLabel(QString(), 4440, 2520));

    hence_ = makeLabel(QStringLiteral("于是"), 3840, 3480);
    Label1.set(11, makeLabel(QString(), 4440, 3480));
    Label1.set(12, makeLabel(QStringLiteral("≠ 0"), 6600, 3480));

    so_ = makeLabel(QStringLiteral("所以"), 3840, 4440);
    Label1.set(14, makeLabel(QString(), 4440, 4440));
    Label1.set(15, makeLabel(QStringLiteral("≠ 0"), 6000, 4440));

    that_ = makeLabel(QStringLiteral("即"), 1200, 4920);
    Label1.set(17, makeLabel(QString(), 1560, 4920));
    invertible_ = makeLabel(QStringLiteral("可逆。"), 2760, 4920);

    divide_ = makeLabel(QStringLiteral("（1）式两边除以"), 600, 5400);
    Label1.set(20, makeLabel(QString(), 3360, 5400));
    got_ = makeLabel(QStringLiteral("得"), 3840, 5400);
    Label1.set(22, makeLabel(QString(), 4320, 5880));
    Label1.set(24, makeLabel(QString(), 5445, 5685));
    Line1 = makeLine(5400, 6000, 6120, 6000);
    Label1.set(23, makeLabel(QString(), 5520, 6120));
    equalsE_ = makeLabel(QStringLiteral("＝E"), 6240, 5880);

    hereby_ = makeLabel(QStringLiteral("由此可得"), 2400, 7080);
    Label1.set(27, makeLabel(QString(), 4320, 7080));
    inverseMark_ = makeRaised(QStringLiteral("−1"), 5200, 7080);
    equals_ = makeLabel(QStringLiteral("＝"), 5600, 7080);
    Label1.set(30, makeLabel(QString(), 6045, 6840));
    Line2 = makeLine(6000, 7155, 6720, 7155);
    Label1.set(29, makeLabel(QString(), 6120, 7275));
}

void Frm2T14::fill(const kinds::PolynomialInverseQuestion &question)
{
    setCaption(Label1(2), spacedSigns(question.LabT21403, SignSpacing::EverySign));
    const QStringList parts = question.LabT21408.split(QLatin1Char('#'));
    const long long a = numberOf(parts.value(0));
    const long long b = numberOf(parts.value(1));
    const long long c = numberOf(parts.mid(2).join(QLatin1Char('#')));

    const QString X = combination(1, a);
    const QString Y = combination(1, b);
    const QString Z = combination(0, c);
    const QString cText = QString::number(c);
    // The n-th power of c as a teacher writes it: 7ⁿ, (−5)ⁿ, and |E| = 1 with no power.
    const QString power = c == 1 ? QStringLiteral("1") : c > 0 ? cText : "(" + cText + ")";
    // The other factor of E: (X)(Y) = cE gives (X)·(Y)/c = E, and for c = −1 the product
    // (X)(−A − bE) = E, with no fraction over ±1.
    const QString negatedY = combination(-1, -b);

    setCaption(Label1(4), "(" + X + ")(" + Y + ") = " + Z);
    setCaption(Label1(6), "|(" + X + ")(" + Y + ")| = |" + Z + "| = " + power);
    setCaption(Label1(9), "|(" + X + ")(" + Y + ")| = |" + X + "||" + Y + "|");
    setCaption(Label1(11), "|" + X + "||" + Y + "|");
    setCaption(Label1(14), "|" + X + "|");
    setCaption(Label1(17), X);
    setCaption(Label1(20), cText);
    setCaption(Label1(22), c == -1 ? "(" + X + ")(" + negatedY + ")" : "(" + X + ")");
    setCaption(Label1(24), Y);
    setCaption(Label1(23), cText);
    setCaption(Label1(27), "(" + X + ")");
    if (c > 0) {
        setCaption(Label1(30), Y);
        setCaption(Label1(29), cText);
    } else {
        setCaption(Label1(30), negatedY);
        setCaption(Label1(29), QString::number(-c));
    }
    // (1) reads X·Y = E already when c = 1: the inverse follows from it directly. When
    // c = −1 both sides are multiplied by −1.
    Label2(1)->setVisible(c != 1);
    for (QWidget *w : std::initializer_list<QWidget *>{divide_, Label1(20), got_, Label1(22), equalsE_})
        w->setVisible(c != 1);
    for (QWidget *w : std::initializer_list<QWidget *>{Label1(24), Label1(23), Line1})
        w->setVisible(c != 1 && c != -1);
    divide_->setText(c == -1 ? QStringLiteral("（1）式两边乘以") : QStringLiteral("（1）式两边除以"));
    divide_->adjustSize();
    hereby_->setText(c == 1 ? QStringLiteral("由（1）式可得") : QStringLiteral("由此可得"));
    hereby_->adjustSize();
    // Without the division the inverse moves up into its line (it has no fraction then).
    const double inverseTop = c == 1 ? 5400 : 7080;
    hereby_->move(platform::twipsToPixels(2400), platform::twipsToPixels(inverseTop));
    Label1(27)->move(platform::twipsToPixels(4320), platform::twipsToPixels(inverseTop));
    equals_->move(equals_->x(), platform::twipsToPixels(inverseTop));

    // Each composed text pushes what follows it, and each word stands just before
    // the formula it introduces (the formulas keep their column).
    // An exponent at the top right of its base, its foot at the base's middle.
    auto raise = [](QLabel *mark, const QWidget *base) {
        mark->move(base->x() + base->width() + platform::twipsToPixels(20),
                   base->y() + base->height() / 2 - mark->height());
    };
    raise(squareMark_, square_);
    placeAfter(Label1(2), squareMark_, 60); // "A² + 2A - 5E = O": a blank before the sign
    placeAfter(rewritten_, Label1(2), 120);
    placeAfter(Label1(4), rewritten_, 60);
    for (const auto &[word, formula] : {std::pair{whereas_, Label1(9)}, std::pair{hence_, Label1(11)},
                                        std::pair{so_, Label1(14)}, std::pair{that_, Label1(17)}})
        word->move(formula->x() - platform::twipsToPixels(60) - word->width(), word->y());
    raise(Label2(1), Label1(6));
    if (c == 1)
        placeAfter(Label1(7), Label1(6), 40);
    else
        placeAfter(Label1(7), Label2(1), 40);
    placeAfter(Label1(12), Label1(11), 40);
    placeAfter(Label1(15), Label1(14), 40);
    placeAfter(one_, Label1(4), 120);
    placeAfter(invertible_, Label1(17), 60);
    placeAfter(Label1(20), divide_, 60);
    placeAfter(got_, Label1(20), 60);
    if (c == -1) {
        placeAfter(equalsE_, Label1(22), 60);
    } else {
        widgets::layOutFraction(Label1(24), Label1(23), Line1,
                                Label1(22)->x() + Label1(22)->width() + platform::twipsToPixels(60));
        placeAfter(equalsE_, Line1, 60);
    }
    raise(inverseMark_, Label1(27));
    placeAfter(equals_, inverseMark_, 40);

    const int fractionLeft = equals_->x() + equals_->width() + platform::twipsToPixels(60);
    if (c == 1 || c == -1) {
        // Dividing by 1 or -1 leaves no fraction: the numerator moves onto the line.
        Label1(30)->move(fractionLeft, platform::twipsToPixels(inverseTop));
        Label1(29)->hide();
        Line2->hide();
    } else {
        widgets::layOutFraction(Label1(30), Label1(29), Line2, fractionLeft);
    }
}

} // namespace exams
