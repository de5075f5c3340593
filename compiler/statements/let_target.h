#pragma once
#include <optional>
#include <string>
#include <string_view>

struct CompileSession;

// Where an assignment stores its value.
struct LetTarget {
    enum class Kind {
        Variable,         // a plain name, also a string variable
        ConstantElement,  // «X(3)»: the register named so
        VariableElement,  // «X(I)»: reached through the array subroutine and register 00
    };

    std::string name;    // as written, blanks removed at its ends
    Kind kind = Kind::Variable;
    long reg = -1;       // the register of a variable or constant element
    std::string setup;   // «RCL ii SBR lbl» of a variable element, which leaves its register in 00
    std::string store;   // " STO rr" or " ST* 00"

    bool IsPlain() const { return kind == Kind::Variable; }
    // Keys that compute a value (its keys given) and store it in the target.
    std::string Stored(std::string value) const;
    // The name of a string: its value is printer codes, five to a register.
    bool HoldsText() const;
    // Registers in a row that bear the name, from its own: 4 for a string declared by DIM, else 1.
    int RegisterCount(const CompileSession& session) const;
};

// Settles the target's register, allocating it (or the index variable) when new, with the
// warnings for undeclared elements and parenthesised index names. nullopt when the text names
// nothing (empty, a comma, an empty index): the statement is then reported.
std::optional<LetTarget> SettleTarget(CompileSession& session, const std::string& name);

// «A(J + 1)», «A(INT(J / 2))»: an element whose index is an expression to work out, not a number
// or a variable's name.
bool IsComputedElement(std::string_view name);

// Registers from `reg` on that bear `name`, at most four.
int NamedRegisters(const CompileSession& session, const std::string& name, long reg);

// A register number keyed digit by digit without its leading zero: 5 gives "5", 12 gives "1 2".
std::string RegisterDigits(long reg);
