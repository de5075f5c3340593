#pragma once
#include <functional>

// A moment of the local clock.
struct LocalDateTime {
    int year = 0, month = 0, day = 0;  // month and day from 1
    int hour = 0, minute = 0, second = 0;  // hour 0 to 23
};

// The local date and time now.
LocalDateTime LocalNow();

// For tests: a clock that answers LocalNow instead of the system's; an empty one restores it.
void SetLocalClock(std::function<LocalDateTime()> clock);
