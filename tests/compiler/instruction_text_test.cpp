#include "compiler/text/instruction_text.h"

#include <gtest/gtest.h>

namespace {

TEST(InstructionText, StepsAreWordsOutsideCommentLines) {
    struct Case {
        const char* text;
        int steps;
    };
    for (const Case& c : {Case{"", 0}, Case{"INV SUM 01", 3}, Case{"  RC* 00  ", 2}, Case{"1 0 0", 3},
                          Case{"// ===== A(n) =====\r\n LBL COS CE + 5 = STO 00 RTN", 9},
                          Case{"R/S\r\n// x y z\r\nCLR", 2}, Case{"A\r\nB\nC\rD", 4}, Case{"//", 0},
                          Case{"A\r\n//", 1}, Case{"A\r// B\nC", 2}, Case{"A\x01B \x01", 2},
                          Case{"A\r\n\r\nB\n", 2}, Case{"/", 1}, Case{" //", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CountSteps(c.text), c.steps);
    }
}

TEST(InstructionText, CollapseBlanks) {
    EXPECT_EQ(CollapseBlanks("  RCL   05  X/T "), " RCL 05 X/T ");
    EXPECT_EQ(CollapseBlanks("A\r\n  B"), "A\r\n B");
}

}  // namespace
