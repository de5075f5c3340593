#pragma once
#include "common/phrase_table.h"
#include "compiler/compile_session.h"

#include <string>

// Phrase n reads "P<n>", so a test sees which message a statement left.
PhraseTable NumberedPhrases(int count = 64);

// A fresh compilation's session with numbered phrases.
struct SessionFixture {
    SessionFixture();
    PhraseTable phrases;
    CompileSession session;
};
