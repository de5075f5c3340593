#pragma once
// Orvane's phrases: the line of data/OrvaneFR.lan and data/OrvaneEN.lan (zero-based) of every text
// of the window, of the orvane program's messages and of its --help. A phrase may hold %1, %2 ...,
// which FillPhrase replaces.
#include <string>
#include <string_view>
#include <vector>

class PhraseTable;

namespace orvane {

enum OrvanePhrase : int {
    // The status line: why the calculator stands still, or that it runs.
    kPhraseReady = 0,
    kPhraseStoppedAtRunStop = 1,
    kPhraseStoppedAtEnd = 2,
    kPhraseStoppedOnError = 3,
    kPhraseStopped = 4,
    kPhraseRunning = 5,
    kPhraseStoppedAtKeySto = 6,
    kPhraseHaltedAtStep = 7,
    kPhraseStepped = 8,

    // The window's run controls, panels and tooltips.
    kPhraseRunButton = 9,
    kPhraseRunTip = 10,
    kPhraseStopButton = 11,
    kPhraseStopTip = 12,
    kPhraseStepButton = 13,
    kPhraseStepTip = 14,
    kPhraseResetButton = 15,
    kPhraseResetTip = 16,
    kPhraseFlags = 17,
    kPhrasePrinter = 18,
    kPhraseCopyButton = 19,
    kPhraseCopyTip = 20,
    kPhraseSaveButton = 21,
    kPhraseDataRegisters = 22,
    kPhraseKeyboardTip = 23,
    kPhraseSecondTip = 24,
    kPhraseStepView = 25,
    kPhraseSourceLine = 26,
    kPhraseLevels = 27,

    // The window's messages and the tape's save dialog.
    kPhraseCannotBeRead = 28,
    kPhraseSaveTapeTitle = 29,
    kPhraseTextFiles = 30,
    kPhraseTapeNotWritten = 31,

    // Messages of the orvane program on standard error (after "orvane: ").
    kPhraseOneFileAtMost = 32,
    kPhraseNoWindow = 33,
    kPhraseRunNeedsFile = 34,
    kPhrasePressNeedsKey = 35,
    kPhraseNotUserKey = 36,
    kPhraseNeedsValue = 37,
    kPhraseInputNotNumber = 38,
    kPhraseKeyNotKey = 39,
    kPhraseSeedNotWhole = 40,
    kPhraseMaxStepsNotPositive = 41,
    kPhraseUnknownArgument = 42,
    kPhraseRunMissing = 43,
    kPhraseDateWithTime = 44,
    kPhraseDateTimeExpected = 45,
    kPhraseStepLimit = 46,
    kPhraseErrorStop = 47,
    kPhraseEndedFlashing = 48,

    // --help: one line each; a blank line follows kPhraseUsage3 and kPhraseHelp10.
    kPhraseUsage1 = 49,
    kPhraseUsage2 = 50,
    kPhraseUsage3 = 51,
    kPhraseHelp1 = 52,
    kPhraseHelp2 = 53,
    kPhraseHelp3 = 54,
    kPhraseHelp4 = 55,
    kPhraseHelp5 = 56,
    kPhraseHelp6 = 57,
    kPhraseHelp7 = 58,
    kPhraseHelp8 = 59,
    kPhraseHelp9 = 60,
    kPhraseHelp10 = 61,
    kPhraseHelp11 = 62,
    kPhraseHelp12 = 63,
    kPhraseHelp13 = 64,
    kPhraseHelp14 = 65,
    kPhraseHelp15 = 66,

    // Why a program file does not load (after the file's name).
    kPhraseLoadErrorAtLine = 67,
    kPhraseLoadErrorWord = 68,
    kPhraseUnknownWord = 69,
    kPhraseNeedsRegisterNumber = 70,
    kPhraseNotRegisterNumber = 71,
    kPhraseNotDigitCount = 72,
    kPhraseNeedsCode = 73,
    kPhraseNotCode = 74,
    kPhraseNeedsFlag = 75,
    kPhraseNotFlag = 76,
    kPhraseNeedsSmallRegister = 77,
    kPhraseNotSmallRegister = 78,
    kPhraseNeedsTarget = 79,
    kPhraseNotAddress = 80,
    kPhraseNeedsAddressRest = 81,
    kPhraseNotLabel = 82,
    kPhraseLabelNeedsKey = 83,
    kPhraseKeyNeedsSto = 84,
    kPhraseKeyThenSto = 85,
    kPhraseLongerThanMemory = 86,
    kPhraseTooManySteps = 87,
    kPhraseCannotRead = 88,
    kPhraseCannotReadFolder = 89,

    // Why a run cannot go on.
    kPhraseFaultAtStep = 90,
    kPhraseBeyondMemory = 91,
    kPhraseTooManyLevels = 92,
    kPhraseNoLabel = 93,
    kPhraseNoAddressIn = 94,
    kPhraseMiddleOfInstruction = 95,
    kPhraseNoProgramNumberIn = 96,
    kPhraseModuleProgram = 97,
    kPhraseLibraryProgram = 98,
    kPhraseCannotCopyProgram = 99,
    kPhraseProgramNotAvailable = 100,
    kPhraseCannotChain = 101,

    // Program mode and the program's save dialog.
    kPhraseProgramMode = 102,
    kPhraseSaveProgramButton = 103,
    kPhraseSaveProgramTip = 104,
    kPhraseSaveProgramTitle = 105,
    kPhraseProgramFiles = 106,
    kPhraseProgramNotWritten = 107,
    kPhraseProgramWouldNotLoad = 108,
    kPhraseProgramSaved = 109,
    // A program file that is no regular file, or one beyond the bound, refused unread.
    kPhraseCannotReadSpecial = 110,
    kPhraseProgramFileTooLarge = 111,

    // The run by BASIC lines, with the program's listing: messages, why a listing gives no map,
    // and the lines of --help (kPhraseUsage4 after kPhraseUsage2, kPhraseHelpLines1-3 after
    // kPhraseHelp10).
    kPhraseStepLimitAtLine = 112,
    kPhraseErrorStopAtLine = 113,
    kPhraseFaultAtLine = 114,
    kPhraseListingNeedsFile = 115,
    kPhraseBreakNeedsLine = 116,
    kPhraseBreakNotLine = 117,
    kPhraseNoSuchLine = 118,
    kPhraseLineNotReached = 119,
    // Why a listing gives no map of the program.
    kPhraseListingUnreadable = 120,
    kPhraseListingNoHead = 121,
    kPhraseListingNoSummary = 122,
    kPhraseListingNoEnd = 123,
    kPhraseListingStepCount = 124,
    kPhraseListingStepWord = 125,
    // --help.
    kPhraseUsage4 = 126,
    kPhraseHelpLines1 = 127,
    kPhraseHelpLines2 = 128,
    kPhraseHelpLines3 = 129,

    // The window's debugger: the source pane, Step line and Step over, the watch.
    kPhraseStepLineButton = 130,
    kPhraseStepLineTip = 131,
    kPhraseStepOverButton = 132,
    kPhraseStepOverTip = 133,
    kPhraseStoppedAtBreakpoint = 134,
    kPhraseStoppedBeforeLine = 135,
    kPhraseSourceTitle = 136,
    kPhraseListingDoesNotFit = 137,
    kPhraseMarginTip = 138,
    kPhraseWatchButton = 139,
    kPhraseWatchTip = 140,
    kPhraseVariableColumn = 141,
    kPhraseValueColumn = 142,

    // The key-in sheet: its head, the window's button and the printed pages' footer; --list in
    // --help (kPhraseUsage5 after kPhraseUsage3, kPhraseHelpList after kPhraseHelpLines3).
    kPhraseSheetTitle = 143,
    kPhraseSheetTitleNoRegister = 144,
    kPhraseSheetTooManyRegisters = 145,
    kPhraseSheetTooLong = 146,
    kPhraseSheetPartition = 147,
    kPhraseSheetClear = 148,
    kPhraseSheetKeyIn = 149,
    kPhraseSheetLinesFrom = 150,
    kPhraseSheetListingNotUsed = 151,
    kPhraseSheetNoKey = 152,
    kPhraseSheetColumns = 153,
    kPhraseSheetButton = 154,
    kPhraseSheetTip = 155,
    kPhraseSheetFooter = 156,
    kPhraseUsage5 = 157,
    kPhraseHelpList = 158,

    // The debugger, once the program is another than the listing's (edited in program mode, or
    // chained to).
    kPhraseProgramNotListed = 159,
    // --list without its file.
    kPhraseListNeedsFile = 160,
};
// The number of phrases: every index below it is a line of both language files.
inline constexpr int kOrvanePhraseCount = 161;

// The phrase with %1, %2 ... replaced by the values in turn; a % followed by anything else stays.
std::string FillPhrase(std::string_view phrase, const std::vector<std::string>& values);

// A sentence for the user that the machine makes without knowing the language: one of Orvane's
// phrases with the values it fills in, each a sentence of its own or a text (a number, a word of
// a program file in cp1252, or a path in the file system's bytes).
struct PhraseText {
    int phrase = -1;  // -1: the text itself
    std::string text;
    bool path = false;
    std::vector<PhraseText> values;
    bool empty() const { return phrase < 0 && text.empty(); }
};
PhraseText Said(int phrase, std::vector<PhraseText> values = {});
PhraseText Word(std::string cp1252);
PhraseText Number(long long number);
PhraseText PathText(std::string path);

// The sentence in the table's language: its phrases and cp1252 texts through 'fromCp1252' (kept
// as they are without it), its paths as they are.
std::string Compose(const PhraseTable& phrases, const PhraseText& text,
                    std::string (*fromCp1252)(const std::string&) = nullptr);

// Fills the table with Orvane's phrases in Korvix's language (its stored language, else the
// locale's), from the language files in the folder; a language without its file speaks English.
// False when no file could be read: the table then holds nothing.
bool LoadOrvanePhrases(PhraseTable& phrases, const std::string& folder);

}  // namespace orvane
