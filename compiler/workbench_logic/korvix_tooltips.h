#pragma once
#include <vector>

// Which phrase is the tooltip of which button or picture of the compiler window.
struct ToolTipRule {
    const char* control;  // object name
    int phrase;
};

extern const std::vector<ToolTipRule> kKorvixToolTipRules;
