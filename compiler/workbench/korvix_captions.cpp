#include "compiler/workbench/korvix_captions.h"

#include "common/phrase_table.h"

const std::vector<CaptionRule> kKorvixCaptionRules = {
    {"KorvixFrm", 1, "", -1}, {"Label1", 1, "", -1},        {"Label15", 1, "", -1},
    {"Command1", 3, "", -1},  {"About", 4, "", -1},         {"Lang(12)", 4, " ", 1},
    {"Command2", 5, " .BAS", -1}, {"Command3", 5, " .LOG", -1}, {"Command4", 5, " .T58", -1},
    {"Command5", 16, "", -1},
};

namespace {
constexpr int kPhraseWithProgramFile = 6;
constexpr int kPhraseWithoutProgramFile = 7;
}  // namespace

std::string ProgramFileCheckCaption(const PhraseTable& phrases, bool checked) {
    return phrases.Phrase(checked ? kPhraseWithProgramFile : kPhraseWithoutProgramFile);
}

std::vector<ControlCaption> KorvixCaptions(const PhraseTable& phrases, bool programFileChecked) {
    std::vector<ControlCaption> captions;
    for (const CaptionRule& rule : kKorvixCaptionRules) {
        std::string text = phrases.Phrase(rule.phrase) + rule.suffix;
        if (rule.secondPhrase >= 0) text += phrases.Phrase(rule.secondPhrase);
        captions.push_back({rule.control, text});
    }
    captions.push_back({"Check1", ProgramFileCheckCaption(phrases, programFileChecked)});
    return captions;
}
