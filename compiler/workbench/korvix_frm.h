#pragma once
#include "common/gui/gui_services.h"
#include "common/gui/window_setup.h"
#include "common/gui/qt_translations.h"
#include "common/phrase_table.h"

#include <QMargins>
#include <QWidget>
#include <array>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class DriveList;
class FileList;
class FolderList;
class PictureButton;
class PressButton;
class SettingsStore;

using KorvixSetup = WindowSetup;

// The compiler window: pick a source file with the drive, folder and file lists, compile it,
// open the source, the listing or the program file in the program of the user's choice, start
// the emulator on the program file. It takes over files that the editor hands to it.
class KorvixFrm : public QWidget {
    Q_OBJECT
public:
    explicit KorvixFrm(const KorvixSetup& setup);
    ~KorvixFrm() override;

    // Places the window, loads the settings and the phrases, writes the hand-off file and
    // processes the command line; with "/AUTO" the window compiles, opens the listing and closes.
    void Start(const std::string& commandLine);
    // True once the window has closed (by itself in automatic mode).
    bool closed() const { return closed_; }

    void LoadSettings();
    void LoadPhrases();
    void SelectFile(const std::string& path);
    void HandOffHotKey();
    void OpenSpecialParameters();
    void CompileSelected();
    void FileListClick();
    void ChooseFilter(int option);
    void ShowAbout();
    void HideAbout();
    void ChooseLanguage();
    // The mouse press on an edit button (0 ".bas", 1 ".log", 2 ".t58") or on the test button.
    void PressEditButton(int index, Qt::MouseButton button);
    void PressTestButton(Qt::MouseButton button);
    // Handles a key of the window whatever control has the focus; true when it was a hot key.
    bool HandleHotKey(QKeyCombination key);

    const std::string& languageCode() const { return languageCode_; }
    const std::string& caption() const { return caption_; }
    const std::string& programBase() const { return programBase_; }
    bool autoRun() const { return autoRun_; }
    const PhraseTable& phrases() const { return phrases_; }

    DriveList* driveList() const { return drive1_; }
    FolderList* folderList() const { return dir1_; }
    FileList* fileList() const { return file1_; }
    QRadioButton* filterOption(int index) const { return option1_[static_cast<std::size_t>(index)]; }
    QPushButton* compileButton() const { return command1_; }
    PressButton* editButton(int index) const { return edit_[static_cast<std::size_t>(index)]; }
    PressButton* testButton() const { return command5_; }
    QCheckBox* programFileCheck() const { return check1_; }
    QWidget* mainPanel() const { return kvr58_; }
    QGroupBox* aboutPanel() const { return about_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildMainPanel();
    void BuildTitle();
    void BuildFileLists();
    void BuildEditButtons();
    void BuildCompileStrip();
    void BuildCornerPictures();
    // Names the control and sets its geometry, given in twips.
    void Place(QWidget* widget, const char* name, int left, int top, int width, int height);
    void BuildAboutPanel();
    void ApplyCaption(const std::string& control, const std::string& text);
    void ProcessCommandLine(const std::string& commandLine);
    void PlaceAtRightEdge();
    void FollowFrameAtRightEdge();
    void WriteHandOffFile();
    void ListenForHandOff();
    void DeliverKeys(const std::string& keys);
    void DriveChanged(const QString& drive);
    void FolderChanged();
    void OpenChooser(const std::string& chooserType, const QString& browseTitle, const QWidget* specialParameters);
    void CheckClicked();
    std::string ReadProgramSetting(const std::string& key) const;
    void SaveSettings();

    KorvixSetup setup_;
    const SettingsStore& store_;
    GuiServices services_;
    PhraseTable phrases_;
    QtTranslations qtTranslations_;
    std::string languageCode_ = "FR";
    std::string caption_ = "KORVIX";
    std::string programBase_;
    bool autoRun_ = false;
    bool closed_ = false;
    bool atRightEdge_ = false;      // placed at the right edge by "/RIGHT", before the frame was known
    QMargins rightEdgeMargins_;     // the frame margins that placement counted
    int rightEdgeTop_ = 0;          // the top edge it keeps
    double dpi_;

    QWidget* kvr58_ = nullptr;
    QGroupBox* about_ = nullptr;
    PictureButton* picture4_ = nullptr;
    QLabel* label1_ = nullptr;
    DriveList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    std::array<QRadioButton*, 3> option1_{};
    FileList* file1_ = nullptr;
    PressButton* command5_ = nullptr;
    std::array<PressButton*, 3> edit_{};
    QWidget* picture2_ = nullptr;
    QPushButton* command1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    PictureButton* picture1_ = nullptr;
    PictureButton* picture3_ = nullptr;
    PictureButton* picture5_ = nullptr;
    QLabel* label18_ = nullptr;
};
