// The Linux lock on Qt's event loop: socket notifiers feed the inbox.

#include "instance/editor_lock.h"
#include "instance/linux/unix_socket_lock.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

namespace vorlath::instance {

namespace {

// How long a start waits for the running editor to take its file: that
// editor may itself still be starting up on a busy machine.
constexpr int HandOverWaitMs = 60000;

class QtSocketEditorLock final : public EditorLock {
  public:
    QtSocketEditorLock(const std::string& folder, const std::string& name) : Lock_(folder, name) {}
    ~QtSocketEditorLock() override {
        for (auto& [socket, notifier] : Notifiers_)
            delete notifier;
    }

    State LockState() const override { return Lock_.LockState(); }
    bool HandOver(const std::string& path) override { return Lock_.HandOver(path, HandOverWaitMs); }

    void Receive(std::function<void(const std::string&)> onFile) override {
        if (Lock_.LockState() != State::Held || Inbox_)
            return;
        OnFile_ = std::move(onFile);
        Inbox_.emplace(Lock_.ListeningSocket(), getuid());
        WatchSockets();
    }

  private:
    void Serve(int socket) {
        const std::vector<std::string> paths = Inbox_->Serve(socket);
        WatchSockets();
        for (const std::string& path : paths)
            OnFile_(path);
    }

    // A notifier for every socket of the inbox, and none for one it closed.
    void WatchSockets() {
        const std::vector<int> sockets = Inbox_->Sockets();
        for (auto it = Notifiers_.begin(); it != Notifiers_.end();) {
            if (std::find(sockets.begin(), sockets.end(), it->first) == sockets.end()) {
                // It may be the notifier whose signal runs now.
                it->second->setEnabled(false);
                it->second->deleteLater();
                it = Notifiers_.erase(it);
            } else {
                ++it;
            }
        }
        for (const int socket : sockets) {
            if (Notifiers_.count(socket))
                continue;
            auto* notifier = new QSocketNotifier(socket, QSocketNotifier::Read);
            QObject::connect(notifier, &QSocketNotifier::activated,
                             [this, socket] { Serve(socket); });
            Notifiers_[socket] = notifier;
        }
    }

    SocketLock Lock_;
    std::optional<FileInbox> Inbox_;
    std::map<int, QSocketNotifier*> Notifiers_;
    std::function<void(const std::string&)> OnFile_;
};

} // namespace

std::unique_ptr<EditorLock> TakeEditorLock() {
    const auto folder = SocketFolder(std::getenv("XDG_RUNTIME_DIR"), getuid(), "/tmp");
    // Without a folder of its own, or a display, the editor runs as if alone.
    const std::string name = folder ? SocketName(qgetenv("DISPLAY").toStdString()) : std::string();
    return std::make_unique<QtSocketEditorLock>(folder.value_or(std::string()), name);
}

} // namespace vorlath::instance
