#include "compiler/driver/dispatch.h"

#include "common/dialect_lists.h"
#include "compiler/driver/compile_output.h"
#include "compiler/driver/compile_session.h"
#include "compiler/driver/labels.h"
#include "compiler/korvix_phrases.h"
#include "compiler/statements/assignment.h"
#include "compiler/statements/control_flow.h"
#include "compiler/statements/devices.h"
#include "compiler/statements/input.h"
#include "compiler/statements/print.h"
#include "compiler/text/basic_text.h"

#include <array>
#include <cctype>

namespace {

using Emission = std::optional<std::string>;

struct Context {
    CompileSession& session;
    CompileOutput& output;
    const std::string& statement;

    void DriverError(int phrase, const std::string& tail = {}) {
        ListDriverMessage(session, output, 3, phrase, DiagnosticSeverity::Error, tail);
    }
};

Emission Fixed(const char* text) { return std::string(text); }

// The statement from its n-th character on (1-based), as From counts, without a copy.
std::string_view Tail(const std::string& statement, std::size_t n) {
    return n > statement.size() ? std::string_view() : std::string_view(statement).substr(n - 1);
}

Emission CompileRem(Context& c) {
    std::string_view remark = Tail(c.statement, 4);
    if (Trimmed(remark).empty()) return Fixed("NOP");
    std::string text;
    text.reserve(remark.size() + 3);
    text += "// ";
    text += remark;
    return text;
}

Emission CompileSleep(Context& c) {
    std::string_view argument = Trimmed(Tail(c.statement, 7));
    if (argument.empty()) return Fixed("PAU");
    // Counts beyond 16 bits would be far more steps than the calculator holds.
    std::optional<int> count = SixteenBitValue(argument);
    if (!count) {
        c.DriverError(kPhraseSyntax, " " + std::string(argument));
        return std::nullopt;
    }
    std::string text;
    for (int i = 0; i < *count; ++i) text += " PAU";
    return text;
}

Emission OpenLoop(Context& c, char marker, bool isWhile, const std::string& doStatement) {
    ++c.session.doDepth;
    if (isWhile) ++c.session.whileDepth;
    c.session.BlockMarker = marker;
    return CompileDo(c.session, c.session.currentLine, doStatement);
}

Emission CompileNext(Context& c) {
    CompileSession& s = c.session;
    if (s.BlockMarker != 'F' && s.BlockMarker != ' ') {
        c.DriverError(kPhraseNextNotInFor);
        if (s.forDepth > 0) --s.forDepth;
        return std::nullopt;
    }
    s.BlockMarker = ' ';
    if (s.forDepth < 1) {
        c.DriverError(kPhraseNextWithoutFor);
        return std::nullopt;
    }
    --s.forDepth;
    return CloseFor(s);
}

Emission CloseDoLoop(Context& c, bool isWend) {
    CompileSession& s = c.session;
    if (isWend) {
        if (s.whileDepth > 0) {
            --s.whileDepth;
        } else {
            c.DriverError(kPhraseMalformed);
            s.BlockMarker = 'X';
        }
    }
    if (s.BlockMarker != 'D' && s.BlockMarker != 'W' && s.BlockMarker != ' ') {
        if (!isWend) {
            if (s.doDepth > 0) --s.doDepth;
            c.DriverError(kPhraseLoopNotInDo);
        }
        return std::nullopt;
    }
    s.BlockMarker = ' ';
    if (s.doDepth < 1) {
        c.DriverError(kPhraseLoopWithoutDo);
        return std::nullopt;
    }
    --s.doDepth;
    return CloseDo(s);
}

// Compiles the statement of a row of the dialect table; `keys` are the row's keys.
using StatementCompile = Emission (*)(Context& c, const char* keys);

struct CompilerRow {
    StatementCompiler compiler;
    StatementCompile compile;
};

// In the order of StatementCompiler, so that a row's compiler is found by its number.
constexpr CompilerRow kCompilers[] = {
    {StatementCompiler::None, nullptr},
    {StatementCompiler::Call, [](Context& c, const char*) -> Emission { return CompileCall(c.session, c.statement); }},
    {StatementCompiler::Chain,
     [](Context& c, const char*) -> Emission { return CompileChain(c.session, c.statement); }},
    {StatementCompiler::Dim,
     [](Context& c, const char*) -> Emission {
         CompileDim(c.session, c.statement);
         return std::nullopt;
     }},
    {StatementCompiler::Do, [](Context& c, const char*) { return OpenLoop(c, 'D', false, c.statement); }},
    {StatementCompiler::Fixed, [](Context&, const char* keys) { return Fixed(keys); }},
    {StatementCompiler::For,
     [](Context& c, const char*) -> Emission {
         ++c.session.forDepth;
         c.session.BlockMarker = 'F';
         return CompileFor(c.session, c.session.currentLine, c.statement);
     }},
    {StatementCompiler::If, [](Context& c, const char*) -> Emission { return CompileIf(c.session, c.statement); }},
    {StatementCompiler::Input,
     [](Context& c, const char*) -> Emission { return CompileInput(c.session, c.statement); }},
    {StatementCompiler::Jump,
     [](Context& c, const char* keys) -> Emission { return CompileJump(c.session, keys, c.statement); }},
    // «K = INKEY» is compiled by the driver: its word never stands first.
    {StatementCompiler::KeyRead, nullptr},
    {StatementCompiler::Let, [](Context& c, const char*) -> Emission { return CompileLet(c.session, c.statement); }},
    {StatementCompiler::Loop, [](Context& c, const char*) { return CloseDoLoop(c, false); }},
    {StatementCompiler::Next, [](Context& c, const char*) { return CompileNext(c); }},
    {StatementCompiler::On, [](Context& c, const char*) -> Emission { return CompileOn(c.session, c.statement); }},
    {StatementCompiler::Print,
     [](Context& c, const char*) -> Emission { return CompilePrint(c.session, c.statement); }},
    {StatementCompiler::Rem, [](Context& c, const char*) { return CompileRem(c); }},
    {StatementCompiler::Set, [](Context& c, const char*) -> Emission { return CompileSet(c.session, c.statement); }},
    {StatementCompiler::Sleep, [](Context& c, const char*) { return CompileSleep(c); }},
    {StatementCompiler::Sound,
     [](Context& c, const char*) -> Emission { return CompileSound(c.session, c.statement); }},
    {StatementCompiler::Swap, [](Context& c, const char*) -> Emission { return CompileSwap(c.session, c.statement); }},
    {StatementCompiler::Until, [](Context& c, const char*) { return OpenLoop(c, 'D', false, "DO " + c.statement); }},
    {StatementCompiler::Wend, [](Context& c, const char*) { return CloseDoLoop(c, true); }},
    {StatementCompiler::While, [](Context& c, const char*) { return OpenLoop(c, 'W', true, "DO " + c.statement); }},
};

constexpr bool CompilersInOrder() {
    for (std::size_t i = 0; i < std::size(kCompilers); ++i)
        if (static_cast<std::size_t>(kCompilers[i].compiler) != i) return false;
    return static_cast<std::size_t>(StatementCompiler::While) + 1 == std::size(kCompilers);
}
static_assert(CompilersInOrder());

// The words the dispatcher compiles: a statement with a compiler of its own here.
constexpr bool IsDispatched(const DialectWord& row) {
    return row.compiler != StatementCompiler::None && row.compiler != StatementCompiler::KeyRead;
}

constexpr auto kStatements = DialectRows<IsDispatched>();

constexpr bool EveryStatementHasItsCompiler() {
    for (const DialectWord& row : kStatements) {
        if (kCompilers[static_cast<std::size_t>(row.compiler)].compile == nullptr) return false;
        bool needsKeys = row.compiler == StatementCompiler::Fixed || row.compiler == StatementCompiler::Jump;
        if (needsKeys != (row.keys != nullptr)) return false;
    }
    return true;
}
static_assert(EveryStatementHasItsCompiler());

// The keyword is compared in capitals, as Upper gives it, in a buffer as long as the longest.
constexpr std::size_t kLongestKeyword = LongestDialectWord<IsDispatched>();

// «S = 0», «A(I) = 3»: an assignment with its LET left out. The name is one word, blanks only
// inside its parentheses.
bool IsAssignmentWithoutLet(const std::string& statement, std::string& name) {
    std::size_t equals = statement.find('=');
    if (equals == std::string::npos) return false;
    name = Trim(statement.substr(0, equals));
    if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    int depth = 0;
    for (char c : name) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ' ' && depth == 0) return false;
    }
    return true;
}

// A word no statement has compiles to nothing: said in the listing, so that a program that lost
// a statement is not taken for a complete one.
Emission Unrecognised(Context& c, const std::string& keyword) {
    std::string name;
    if (IsAssignmentWithoutLet(c.statement, name))
        c.session.ReportError(3, kPhraseLetNeeded, " " + name);
    else
        c.session.ReportWarning(3, kPhraseUnknownStatement, " " + keyword);
    return std::nullopt;
}

}  // namespace

bool IsStatementKeyword(std::string_view word) {
    for (const DialectWord& row : kStatements)
        if (word == row.word) return true;
    return false;
}

std::optional<std::string> DispatchStatement(CompileSession& session, CompileOutput& output,
                                             const std::string& statement) {
    std::string_view word = std::string_view(statement).substr(0, statement.find(' '));
    Context context{session, output, statement};
    if (!word.empty() && word.size() <= kLongestKeyword) {
        char upper[kLongestKeyword];
        for (std::size_t i = 0; i < word.size(); ++i) upper[i] = UpperChar(word[i]);
        std::string_view keyword(upper, word.size());
        for (const DialectWord& row : kStatements) {
            if (row.word[0] == keyword[0] && keyword == row.word)
                return kCompilers[static_cast<std::size_t>(row.compiler)].compile(context, row.keys);
        }
    }
    return Unrecognised(context, std::string(word));
}
