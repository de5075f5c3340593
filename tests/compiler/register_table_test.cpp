#include "compiler/driver/compile_session.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RegisterTable, HoldsTheReservedRegistersFirst) {
    RegisterTable regs;
    EXPECT_EQ(regs.size(), 3u);
    EXPECT_EQ(regs.Find(kReservedRegister), 0);
    EXPECT_EQ(regs.Find("A"), -1);
    EXPECT_FALSE(regs.Contains(""));
}

TEST(RegisterTable, FindsTheFirstEntryOfEachName) {
    RegisterTable regs;
    struct Step {
        const char* name;
        bool append;  // Append, else FindOrAppend
        long index;   // what Find gives for the name afterwards
        bool appended;
    };
    const Step steps[] = {
        {"A", false, 3, true},   {"A", false, 3, false}, {"N$", true, 4, true},  {"N$", true, 4, true},
        {"N$", false, 4, false}, {"B", true, 6, true},   {"a", false, 7, true},  {kReservedRegister.c_str(), false, 0, false},
        {"X(1)", true, 8, true}, {"X(1", false, 9, true},
    };
    std::size_t size = 3;
    for (const Step& step : steps) {
        if (step.append) {
            regs.Append(step.name);
            ++size;
        } else {
            bool appended = false;
            long index = regs.FindOrAppend(step.name, &appended);
            EXPECT_EQ(index, step.index) << step.name;
            EXPECT_EQ(appended, step.appended) << step.name;
            size += appended ? 1 : 0;
        }
        EXPECT_EQ(regs.Find(step.name), step.index) << step.name;
        EXPECT_EQ(regs.size(), size) << step.name;
        if (step.append || step.appended) {
            EXPECT_EQ(regs[regs.size() - 1], step.name);
        }
    }
}

// The index grows with the names: thousands of them, as a DIM gives, are all found again.
TEST(RegisterTable, FindsEveryNameOfALargeTable) {
    RegisterTable regs;
    for (int i = 1; i <= 5000; ++i) regs.Append("A(" + std::to_string(i) + ")");
    for (int i = 1; i <= 5000; ++i) ASSERT_EQ(regs.Find("A(" + std::to_string(i) + ")"), i + 2) << i;
    EXPECT_EQ(regs.Find("A(5001)"), -1);
    EXPECT_EQ(regs.Find(kReservedRegister), 0);
}

TEST(RegisterTable, ResetLeavesTheReservedRegistersOnly) {
    RegisterTable regs;
    for (int i = 0; i < 100; ++i) regs.Append("V" + std::to_string(i));
    regs.Reset();
    EXPECT_EQ(regs.size(), 3u);
    EXPECT_EQ(regs.Find("V1"), -1);
    EXPECT_EQ(regs.Find(kReservedRegister), 0);
    EXPECT_EQ(regs.FindOrAppend("V1"), 3);
}

}  // namespace
