// The pure parts of the desktop layer: twips, centring, key strings, cp1252, dialog filters.
#include "common/gui/common_dialogs.h"
#include "common/gui/dialog_centring.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/gui/window_hand_off.h"

#include <gtest/gtest.h>

TEST(Twips, FifteenToThePixelAt96DpiScaledByTheLogicalResolution) {
    EXPECT_EQ(TwipsToPixels(6795, 96), 453);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(1440, 144), 144);
    EXPECT_EQ(PixelsToTwips(100, 96), 1500);
    EXPECT_EQ(PixelsToTwips(144, 144), 1440);
    EXPECT_EQ(TwipsRect(720, 1040, 5175, 315, 96), QRect(48, 69, 345, 21));
}

TEST(DialogCentring, CentredOverTheMainWindow) {
    EXPECT_EQ(CentredTopLeft(QRect(100, 50, 400, 300), QSize(200, 100)), QPoint(200, 150));
    // A dialog larger than the window stands above and left of it.
    EXPECT_EQ(CentredTopLeft(QRect(100, 50, 100, 100), QSize(201, 300)), QPoint(50, -50));
}

TEST(KeyStrings, ModifiersAndNamedKeys) {
    struct Case {
        const char* keys;
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
    };
    const Case cases[] = {
        {"+^%{F12}", Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, Qt::Key_F12},
        {"+%I", Qt::ShiftModifier | Qt::AltModifier, Qt::Key_I},
        {"%i", Qt::AltModifier, Qt::Key_I},
        {"{enter}", Qt::NoModifier, Qt::Key_Return},
    };
    for (const Case& c : cases) {
        std::optional<QKeyCombination> parsed = ParseKeyString(c.keys);
        ASSERT_TRUE(parsed) << c.keys;
        EXPECT_EQ(parsed->keyboardModifiers(), c.modifiers) << c.keys;
        EXPECT_EQ(parsed->key(), c.key) << c.keys;
    }
    for (const char* wrong : {"", "+^%", "{F13}", "+^%{F12", "ab", "+{}"}) EXPECT_FALSE(ParseKeyString(wrong)) << wrong;
}

TEST(Cp1252, HighControlsAreTheCodePagesCharacters) {
    EXPECT_EQ(FromCp1252("g\xE9n\xE9ration \x80 \x9C"), QString::fromUtf8("génération € œ"));
    EXPECT_EQ(ToCp1252(QString::fromUtf8("génération € œ")), "g\xE9n\xE9ration \x80 \x9C");
    EXPECT_EQ(ToCp1252(QString::fromUtf8("→")), "?");
    EXPECT_EQ(ToCp1252(FromCp1252("\x81\x8D")), "\x81\x8D");
}

TEST(FileDialogFilters, PairsBecomeNameFiltersAndProgramsHaveNoExtension) {
    bool executables = false;
    EXPECT_EQ(NameFiltersOf("EXE (*.exe)|*.exe", &executables), QStringList{"EXE (*)"});
    EXPECT_TRUE(executables);
    EXPECT_EQ(NameFiltersOf("Basic (*.bas)|*.bas|All (*.*)|*.*", &executables),
              (QStringList{"Basic (*.bas)", "All (*.*)"}));
    EXPECT_FALSE(executables);
}
