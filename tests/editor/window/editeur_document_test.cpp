// New, open, load, save and the save question, on real files.
#include "common/gui/file_lists.h"
#include "common/platform/atomic_file.h"
#include "editor/window/texte1.h"
#include "tests/common/second_user.h"
#include "tests/editor/window/editeur_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class Document : public EditeurWindow {
protected:
    // A window holding a modified document loaded from a file.
    fs::path ModifiedDocument() {
        fs::path path = Source("A.bas", "10 A = 1\r\n20 GOTO 10");
        Open(path.string());
        window->text()->moveCursor(QTextCursor::End);
        Type("0");
        return path;
    }
};

TEST_F(Document, SaveAsksEveryTimeAndWritesTheTextExactly) {
    fs::path path = Source("A.bas", "10 A = 1\r\n20 GOTO 10");
    Open(path.string());
    EXPECT_EQ(window->TextBytes(), "10 A = 1\r\n20 GOTO 10");
    fs::path target = folders.work / "B.bas";
    dialogs.Choose(Q(target));
    EXPECT_TRUE(window->SaveDocument());
    EXPECT_EQ(ReadBytes(target), "10 A = 1\r\n20 GOTO 10");
    EXPECT_EQ(dialogs.requests.back().fileName, Q(path));
    EXPECT_EQ(window->windowTitle(), "Velmora - B.bas");
    EXPECT_FALSE(window->document().modified);
    EXPECT_EQ(window->document().programPath, (folders.work / "B.t58").string());

    dialogs.Cancel();
    Type("X");
    EXPECT_FALSE(window->SaveDocument());
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_TRUE(window->document().modified);
}

TEST_F(Document, ADoubleClickInTheFileListGivesTheTextTheFocus) {
    Set("Explorerbar", "Oui");
    Source("other.bas", "10 END\r\n");
    Open();
    FileList* files = window->fileList();
    files->setFolder(Q(folders.work));
    int index = -1;
    for (int i = 0; i < files->count(); ++i)
        if (files->entry(i) == "other.bas") index = i;
    ASSERT_GE(index, 0);
    files->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return files->hasFocus(); }));
    QPoint centre = files->visualItemRect(files->item(index)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(Text(), "10 END\n");
    EXPECT_TRUE(window->text()->hasFocus());
}

TEST_F(Document, ANewDocumentIsSavedInTheCurrentFolder) {
    Set("Repert", folders.work.string());
    Open();
    Type("X");
    dialogs.Cancel();
    window->SaveDocument();
    EXPECT_EQ(dialogs.requests.back().fileName, Q(folders.work / "program.bas"));
}

TEST_F(Document, TheSaveQuestionBeforeNewOpenAndTheFileList) {
    enum Command { NewCommand, OpenCommand, DoubleClick };
    struct Case {
        Command command;
        MessageAnswer answer;
        bool saveDialogCancelled;
        bool textKept;
    };
    const Case cases[] = {
        {NewCommand, MessageAnswer::Cancel, false, true},  {NewCommand, MessageAnswer::No, false, false},
        {NewCommand, MessageAnswer::Yes, true, true},      {NewCommand, MessageAnswer::Yes, false, false},
        {OpenCommand, MessageAnswer::Cancel, false, true}, {OpenCommand, MessageAnswer::Yes, true, true},
        {OpenCommand, MessageAnswer::No, false, false},    {DoubleClick, MessageAnswer::Cancel, false, true},
        {DoubleClick, MessageAnswer::Yes, true, true},     {DoubleClick, MessageAnswer::No, false, false},
    };
    for (const Case& c : cases) {
        fs::path path = ModifiedDocument();
        fs::path other = Source("other.bas", "10 END");
        QString before = Text();
        boxes.shown.clear();
        boxes.answers = {c.answer};
        dialogs.answers.clear();
        if (c.answer == MessageAnswer::Yes) {
            if (c.saveDialogCancelled)
                dialogs.Cancel();
            else
                dialogs.Choose(Q(path));
        }
        if (c.command == OpenCommand) dialogs.Choose(Q(other));
        if (c.command == NewCommand) window->New();
        if (c.command == OpenCommand) window->Open();
        if (c.command == DoubleClick) {
            window->fileList()->setFolder(Q(folders.work));
            for (int i = 0; i < window->fileList()->count(); ++i)
                if (window->fileList()->entry(i) == "other.bas") window->fileList()->selectIndex(i);
            emit window->fileList()->entryDoubleClicked();
        }
        ASSERT_EQ(boxes.shown.size(), 1u) << c.command;
        EXPECT_EQ(boxes.shown[0].title, "Velmora");
        EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
        EXPECT_EQ(boxes.shown[0].text,
                  QString::fromUtf8("Le programme a \u00e9t\u00e9 modifi\u00e9. Voulez-vous enregistrer les modifications\u00a0?"));
        EXPECT_EQ(Text() == before, c.textKept) << c.command << " " << static_cast<int>(c.answer);
        if (c.textKept) {
            EXPECT_TRUE(window->document().modified);
        }
        if (c.answer == MessageAnswer::Yes && !c.saveDialogCancelled) {
            EXPECT_EQ(ReadBytes(path), "10 A = 1\r\n20 GOTO 100");
        }
    }
}

TEST_F(Document, AnEmptyPhraseAsksWithTheBuiltInQuestion) {
    WriteBytes(folders.program / "VelmorFR.lan", "&Fichier\r\n");
    ModifiedDocument();
    boxes.answers = {MessageAnswer::Cancel};
    window->New();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(boxes.shown[0].text.isEmpty());
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QString::fromUtf8("modifications\u00a0?")));
}

// French puts a blank before the question mark: a no-break one, so that the mark never stands
// alone on the last line of the box, whatever width the box's text is wrapped to.
TEST_F(Document, TheQuestionMarkOfTheSaveQuestionNeverWrapsAlone) {
    ModifiedDocument();
    boxes.answers = {MessageAnswer::Cancel};
    window->New();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString question = boxes.shown[0].text;
    ASSERT_TRUE(question.endsWith("?"));
    QFontMetricsF metrics(QApplication::font());
    const int widest = static_cast<int>(metrics.horizontalAdvance(question)) + 1;
    for (int width = 20; width <= widest; ++width) {
        QTextLayout layout(question, QApplication::font());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
        layout.endLayout();
        QTextLine last = layout.lineAt(layout.lineCount() - 1);
        EXPECT_NE(question.mid(last.textStart(), last.textLength()).trimmed(), "?") << width;
    }
}

TEST_F(Document, AFailedLoadChangesNothingAndSaysSo) {
    fs::path path = ModifiedDocument();
    QString before = Text();
    dialogs.Choose(Q(folders.work / "missing.bas"));
    boxes.answers = {MessageAnswer::No};
    window->Open();
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(window->document().documentPath, path.string());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].title, "Erreur 2 !");
    EXPECT_EQ(boxes.shown[1].icon, MessageIcon::Exclamation);
}

// A FIFO, a device, a folder or a file beyond 16 MB is refused at once, with its name (and its
// size): the window never waits on a FIFO nor reads a huge file whole.
TEST_F(Document, SpecialAndHugeFilesAreRefusedWithTheirNameAndSize) {
    fs::path path = ModifiedDocument();
    QString before = Text();
    ASSERT_EQ(::mkfifo((folders.work / "fifo.bas").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folders.work / "zero.bas");
    fs::create_directories(folders.work / "folder.bas");
    for (auto [name, size] : {std::pair{"over.bas", (std::uintmax_t{16} << 20) + 1}, {"huge.bas", std::uintmax_t{94} << 20}}) {
        std::ofstream(folders.work / name, std::ios::binary).flush();
        fs::resize_file(folders.work / name, size);
    }
    struct Case {
        const char* name;
        QString part;
    };
    for (const Case& c : {Case{"fifo.bas", "n'est pas un fichier ordinaire"}, Case{"zero.bas", "n'est pas un fichier ordinaire"},
                          Case{"folder.bas", "n'est pas un fichier ordinaire"},
                          Case{"over.bas", QString::fromUtf8("trop grand : l'\u00e9diteur ouvre 16 Mo (16777216 octets) "
                                                             "au plus ; taille du fichier en octets : 16777217")},
                          Case{"huge.bas", "taille du fichier en octets : 98566144"}}) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        EXPECT_FALSE(window->LoadDocument((folders.work / c.name).string()));
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(window->document().documentPath, path.string());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, "Erreur !");
        EXPECT_TRUE(boxes.shown[0].text.contains(c.part)) << boxes.shown[0].text.toStdString();
        EXPECT_TRUE(boxes.shown[0].text.contains(Q(folders.work / c.name))) << boxes.shown[0].text.toStdString();
    }
    Close();

    // From the command line a file that cannot be opened is passed over in silence, as ever; a
    // huge one is still named, with its size.
    boxes.shown.clear();
    boxes.answers = {MessageAnswer::No};
    Open((folders.work / "fifo.bas").string());
    EXPECT_EQ(window->windowTitle(), "Velmora");
    EXPECT_TRUE(boxes.shown.empty());
    Open((folders.work / "huge.bas").string());
    EXPECT_EQ(window->windowTitle(), "Velmora");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("98566144")) << boxes.shown[0].text.toStdString();
}

TEST_F(Document, ACommandLineWithQuotesAndARelativePath) {
    Source("sous dossier/prog.bas", "10 PRINT 1\r\n");
    Open("\"sous dossier/prog.bas\"");
    EXPECT_EQ(window->TextBytes(), "10 PRINT 1\r\n");
    EXPECT_EQ(window->document().documentPath, (folders.work / "sous dossier/prog.bas").string());
    EXPECT_EQ(window->windowTitle(), "Velmora - SOUS DOSSIER/PROG.BAS");
    EXPECT_EQ(window->document().currentDirectory, (folders.work / "sous dossier").string() + "/");
    EXPECT_TRUE(window->actions().M12->isEnabled());

    Open("missing.bas");
    EXPECT_EQ(window->windowTitle(), "Velmora");
    EXPECT_FALSE(window->actions().M12->isEnabled());
}

TEST_F(Document, AFileOpenedFromTheCommandLineClosesWithoutTheSaveQuestion) {
    Source("STARS.bas", "10 rem stars\r\n20 print 1\r\n30 end");
    Open("STARS.bas");
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->document().modified);
    EXPECT_TRUE(Close());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Document, ANonAsciiPathIsKeptAsTheFileSystemsBytes) {
    fs::path path = Source("caf\u00e9/Moyenne \u00e9.bas", "10 A\r\n");
    dialogs.Choose(Q(path));
    Open();
    window->Open();
    EXPECT_EQ(window->document().documentPath, path.string());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Velmora - Moyenne \u00e9.bas"));
    window->text()->moveCursor(QTextCursor::End);
    Type("1");
    dialogs.Choose(Q(path));
    EXPECT_TRUE(window->SaveDocument());
    EXPECT_EQ(ReadBytes(path), "10 A\r\n1");
    EXPECT_EQ(window->document().currentDirectory, (folders.work / "caf\u00e9").string());
}

TEST_F(Document, AProgramBeyond32767CharactersIsOpenedEditedAndSavedWhole) {
    std::string program;
    for (int line = 1; program.size() < 40000; ++line) program += std::to_string(line) + " REM A LINE OF TEXT\r\n";
    fs::path path = Source("BIG.bas", program);
    Open(path.string());
    window->text()->moveCursor(QTextCursor::End);
    Type("9");
    dialogs.Choose(Q(path));
    EXPECT_TRUE(window->SaveDocument());
    EXPECT_EQ(ReadBytes(path), program + "9");
}

// Every byte but the line ends, on lines of their own and inside a quoted text, comes back as it
// was read: the control shows 0xA0 as a no-break space, which must not become a blank.
TEST_F(Document, EveryByteValueIsSavedAsItWasRead) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        if (byte != '\r' && byte != '\n') all += static_cast<char>(byte);
    std::string program = "100 PRINT \"X\xA0Y\"\r\n110 REM " + all + "\r\n";
    for (std::size_t i = 0; i < all.size(); i += 16) program += all.substr(i, 16) + "\r\n";
    program += "\xA0\r\n\r\n\xA0";
    fs::path path = Source("BYTES.bas", program);
    Open(path.string());
    fs::path target = folders.work / "SAVED.bas";
    dialogs.Choose(Q(target));
    ASSERT_TRUE(window->SaveDocument());
    std::string saved = ReadBytes(target);
    ASSERT_EQ(saved.size(), program.size());
    for (std::size_t i = 0; i < program.size(); ++i)
        ASSERT_EQ(static_cast<unsigned char>(saved[i]), static_cast<unsigned char>(program[i])) << "at byte " << i;
    window->SelectAll();
    window->Copy();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QString::fromUtf8("100 PRINT \"X\u00a0Y\"\n")));
}

TEST_F(Document, AFailedSaveSaysSoAndKeepsTheOldFileAndTheDocumentModified) {
    fs::path path = ModifiedDocument();
    std::string old = ReadBytes(path);
    QString caption = window->windowTitle();

    SetReplaceInterruption([](ReplaceStep step, std::size_t) { return step == ReplaceStep::WriteData; });
    dialogs.Choose(Q(path));
    EXPECT_FALSE(window->SaveDocument());
    SetReplaceInterruption({});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(window->document().modified);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Exclamation);

    chmod(path.c_str(), 0444);
    dialogs.Choose(Q(path));
    EXPECT_FALSE(window->SaveDocument());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(boxes.shown.size(), 2u);
    chmod(path.c_str(), 0644);

    fs::create_directories(folders.work / "gone");
    dialogs.Choose(Q(folders.work / "gone/A.bas"));
    fs::remove_all(folders.work / "gone");
    EXPECT_FALSE(window->SaveDocument());
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(window->document().modified);
    EXPECT_EQ(window->document().documentPath, path.string());
    EXPECT_EQ(window->windowTitle(), caption);
}

// In a shared sticky folder another user's link under the chosen name, or along its path, is not
// followed: the save is refused and names the link; the user's own link is followed as ever.
TEST_F(Document, ASaveDoesNotFollowAnotherUsersLinkInASharedFolder) {
    SecondUser other;
    if (!other.available()) GTEST_SKIP() << other.why();
    fs::path victim = Source("private/victim.bas", "precious");
    fs::path shared = folders.work / "shared";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    fs::create_symlink(victim, shared / "A.bas");
    fs::create_symlink(victim.parent_path(), shared / "d");
    for (const char* link : {"A.bas", "d"}) ASSERT_EQ(::lchown((shared / link).c_str(), other.uid(), other.gid()), 0);
    ModifiedDocument();
    for (auto [chosen, link] : {std::pair{shared / "A.bas", shared / "A.bas"}, {shared / "d/victim.bas", shared / "d"}}) {
        SCOPED_TRACE(chosen.string());
        boxes.shown.clear();
        dialogs.Choose(Q(chosen));
        EXPECT_FALSE(window->SaveDocument());
        EXPECT_EQ(ReadBytes(victim), "precious");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(window->document().modified);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.contains(Q(link) + ": " + QString::fromLocal8Bit(std::strerror(EACCES))))
            << boxes.shown[0].text.toStdString();
    }
    fs::path mine = shared / "mine.bas";
    fs::create_symlink(victim, mine);
    dialogs.Choose(Q(mine));
    EXPECT_TRUE(window->SaveDocument());
    EXPECT_EQ(ReadBytes(victim), "10 A = 1\r\n20 GOTO 100");
    EXPECT_TRUE(fs::is_symlink(mine));
}

TEST_F(Document, ClosingAModifiedDocumentAsksAndAYesThatDoesNotSaveKeepsTheWindow) {
    ModifiedDocument();
    boxes.answers = {MessageAnswer::Yes};
    dialogs.Cancel();
    EXPECT_FALSE(Close());
    boxes.answers = {MessageAnswer::No};
    EXPECT_TRUE(Close());
}

}  // namespace

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A small file system of its own, full but for the old file: needs the right to mount one.
TEST_F(Document, ASaveOnAFullDiskSaysSoAndKeepsTheOldFileWhole) {
    fs::path disk = folders.root / "disk";
    fs::create_directories(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    fs::path path = disk / "A.bas";
    WriteBytes(path, "10 A = 1\r\n");
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    Open(path.string());
    window->text()->moveCursor(QTextCursor::End);
    QString big;
    for (int i = 0; i < 2000; ++i) big += "9";
    window->text()->insertPlainText(big);
    dialogs.Choose(Q(path));
    bool saved = window->SaveDocument();
    std::string after = ReadBytes(path);
    umount(disk.c_str());
    EXPECT_FALSE(saved);
    EXPECT_EQ(after, "10 A = 1\r\n");
    EXPECT_TRUE(window->document().modified);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << boxes.shown[0].text.toStdString();
}

TEST_F(Document, UndoAfterALoadDoesNotTakeBackTheColouringCapitals) {
    fs::path path = Source("A.bas", "10 goto 10");
    Open(path.string());
    EXPECT_EQ(window->TextBytes(), "10 GOTO 10");
    EXPECT_FALSE(window->text()->document()->isUndoAvailable());
}

}  // namespace
