// The Linux lock and the running editor's inbox, with real sockets in a
// folder of the test's own: the editor's side is served here with poll, the
// later starts run on threads of their own.
#include "instance/handover_message.h"
#include "instance/linux/unix_socket_lock.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vorlath::instance {
namespace {

using State = EditorLock::State;
namespace fs = std::filesystem;

// Long enough for a busy machine; only reached when something is wrong.
constexpr auto Patience = std::chrono::seconds(30);
constexpr int HandOverWaitMs = 30000;

class Folder {
  public:
    Folder() {
        char pattern[] = "/tmp/vorlath-lock-test-XXXXXX";
        Path_ = mkdtemp(pattern);
    }
    ~Folder() { fs::remove_all(Path_); }
    const std::string& Path() const { return Path_; }

  private:
    std::string Path_;
};

// Serves inbox until stop says so or the patience runs out; the paths that arrived.
std::vector<std::string> Serve(FileInbox& inbox,
                               const std::function<bool(const std::vector<std::string>&)>& stop) {
    std::vector<std::string> paths;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!stop(paths) && std::chrono::steady_clock::now() < deadline) {
        std::vector<pollfd> watched;
        for (const int socket : inbox.Sockets())
            watched.push_back({socket, POLLIN, 0});
        if (poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        for (const pollfd& entry : watched)
            if (entry.revents != 0)
                for (std::string& path : inbox.Serve(entry.fd))
                    paths.push_back(std::move(path));
    }
    return paths;
}

auto Count(std::size_t count) {
    return [count](const std::vector<std::string>& paths) { return paths.size() >= count; };
}

// A later start: takes the lock and hands path over; whether it was taken.
bool LaterStart(const std::string& folder, const std::string& name, const std::string& path) {
    SocketLock lock(folder, name);
    return lock.LockState() == State::OtherRuns && lock.HandOver(path, HandOverWaitMs);
}

int ConnectTo(const std::string& path) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return connection;
}

// What the editor answers a connection: its answer byte, or nothing once it
// closed the connection.
std::string AnswerOn(int connection) {
    timeval wait{HandOverWaitMs / 1000, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char answer = 0;
    const ssize_t got = recv(connection, &answer, 1, 0);
    return got == 1 ? std::string(1, answer) : std::string();
}

const std::string Display40 = SocketName(":40");

TEST(SocketName, HoldsTheDisplaySoThatTestDisplaysSideBySideKeepApart) {
    EXPECT_EQ(SocketName(":40"), "vorlath-:40.socket");
    EXPECT_EQ(SocketName(":40.0"), SocketName(":40"));
    EXPECT_EQ(SocketName("unix:40"), SocketName(":40"));
    EXPECT_NE(SocketName(":41"), SocketName(":40"));
    EXPECT_NE(SocketName(":4"), SocketName(":40"));
    EXPECT_NE(SocketName("otherhost:40"), SocketName(":40"));
    // A display name is no path.
    EXPECT_EQ(SocketName("/tmp/launch/org.x:0").find('/'), std::string::npos);
    EXPECT_EQ(SocketName(""), "");
}

TEST(SocketFolder, IsTheRuntimeFolderOrAPrivateOneOfTheUser) {
    const Folder scratch;
    const uid_t uid = getuid();
    const std::string runtime = scratch.Path() + "/runtime";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    EXPECT_EQ(SocketFolder(runtime.c_str(), uid, scratch.Path()), runtime);

    const std::string fallback = scratch.Path() + "/vorlath-" + std::to_string(uid);
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_EQ(SocketFolder(unset, uid, scratch.Path()), fallback);
        struct stat status {};
        ASSERT_EQ(lstat(fallback.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_mode & 0777, 0700u);
    }
    // A runtime folder that others may enter is not used.
    const std::string open = scratch.Path() + "/open";
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(chmod(open.c_str(), 0755), 0);
    EXPECT_EQ(SocketFolder(open.c_str(), uid, scratch.Path()), fallback);
    // A fallback folder that is not private, or is a link, is no folder at all.
    ASSERT_EQ(chmod(fallback.c_str(), 0755), 0);
    EXPECT_EQ(SocketFolder(nullptr, uid, scratch.Path()), std::nullopt);
    fs::remove(fallback);
    fs::create_directory_symlink(runtime, fallback);
    EXPECT_EQ(SocketFolder(nullptr, uid, scratch.Path()), std::nullopt);
}

TEST(SocketLock, TheFirstHoldsItAndALaterStartHandsItsFileOver) {
    const Folder folder;
    SocketLock editor(folder.Path(), Display40);
    ASSERT_EQ(editor.LockState(), State::Held);
    FileInbox inbox(editor.ListeningSocket(), getuid());

    auto later = std::async(std::launch::async, LaterStart, folder.Path(), Display40,
                            std::string("/home/a b/arena.vrl"));
    EXPECT_EQ(Serve(inbox, Count(1)), std::vector<std::string>{"/home/a b/arena.vrl"});
    EXPECT_TRUE(later.get());
}

TEST(SocketLock, FilesOpenedAtOnceAllReachTheOneEditor) {
    const Folder folder;
    constexpr int Starts = 6;
    // Every start races for the lock; whoever wins serves the others.
    std::atomic<int> holders = 0;
    std::vector<std::future<std::pair<bool, std::vector<std::string>>>> starts;
    for (int i = 0; i < Starts; ++i)
        starts.push_back(std::async(std::launch::async, [&, i] {
            const std::string path = "/arena" + std::to_string(i) + ".vrl";
            SocketLock lock(folder.Path(), Display40);
            if (lock.LockState() == State::OtherRuns)
                return std::pair{lock.HandOver(path, HandOverWaitMs), std::vector<std::string>{}};
            if (lock.LockState() != State::Held)
                return std::pair{false, std::vector<std::string>{}};
            ++holders;
            FileInbox inbox(lock.ListeningSocket(), getuid());
            std::vector<std::string> paths = Serve(inbox, Count(Starts - 1));
            paths.push_back(path);
            return std::pair{true, paths};
        }));
    std::set<std::string> reached;
    for (auto& start : starts) {
        auto [ok, paths] = start.get();
        EXPECT_TRUE(ok);
        reached.insert(paths.begin(), paths.end());
    }
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(Starts));
}

TEST(SocketLock, ASocketLeftByAKilledEditorNeverBlocksANewStart) {
    const Folder folder;
    const std::string path = folder.Path() + "/" + Display40;
    {
        // A killed editor leaves its socket file, and nobody listens on it.
        const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(listen(stale, 1), 0);
        close(stale);
    }
    ASSERT_TRUE(fs::exists(path));
    SocketLock editor(folder.Path(), Display40);
    EXPECT_EQ(editor.LockState(), State::Held);
    FileInbox inbox(editor.ListeningSocket(), getuid());
    auto later = std::async(std::launch::async, LaterStart, folder.Path(), Display40,
                            std::string("/after.vrl"));
    EXPECT_EQ(Serve(inbox, Count(1)), std::vector<std::string>{"/after.vrl"});
    EXPECT_TRUE(later.get());
}

TEST(SocketLock, AnEditorThatEndsLeavesTheLockToTheNext) {
    const Folder folder;
    { SocketLock first(folder.Path(), Display40); }
    EXPECT_FALSE(fs::exists(folder.Path() + "/" + Display40));
    SocketLock second(folder.Path(), Display40);
    EXPECT_EQ(second.LockState(), State::Held);
}

TEST(SocketLock, EditorsOnTwoDisplaysEachHoldTheirOwn) {
    const Folder folder;
    SocketLock first(folder.Path(), Display40);
    SocketLock second(folder.Path(), SocketName(":41"));
    EXPECT_EQ(first.LockState(), State::Held);
    EXPECT_EQ(second.LockState(), State::Held);
}

TEST(SocketLock, WithoutAFolderOrADisplayThereIsNoLock) {
    const Folder folder;
    EXPECT_EQ(SocketLock("", Display40).LockState(), State::Unavailable);
    EXPECT_EQ(SocketLock(folder.Path(), "").LockState(), State::Unavailable);
    EXPECT_EQ(SocketLock(folder.Path() + "/" + std::string(120, 'x'), Display40).LockState(),
              State::Unavailable);
}

TEST(FileInbox, HostileConnectionsGetNothingAndKeepNoOneElseOut) {
    const Folder folder;
    SocketLock editor(folder.Path(), Display40);
    ASSERT_EQ(editor.LockState(), State::Held);
    FileInbox inbox(editor.ListeningSocket(), getuid());
    const std::string socketPath = folder.Path() + "/" + Display40;

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", "GET / HTTP/1.0\r\n\r\n"},
        {"a huge length", std::string(HandoverTag) + "\xFF\xFF\xFF\x7F/"},
        {"a relative path", EncodeHandover("arena.vrl")},
        {"invalid UTF-8", EncodeHandover("/\xC0\xAF.vrl")},
        {"bytes after the message", EncodeHandover("/a.vrl") + "/b.vrl"},
        {"a message cut short", EncodeHandover("/a.vrl").substr(0, 10)},
    };
    for (const auto& c : cases) {
        const int connection = ConnectTo(socketPath);
        ASSERT_EQ(send(connection, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(c.bytes.size()));
        shutdown(connection, SHUT_WR);
        std::future<std::string> answer = std::async(std::launch::async, AnswerOn, connection);
        EXPECT_TRUE(Serve(inbox,
                          [&](const auto&) {
                              return answer.wait_for(std::chrono::seconds(0)) ==
                                     std::future_status::ready;
                          })
                        .empty())
            << c.what;
        EXPECT_EQ(answer.get(), "") << c.what;
        close(connection);
    }

    // A message that comes a byte at a time is taken.
    const int slow = ConnectTo(socketPath);
    auto slowStart = std::async(std::launch::async, [slow] {
        const std::string message = EncodeHandover("/slow.vrl");
        for (const char byte : message) {
            send(slow, &byte, 1, MSG_NOSIGNAL);
            std::this_thread::yield();
        }
        return AnswerOn(slow);
    });
    EXPECT_EQ(Serve(inbox, Count(1)), std::vector<std::string>{"/slow.vrl"});
    EXPECT_EQ(slowStart.get(), std::string(1, HandoverTaken));
    close(slow);

    // Connections that never say anything push each other out; a start
    // after them still gets through.
    std::vector<int> idle;
    for (std::size_t i = 0; i < FileInbox::MaxConnections + 4; ++i)
        idle.push_back(ConnectTo(socketPath));
    auto later = std::async(std::launch::async, LaterStart, folder.Path(), Display40,
                            std::string("/after.vrl"));
    EXPECT_EQ(Serve(inbox, Count(1)), std::vector<std::string>{"/after.vrl"});
    EXPECT_TRUE(later.get());
    EXPECT_LE(inbox.Sockets().size(), FileInbox::MaxConnections + 1);
    for (const int connection : idle)
        close(connection);
}

TEST(FileInbox, ConnectionsOfAnotherUserAreClosedUnread) {
    const Folder folder;
    SocketLock editor(folder.Path(), Display40);
    ASSERT_EQ(editor.LockState(), State::Held);
    // The inbox takes files from a user that this test is not.
    FileInbox inbox(editor.ListeningSocket(), getuid() + 1);
    const int connection = ConnectTo(folder.Path() + "/" + Display40);
    const std::string message = EncodeHandover("/a.vrl");
    send(connection, message.data(), message.size(), MSG_NOSIGNAL);
    std::future<std::string> answer = std::async(std::launch::async, AnswerOn, connection);
    EXPECT_TRUE(Serve(inbox, [&](const auto&) {
                    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                }).empty());
    EXPECT_EQ(answer.get(), "");
    close(connection);
}

} // namespace
} // namespace vorlath::instance
