#pragma once
#include <QPixmap>
#include <QWidget>

// A picture that acts as a button: it takes the focus when pressed, reports the press with its
// mouse button, a click on release, and Enter while it has the focus. The press feedback draws a
// single-line border round it.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setBorder(bool shown);
    bool hasBorder() const { return border_; }

signals:
    void pressed(Qt::MouseButton button);
    void clicked();
    void activated();  // Enter or Return while it has the focus

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    bool border_ = false;
    bool leftDown_ = false;
};
