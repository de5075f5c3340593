#pragma once
#include <QKeyCombination>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLocalServer;
class QLocalSocket;

// The key string that hands a file over to the compiler window: Shift+Ctrl+Alt+F12.
inline constexpr const char* kHandOffKeys = "+^%{F12}";

// "+^%{F12}" and the like ("+" Shift, "^" Ctrl, "%" Alt, then one character or a {NAME}) as a
// key combination; nullopt for a string this layer does not know.
std::optional<QKeyCombination> ParseKeyString(const std::string& keys);

// Where a window that accepts hand-offs is found: a window listens under its caption, a sender
// reaches the window of the caption it read.
class HandOffReceiver {
public:
    using KeysHandler = std::function<void(const std::string& keys)>;
    virtual ~HandOffReceiver() = default;
    // Listens under the caption (a previous caption is given up). False when the caption is
    // already taken by a live window.
    virtual bool Listen(const std::string& caption, KeysHandler onKeys) = 0;
    virtual void Stop() = 0;
};

class HandOffSender {
public:
    virtual ~HandOffSender() = default;
    // Brings the window of that caption to the front and gives it the keys. False when no window
    // of that caption is listening.
    virtual bool Send(const std::string& caption, const std::string& keys) = 0;
};

// The folder of the hand-off sockets: XDG_RUNTIME_DIR (the user's private runtime folder) when
// it is set, else the user's own temporary folder (UserTempFolder), whatever TEMP says. Empty
// when it cannot be trusted: then no window listens and nothing is sent.
std::string HandOffSocketFolder();

// Socket path of a caption in that folder: the user id and a digest of the caption's bytes, so
// any caption gives a short, valid name and users do not meet.
std::string HandOffSocketPath(const std::string& folder, const std::string& caption);

// The hand-off over a per-user local socket. Only processes of the same user meet: the socket is
// private to the user, the receiver checks the credentials of every sender and the sender those
// of the listener.
class LocalSocketHandOffReceiver : public QObject, public HandOffReceiver {
    Q_OBJECT
public:
    explicit LocalSocketHandOffReceiver(std::string socketFolder = HandOffSocketFolder(), QObject* parent = nullptr);
    ~LocalSocketHandOffReceiver() override;

    bool Listen(const std::string& caption, KeysHandler onKeys) override;
    void Stop() override;

private:
    void Accept();
    void Read(QLocalSocket* socket);

    std::string folder_;
    KeysHandler onKeys_;
    QLocalServer* server_ = nullptr;
};

class LocalSocketHandOffSender : public HandOffSender {
public:
    explicit LocalSocketHandOffSender(std::string socketFolder = HandOffSocketFolder());
    bool Send(const std::string& caption, const std::string& keys) override;

private:
    std::string folder_;
};
