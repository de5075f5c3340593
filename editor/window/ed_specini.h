#pragma once
#include <QDialog>
#include <array>
#include <functional>
#include <string>

class PhraseTable;
class PictureButton;
class QFrame;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;
class SettingsLocationPage;
struct WindowSetup;

// Velmora's special parameters: page 1 the programs the editor starts (compiler, emulator,
// registry editor), page 2 where the settings live. Validating writes the programs at the
// current place, moves the settings and has the editor read its preferences again
// (`reloadPreferences`); cancelling writes nothing.
class EdSpecini : public QDialog {
    Q_OBJECT
public:
    EdSpecini(QWidget* editor, const WindowSetup& setup, const PhraseTable& phrases,
              std::function<void()> reloadPreferences);

    QFrame* page(int number) const { return pages_[static_cast<std::size_t>(number - 1)]; }
    // 1 compiler, 2 emulator, 3 registry editor.
    QLineEdit* programBox(int index) const { return texte_[static_cast<std::size_t>(index - 1)]; }
    PictureButton* folderPicture(int index) const { return btnFld_[static_cast<std::size_t>(index - 1)]; }
    SettingsLocationPage* locationPage() const { return location_; }
    QPushButton* validateButton() const { return validate_; }
    QPushButton* cancelButton() const { return cancel_; }

    void ShowPage(int number);
    void Browse(int index);
    void Validate();
    void Cancel();

private:
    void BuildPages(double dpi);
    void BuildProgramRows(double dpi);
    void BuildLocationPage(double dpi);
    void BuildButtons(double dpi);

    const WindowSetup& setup_;
    const PhraseTable& phrases_;
    std::function<void()> reloadPreferences_;
    QStackedLayout* stack_ = nullptr;
    std::array<QFrame*, 2> pages_{};
    std::array<QVBoxLayout*, 2> bodies_{};
    // What each box showed at opening and the program it stood for.
    std::array<std::string, 3> shown_;
    std::array<std::string, 3> command_;
    std::array<QLineEdit*, 3> texte_{};
    std::array<PictureButton*, 3> btnFld_{};
    SettingsLocationPage* location_ = nullptr;
    QPushButton* validate_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
