#include "editor/core/program_check.h"

#include "compiler/compile_text.h"
#include "compiler/driver/labels.h"
#include "compiler/driver/memory_rule.h"

ProgramCheck CheckProgram(const std::string& bytes, const PhraseTable& compilerPhrases) {
    CompileOptions options;
    options.sourcePath = "PROGRAM.BAS";
    options.programName = "PROGRAM";
    // The listing's date is never shown: no need to ask the clock.
    options.clock = [] { return LocalDateTime{}; };
    options.phrases = &compilerPhrases;
    CompiledText compiled = CompileText(bytes, options);

    ProgramCheck check;
    CheckFigures& figures = check.figures;
    figures.known = compiled.errorCount == 0;
    figures.steps = compiled.stepCount;
    figures.stepsLeft = StepsLeftBy(compiled.registerBlocks);
    figures.registers = compiled.registerCount;
    figures.registerSlots = compiled.registerBlocks * 10;
    figures.labels = compiled.labelCount;
    figures.labelsAvailable = kLabelPoolSize;
    figures.errors = compiled.errorCount;
    figures.warnings = compiled.warningCount;
    for (const Diagnostic& diagnostic : compiled.diagnostics)
        check.messages.push_back(
            {diagnostic.fileLine - 1, diagnostic.severity == DiagnosticSeverity::Error, diagnostic.listed});
    return check;
}
