#include "tests/compiler/compile_fixture.h"

#include <gtest/gtest.h>

namespace {

std::string Separator(const std::string& line) { return std::string(45, '-') + " Basic Line " + line; }

const std::vector<std::string> kStringSubroutines = {
    "// ===== for alphanumeric strings =====",
    "LBL ( SBR GTO 8 INV LOG - 1 = X/T RC* 00 INV GE STF 1 SUM 00 SBR ( LBL STF RTN",
    "LBL GTO 0 X/T RC* 00 STO 02 INV EQ SBR RTN",
    "LBL SBR RCL 02 / 1 0 0 = STO 01 STO 02 INT INV SUM 01 RCL 01 EQ SBR RCL 02 * 1 0 0 = ST* 00 RTN",
    "LBL ) 8 INV LOG - 1 = X/T RC* 00 INV GE IFF RTN LBL IFF 1 0 0 PD* 00 GTO )",
    "",
};

std::vector<std::string> Concat(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(PrintInputProgram, PromptsFormatsTextsAndStrings) {
    CompiledProgram compiled = CompileSource(Lines({
        "10 REM CIRCLE",
        "20 : USING \"###.##\"",
        "30 DIM N$",
        "40 INPUT \"RADIUS\"; R",
        "50 PRINT USING 20, \"AREA=\"; R",
        "60 PRINT \"HELLO WORLD!\"",
        "70 INPUT A:X",
        "80 PRINT N$",
        "90 INPUT A, B, C",
        "100 END",
    }));
    EXPECT_EQ(compiled.result.errorCount, 0);
    EXPECT_EQ(compiled.result.warningCount, 0);
    EXPECT_EQ(compiled.temporary, Lines(Concat(Concat({""}, kStringSubroutines), {
        Separator("10"), "//  CIRCLE ",
        Separator("20"),
        Separator("30"),
        Separator("40"), "OP 00 3 5 1 3 1 6 2 4 4 1 OP 03", "3 6 0 0 0 0 0 0 0 0 OP 04", "OP 55 R/S", "STO 07",
        Separator("50"), "FIX 2 OP 00 1 3 3 5 1 7 1 3 6 4 OP 04 RCL 07 OP 06",
        Separator("60"), "// HELLO WORLD!", "HIR 00 OP 00 ", "2 3 1 7 2 7 2 7 3 2 OP 01", "4 3 3 2 3 5 2 7 OP 02",
        "1 6 7 3 0 0 0 0 0 0 OP 03", "OP 05 HIR 10",
        Separator("70"), "R/S LBL A", "STO 08",
        Separator("80"), "HIR 00 OP 00 RCL 03 OP 01 RCL 04 OP 02 RCL 05 OP 03 RCL 06 OP 04 OP 05 HIR 10",
        Separator("90"), "OP 00 0 2 0 0 7 1 OP 03 OP 55 R/S STO 09", "OP 00 0 3 0 0 7 1 OP 03 OP 55 R/S STO 10",
        "OP 00 0 4 0 0 7 1 OP 03 OP 55 R/S STO 11",
        Separator("100"), "R/S",
    })));
    EXPECT_EQ(compiled.result.stepCount, 259);
}

// Every message stands under its line, and a rejected statement writes nothing after its separator.
TEST(PrintInputProgram, MessagesUnderTheirLines) {
    CompiledProgram compiled = CompileSource(Lines({
        "10 PRINT F%",
        "20 PRINT USING 999, X",
        "30 INPUT A:X",
        "40 INPUT \"AGAIN\"; A:Y",
        "50 INPUT F:X",
        "60 INPUT",
        "70 PRINT Z$",
        "80 PRINT \"A\"; \"B\"; \"C\"",
        "90 PRINT \"X=\"; X",
    }));
    EXPECT_EQ(compiled.result.errorCount, 6);
    EXPECT_EQ(compiled.result.warningCount, 1);
    std::string body = ListingBody(compiled.listing);
    EXPECT_EQ(body.substr(0, body.find(std::string(60, '='))), Lines({
        "  10 PRINT F%", "             P19",
        "  20 PRINT USING 999, X", "                P40",
        "  30 INPUT A:X",
        "  40 INPUT \"AGAIN\"; A:Y", "       P42",
        "  50 INPUT F:X", "       P19",
        "  60 INPUT", "       P30",
        "  70 PRINT Z$", "             P39 Z$",
        "  80 PRINT \"A\"; \"B\"; \"C\"", "             P19 \"C\"",
        "  90 PRINT \"X=\"; X",
    }));
    EXPECT_EQ(compiled.temporary, Lines({
        "",
        Separator("10"), "",
        Separator("20"), "",
        Separator("30"), "R/S LBL A", "STO 03",
        Separator("40"), "",
        Separator("50"), "",
        Separator("60"), "",
        Separator("70"), "HIR 00 OP 00 RCL 04 OP 01 OP 05 HIR 10",
        Separator("80"), "",
        Separator("90"), "OP 00 4 4 6 4 OP 04 RCL 03 OP 06",
    }));
}

}  // namespace
