#pragma once
// A help panel: a framed, light-blue panel with a title, a block of help text and, at
// its top right, a flat button that collapses the panel to its title strip (1575 × 495
// twips) and expands it again to the size it had. It raises `Change` after each, so that
// the host can place it again.

#include <QWidget>

class QLabel;

namespace widgets {

class FlatButton;

class HelpBox : public QWidget {
    Q_OBJECT
public:
    explicit HelpBox(QWidget *parent = nullptr);

    // 1 while expanded, 0 while collapsed.
    int Style() const { return style_; }
    QString Title() const;
    void setTitle(const QString &title);
    QString Text() const;
    void setText(const QString &text);
    // The size (twips) the panel had when it was last collapsed.
    int ExpandedWidth() const { return expandedWidth_; }
    int ExpandedHeight() const { return expandedHeight_; }

    // The collapse and expand pictures (bitmaps 101 and 102), drawn by the program.
    static QPixmap collapsePicture();
    static QPixmap expandPicture();

    FlatButton *FlatButton1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblText = nullptr;

    // What a click of the button does.
    void FlatButton1_Click();

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();

    QString text_;
    int style_ = 1;
    int expandedWidth_ = 0;
    int expandedHeight_ = 0;
};

} // namespace widgets
