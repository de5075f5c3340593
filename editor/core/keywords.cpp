#include "editor/core/keywords.h"

#include <algorithm>

namespace velmora {

bool IsTableKeyword(std::string_view word) {
    return std::find(InstructionKeywords.begin(), InstructionKeywords.end(), word) != InstructionKeywords.end() ||
           std::find(FunctionKeywords.begin(), FunctionKeywords.end(), word) != FunctionKeywords.end();
}

}  // namespace velmora
