#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// What a "USING" prefix of a PRINT statement leaves: the keys of its display format and the items.
struct UsingFormat {
    std::string keys;   // " ENG", " FIX n", both or empty
    std::string items;  // the text after the format's comma
};

// `text` begins after "USING ": a quoted format or the line number of a ": USING" declaration,
// then a comma and the items. nullopt when no usable format is found.
std::optional<UsingFormat> ReadUsingFormat(const CompileSession& session, std::string_view text);

// Keys of a format without its quotes ("##.##^^^" gives " ENG FIX 2"); nullopt for a bad format.
std::optional<std::string> FormatKeys(std::string_view format);
