#pragma once
// Korvix's phrases: the line of data/KORVIXFR.lan and data/KORVIXEN.lan (zero-based) of every text
// of the compiler window, its special parameters and the compiler's listing and messages.

enum KorvixPhrase : int {
    // The window: the language chooser's title, the caption (also the listing's and the message
    // boxes' title), the buttons and the check box of the program file.
    kPhraseLanguageChooser = 0,
    kPhraseCompilerTitle = 1,
    kPhraseCompileButton = 3,
    kPhraseAbout = 4,
    kPhraseEditButton = 5,
    kPhraseWithProgramFile = 6,
    kPhraseWithoutProgramFile = 7,
    kPhraseTestButton = 16,
    // The lead of each line naming an output that could not be written, in the window's warning
    // box after a compile.
    kPhraseFileNotWritten = 48,

    // The special parameters: title, where the settings are kept, the note under the options when
    // the program directory cannot be written, and a move of the settings that could not be made.
    kPhraseSpecialParameters = 11,
    kPhraseSettingsPlace = 12,
    kPhraseLocalIni = 13,
    kPhraseWindowsIni = 14,
    kPhraseRegistry = 15,
    kPhraseLocalIniUnavailable = 49,
    kPhraseMoveRefused = 50,

    // The completion message ("Compilation" NAME "finished") and the listing's summary.
    kPhraseCompletionFirst = 2,
    kPhraseCompletionSecond = 8,
    kPhraseErrors = 9,
    kPhraseWarnings = 10,

    // The listing's messages.
    kPhraseDoLeftOpen = 17,
    kPhraseForLeftOpen = 18,
    kPhraseSyntax = 19,
    kPhraseInvalidOperand = 20,
    kPhraseSwapWithoutComma = 21,
    kPhraseMissingEquals = 22,
    kPhraseNoBlank = 23,
    kPhraseLineNumberNotNumeric = 24,
    kPhraseLoopNotInDo = 25,
    kPhraseLoopWithoutDo = 26,
    kPhraseEmptyExpression = 27,
    kPhraseNextNotInFor = 28,
    kPhraseNextWithoutFor = 29,
    kPhraseInputWithoutOperands = 30,
    kPhraseStatementSyntax = 31,
    kPhraseDimWithoutOpening = 32,
    kPhraseUnclosedParenthesis = 33,
    kPhraseStringToNumber = 34,
    kPhraseNestedIndex = 35,
    kPhraseLineOrder = 36,
    kPhraseMalformed = 38,
    kPhraseUndeclaredElement = 39,
    kPhraseUsingFormat = 40,
    kPhraseTooManyParts = 41,
    kPhraseKeyLabelInUse = 42,
    // More distinct labels than the calculator's 47.
    kPhraseTooManyLabels = 43,
    // A boolean variable beyond the flags 00 to 07 (08 and 09 have meanings of their own).
    kPhraseTooManyFlags = 44,
    // The steps and registers exceed the calculator's memory.
    kPhraseMemoryFull = 45,
    // A statement word that no statement has.
    kPhraseUnknownStatement = 46,
    // «name = value» without LET.
    kPhraseLetNeeded = 47,
    // A GOTO, GOSUB, IF or ON target that no line of the program defines.
    kPhraseNoSuchTarget = 51,
    // «IF X > 5 THEN PRINT X», a statement where THEN takes a line or a label.
    kPhraseStatementAfterThen = 52,
    // «N$ = F$ & L$», two values that & cannot join.
    kPhraseJoinNeedsLiteral = 53,
    // A short text added with & that holds a blank before more characters.
    kPhraseJoinedBlank = 54,
    // A line number with no statement after it.
    kPhraseEmptyLine = 55,
    // «100 B: PRINT 16», a statement after a label's colon, which is never compiled.
    kPhraseAfterLabel = 56,
    // «X(I)» where no DIM declares X: the element has no subroutine to find its register.
    kPhraseArrayWithoutDim = 57,
    // «FOR I = 1 10», a FOR whose limit has no TO before it.
    kPhraseForWithoutTo = 58,
    // A string of one register (not declared by DIM, or an element) printed or given more than
    // five characters.
    kPhraseStringInOneRegister = 59,
    // «SOUND 900, 1», a frequency outside the calculator's notes.
    kPhraseSoundFrequency = 60,
    // «INPUT F:X», a key before the colon that is no user key.
    kPhraseInputKey = 61,
    // «ON K PRINT», «ON K GOTO»: an ON without its jump word, its value or any target.
    kPhraseOnForm = 62,
    // «ON K + 1 GOTO»: text between ON's one-word value and GOTO or GOSUB.
    kPhraseOnValueBlanks = 63,
    // «SET PRINT», an item that sets nothing.
    kPhraseSetItem = 64,
};

// Line 37 of both files is empty: no text of Korvix's has it.
inline constexpr int kKorvixEmptyLine = 37;

// The lines of each file: a new phrase takes this index, in both files.
inline constexpr int kKorvixPhraseCount = 65;
