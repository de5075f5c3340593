#pragma once
#include <QFileDialog>
#include <QString>

class QWidget;

// What an open or save dialog is asked: title, proposed file name and a filter written as
// "Text (pattern)|pattern|..." pairs.
struct FileDialogRequest {
    QString title;          // empty: the dialog's own title
    QString fileName;       // proposed file, its folder is where the dialog opens
    QString filter;
    bool fileMustExist = false;
};

// A cancelled dialog is reported as cancelled, never as a chosen file.
struct FileDialogAnswer {
    bool cancelled = true;
    QString path;
};

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;
    virtual FileDialogAnswer OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual FileDialogAnswer SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
};

class QtCommonDialogs : public CommonDialogs {
public:
    FileDialogAnswer OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    FileDialogAnswer SaveFile(QWidget* parent, const FileDialogRequest& request) override;
};

// The filter pairs as Qt name filters. Programs have no ".exe" on this platform, so the pattern
// "*.exe" stands for every executable file.
QStringList NameFiltersOf(const QString& filter, bool* executablesOnly = nullptr);

// Sets the dialog up for the request: its filters, the proposed file and its folder; the
// "*.exe" filter lists the folders and the executable files.
void PrepareFileDialog(QFileDialog& dialog, const FileDialogRequest& request, QFileDialog::AcceptMode mode);
