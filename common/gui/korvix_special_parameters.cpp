#include "common/gui/korvix_special_parameters.h"

#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/settings_location_page.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/phrase_table.h"
#include "common/settings_store.h"
#include "compiler/korvix_phrases.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

KorvixSpec::KorvixSpec(QWidget* mainWindow, const GuiServices& services, const SettingsStore& store,
                       const PhraseTable& phrases, Hooks hooks)
    : QDialog(mainWindow), services_(services), store_(store), phrases_(phrases), hooks_(std::move(hooks)) {
    setObjectName("KorvixSpec");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    double dpi = LogicalDpi(mainWindow);
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };

    QFrame* panel = new QFrame(this);
    panel->setObjectName("Fenetre");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    // The design's size, larger only when a language's texts need it.
    panel->setMinimumSize(twips(6235), twips(5800));

    QLabel* title = new QLabel(FromCp1252(phrases.Phrase(kPhraseSpecialParameters)), panel);
    title->setObjectName("SpecLbl");
    QFont titleFont("Arial");
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto text = [&phrases](int phrase) { return FromCp1252(phrases.Phrase(phrase)); };
    SettingsLocationPage::Texts texts{text(kPhraseSettingsPlace),
                                      {text(kPhraseLocalIni), text(kPhraseWindowsIni), text(kPhraseRegistry)},
                                      text(kPhraseLocalIniUnavailable),
                                      text(kPhraseViewSettingsTip),
                                      text(kPhraseBackupSettingsTip)};
    page_ = new SettingsLocationPage(panel, services_, store_, texts, {5025, 4300, 3600});
    page_->setObjectName("Frame1(3)");
    page_->onChooseRegistryEditor = [this] {
        if (hooks_.chooseRegistryEditor) hooks_.chooseRegistryEditor(this);
    };

    validate_ = new PictureButton(panel);
    validate_->setObjectName("Cde_Valid");
    validate_->setFixedSize(twips(630), twips(360));
    validate_->setPicture(ValidatePicture(validate_->size()));
    validate_->setToolTip(text(kPhraseValidateTip));
    connect(validate_, &PictureButton::clicked, this, &KorvixSpec::Validate);

    cancel_ = new PictureButton(panel);
    cancel_->setObjectName("Cde_Annul");
    cancel_->setFixedSize(twips(630), twips(360));
    cancel_->setPicture(CancelPicture(cancel_->size()));
    cancel_->setToolTip(text(kPhraseCancelTip));
    connect(cancel_, &PictureButton::clicked, this, &KorvixSpec::Cancel);

    // The title, the page and the two pictures at the design's places (twips: the title at 360,
    // 180, the page at 600, 600, the pictures at 2000 and 3700, 5160).
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(twips(360), twips(180), twips(6235 - 600 - 5025), twips(5800 - 5160 - 360));
    column->setSpacing(0);
    column->addWidget(title);
    column->addSpacing(std::max(0, twips(600 - 180) - title->sizeHint().height()));
    auto* pageRow = new QHBoxLayout;
    pageRow->addSpacing(twips(600 - 360));
    pageRow->addWidget(page_, 1);
    column->addLayout(pageRow, 1);
    column->addSpacing(twips(5160 - 600 - 4300));
    auto* buttons = new QHBoxLayout;
    buttons->addSpacing(twips(2000 - 360));
    buttons->addWidget(validate_);
    buttons->addSpacing(twips(3700 - 2000 - 630));
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(panel);
    whole->setSizeConstraint(QLayout::SetFixedSize);
    whole->activate();
    if (mainWindow) {
        QPoint corner = mainWindow->frameGeometry().topLeft();
        move(corner.x() + twips(260), corner.y() + twips(580));
    }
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
