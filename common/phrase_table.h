#pragma once
#include <string>
#include <vector>

// The phrases of one program's language file, by zero-based index.
class PhraseTable {
public:
    // Text of the phrase, or the empty text beyond the end of the table.
    const std::string& Phrase(int index) const;

    // Replaces the table with the lines of the file (cp1252 text, one phrase a line).
    // Returns false when the file cannot be opened; the table is then empty.
    bool LoadFile(const std::string& path);

    void Clear() { lines_.clear(); }
    void Assign(std::vector<std::string> lines) { lines_ = std::move(lines); }
    std::size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

// A language code is always two characters: longer texts are cut, shorter ones padded with blanks.
std::string TwoCharacterCode(const std::string& text);
// The code a stored setting gives: two characters, "FR" when the setting is blank.
std::string NormaliseLanguageCode(const std::string& code);

// Path of a program's language file: folder + prefix + code + ".lan", matched without regard to case
// against the files that exist in the folder.
std::string LanguageFilePath(const std::string& folder, const std::string& prefix, const std::string& code);

// Splits cp1252 text into lines at CR LF (a lone CR or LF ends a line too).
std::vector<std::string> SplitLines(const std::string& text);
