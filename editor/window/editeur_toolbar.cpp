// The editor window's toolbar: its buttons, their pictures (the desktop's icon theme, else the
// editor's own) and their tooltips.
#include "editor/window/editeur.h"

#include "common/gui/text_encoding.h"
#include "common/gui/theme_icons.h"
#include "common/gui/toolbar_pictures.h"
#include "common/gui/twips.h"
#include "editor/velmora_phrases.h"

#include <QPushButton>

namespace {

// One toolbar button: its left edge (twips), the icon theme's name of its picture (none for the
// buttons of our own programs, which no theme draws), the picture drawn when the theme has none,
// and its tooltip.
struct ToolbarButton {
    int left;
    const char* themeName;
    PictureDrawing picture;
    int tip;
};
constexpr ToolbarButton kToolbarButtons[10] = {
    {50, "document-new", NewPicture, velmora::kPhraseNewTip},
    {550, "document-open", OpenPicture, velmora::kPhraseOpenTip},
    {1050, "document-save", SavePicture, velmora::kPhraseSaveTip},
    {1550, "document-print", PrintPicture, velmora::kPhrasePrintTip},
    {2250, "edit-cut", CutPicture, velmora::kPhraseCutTip},
    {2750, "edit-copy", CopyPicture, velmora::kPhraseCopyTip},
    {3250, "edit-paste", PastePicture, velmora::kPhrasePasteTip},
    {3950, "edit-find", FindPicture, velmora::kPhraseFindTip},
    {4650, nullptr, CompilePicture, velmora::kPhraseCompileTip},
    {5180, nullptr, EmulatorPicture, velmora::kPhraseEmulatorTip},
};
constexpr const char* kHelpThemeName = "help-contents";
constexpr int kButtonSide = 480;
// The pictures fill most of the button, as the toolbar's pictures always did.
constexpr int kPictureSide = 360;

QIcon ButtonIcon(const char* themeName, PictureDrawing picture) {
    QIcon drawn = DrawnIcon(picture);
    return themeName ? ThemeIcon(themeName, drawn) : drawn;
}

}  // namespace

void Editeur::BuildToolbar() {
    toolbar_ = new QWidget(client_);
    toolbar_->setObjectName("ToolBar");
    toolbar_->setAutoFillBackground(true);
    const std::function<void()> runs[10] = {[this] { New(); },
                                            [this] { Open(); },
                                            [this] { SaveDocument(); },
                                            Hook(&EditeurHooks::print),
                                            [this] { Cut(); },
                                            [this] { Copy(); },
                                            [this] { Paste(); },
                                            Hook(&EditeurHooks::find),
                                            Hook(&EditeurHooks::compile),
                                            Hook(&EditeurHooks::runEmulator)};
    int pictureSide = TwipsToPixels(kPictureSide, dpi_);
    for (int i = 0; i < 10; ++i) {
        const ToolbarButton& row = kToolbarButtons[i];
        auto* button = new QPushButton(toolbar_);
        button->setObjectName(QString("Btn(%1)").arg(i));
        button->setGeometry(TwipsRect(row.left, 50, kButtonSide, kButtonSide, dpi_));
        button->setIcon(ButtonIcon(row.themeName, row.picture));
        button->setIconSize({pictureSide, pictureSide});
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, runs[i]);
        btn_[static_cast<std::size_t>(i)] = button;
    }
    hlpBtn_ = new QPushButton(toolbar_);
    hlpBtn_->setObjectName("HlpBtn");
    hlpBtn_->setIcon(ButtonIcon(kHelpThemeName, HelpPicture));
    hlpBtn_->setIconSize({pictureSide, pictureSide});
    hlpBtn_->setFocusPolicy(Qt::NoFocus);
    hlpBtn_->setGeometry(TwipsRect(5900, 50, kButtonSide, kButtonSide, dpi_));
}

std::vector<Editeur::ToolTip> Editeur::ToolTips() const {
    std::vector<ToolTip> tips;
    for (int i = 0; i < 10; ++i) tips.push_back({btn_[static_cast<std::size_t>(i)], kToolbarButtons[i].tip});
    tips.push_back({hlpBtn_, velmora::kPhraseKeywordHelpTip});
    return tips;
}

void Editeur::ApplyToolTips() {
    for (const ToolTip& row : ToolTips()) row.control->setToolTip(FromCp1252(phrases_.Phrase(row.phrase)));
}
