#pragma once
// The test menu: a full-screen picture with one picture button per chapter test and
// one for the comprehensive test, and a hotspot that opens the about window.

#include "platform/control_array.h"
#include "platform/form.h"

#include <QPushButton>
#include <QRectF>

#include <array>

class QLabel;
class QSvgRenderer;

namespace platform {
class Picture;
}

namespace shell {

// A command button whose face is a picture; the caption is part of the picture.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget *parent = nullptr);
    void setPicture(const QString &path);
    QString picture() const { return picture_; }
    // True when the picture was found and can be drawn.
    bool hasPicture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
    QSvgRenderer *svg_ = nullptr;
};

// Where the test menu puts itself and its buttons, in twips, for a screen size.
struct TestMenuLayout {
    QRectF window;
    std::array<QRectF, 6> buttons;
    double gap = 0; // the vertical gap between the rows of buttons
};
TestMenuLayout testMenuLayout(double screenWidth, double screenHeight);

class mainForm : public platform::Form {
    Q_OBJECT
public:
    mainForm();
    void formLoad() override;

    // Sets the shared flags the chosen test reads, then opens it.
    void Command1_Click(int index);
    void Label1_Click();

    const TestMenuLayout &layoutTwips() const { return layout_; }

    platform::Picture *Background = nullptr;
    platform::Picture *CentreName = nullptr;
    platform::ControlArray<PictureButton> Command1{0, 5};
    QLabel *Label1 = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TestMenuLayout layout_;
};

} // namespace shell
