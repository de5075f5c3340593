// velmora_screenshot OUTPUT.png SAMPLE.bas: the editor with a coloured sample program, as a user
// sees it, saved as a picture for the documentation. Runs in folders of its own.
#include "common/gui/testing/scripted_service_set.h"
#include "common/settings_store.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "editor/window/ed_colors.h"
#include "editor/window/ed_specini.h"
#include "editor/window/editeur.h"
#include "editor/window/texte1.h"
#include "tests/gui/screenshot_folders.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QToolTip>
#include <QStyleFactory>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: velmora_screenshot OUTPUT.png SAMPLE.bas [DIALOGS_DIR]\n";
        return 2;
    }
    QString output = QDir::current().absoluteFilePath(argv[1]);
    fs::path sample = fs::absolute(argv[2]);
    ScreenshotFolders folders = MakeScreenshotFolders("Velmora", PROGRAM_DIR, sample.parent_path());
    fs::path root = folders.root;
    fs::path work = folders.work;

    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    SettingsStore store(VelmoraProfile(), (root / "program").string());
    std::string at = store.LocateSettings();
    store.WriteSetting("Parametres", "Repert", work.string(), at);
    store.WriteSetting("Parametres", "Toolbar", "Oui", at);
    store.WriteSetting("Parametres", "Explorerbar", "Oui", at);
    store.WriteSetting("Parametres", "Korvix", "Oui", at);
    store.WriteSetting("Parametres", "Orvane", "Oui", at);
    store.WriteSetting("Parametres", "EditWidth", "11000", at);
    store.WriteSetting("Parametres", "EditHeight", "7000", at);
    store.WriteSetting("Texte", "Police", "DejaVu Sans Mono", at);
    store.WriteSetting("Texte", "Taille", "10", at);
    ScriptedServices scripted;
    EditeurSetup setup{(root / "program").string(), work.string(), &store, scripted.Services()};
    Editeur window(setup);
    window.Start("");
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::cerr << "velmora_screenshot: the window was not shown\n";
    window.LoadDocument((work / sample.filename()).string());
    window.text()->setFocus();
    QTest::qWait(300);
    bool saved = window.grab().save(output);
    // The dialogs too, for a look at them (not part of the documentation).
    if (argc == 4) {
        QDir dialogsDir(QDir::current().absoluteFilePath(argv[3]));
        EDcolors colours(&window, setup.services, window.phrases(), window.preferences().colours);
        colours.show();
        QTest::qWait(100);
        colours.grab().save(dialogsDir.filePath("velmora-colours.png"));
        colours.close();
        for (const char* code : {"FR", "EN"}) {
            PhraseTable phrases;
            phrases.LoadFile(LanguageFilePath(setup.programDirectory, kVelmoraLanguagePrefix, code));
            EdSpecini special(&window, setup, phrases, [] {});
            special.show();
            QTest::qWait(100);
            special.grab().save(dialogsDir.filePath(QString("velmora-special-1-%1.png").arg(code)));
            special.ShowPage(2);
            QTest::qWait(100);
            special.grab().save(dialogsDir.filePath(QString("velmora-special-2-%1.png").arg(code)));
            special.close();
        }
        // The toolbar with the tooltip of its print button, as the pointer resting on it shows it.
        QWidget* print = window.findChild<QWidget*>("Btn(3)");
        QToolTip::showText(print->mapToGlobal(QPoint(print->width() / 2, print->height())), print->toolTip(), print);
        QTest::qWait(300);
        QRect area(window.mapToGlobal(QPoint(0, 0)), QSize(window.width(), 160));
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(dialogsDir.filePath("velmora-toolbar-tip.png"));
        QToolTip::hideText();
    }
    window.document().modified = false;
    window.close();
    fs::remove_all(root);
    if (!saved) {
        std::cerr << "velmora_screenshot: cannot write " << output.toStdString() << "\n";
        return 1;
    }
    return 0;
}
