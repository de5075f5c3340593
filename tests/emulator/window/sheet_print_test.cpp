// The key-in sheet printed from the window: through the print dialog on the printer, and for real
// through Qt into a PDF file whose pages pdftoppm turns into pictures that are measured.
#include "common/gui/printing.h"
#include "common/gui/testing/scripted_printing.h"
#include "common/gui/testing/scripted_services.h"
#include "compiler/files/text_file.h"
#include "emulator/machine/key_in_sheet.h"
#include "emulator/window/orvane_window.h"
#include "emulator/window/sheet_printing.h"
#include "tests/compiler/compile_fixture.h"
#include "tests/emulator/window/english_phrases.h"
#include "tests/gui/gui_test_support.h"

#include <QDir>
#include <algorithm>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace orvane {
namespace {

QString Q(const fs::path& path) { return QString::fromStdString(path.string()); }

class SheetPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        folders.Create("orvane-sheet");
        setup.services.messageBoxes = &boxes;
        setup.services.printDialog = &printDialog;
        setup.services.printer = &recorder;
        setup.phrases = EnglishOrvanePhrases();
    }
    void TearDown() override {
        window.reset();
        folders.Remove();
    }
    void Show() {
        window = std::make_unique<OrvaneWindow>(setup);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // MEAN compiled in a folder of its own, its listing beside it.
    fs::path Mean() {
        std::string source = ReadTextFile(std::string(SOURCE_DIR) + "/examples/MEAN.bas").value_or("");
        CompiledProgram compiled = CompileSource(source, "MEAN");
        fs::path folder = folders.work / "MEAN";
        fs::create_directories(folder);
        WriteBytes(folder / "MEAN.log", compiled.listing);
        WriteBytes(folder / "MEAN.t58", compiled.program);
        return folder / "MEAN.t58";
    }
    void ClickSheet() { QTest::mouseClick(window->findChild<QPushButton*>("KeyInSheet"), Qt::LeftButton); }
    std::vector<std::string> SheetOf(const fs::path& program) {
        LoadResult loaded = LoadProgramFile(program);
        return SheetText(KeyInSheetOfFile(program, *loaded.program), setup.phrases);
    }

    TestFolders folders;
    ScriptedMessageBoxes boxes;
    ScriptedPrintDialog printDialog;
    RecordingPrinter recorder;
    OrvaneSetup setup;
    std::unique_ptr<OrvaneWindow> window;
};

// MEAN's sheet, 134 steps after its head of seven lines, fills three pages of 60 lines; every
// page has its footer; two copies are two jobs; a cancelled dialog prints nothing.
TEST_F(SheetPrintTest, TheSheetOnThePrinter) {
    Show();
    fs::path mean = Mean();
    ASSERT_TRUE(window->Open(mean));
    std::vector<std::string> sheet = SheetOf(mean);
    ASSERT_EQ(sheet.size(), 141u);
    printDialog.Print(2);
    ClickSheet();
    ASSERT_EQ(printDialog.pageCounts, std::vector<int>{3});
    ASSERT_EQ(recorder.jobs.size(), 2u);
    const RecordingPrinter::Job& job = recorder.jobs[0];
    EXPECT_EQ(job.name, "MEAN.t58");
    EXPECT_TRUE(job.ended);
    std::vector<QString> texts, footers;
    int newPages = 0;
    for (const RecordingPrinter::Drawn& drawn : job.drawn) {
        if (drawn.kind == RecordingPrinter::Kind::NewPage) ++newPages;
        if (drawn.kind != RecordingPrinter::Kind::Text) continue;
        (drawn.text.contains(" - page ") ? footers : texts).push_back(drawn.text);
    }
    EXPECT_EQ(newPages, 2);
    ASSERT_EQ(texts.size(), sheet.size());
    for (std::size_t i = 0; i < sheet.size(); ++i) EXPECT_EQ(texts[i].toStdString(), sheet[i]);
    EXPECT_EQ(footers, (std::vector<QString>{"MEAN.t58 - page 1 of 3", "MEAN.t58 - page 2 of 3", "MEAN.t58 - page 3 of 3"}));
    EXPECT_EQ(recorder.jobs[1].drawn, job.drawn);

    // The last page alone, then a cancelled dialog.
    printDialog.PrintPages(3, 3);
    ClickSheet();
    ASSERT_EQ(recorder.jobs.size(), 3u);
    EXPECT_EQ(recorder.jobs[2].drawn.back().text, "MEAN.t58 - page 3 of 3");
    printDialog.Cancel();
    ClickSheet();
    EXPECT_EQ(recorder.jobs.size(), 3u);
}

// The pages of a PDF file as pictures; nothing when pdftoppm cannot run.
std::vector<QImage> Rendered(const fs::path& pdf) {
    fs::path folder = pdf.parent_path() / "pages";
    fs::create_directories(folder);
    if (QProcess::execute("pdftoppm", {"-r", "72", "-png", Q(pdf), Q(folder / "page")}) != 0) return {};
    std::vector<QImage> pages;
    for (const QString& file : QDir(Q(folder)).entryList({"page-*.png"}, QDir::Files, QDir::Name))
        pages.push_back(QImage(Q(folder) + "/" + file));
    return pages;
}

// The dark rows of a page: where its lines of text stand.
std::vector<int> DarkRows(const QImage& page) {
    std::vector<int> rows;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// For real: Qt's printer writes the sheet into a PDF file of three A4 pages; the first page's
// text starts near its top, the last page's lines stop where its 21 lines end, and every page
// has its footer near the bottom.
TEST_F(SheetPrintTest, TheSheetAsAPdfFile) {
    QtPrinter printer;
    fs::path pdf = folders.work / "sheet.pdf";
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(Q(pdf));
    printer.Device().setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    setup.services.printer = &printer;
    Show();
    ASSERT_TRUE(window->Open(Mean()));
    printDialog.Print(1);
    ClickSheet();
    ASSERT_TRUE(fs::exists(pdf));
    std::vector<QImage> pages = Rendered(pdf);
    if (pages.empty()) GTEST_SKIP() << "pdftoppm is not installed";
    ASSERT_EQ(pages.size(), 3u);
    // 72 dpi: a point a pixel, 20 twips. The text starts 720 twips (36 pt) below the printable
    // area's top, 5 mm (14 pt) below the page's; the footer stands 480 twips above the page box's end.
    for (const QImage& page : pages) {
        EXPECT_EQ(page.width(), 595);
        EXPECT_EQ(page.height(), 842);
        std::vector<int> rows = DarkRows(page);
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows.front(), 14 + 36, 4);
        EXPECT_NEAR(rows.back(), 14 + 16121 / 20 - 24 + 10, 6);
    }
    // Page 3 holds 21 lines: after the 21st (at 36 + 20 * 12 pt), nothing until the footer.
    std::vector<int> rows = DarkRows(pages[2]);
    int lastLine = 14 + 36 + 20 * 12 + 10;
    EXPECT_TRUE(std::find_if(rows.begin(), rows.end(), [&](int y) { return y > lastLine - 12 && y <= lastLine; }) !=
                rows.end());
    for (int y : rows) EXPECT_TRUE(y <= lastLine || y >= 14 + 16121 / 20 - 24 - 2) << y;
}

}  // namespace
}  // namespace orvane
