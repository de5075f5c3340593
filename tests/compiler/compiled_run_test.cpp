// Compiled programs run on the calculator: every sample and the programs of semantics/ are
// compiled by the compile command, loaded into the machine, run with fixed inputs, clock and
// seed, and their tape and registers compared with what the source computes.
#include "compiler/files/text_file.h"
#include "emulator/machine/machine.h"
#include "emulator/machine/program.h"
#include "tests/compiler/compile_fixture.h"

#include "tests/emulator/english_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// One step of driving the program: a number keyed in at a stop (with R/S), keys pressed in turn
// (a running program is stopped first), or the value a register holds keyed in.
struct Action {
    enum Kind { Number, Keys, RegisterValue } kind;
    std::string text;
};
Action Input(const char* number) { return {Action::Number, number}; }
Action Press(const char* keys) { return {Action::Keys, keys}; }
Action InputRegister(const char* name) { return {Action::RegisterValue, name}; }

struct RunCase {
    const char* folder;  // "examples" or "tests/compiler/semantics"
    const char* name;
    std::vector<Action> actions;
    std::vector<std::string> tape;                 // printed lines, blanks at the ends removed
    std::map<std::string, double> registers = {};  // variable -> value after the run
    std::vector<std::string> queuedKeys = {};      // for KEY STO (INKEY)
    // How the run ends: by default a stop of the program; StepLimit for a program waiting in a
    // loop for keys.
    orvane::StopReason stop = orvane::StopReason::RunStop;
    // The compile errors the program is written to have: its program file is run all the same.
    int errors = 0;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// The register of every name in the listing's register map.
std::map<std::string, int> RegisterMap(const std::string& listing) {
    std::map<std::string, int> map;
    std::istringstream in(listing);
    std::string line;
    bool inRegisters = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("R E G I S T E R S") != std::string::npos) inRegisters = true;
        if (line.find("L A B E L S") != std::string::npos) break;
        std::size_t arrow = line.find("=>");
        if (!inRegisters || arrow == std::string::npos) continue;
        std::istringstream fields(line.substr(0, arrow) + " " + line.substr(arrow + 2));
        std::string name;
        int reg = -1;
        if (fields >> name >> reg) map.emplace(name, reg);
    }
    return map;
}

std::string Collapsed(const std::string& text) {
    std::istringstream in(text);
    std::string word, out;
    while (in >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

struct RunResult {
    std::vector<std::string> tape;
    std::map<std::string, double> registers;
    std::string failure;
    orvane::StopReason stop = orvane::StopReason::Ready;
};

RunResult RunProgram(const RunCase& c) {
    RunResult result;
    fs::path path = fs::path(SOURCE_DIR) / c.folder / (std::string(c.name) + ".bas");
    std::optional<std::string> source = ReadTextFile(path.string());
    if (!source) return {{}, {}, "no source " + path.string()};
    CompiledProgram compiled = CompileSource(*source, c.name);
    if (compiled.result.errorCount != c.errors) return {{}, {}, "compile errors:\n" + compiled.listing};
    orvane::LoadResult loaded = orvane::LoadProgramText(compiled.program);
    if (!loaded.program) return {{}, {}, "load: " + EnglishText(orvane::DescribeLoadError(*loaded.error))};

    orvane::Machine machine(*loaded.program);
    machine.SetClock({2026, 12, 20, 9, 5, 7});
    machine.SetRandomSeed(58);
    for (const std::string& key : c.queuedKeys) machine.QueueKey(key);
    constexpr std::int64_t kStepLimit = 200000;
    machine.Reset();
    machine.PressKey("R/S");
    machine.Run(kStepLimit);
    std::map<std::string, int> map = RegisterMap(compiled.listing);
    for (const Action& action : c.actions) {
        if (action.kind == Action::Number) {
            if (!machine.EnterNumber(action.text)) result.failure += "not entered: " + action.text + "\n";
        } else if (action.kind == Action::RegisterValue) {
            std::string value = std::to_string(static_cast<double>(machine.Register(map[action.text]).ToLongDouble()));
            if (!machine.EnterNumber(value)) result.failure += "not entered: " + value + "\n";
        } else {
            if (machine.Running()) machine.PressKey("R/S");
            std::istringstream keys(action.text);
            for (std::string key; keys >> key;)
                if (!machine.PressKey(key)) result.failure += "not pressed: " + key + "\n";
        }
        machine.Run(kStepLimit);
    }
    result.stop = machine.LastStop();
    if (machine.LastStop() == orvane::StopReason::Fault) result.failure += "fault: " + EnglishText(machine.Message()) + "\n";
    for (const std::string& line : machine.Tape()) result.tape.push_back(Collapsed(line));
    for (const auto& [name, value] : c.registers) {
        auto found = map.find(name);
        if (found == map.end()) {
            result.failure += "no register for " + name + "\n";
            continue;
        }
        result.registers[name] = static_cast<double>(machine.Register(found->second).ToLongDouble());
    }
    return result;
}

class CompiledRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(CompiledRun, PrintsAndStoresWhatTheSourceComputes) {
    const RunCase& c = GetParam();
    RunResult run = RunProgram(c);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(run.tape, c.tape);
    EXPECT_EQ(static_cast<int>(run.stop), static_cast<int>(c.stop));
    for (const auto& [name, value] : c.registers) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(run.registers[name], value, 1e-9 * std::max(1.0, std::fabs(value)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Families, CompiledRun,
    ::testing::Values(
        // S = S + A(I), P = P * A(I), F(K) = F(K-1) + F(K-2), 1 + A(J+1) * 2, IF T + A(J-1) > 5,
        // A(J+1) as a target. Run from step 000 the program used to stop at once in its array
        // subroutine; run from its first line it printed 25, 0, 0, 20, 0, 9: the subroutine's "="
        // completed the caller's S + and A(J+1) was A(J) + 1.
        RunCase{"tests/compiler/semantics", "ARRSUM", {}, {"55.", "14400.", "8.", "19.", "100."},
                {{"S", 55}, {"P", 14400}, {"A(5)", 25}, {"F(6)", 8}, {"T", 19}, {"A(3)", 100}}},
        // SQR((A-B)*(A-B)+7) and SQR(X(I)) used to print 13 and 2.
        RunCase{"tests/compiler/semantics", "FUNCS", {}, {"4.", "10.", "13.", "6."},
                {{"R", 4}, {"Q", 10}, {"M", 13}, {"Z", 6}}},
        // Every loop variable lies in register 10 or above (after DIM W(7)): the countdowns by one
        // take the general form, not DSZ.
        RunCase{"tests/compiler/semantics", "LOOPS", {}, {"4.", "19.", "25.", "3.", "7.", "10.", "10."},
                {{"C", 25}, {"N", 10}, {"D", 10}, {"L", 0}}},
        RunCase{"tests/compiler/semantics", "BRANCHES", {}, {"112.", "2."}, {{"S", 112}, {"K", 2}}},
        RunCase{"tests/compiler/semantics", "TEXTS", {},
                {"A", "HELLO", "HELLO WORLD", "TWENTY CHARACTERS OK", "TEN LETTER", "FIFTEEN LETTERS", "AB", "AB CD"}},
        RunCase{"tests/compiler/semantics", "STRBUILD", {}, {"HELLO", "HELLO WORLD", "NAME=", "HEL", "HEL X", "A", "13."}},
        // A character appended goes after the last one that is not a blank. A register that began
        // with a blank counted as one with room, one that ended with a blank took the character
        // in the middle: «HELLOWORL!D», «ABCD!EFG?», «HELLO.    WORLD».
        RunCase{"tests/compiler/semantics", "APPENDS", {}, {"HELLO WORLD!", "ABCD EFG!?", "HELLO WORLD."}},
        // A full string takes no more: the "!" used to go to K, the register after the string's.
        RunCase{"tests/compiler/semantics", "APPENDTO", {}, {"AB", "ABCDEFGHIJKLMNOPQRST"}, {{"K", 7}}},
        // RND with two bounds in PRINT: its comma was taken for the items' («RND(1»: parenthesis
        // not closed). Numbers between the bounds, from the fixed seed.
        RunCase{"tests/compiler/semantics", "DICE", {}, {"2.381592185", "2.858159396", "4.533764936", "11.78888812 N", "4.", "1."}},
        // Without a string declared by DIM the program had no subroutine to call: "no label (".
        RunCase{"tests/compiler/semantics", "APPENDONE", {}, {"ABC", "XYZ!?"}},
        // "TOTAL"; X used to print «42. OTAL», N$; X «42. AME».
        RunCase{"tests/compiler/semantics", "PRINTS", {},
                {"42. X=", "42. ABCD", "TOTAL", "42.", "42.", "UNITS", "NAME", "NAME", "42.", "42.", "43.", "5.25", "5.25"},
                {{"X", 42}}},
        RunCase{"tests/compiler/semantics", "INPUTS", {Input("21"), Input("1"), Input("2"), Input("3")},
                {"VALUE ?", "1 ?", "2 ?", "3 ?", "42.", "6."}, {{"V", 21}, {"A", 1}, {"B", 2}, {"C", 3}}},
        RunCase{"tests/compiler/semantics", "CLOCK", {}, {"20261220.", "9.05", "1."}},
        // The plain PRINT X after a USING used to print 2.500.
        RunCase{"tests/compiler/semantics", "FORMATS", {}, {"2.500", "2.5", "2.500", "2.5"}},
        RunCase{"tests/compiler/semantics", "FLAGS", {}, {"8."}},
        // A number with an exponent used to leave the display in scientific notation: «3. 08»,
        // «-5. 00», «2.50-01», «4.50 05».
        RunCase{"tests/compiler/semantics", "EXPONENT", {}, {"300000000.", "-5.", "0.25", "450000.00"},
                {{"C", 3e8}, {"M", 450000}}},
        // ON K GOSUB 200, B with K = 1, 2, 0 and 3: the target of the place runs as a subroutine
        // (B calls one more), then the program goes on after the ON; 0 and 3 call nothing. B is
        // called before its definition too. The program used to be refused for B's definition.
        RunCase{"tests/compiler/semantics", "ONGOSUB", {Input("1"), Input("2"), Input("0"), Input("3")},
                {"2.", "1.", "11.", "2.", "12.", "10.", "13."}, {{"K", 3}, {"N", 4}}},
        // 2 ^ (N + 1), 27 ^ (1 / 3), 5 * 2 ^ (N - 1) + 1, SQR(SQR(2 ^ (N + 1))), 2 ^ INT(N / 2) * 3:
        // each used to be refused for a parenthesis not closed.
        RunCase{"tests/compiler/semantics", "POWERS", {}, {"16.", "3.", "21.", "2.", "6."},
                {{"P", 16}, {"R", 3}, {"Y", 21}, {"Q", 2}, {"H", 6}}},
        // S + A(INT(J / 2)) used to print 2. and stop the calculator: the argument's "=" completed S +.
        RunCase{"tests/compiler/semantics", "INDEXFN", {}, {"120.", "114.", "105.", "3."},
                {{"T", 120}, {"U", 114}, {"A(1)", 105}, {"V", 3}}},
        // INPUT A(J + 1), INPUT "VALUE"; A(J * 3), INPUT B, A(INT(J / 2) + 1), C used to be refused.
        RunCase{"tests/compiler/semantics", "INPUTIDX", {Input("5"), Input("7"), Input("1"), Input("9"), Input("2")},
                {"VALUE", "1 ?", "2 ?", "3 ?", "21.", "3."}, {{"A(1)", 9}, {"A(2)", 5}, {"A(3)", 7}, {"B", 1}, {"C", 2}}},
        // A refused FOR and a refused DO: their NEXT and LOOP jumped to a label no line defined, and
        // the calculator stopped at "no label" after printing 1.
        RunCase{"tests/compiler/semantics", "LOOPFIX", {}, {"1.", "2.", "3."}, {}, {}, orvane::StopReason::RunStop, 2}));

constexpr const char* kSamples = "examples";
constexpr orvane::StopReason kWaiting = orvane::StopReason::StepLimit;

// The samples, with the inputs a user would give. Programs waiting in a loop for keys end at the
// step limit; one that began in its subroutines would have stopped at once.
INSTANTIATE_TEST_SUITE_P(
    Samples, CompiledRun,
    ::testing::Values(
        RunCase{kSamples, "BLINK", {}, {}, {}, {}, kWaiting},
        // The date used to print as 2012.20, in the FIX 2 of the USING before.
        RunCase{kSamples, "BOX", {Input("2"), Input("3"), Input("4")},
                {"LENGTH WIDTH HEIGHT", "1 ?", "2 ?", "3 ?", "VOLUME", "24.00", "SURFACE", "52.00", "2012.2026"},
                {{"V", 24}, {"S", 52}}},
        // "PERIM" used to print as the label «ERIM».
        RunCase{kSamples, "CIRCLE", {Input("2")},
                {"RADIUS ?", "12.57 AREA", "PERIM", "12.57", "", "RADIUS ?"}, {{"R", 2}}},
        RunCase{kSamples, "CONVERT", {Press("2 0 A"), Press("6 8 B")},
                {"DEGRES ?", "FAHRENHEIT", "68.", "DEGRES ?", "CELSIUS", "20.", "DEGRES ?"}, {{"C", 20}, {"F", 68}}},
        RunCase{kSamples, "COUNTDN", {},
                {"10.", "9.", "8.", "7.", "6.", "5.", "4.", "3.", "2.", "1."}, {{"I", 0}}},
        // GUESS, KEYMENU and TRI used to stop at once in their array subroutine.
        RunCase{kSamples, "GUESS", {Input("0"), InputRegister("H")},
                {"GUESS 1 TO 99", "YOUR GUESS", "TOO LOW", "YOUR GUESS", "FOUND IN", "2.", "TRIES"}, {{"T", 2}}},
        RunCase{kSamples, "KEYMENU", {}, {}, {}, {}, kWaiting},
        RunCase{kSamples, "MEAN", {Input("3"), Input("2"), Input("4"), Input("9")},
                {"HOW MANY ?", "VALUE ?", "VALUE ?", "VALUE ?", "MEAN =", "5.000"}, {{"S", 15}, {"M", 5}}},
        RunCase{kSamples, "MELODIE", {}, {}, {{"T", 0}}, {}, kWaiting},
        RunCase{kSamples, "SINE", {},
                {"===================", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*", "*",
                 "==================="}},
        // The title used to print empty and the stars as the label of the count («3. **»).
        RunCase{kSamples, "STARS", {Press("A"), Press("A"), Press("A"), Press("E")},
                {"*", "**", "***", "STARS:", "***", "3."}, {{"N", 3}}},
        // "BETA=" and "AREA=" used to print as the labels «ETA=» and «REA=».
        RunCase{kSamples, "TRIANGLE", {Input("3"), Input("4")},
                {"LEG A=", "LEG B=", "HYPOTENUSE=", "5.000", "ALPHA=", "36.870", "BETA=", "53.130", "CHECK A=", "3.000",
                 "AREA=", "6.000"},
                {{"C", 5}, {"F", 6}}},
        // Key 1 counts up, key 2 counts down, key 0 ends.
        RunCase{kSamples, "UPDOWN", {}, {"1.", "2.", "3.", "4.", "5.", "5.", "4.", "3.", "2.", "1."}, {{"K", 0}}, {"1", "2", "0"}},
        RunCase{kSamples, "WAITKEY", {}, {"PAUSES", "1."}, {{"N", 1}}, {"5"}}));

// TRI sorts eight random numbers: the tape holds them in ascending order.
TEST(CompiledRunSamples, TriPrintsItsNumbersSorted) {
    RunCase c{kSamples, "TRI", {}, {}};
    RunResult run = RunProgram(c);
    EXPECT_EQ(run.failure, "");
    ASSERT_EQ(run.tape.size(), 8u);
    std::vector<double> values;
    for (const std::string& line : run.tape) values.push_back(std::stod(line));
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_GT(values.back(), values.front());
}


// Programs the compiler now refuses instead of running them wrong: a ninth boolean variable took
// flag 08 (so 1 / 0 stopped the program instead of printing 9), and «S = 0» compiled to nothing
// (so the program printed 5).
TEST(CompiledRunRefused, ProgramsThatWouldComputeWrongAreErrors) {
    for (const char* name : {"FLAGNINE", "NOLET"}) {
        SCOPED_TRACE(name);
        auto path = fs::path(SOURCE_DIR) / "tests/compiler/semantics" / (std::string(name) + ".bas");
        std::optional<std::string> source = ReadTextFile(path.string());
        ASSERT_TRUE(source);
        EXPECT_EQ(CompileSource(*source, name).result.errorCount, 1);
    }
}

}  // namespace
