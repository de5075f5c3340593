#pragma once

// The hourglass over the whole screen while a long operation runs. Like the screen's pointer it
// is one state, not a count: Off restores the normal pointer however often On was called.
class BusyPointer {
public:
    virtual ~BusyPointer() = default;
    virtual void On() = 0;
    virtual void Off() = 0;
};

class QtBusyPointer : public BusyPointer {
public:
    void On() override;
    void Off() override;

private:
    bool busy_ = false;
};

// On for the lifetime of the scope.
class BusyScope {
public:
    explicit BusyScope(BusyPointer& pointer) : pointer_(pointer) { pointer_.On(); }
    ~BusyScope() { pointer_.Off(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    BusyPointer& pointer_;
};
