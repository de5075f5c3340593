#pragma once
#include "common/dialect_lists.h"

#include <string_view>

// The editor's keyword tables, drawn from the dialect table (common/dialect_words.h) in its order.
// Colouring and the keyword case assistant give the same result in any order: no two words of a
// table are accepted at overlapping places.
namespace velmora {

// Statement words, operators and constants the colouring upper-cases and colours.
inline constexpr auto InstructionKeywords = DialectWordsIn<kColouredWord>();

// Built-in functions, recognised before a "(" (or at the end of the text).
inline constexpr auto FunctionKeywords = DialectWordsIn<kColouredFunction>();

// The statement keywords the keyword list offers, in the order shown (not sorted).
inline constexpr auto KeywordListEntries = DialectWordsIn<kOffered>();

// True when word is, letter case and all, an entry of InstructionKeywords or FunctionKeywords.
bool IsTableKeyword(std::string_view word);

}  // namespace velmora
