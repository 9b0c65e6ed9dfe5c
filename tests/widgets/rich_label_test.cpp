// Rich labels take the size adjustSize() gives them, the same text in the same face
// measured once.

#include "widgets/controls.h"
#include "widgets/style.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QSize adjusted(QWidget *parent, const QString &html, const QFont &font)
{
    auto *label = new QLabel(html, parent);
    label->setTextFormat(Qt::RichText);
    label->setFont(font);
    label->adjustSize();
    return label->size();
}

TEST(RichLabel, TakesTheSizeAdjustSizeGives)
{
    QWidget panel;
    const QFont math = widgets::mathFont(widgets::plainFont(12));
    const QFont song = widgets::songFont(10.5, true);
    const QStringList texts = {
        QStringLiteral("="),
        widgets::mathHtml(QStringLiteral("A = (a1, a2)")),
        QStringLiteral("x<sub>1</sub> ="),
        QStringLiteral("基础解系：<i>k</i>"),
        QStringLiteral("<img src=\":/content/exams/chapter4/form40/panel/alpha.svg\"> ="),
    };
    for (int round = 0; round < 2; ++round) { // the second round finds every size known
        for (const QString &text : texts) {
            for (const QFont &font : {math, song}) {
                QLabel *label = widgets::makeRichLabel(&panel, text, font);
                EXPECT_EQ(label->size(), adjusted(&panel, text, font)) << qPrintable(text);
                EXPECT_EQ(label->text(), text);
                EXPECT_EQ(label->textFormat(), Qt::RichText);
            }
        }
    }
    // Another face or size is measured for itself.
    QLabel *large = widgets::makeRichLabel(&panel, QStringLiteral("="), widgets::plainFont(24));
    QLabel *small = widgets::makeRichLabel(&panel, QStringLiteral("="), widgets::plainFont(9));
    EXPECT_GT(large->height(), small->height());
}

} // namespace
