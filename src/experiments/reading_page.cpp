/*
 * Adapts the general experiment page to one that is only read: it fills in the page design, hides
 * the controls for submitting and scoring, and places the title.
 */
#include "experiments/reading_page.h"

#include "platform/twips.h"
#include "widgets/controls.h"
#include "widgets/style.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace experiments {

// Static, so that a derived page can build the design before its base object exists.
ExperimentPageDesign ReadingPage::readingDesign(int experiment, const QString &caption, int scrollMax, int valueAtLoad)
{
    ExperimentPageDesign d;
    d.experiment = experiment;
    d.caption = caption;
    d.thirdCaption = QStringLiteral("实验区");
    d.frameTopAtLoad = ExperimentPage::BannerHeight;
    d.frameLeft = 20;
    d.frameHeight = 30000;
    d.scrollOrigin = 820;
    d.scrollMax = scrollMax;
    d.scrollValueAtLoad = valueAtLoad;
    return d;
}

ReadingPage::ReadingPage(const ExperimentPageDesign &design) : ExperimentPage(design)
{
    submitButton->hide();
    scoreCaption->hide();
    scoreLabel->hide();
    platform::setGeometryTwips(generateButton, 8280, 180, 1575, 615);
    platform::setGeometryTwips(thirdButton, 9840, 180, 1575, 615);
    widgets::setBackColour(Frame1, QColor(192, 192, 255));
}

QLabel *ReadingPage::addTitle(const QString &text)
{
    QFont font = widgets::songFont(26.25, true);
    // Qt tries the families in order, so the fonts of songFont serve as fallbacks.
    font.setFamilies(QStringList{QStringLiteral("LiSu"), QStringLiteral("隶书"), QStringLiteral("STLiti")}
                     + font.families());
    QLabel *label = widgets::makeLabel(Frame1, text, font, 0, 600);
    widgets::setTextColour(label, QColor(0, 0, 255));
    // Centring needs the finished label's width, hence the provisional left of 0 above. A title
    // 3215 twips wide lands at 120 + (13215 − 3215) / 2 = 5120.
    platform::moveTwips(label, DocumentLeft + (DocumentWidth - platform::widthTwips(label)) / 2, 600);
    Label19 = label;
    return label;
}

// Calls the handler of Form directly and so bypasses that of ExperimentPage.
void ReadingPage::closeEvent(QCloseEvent *event) { platform::Form::closeEvent(event); }

} // namespace experiments
