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

std::string EditeurWindow::ColourClasses(int line) const {
    std::string classes;
    int length = window->text()->document()->findBlockByNumber(line).length() - 1;
    for (int i = 0; i < length; ++i) classes += static_cast<char>('0' + window->highlighter()->ClassAt(line, i));
    return classes;
}
