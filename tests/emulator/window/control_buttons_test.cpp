// The run and tape buttons of the window: a picture each and a tooltip in both languages.
#include "common/gui/testing/scripted_services.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "emulator/window/orvane_window.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <set>

namespace orvane {
namespace {

constexpr const char* kButtons[] = {"Run",        "Stop",        "Step",     "Reset",
                                    "KeyInSheet", "SaveProgram", "CopyTape", "SaveTape"};

TEST(OrvaneControlButtons, EachHasAPictureAndATooltipInBothLanguages) {
    std::set<QString> english;
    for (const char* code : {"EN", "FR"}) {
        SCOPED_TRACE(code);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        OrvaneSetup setup;
        setup.services = {&boxes, &dialogs};
        ASSERT_TRUE(setup.phrases.LoadFile(LanguageFilePath(PROGRAM_DIR, kOrvaneLanguagePrefix, code)));
        OrvaneWindow window(setup);
        std::set<QString> seen;
        for (const char* name : kButtons) {
            auto* button = window.findChild<QPushButton*>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_FALSE(button->icon().isNull()) << name;
            EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull()) << name;
            EXPECT_FALSE(button->toolTip().trimmed().isEmpty()) << name;
            EXPECT_TRUE(seen.insert(button->toolTip()).second) << name << " says what another button says";
            if (std::string(code) == "EN")
                english.insert(button->toolTip());
            else
                EXPECT_EQ(english.count(button->toolTip()), 0u) << name << " is not translated";
        }
    }
}

}  // namespace
}  // namespace orvane
