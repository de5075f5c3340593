// CALL, CHAIN, SOUND and SWAP operands: numbers in digits, values translated as expressions.
#include "compiler/statements/device_operands.h"

#include "compiler/driver/compile_session.h"
#include "compiler/expressions/expression.h"
#include "compiler/korvix_phrases.h"
#include "compiler/text/basic_text.h"

std::optional<std::string> TranslateDeviceOperand(CompileSession& session, std::string_view operand) {
    int errorsBefore = session.errorCount;
    std::string keys = TranslateExpression(session, operand);
    if (session.errorCount == errorsBefore) return keys;
    // The statement's own message replaces the translator's, for the one error it counts.
    session.errorCount = errorsBefore;
    session.ReportError(9, kPhraseInvalidOperand, " " + Trim(operand));
    return std::nullopt;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}
