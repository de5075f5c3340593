#pragma once
#include "common/gui/gui_services.h"

#include <QDialog>
#include <functional>

class PhraseTable;
class PictureButton;
class SettingsLocationPage;
class SettingsStore;

// Korvix's special parameters: where its settings live. Validating moves them to the chosen
// place and has the window reload them; cancelling writes nothing.
class KorvixSpec : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> reloadSettings;                 // the window's start-up settings step
        std::function<void(QWidget* dialog)> chooseRegistryEditor;  // the program chooser for "REG"
    };
    KorvixSpec(QWidget* mainWindow, const GuiServices& services, const SettingsStore& store,
               const PhraseTable& phrases, Hooks hooks);

    SettingsLocationPage* page() const { return page_; }
    PictureButton* validateButton() const { return validate_; }
    PictureButton* cancelButton() const { return cancel_; }

    void Validate();
    void Cancel();

private:
    const GuiServices& services_;
    const SettingsStore& store_;
    const PhraseTable& phrases_;
    Hooks hooks_;
    SettingsLocationPage* page_;
    PictureButton* validate_;
    PictureButton* cancel_;
};
