#include "compiler/nested_expression.h"

#include "compiler/compile_session.h"

std::string TranslateNestedExpression(CompileSession&, const std::string&) { return {}; }
