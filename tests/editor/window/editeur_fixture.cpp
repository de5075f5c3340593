#include "tests/editor/window/editeur_fixture.h"

#include "editor/window/colour_highlighter.h"
#include "editor/window/texte1.h"

#include <QTest>
#include <QTextBlock>

namespace fs = std::filesystem;

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

void EditeurWindow::SetUp() {
    folders.Create("velmora-window");
    store = std::make_unique<SettingsStore>(VelmoraProfile(), folders.program.string());
    services = Services();
}

void EditeurWindow::TearDown() {
    window.reset();
    store.reset();
    folders.Remove();
}

Editeur& EditeurWindow::Open(const std::string& commandLine) {
    EditeurSetup setup{folders.program.string(), folders.work.string(), store.get(), services};
    window = std::make_unique<Editeur>(setup);
    window->Start(commandLine);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->text()->setFocus();
    return *window;
}

bool EditeurWindow::Close() { return window->close(); }

void EditeurWindow::Set(const std::string& key, const std::string& value, const std::string& section) {
    store->WriteSetting(section, key, value, store->LocateSettings());
}

std::string EditeurWindow::Stored(const std::string& key, const std::string& section) const {
    return store->ReadSetting(store->LocateSettings(), section, key);
}

fs::path EditeurWindow::Source(const std::string& relativePath, const std::string& bytes) {
    fs::path path = folders.work / relativePath;
    fs::create_directories(path.parent_path());
    WriteBytes(path, bytes);
    return path;
}

void EditeurWindow::Type(const QString& text) {
    for (QChar c : text) {
        if (c == '\n')
            QTest::keyClick(window->text(), Qt::Key_Return);
        else
            QTest::keyClick(window->text(), c.toLatin1());
    }
}

void EditeurWindow::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(window->text(), key, modifiers); }

QString EditeurWindow::Text() const { return window->text()->toPlainText(); }

EditeurWindow::ColouredText EditeurWindow::Coloured() const {
    ColouredText coloured{Text(), {}};
    int line = 0;
    for (QTextBlock block = window->text()->document()->firstBlock(); block.isValid(); block = block.next(), ++line) {
        std::string classes;
        for (int i = 0; i + 1 < block.length(); ++i)
            classes += static_cast<char>('0' + window->highlighter()->ClassAt(line, i));
        coloured.classes.push_back(classes);
    }
    return coloured;
}

void EditeurWindow::ExpectUndoAndRedoInColours(const ColouredText& before, const ColouredText& after) {
    Key(Qt::Key_Z, Qt::ControlModifier);
    ColouredText undone = Coloured();
    EXPECT_EQ(undone.text, before.text);
    EXPECT_EQ(undone.classes, before.classes);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ColouredText redone = Coloured();
    EXPECT_EQ(redone.text, after.text);
    EXPECT_EQ(redone.classes, after.classes);
}
