#include "common/gui/settings_location_page.h"

#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/twips.h"
#include "common/platform/environment.h"
#include "common/platform/file_names.h"
#include "common/platform/writable_folder.h"
#include "common/settings_store.h"

#include <QCoreApplication>
#include <QLabel>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kOptionLeft = 2010;
constexpr int kOptionTops[3] = {1100, 1450, 1800};
constexpr char kLocalIniUnavailable[] =
    "Le dossier du programme est prot\u00e9g\u00e9 en \u00e9criture : le fichier INI local ne peut pas \u00eatre "
    "choisi, ni une sauvegarde y \u00eatre faite.";
constexpr const char* kMoveRefused =
    "Les param\u00e8tres n'ont pas pu \u00eatre d\u00e9plac\u00e9s ; ils restent \u00e0 leur place.";

}  // namespace

SettingsLocationPage::SettingsLocationPage(QWidget* parent, const GuiServices& services, const SettingsStore& store,
                                           const Texts& texts, const Shape& shape)
    : QFrame(parent), services_(services), store_(store) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    double dpi = LogicalDpi(parent);
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    // The page is at least as large as its place in the dialog; longer texts make it grow.
    setMinimumSize(twips(shape.width), twips(shape.height));

    label_ = new QLabel(texts.label, this);
    label_->setObjectName("Label");

    for (int i = 0; i < 3; ++i) {
        QRadioButton* button = new QRadioButton(texts.options[static_cast<std::size_t>(i)], this);
        button->setObjectName(QString("Option1(%1)").arg(i));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QRadioButton::clicked, this, [this, i] { SelectOption(i); });
        options_[static_cast<std::size_t>(i)] = button;
    }

    view_ = new PictureButton(this);
    view_->setObjectName("BtVoir");
    view_->setFixedSize(twips(300), twips(300));
    view_->setPicture(EyePicture(view_->width()));
    view_->setToolTip(texts.viewTip);
    connect(view_, &PictureButton::pressed, this, &SettingsLocationPage::View);

    backup_ = new PictureButton(this);
    backup_->setObjectName("Picture5");
    backup_->setFixedSize(twips(1530), twips(360));
    backup_->setPicture(BackupPicture(backup_->size()));
    backup_->setToolTip(texts.backupTip);
    connect(backup_, &PictureButton::clicked, this, &SettingsLocationPage::Backup);

    // An installed program's directory cannot be written: neither the local INI file nor a backup
    // can go there. Settings already in the local INI file keep their option: choosing it moves nothing.
    localIniNote_ = new QLabel(texts.localIniUnavailable.isEmpty() ? QString::fromUtf8(kLocalIniUnavailable)
                                                                   : texts.localIniUnavailable, this);
    localIniNote_->setObjectName("LblLocalIni");
    localIniNote_->setWordWrap(true);

    oldLocation_ = store_.LocateSettings();
    if (oldLocation_ == kRegistryLocation)
        oldOption_ = 2;
    else if (oldLocation_ == store_.profile().iniFileName)
        oldOption_ = 1;
    else
        oldOption_ = 0;
    KeepOptionWidths();
    options_[static_cast<std::size_t>(oldOption_)]->setChecked(true);
    SelectOption(oldOption_);
    LayOut(shape, dpi);

    bool writable = CanCreateFilesIn(store_.programDirectory());
    options_[0]->setEnabled(writable || oldOption_ == 0);
    backup_->setEnabled(writable);
    localIniNote_->setVisible(!writable);
}

// The chosen option is drawn larger and bold: the options' column is as wide as the widest of
// them drawn so, so that a click never moves the view picture or puts it over a text.
void SettingsLocationPage::KeepOptionWidths() {
    int widest = 0;
    for (QRadioButton* option : options_) {
        QFont normal = option->font();
        QFont chosen = normal;
        chosen.setPointSize(11);
        chosen.setBold(true);
        option->setFont(chosen);
        widest = std::max(widest, option->sizeHint().width());
        option->setFont(normal);
    }
    optionsWidth_ = widest;
}

// The label, the options indented under it with the view picture beside the option of the place
// at opening, the note, and the backup picture centred near the bottom (places of the design as
// long as the texts fit in them).
void SettingsLocationPage::LayOut(const Shape& shape, double dpi) {
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(twips(240), twips(720), twips(240),
                               std::max(0, twips(shape.height - shape.backupTop - 360)));
    column->setSpacing(0);
    column->addWidget(label_);
    column->addSpacing(std::max(0, twips(kOptionTops[0] - 40 - 720) - label_->sizeHint().height()));
    auto* options = new QGridLayout;
    options->setHorizontalSpacing(twips(40));
    options->setVerticalSpacing(std::max(0, twips(kOptionTops[1] - kOptionTops[0]) - options_[0]->sizeHint().height()));
    options->setColumnMinimumWidth(0, twips(kOptionLeft - 240));
    options->setColumnMinimumWidth(1, optionsWidth_);
    for (int i = 0; i < 3; ++i) options->addWidget(options_[static_cast<std::size_t>(i)], i, 1, Qt::AlignLeft);
    options->addWidget(view_, oldOption_, 2, Qt::AlignVCenter);
    options->setColumnStretch(3, 1);
    column->addLayout(options);
    column->addSpacing(twips(120));
    column->addWidget(localIniNote_);
    column->addStretch(1);
    column->addWidget(backup_, 0, Qt::AlignHCenter);
}

int SettingsLocationPage::selectedOption() const {
    for (int i = 0; i < 3; ++i)
        if (options_[static_cast<std::size_t>(i)]->isChecked()) return i;
    return oldOption_;
}

SettingsPlace SettingsLocationPage::selectedPlace() const {
    static const SettingsPlace places[3] = {SettingsPlace::LocalIni, SettingsPlace::WindowsIni, SettingsPlace::Registry};
    return places[selectedOption()];
}

// The chosen option stands out; the view picture stays beside the location at opening.
void SettingsLocationPage::SelectOption(int index) {
    if (!options_[static_cast<std::size_t>(index)]->isEnabled()) return;
    options_[static_cast<std::size_t>(index)]->setChecked(true);
    for (int i = 0; i < 3; ++i) {
        QFont font = options_[static_cast<std::size_t>(i)]->font();
        font.setPointSize(i == index ? 11 : 10);
        font.setBold(i == index);
        options_[static_cast<std::size_t>(i)]->setFont(font);
    }
}

void SettingsLocationPage::ReportRefusedMove(QWidget* dialog, const QString& title, const std::string& phrase) {
    services_.messageBoxes->Show(dialog, MessageIcon::Exclamation, title, PhraseOrBuiltIn(phrase, kMoveRefused));
    SelectOption(oldOption_);
}

void SettingsLocationPage::View(Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        if (oldOption_ == 2 && onChooseRegistryEditor) onChooseRegistryEditor();
        return;
    }
    if (button != Qt::LeftButton) return;
    if (services_.pressFeedback) services_.pressFeedback->Run(view_);
    const std::string& ini = store_.profile().iniFileName;
    if (oldOption_ == 0)
        services_.starter->Start("notepad.exe", {JoinPath(store_.programDirectory(), ini)});
    else if (oldOption_ == 1)
        services_.starter->Start("notepad.exe", {JoinPath(WindowsDirectory(), ini)});
    else
        store_.OpenRegistryEditor();
    view_->setBorder(false);
}

void SettingsLocationPage::Backup() {
    if (services_.pressFeedback) services_.pressFeedback->Run(backup_);
    services_.busyPointer->On();
    store_.BackupSettings();
    services_.busyPointer->Off();
    backup_->setBorder(false);
    QCoreApplication::processEvents();
}
