#pragma once
// The experiment menu: a full-screen picture with two columns of picture buttons, one
// per experiment, and a hotspot that opens the about window.

#include "platform/control_array.h"
#include "platform/form.h"
#include "shell/mainform.h"

#include <QRectF>

#include <array>

class QLabel;

namespace platform {
class Picture;
}

namespace shell {

// Where the experiment menu puts itself and its buttons, in twips, for a screen size.
struct ExperimentMenuLayout {
    QRectF window;
    std::array<QRectF, 10> buttons;
};
ExperimentMenuLayout experimentMenuLayout(double screenWidth, double screenHeight);

class Frmxdsy : public platform::Form {
    Q_OBJECT
public:
    Frmxdsy();
    // Seeds the random generator and takes the start stamp, then lays itself out.
    void formLoad() override;

    void Command1_Click(int index);
    void Label1_Click();

    const ExperimentMenuLayout &layoutTwips() const { return layout_; }

    platform::Picture *Background = nullptr;
    platform::Picture *CentreName = nullptr;
    platform::ControlArray<PictureButton> Command1{0, 9};
    QLabel *Label1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ExperimentMenuLayout layout_;
};

} // namespace shell
