#pragma once
// The editor window of the benchmarks: offscreen, over the scripted services, in a private set of
// folders that it removes again.
#include "common/gui/testing/scripted_service_set.h"
#include "common/settings_store.h"
#include "editor/window/editeur.h"

#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

class Texte1;

// Enter pressed in the text box, timed from the key event until the box has painted its result;
// the key is released afterwards. In milliseconds.
double TimedEnter(Texte1* text);

// Runs the events until `done` holds.
template <typename Condition>
void RunEventsUntil(Condition done);

struct BenchWindow : ScriptedServices {
    // Makes the folders under the temp folder, points TEMP, SystemRoot and the registry at them,
    // writes each named program beside them and shows the window.
    explicit BenchWindow(const std::string& name);
    ~BenchWindow();

    std::filesystem::path Write(const std::string& fileName, const std::string& bytes) const;

    std::filesystem::path root;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Editeur> window;
};

template <typename Condition>
void RunEventsUntil(Condition done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
