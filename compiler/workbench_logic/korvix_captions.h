#pragma once
#include <string>
#include <vector>

class PhraseTable;

// Which phrase goes to which control of the compiler window.
struct CaptionRule {
    const char* control;  // object name; "KorvixFrm" is the window caption
    int phrase;
    const char* suffix;   // literal appended to the phrase
    int secondPhrase;     // appended after the suffix; -1 for none
};

extern const std::vector<CaptionRule> kKorvixCaptionRules;

struct ControlCaption {
    std::string control;
    std::string text;  // cp1252
};

// The captions of the window from the phrases; the check box takes kPhraseWithProgramFile when
// checked, else kPhraseWithoutProgramFile.
std::vector<ControlCaption> KorvixCaptions(const PhraseTable& phrases, bool programFileChecked);

// The check box's text alone, as its click sets it.
std::string ProgramFileCheckCaption(const PhraseTable& phrases, bool checked);
