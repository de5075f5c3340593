#pragma once
#include <string_view>

// The words of the BASIC dialect, one row each: what the compiler does with a word and how Velmora
// shows and offers it. The compiler's statement dispatch and function lists and the editor's
// keyword tables are drawn from this table (dialect_lists.h); the dialect guide (docs/dialect.md)
// has one entry per row.

// The section of the dialect guide the word is explained in.
enum class WordKind : unsigned char { Statement, Word, Function, Constant, Operator };

// Which compiler compiles the word as a statement. `Fixed` statements give their keys as they
// stand, `Jump` statements a jump with their key before the target. `KeyRead` is «name = INKEY»,
// which the driver compiles before any statement word is looked at.
enum class StatementCompiler : unsigned char {
    None,
    Call,
    Chain,
    Dim,
    Do,
    Fixed,
    For,
    If,
    Input,
    Jump,
    KeyRead,
    Let,
    Loop,
    Next,
    On,
    Print,
    Rem,
    Set,
    Sleep,
    Sound,
    Swap,
    Until,
    Wend,
    While,
};

// The lists a word is in, one bit each.
enum DialectList : unsigned {
    // «NAME(...)» calls the function instead of reading an array element.
    kCalled = 1u << 0,
    // The expression translator takes the call, up to the ")" that closes its own "(", as one token.
    kWholeCall = 1u << 1,
    // The blanks of the call are taken out before its statement is translated.
    kCompacted = 1u << 2,
    // The nested translator writes the function's key after its argument.
    kKeyAfterArgument = 1u << 3,
    // Velmora capitalises and colours the word as a statement word (constants in their own colour).
    kColouredWord = 1u << 4,
    // Velmora capitalises and colours the word as a function name, before a "(".
    kColouredFunction = 1u << 5,
    // The keyword list that a "?" opens offers it.
    kOffered = 1u << 6,
    // The keyword help files (VelmorFR.aid, VelmorEN.aid) have an entry for it.
    kHelp = 1u << 7,
};

struct DialectWord {
    std::string_view word;
    WordKind kind;
    StatementCompiler compiler;
    // The calculator keys: of a function, or of a Fixed or Jump statement; nullptr for none.
    const char* keys;
    unsigned lists;  // DialectList bits

    constexpr bool In(unsigned list) const { return (lists & list) != 0; }
};

namespace dialect_rows {
constexpr unsigned kStatementWord = kColouredWord | kHelp;
constexpr unsigned kListedStatement = kColouredWord | kOffered | kHelp;
constexpr unsigned kFunction = kCalled | kWholeCall | kCompacted | kKeyAfterArgument | kColouredFunction | kHelp;
}  // namespace dialect_rows

// The keyword list shows its words in the order of the table, so the statements stand in
// alphabetical order, except CLS, which it has always shown before CLEAR. The other lists do not
// depend on the order: no word of a list is found where another word of the same list matches.
inline constexpr DialectWord kDialectWords[] = {
    // Statements.
    {"CALL", WordKind::Statement, StatementCompiler::Call, nullptr, dialect_rows::kListedStatement},
    {"CHAIN", WordKind::Statement, StatementCompiler::Chain, nullptr, dialect_rows::kListedStatement},
    {"CLS", WordKind::Statement, StatementCompiler::Fixed, "CLR", dialect_rows::kListedStatement},
    {"CLEAR", WordKind::Statement, StatementCompiler::Fixed, "CMS", dialect_rows::kListedStatement},
    {"DIM", WordKind::Statement, StatementCompiler::Dim, nullptr, dialect_rows::kListedStatement},
    {"DO", WordKind::Statement, StatementCompiler::Do, nullptr, dialect_rows::kListedStatement},
    {"END", WordKind::Statement, StatementCompiler::Fixed, "R/S", dialect_rows::kListedStatement},
    {"FOR", WordKind::Statement, StatementCompiler::For, nullptr, dialect_rows::kListedStatement},
    {"GOSUB", WordKind::Statement, StatementCompiler::Jump, "SBR", dialect_rows::kListedStatement},
    {"GOTO", WordKind::Statement, StatementCompiler::Jump, "GTO", dialect_rows::kListedStatement},
    {"IF", WordKind::Statement, StatementCompiler::If, nullptr, dialect_rows::kListedStatement},
    {"INKEY", WordKind::Statement, StatementCompiler::KeyRead, nullptr, dialect_rows::kListedStatement},
    {"INKEY$", WordKind::Statement, StatementCompiler::KeyRead, nullptr, dialect_rows::kListedStatement},
    {"INPUT", WordKind::Statement, StatementCompiler::Input, nullptr, dialect_rows::kListedStatement},
    {"LET", WordKind::Statement, StatementCompiler::Let, nullptr, dialect_rows::kListedStatement},
    {"LOOP", WordKind::Statement, StatementCompiler::Loop, nullptr, dialect_rows::kListedStatement},
    {"NEXT", WordKind::Statement, StatementCompiler::Next, nullptr, dialect_rows::kListedStatement},
    {"ON", WordKind::Statement, StatementCompiler::On, nullptr, dialect_rows::kListedStatement},
    {"PRINT", WordKind::Statement, StatementCompiler::Print, nullptr, dialect_rows::kListedStatement},
    {"REM", WordKind::Statement, StatementCompiler::Rem, nullptr, dialect_rows::kListedStatement},
    {"RETURN", WordKind::Statement, StatementCompiler::Fixed, "RTN", dialect_rows::kListedStatement},
    {"SET", WordKind::Statement, StatementCompiler::Set, nullptr, dialect_rows::kListedStatement},
    {"SLEEP", WordKind::Statement, StatementCompiler::Sleep, nullptr, dialect_rows::kListedStatement},
    {"SOUND", WordKind::Statement, StatementCompiler::Sound, nullptr, dialect_rows::kListedStatement},
    {"STOP", WordKind::Statement, StatementCompiler::Fixed, "R/S", dialect_rows::kStatementWord},
    {"SWAP", WordKind::Statement, StatementCompiler::Swap, nullptr, dialect_rows::kListedStatement},
    {"UNTIL", WordKind::Statement, StatementCompiler::Until, nullptr, dialect_rows::kListedStatement},
    {"WEND", WordKind::Statement, StatementCompiler::Wend, nullptr, dialect_rows::kStatementWord},
    {"WHILE", WordKind::Statement, StatementCompiler::While, nullptr, dialect_rows::kListedStatement},

    // Words used inside statements. TAB is coloured as a function, as it is written: «TAB(5)».
    {"THEN", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"TO", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"STEP", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"USING", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"TAB", WordKind::Word, StatementCompiler::None, nullptr, kColouredFunction | kHelp},
    {"NOT", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"FIX", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"ENG", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"DEG", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"RAD", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"GRD", WordKind::Word, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},

    // Functions. SGN is the sign (-1, 0, 1), which the calculator computes with OP 10. ASC and
    // CHR give their argument's codes: they have no key. FRC is the compiler's own name for FRAC,
    // never coloured, explained or read by the nested translator. RND is read by a step of its
    // own of the nested translator; DATE and TIME give the codes of their layout (" 1 3 NOW").
    {"ABS", WordKind::Function, StatementCompiler::None, "IXI", dialect_rows::kFunction},
    {"ATN", WordKind::Function, StatementCompiler::None, "INV TAN", dialect_rows::kFunction},
    {"COS", WordKind::Function, StatementCompiler::None, "COS", dialect_rows::kFunction},
    {"SIN", WordKind::Function, StatementCompiler::None, "SIN", dialect_rows::kFunction},
    {"TAN", WordKind::Function, StatementCompiler::None, "TAN", dialect_rows::kFunction},
    {"EXP", WordKind::Function, StatementCompiler::None, "INV LNX", dialect_rows::kFunction},
    {"LOG", WordKind::Function, StatementCompiler::None, "LNX", dialect_rows::kFunction},
    {"SQR", WordKind::Function, StatementCompiler::None, "SQR", dialect_rows::kFunction},
    {"INT", WordKind::Function, StatementCompiler::None, "INT", dialect_rows::kFunction},
    {"FRAC", WordKind::Function, StatementCompiler::None, "INV INT", dialect_rows::kFunction & ~kCompacted},
    {"FRC", WordKind::Function, StatementCompiler::None, "INV INT", kCalled | kWholeCall | kCompacted},
    {"SGN", WordKind::Function, StatementCompiler::None, "OP 10", dialect_rows::kFunction},
    {"RND", WordKind::Function, StatementCompiler::None, "RND", dialect_rows::kFunction & ~kKeyAfterArgument},
    {"ASC", WordKind::Function, StatementCompiler::None, "", dialect_rows::kFunction},
    {"CHR", WordKind::Function, StatementCompiler::None, "", dialect_rows::kFunction},
    {"CHR$", WordKind::Function, StatementCompiler::None, nullptr, kColouredFunction | kHelp},
    {"DATE", WordKind::Function, StatementCompiler::None, nullptr, kCalled | kWholeCall | kColouredFunction | kHelp},
    {"DATE$", WordKind::Function, StatementCompiler::None, nullptr, kColouredFunction | kHelp},
    {"TIME", WordKind::Function, StatementCompiler::None, nullptr, kCalled | kColouredFunction | kHelp},
    {"TIME$", WordKind::Function, StatementCompiler::None, nullptr, kColouredFunction | kHelp},

    // Constants.
    {"PI", WordKind::Constant, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"TRUE", WordKind::Constant, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},
    {"FALSE", WordKind::Constant, StatementCompiler::None, nullptr, dialect_rows::kStatementWord},

    // Operators, written as the guide's headings name them.
    {"+", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"-", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"*", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"/", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"^", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"( )", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"=", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"<>", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"<", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {">", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"<=", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {">=", WordKind::Operator, StatementCompiler::None, nullptr, 0},
    {"&", WordKind::Operator, StatementCompiler::None, nullptr, 0},
};
