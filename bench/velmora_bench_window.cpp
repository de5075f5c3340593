#include "bench/velmora_bench_window.h"

#include "editor/window/texte1.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

BenchWindow::BenchWindow(const std::string& name)
    : root(fs::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    fs::remove_all(root);
    for (const char* folder : {"program", "temp", "windows", "registry"}) fs::create_directories(root / folder);
    setenv("TEMP", (root / "temp").c_str(), 1);
    setenv("SystemRoot", (root / "windows").c_str(), 1);
    setenv("WORKBENCH_REGISTRY_DIR", (root / "registry").c_str(), 1);
    store = std::make_unique<SettingsStore>(VelmoraProfile(), (root / "program").string());
    window = std::make_unique<Editeur>(
        EditeurSetup{(root / "program").string(), root.string(), store.get(), Services()});
    window->Start("");
    window->show();
    QTest::qWaitForWindowExposed(window.get());
}

BenchWindow::~BenchWindow() {
    window->document().modified = false;
    window->close();
    window.reset();
    fs::remove_all(root);
}

fs::path BenchWindow::Write(const std::string& fileName, const std::string& bytes) const {
    fs::path path = root / fileName;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

double TimedEnter(Texte1* text) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(text, &press);
    text->viewport()->repaint();
    double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(text, &release);
    return milliseconds;
}
