#pragma once
// The real editor window over the scripted services, in a private set of folders.
#include "common/gui/testing/scripted_service_set.h"
#include "common/settings_store.h"
#include "editor/window/editeur.h"
#include "tests/gui/gui_test_support.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class EditeurWindow : public ::testing::Test, protected ScriptedServices {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the window with that command line and shows it.
    Editeur& Open(const std::string& commandLine = "");
    // Closes the window as the user would; true when it closed.
    bool Close();

    void Set(const std::string& key, const std::string& value, const std::string& section = "Parametres");
    std::string Stored(const std::string& key, const std::string& section = "Parametres") const;
    std::filesystem::path Source(const std::string& relativePath, const std::string& bytes);

    // Types through real key events into the text box.
    void Type(const QString& text);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString Text() const;
    // The text with the colour classes the highlighter holds for each of its lines, one digit a
    // character.
    struct ColouredText {
        QString text;
        std::vector<std::string> classes;
    };
    ColouredText Coloured() const;
    // Undo of the last step brings back `before` in its colours, redo `after` in its own.
    void ExpectUndoAndRedoInColours(const ColouredText& before, const ColouredText& after);
    QWidget* Control(const char* name) const { return window->findChild<QWidget*>(name); }

    TestFolders folders;
    std::unique_ptr<SettingsStore> store;
    GuiServices services;
    std::unique_ptr<Editeur> window;
};

QString Q(const std::filesystem::path& path);
