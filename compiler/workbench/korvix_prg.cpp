#include "compiler/workbench/korvix_prg.h"

#include "common/gui/picture_button.h"
#include "common/gui/pictures.h"
#include "common/gui/text_encoding.h"
#include "common/gui/twips.h"
#include "common/platform/environment.h"
#include "common/settings_store.h"
#include "compiler/text/basic_text.h"
#include "compiler/workbench/qt_geometry.h"
#include "compiler/workbench_logic/korvix_settings.h"
#include "compiler/workbench_logic/program_purposes.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {



// The strip's colours: frame, panel, type text.
struct StripColours {
    QColor frame, panel, text;
};
const StripColours kLight{Qt::black, QColor(0xE0, 0xE0, 0xE0), Qt::black};
const StripColours kDark{Qt::white, QColor(0x40, 0x40, 0x40), Qt::white};

// The path is drawn as text, Arial 8 points, from x 10, y 30 twips.
class PathPicture : public QWidget {
public:
    explicit PathPicture(QWidget* parent) : QWidget(parent) {}
    void setPath(const QString& path) {
        path_ = path;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        QFont font("Arial");
        font.setPointSize(8);
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        double dpi = LogicalDpi(this);
        int x = TwipsToPixels(10, dpi) + 2;
        int y = TwipsToPixels(30, dpi);
        QRect area(x, y, width() - x - 2, height() - y);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(path_, Qt::ElideMiddle, area.width()));
    }

private:
    QString path_;
};

}  // namespace

KorvixPrg::KorvixPrg(QWidget* mainWindow, const GuiServices& services, const SettingsStore& store, const Setup& setup)
    : QDialog(mainWindow),
      services_(services),
      store_(store),
      purpose_(FindProgramPurpose(Trim(setup.chooserType))),
      browseTitle_(setup.browseTitle),
      programDirectory_(setup.programDirectory) {
    setObjectName("KorvixPrg");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle("Programs");
    double dpi = LogicalDpi(mainWindow);
    ScreenRect mainFrame = ToScreenRect(mainWindow ? mainWindow->frameGeometry() : QRect(0, 0, 0, 0));
    QRect strip = ToQRect(ProgramStripRect(mainFrame, dpi));
    if (!mainWindow) strip.setWidth(TwipsToPixels(6750, dpi));
    if (dark() && setup.specialParameters)
        strip.moveTop(setup.specialParameters->frameGeometry().top() + TwipsToPixels(2800, dpi));
    setFixedSize(strip.size());
    move(strip.topLeft());

    const StripColours& colours = dark() ? kDark : kLight;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours.panel);
    palette.setColor(QPalette::WindowText, colours.text);
    setPalette(palette);
    setAutoFillBackground(true);

    typeLabel_ = new QLabel(FromCp1252(purpose_ ? purpose_->code : "XXX"), this);
    typeLabel_->setObjectName("TypImg");
    QFont bold = typeLabel_->font();
    bold.setBold(true);
    typeLabel_->setFont(bold);
    typeLabel_->setGeometry(TwipsRect(50, 300, 480, 255, dpi));

    PathPicture* picture = new PathPicture(this);
    picture->setObjectName("ImgFic");
    picture->setGeometry(TwipsRect(530, 240, 5000, 280, dpi));
    pathPicture_ = picture;

    auto makeButton = [&](const char* name, int left, int top, const QPixmap& image) {
        PictureButton* button = new PictureButton(this);
        button->setObjectName(name);
        button->setGeometry(TwipsRect(left, top, 300, 300, dpi));
        button->setPicture(image);
        return button;
    };
    int side = TwipsToPixels(300, dpi);
    reset_ = makeButton("Picture55", 5640, 240, ResetPicture(side));
    browse_ = makeButton("Chem", 5980, 240, FolderPicture(side));
    confirm_ = makeButton("OK", 6340, 220, ConfirmPicture(side));
    connect(reset_, &PictureButton::clicked, this, &KorvixPrg::Reset);
    connect(browse_, &PictureButton::clicked, this, &KorvixPrg::Browse);
    connect(confirm_, &PictureButton::clicked, this, &KorvixPrg::Confirm);
    connect(confirm_, &PictureButton::activated, this, &KorvixPrg::Confirm);

    if (!purpose_) return;
    std::string stored = store_.ReadSetting(store_.LocateSettings(), kProgramsSection, purpose_->settingsKey);
    stored = Trim(stored);
    ShowPath(stored.empty() ? Default() : stored);
}

void KorvixPrg::Open(QWidget* mainWindow, const GuiServices& services, const SettingsStore& store,
                     const Setup& setup) {
    if (!FindProgramPurpose(Trim(setup.chooserType))) return;
    KorvixPrg chooser(mainWindow, services, store, setup);
    services.modal->Run(chooser);
}

bool KorvixPrg::dark() const { return purpose_ && purpose_->dark; }

std::string KorvixPrg::Default() const {
    return DefaultProgram(*purpose_, FileExists, WindowsDirectory(), programDirectory_);
}

void KorvixPrg::ShowPath(const std::string& path) {
    path_ = path;
    static_cast<PathPicture*>(pathPicture_)->setPath(FromPath(path));
}

void KorvixPrg::Browse() {
    if (services_.pressFeedback) services_.pressFeedback->Run(browse_);
    QString folder = QDir::currentPath();
    FileDialogRequest request;
    request.title = purpose_ && *purpose_->titleControl ? browseTitle_ : QString();
    request.fileName = FromPath(path_);
    request.filter = "EXE (*.exe)|*.exe";
    request.fileMustExist = true;
    FileDialogAnswer answer = services_.dialogs->OpenFile(this, request);
    if (!answer.cancelled && purpose_) ShowPath(ToPath(answer.path));
    browse_->setBorder(false);
    QDir::setCurrent(folder);
    QCoreApplication::processEvents();
}

void KorvixPrg::Reset() {
    if (purpose_) ShowPath(Default());
}

void KorvixPrg::Confirm() {
    if (services_.pressFeedback) services_.pressFeedback->Run(confirm_);
    if (purpose_) store_.WriteSetting(kProgramsSection, purpose_->settingsKey, Trim(path_));
    typeLabel_->setText("XXX");
    accept();
}

void KorvixPrg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(dark() ? kDark.frame : kLight.frame, 2));
    double dpi = LogicalDpi(this);
    painter.drawRect(QRect(TwipsToPixels(10, dpi), TwipsToPixels(10, dpi), width() - TwipsToPixels(20, dpi),
                           height() - TwipsToPixels(20, dpi)));
}

// The strip has no cancel: only the confirm picture leaves it.
void KorvixPrg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
