#pragma once

class QWidget;

// The feedback of a picture button that has just been pressed: when the control that has the
// focus is a picture, it gets a single-line border for 500 ms, then 200 ms more pass; pending
// window events run meanwhile. Other controls get no feedback.
class PressFeedback {
public:
    virtual ~PressFeedback() = default;
    virtual void Run(QWidget* focusedControl) = 0;
};

class QtPressFeedback : public PressFeedback {
public:
    void Run(QWidget* focusedControl) override;
};

// Lets window events other than the user's input run for that long (the window repaints, a
// second click does not start the action again).
void LetEventsRunFor(int milliseconds);
