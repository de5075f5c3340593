#include "compiler/driver/compile_session.h"

#include "common/phrase_table.h"

#include <algorithm>
#include <functional>

const std::string kReservedRegister = "R\xE9serv\xE9";  // cp1252 "Réservé"

namespace {

constexpr std::size_t kFirstTableSize = 64;

// Label slots are filled from the first without gaps: those before the first empty one are
// emptied, the others are empty already.
void EmptySlots(std::vector<std::string>& slots, int count) {
    if (slots.size() != static_cast<std::size_t>(count)) {
        slots.assign(static_cast<std::size_t>(count), std::string());
        return;
    }
    for (std::string& slot : slots) {
        if (slot.empty()) break;
        slot.clear();
    }
}

std::size_t NameHash(std::string_view name) { return std::hash<std::string_view>()(name); }

}  // namespace

void RegisterTable::Reset() {
    entries_.clear();
    // A table grown by a large DIM is not kept: emptying it would cost more than a new one.
    if (slots_.size() == kFirstTableSize)
        std::fill(slots_.begin(), slots_.end(), 0u);
    else
        slots_.assign(kFirstTableSize, 0u);
    names_ = 0;
    // The three reserved registers share one name, indexed at the first of them. Its slot is
    // worked out once: the fuzzer resets a session for every line it translates.
    static const std::size_t kReservedSlot = NameHash(kReservedRegister) & (kFirstTableSize - 1);
    entries_.assign(3, kReservedRegister);
    // Room for the names the first table holds before it grows.
    entries_.reserve(kFirstTableSize / 2);
    Index(kReservedSlot, 0);
}

std::size_t RegisterTable::SlotOf(std::string_view name) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t slot = NameHash(name) & mask;
    while (slots_[slot] != 0 && entries_[slots_[slot] - 1] != name) slot = (slot + 1) & mask;
    return slot;
}

void RegisterTable::Index(std::size_t slot, std::size_t entry) {
    slots_[slot] = static_cast<std::uint32_t>(entry + 1);
    if (++names_ * 2 <= slots_.size()) return;
    std::vector<std::uint32_t> old = std::move(slots_);
    slots_.assign(old.size() * 2, 0u);
    for (std::uint32_t entry : old)
        if (entry != 0) slots_[SlotOf(entries_[entry - 1])] = entry;
}

long RegisterTable::Find(std::string_view name) const {
    std::uint32_t entry = slots_[SlotOf(name)];
    return entry == 0 ? -1 : static_cast<long>(entry) - 1;
}

long RegisterTable::FindOrAppend(std::string_view name, bool* appended) {
    std::size_t slot = SlotOf(name);
    if (appended) *appended = slots_[slot] == 0;
    if (slots_[slot] != 0) return static_cast<long>(slots_[slot]) - 1;
    entries_.emplace_back(name);
    Index(slot, entries_.size() - 1);
    return static_cast<long>(entries_.size()) - 1;
}

void RegisterTable::Append(std::string_view name) {
    std::size_t slot = SlotOf(name);
    entries_.emplace_back(name);
    if (slots_[slot] == 0) Index(slot, entries_.size() - 1);  // else a later entry of a name already known
}

CompileSession::CompileSession(const PhraseTable& phrases) : phrases_(phrases) { Reset(); }

void CompileSession::Reset() {
    sourceBase.clear();
    programName.clear();
    errorCount = warningCount = stepCount = 0;
    forDepth = doDepth = whileDepth = 0;
    BlockMarker = ' ';
    usesStrings = false;
    appendsText = false;
    currentLine = "0";
    ClearPendingMessage();
    fixDigits = 0;
    LastOperandKind = 0;
    displayFix.clear();
    displayEng = false;
    Regs.Reset();
    Flags.clear();
    AdrsNum.clear();
    // Made empty in place: the fuzzer resets a session for every expression it translates.
    EmptySlots(LabelSlots, kLabelSlotCount);
    EmptySlots(KeyLabelSlots, kKeyLabelSlotCount);
    DefinedKeyLabels.clear();
    targetsCollected = false;
    ProgramLineNumbers.clear();
    ProgramLabels.clear();
    ProgramKeyLabels.clear();
    ForNext.clear();
    DoLoop.clear();
    Using.clear();
}

const std::string& CompileSession::Phrase(int n) const { return phrases_.Phrase(n); }

void CompileSession::ReportError(int blanks, int phrase, const std::string& tail) {
    LeaveMessage(blanks, phrase, tail, DiagnosticSeverity::Error);
    ++errorCount;
}

void CompileSession::ReportWarning(int blanks, int phrase, const std::string& tail) {
    LeaveMessage(blanks, phrase, tail, DiagnosticSeverity::Warning);
    ++warningCount;
}

void CompileSession::LeaveMessage(int blanks, int phrase, const std::string& tail, DiagnosticSeverity severity) {
    // Made in place: a message is left at nearly every line of a program being typed.
    PendingMessage.assign(static_cast<std::size_t>(blanks), ' ');
    PendingMessage += Phrase(phrase);
    PendingMessage += tail;
    pendingPhrase = phrase;
    pendingTail = tail;
    pendingSeverity = severity;
}

void CompileSession::ClearPendingMessage() {
    PendingMessage.clear();
    pendingPhrase = -1;
    pendingTail.clear();
    pendingSeverity = DiagnosticSeverity::Error;
}
