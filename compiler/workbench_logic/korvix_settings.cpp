#include "compiler/workbench_logic/korvix_settings.h"

#include "compiler/text/basic_text.h"

std::optional<int> WindowPositionValue(const std::string& text) { return SixteenBitValue(text); }
