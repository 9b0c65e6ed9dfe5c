#pragma once
// A flat picture button: one of two pictures centred in the control and, while the
// mouse is over it, a thin raised frame that looks sunken while a button is held on the
// picture. Clicking the picture raises `Click`. The control does not notice the mouse
// leaving: its host sets `Style` back to 0 (the help panel does so when the mouse moves
// over its own surface).

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace widgets {

class FlatButton : public QWidget {
    Q_OBJECT
public:
    explicit FlatButton(QWidget *parent = nullptr);

    // 0 normal (NormalPicture, no frame), 1 hover (HoverPicture in the raised frame);
    // any other value shows HoverPicture without the frame. Writing the current value
    // does nothing.
    int Style() const { return style_; }
    void setStyle(int style);
    QPixmap NormalPicture() const { return normal_; }
    void setNormalPicture(const QPixmap &picture);
    QPixmap HoverPicture() const { return hover_; }
    void setHoverPicture(const QPixmap &picture);
    // "Show Msg :" and the text, with the information icon, titled "平面按钮".
    void ShowMsg(const QString &text);

    // Whether the frame is shown sunken (between press and release on the picture),
    // how often the control laid itself out, and where the picture stands.
    bool isSunken() const { return sunken_; }
    bool isFrameShown() const { return style_ == 1; }
    int redrawCount() const { return redraws_; }
    QLabel *imgButton = nullptr;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Redraw();
    void SwapEdges() { sunken_ = !sunken_; }

    int style_ = 0;
    QPixmap normal_, hover_;
    bool busy_ = false;
    bool sunken_ = false;
    bool pressed_ = false;
    int redraws_ = 0;
};

} // namespace widgets
