// The compiler window: its controls, start-up, phrases, settings and closing. The handlers of
// the controls are in korvix_frm_actions.cpp.
#include "compiler/workbench/korvix_frm.h"

#include "common/gui/dialog_centring.h"
#include "common/gui/file_lists.h"
#include "common/gui/fixed_dialog.h"
#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/press_button.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/gui/window_keys.h"
#include "common/language.h"
#include "common/phrase_table.h"
#include "common/platform/environment.h"
#include "common/platform/file_names.h"
#include "common/platform/hand_off_file.h"
#include "common/program_information.h"
#include "common/settings_snapshot.h"
#include "common/settings_store.h"
#include "compiler/files/compile_request.h"
#include "compiler/text/basic_text.h"
#include "compiler/text/character_table.h"
#include "compiler/workbench/qt_geometry.h"
#include "compiler/workbench_logic/korvix_captions.h"
#include "compiler/workbench_logic/korvix_command_line.h"
#include "compiler/workbench_logic/korvix_settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <cstdio>

namespace {

// The window's size includes the border and title bar of a sizable window; the controls stand
// in the client area that remains.
constexpr int kWindowWidth = 6795;
constexpr int kWindowHeight = 6645;
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;
constexpr int kPanelLeft = 80;
constexpr int kAboutWaitingLeft = 8000;
constexpr int kPanelWidth = 6500;
constexpr int kPanelHeight = 6140;
constexpr int kFilterLefts[3] = {3120, 4045, 4970};
constexpr int kEditLefts[3] = {3120, 4045, 4970};
constexpr const char* kVersion = "Version 2021.01.27";

// A file system that finds a file whatever the letter case of its name: "mean.bas" names the
// file "MEAN.bas". Such a path shows its folder; the file list compares names exactly, so it
// selects nothing.
bool ExistsWhateverTheNameCase(const std::string& path) {
    if (FileExists(path)) return true;
    std::size_t slash = path.rfind(kPathSeparator);
    if (slash == std::string::npos) return false;
    return FileExists(FindFileIgnoringCase(path.substr(0, slash + 1), path.substr(slash + 1)));
}

QFont Sized(QFont font, double points, bool bold) {
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

KorvixFrm::KorvixFrm(const KorvixSetup& setup)
    : QWidget(nullptr, FixedMainWindowFlags()),
      setup_(setup),
      store_(*setup.store),
      services_(setup.services) {
    setObjectName("KorvixFrm");
    setWindowTitle(FromCp1252(caption_));
    setWindowIcon(QIcon(ProgramIconPicture(64)));
    setFont(Sized(font(), 8, false));
    dpi_ = LogicalDpi(this);
    BuildMainPanel();
    BuildAboutPanel();
    qApp->installEventFilter(this);
}

KorvixFrm::~KorvixFrm() {
    qApp->removeEventFilter(this);
    if (services_.handOff) services_.handOff->Stop();
}

void KorvixFrm::Place(QWidget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(TwipsRect(left, top, width, height, dpi_));
}

// The controls of the main panel, made in their order on the panel (the order of the tab key).
void KorvixFrm::BuildMainPanel() {
    kvr58_ = new QWidget(this);
    kvr58_->setObjectName("Kvr58");
    kvr58_->setGeometry(TwipsRect(kPanelLeft, 0, kPanelWidth, kPanelHeight, dpi_));
    BuildTitle();
    BuildFileLists();
    BuildEditButtons();
    BuildCompileStrip();
    BuildCornerPictures();
}

// The program's icon and name at the top of the panel.
void KorvixFrm::BuildTitle() {
    picture4_ = new PictureButton(kvr58_);
    Place(picture4_, "Picture4", 950, 200, 720, 720);
    picture4_->setPicture(ProgramIconPicture(picture4_->width()));
    picture4_->setFocusPolicy(Qt::NoFocus);
    picture4_->setCursor(Qt::ArrowCursor);

    label1_ = new QLabel(QString::fromUtf8("Compilateur Korvix"), kvr58_);
    label1_->setObjectName("Label1");
    label1_->setFont(Sized(font(), 18, true));
    label1_->move(TwipsToPixels(1900, dpi_), TwipsToPixels(340, dpi_));
    label1_->resize(TwipsToPixels(kPanelWidth - 1900, dpi_), label1_->sizeHint().height());
}

// The drive, folder and file lists and the filter of the file list.
void KorvixFrm::BuildFileLists() {
    drive1_ = new DriveList(kvr58_);
    Place(drive1_, "Drive1", 720, 1040, 5175, 315);
    connect(drive1_, &DriveList::driveChanged, this, &KorvixFrm::DriveChanged);

    dir1_ = new FolderList(kvr58_);
    Place(dir1_, "Dir1", 720, 1400, 2175, 3180);
    connect(dir1_, &FolderList::pathChanged, this, &KorvixFrm::FolderChanged);
    connect(dir1_, &FolderList::rightPressed, this,
            [this] { services_.starter->Start("explorer.exe /n,/e,", {ToPath(dir1_->path())}); });

    static const char* const filterTexts[3] = {".BAS", ".LOG", ".T58"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton* option = new QRadioButton(filterTexts[i], kvr58_);
        Place(option, QString("Option1(%1)").arg(i).toLatin1().constData(), kFilterLefts[i], 1460 - 30, 900, 300);
        option->setFont(Sized(font(), 8, true));
        option->setCursor(Qt::PointingHandCursor);
        connect(option, &QRadioButton::clicked, this, [this, i] { ChooseFilter(i); });
        option1_[static_cast<std::size_t>(i)] = option;
    }
    option1_[0]->setChecked(true);

    file1_ = new FileList(kvr58_);
    Place(file1_, "File1", 3120, 1800, 2775, 2205);
    file1_->setPattern("*.bas");
    connect(file1_, &FileList::entryClicked, this, &KorvixFrm::FileListClick);
    connect(file1_, &FileList::entryDoubleClicked, this, [this] {
        for (int i = 0; i < 3; ++i)
            if (option1_[static_cast<std::size_t>(i)]->isChecked()) PressEditButton(i, Qt::LeftButton);
    });
}

// The test button (shown under the .T58 filter) and the three edit buttons under the lists.
void KorvixFrm::BuildEditButtons() {
    command5_ = new PressButton(kvr58_);
    Place(command5_, "Command5", 3120, 3760, 2740, 360);
    command5_->setText("Tester .T58");
    command5_->setVisible(false);
    command5_->setEnabled(false);
    connect(command5_, &PressButton::pressedWith, this, &KorvixFrm::PressTestButton);

    static const char* const editNames[3] = {"Command2", "Command3", "Command4"};
    static const char* const editTexts[3] = {"Editer .BAS", "Editer .LOG", "Editer .T58"};
    for (int i = 0; i < 3; ++i) {
        PressButton* button = new PressButton(kvr58_);
        Place(button, editNames[i], kEditLefts[i], 4120, 900, 450);
        button->setText(editTexts[i]);
        button->setEnabled(false);
        connect(button, &PressButton::pressedWith, this,
                [this, i](Qt::MouseButton mouse) { PressEditButton(i, mouse); });
        edit_[static_cast<std::size_t>(i)] = button;
    }
}

// The blue strip with the compile button and the program file's check box.
void KorvixFrm::BuildCompileStrip() {
    picture2_ = new QWidget(kvr58_);
    Place(picture2_, "Picture2", 720, 4640, 5140, 860);
    picture2_->setAutoFillBackground(true);
    QPalette blue = picture2_->palette();
    blue.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));  // the colour word &H00FFC0C0
    picture2_->setPalette(blue);

    command1_ = new QPushButton("Compile !", picture2_);
    command1_->setObjectName("Command1");
    command1_->setGeometry(TwipsRect(80, 40, 4960, 450, dpi_));
    command1_->setFont(Sized(font(), 12, true));
    command1_->setCursor(Qt::PointingHandCursor);
    command1_->setAutoDefault(false);
    connect(command1_, &QPushButton::clicked, this, &KorvixFrm::CompileSelected);

    check1_ = new QCheckBox(QString::fromUtf8("avec g\u00e9n\u00e9ration .T58"), picture2_);
    check1_->setObjectName("Check1");
    check1_->move(TwipsToPixels(1500, dpi_), TwipsToPixels(540, dpi_));
    check1_->resize(TwipsToPixels(5140 - 1500 - 80, dpi_), TwipsToPixels(270, dpi_));
    check1_->setChecked(true);
    check1_->setFont(Sized(font(), 8, true));
    check1_->setCursor(Qt::PointingHandCursor);
    connect(check1_, &QCheckBox::clicked, this, &KorvixFrm::CheckClicked);
}

// The About picture and the language flag in the bottom right corner.
void KorvixFrm::BuildCornerPictures() {
    picture1_ = new PictureButton(kvr58_);
    Place(picture1_, "Picture1", 5900, 5610, 360, 360);
    picture1_->setPicture(AboutPicture(picture1_->width()));
    connect(picture1_, &PictureButton::clicked, this, &KorvixFrm::ShowAbout);

    picture3_ = new PictureButton(kvr58_);
    Place(picture3_, "Picture3", 5300, 5640, 480, 315);
    picture3_->setPicture(FlagPicture("FR", picture3_->size()));
    connect(picture3_, &PictureButton::clicked, this, &KorvixFrm::ChooseLanguage);
}

void KorvixFrm::BuildAboutPanel() {
    about_ = new QGroupBox("About", this);
    about_->setObjectName("About");
    about_->setGeometry(TwipsRect(kAboutWaitingLeft, 0, kPanelWidth, kPanelHeight, dpi_));
    about_->setVisible(false);

    PictureButton* icon = new PictureButton(about_);
    icon->setObjectName("Picture22");
    icon->setGeometry(TwipsRect(360, 480, 720, 720, dpi_));
    icon->setPicture(ProgramIconPicture(icon->width()));
    icon->setFocusPolicy(Qt::NoFocus);
    icon->setCursor(Qt::ArrowCursor);

    picture5_ = new PictureButton(about_);
    picture5_->setObjectName("Picture5");
    picture5_->setGeometry(TwipsRect(kPanelWidth - 195 - 90, 150, 195, 195, dpi_));
    picture5_->setPicture(ClosePicture(picture5_->width()));
    connect(picture5_, &PictureButton::clicked, this, &KorvixFrm::HideAbout);
    connect(picture5_, &PictureButton::activated, this, &KorvixFrm::HideAbout);

    QLabel* heading = new QLabel("About Korvix Compiler", about_);
    heading->setObjectName("Lang(12)");
    heading->setFont(Sized(font(), 12, true));
    heading->setGeometry(TwipsRect(1300, 640, kPanelWidth - 1300 - 300, 400, dpi_));

    QLabel* title = new QLabel("KORVIX Compiler", about_);
    title->setObjectName("Label15");
    QFont big("Arial");
    big.setPointSize(36);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    QPalette red = title->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    title->setPalette(red);
    title->setGeometry(TwipsRect(120, 1500, kPanelWidth - 240, 2700, dpi_));

    label18_ = new QLabel(about_);
    label18_->setObjectName("Label18");
    label18_->setAlignment(Qt::AlignCenter);
    label18_->setFont(Sized(font(), 10, false));
    label18_->setGeometry(TwipsRect(120, 4700, kPanelWidth - 240, 360, dpi_));

    // The workbench's release, under the version of the window itself.
    QLabel* release = new QLabel(QString::fromStdString(WorkbenchRelease()), about_);
    release->setObjectName("ProjectVersion");
    release->setAlignment(Qt::AlignCenter);
    release->setFont(Sized(font(), 8, false));
    release->setGeometry(TwipsRect(120, 5060, kPanelWidth - 240, 300, dpi_));
}

void KorvixFrm::Start(const std::string& commandLine) {
    QSize client(TwipsToPixels(kWindowWidth - kFrameWidth, dpi_), TwipsToPixels(kWindowHeight - kFrameHeight, dpi_));
    setFixedSize(client);  // the window manager offers no resizing or maximising
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }

    QString home = FromPath(setup_.programDirectory);
    drive1_->setDrive(RootOf(home));
    dir1_->setPath(home);
    file1_->setFolder(home);
    QDir::setCurrent(home);

    LoadSettings();
    Caract();
    LoadPhrases();
    label18_->setText(kVersion);
    WriteHandOffFile();
    ListenForHandOff();

    autoRun_ = false;
    ProcessCommandLine(commandLine);
}

// One read of the settings serves every value.
void KorvixFrm::LoadSettings() {
    SettingsSnapshot settings(store_, store_.LocateSettings());
    languageCode_ = NormaliseLanguageCode(settings.ReadSetting(kSettingsSection, kLanguageKey));
    picture3_->setPicture(FlagPicture(FromCp1252(languageCode_), picture3_->size()));
    QString folder = FromPath(settings.ReadSetting(kSettingsSection, kFolderKey));
    if (!folder.isEmpty()) {
        drive1_->setDrive(RootOf(folder));
        dir1_->setPath(folder);
        file1_->setFolder(folder);
    }
    QPoint corner = pos();
    if (std::optional<int> top = WindowPositionValue(settings.ReadSetting(kSettingsSection, kTopKey)))
        corner.setY(TwipsToPixels(*top, dpi_));
    if (std::optional<int> left = WindowPositionValue(settings.ReadSetting(kSettingsSection, kLeftKey)))
        corner.setX(TwipsToPixels(*left, dpi_));
    move(corner);
}

// A language file that cannot be read leaves every caption as it was.
void KorvixFrm::LoadPhrases() {
    qtTranslations_.Follow(languageCode_);
    if (!phrases_.LoadFile(LanguageFilePath(setup_.programDirectory, kKorvixLanguagePrefix, languageCode_))) return;
    for (const ControlCaption& caption : KorvixCaptions(phrases_, check1_->isChecked()))
        ApplyCaption(caption.control, caption.text);
}

void KorvixFrm::ApplyCaption(const std::string& control, const std::string& text) {
    QString shown = FromCp1252(text);
    if (control == "KorvixFrm") {
        caption_ = text;
        setWindowTitle(shown);
        return;
    }
    QWidget* widget = findChild<QWidget*>(QString::fromStdString(control));
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(shown);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(shown);
    else if (auto* frame = qobject_cast<QGroupBox*>(widget))
        frame->setTitle(shown);
}

void KorvixFrm::WriteHandOffFile() {
    ::WriteHandOffFile(JoinPath(TempDirectory(), kKorvixHandOffFile), caption_ + "\r\n");
}

void KorvixFrm::ListenForHandOff() {
    if (!services_.handOff) return;
    services_.handOff->Listen(caption_, [this](const std::string& keys) {
        // Handled from the event loop, as a key pressed in the window would be.
        QMetaObject::invokeMethod(this, [this, keys] { DeliverKeys(keys); }, Qt::QueuedConnection);
    });
}

void KorvixFrm::DeliverKeys(const std::string& keys) {
    std::optional<QKeyCombination> key = ParseKeyString(keys);
    if (!key || closed_) return;
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    // While a dialog is open the window takes no keys: a key pressed now would reach the dialog,
    // and the dialog must stay in front of the window it blocks.
    QWidget* receiver = this;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
        receiver = modal;
    }
    QWidget* target = receiver->focusWidget() ? receiver->focusWidget() : receiver;
    QKeyEvent press(QEvent::KeyPress, key->key(), key->keyboardModifiers());
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key->key(), key->keyboardModifiers());
    QCoreApplication::sendEvent(target, &release);
}

void KorvixFrm::ProcessCommandLine(const std::string& commandLine) {
    KorvixCommandLine parsed = ParseKorvixCommandLine(commandLine);
    if (parsed.autoRun) autoRun_ = true;
    if (parsed.right) {
        atRightEdge_ = true;
        rightEdgeTop_ = frameGeometry().top();
        PlaceAtRightEdge();
    }
    std::string path = parsed.path;
    if (path.empty()) return;
    // Only a NAME.bas is a source: its outputs are named by the name less ".bas", so compiling
    // anything else would write them over files of the user's. The window waits, as for a file
    // that does not exist.
    std::size_t slash = path.rfind('/');
    if (!IsBasicSourceName(slash == std::string::npos ? path : path.substr(slash + 1))) return;
    if (QDir::isRelativePath(FromPath(path))) path = JoinPath(setup_.startDirectory, path);
    if (!ExistsWhateverTheNameCase(path)) return;
    SelectFile(path);
    if (!autoRun_) return;
    CompileSelected();
    PressEditButton(1, Qt::LeftButton);
    close();
}

// The frame's width is known only once the window manager has framed the window: until then the
// window stands as if it had no borders, and it moves to the edge again when they appear.
void KorvixFrm::PlaceAtRightEdge() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    rightEdgeMargins_ = FrameMarginsOf(this);
    move(RightEdgeLeft(ToScreenRect(screen->geometry()), ToScreenSize(size()), ToFrameMargins(rightEdgeMargins_)),
         rightEdgeTop_);
}

// The frame appears when the window is shown, or (under a window manager) when the manager has
// framed it, which moves the client area.
void KorvixFrm::FollowFrameAtRightEdge() {
    if (atRightEdge_ && FrameMarginsOf(this) != rightEdgeMargins_) {
        atRightEdge_ = false;  // from then on the window stays where the user puts it
        PlaceAtRightEdge();
    }
}

void KorvixFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowFrameAtRightEdge();
}

void KorvixFrm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FollowFrameAtRightEdge();
}

bool KorvixFrm::eventFilter(QObject* watched, QEvent* event) {
    if (std::optional<QKeyCombination> key = WindowKeyPress(watched, event, this))
        if (HandleHotKey(*key)) return true;
    return QWidget::eventFilter(watched, event);
}

bool KorvixFrm::HandleHotKey(QKeyCombination key) {
    if (key.key() == Qt::Key_F12 &&
        key.keyboardModifiers() == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
        HandOffHotKey();
        return true;
    }
    if (key.key() == Qt::Key_I && key.keyboardModifiers() == (Qt::ShiftModifier | Qt::AltModifier)) {
        OpenSpecialParameters();
        return true;
    }
    return false;
}

void KorvixFrm::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        SaveSettings();
        if (!autoRun_) std::remove(JoinPath(TempDirectory(), kKorvixHandOffFile).c_str());
        if (services_.handOff) services_.handOff->Stop();
    }
    event->accept();
}

void KorvixFrm::SaveSettings() {
    // Each value goes to the place in force as it is written (a move may run meanwhile).
    QRect frame = frameGeometry();
    store_.WriteSetting(kSettingsSection, kLanguageKey, languageCode_);
    store_.WriteSetting(kSettingsSection, kFolderKey, ToPath(file1_->folder()));
    store_.WriteSetting(kSettingsSection, kTopKey, std::to_string(PixelsToTwips(frame.top(), dpi_)));
    store_.WriteSetting(kSettingsSection, kLeftKey, std::to_string(PixelsToTwips(frame.left(), dpi_)));
}
