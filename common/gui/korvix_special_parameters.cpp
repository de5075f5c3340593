#include "common/gui/korvix_special_parameters.h"

#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/settings_location_page.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/phrase_table.h"
#include "common/settings_store.h"
#include "compiler/korvix_phrases.h"

#include <QLabel>

KorvixSpec::KorvixSpec(QWidget* mainWindow, const GuiServices& services, const SettingsStore& store,
                       const PhraseTable& phrases, Hooks hooks)
    : QDialog(mainWindow), services_(services), store_(store), phrases_(phrases), hooks_(std::move(hooks)) {
    setObjectName("KorvixSpec");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    double dpi = LogicalDpi(mainWindow);
    setFixedSize(TwipsToPixels(6235, dpi), TwipsToPixels(5800, dpi));
    if (mainWindow) {
        QPoint corner = mainWindow->frameGeometry().topLeft();
        move(corner.x() + TwipsToPixels(260, dpi), corner.y() + TwipsToPixels(580, dpi));
    }

    QFrame* panel = new QFrame(this);
    panel->setObjectName("Fenetre");
    panel->setGeometry(0, 0, width(), height());
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);

    QLabel* title = new QLabel(FromCp1252(phrases.Phrase(kPhraseSpecialParameters)), panel);
    title->setObjectName("SpecLbl");
    QFont titleFont("Arial");
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->move(TwipsToPixels(360, dpi), TwipsToPixels(180, dpi));
    title->adjustSize();

    SettingsLocationPage::Texts texts{FromCp1252(phrases.Phrase(kPhraseSettingsPlace)),
                                      {FromCp1252(phrases.Phrase(kPhraseLocalIni)),
                                       FromCp1252(phrases.Phrase(kPhraseWindowsIni)),
                                       FromCp1252(phrases.Phrase(kPhraseRegistry))},
                                      FromCp1252(phrases.Phrase(kPhraseLocalIniUnavailable))};
    page_ = new SettingsLocationPage(panel, services_, store_, texts, 3600);
    page_->setObjectName("Frame1(3)");
    page_->setGeometry(TwipsRect(600, 600, 5025, 4300, dpi));
    page_->onChooseRegistryEditor = [this] {
        if (hooks_.chooseRegistryEditor) hooks_.chooseRegistryEditor(this);
    };

    validate_ = new PictureButton(panel);
    validate_->setObjectName("Cde_Valid");
    validate_->setGeometry(TwipsRect(2000, 5160, 630, 360, dpi));
    validate_->setPicture(ValidatePicture(validate_->size()));
    connect(validate_, &PictureButton::clicked, this, &KorvixSpec::Validate);

    cancel_ = new PictureButton(panel);
    cancel_->setObjectName("Cde_Annul");
    cancel_->setGeometry(TwipsRect(3700, 5160, 630, 360, dpi));
    cancel_->setPicture(CancelPicture(cancel_->size()));
    connect(cancel_, &PictureButton::clicked, this, &KorvixSpec::Cancel);
}

void KorvixSpec::Validate() {
    if (services_.pressFeedback) services_.pressFeedback->Run(validate_);
    services_.busyPointer->On();
    // From the place in force now: another window may have moved the settings since this opened.
    bool moved = store_.MoveSettings(store_.LocateSettings(), page_->selectedPlace());
    services_.busyPointer->Off();
    if (!moved) {
        page_->ReportRefusedMove(this, PhraseOrBuiltIn(phrases_.Phrase(kPhraseCompilerTitle), "Compilateur Korvix"),
                                 phrases_.Phrase(kPhraseMoveRefused));
        return;
    }
    if (hooks_.reloadSettings) hooks_.reloadSettings();
    accept();
}

void KorvixSpec::Cancel() {
    if (services_.pressFeedback) services_.pressFeedback->Run(cancel_);
    reject();
}
