#include "ui/recent_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlath::recent_files {

namespace {

const QString Key = QStringLiteral("RecentFiles");

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// The list as stored, with anything that is no path of its own left out: the
// settings are the user's to edit.
QStringList Read(QSettings& settings) {
    settings.sync();
    QStringList paths;
    for (const QString& path : settings.value(Key).toStringList()) {
        if (path.isEmpty() || path.contains(QChar(0)) || QFileInfo(path).isRelative() ||
            paths.contains(path, FileNameCase))
            continue;
        paths.append(path);
        if (paths.size() == MaxCount)
            break;
    }
    return paths;
}

void Write(QSettings& settings, const QStringList& paths) {
    if (paths.isEmpty())
        settings.remove(Key);
    else
        settings.setValue(Key, paths);
    settings.sync();
}

// One change to the list; replayed on the stored list by the writer.
struct Change {
    enum Kind { Added, Removed, Cleared } kind;
    QString absolute;
};

void Apply(const Change& change, QStringList& paths) {
    if (change.kind == Change::Cleared) {
        paths.clear();
        return;
    }
    paths.removeIf(
        [&](const QString& kept) { return kept.compare(change.absolute, FileNameCase) == 0; });
    if (change.kind == Change::Added) {
        paths.prepend(change.absolute);
        while (paths.size() > MaxCount)
            paths.removeLast();
    }
}

// The changes not yet written and the one thread that writes them. The
// thread runs while there is something to write and ends when there is not.
// Only the latest list matters: the writer waits a moment after a change, and
// every change made by then goes into one read and one write, so that a quick
// run of loads and saves writes the file once, not once each. Whoever waits
// for the writes has them written at once.
class Writer {
  public:
    ~Writer() { Wait(); }

    QStringList Listed() {
        {
            const std::lock_guard lock(Mutex_);
            if (Known_)
                return Listed_;
        }
        return Paths();
    }

    QStringList Paths() {
        Wait();
        QSettings settings;
        QStringList paths = Read(settings);
        const std::lock_guard lock(Mutex_);
        Listed_ = paths;
        Known_ = true;
        return paths;
    }

    void Post(const Change& change) {
        if (!Known())
            Paths();
        std::unique_lock lock(Mutex_);
        Apply(change, Listed_);
        Pending_.push_back(change);
        if (Busy_)
            return;
        Busy_ = true;
        // A writer that has finished may not have returned yet.
        std::thread finished = std::move(Thread_);
        lock.unlock();
        if (finished.joinable())
            finished.join();
        // Written before the application object, and what it names the
        // settings file by, goes.
        static const bool waitsAtExit = [] {
            qAddPostRoutine(WaitForWrites);
            return true;
        }();
        (void)waitsAtExit;
        Thread_ = std::thread(&Writer::Run, this);
    }

    void Wait() {
        std::unique_lock lock(Mutex_);
        ++Waiting_;
        Hurry_.notify_all();
        Idle_.wait(lock, [this] { return !Busy_; });
        --Waiting_;
        std::thread finished = std::move(Thread_);
        lock.unlock();
        if (finished.joinable())
            finished.join();
    }

  private:
    bool Known() {
        const std::lock_guard lock(Mutex_);
        return Known_;
    }

    void Run() {
        std::unique_lock lock(Mutex_);
        while (!Pending_.empty()) {
            Hurry_.wait_for(lock, WriteDelay, [this] { return Waiting_ > 0; });
            const std::vector<Change> changes = std::move(Pending_);
            Pending_.clear();
            lock.unlock();
            QStringList paths;
            {
                QSettings settings;
                paths = Read(settings);
                for (const Change& change : changes)
                    Apply(change, paths);
                Write(settings, paths);
            }
            lock.lock();
            // What is stored now, with what came in meanwhile: another copy's
            // files show too.
            for (const Change& change : Pending_)
                Apply(change, paths);
            Listed_ = paths;
        }
        Busy_ = false;
        Idle_.notify_all();
    }

    static constexpr std::chrono::milliseconds WriteDelay{500};

    std::mutex Mutex_;
    std::condition_variable Idle_;
    // Wakes the writer before its delay is out: someone waits for it.
    std::condition_variable Hurry_;
    int Waiting_ = 0;
    std::vector<Change> Pending_;
    QStringList Listed_;
    bool Known_ = false;
    bool Busy_ = false;
    std::thread Thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

} // namespace

QStringList Paths() {
    return TheWriter().Paths();
}

QStringList Listed() {
    return TheWriter().Listed();
}

void Add(const QString& path) {
    TheWriter().Post({Change::Added, Absolute(path)});
}

void Remove(const QString& path) {
    TheWriter().Post({Change::Removed, Absolute(path)});
}

void Clear() {
    TheWriter().Post({Change::Cleared, QString()});
}

void WaitForWrites() {
    TheWriter().Wait();
}

} // namespace vorlath::recent_files
