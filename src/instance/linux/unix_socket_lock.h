#pragma once

#include "instance/editor_lock.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlath::instance {

// The folder that holds the lock's socket: runtimeDir (XDG_RUNTIME_DIR) when
// it is given and is a folder of uid's that nobody else may enter; otherwise
// "vorlath-<uid>" in fallbackParent, made with mode 0700 when missing and
// refused when it is a link, another user's or open to others.
std::optional<std::string> SocketFolder(const char* runtimeDir, uid_t uid,
                                        const std::string& fallbackParent);

// The socket's file name for the X display that DISPLAY names: one per
// display, so that editors on two displays each run. ":0", "unix:0" and
// ":0.0" name the same display. Empty for an empty display name.
std::string SocketName(std::string_view display);

// The lock: a listening Unix domain socket at folder/name. Whoever binds it
// holds the lock; a socket file that nobody listens on any more (its editor
// was killed) is removed and bound anew. The steps between finding the file
// and binding it are taken under a lock file beside it, so that two starts at
// once never both remove a socket and bind their own.
class SocketLock {
  public:
    SocketLock(const std::string& folder, const std::string& name);
    ~SocketLock();
    SocketLock(const SocketLock&) = delete;
    SocketLock& operator=(const SocketLock&) = delete;

    EditorLock::State LockState() const { return State_; }
    // While Held: the listening socket.
    int ListeningSocket() const { return Listening_; }
    // While OtherRuns: hands path over on the connection made to the
    // running editor, waiting at most waitMs for its answer. The connection
    // is used up either way.
    bool HandOver(const std::string& path, int waitMs);

  private:
    EditorLock::State State_ = EditorLock::State::Unavailable;
    std::string Path_;
    std::string LockFilePath_;
    int Listening_ = -1;
    int Connection_ = -1;
};

// The receiving end of the running editor: accepts connections on the
// listening socket and reads one message from each, without ever blocking.
// Connections from another user are closed at once; so is one that sends
// anything but one acceptable message.
class FileInbox {
  public:
    // owner: the user whose processes may hand files over.
    FileInbox(int listeningSocket, uid_t owner);
    ~FileInbox();
    FileInbox(const FileInbox&) = delete;
    FileInbox& operator=(const FileInbox&) = delete;

    // The sockets to watch for reading: the listening one, then the open connections.
    std::vector<int> Sockets() const;
    // Serves one socket that is ready for reading; returns the paths that
    // arrived whole, in order, each already answered.
    std::vector<std::string> Serve(int socket);

    // At most this many connections wait for their message; a new one
    // beyond it pushes out the oldest.
    static constexpr std::size_t MaxConnections = 16;

  private:
    struct Connection {
        int Socket;
        std::string Received;
    };
    void AcceptAll();
    std::optional<std::string> ReadFrom(Connection& connection, bool& done);

    int Listening_;
    uid_t Owner_;
    std::vector<Connection> Connections_;
};

} // namespace vorlath::instance
