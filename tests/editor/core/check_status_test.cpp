// The figures of the status line and the marks of the check while typing.
#include "editor/core/check_figures.h"
#include "editor/core/check_marks.h"

#include <gtest/gtest.h>

namespace {

const CheckWords kFrench{"pas", "registres", "\xE9tiquettes", "erreur(s)", "avertissement(s)"};

CheckFigures Figures(int steps, int stepsLeft) {
    CheckFigures figures;
    figures.known = true;
    figures.steps = steps;
    figures.stepsLeft = stepsLeft;
    return figures;
}

TEST(CheckFigures, TheFitByTheMemoryWarningsRule) {
    struct Case {
        int steps, stepsLeft;
        MemoryFit fit;
    };
    for (const Case& c :
         {Case{0, 480, MemoryFit::Fits}, Case{199, 240, MemoryFit::Fits}, Case{200, 240, MemoryFit::Near},
          Case{240, 240, MemoryFit::Near}, Case{241, 240, MemoryFit::Over}}) {
        EXPECT_EQ(FitOf(Figures(c.steps, c.stepsLeft)), c.fit) << c.steps << " / " << c.stepsLeft;
    }
}

TEST(CheckFigures, TheTextsOfTheStatusLine) {
    CheckFigures figures = Figures(212, 240);
    figures.registers = 23;
    figures.registerSlots = 30;
    figures.labels = 14;
    figures.labelsAvailable = 47;
    figures.errors = 2;
    figures.warnings = 1;
    EXPECT_EQ(MemoryFiguresText(figures, kFrench), "212 pas / 240 \xB7 23 registres (30) \xB7 14 \xE9tiquettes / 47");
    EXPECT_EQ(MessageCountsText(figures, kFrench), "2 erreur(s) \xB7 1 avertissement(s)");
    figures.known = false;
    EXPECT_EQ(MemoryFiguresText(figures, kFrench), "\x97");
}

TEST(CheckMarks, OneMarkForEachLineAnErrorMarkWithAnError) {
    std::vector<LineMark> marks = MarksOfLines({{4, false, "W1"}, {1, false, "W2"}, {4, true, "E1"}, {-1, true, "E2"}});
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].line, 1);
    EXPECT_FALSE(marks[0].error);
    EXPECT_EQ(marks[1].line, 4);
    EXPECT_TRUE(marks[1].error);
    EXPECT_EQ(marks[1].messages, (std::vector<std::string>{"W1", "E1"}));
}

TEST(CheckMarks, TheStatementOfALine) {
    struct Case {
        const char* line;
        int start, length;
    };
    for (const Case& c : {Case{"20 GOTO 500", 3, 8}, Case{"  20   GOTO 500  ", 7, 8}, Case{"GOTO", 0, 4},
                          Case{"120", 0, 3}, Case{"   ", 0, 0}, Case{"", 0, 0}}) {
        ColumnSpan span = StatementSpan(c.line);
        EXPECT_EQ(span.start, c.start) << c.line;
        EXPECT_EQ(span.length, c.length) << c.line;
    }
}

TEST(CheckMarks, F8AndShiftF8Wrap) {
    const std::vector<int> lines = {2, 5, 9};
    struct Case {
        int from;
        bool forward;
        int to;
    };
    for (const Case& c : {Case{0, true, 2}, Case{2, true, 5}, Case{9, true, 2}, Case{12, true, 2}, Case{5, false, 2},
                          Case{2, false, 9}, Case{0, false, 9}}) {
        EXPECT_EQ(NextMarkedLine(lines, c.from, c.forward), c.to) << c.from << " " << c.forward;
    }
    EXPECT_EQ(NextMarkedLine({}, 3, true), std::nullopt);
}

}  // namespace
