#include "instance/linux/unix_socket_lock.h"

#include "instance/handover_message.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace vorlath::instance {

namespace {

// Pending connections the kernel keeps before the editor accepts them: files
// double-clicked together while the editor is still starting.
constexpr int Backlog = 32;
// How long a start may wait to reach a running editor that does not accept.
constexpr int ConnectWaitMs = 5000;

bool IsPrivateFolder(const std::string& path, uid_t uid) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == uid &&
           (status.st_mode & 077) == 0;
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

void SetTimeouts(int socket, int milliseconds) {
    timeval wait{};
    wait.tv_sec = milliseconds / 1000;
    wait.tv_usec = (milliseconds % 1000) * 1000;
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
}

bool PeerIs(int socket, uid_t uid) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof credentials && credentials.uid == uid;
}

void SetNonBlocking(int socket) {
    const int flags = fcntl(socket, F_GETFL);
    if (flags >= 0)
        fcntl(socket, F_SETFL, flags | O_NONBLOCK);
}

// Holds the lock file beside the socket for the life of the object.
class LockFileGuard {
  public:
    explicit LockFileGuard(const std::string& path)
        : File_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600)) {
        if (File_ < 0)
            return;
        while (flock(File_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                close(File_);
                File_ = -1;
                return;
            }
        }
    }
    ~LockFileGuard() {
        if (File_ >= 0)
            close(File_);
    }
    LockFileGuard(const LockFileGuard&) = delete;
    LockFileGuard& operator=(const LockFileGuard&) = delete;
    bool Locked() const { return File_ >= 0; }

  private:
    int File_;
};

} // namespace

std::optional<std::string> SocketFolder(const char* runtimeDir, uid_t uid,
                                        const std::string& fallbackParent) {
    if (runtimeDir && *runtimeDir && IsPrivateFolder(runtimeDir, uid))
        return std::string(runtimeDir);
    const std::string folder = fallbackParent + "/vorlath-" + std::to_string(uid);
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!IsPrivateFolder(folder, uid))
        return std::nullopt;
    return folder;
}

std::string SocketName(std::string_view display) {
    if (display.empty())
        return {};
    std::string host(display.substr(0, std::min(display.rfind(':'), display.size())));
    std::string number(display.substr(host.size()));
    if (host == "unix")
        host.clear();
    if (const auto dot = number.find('.'); dot != std::string::npos)
        number.resize(dot);
    std::string name = "vorlath-" + host + number;
    for (char& character : name)
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != ':' &&
            character != '.' && character != '-')
            character = '_';
    return name + ".socket";
}

SocketLock::SocketLock(const std::string& folder, const std::string& name)
    : Path_(folder + "/" + name), LockFilePath_(Path_ + ".lock") {
    sockaddr_un address{};
    if (folder.empty() || name.empty() || !SocketAddress(Path_, address))
        return;
    const LockFileGuard guard(LockFilePath_);
    if (!guard.Locked())
        return;
    // A second round only after removing a stale socket.
    for (int round = 0; round < 2; ++round) {
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listening < 0)
            return;
        if (bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            if (listen(listening, Backlog) != 0) {
                close(listening);
                unlink(Path_.c_str());
                return;
            }
            SetNonBlocking(listening);
            Listening_ = listening;
            State_ = EditorLock::State::Held;
            return;
        }
        const int bindError = errno;
        close(listening);
        if (bindError != EADDRINUSE)
            return;

        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection < 0)
            return;
        SetTimeouts(connection, ConnectWaitMs);
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Only an editor of this same user is handed anything.
            if (PeerIs(connection, getuid())) {
                Connection_ = connection;
                State_ = EditorLock::State::OtherRuns;
            } else {
                close(connection);
            }
            return;
        }
        const int connectError = errno;
        close(connection);
        struct stat status {};
        if (connectError != ECONNREFUSED || lstat(Path_.c_str(), &status) != 0 ||
            !S_ISSOCK(status.st_mode))
            return;
        // Nobody listens: the socket of an editor that was killed.
        unlink(Path_.c_str());
    }
}

SocketLock::~SocketLock() {
    if (Connection_ >= 0)
        close(Connection_);
    if (Listening_ < 0)
        return;
    // Removed under the lock file, so that a start that found the socket
    // alive a moment ago never removes the socket of the next editor.
    const LockFileGuard guard(LockFilePath_);
    unlink(Path_.c_str());
    close(Listening_);
}

bool SocketLock::HandOver(const std::string& path, int waitMs) {
    if (Connection_ < 0)
        return false;
    const int connection = Connection_;
    Connection_ = -1;
    bool taken = false;
    if (!path.empty() && path.front() == '/' && IsAcceptablePath(path)) {
        SetTimeouts(connection, waitMs);
        const std::string message = EncodeHandover(path);
        std::size_t sent = 0;
        while (sent < message.size()) {
            const ssize_t written =
                send(connection, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                break;
            sent += static_cast<std::size_t>(written);
        }
        char answer = 0;
        ssize_t got = -1;
        if (sent == message.size()) {
            do
                got = recv(connection, &answer, 1, 0);
            while (got < 0 && errno == EINTR);
        }
        taken = got == 1 && answer == HandoverTaken;
    }
    close(connection);
    return taken;
}

FileInbox::FileInbox(int listeningSocket, uid_t owner)
    : Listening_(listeningSocket), Owner_(owner) {
    SetNonBlocking(Listening_);
}

FileInbox::~FileInbox() {
    for (const Connection& connection : Connections_)
        close(connection.Socket);
}

std::vector<int> FileInbox::Sockets() const {
    std::vector<int> sockets{Listening_};
    for (const Connection& connection : Connections_)
        sockets.push_back(connection.Socket);
    return sockets;
}

std::vector<std::string> FileInbox::Serve(int socket) {
    std::vector<std::string> paths;
    if (socket == Listening_) {
        AcceptAll();
        return paths;
    }
    const auto found = std::find_if(Connections_.begin(), Connections_.end(),
                                    [socket](const Connection& c) { return c.Socket == socket; });
    if (found == Connections_.end())
        return paths;
    bool done = false;
    if (auto path = ReadFrom(*found, done))
        paths.push_back(std::move(*path));
    if (done) {
        close(found->Socket);
        Connections_.erase(found);
    }
    return paths;
}

void FileInbox::AcceptAll() {
    while (true) {
        const int connection = accept4(Listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        if (!PeerIs(connection, Owner_)) {
            close(connection);
            continue;
        }
        if (Connections_.size() >= MaxConnections) {
            close(Connections_.front().Socket);
            Connections_.erase(Connections_.begin());
        }
        Connections_.push_back({connection, {}});
    }
}

std::optional<std::string> FileInbox::ReadFrom(Connection& connection, bool& done) {
    // One byte more than the longest message, so that a longer one shows.
    const std::size_t limit = HandoverHeaderBytes + MaxHandedPathBytes + 1;
    while (true) {
        char buffer[1024];
        const std::size_t room = std::min(sizeof buffer, limit - connection.Received.size());
        const ssize_t got = recv(connection.Socket, buffer, room, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return std::nullopt;
        if (got <= 0) {
            done = true; // closed before a whole message, or failed
            return std::nullopt;
        }
        connection.Received.append(buffer, static_cast<std::size_t>(got));
        DecodedHandover message = DecodeHandover(connection.Received);
        if (message.Result == DecodedHandover::State::Incomplete)
            continue;
        done = true;
        if (message.Result == DecodedHandover::State::Invalid)
            return std::nullopt;
        send(connection.Socket, &HandoverTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        return std::move(message.Path);
    }
}

} // namespace vorlath::instance
