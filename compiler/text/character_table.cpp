#include "compiler/text/character_table.h"

#include <algorithm>
#include <array>
#include <span>

#include "compiler/text/basic_text.h"
#include "compiler/text/instruction_text.h"

const CharacterTable& Caract() { return PrinterCharacters(); }

std::optional<int> CodeOf(char character) {
    // The lowest code of each one-character entry, looked up by the character's byte.
    static const std::array<int, 256> codes = [] {
        std::array<int, 256> byByte;
        byByte.fill(-1);
        const CharacterTable& table = Caract();
        for (int code = kCharacterCodeCount - 1; code >= 0; --code) {
            const std::string& entry = table[static_cast<std::size_t>(code)];
            if (entry.size() == 1) byByte[static_cast<unsigned char>(entry[0])] = code;
        }
        return byByte;
    }();
    int code = codes[static_cast<unsigned char>(character)];
    if (code < 0) return std::nullopt;
    return code;
}

std::string CharacterOf(int code) { return std::string(CharacterAt(code)); }

std::string_view CharacterAt(int code) {
    if (code < 0 || code >= kCharacterCodeCount) return {};
    return Caract()[static_cast<std::size_t>(code)];
}

namespace {

std::string JoinedLines(std::span<const char* const> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + kCrLf;
    return text;
}

}  // namespace

std::string StringSubroutines() {
    static const char* const kLines[] = {
        "// ===== for alphanumeric strings =====",
        "LBL ( SBR GTO 8 INV LOG - 1 = X/T RC* 00 INV GE STF 1 SUM 00 SBR ( LBL STF RTN",
        "LBL GTO 0 X/T RC* 00 STO 02 INV EQ SBR RTN",
        "LBL SBR RCL 02 / 1 0 0 = STO 01 STO 02 INT INV SUM 01 RCL 01 EQ SBR RCL 02 * 1 0 0 = ST* 00 RTN",
        "LBL ) 8 INV LOG - 1 = X/T RC* 00 INV GE IFF RTN LBL IFF 1 0 0 PD* 00 GTO )",
    };
    // Made once: every compilation of a program with strings writes it.
    static const std::string kText = JoinedLines(kLines);
    return kText;
}

std::string AppendSubroutines() {
    // A register holds five codes, the first in its highest digits: its value alone does not say
    // how many characters it holds when it begins with blanks (" WORL" is 43323527), so the end
    // of the string is looked for from its last register back, and in the register that holds it
    // from its last code up. Nothing calls a subroutine: one of the calculator's levels is used.
    static const char* const kLines[] = {
        "// ===== for alphanumeric strings =====",
        // The last code of the last register is not a blank: the string is full, 01 holds 0.
        "LBL ( 0 STO 01 X/T RC* 00 / 1 0 0 = INV INT INV EQ STF 1 STO 01",
        // Back over the registers of blanks only; the first register stops the walk.
        "LBL GTO RC* 00 INV EQ SBR RCL 02 X/T RCL 00 EQ IFF 0 X/T 1 INV SUM 00 GTO GTO",
        // 01 becomes 100 to the power of the number of blank codes at the register's end.
        "LBL SBR RC* 00 / RCL 01 / 1 0 0 = INV INT INV EQ ) 1 0 0 PRD 01 GTO SBR",
        // The highest of those blanks takes the character; with none, the next register's first code.
        "LBL ) 1 0 0 INV PRD 01 1 X/T RCL 01 GE STF 1 SUM 00 LBL IFF 8 INV LOG STO 01 LBL STF RTN",
    };
    static const std::string kText = JoinedLines(kLines);
    return kText;
}

namespace {

// The keys loading the printer code of each byte of a text: " d d", two digits of the code.
struct PrintedKeys {
    int code = -1;  // -1 when the printer has no such character
    char keys[4] = {};
};
using PrintedKeyTable = std::array<PrintedKeys, 256>;

const PrintedKeyTable& PrintedKeysOf() {
    // A character's capital, folded to the base letter, then that letter's code.
    static const PrintedKeyTable table = [] {
        static_assert(kCharacterCodeCount <= 100);
        PrintedKeyTable byByte;
        for (int byte = 0; byte < 256; ++byte) {
            char c = static_cast<char>(byte);
            std::optional<int> code = CodeOf(FoldAccent(Upper(std::string_view(&c, 1))[0]));
            if (!code) continue;
            PrintedKeys& entry = byByte[static_cast<std::size_t>(byte)];
            entry.code = *code;
            entry.keys[0] = ' ';
            entry.keys[1] = static_cast<char>('0' + *code / 10);
            entry.keys[2] = ' ';
            entry.keys[3] = static_cast<char>('0' + *code % 10);
        }
        return byByte;
    }();
    return table;
}

}  // namespace

int PrintedCodeOf(char character) { return PrintedKeysOf()[static_cast<unsigned char>(character)].code; }

void AppendEncodedText(std::string& out, std::string_view text) {
    if (text.starts_with('"')) text.remove_prefix(1);
    if (text.ends_with('"')) text.remove_suffix(1);
    const PrintedKeyTable& table = PrintedKeysOf();
    // The keys are gathered a few characters at a time and appended together.
    constexpr std::size_t kChunk = 16;
    char keys[4 * kChunk];
    for (std::size_t at = 0; at < text.size(); at += kChunk) {
        std::size_t size = 0;
        for (char c : text.substr(at, kChunk)) {
            const PrintedKeys& entry = table[static_cast<unsigned char>(c)];
            if (entry.code < 0) continue;
            std::copy(entry.keys, entry.keys + 4, keys + size);
            size += 4;
        }
        out.append(keys, size);
    }
}
