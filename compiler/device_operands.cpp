#include "compiler/device_operands.h"

#include "compiler/basic_text.h"
#include "compiler/compile_session.h"
#include "compiler/expression.h"

bool IsDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}
