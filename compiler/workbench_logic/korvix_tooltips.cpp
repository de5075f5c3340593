#include "compiler/workbench_logic/korvix_tooltips.h"

#include "compiler/korvix_phrases.h"

const std::vector<ToolTipRule> kKorvixToolTipRules = {
    {"Command1", kPhraseCompileTip},     {"Command2", kPhraseEditSourceTip}, {"Command3", kPhraseEditListingTip},
    {"Command4", kPhraseEditProgramTip}, {"Command5", kPhraseTestTip},       {"Picture1", kPhraseAboutTip},
    {"Picture3", kPhraseLanguageTip},    {"Picture5", kPhraseCloseAboutTip},
};
