#pragma once
#include <QPushButton>

// A command button whose action starts on the press of a mouse button, not on its release;
// the press reports which button it was. Its caption wraps onto a second line when it is wider
// than the button.
class PressButton : public QPushButton {
    Q_OBJECT
public:
    explicit PressButton(QWidget* parent = nullptr);

signals:
    void pressedWith(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
