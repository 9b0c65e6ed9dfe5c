#pragma once
// Experiment 10, "三维图形变换": the task page. Six missions (scaling, reflection, shear,
// rotation, a singular matrix and a composition of elementary transformations) drawn on
// "生成实验" from one seeded source, scored exactly on "提交实验" (15 × 4 + 10 + 10 + 20
// points), the best result stored by the experiment frame. "实验区" opens the work area.

#include "experiments/experiment_page.h"
#include "experiments/space_transformations/missions_model.h"

#include <QColor>

#include <array>

class QLabel;
class QLineEdit;

namespace experiments::space {

class Timu10 : public ExperimentPage {
    Q_OBJECT
public:
    Timu10();

    // The data drawn by the last "生成实验".
    Missions missions;

    std::array<QLabel *, 9> Label2{}, Label5{}, Label9{}, Label10{};
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    std::array<QLineEdit *, 9> Text1{}, Text2{}, Text3{}, Text4{};
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr;
    // The factor grids A1 to A4 of mission 6.
    std::array<std::array<QLineEdit *, 9>, 4> factorBoxes{};

    static QColor windowColour() { return {255, 255, 255}; }
    static QColor greyColour() { return {224, 224, 224}; }

    // The count of mission 6 changed: enables its first n factor grids.
    void Text9_Change();
    // The results of the six checkers for what is typed now.
    MissionResults check() const;

protected:
    void loadPage() override;
    void generateTasks() override;
    int scoreTasks() override;
    void openWorkWindow() override;

private:
    std::array<QLineEdit *, 9> answerGrid(double left, double top);
    std::array<QLabel *, 9> labelGrid(double left, double top);
    void showTexts(const std::array<QLabel *, 9> &labels, const Texts9 &texts);
};

} // namespace experiments::space
