#include "editor/window/ed_specini.h"

#include "common/gui/dialog_centring.h"
#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/settings_location_page.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/gui/window_setup.h"
#include "common/phrase_table.h"
#include "common/settings_store.h"
#include "editor/core/program_commands.h"
#include "editor/velmora_phrases.h"
#include "editor/window/tool_phrases.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kPageWidth = 5775;
constexpr int kPageHeight = 5300;

// One program of page 1: its frame, label and key, and what stands in the box when none is set.
struct ProgramRow {
    int frameTop;
    const char* builtInLabel;
    int phrase;
    const char* key;
};
constexpr ProgramRow kProgramRows[3] = {
    {580, "Korvix Compiler :", velmora::kPhraseCompilerLabel, kCompilerKey},
    {1940, "Orvane Emulator :", velmora::kPhraseEmulatorLabel, kEmulatorKey},
    {3340, "Registry Editor :", velmora::kPhraseRegistryEditorLabel, kRegistryEditorKey},
};

// The program a row starts: the stored one, else the one used when none is set.
std::string ProgramCommand(int row, const SettingsStore& store, const std::string& programDirectory) {
    if (row == 0) return CompilerCommand(store, programDirectory);
    if (row == 1) return EmulatorCommand(store, programDirectory);
    return RegistryEditorCommand(store);
}

// What the box of a row shows at opening: what will really run (the registry editor of the
// Windows directory is no file here: the folder opener on the settings' registry folder runs).
std::string ProgramShown(int row, const SettingsStore& store, const std::string& programDirectory) {
    return row == 2 ? RegistryEditorRun(store) : ProgramCommand(row, store, programDirectory);
}

}  // namespace

EdSpecini::EdSpecini(QWidget* editor, const WindowSetup& setup, const PhraseTable& phrases,
                     std::function<void()> reloadPreferences)
    : QDialog(editor), setup_(setup), phrases_(phrases), reloadPreferences_(std::move(reloadPreferences)) {
    setObjectName("EDspecini");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    double dpi = LogicalDpi(editor);
    setWindowTitle(ToolPhrase(phrases, velmora::kPhraseSpecialParameters, "Special parameters"));
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    stack_ = new QStackedLayout;
    whole->addLayout(stack_);
    BuildPages(dpi);
    BuildProgramRows(dpi);
    BuildLocationPage(dpi);
    BuildButtons(dpi);
    // The design's size (the pages and 1300 twips for the buttons), larger only when a
    // language's texts need it; known before the dialog is centred.
    whole->setSizeConstraint(QLayout::SetFixedSize);
    whole->activate();
    CentreOverMainWindow(this, editor);
}

// The two pages, each with its title, its number and the arrows to the other one; what lies
// between goes into the page's body.
void EdSpecini::BuildPages(double dpi) {
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    QFont titleFont("Arial");
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    static const char* const pageNumbers[2] = {"1 / 2", "2 / 2"};
    static const int titleIndexes[2] = {2, 1};
    static const int numberIndexes[2] = {2, 0};
    QString tip = ToolPhrase(phrases_, velmora::kPhraseOtherPageTip, "");
    for (int p = 0; p < 2; ++p) {
        QFrame* page = new QFrame(this);
        page->setObjectName(QString("Fenetre(%1)").arg(p + 1));
        page->setMinimumSize(twips(kPageWidth), twips(kPageHeight));
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(twips(140), twips(180), twips(kPageWidth - 140 - 5500), twips(kPageHeight - 5100));
        column->setSpacing(0);

        auto* top = new QHBoxLayout;
        top->addSpacing(twips(360 - 140));
        QLabel* title = new QLabel(ToolPhrase(phrases_, velmora::kPhraseSpecialParameters, "Special parameters"), page);
        title->setObjectName(QString("SpecLbl(%1)").arg(titleIndexes[p]));
        title->setFont(titleFont);
        top->addWidget(title, 0, Qt::AlignTop);
        top->addStretch(1);
        QLabel* number = new QLabel(pageNumbers[p], page);
        number->setObjectName(QString("LblPag(%1)").arg(numberIndexes[p]));
        top->addWidget(number, 0, Qt::AlignTop);
        top->addSpacing(twips(5500 + 140 - 4710) - number->sizeHint().width());
        column->addLayout(top);

        bodies_[static_cast<std::size_t>(p)] = new QVBoxLayout;
        column->addLayout(bodies_[static_cast<std::size_t>(p)]);
        column->addStretch(1);

        auto* arrows = new QHBoxLayout;
        arrows->addSpacing(twips(420 - 140));
        for (int a = 0; a < 2; ++a) {
            auto* arrow = new PictureButton(page);
            arrow->setObjectName(QString("ParmAutre(%1%2)").arg(p + 1).arg(a + 1));
            arrow->setFixedSize(twips(300), twips(300));
            arrow->setPicture(style()->standardIcon(a == 0 ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight)
                                  .pixmap(arrow->size()));
            arrow->setToolTip(tip);
            connect(arrow, &PictureButton::clicked, this, [this, p] { ShowPage(p == 0 ? 2 : 1); });
            arrows->addWidget(arrow);
            if (a == 0) arrows->addStretch(1);
        }
        arrows->addSpacing(twips(5500 + 140 - 4800 - 300));
        column->addLayout(arrows);
        stack_->addWidget(page);
        pages_[static_cast<std::size_t>(p)] = page;
    }
}

// Page 1: a frame for each program, with its label, its box and the folder picture that browses.
void EdSpecini::BuildProgramRows(double dpi) {
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    QVBoxLayout* body = bodies_[0];
    body->addSpacing(std::max(0, twips(kProgramRows[0].frameTop - 180) - pages_[0]->findChild<QLabel*>("SpecLbl(2)")->sizeHint().height()));
    QString tip = ToolPhrase(phrases_, velmora::kPhraseChooseProgramTip, "");
    for (int i = 0; i < 3; ++i) {
        const ProgramRow& row = kProgramRows[i];
        if (i > 0) body->addSpacing(twips(row.frameTop - kProgramRows[i - 1].frameTop - 1300));
        QFrame* frame = new QFrame(pages_[0]);
        frame->setObjectName(QString("Frame1(%1)").arg(i + 1));
        frame->setFrameShape(QFrame::Box);
        frame->setFrameShadow(QFrame::Sunken);
        frame->setMinimumSize(twips(5500), twips(1300));
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(twips(100), twips(320), twips(5500 - 5100 - 300), twips(1300 - 960));
        grid->setHorizontalSpacing(twips(100));
        grid->setVerticalSpacing(0);
        QLabel* label = new QLabel(ToolPhrase(phrases_, row.phrase, row.builtInLabel), frame);
        label->setObjectName(QString("Lbl(%1)").arg(i + 1));
        label->setContentsMargins(twips(100), 0, 0, 0);
        grid->addWidget(label, 0, 0, 1, 2);
        grid->setRowMinimumHeight(0, twips(660 - 320));
        QLineEdit* box = new QLineEdit(frame);
        box->setObjectName(QString("Texte(%1)").arg(i + 1));
        // As wide as the frame lets it be; a command longer than the box shows whole in its tooltip.
        box->setMinimumSize(twips(2400), twips(300));
        connect(box, &QLineEdit::textChanged, box, &QLineEdit::setToolTip);
        shown_[static_cast<std::size_t>(i)] = ProgramShown(i, *setup_.store, setup_.programDirectory);
        command_[static_cast<std::size_t>(i)] = ProgramCommand(i, *setup_.store, setup_.programDirectory);
        box->setText(FromPath(shown_[static_cast<std::size_t>(i)]));
        box->setToolTip(box->text());
        box->setCursorPosition(0);
        grid->addWidget(box, 1, 0);
        texte_[static_cast<std::size_t>(i)] = box;
        auto* folder = new PictureButton(frame);
        folder->setObjectName(QString("BtnFld(%1)").arg(i + 1));
        folder->setFixedSize(twips(300), twips(300));
        folder->setPicture(FolderPicture(folder->width()));
        folder->setToolTip(tip);
        connect(folder, &PictureButton::clicked, this, [this, i] { Browse(i + 1); });
        grid->addWidget(folder, 1, 1);
        btnFld_[static_cast<std::size_t>(i)] = folder;
        body->addWidget(frame);
    }
}

// Page 2: where the settings live.
void EdSpecini::BuildLocationPage(double dpi) {
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    SettingsLocationPage::Texts texts{ToolPhrase(phrases_, velmora::kPhraseSettingsPlaceLabel, "Velmora config  in :"),
                                      {ToolPhrase(phrases_, velmora::kPhraseLocalIni, "INI file [local]"),
                                       ToolPhrase(phrases_, velmora::kPhraseWindowsIni, "INI file [Windir]"),
                                       ToolPhrase(phrases_, velmora::kPhraseRegistry, "Register")},
                                      FromCp1252(phrases_.Phrase(velmora::kPhraseLocalIniUnavailable)),
                                      ToolPhrase(phrases_, velmora::kPhraseViewSettingsTip, ""),
                                      ToolPhrase(phrases_, velmora::kPhraseBackupSettingsTip, "")};
    location_ = new SettingsLocationPage(pages_[1], setup_.services, *setup_.store, texts, {5500, 4140, 3200});
    location_->setObjectName("Frame1(0)");
    QVBoxLayout* body = bodies_[1];
    body->addSpacing(std::max(0, twips(600 - 180) - pages_[1]->findChild<QLabel*>("SpecLbl(1)")->sizeHint().height()));
    body->addWidget(location_);
}

// Valider and Annuler below the pages, at the design's places while their texts fit.
void EdSpecini::BuildButtons(double dpi) {
    auto twips = [dpi](int value) { return TwipsToPixels(value, dpi); };
    validate_ = new QPushButton(ToolPhrase(phrases_, velmora::kPhraseValidate, "Valider"), this);
    validate_->setObjectName("Cde_Valid");
    connect(validate_, &QPushButton::clicked, this, &EdSpecini::Validate);
    cancel_ = new QPushButton(ToolPhrase(phrases_, velmora::kPhraseCancel, "Annuler"), this);
    cancel_->setObjectName("Cde_Annul");
    connect(cancel_, &QPushButton::clicked, this, &EdSpecini::Cancel);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(twips(1080), twips(5445 - kPageHeight), 0, twips(kPageHeight + 1300 - 5445 - 600));
    row->setSpacing(0);
    for (QPushButton* button : {validate_, cancel_}) button->setMinimumSize(twips(1200), twips(600));
    row->addWidget(validate_);
    row->addSpacing(twips(3180 - 1080 - 1200));
    row->addWidget(cancel_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void EdSpecini::ShowPage(int number) { stack_->setCurrentIndex(number - 1); }

void EdSpecini::Browse(int index) {
    const GuiServices& services = setup_.services;
    PictureButton* picture = btnFld_[static_cast<std::size_t>(index - 1)];
    if (services.pressFeedback) services.pressFeedback->Run(picture);
    QLineEdit* box = texte_[static_cast<std::size_t>(index - 1)];
    FileDialogRequest request;
    request.fileName = box->text();
    request.filter = "EXE (*.exe)|*.exe";
    request.fileMustExist = true;
    FileDialogAnswer answer = services.dialogs->OpenFile(this, request);
    if (!answer.cancelled) box->setText(answer.path);
    picture->setBorder(false);
    QCoreApplication::processEvents();
}

void EdSpecini::Validate() {
    const WindowSetup& setup = setup_;
    if (setup.services.pressFeedback) setup.services.pressFeedback->Run(validate_);
    setup.services.busyPointer->On();
    // Written at the place in force, found again now (another window may have moved the settings
    // since this dialog opened), before the move from there, so that they travel with the others.
    // A box left as it was shown writes the program it stood for.
    for (std::size_t i = 0; i < 3; ++i) {
        std::string typed = ToPath(texte_[i]->text());
        setup.store->WriteSetting(kProgramsSection, kProgramRows[i].key, typed == shown_[i] ? command_[i] : typed);
    }
    bool moved = setup.store->MoveSettings(setup.store->LocateSettings(), location_->selectedPlace());
    setup.services.busyPointer->Off();
    if (!moved) {
        location_->ReportRefusedMove(this, "Velmora", phrases_.Phrase(velmora::kPhraseMoveRefused));
        return;
    }
    reloadPreferences_();
    accept();
}

void EdSpecini::Cancel() {
    const GuiServices& services = setup_.services;
    if (services.pressFeedback) services.pressFeedback->Run(cancel_);
    reject();
}
