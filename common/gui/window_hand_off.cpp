#include "common/gui/window_hand_off.h"

#include "common/platform/environment.h"
#include "common/platform/file_names.h"
#include "common/platform/user_temp_folder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct NamedKey {
    const char* name;
    Qt::Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"F1", Qt::Key_F1},       {"F2", Qt::Key_F2},       {"F3", Qt::Key_F3},          {"F4", Qt::Key_F4},
    {"F5", Qt::Key_F5},       {"F6", Qt::Key_F6},       {"F7", Qt::Key_F7},          {"F8", Qt::Key_F8},
    {"F9", Qt::Key_F9},       {"F10", Qt::Key_F10},     {"F11", Qt::Key_F11},        {"F12", Qt::Key_F12},
    {"ENTER", Qt::Key_Return}, {"TAB", Qt::Key_Tab},    {"ESC", Qt::Key_Escape},     {"HOME", Qt::Key_Home},
    {"END", Qt::Key_End},     {"INSERT", Qt::Key_Insert}, {"DELETE", Qt::Key_Delete}, {"UP", Qt::Key_Up},
    {"DOWN", Qt::Key_Down},   {"LEFT", Qt::Key_Left},   {"RIGHT", Qt::Key_Right},
};

// Only a process of this user may hand anything over, or be handed anything.
bool PeerIsThisUser(QLocalSocket* socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

bool SomeoneListensAt(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    bool live = probe.waitForConnected(500);
    probe.abort();
    return live;
}

}  // namespace

std::optional<QKeyCombination> ParseKeyString(const std::string& keys) {
    Qt::KeyboardModifiers modifiers;
    std::size_t i = 0;
    for (; i < keys.size(); ++i) {
        if (keys[i] == '+') modifiers |= Qt::ShiftModifier;
        else if (keys[i] == '^') modifiers |= Qt::ControlModifier;
        else if (keys[i] == '%') modifiers |= Qt::AltModifier;
        else break;
    }
    std::string rest = keys.substr(i);
    if (rest.size() == 1) {
        char c = rest[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return QKeyCombination(modifiers, static_cast<Qt::Key>(c));
        return std::nullopt;
    }
    if (rest.size() < 3 || rest.front() != '{' || rest.back() != '}') return std::nullopt;
    QString name = QString::fromStdString(rest.substr(1, rest.size() - 2)).toUpper();
    for (const NamedKey& named : kNamedKeys)
        if (name == QLatin1String(named.name)) return QKeyCombination(modifiers, named.key);
    return std::nullopt;
}

std::string HandOffSocketFolder() {
    std::string runtime = EnvironmentValue("XDG_RUNTIME_DIR");
    if (!runtime.empty() && QDir(QString::fromStdString(runtime)).exists()) return runtime;
    return UserTempFolder();
}

std::string HandOffSocketPath(const std::string& folder, const std::string& caption) {
    QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(caption), QCryptographicHash::Sha256).toHex().left(32);
    return JoinPath(folder, "workbench-handoff-" + std::to_string(getuid()) + "-" + digest.toStdString());
}

LocalSocketHandOffReceiver::LocalSocketHandOffReceiver(std::string socketFolder, QObject* parent)
    : QObject(parent), folder_(std::move(socketFolder)) {}

LocalSocketHandOffReceiver::~LocalSocketHandOffReceiver() { Stop(); }

bool LocalSocketHandOffReceiver::Listen(const std::string& caption, KeysHandler onKeys) {
    Stop();
    onKeys_ = std::move(onKeys);
    if (folder_.empty()) return false;
    QString path = QString::fromStdString(HandOffSocketPath(folder_, caption));
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &LocalSocketHandOffReceiver::Accept);
    // Listening replaces a socket file silently, so a window that is still running must be asked
    // first: it keeps its caption. A socket left by a window that ended is taken over.
    if (QFileInfo::exists(path)) {
        if (SomeoneListensAt(path)) {
            Stop();
            return false;
        }
        QLocalServer::removeServer(path);
    }
    if (server_->listen(path)) return true;
    Stop();
    return false;
}

void LocalSocketHandOffReceiver::Stop() {
    if (!server_) return;
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
}

void LocalSocketHandOffReceiver::Accept() {
    while (server_ && server_->hasPendingConnections()) {
        QLocalSocket* socket = server_->nextPendingConnection();
        if (!PeerIsThisUser(socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            Read(socket);
            socket->deleteLater();
        });
        Read(socket);
    }
}

// One line of keys per connection; longer talk is not part of the hand-off.
void LocalSocketHandOffReceiver::Read(QLocalSocket* socket) {
    if (socket->property("handled").toBool()) return;
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    qsizetype end = buffer.indexOf('\n');
    if (end < 0 && socket->state() == QLocalSocket::ConnectedState && buffer.size() < 256) {
        socket->setProperty("buffer", buffer);
        return;
    }
    socket->setProperty("handled", true);
    std::string keys = buffer.left(end < 0 ? buffer.size() : end).trimmed().toStdString();
    socket->disconnectFromServer();
    if (!keys.empty() && onKeys_) onKeys_(keys);
}

LocalSocketHandOffSender::LocalSocketHandOffSender(std::string socketFolder) : folder_(std::move(socketFolder)) {}

bool LocalSocketHandOffSender::Send(const std::string& caption, const std::string& keys) {
    if (folder_.empty()) return false;
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(HandOffSocketPath(folder_, caption)));
    if (!socket.waitForConnected(1000)) return false;
    // A socket of that name that another user listens on gets nothing.
    if (!PeerIsThisUser(&socket)) {
        socket.abort();
        return false;
    }
    socket.write(QByteArray::fromStdString(keys) + '\n');
    bool sent = socket.waitForBytesWritten(1000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
    return sent;
}
