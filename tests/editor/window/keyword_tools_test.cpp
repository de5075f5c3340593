// The keyword list, the help button and the keyword help window, driven by real keys and clicks.
#include "editor/core/keyword_help.h"
#include "editor/window/texte1.h"
#include "tests/editor/window/editeur_fixture.h"

#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class KeywordTools : public EditeurWindow {
protected:
    QListWidget* List() const { return window->keywordList(); }
    void ClickKeyword(const QString& keyword) {
        QList<QListWidgetItem*> items = List()->findItems(keyword, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualItemRect(items[0]).center());
    }
    void Select(int start, int length) {
        QTextCursor cursor = window->text()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        window->text()->setTextCursor(cursor);
    }
    QWidget* Help() const { return window->findChild<QWidget*>("EDhelp"); }
    QString HelpLabel(const char* name) const { return Help()->findChild<QLabel*>(name)->text(); }
};

TEST_F(KeywordTools, TheListHoldsTheStatementKeywordsInTheirOrderAndOpensAtTheQuestionMark) {
    Open();
    ASSERT_EQ(List()->count(), 27);
    EXPECT_EQ(List()->item(0)->text(), "CALL");
    EXPECT_EQ(List()->item(11)->text(), "INKEY");
    EXPECT_EQ(List()->item(26)->text(), "WHILE");
    EXPECT_FALSE(List()->isVisible());
    Type("?");
    EXPECT_EQ(Text(), "100 ?");
    ASSERT_TRUE(List()->isVisible());
    EXPECT_TRUE(List()->hasFocus());
    EXPECT_EQ(List()->currentRow(), -1) << "taking the focus chooses nothing";
    double dpi = LogicalDpi(window.get());
    EXPECT_EQ(List()->x(), TwipsToPixels(1500, dpi));
    EXPECT_EQ(List()->y(), TwipsToPixels(720, dpi));

    // With the explorer bar shown the list stands further right.
    Key(Qt::Key_Escape);
    Key(Qt::Key_P, Qt::ShiftModifier | Qt::AltModifier);
    Type("\n?");
    ASSERT_TRUE(List()->isVisible());
    EXPECT_EQ(List()->x(), TwipsToPixels(3500, dpi));
}

TEST_F(KeywordTools, AClickChoosesTheKeyword) {
    struct Case {
        const char* keyword;
        const char* text;
        int selectionStart, selectionLength;
    };
    const Case cases[] = {
        {"PRINT", "100 PRINT ", 10, 0},
        {"INKEY", "100 Var = INKEY ", 4, 3},
        {"INKEY$", "100 Var = INKEY$ ", 4, 3},
    };
    for (const Case& c : cases) {
        Open();
        Type("?");
        ClickKeyword(c.keyword);
        EXPECT_EQ(Text(), c.text) << c.keyword;
        EXPECT_FALSE(List()->isVisible());
        EXPECT_TRUE(window->text()->hasFocus());
        QTextCursor cursor = window->text()->textCursor();
        EXPECT_EQ(cursor.selectionStart(), c.selectionStart) << c.keyword;
        EXPECT_EQ(cursor.selectionEnd() - cursor.selectionStart(), c.selectionLength) << c.keyword;
    }
    // The variable name is typed over "Var"; the keyword chosen on a later line.
    Type("K");
    EXPECT_EQ(Text(), "100 K = INKEY$ ");
    Key(Qt::Key_End);
    Type("\n?");
    EXPECT_EQ(Text(), "100 K = INKEY$ \n101 ?");
    QTest::keyClick(List(), Qt::Key_Down);  // the keyboard chooses as well: the first keyword
    EXPECT_EQ(Text(), "100 K = INKEY$ \n101 CALL ");
}

TEST_F(KeywordTools, EscapeRemovesOnlyTheQuestionMark) {
    Open();
    Type("X\n?");
    ASSERT_TRUE(List()->isVisible());
    QTest::keyClick(List(), Qt::Key_Escape);
    EXPECT_EQ(Text(), "100 X\n101 ");
    EXPECT_FALSE(List()->isVisible());
    EXPECT_TRUE(window->text()->hasFocus());
    EXPECT_EQ(window->text()->textCursor().position(), 10);
}

TEST_F(KeywordTools, FocusLostToAnotherControlRemovesTheQuestionMarkButNotToAnotherWindow) {
    Open();
    Type("?");
    QWidget other;
    other.setObjectName("another window");
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(Text(), "100 ?") << "a window switch is not the list losing the focus";
    EXPECT_TRUE(List()->isVisible());
    other.close();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(WaitUntil([&] { return List()->hasFocus(); }));

    // A click into the text takes the "?" away.
    QTest::mouseClick(window->text()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Text(), "100 ");
    EXPECT_FALSE(List()->isVisible());
}

TEST_F(KeywordTools, TheHelpButtonFollowsTheSelection) {
    Open();
    Type("PRINT PRIN\n");
    QPushButton* button = window->helpButton();
    EXPECT_TRUE(button->isHidden());
    struct Case {
        int start, length;
        bool shown;
    };
    // Text is "100 PRINT PRIN\n": PRINT, " PRINT " (trimmed), PRIN, a line number.
    const Case cases[] = {{4, 5, true}, {3, 7, true}, {10, 4, false}, {0, 3, false}, {4, 0, false}};
    for (const Case& c : cases) {
        Select(c.start, c.length);
        EXPECT_EQ(!button->isHidden(), c.shown) << c.start << "+" << c.length;
        EXPECT_EQ(button->isEnabled(), c.shown) << c.start << "+" << c.length;
    }
}

TEST_F(KeywordTools, AFileLoadedHidesTheHelpButton) {
    Open();
    Type("PRINT 1\n");
    Select(4, 5);
    ASSERT_FALSE(window->helpButton()->isHidden());
    window->document().modified = false;
    ASSERT_TRUE(window->LoadDocument(Source("LOADED.bas", "10 PRINT 2\r\n").string()));
    EXPECT_TRUE(window->helpButton()->isHidden());
    EXPECT_FALSE(window->helpButton()->isEnabled());
}

TEST_F(KeywordTools, TheHelpButtonShowsTheHelpInBothLanguages) {
    struct Case {
        const char* code;
        const char* caption;
        const char* label;
        const char* noSelectionTitle;
    };
    const Case cases[] = {{"FR", "Aide", "Syntaxe :", "Aide Basic"}, {"EN", "Help", "Syntax :", "Basic Help"}};
    for (const Case& c : cases) {
        Set("Langue", c.code);
        Open();
        Key(Qt::Key_B, Qt::ShiftModifier | Qt::AltModifier);  // the toolbar, with the help button
        Type("PRINT X");
        Select(4, 5);
        QTest::mouseClick(window->helpButton(), Qt::LeftButton);
        ASSERT_NE(Help(), nullptr) << c.code;
        EXPECT_TRUE(Help()->isVisible());
        EXPECT_EQ(Help()->windowTitle(), c.caption);
        EXPECT_EQ(HelpLabel("Label1"), c.label);
        std::optional<KeywordHelp> expected = ReadKeywordHelp(folders.program.string(), c.code, "PRINT");
        ASSERT_TRUE(expected && expected->HasHelp());
        EXPECT_EQ(HelpLabel("HlpTitre") + "\r\n", FromCp1252(expected->title));
        EXPECT_TRUE(HelpLabel("HlpTxt").startsWith(FromCp1252(expected->body).section("\r\n", 0, 0)));
        double dpi = LogicalDpi(window.get());
        EXPECT_EQ(Help()->height(), Help()->findChild<QLabel*>("HlpTxt")->height() + TwipsToPixels(1500, dpi));

        // Escape closes it; with nothing selected the button tells what to do.
        QTest::keyClick(Help(), Qt::Key_Escape);
        EXPECT_TRUE(WaitUntil([&] { return Help() == nullptr; }));
        Select(0, 0);
        window->helpButton()->show();
        window->helpButton()->setEnabled(true);
        QTest::mouseClick(window->helpButton(), Qt::LeftButton);
        ASSERT_NE(Help(), nullptr);
        EXPECT_EQ(HelpLabel("HlpTitre"), c.noSelectionTitle);
        EXPECT_TRUE(Help()->findChild<QLabel*>("Label1")->isHidden());
        QTest::keyClick(Help(), Qt::Key_Return);
        EXPECT_TRUE(WaitUntil([&] { return Help() == nullptr; }));
    }
}

TEST_F(KeywordTools, AQuestionMarkOverASelectionLooksTheWordUp) {
    Open();
    Type("X INKEY$ Q");
    Select(6, 6);  // "INKEY$", an alias of INKEY
    Type("?");
    EXPECT_EQ(Text(), "100 X INKEY$ Q") << "the ? is discarded";
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(HelpLabel("HlpTitre").startsWith("INKEY"));
    // A word without help empties the open window's body and leaves it open.
    Select(13, 1);
    Type("?");
    ASSERT_NE(Help(), nullptr);
    EXPECT_TRUE(Help()->isVisible());
    EXPECT_EQ(HelpLabel("HlpTxt"), "");
}

}  // namespace
