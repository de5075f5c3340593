#include "compiler/workbench_logic/korvix_captions.h"

#include "common/phrase_table.h"
#include "compiler/korvix_phrases.h"

const std::vector<CaptionRule> kKorvixCaptionRules = {
    {"KorvixFrm", kPhraseCompilerTitle, "", -1},
    {"Label1", kPhraseCompilerTitle, "", -1},
    {"Label15", kPhraseCompilerTitle, "", -1},
    {"Command1", kPhraseCompileButton, "", -1},
    {"About", kPhraseAbout, "", -1},
    {"Lang(12)", kPhraseAbout, " ", kPhraseCompilerTitle},
    {"Command2", kPhraseEditButton, " .BAS", -1},
    {"Command3", kPhraseEditButton, " .LOG", -1},
    {"Command4", kPhraseEditButton, " .T58", -1},
    {"Command5", kPhraseTestButton, "", -1},
};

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
