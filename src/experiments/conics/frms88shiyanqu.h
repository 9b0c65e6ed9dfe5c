#pragma once
// Experiment 8's work area: a conic from its standard equation (m and n typed or
// scrolled), turned counterclockwise by θ degrees, drawn in black before and in blue
// after the turn, with the turned equation a x² + b xy + c y² = 1.

#include "platform/control_array.h"
#include "platform/form.h"

#include <utility>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace widgets {
class DrawingBox;
}

namespace experiments {

class Frms88shiyanqu : public platform::Form {
    Q_OBJECT
public:
    Frms88shiyanqu();
    void formLoad() override;

    void Text1_Change(int index);
    void VScroll1_Change(int index);
    void huaquxian();

    platform::ControlArray<QLineEdit> Text1{0, 2};
    platform::ControlArray<QScrollBar> VScroll1{0, 2};
    platform::ControlArray<QLabel> Label4{0, 6};
    QLabel *Label7 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QWidget *Frame1 = nullptr, *Frame2 = nullptr;
    widgets::DrawingBox *Picture1 = nullptr;

    double ConicM = 3, ConicN = 2;
    double ConicAngle = 0;
    bool angleSet = false;
    int ConicScale = 600;

private:
    void sideChanged(int index);
    // A side that makes m and n both negative is refused: the message, the box's default
    // and the focus in the box.
    void refuseBothNegative(int index);
    double sideValue(int index) const;
    void updateStandardEquation();
    // The conic turned by θ degrees: the angle shown, the turned equation and the figure.
    void turnTo(double theta);
    // The equations' pieces follow the widths of the texts they show.
    void layOutStandardEquation();
    void layOutTurnedEquation();

    QLabel *xSquared = nullptr, *ySquared = nullptr, *equalsOne = nullptr, *turnedCaption = nullptr;
    QFrame *xBar = nullptr, *yBar = nullptr;
    std::vector<std::pair<QWidget *, double>> turnedPieces; // with their designed lefts
};

} // namespace experiments
