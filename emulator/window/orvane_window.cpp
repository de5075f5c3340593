#include "emulator/window/orvane_window.h"

#include "common/gui/text_encoding.h"
#include "common/gui/theme_icons.h"
#include "common/gui/toolbar_pictures.h"
#include "common/platform/atomic_file.h"
#include "common/platform/cp1252.h"
#include "common/program_information.h"
#include "emulator/machine/display_format.h"
#include "emulator/machine/key_in_sheet.h"
#include "emulator/machine/key_words.h"
#include "emulator/orvane_phrases.h"
#include "emulator/window/computer_keys.h"
#include "emulator/window/led_display.h"
#include "emulator/window/line_debugger.h"
#include "emulator/window/sheet_printing.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <random>

namespace orvane {

namespace {

constexpr int kKeyRows = 9;
constexpr int kKeyColumns = 5;

bool IsDigitKey(const CalculatorKey& key) { return key.word.size() == 1 && key.word[0] >= '0' && key.word[0] <= '9'; }

QString KeyStyle(const CalculatorKey& key) {
    if (key.word == kSecondWord) return "background:#C8A93A; color:#1E1A14;";
    if (IsDigitKey(key) || key.word == "." || key.word == "+/-") return "background:#D8D2C4; color:#1E1A14;";
    return "background:#3A3430; color:#F4F0E8;";
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A value as the display would show it in its normal format.
QString Shown(const Decimal& value) { return QString::fromStdString(FormatDisplay(value, DisplayMode{})); }

int StopPhrase(StopReason reason) {
    switch (reason) {
    case StopReason::Ready: return kPhraseReady;
    case StopReason::RunStop: return kPhraseStoppedAtRunStop;
    case StopReason::Return: return kPhraseStoppedAtEnd;
    case StopReason::ErrorStop: return kPhraseStoppedOnError;
    case StopReason::Fault: return kPhraseStopped;
    case StopReason::StepLimit: return kPhraseRunning;
    case StopReason::KeyWait: return kPhraseStoppedAtKeySto;
    }
    return kPhraseStopped;
}

QString StepNumber(int step) { return QString("%1").arg(step, 3, 10, QChar('0')); }

// A button of the side panel: its name, its picture (the icon theme's, else our own), its text
// and tooltip, and what it does.
struct ControlButton {
    const char* name;
    const char* themeName;
    PictureDrawing picture;
    int text;
    int tip;
    void (OrvaneWindow::*slot)();
};
const ControlButton kRunControls[] = {
    {"Run", "media-playback-start", RunPicture, kPhraseRunButton, kPhraseRunTip, &OrvaneWindow::Run},
    {"Stop", "media-playback-stop", StopPicture, kPhraseStopButton, kPhraseStopTip, &OrvaneWindow::Stop},
    {"Step", "media-skip-forward", StepPicture, kPhraseStepButton, kPhraseStepTip, &OrvaneWindow::Step},
    {"Reset", "go-first", FirstStepPicture, kPhraseResetButton, kPhraseResetTip, &OrvaneWindow::Reset},
    {"KeyInSheet", "document-print", PrintPicture, kPhraseSheetButton, kPhraseSheetTip, &OrvaneWindow::PrintSheet},
    {"SaveProgram", "document-save-as", SavePicture, kPhraseSaveProgramButton, kPhraseSaveProgramTip,
     &OrvaneWindow::SaveProgram},
};
const ControlButton kTapeControls[] = {
    {"CopyTape", "edit-copy", CopyPicture, kPhraseCopyButton, kPhraseCopyTip, &OrvaneWindow::CopyTape},
    {"SaveTape", "document-save", SavePicture, kPhraseSaveButton, kPhraseSaveTip, &OrvaneWindow::SaveTape},
};

}  // namespace

QString OrvaneWindow::Phrase(int index) const { return FromCp1252(setup_.phrases.Phrase(index)); }

// Paths are the file system's bytes, which are UTF-8 here.
QString OrvaneWindow::Sentence(const PhraseText& text) const {
    return QString::fromStdString(Compose(setup_.phrases, text, &Cp1252ToUtf8));
}

QString OrvaneWindow::StopText(StopReason reason) const { return Phrase(StopPhrase(reason)); }

OrvaneWindow::OrvaneWindow(const OrvaneSetup& setup)
    : QWidget(nullptr), setup_(setup), machine_(std::make_unique<Machine>(Program{})) {
    setObjectName("Orvane");
    setWindowTitle("Orvane");
    auto* layout = new QHBoxLayout(this);
    auto* calculator = new QWidget(this);
    calculator->setObjectName("Calculator");
    calculator->setAutoFillBackground(true);
    QPalette body = calculator->palette();
    body.setColor(QPalette::Window, QColor(0x2B, 0x26, 0x22));
    calculator->setPalette(body);
    auto* column = new QVBoxLayout(calculator);
    display_ = new LedDisplay(calculator);
    column->addWidget(display_);
    shiftView_ = new QLabel(calculator);
    shiftView_->setObjectName("Shift");
    shiftView_->setStyleSheet("color:#C8A93A; font-weight:bold;");
    column->addWidget(shiftView_);
    // The keys stay under the display when the window grows; the room left goes below them.
    column->addWidget(BuildKeyboard());
    column->addStretch();
    // The workbench's release, where a calculator has its maker's badge.
    auto* release = new QLabel(QString::fromStdString(WorkbenchRelease()), calculator);
    release->setObjectName("ProjectVersion");
    release->setAlignment(Qt::AlignRight);
    release->setStyleSheet("color:#C8A93A; font-size:8pt;");
    column->addWidget(release);
    layout->addWidget(calculator);
    layout->addWidget(BuildSidePanel(), 1);
    debugger_ = new LineDebugger(this, setup_.phrases);
    debugger_->onRun = [this] { Run(); };
    layout->addWidget(debugger_->panel(), 1);

    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &OrvaneWindow::RunSlice);
    // The window keeps the keyboard from the moment it opens: no part of it takes the focus
    // (the tape and the registers are still selected and scrolled with the mouse), so Space is
    // R/S and Home RST without a first click.
    for (QWidget* child : findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
    Refresh();
}

OrvaneWindow::~OrvaneWindow() = default;

QWidget* OrvaneWindow::BuildKeyboard() {
    auto* keyboard = new QWidget(this);
    keyboard->setObjectName("Keyboard");
    auto* grid = new QGridLayout(keyboard);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    for (const CalculatorKey& key : CalculatorKeys()) {
        auto* second = new QLabel(Text(key.secondLabel), keyboard);
        second->setAlignment(Qt::AlignCenter);
        second->setStyleSheet("color:#C8A93A; font-size:8pt;");
        auto* button = new QPushButton(Text(key.label), keyboard);
        button->setObjectName(QString("Key %1").arg(Text(key.word.empty() ? key.label : key.word)));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumSize(54, 30);
        button->setStyleSheet(KeyStyle(key) + " border-radius:4px; font-weight:bold;");
        QString keys = ComputerKeyNames(key.word);
        QString secondKeys = ComputerKeyNames(key.secondWord);
        QString tip = keys.isEmpty() ? QString() : Phrase(kPhraseKeyboardTip).arg(keys);
        if (!key.secondWord.empty())
            tip += (tip.isEmpty() ? "" : "\n") + Phrase(kPhraseSecondTip).arg(Text(key.secondLabel)) +
                   (secondKeys.isEmpty() ? QString() : ", " + secondKeys);
        button->setToolTip(tip);
        const CalculatorKey* pressed = &key;
        connect(button, &QPushButton::clicked, this, [this, pressed] {
            PressCalculatorKey(*pressed, QApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        });
        grid->addWidget(second, 2 * (key.row - 1), key.column - 1);
        grid->addWidget(button, 2 * (key.row - 1) + 1, key.column - 1);
        keys_.emplace_back(&key, button);
    }
    static_assert(kKeyRows * kKeyColumns == 45);
    return keyboard;
}

QWidget* OrvaneWindow::BuildSidePanel() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    auto* controls = new QHBoxLayout;
    auto addControl = [&](const ControlButton& row, QHBoxLayout* line) {
        auto* button = new QPushButton(ThemeIcon(row.themeName, DrawnIcon(row.picture)), Phrase(row.text), panel);
        button->setObjectName(row.name);
        button->setToolTip(Phrase(row.tip));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, row.slot);
        line->addWidget(button);
    };
    for (const ControlButton& row : kRunControls) addControl(row, controls);
    column->addLayout(controls);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    stepView_ = new QLabel(panel);
    stepView_->setObjectName("CurrentStep");
    stepView_->setFont(fixed);
    column->addWidget(stepView_);
    status_ = new QLabel(panel);
    status_->setObjectName("Status");
    status_->setWordWrap(true);
    column->addWidget(status_);

    auto* flagRow = new QHBoxLayout;
    flagRow->addWidget(new QLabel(Phrase(kPhraseFlags), panel));
    for (int i = 0; i < 10; ++i) {
        auto* flag = new QLabel(QString::number(i), panel);
        flag->setObjectName(QString("Flag%1").arg(i));
        flag->setAlignment(Qt::AlignCenter);
        flag->setMinimumWidth(18);
        flags_[static_cast<std::size_t>(i)] = flag;
        flagRow->addWidget(flag);
    }
    flagRow->addStretch();
    column->addLayout(flagRow);

    column->addWidget(new QLabel(Phrase(kPhrasePrinter), panel));
    tape_ = new QPlainTextEdit(panel);
    tape_->setObjectName("Tape");
    tape_->setReadOnly(true);
    tape_->setFont(fixed);
    tape_->setLineWrapMode(QPlainTextEdit::NoWrap);
    tape_->setStyleSheet("background:#FBF8EE;");
    column->addWidget(tape_, 2);
    auto* tapeControls = new QHBoxLayout;
    for (const ControlButton& row : kTapeControls) addControl(row, tapeControls);
    tapeControls->addStretch();
    column->addLayout(tapeControls);

    registers_ = new QTableWidget(0, 1, panel);
    registers_->setObjectName("Registers");
    registers_->setHorizontalHeaderLabels({Phrase(kPhraseDataRegisters)});
    registers_->horizontalHeader()->setStretchLastSection(true);
    registers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    registers_->setFont(fixed);
    registers_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 4);
    column->addWidget(registers_, 1);
    return panel;
}

bool OrvaneWindow::Open(const std::filesystem::path& file) {
    Stop();
    LoadResult loaded = LoadProgramFile(file);
    if (!loaded.program) {
        QString why = loaded.error ? Sentence(DescribeLoadError(*loaded.error)) : Phrase(kPhraseCannotBeRead);
        if (setup_.services.messageBoxes)
            setup_.services.messageBoxes->Show(this, MessageIcon::Exclamation, "Orvane",
                                               FromPath(file.string()) + "\n" + why);
        status_->setText(why);
        return false;
    }
    file_ = file;
    machine_ = std::make_unique<Machine>(std::move(*loaded.program));
    // Every program opened draws other random numbers (a guessing game hides another number).
    machine_->SetRandomSeed(setup_.randomSeed ? *setup_.randomSeed : std::random_device{}());
    tape_->clear();
    tapeShown_ = 0;
    tonesHeard_ = 0;
    debugger_->Open(file, *machine_);
    setWindowTitle("Orvane - " + FromPath(file.filename().string()));
    Refresh();
    return true;
}

QPushButton* OrvaneWindow::keyButton(std::string_view word) const {
    for (const auto& [key, button] : keys_)
        if (key->word == word || key->secondWord == word) return button;
    return nullptr;
}

void OrvaneWindow::PressCalculatorKey(const CalculatorKey& key, bool second) {
    if (running()) {
        // R/S halts the program; any other key waits for its KEY STO.
        machine_->PressKey(key, second);
        if (!machine_->Running()) ShowHalt();
        return;
    }
    std::int64_t steps = machine_->StepsRun();
    bool learning = machine_->ProgramMode();
    machine_->PressKey(key, second);
    if (machine_->StepsRun() != steps) {  // SST
        debugger_->Follow(*machine_);
        ShowStep();
    } else if (machine_->KeyFailed()) {
        status_->setText(Sentence(machine_->Message()));  // the display flashes: why
    }
    if (machine_->ProgramMode() != learning) status_->setText(learning ? StopText(StopReason::Ready) : Phrase(kPhraseProgramMode));
    StartRunning();  // R/S or a user key started the program
    Refresh();
}

void OrvaneWindow::Run() {
    if (running()) return;
    machine_->CancelKeys();
    if (!machine_->Running()) machine_->PressKey("R/S");
    StartRunning();
    Refresh();
}

void OrvaneWindow::StartRunning() {
    if (!machine_->Running()) return;
    status_->setText(StopText(StopReason::StepLimit));
    timer_.start(0);
}

// The machine halts as at R/S pressed while it runs; Run goes on from the step it stopped at.
void OrvaneWindow::Stop() {
    if (!timer_.isActive()) return;
    if (machine_->Running()) machine_->PressKey("R/S");
    ShowHalt();
}

void OrvaneWindow::ShowHalt() {
    timer_.stop();
    status_->setText(Phrase(kPhraseHaltedAtStep).arg(StepNumber(machine_->CurrentStep())));
    Refresh();
}

void OrvaneWindow::Step() {
    Stop();
    machine_->Step();
    debugger_->Follow(*machine_);
    ShowStep();
    Refresh();
}

// The machine ends a single step as a stop at R/S; only a stepped R/S is one.
void OrvaneWindow::ShowStep() {
    if (machine_->Stepped())
        status_->setText(Phrase(kPhraseStepped));
    else
        ShowStop(machine_->LastStop());
}

void OrvaneWindow::Reset() {
    Stop();
    machine_->Reset();
    debugger_->Restart(*machine_);
    status_->setText(StopText(StopReason::Ready));
    Refresh();
}

void OrvaneWindow::RunSlice() {
    // A slice ends early at a PAU: the display then shows what it holds for a moment before
    // the next slice, as the calculator's pause does.
    std::int64_t pauses = machine_->Pauses();
    StopReason reason = StopReason::StepLimit;
    bool atLine = false;  // the debugger stops the run before a BASIC line
    for (int i = 0; i < setup_.stepsPerSlice && machine_->Running() && machine_->Pauses() == pauses; ++i) {
        if ((atLine = debugger_->StopsBefore(*machine_))) break;
        reason = machine_->Run(1);
    }
    if (atLine) {
        machine_->PressKey("R/S");
        timer_.stop();
        status_->setText(debugger_->StopText());
    } else if (reason != StopReason::StepLimit || !machine_->Running()) {
        timer_.stop();
        ShowStop(reason);
    } else {
        timer_.setInterval(machine_->Pauses() != pauses ? setup_.pauseMilliseconds : 0);
    }
    Refresh();
}

void OrvaneWindow::ShowStop(StopReason reason) {
    QString text = StopText(reason);
    if (!machine_->Message().empty()) text += ": " + Sentence(machine_->Message());
    status_->setText(text);
}

void OrvaneWindow::CopyTape() {
    QString text = tape_->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, '\n');
    if (text.isEmpty()) text = tape_->toPlainText();
    QApplication::clipboard()->setText(text);
}

// The tape is saved as the project's text files are: cp1252 lines ended by CR LF.
void OrvaneWindow::SaveTape() {
    if (!setup_.services.dialogs) return;
    FileDialogRequest request;
    request.title = Phrase(kPhraseSaveTapeTitle);
    std::filesystem::path proposed = file_.empty() ? std::filesystem::path("tape.txt") : file_;
    proposed.replace_extension(".txt");
    request.fileName = FromPath(proposed.string());
    request.filter = Phrase(kPhraseTextFiles) + " (*.txt)|*.txt";
    FileDialogAnswer answer = setup_.services.dialogs->SaveFile(this, request);
    if (answer.cancelled) return;
    std::string contents;
    for (const std::string& line : machine_->Tape()) contents += line + "\r\n";
    if (!ReplaceFileContents(ToPath(answer.path), contents) && setup_.services.messageBoxes)
        setup_.services.messageBoxes->Show(this, MessageIcon::Exclamation, "Orvane",
                                           Phrase(kPhraseTapeNotWritten).arg(answer.path));
}

void OrvaneWindow::PrintSheet() {
    if (file_.empty()) return;
    Stop();
    KeyInSheet sheet = KeyInSheetOfFile(file_, machine_->LoadedProgram());
    PrintKeyInSheet(this, SheetText(sheet, setup_.phrases), FromPath(file_.filename().string()), setup_.services,
                    setup_.phrases);
}

void OrvaneWindow::SaveProgram() {
    if (!setup_.services.dialogs) return;
    const Program& program = machine_->LoadedProgram();
    auto say = [&](const QString& message) {
        if (setup_.services.messageBoxes)
            setup_.services.messageBoxes->Show(this, MessageIcon::Exclamation, "Orvane", message);
    };
    if (std::optional<PhraseText> why = FirstBadStep(program)) {
        say(Phrase(kPhraseProgramWouldNotLoad).arg(Sentence(*why)));
        return;
    }
    std::string text = ProgramFileText(program);
    FileDialogRequest request;
    request.title = Phrase(kPhraseSaveProgramTitle);
    request.fileName = FromPath(file_.empty() ? std::string("PROGRAM.t58") : file_.string());
    request.filter = Phrase(kPhraseProgramFiles) + " (*.t58)|*.t58";
    FileDialogAnswer answer = setup_.services.dialogs->SaveFile(this, request);
    if (answer.cancelled) return;
    if (!ReplaceFileContents(ToPath(answer.path), text)) {
        say(Phrase(kPhraseProgramNotWritten).arg(answer.path));
        return;
    }
    status_->setText(Phrase(kPhraseProgramSaved).arg(answer.path));
}

void OrvaneWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyTape();
        return;
    }
    bool second = false;
    const CalculatorKey* key = CalculatorKeyFor(event->key(), event->modifiers(), &second);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    PressCalculatorKey(*key, second);
}

// The current step: the instruction that starts there, its codes and its words as the file writes
// them ("Step 012  42 03  STO 03  (line 4)"), the subroutine levels and t.
QString OrvaneWindow::StepText() const {
    const Program& program = machine_->LoadedProgram();
    int pc = machine_->CurrentStep();
    QString step = Phrase(kPhraseStepView).arg(StepNumber(pc));
    if (pc >= 0 && pc < program.StepCount()) {
        std::size_t at = static_cast<std::size_t>(pc);
        std::size_t end = std::min(at + std::max<std::size_t>(program.code[at].length, 1), program.words.size());
        QString codes, words;
        for (std::size_t i = at; i < end; ++i) {
            std::optional<int> code = StepCode(program.words[i]);
            codes += (i == at ? "" : " ") + (code ? QString("%1").arg(*code, 2, 10, QChar('0')) : QString("--"));
            words += (i == at ? "" : " ") + FromCp1252(program.words[i]);
        }
        step += "  " + codes + "  " + words;
        int line = program.lines[at];
        if (line > 0) step += "  " + Phrase(kPhraseSourceLine).arg(line);
    }
    return step + "   " + Phrase(kPhraseLevels).arg(machine_->SubroutineDepth()) + "   t = " + Shown(machine_->T());
}

void OrvaneWindow::Refresh() {
    DisplayState shown = machine_->Display();
    display_->Show(QString::fromStdString(shown.text), shown.flashing);
    QString keyed = FromCp1252(machine_->KeysPending());
    shiftView_->setText(machine_->Shifted() ? (keyed.isEmpty() ? "2nd" : keyed + "  2nd") : keyed);

    // A tone of SND sounds as the desktop's bell.
    for (; tonesHeard_ < machine_->Tones().size(); ++tonesHeard_) QApplication::beep();

    const std::vector<std::string>& tape = machine_->Tape();
    if (tape.size() < tapeShown_) {
        tape_->clear();
        tapeShown_ = 0;
    }
    for (; tapeShown_ < tape.size(); ++tapeShown_) tape_->appendPlainText(FromCp1252(tape[tapeShown_]));
    if (tape_->verticalScrollBar()) tape_->verticalScrollBar()->setValue(tape_->verticalScrollBar()->maximum());

    stepView_->setText(StepText());

    for (int i = 0; i < 10; ++i) {
        bool set = machine_->Flag(i);
        flags_[static_cast<std::size_t>(i)]->setStyleSheet(set ? "background:#D02818; color:white; font-weight:bold;"
                                                               : "color:#888888;");
    }

    int count = machine_->RegisterCount();
    if (registers_->rowCount() != count) {
        registers_->setRowCount(count);
        QStringList names;
        for (int i = 0; i < count; ++i) names << QString("%1").arg(i, 2, 10, QChar('0'));
        registers_->setVerticalHeaderLabels(names);
    }
    for (int i = 0; i < count; ++i) {
        QString value = Shown(machine_->Register(i));
        QTableWidgetItem* item = registers_->item(i, 0);
        if (!item) registers_->setItem(i, 0, item = new QTableWidgetItem);
        if (item->text() != value) item->setText(value);
    }
    debugger_->Refresh(*machine_, registers_, flags_);
}

}  // namespace orvane
