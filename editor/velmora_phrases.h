#pragma once
// Velmora's phrases: the line of data/VelmorFR.lan and data/VelmorEN.lan (zero-based) of every
// caption and message of the editor window and its dialogs. A new phrase takes the next index,
// kVelmoraPhraseCount, in both files.

namespace velmora {

enum VelmoraPhrase : int {
    // The menus: File, Edit, Options and "?", and their items.
    kPhraseFileMenu = 0,
    kPhraseNew = 1,
    kPhraseOpen = 2,
    kPhraseSave = 3,
    kPhrasePrint = 4,
    kPhraseButtonBar = 5,  // the special menu's first item
    kPhraseQuit = 6,
    kPhraseEditMenu = 7,
    kPhraseCut = 8,
    kPhraseCopy = 9,
    kPhrasePaste = 10,
    kPhraseFind = 11,  // also the find dialog's caption
    kPhraseFindNext = 12,
    kPhraseReplace = 13,  // also the replace dialog's caption
    kPhraseOptionsMenu = 14,
    kPhraseFont = 15,
    kPhraseLanguage = 16,
    kPhraseHelpMenu = 17,
    kPhraseAbout = 18,

    // Find and replace: the confirmation panel's question, the dialogs' labels.
    kPhraseReplaceQuestion = 19,
    kPhraseFindLabel = 20,
    kPhraseReplaceFindLabel = 21,
    kPhraseReplaceWithLabel = 22,
    kPhraseMatchCase = 23,

    kPhraseSaveChanges = 24,

    // The special parameters.
    kPhraseSpecialParameters = 25,  // also the special menu's last item
    kPhraseSettingsPlaceLabel = 26,
    kPhraseLocalIni = 27,
    kPhraseWindowsIni = 28,
    kPhraseRegistry = 29,

    // Buttons.
    kPhraseFindOk = 30,
    kPhraseCancel = 31,
    kPhraseReplaceConfirm = 32,
    kPhraseReplaceAll = 33,
    kPhraseYes = 34,
    kPhraseNo = 35,

    kPhraseLoadFailure = 36,  // the title of a file that could not be opened

    // The ends of a search.
    kPhraseNotFound = 37,
    kPhraseNoFurther = 38,
    kPhraseReplaceFinished = 39,

    kPhraseValidate = 40,

    // The renumbering dialog.
    kPhraseNumbering = 41,
    kPhraseStartNumber = 42,
    kPhraseIncrement = 43,

    // The colours dialog: its caption and its six rows.
    kPhraseColours = 44,  // also the Options menu's item, with "..."
    kPhraseTextColour = 45,
    kPhraseLineNumberColour = 46,
    kPhraseInstructionColour = 47,
    kPhraseLabelColour = 48,
    kPhraseCommentColour = 49,
    kPhraseConstantColour = 50,

    kPhraseSelectAll = 51,

    // The special menu's buttons and the compile menu.
    kPhraseCompilerButton = 52,
    kPhraseEmulatorButton = 53,
    kPhraseCompilation = 54,
    kPhraseAutomatic = 55,
    kPhraseManual = 56,

    // The programs of the special parameters.
    kPhraseCompilerLabel = 57,
    kPhraseEmulatorLabel = 58,
    kPhraseRegistryEditorLabel = 59,

    // The special menu's explorer items.
    kPhraseFileExplorer = 60,
    kPhraseOnTheLeft = 61,
    kPhraseOnTheRight = 62,

    kPhraseSaveFailure = 63,

    // Why a renumbering is refused.
    kPhraseRenumberStep = 64,
    kPhraseRenumberStart = 65,
    kPhraseRenumberLimit = 66,
    kPhraseRenumberMissingTarget = 67,
    kPhraseRenumberKeptNumber = 68,

    // The special parameters: a move of the settings that could not be made, and the note under
    // the places when the program directory cannot be written.
    kPhraseMoveRefused = 69,
    kPhraseLocalIniUnavailable = 70,

    // Why a file is not opened: not a regular file, or beyond the size the editor opens.
    kPhraseNotARegularFile = 71,
    kPhraseFileTooLarge = 72,

    // The tooltips of the toolbar's buttons, in the order of the buttons, and of the keyword help
    // button.
    kPhraseNewTip = 73,
    kPhraseOpenTip = 74,
    kPhraseSaveTip = 75,
    kPhrasePrintTip = 76,
    kPhraseCutTip = 77,
    kPhraseCopyTip = 78,
    kPhrasePasteTip = 79,
    kPhraseFindTip = 80,
    kPhraseCompileTip = 81,
    kPhraseEmulatorTip = 82,
    kPhraseKeywordHelpTip = 83,

    // The tooltips of the special parameters' pictures: the folders that choose a program, the
    // arrows to the other page, the view and the backup of the settings.
    kPhraseChooseProgramTip = 84,
    kPhraseOtherPageTip = 85,
    kPhraseViewSettingsTip = 86,
    kPhraseBackupSettingsTip = 87,

    // The check while typing: the Options menu's item, the words of the status line under the
    // text, the caption of the list of its messages and the word before a line's number there.
    kPhraseCheckWhileTyping = 88,
    kPhraseCheckSteps = 89,
    kPhraseCheckRegisters = 90,
    kPhraseCheckLabels = 91,
    kPhraseCheckErrors = 92,
    kPhraseCheckWarnings = 93,
    kPhraseCheckMessages = 94,
    kPhraseCheckLine = 95,
};
// The number of phrases: every index below it is a line of both language files.
inline constexpr int kVelmoraPhraseCount = 96;

}  // namespace velmora
