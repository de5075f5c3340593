// velmora_enter_benchmark: Enter at the end of a 32,767-character program with a label on every
// line, timed from the key event until the colouring pass has run and the changed blocks are
// highlighted again and laid out. Prints the median and the slowest of the runs in milliseconds.
#include "bench/text_benchmark_programs.h"
#include "bench/velmora_bench_window.h"
#include "editor/window/editor_text.h"
#include "editor/window/texte1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BenchWindow bench("velmora-bench");
    Editeur& window = *bench.window;
    window.LoadDocument(bench.Write("BENCH.bas", LabelledProgram()).string());
    Texte1* text = window.text();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();

    std::vector<double> times;
    for (int run = 0; run < 60; ++run) {
        times.push_back(TimedEnter(text));
        QTest::keyClick(text, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    if (std::getenv("VELMORA_BENCH_PARTS")) {
        std::vector<double> recolour, repaint;
        for (int run = 0; run < 30; ++run) {
            QElapsedTimer timer;
            timer.start();
            window.editorText().Recolour();
            recolour.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            timer.restart();
            text->viewport()->repaint();
            repaint.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(recolour.begin(), recolour.end());
        std::sort(repaint.begin(), repaint.end());
        std::cout << "parts: Recolour " << recolour[15] << " ms, repaint " << repaint[15] << " ms\n";
    }
    std::vector<double> warm(times.begin() + 10, times.end());
    std::sort(warm.begin(), warm.end());
    std::cout << "Enter at the end of a " << window.TextBytes().size() << "-character program: median "
              << warm[warm.size() / 2] << " ms, slowest " << warm.back() << " ms (" << warm.size() << " runs)\n";
    return 0;
}
