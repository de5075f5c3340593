#include "tests/editor/core/unusual_preferences.h"

#include <gtest/gtest.h>

EditorPreferences UnusualPreferences(const std::string& workFolder) {
    EditorPreferences written;
    written.languageCode = "EN";
    written.currentDirectory = workFolder;
    written.top = 100;
    written.left = 200;
    written.height = 6000;
    written.width = 9000;
    written.toolbarShown = written.explorerShown = written.explorerRight = true;
    written.compilerButtonShown = written.emulatorButtonShown = written.autoCompile = true;
    written.checkWhileTyping = false;
    written.startNumber = 1000;
    written.increment = 5;
    written.font = {"DejaVu Sans Mono", 12, "Oui", "Non"};
    written.colours = {1, 2, 3, 4, 5, 6};
    return written;
}

void ExpectUnusualPreferences(const EditorPreferences& read, const std::string& workFolder) {
    EXPECT_EQ(read.languageCode, "EN");
    EXPECT_EQ(read.currentDirectory, workFolder);
    EXPECT_EQ(read.top, 100);
    EXPECT_EQ(read.left, 200);
    EXPECT_EQ(read.height, 6000);
    EXPECT_EQ(read.width, 9000);
    EXPECT_TRUE(read.toolbarShown && read.explorerShown && read.explorerRight && read.compilerButtonShown &&
                read.emulatorButtonShown && read.autoCompile);
    EXPECT_FALSE(read.checkWhileTyping);
    EXPECT_EQ(read.startNumber, 1000);
    EXPECT_EQ(read.increment, 5);
    EXPECT_EQ(read.font.name, "DejaVu Sans Mono");
    EXPECT_EQ(read.font.size, 12);
    EXPECT_EQ(read.font.bold, "Oui");
    EXPECT_EQ(read.colours, (SyntaxColours{1, 2, 3, 4, 5, 6}));
}
