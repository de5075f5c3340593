#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// PRINT items of the item form (statements with texts, strings or CHR).

enum class ItemClass {
    Number,  // a numeric value, printed from the display
    String,  // a value ending with "$": a string variable's codes
    Text,    // a literal, or CHR of a number: codes known when compiling
};

struct PrintItem {
    ItemClass kind;
    std::string_view text;  // the expression of a value, the characters of a text (a view into the item)
};

// The translation of an item without blanks at its ends; nullopt when the translator reported an
// error, so that a rejected item leaves no partial keys.
std::optional<std::string> TranslateItem(CompileSession& session, std::string_view expression);

// The class of one of two items; CHR(n) with a number n is the text of printer code n.
PrintItem ClassifyItem(std::string_view item);

// Keys that print two classed items, every run of blanks made one blank; nullopt after an error
// (the message is pending).
std::optional<std::string> PrintTwoItems(CompileSession& session, const PrintItem& first, const PrintItem& second);

// Keys that print a literal's text on its own: up to ten characters in the third and fourth
// fields, a longer text line by line under a comment line that shows it.
std::string PrintLiteral(std::string_view text);

// Keys that print a single item of the item form; nullopt after an error.
std::optional<std::string> PrintOneItem(CompileSession& session, std::string_view item);
