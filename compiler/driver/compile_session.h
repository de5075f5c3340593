#pragma once
#include "compiler/driver/diagnostic.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

class PhraseTable;

// Register numbers are 16-bit: declarations that would number beyond them are refused, which also
// keeps a few DIM lines from asking for gigabytes.
inline constexpr std::size_t kMaxRegisterCount = 32768;


// Data registers of the calculator by position: entry i names what register i holds.
class RegisterTable {
public:
    RegisterTable() { Reset(); }
    void Reset();  // the three reserved registers 00, 01, 02
    // Index of the first entry with exactly that name, or -1.
    long Find(std::string_view name) const;
    // Index of the name, appended when new; `appended` tells which.
    long FindOrAppend(std::string_view name, bool* appended = nullptr);
    void Append(std::string_view name);
    bool Contains(std::string_view name) const { return Find(name) >= 0; }
    bool HasRoomFor(std::size_t count) const { return entries_.size() + count <= kMaxRegisterCount; }

    const std::vector<std::string>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    const std::string& operator[](std::size_t i) const { return entries_[i]; }

private:
    // Where the first entry of each name stands, found without allocating: an open-addressing
    // table of entry index + 1 (0 for none), its size a power of two at least twice the names.
    // A compilation looks names up at every operand and the fuzzer resets a session for every
    // line; a node-based map would allocate at each new name and at each reset.
    std::size_t SlotOf(std::string_view name) const;
    // Gives the free `slot` to the name of `entry`; the table grows when half full.
    void Index(std::size_t slot, std::size_t entry);

    std::vector<std::string> entries_;
    std::vector<std::uint32_t> slots_;
    std::size_t names_ = 0;
};

// The name given to the reserved registers.
extern const std::string kReservedRegister;

inline constexpr int kLabelSlotCount = 100;
inline constexpr int kKeyLabelSlotCount = 10;

// The state of one compilation, reset at its start: the counts of the summary, the blocks still
// open, the message the statement being compiled leaves, the display format, and the tables of
// registers, flags, labels and jump targets that the listing's maps show.
struct CompileSession {
    explicit CompileSession(const PhraseTable& phrases);
    void Reset();

    // Phrase n of the compiler's language file.
    const std::string& Phrase(int n) const;

    // A statement's error or warning: the message is `blanks` blanks, the phrase, then `tail`
    // verbatim (callers write the separating blank themselves). A later message replaces an earlier one.
    void ReportError(int blanks, int phrase, const std::string& tail = {});
    void ReportWarning(int blanks, int phrase, const std::string& tail = {});
    // Empties PendingMessage and what it is made of, once the driver has listed it.
    void ClearPendingMessage();

    std::string sourceBase;
    std::string programName;
    int errorCount = 0;
    int warningCount = 0;
    int stepCount = 0;
    int forDepth = 0;
    int doDepth = 0;
    int whileDepth = 0;
    char BlockMarker = ' ';
    bool usesStrings = false;
    // A statement appends characters to a string: the program needs the append subroutines.
    bool appendsText = false;
    std::string currentLine = "0";
    std::string PendingMessage;
    // What PendingMessage is made of, for its diagnostic: its phrase, the text after the phrase,
    // and whether an error or a warning left it.
    int pendingPhrase = -1;
    std::string pendingTail;
    DiagnosticSeverity pendingSeverity = DiagnosticSeverity::Error;
    int fixDigits = 0;
    int LastOperandKind = 0;
    // The display format the SET statements leave, in source order: its FIX keys (" FIX 2", or
    // empty for the standard format) and whether ENG is on. PRINT USING returns to it.
    std::string displayFix;
    bool displayEng = false;

    RegisterTable Regs;
    std::vector<std::string> Flags;
    std::unordered_set<std::string> AdrsNum;  // jump targets: only membership is used
    std::vector<std::string> LabelSlots;      // kLabelSlotCount entries, filled from 0 without gaps
    std::vector<std::string> KeyLabelSlots;   // kKeyLabelSlotCount entries
    std::vector<std::string> DefinedKeyLabels;  // key labels a line has defined so far
    // What the program's lines define as jump targets, collected by pass 1 from every line: line
    // numbers written plainly ("20", not "020"), by number; the other label keys (numbers written
    // otherwise, label names), sorted; key labels in capitals. A statement compiled outside a
    // program (`targetsCollected` false) has its targets taken on trust.
    bool targetsCollected = false;
    std::vector<bool> ProgramLineNumbers;
    std::vector<std::string> ProgramLabels;
    std::vector<std::string> ProgramKeyLabels;
    std::vector<std::string> ForNext;         // closing texts of open FOR loops (blank first), innermost last
    std::vector<std::string> DoLoop;          // closing texts of open DO loops (blank first), innermost last
    std::vector<std::string> Using;           // "line format" entries of USING declarations

private:
    void LeaveMessage(int blanks, int phrase, const std::string& tail, DiagnosticSeverity severity);

    const PhraseTable& phrases_;
};
