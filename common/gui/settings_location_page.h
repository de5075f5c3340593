#pragma once
#include "common/gui/gui_services.h"

#include <QFrame>
#include <QString>
#include <array>
#include <string>

class QLabel;
class QRadioButton;
class PictureButton;
class SettingsStore;
enum class SettingsPlace;

// The location page of the special-parameters dialogs: where the program's settings live (local
// INI file, INI file of the Windows directory, registry), a picture to view them where they are
// now and one to back them up. When the program directory cannot be written (an installed
// program), the local INI file cannot be chosen and no backup made there (backups go beside the
// program): the option and the backup picture are disabled and a note says why.
class SettingsLocationPage : public QFrame {
    Q_OBJECT
public:
    struct Texts {
        QString label;                   // "Korvix config  in :"
        std::array<QString, 3> options;  // local INI, Windows INI, registry
        QString localIniUnavailable;     // the note; empty keeps the built-in French text
    };
    SettingsLocationPage(QWidget* parent, const GuiServices& services, const SettingsStore& store,
                         const Texts& texts, int backupTopTwips);

    // The location when the page opened; it decides the view picture and the move on validation.
    const std::string& oldLocation() const { return oldLocation_; }
    // 0 local INI, 1 Windows INI, 2 registry.
    int selectedOption() const;
    SettingsPlace selectedPlace() const;

    QRadioButton* option(int index) const { return options_[static_cast<std::size_t>(index)]; }
    PictureButton* viewPicture() const { return view_; }
    PictureButton* backupPicture() const { return backup_; }
    // Shown only when the program directory cannot be written.
    QLabel* localIniNote() const { return localIniNote_; }

    // The view picture pressed with the right button beside the registry option.
    std::function<void()> onChooseRegistryEditor;

    // A disabled option cannot be selected.
    void SelectOption(int index);

    // After MoveSettings refused the move: says so in a message box (the program's phrase, cp1252,
    // else the built-in French text), and the option of the place the settings still have is
    // selected again.
    void ReportRefusedMove(QWidget* dialog, const QString& title, const std::string& phrase);

private:
    void View(Qt::MouseButton button);
    void Backup();

    const GuiServices& services_;
    const SettingsStore& store_;
    std::string oldLocation_;
    int oldOption_ = 2;
    QLabel* label_;
    QLabel* localIniNote_;
    std::array<QRadioButton*, 3> options_{};
    PictureButton* view_;
    PictureButton* backup_;
};
