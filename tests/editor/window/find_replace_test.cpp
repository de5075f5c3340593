// Find, Find next and Replace through their dialogs and the confirmation panel, with real keys
// and clicks.
#include "editor/window/editor_text.h"
#include "editor/window/texte1.h"
#include "tests/editor/window/editeur_fixture.h"

#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class FindAndReplace : public EditeurWindow {
protected:
    void Load(const std::string& program) {
        Open();
        window->LoadDocument(Source("F.bas", program).string());
        window->text()->setFocus();
    }
    // Shows the dialog, keeps the preset of its search field and types `wanted` over it: the
    // field is tabbed into, which selects its text whole.
    QLineEdit* TypeSearchText(QDialog& dialog, const QString& wanted) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        auto* field = dialog.findChild<QLineEdit*>("Texte1");
        preset = field->text();
        dialog.findChild<QPushButton*>("cde_annul")->setFocus();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, wanted);
        if (wanted.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
        typed = field->text();
        return field;
    }
    // The next find dialog: the text typed over its field, then Enter.
    void FindAnswer(const QString& wanted) {
        modal.steps.push_back([=, this](QDialog& dialog) {
            QTest::keyClick(TypeSearchText(dialog, wanted), Qt::Key_Return);
        });
    }
    // The next replace dialog: both fields typed, the case box, then `button` clicked (or Enter).
    void ReplaceAnswer(const QString& wanted, const QString& with, bool matchCase, const char* button) {
        modal.steps.push_back([=, this](QDialog& dialog) {
            QTest::keyClick(TypeSearchText(dialog, wanted), Qt::Key_Tab);
            QTest::keyClicks(dialog.findChild<QLineEdit*>("Texte2"), with);
            if (matchCase) QTest::keyClick(dialog.findChild<QCheckBox*>("Coche1"), Qt::Key_Space);
            if (button)
                QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
            else
                QTest::keyClick(dialog.findChild<QLineEdit*>("Texte2"), Qt::Key_Return);
        });
    }
    QString Selected() const { return window->text()->textCursor().selectedText(); }
    int SelectionStart() const { return window->text()->textCursor().selectionStart(); }
    QWidget* Panel() const { return Control("Image1"); }
    void Press(const char* button) { QTest::mouseClick(Panel()->findChild<QPushButton*>(button), Qt::LeftButton); }
    QString Phrase(int index) const { return FromCp1252(window->phrases().Phrase(index)); }
    QStringList Messages() const {
        QStringList texts;
        for (const auto& shown : boxes.shown) texts << shown.text;
        return texts;
    }
    void Select(int start, int length) {
        QTextCursor cursor = window->text()->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        window->text()->setTextCursor(cursor);
    }

    QString preset, typed;
};

TEST_F(FindAndReplace, FindIgnoresCaseAndF3WrapsAfterTheLastOccurrence) {
    Load("10 PRINT A\r\n20 PRINT B\r\n30 END");
    Select(3, 5);
    FindAnswer("print");
    Key(Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(modal.opened, std::vector<QString>{"EDrech"});
    EXPECT_EQ(preset, "PRINT") << "the field starts with the selection";
    EXPECT_EQ(typed, "print");
    EXPECT_EQ(Selected(), "PRINT");
    EXPECT_EQ(SelectionStart(), 3);
    Key(Qt::Key_F3);
    EXPECT_EQ(SelectionStart(), 14);
    Key(Qt::Key_F3);
    EXPECT_EQ(Messages(), QStringList{Phrase(38)});
    EXPECT_EQ(boxes.shown[0].title, "Velmora");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);
    Key(Qt::Key_F3);
    EXPECT_EQ(SelectionStart(), 3) << "after a failed search F3 starts from the top";
}

TEST_F(FindAndReplace, NothingFoundAndAnEmptyTextToFindSayNotFound) {
    Load("10 PRINT A");
    for (const char* wanted : {"GOTO", ""}) {
        boxes.shown.clear();
        FindAnswer(wanted);
        QTest::mouseClick(window->button(7), Qt::LeftButton);
        EXPECT_EQ(Messages(), QStringList{Phrase(37)}) << wanted;
        boxes.shown.clear();
        ReplaceAnswer(wanted, "X", false, "cde_tout");
        Key(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(Messages(), QStringList{Phrase(37)}) << wanted;
        boxes.shown.clear();
        ReplaceAnswer(wanted, "X", false, nullptr);
        Key(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(Messages(), QStringList{Phrase(37)}) << wanted;
        EXPECT_TRUE(Panel()->isHidden());
    }
    EXPECT_EQ(Text(), "10 PRINT A");
}

TEST_F(FindAndReplace, ReplaceAllIsOneEditAndOneUndoStep) {
    struct Case {
        const char* program;
        const char* wanted;
        const char* with;
        bool matchCase;
        const char* after;
        const char* message;  // phrase 37 or 39
    };
    const Case cases[] = {
        {"A A", "A", "AA", false, "AA AA", "39"},
        {"10 PRINT \"abc\"\r\n20 PRINT \"ABC\"", "ABC", "D", true, "10 PRINT \"abc\"\n20 PRINT \"D\"", "39"},
        {"10 PRINT \"abc\"\r\n20 PRINT \"ABC\"", "ABC", "D", false, "10 PRINT \"D\"\n20 PRINT \"D\"", "39"},
        {"10 PRINT \"abc\"", "ABC", "X", true, "10 PRINT \"abc\"", "37"},
    };
    for (const Case& c : cases) {
        Load(c.program);
        boxes.shown.clear();
        ReplaceAnswer(c.wanted, c.with, c.matchCase, "cde_tout");
        Key(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(Text(), c.after) << c.program;
        EXPECT_EQ(Messages(), QStringList{Phrase(std::atoi(c.message))}) << c.program;
        EXPECT_EQ(QApplication::clipboard()->text(), c.with) << "the clipboard holds the replacement";
        if (std::string(c.message) == "37") continue;
        EXPECT_TRUE(window->document().modified);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text(), QString(c.program).replace("\r\n", "\n")) << c.program;
    }
}

TEST_F(FindAndReplace, UndoAndRedoOfAReplaceAllShowTheTextInItsColours) {
    Load("10 PRINT 1\r\n20 GOTO 10\r\n");
    ColouredText loaded = Coloured();
    ASSERT_EQ(loaded.classes[1].substr(3, 4), "2222");
    ReplaceAnswer("1", "7", false, "cde_tout");
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(Text(), "70 PRINT 7\n20 GOTO 70\n");
    window->editorText().Recolour();
    ExpectUndoAndRedoInColours(loaded, Coloured());
}

TEST_F(FindAndReplace, ConfirmationYesNoAndCancel) {
    Load("10 A\r\n20 A\r\n30 A\r\n40 A");
    ReplaceAnswer("A", "BB", false, nullptr);  // Enter is Replace with confirmation
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(Panel()->isHidden());
    EXPECT_EQ(SelectionStart(), 3);
    Press("Cde_Non");
    EXPECT_EQ(SelectionStart(), 8);
    EXPECT_EQ(Text(), "10 A\n20 A\n30 A\n40 A");
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 BB\n30 A\n40 A");
    EXPECT_EQ(SelectionStart(), 14) << "the next occurrence after the inserted text";
    EXPECT_FALSE(Panel()->isHidden());

    // The window stays usable: text copied meanwhile is what Yes inserts.
    QApplication::clipboard()->setText("Z");
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 BB\n30 Z\n40 A");
    Press("Cde_Annul");
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_TRUE(boxes.shown.empty()) << "Cancel ends without a message";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "10 A\n20 BB\n30 A\n40 A") << "each Yes is an undo step";

    // To the end: the final message says that the replacement is finished.
    ReplaceAnswer("A", "C", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    Press("Cde_Oui");
    Press("Cde_Oui");
    EXPECT_FALSE(Panel()->isHidden());
    QApplication::clipboard()->clear();
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 C\n20 BB\n30 C\n40 C") << "without text on the clipboard Yes inserts the replacement";
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(Messages(), QStringList{Phrase(39)});
}

TEST_F(FindAndReplace, YesAfterTheSelectionMovedReplacesNothingAndSearchesFromTheSelection) {
    Load("10 A\r\n20 A\r\n30 A");
    ReplaceAnswer("A", "B", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(SelectionStart(), 3);
    Select(6, 2);  // "20": the user moved the selection
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 A\n30 A");
    EXPECT_EQ(SelectionStart(), 8);
    EXPECT_EQ(Selected(), "A");
    // Typed over the occurrence: Yes finds the next one and replaces nothing.
    Type("Q");
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 Q\n30 A");
    EXPECT_EQ(SelectionStart(), 13);
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 Q\n30 B");
}

TEST_F(FindAndReplace, NewOrAnotherFindEndsARunningReplacement) {
    Load("10 A\r\n20 A");
    ReplaceAnswer("A", "B", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(Panel()->isHidden());
    FindAnswer("20");
    Key(Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(Panel()->isHidden());
    Press("Cde_Oui");
    EXPECT_EQ(Text(), "10 A\n20 A") << "a Yes after the end does nothing";

    ReplaceAnswer("A", "B", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(Panel()->isHidden());
    // The right press that opens the renumbering (cancelled here) ends it too.
    QTest::mousePress(window->text()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(modal.opened.back(), "EDrenum");
    EXPECT_TRUE(Panel()->isHidden());

    ReplaceAnswer("A", "B", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    ASSERT_FALSE(Panel()->isHidden());
    boxes.answers.push_back(MessageAnswer::No);
    window->New();
    EXPECT_TRUE(Panel()->isHidden());
}

TEST_F(FindAndReplace, ThePanelLandsWhereItIsDroppedOverTheText) {
    Load("10 A\r\n20 A");
    ReplaceAnswer("A", "B", false, "cde_verif");
    Key(Qt::Key_H, Qt::ControlModifier);
    QWidget* panel = Panel();
    QWidget* strip = panel->findChild<QWidget*>("SSPanel2");
    ASSERT_NE(strip, nullptr);
    QWidget* text = window->text();
    QPoint press(10, 5);
    QPoint dropInText(40, 30);
    QTest::mousePress(strip, Qt::LeftButton, {}, press);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, strip->mapFromGlobal(text->mapToGlobal(dropInText)));
    QPoint expected = panel->parentWidget()->mapFromGlobal(text->mapToGlobal(dropInText)) - strip->mapTo(panel, press);
    EXPECT_EQ(panel->pos(), expected);
    EXPECT_FALSE(panel->isHidden());

    // Dropped near the text's bottom right corner it stays inside the window.
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 1));
    QPoint corner(text->width() - 1, text->height() - 1);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromGlobal(text->mapToGlobal(corner)));
    QWidget* parent = panel->parentWidget();
    EXPECT_LE(panel->geometry().right(), parent->rect().right());
    EXPECT_LE(panel->geometry().bottom(), parent->rect().bottom());

    // A drop outside the text moves nothing.
    QPoint before = panel->pos();
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, panel->mapFromGlobal(window->toolbar()->mapToGlobal(QPoint(-5000, -5000))));
    EXPECT_EQ(panel->pos(), before);
    Press("Cde_Non");
    EXPECT_EQ(SelectionStart(), 8);
}

TEST_F(FindAndReplace, ReplacementsAreTheProgramsOwnEditsAndRunNoAssistant) {
    // A text-change pipeline run for a replacement at a line start would number the line and
    // open the keyword list for a "?".
    for (const char* button : {"cde_verif", "cde_tout"}) {
        Load("10 A\r\nB\r\nB");
        ReplaceAnswer("B", "?", false, button);
        Key(Qt::Key_H, Qt::ControlModifier);
        if (std::string(button) == "cde_verif") {
            QApplication::clipboard()->setText("?");
            Press("Cde_Oui");
            Press("Cde_Oui");
        }
        EXPECT_EQ(Text(), "10 A\n?\n?") << button;
        EXPECT_FALSE(window->keywordList()->isVisible()) << button;
        EXPECT_TRUE(Panel()->isHidden());
    }
}

TEST_F(FindAndReplace, BothDialogsStandNearTheEditorsRightEdgeAndEscapeCancels) {
    Load("10 A");
    for (const char* name : {"EDrech", "EDrempl"}) {
        QRect placed, editor = window->frameGeometry();
        QString caption;
        modal.steps.push_back([&](QDialog& dialog) {
            dialog.show();
            placed = dialog.frameGeometry();
            caption = dialog.windowTitle();
            QApplication::setActiveWindow(&dialog);
            QTest::keyClicks(dialog.findChild<QLineEdit*>("Texte1"), "A");
            QTest::keyClick(dialog.findChild<QLineEdit*>("Texte1"), Qt::Key_Escape);
            EXPECT_FALSE(dialog.isVisible());
        });
        boxes.shown.clear();
        if (std::string(name) == "EDrech")
            Key(Qt::Key_F, Qt::ControlModifier);
        else
            Key(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(modal.opened.back(), name);
        double dpi = LogicalDpi(window.get());
        EXPECT_EQ(placed.top(), editor.top() + TwipsToPixels(1000, dpi)) << name;
        EXPECT_EQ(placed.right() + 1, editor.right() + 1 - TwipsToPixels(400, dpi)) << name;
        EXPECT_TRUE(boxes.shown.empty()) << name << ": Escape is Cancel, no search";
        EXPECT_EQ(caption, std::string(name) == "EDrech" ? "Rechercher..." : "Remplacer...")
            << "the menu phrase as a caption loses its \"&\"";
        EXPECT_TRUE(Panel()->isHidden());
    }
}

}  // namespace
