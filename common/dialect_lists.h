#pragma once
#include "common/dialect_words.h"

#include <array>
#include <cstddef>
#include <string_view>

// Lists drawn from the dialect table when the program is compiled, in the table's order: the
// rows a test keeps, or their words.

using DialectRowTest = bool (*)(const DialectWord&);

template <DialectRowTest Keep>
constexpr std::size_t DialectRowCount() {
    std::size_t count = 0;
    for (const DialectWord& row : kDialectWords)
        if (Keep(row)) ++count;
    return count;
}

template <DialectRowTest Keep>
constexpr std::array<DialectWord, DialectRowCount<Keep>()> DialectRows() {
    std::array<DialectWord, DialectRowCount<Keep>()> rows{};
    std::size_t next = 0;
    for (const DialectWord& row : kDialectWords)
        if (Keep(row)) rows[next++] = row;
    return rows;
}

template <DialectRowTest Keep>
constexpr std::array<std::string_view, DialectRowCount<Keep>()> DialectWordsWhere() {
    std::array<std::string_view, DialectRowCount<Keep>()> words{};
    std::size_t next = 0;
    for (const DialectWord& row : kDialectWords)
        if (Keep(row)) words[next++] = row.word;
    return words;
}

template <unsigned List>
constexpr bool IsInDialectList(const DialectWord& row) {
    return row.In(List);
}

// The words of one list (a DialectList bit).
template <unsigned List>
constexpr std::array<std::string_view, DialectRowCount<IsInDialectList<List>>()> DialectWordsIn() {
    return DialectWordsWhere<IsInDialectList<List>>();
}

// The length of the longest word the test keeps.
template <DialectRowTest Keep>
constexpr std::size_t LongestDialectWord() {
    std::size_t longest = 0;
    for (const DialectWord& row : kDialectWords)
        if (Keep(row) && row.word.size() > longest) longest = row.word.size();
    return longest;
}
