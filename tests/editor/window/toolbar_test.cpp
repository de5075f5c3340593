// The toolbar's buttons: a picture each and a tooltip in the window's language.
#include "common/gui/text_encoding.h"
#include "common/phrase_table.h"
#include "tests/editor/window/editeur_fixture.h"

#include <QPushButton>
#include <set>

namespace {

class Toolbar : public EditeurWindow {};

TEST_F(Toolbar, EveryButtonHasAPictureAndTheTooltipOfItsLanguage) {
    for (const char* code : {"FR", "EN"}) {
        SCOPED_TRACE(code);
        Set("Langue", code);
        Open();
        PhraseTable phrases;
        ASSERT_TRUE(phrases.LoadFile((folders.program / (std::string("Velmor") + code + ".lan")).string()));
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < 10; ++i) buttons.push_back(window->button(i));
        buttons.push_back(window->helpButton());
        std::vector<Editeur::ToolTip> tips = window->ToolTips();
        ASSERT_EQ(tips.size(), buttons.size());
        std::set<QString> seen;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            QPushButton* button = buttons[i];
            std::string name = button->objectName().toStdString();
            EXPECT_EQ(tips[i].control, button) << name;
            EXPECT_FALSE(button->icon().isNull()) << name;
            EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull()) << name;
            EXPECT_FALSE(button->toolTip().trimmed().isEmpty()) << name;
            EXPECT_EQ(button->toolTip(), FromCp1252(phrases.Phrase(tips[i].phrase))) << name;
            // Each button says what it alone does.
            EXPECT_TRUE(seen.insert(button->toolTip()).second) << name;
        }
        window.reset();
    }
}

TEST_F(Toolbar, TheTooltipsFollowALanguageSwitch) {
    Set("Langue", "FR");
    Open();
    QString french = window->button(3)->toolTip();
    Set("Langue", "EN");
    window->ReloadPreferences();
    EXPECT_NE(window->button(3)->toolTip(), french);
    EXPECT_TRUE(window->button(3)->toolTip().contains("Print")) << window->button(3)->toolTip().toStdString();
}

}  // namespace
