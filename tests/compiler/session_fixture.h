#pragma once
#include "common/phrase_table.h"
#include "compiler/driver/compile_session.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// Phrase n reads "P<n>", so a test sees which message a statement left.
PhraseTable NumberedPhrases(int count = 100);

// Lines of generated keys joined by CR LF, as a statement compiler returns them.
std::string Keys(std::initializer_list<const char*> lines);

// An expression, the keys it must give and the message it must leave.
struct ExpressionCase {
    const char* expression;
    const char* keys;
    const char* message = "";
};
void PrintTo(const ExpressionCase& c, std::ostream* os);

// Seeded random statements: the keyword, a blank, then up to maxWords words drawn from the list.
std::vector<std::string> RandomStatements(const std::string& keyword, const std::vector<std::string>& words,
                                          unsigned seed, std::size_t maxWords, int count);

// A fresh compilation's session with numbered phrases.
struct SessionFixture {
    SessionFixture();
    PhraseTable phrases;
    CompileSession session;
};
