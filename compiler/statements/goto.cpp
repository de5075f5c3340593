// GOTO target, GOSUB target: a jump, or a call of the subroutine there that RETURN ends.
#include "compiler/driver/compile_session.h"
#include "compiler/driver/jump_targets.h"
#include "compiler/driver/labels.h"
#include "compiler/statements/control_flow.h"
#include "compiler/text/basic_text.h"

std::string CompileJump(CompileSession& session, std::string_view verb, const std::string& statement) {
    std::size_t blank = statement.find(' ');
    std::string_view target = blank == std::string::npos ? std::string_view() : Trimmed(std::string_view(statement).substr(blank + 1));
    // A missing target is ReferenceLabel's to report.
    if (!target.empty() && !CheckTargetsDefined(session, {target})) return {};
    return ReferenceLabel(session, verb, statement);
}
