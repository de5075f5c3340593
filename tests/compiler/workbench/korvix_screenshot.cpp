// korvix_screenshot OUTPUT.png EXAMPLES_DIR: the compiler window as a user sees it after compiling
// an example, saved as a picture for the documentation. Runs in folders of its own so no real
// settings are touched.
#include "common/gui/qt_services.h"
#include "common/gui/testing/scripted_service_set.h"
#include "common/settings_store.h"
#include "common/gui/file_lists.h"
#include "compiler/workbench/korvix_frm.h"
#include "compiler/workbench/korvix_lan.h"
#include "compiler/workbench/korvix_prg.h"
#include "common/gui/korvix_special_parameters.h"
#include "tests/gui/screenshot_folders.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>
#include <QStyleFactory>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: korvix_screenshot OUTPUT.png EXAMPLES_DIR [DIALOGS_DIR]\n";
        return 2;
    }
    // The window makes the program directory current; the paths given are taken from here.
    QString output = QDir::current().absoluteFilePath(argv[1]);
    ScreenshotFolders folders = MakeScreenshotFolders("Korvix", PROGRAM_DIR, fs::absolute(argv[2]));
    fs::path root = folders.root;
    fs::path work = folders.work;
    fs::permissions(folders.temp, fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", folders.temp.c_str(), 1);

    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));

    SettingsStore store(KorvixProfile(), (root / "program").string());
    store.WriteSetting("Parametres", "Repert", work.string(), store.LocateSettings());
    QtServices qt;
    ScriptedServices scripted;
    KorvixSetup setup{(root / "program").string(), work.string(), &store, qt.Services()};
    setup.services.messageBoxes = &scripted.boxes;  // the completion box would wait for a user
    setup.services.starter = &scripted.starter;
    setup.services.handOff = &scripted.handOff;

    KorvixFrm window(setup);
    window.Start((work / "KEYMENU.bas").string());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) std::cerr << "korvix_screenshot: the window was not shown\n";
    window.CompileSelected();
    window.fileList()->setFocus();
    QTest::qWait(300);
    if (!window.grab().save(output)) {
        std::cerr << "korvix_screenshot: cannot write " << output.toStdString() << "\n";
        return 1;
    }
    // The panels and dialogs too, for a look at them (not part of the documentation).
    if (argc == 4) {
        QDir dialogsDir(QDir::current().absoluteFilePath(argv[3]));
        // The whole screen beside each picture: under a window manager it shows the frames.
        auto screen = [&](const char* name) {
            QGuiApplication::primaryScreen()->grabWindow(0).save(dialogsDir.filePath(QString(name) + "-screen.png"));
        };
        screen("main");
        QTimer::singleShot(300, [&] {
            screen("message");
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        QtMessageBoxes realBoxes;
        realBoxes.Show(&window, MessageIcon::Information, "Korvix", "Compilation OK", MessageButtons::Ok);
        QTest::mouseClick(window.findChild<QWidget*>("Picture1"), Qt::LeftButton);
        QTest::qWait(100);
        window.grab().save(dialogsDir.filePath("about.png"));
        QTest::mouseClick(window.findChild<QWidget*>("Picture5"), Qt::LeftButton);
        KorvixSpec special(&window, setup.services, store, window.phrases(), {});
        special.show();
        QTest::qWait(100);
        special.grab().save(dialogsDir.filePath("special.png"));
        screen("special");
        special.close();
        KorvixPrg chooser(&window, setup.services, store, {"LOG", "Editer .LOG", nullptr});
        chooser.show();
        QTest::qWait(100);
        chooser.grab().save(dialogsDir.filePath("prg.png"));
        screen("prg");
        chooser.close();
        KorvixPrg registry(&window, setup.services, store, {"REG", "", nullptr});
        registry.show();
        QTest::qWait(100);
        registry.grab().save(dialogsDir.filePath("prg-reg.png"));
        screen("prg-reg");
        registry.close();
        KorvixLan language(&window, setup.services, setup.programDirectory, window.phrases(), "FR");
        language.show();
        QTest::qWait(600);
        language.grab().save(dialogsDir.filePath("lan.png"));
        screen("lan");
        language.close();
    }
    fs::remove_all(root);
    return 0;
}
