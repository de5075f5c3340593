// The open dialog as the program chooser sets it up, looked at while it lists a folder.
#include "common/gui/common_dialogs.h"
#include "tests/gui/gui_test_support.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QListView>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The names the dialog's list shows for its current folder, sorted, joined by commas.
QString Listed(const QFileDialog& dialog) {
    QStringList names;
    const QListView* view = dialog.findChild<QListView*>("listView");
    if (!view || !view->model()) return {};
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names.join(',');
}

TEST(FileDialog, ProgramFilterListsFoldersAndExecutableFilesOnly) {
    TestFolders folders;
    folders.Create("file-dialog");
    fs::path program = folders.work / "orvane";
    WriteBytes(program, "#!/bin/sh\n");
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    WriteBytes(folders.work / "notes.txt", "text\n");
    fs::create_directories(folders.work / "tools");

    QFileDialog dialog;
    PrepareFileDialog(dialog, {"", QString::fromStdString(program.string()), "EXE (*.exe)|*.exe", true},
                      QFileDialog::AcceptOpen);
    dialog.show();
    EXPECT_TRUE(WaitUntil([&] { return Listed(dialog) == "orvane,tools"; })) << Listed(dialog).toStdString();
    dialog.hide();
    folders.Remove();
}

}  // namespace
