#pragma once
// The frame of the experiment pages with texts to read and a work area to open, with
// no generated data and nothing to submit (an administrator enters their scores).

#include "experiments/experiment_page.h"

class QLabel;

namespace experiments {

// The banner keeps "生成实验" and "实验区" only, and closing asks nothing, since there
// is nothing to lose.
class ReadingPage : public ExperimentPage {
    Q_OBJECT
public:
    explicit ReadingPage(const ExperimentPageDesign &design);
    QLabel *Label19 = nullptr; // the title over the first document

    // Where a reading page's documents start and how wide they are, in twips.
    static constexpr double DocumentLeft = 120, DocumentWidth = 13215;

protected:
    // The design of reading page N: its caption, the scroll maximum and the bar's value
    // at load.
    static ExperimentPageDesign readingDesign(int experiment, const QString &caption, int scrollMax, int valueAtLoad);
    // The title in large blue 隶书, centred over the first document.
    QLabel *addTitle(const QString &text);

    void generateTasks() override {}
    int scoreTasks() override { return 0; }
    void closeEvent(QCloseEvent *event) override;
};

} // namespace experiments
