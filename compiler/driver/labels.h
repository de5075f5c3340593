#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// The 47 key mnemonics handed out as program labels, in order; each three characters wide
// except "X2". The string subroutines' labels ( ) GTO SBR STF IFF are never among them.
inline constexpr int kLabelPoolSize = 47;
extern const std::array<const char*, kLabelPoolSize> kLabelPool;

// The ten user key labels, in their order.
extern const std::array<const char*, 10> kKeyLabels;
bool IsKeyLabel(std::string_view text);

// Pool label owned by LabelSlots entry k, or nullopt when the slot lies beyond the pool.
std::optional<std::string> PoolLabel(int slot);

// Slot of a label key (trimmed, exact), allocating the first empty entry when it is new;
// -1 when all entries are taken.
int LabelSlotOf(CompileSession& session, std::string_view key);

// Slot holding that key, or -1; allocates nothing.
int FindLabelSlot(const CompileSession& session, std::string_view key);

// Jump text for the target named in S ("GOTO 100 " or a bare key "A(n)"); verb "GTO", "SBR" or "".
std::string ReferenceLabel(CompileSession& session, std::string_view verb, std::string_view statement);

// "LBL " + label for the name before the first ":", or "ERR" for a key label already defined.
std::string DefineLabel(CompileSession& session, std::string_view text);

// «: USING "##.##"»: a format declaration, which defines no label although it holds a colon.
bool IsFormatDeclaration(std::string_view statement);
// A statement that defines the label named before its colon: any but LET, CALL, INPUT and REM
// with a colon, once a format declaration has been told apart.
bool IsLabelStatement(std::string_view statement);

// The array part of the program prologue.
std::string ArraySubroutines(const CompileSession& session);

// "GTO" to the step after a prologue of that many steps, on a line of its own; empty without a
// prologue. A program run from step 000 thus starts at its first line.
std::string PrologueJump(int prologueSteps);

// Flags a program may use: 00 to 07.
inline constexpr std::size_t kProgramFlagCount = 8;

// The two-digit flag of a boolean name, appended to the FlagTable when new.
std::string FlagNumber(CompileSession& session, std::string_view name);
