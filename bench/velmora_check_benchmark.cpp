// velmora_check_benchmark: the check of the program while it is typed, in the editor window
// (offscreen). First the check itself, from the end of the typing pause (the moment the pause's
// timer starts it) until the text box and its margin have painted the marks of its result, for the
// largest sample with a line in error added and for a 32,767-character program; then Enter at the
// end of the 32,767 characters, timed on the GUI thread, with a check of that text started just
// before it. Prints the median and the slowest of the runs in milliseconds.
#include "bench/text_benchmark_programs.h"
#include "bench/velmora_bench_window.h"
#include "editor/window/check_marks_view.h"
#include "editor/window/editor_text.h"
#include "editor/window/live_check.h"
#include "editor/window/texte1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

void Report(const std::string& what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::cout << what << ": median " << times[times.size() / 2] << " ms, slowest " << times.back() << " ms ("
              << times.size() << " runs)\n";
}

// The largest program of the samples, with a jump to no line at its end.
std::string LargestSampleInError() {
    fs::path largest;
    for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_DIR) / "examples"))
        if (entry.path().extension() == ".bas" && (largest.empty() || fs::file_size(entry) > fs::file_size(largest)))
            largest = entry.path();
    std::ifstream file(largest, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    return bytes + "9999 GOTO 12345\r\n";
}

// From the start of the check to the paint of its marks.
double TimedCheck(Editeur& window) {
    LiveCheck& check = *window.liveCheck();
    bool shown = false;
    QMetaObject::Connection done = QObject::connect(&check, &LiveCheck::shown, [&] { shown = true; });
    QElapsedTimer timer;
    timer.start();
    check.CheckNow();
    RunEventsUntil([&] { return shown; });
    window.text()->viewport()->repaint();
    check.marks()->repaint();
    double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    QObject::disconnect(done);
    return milliseconds;
}

void BenchmarkTheCheck(BenchWindow& bench, const std::string& what, const std::string& bytes) {
    Editeur& window = *bench.window;
    window.LoadDocument(bench.Write("CHECKED.bas", bytes).string());
    RunEventsUntil([&] { return !window.liveCheck()->pending(); });
    std::vector<double> times;
    for (int run = 0; run < 30; ++run) times.push_back(TimedCheck(window));
    Report(what + " (" + std::to_string(bytes.size()) + " characters, " +
               std::to_string(window.liveCheck()->marks()->MarkedLines().size()) + " lines marked)",
           times);
}

// Enter at the end of the text, each time with a check of the text started just before it when
// the check is on; the check and the one the key calls for run to their end between two keys.
std::vector<double> TimedEnters(Editeur& window) {
    Texte1* text = window.text();
    LiveCheck& check = *window.liveCheck();
    std::vector<double> times;
    for (int run = 0; run < 20; ++run) {
        if (check.enabled()) check.CheckNow();
        times.push_back(TimedEnter(text));
        RunEventsUntil([&] { return !check.pending(); });
        QTest::keyClick(text, Qt::Key_Backspace);
        RunEventsUntil([&] { return !check.pending(); });
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BenchWindow bench("velmora-check-bench");
    for (const char* file : {"KORVIXFR.lan", "VelmorFR.lan"})
        fs::copy_file(fs::path(PROGRAM_DIR) / file, bench.root / "program" / file,
                      fs::copy_options::overwrite_existing);
    bench.window->LoadPhrases();
    BenchmarkTheCheck(bench, "check of the largest sample", LargestSampleInError());
    BenchmarkTheCheck(bench, "check of a 32,767-character program", LabelledProgram());

    Editeur& window = *bench.window;
    window.text()->setFocus();
    window.text()->moveCursor(QTextCursor::End);
    Report("Enter at the end of a " + std::to_string(window.TextBytes().size()) +
               "-character program, a check of it started just before",
           TimedEnters(window));
    window.SetCheckWhileTyping(false);
    Report("the same Enter with the check switched off", TimedEnters(window));
    return 0;
}
