// The editor window's menus, each action held by its name (M12 ...), and the captions the
// phrases give them and the other controls.
#include "editor/window/editeur.h"

#include "common/gui/text_encoding.h"
#include "common/language.h"
#include "editor/velmora_phrases.h"
#include "editor/window/live_check.h"
#include "editor/window/replace_panel.h"
#include "editor/window/tool_phrases.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Builds the menu bar and the two pop-up menus with built-in French captions, and stores their
// actions in actions_. LoadPhrases later walks the table from Captions and overwrites those texts
// in the chosen language, so the built-in ones remain when no phrases can be read. Captions reads
// actions_ and replacePanel_, so the three Build methods and the replace panel must come before
// it. The live check gets its words on the same path, but with a fallback for each, so it is
// served even when the captions are not.
struct MenuItem {
    const char* name;
    const char* caption;  // UTF-8
    QKeySequence shortcut;
    bool separatorBefore;
};

}  // namespace

void Editeur::BuildMenus() {
    auto add = [this](QMenu* menu, const MenuItem& item, const std::function<void()>& run) {
        if (item.separatorBefore) menu->addSeparator();
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        // The command is copied into the connection because the action outlives this call. An
        // empty function is allowed and makes the item do nothing when triggered, as M34 needs.
        connect(action, &QAction::triggered, this, [run] {
            if (run) run();
        });
        return action;
    };
    auto menu = [this](const char* name, const char* caption, QAction*& action) {
        QMenu* added = menuBar()->addMenu(caption);
        // The menu's own action is what gets stored: setting its text renames the title in the
        // menu bar, so LoadPhrases can treat titles and items alike.
        action = added->menuAction();
        action->setObjectName(name);
        return added;
    };
    EditeurActions& a = actions_;
    QMenu* file = menu("M1", "&Fichier", a.M1);
    a.M10 = add(file, {"M10", "&Nouveau", QKeySequence("Ctrl+N"), false}, [this] { New(); });
    a.M11 = add(file, {"M11", "&Ouvrir...", QKeySequence("Ctrl+O"), false}, [this] { Open(); });
    a.M12 = add(file, {"M12", "&Enregistrer...", QKeySequence("Ctrl+S"), false}, [this] { SaveDocument(); });
    // Hook is told which member to run rather than given its present value, as the commands in
    // EditeurHooks are plugged in by other parts of the editor.
    a.M14 = add(file, {"M14", "&Imprimer...", QKeySequence("Ctrl+P"), true}, Hook(&EditeurHooks::print));
    // Goes through close(), so quitting from the menu passes closeEvent just as the window's close
    // button does.
    a.M13 = add(file, {"M13", "&Quitter", QKeySequence(), true}, [this] { close(); });

    QMenu* edit = menu("M2", "&Editer", a.M2);
    a.M21 = add(edit, {"M21", "Cou&per", QKeySequence(), false}, [this] { Cut(); });
    a.M22 = add(edit, {"M22", "&Copier", QKeySequence(), false}, [this] { Copy(); });
    a.M23 = add(edit, {"M23", "Co&ller", QKeySequence(), false}, [this] { Paste(); });
    a.M27 = add(edit, {"M27", "S\u00e9lectionner tout", QKeySequence("Ctrl+A"), true}, [this] { SelectAll(); });
    a.M24 = add(edit, {"M24", "&Rechercher...", QKeySequence("Ctrl+F"), true}, Hook(&EditeurHooks::find));
    a.M25 = add(edit, {"M25", "&Suivant", QKeySequence("F3"), false}, Hook(&EditeurHooks::findNext));
    a.M26 = add(edit, {"M26", "Re&mplacer...", QKeySequence("Ctrl+H"), true}, Hook(&EditeurHooks::replace));

    QMenu* options = menu("M3", "&Options", a.M3);
    a.M31 = add(options, {"M31", "&Police...", QKeySequence(), false}, [this] { ChooseFont(); });
    a.M33 = add(options, {"M33", "Couleurs...", QKeySequence(), false}, [this] { ChooseColours(); });
    a.M32 = add(options, {"M32", "&Langue...", QKeySequence(), true}, [this] { ChooseLanguage(); });
    // Has no command of its own: the item works through its toggled signal below, which also fires
    // when code changes the tick.
    a.M34 = add(options, {"M34", "V\u00e9rifier en cours de frappe", QKeySequence(), true}, nullptr);
    a.M34->setCheckable(true);
    // Ticked before the connection is made, so this first tick does not call SetCheckWhileTyping.
    a.M34->setChecked(true);
    connect(a.M34, &QAction::toggled, this, [this](bool on) {
        // Acts only when the tick and the preference differ. Setting the tick from code to match
        // the preference thus does nothing more, and the two cannot call each other in a circle.
        if (on != preferences_.checkWhileTyping) SetCheckWhileTyping(on);
    });

    QMenu* help = menu("M4", "&?", a.M4);
    a.M41 = add(help, {"M41", "&A propos...", QKeySequence("F1"), false}, [this] { ShowAbout(); });
}

// The special menu is never in the menu bar; it pops up (Shift+Alt+F1).
void Editeur::BuildSpecialMenu() {
    mnuSpec_ = new QMenu("Special", this);
    mnuSpec_->setObjectName("MnuSpec");
    static const char* const special[9] = {"Barre de Boutons", "Bouton Compilateur", "Bouton Emulateur", "-",
                                           "Explorateur de fichiers", "     \u00e0 Gauche", "     \u00e0 Droite",
                                           "-", "Param\u00e8tres sp\u00e9ciaux"};
    // Runs parallel to the captions above: entry i belongs to caption i and to MnSpc[i], the index
    // Captions uses too. A new item must go into both arrays at the same place, and the numbers in
    // the loop and in Captions must follow.
    const std::function<void()> runs[9] = {
        [this] { ToggleToolbar(); },  [this] { ToggleCompilerButton(); }, [this] { ToggleEmulatorButton(); },
        nullptr,                      [this] { ToggleExplorer(); },       [this] { ExplorerLeft(); },
        [this] { ExplorerRight(); },  nullptr,                            Hook(&EditeurHooks::specialParameters)};
    for (int i = 0; i < 9; ++i) {
        // Separators take a slot as well, so the numbering stays that of the array: the explorer
        // item is 4 because the separator is 3.
        QAction* item = std::string(special[i]) == "-" ? mnuSpec_->addSeparator()
                                                       : mnuSpec_->addAction(QString::fromUtf8(special[i]));
        item->setObjectName(QString("MnSpc(%1)").arg(i));
        // Leaves out the separators 3 and 7 and the parameters command 8; the others show a state.
        // Qt flips the tick of a checkable item before it sends triggered, so the command runs
        // with the tick already changed.
        item->setCheckable(i != 3 && i != 7 && i != 8);
        // The separators have no command; calling an empty std::function would throw.
        if (runs[i]) connect(item, &QAction::triggered, this, runs[i]);
        actions_.MnSpc[static_cast<std::size_t>(i)] = item;
    }
}

// The compile menu pops up at a right press on the compile button; the hand-off gives its items
// their actions.
void Editeur::BuildCompileMenu() {
    mCompile_ = new QMenu("Compilateur", this);
    mCompile_->setObjectName("MCompile");
    static const char* const compile[4] = {"Compilation", "-", "Automatique", "Manuelle"};
    for (int i = 0; i < 4; ++i) {
        // The separator keeps slot 1, so the items with a caption are 0, 2 and 3, as Captions
        // expects.
        QAction* item = i == 1 ? mCompile_->addSeparator() : mCompile_->addAction(compile[i]);
        item->setObjectName(QString("Mcomp(%1)").arg(i));
        actions_.Mcomp[static_cast<std::size_t>(i)] = item;
    }
}

std::vector<Editeur::Caption> Editeur::Captions() const {
    using namespace velmora;
    const EditeurActions& a = actions_;
    // Separators have no row. Prefix and suffix hold what the phrase itself lacks: a colours
    // phrase "Colours" becomes "Colours...", and five blanks indent the left and right items
    // beneath the explorer item.
    return {
        {a.M1, kPhraseFileMenu},
        {a.M10, kPhraseNew},
        {a.M11, kPhraseOpen},
        {a.M12, kPhraseSave},
        {a.M14, kPhrasePrint},
        {a.M13, kPhraseQuit},
        {a.M2, kPhraseEditMenu},
        {a.M21, kPhraseCut},
        {a.M22, kPhraseCopy},
        {a.M23, kPhrasePaste},
        {a.M24, kPhraseFind},
        {a.M25, kPhraseFindNext},
        {a.M26, kPhraseReplace},
        {a.M27, kPhraseSelectAll},
        {a.M3, kPhraseOptionsMenu},
        {a.M31, kPhraseFont},
        {a.M32, kPhraseLanguage},
        {a.M33, kPhraseColours, "", "..."},
        {a.M34, kPhraseCheckWhileTyping},
        {a.M4, kPhraseHelpMenu},
        {a.M41, kPhraseAbout},
        {a.MnSpc[0], kPhraseButtonBar},
        {a.MnSpc[1], kPhraseCompilerButton},
        {a.MnSpc[2], kPhraseEmulatorButton},
        {a.MnSpc[4], kPhraseFileExplorer},
        {a.MnSpc[5], kPhraseOnTheLeft, "     "},
        {a.MnSpc[6], kPhraseOnTheRight, "     "},
        {a.MnSpc[8], kPhraseSpecialParameters, "", "..."},
        {replacePanel_->question(), kPhraseReplaceQuestion},
        {replacePanel_->yes(), kPhraseYes},
        {replacePanel_->no(), kPhraseNo},
        {replacePanel_->cancel(), kPhraseCancel},
        {a.Mcomp[0], kPhraseCompilation},
        {a.Mcomp[2], kPhraseAutomatic},
        {a.Mcomp[3], kPhraseManual},
    };
}

void Editeur::LoadPhrases() {
    qtTranslations_.Follow(TwoCharacterCode(preferences_.languageCode));
    bool loaded = LoadVelmoraPhrases(phrases_, setup_.programDirectory, preferences_.languageCode);
    // Comes before the test of loaded, because these words have built-in texts and the check must
    // receive them even when the phrase file could not be read.
    LoadCheckPhrases();
    if (!loaded) return;
    for (const Caption& row : Captions()) {
        // The pieces are joined as cp1252 bytes and converted once; the prefixes and suffixes in
        // the table are plain ASCII, which reads the same in both encodings.
        QString text = FromCp1252(row.prefix + phrases_.Phrase(row.phrase) + row.suffix);
        // Actions, buttons and labels share no setText in QObject, hence the casts. A null control
        // or one of another kind fails all three and is passed over.
        if (auto* item = qobject_cast<QAction*>(row.control))
            item->setText(text);
        else if (auto* button = qobject_cast<QPushButton*>(row.control))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(row.control))
            label->setText(text);
    }
    ApplyToolTips();
}

void Editeur::LoadCheckPhrases() {
    using namespace velmora;
    // A fresh table is made at each load instead of refilling the one handed over before, and the
    // shared pointer lets the check keep it after this method ends.
    auto compiler = std::make_shared<PhraseTable>();
    // When the compiler's messages cannot be read in the chosen language, the French ones are
    // tried in their place.
    if (!LoadKorvixPhrases(*compiler, setup_.programDirectory, preferences_.languageCode))
        LoadKorvixPhrases(*compiler, setup_.programDirectory, "FR");
    // The status words are turned into cp1252 bytes, whereas the list caption and the line word
    // below stay QStrings.
    auto word = [this](int phrase, const char* builtIn) { return ToCp1252(ToolPhrase(phrases_, phrase, builtIn)); };
    LiveCheck::Words words;
    // The words are matched by position, so their order must stay that of the fields of status.
    words.status = {word(kPhraseCheckSteps, "pas"), word(kPhraseCheckRegisters, "registres"),
                    word(kPhraseCheckLabels, "\u00e9tiquettes"), word(kPhraseCheckErrors, "erreur(s)"),
                    word(kPhraseCheckWarnings, "avertissement(s)")};
    words.listCaption = ToolPhrase(phrases_, kPhraseCheckMessages, "Messages de la v\u00e9rification");
    words.lineWord = ToolPhrase(phrases_, kPhraseCheckLine, "Ligne");
    liveCheck_->SetPhrases(std::move(compiler), std::move(words));
}
