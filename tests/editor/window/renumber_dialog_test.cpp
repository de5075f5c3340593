// The renumbering dialog opened by the right press in the text, driven by real keys.
#include "editor/window/texte1.h"
#include "tests/editor/window/editeur_fixture.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

class Renumbering : public EditeurWindow {
protected:
    void RightPress() { QTest::mousePress(window->text()->viewport(), Qt::RightButton, {}, QPoint(5, 5)); }

    // The next dialog gets the start and the increment typed over its fields, then the keys.
    void Answer(const QString& start, const QString& increment, Qt::Key last = Qt::Key_Return) {
        modal.steps.push_back([=, this](QDialog& dialog) {
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto* text1 = dialog.findChild<QLineEdit*>("Text1");
            auto* text2 = dialog.findChild<QLineEdit*>("Text2");
            shownFields = {text1->text(), text2->text()};
            text1->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(text1->selectedText(), text1->text()) << "selected whole on focus";
            QTest::keyClicks(text1, start);
            QTest::keyClick(text1, Qt::Key_Tab);
            EXPECT_TRUE(text2->hasFocus());
            EXPECT_EQ(text2->selectedText(), text2->text());
            QTest::keyClicks(text2, increment);
            QTest::keyClick(text2, last);
            stillOpen = dialog.isVisible();
            if (stillOpen) QTest::keyClick(text2, Qt::Key_Escape);
        });
    }

    std::pair<QString, QString> shownFields;
    bool stillOpen = false;
};

TEST_F(Renumbering, TheExampleProgramGetsNewNumbersAndTargetsAsOneUndoStep) {
    Open();
    window->LoadDocument(Source("JUMPS.bas", "5 GOTO 7\r\n7 PRINT\r\n9 GOSUB 5\r\n").string());
    Answer("100", "10");
    RightPress();
    ASSERT_EQ(modal.opened, std::vector<QString>{"EDrenum"});
    EXPECT_EQ(shownFields, std::make_pair(QString("100"), QString("10")));
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(Text(), "100 GOTO 110\n110 PRINT\n120 GOSUB 100\n");
    EXPECT_TRUE(window->document().modified);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "5 GOTO 7\n7 PRINT\n9 GOSUB 5\n");

    // The values entered are kept, shown next time and stored at exit.
    Answer("1000", "5");
    RightPress();
    EXPECT_EQ(Text(), "1000 GOTO 1005\n1005 PRINT\n1010 GOSUB 1000\n");
    Answer("", "", Qt::Key_Escape);
    RightPress();
    EXPECT_EQ(shownFields, std::make_pair(QString("1000"), QString("5")));
    boxes.answers.push_back(MessageAnswer::No);
    ASSERT_TRUE(Close());
    EXPECT_EQ(Stored("NumDepart"), "1000");
    EXPECT_EQ(Stored("NumIncrement"), "5");
}

TEST_F(Renumbering, UndoAndRedoOfARenumberingShowTheTextInItsColours) {
    Open();
    window->LoadDocument(Source("JUMPS.bas", "5 GOTO 7\r\n7 PRINT\r\n").string());
    ColouredText loaded = Coloured();
    ASSERT_EQ(loaded.classes[0].substr(2, 4), "2222");
    Answer("100", "10");
    RightPress();
    ASSERT_EQ(Text(), "100 GOTO 110\n110 PRINT\n");
    ExpectUndoAndRedoInColours(loaded, Coloured());
}

TEST_F(Renumbering, CancelAndEscapeChangeNothing) {
    Open();
    window->LoadDocument(Source("A.bas", "5 GOTO 7\r\n7 PRINT").string());
    modal.steps.push_back([](QDialog& dialog) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>("Cde_Annul"), Qt::LeftButton);
    });
    RightPress();
    Answer("300", "7", Qt::Key_Escape);
    RightPress();
    EXPECT_EQ(modal.opened.size(), 2u);
    EXPECT_EQ(Text(), "5 GOTO 7\n7 PRINT");
    EXPECT_FALSE(window->document().modified);
    EXPECT_EQ(window->preferences().startNumber, 100);
}

TEST_F(Renumbering, ARefusalShowsWhyAndLeavesTheDialogOpen) {
    struct Case {
        const char* program;
        const char* start;
        const char* increment;
        int phrase;
    };
    const Case cases[] = {
        {"5 GOTO 7\r\n7 PRINT", "100", "0", 64},
        {"5 GOTO 7\r\n7 PRINT", "x", "10", 65},
        {"5 GOTO 7\r\n7 PRINT", "32767", "10", 66},
        {"5 GOTO 8\r\n7 PRINT", "100", "10", 67},
    };
    for (const Case& c : cases) {
        Open();
        window->LoadDocument(Source("R.bas", c.program).string());
        boxes.shown.clear();
        Answer(c.start, c.increment);
        RightPress();
        EXPECT_TRUE(stillOpen) << c.start << " " << c.increment;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Velmora");
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromLatin1(window->phrases().Phrase(c.phrase).c_str()).left(20)))
            << boxes.shown[0].text.toStdString();
        EXPECT_EQ(Text(), QString(c.program).replace("\r\n", "\n"));
        EXPECT_FALSE(window->document().modified);
    }
    EXPECT_TRUE(boxes.shown[0].text.endsWith("5 GOTO 8")) << "the line of the missing target is named";
}

// Renumbering a sample through the dialog, saving it and compiling both with korvixc gives the
// same calculator program.
TEST_F(Renumbering, ARenumberedSampleCompilesToTheSameProgram) {
    fs::path samples = fs::path(PROJECT_DIR) / "examples";
    fs::path korvixc = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "korvixc";
    ASSERT_TRUE(fs::exists(korvixc));
    for (const char* name : {"GUESS", "KEYMENU", "UPDOWN"}) {
        fs::path original = Source(std::string(name) + ".bas", ReadBytes(samples / (std::string(name) + ".bas")));
        Open();
        window->LoadDocument(original.string());
        Answer("500", "7");
        RightPress();
        ASSERT_NE(Text(), QString::fromStdString(ReadBytes(original)).replace("\r\n", "\n"));
        fs::path renumbered = folders.work / "renumbered" / (std::string(name) + ".bas");
        fs::create_directories(renumbered.parent_path());
        dialogs.Choose(Q(renumbered));
        ASSERT_TRUE(window->SaveDocument());
        for (const fs::path& source : {original, renumbered}) {
            std::string command = korvixc.string() + " --temp " + folders.temp.string() + " " + source.string() + " > /dev/null";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        fs::path program = fs::path(original).replace_extension(".t58");
        std::string before = ReadBytes(program);
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(ReadBytes(fs::path(renumbered).replace_extension(".t58")), before) << name;
    }
}

}  // namespace
