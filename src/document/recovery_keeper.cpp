#include "document/recovery_keeper.h"

#include "document/recovery_file.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace vorlath {

namespace {
// Larger than any file of kept work; a larger file is not read into memory.
constexpr qint64 MostKeptBytes = 64 * 1024;
} // namespace

RecoveryKeeper::RecoveryKeeper(ArenaEditor& editor, QString filePath)
    : Editor_(editor), FilePath_(std::move(filePath)) {
    Delay_.setSingleShot(true);
    Delay_.setInterval(DelayMs);
    connect(&Delay_, &QTimer::timeout, this, [this] {
        if (StrokeOpen_)
            DueAtStrokeEnd_ = true;
        else
            Commit();
    });
    FileExists_ = !FilePath_.isEmpty() && QFileInfo::exists(FilePath_);
    Editor_.AddListener(*this);
}

RecoveryKeeper::~RecoveryKeeper() {
    Editor_.RemoveListener(*this);
    Flush();
    if (Thread_.isRunning()) {
        Thread_.quit();
        Thread_.wait();
    }
}

void RecoveryKeeper::EditorChanged(const EditorReport& report) {
    if (report.Events.StrokeBegan)
        StrokeBegan();
    if (report.Events.DocumentReplaced)
        DocumentReplaced();
    if (report.DocumentEdited)
        DocumentChanged();
    if (report.Events.StrokeEnded)
        StrokeEnded();
}

void RecoveryKeeper::DocumentChanged() {
    Pending_ = true;
    if (!Delay_.isActive() && !DueAtStrokeEnd_)
        Delay_.start();
}

void RecoveryKeeper::DocumentReplacing() {
    // The work about to be replaced is kept as it stands.
    Flush();
}

void RecoveryKeeper::DocumentReplaced() {
    KeptIsCurrent_ = false;
    SetFileExists(!FilePath_.isEmpty() && QFileInfo::exists(FilePath_));
    if (OnRestorableChanged)
        OnRestorableChanged();
}

void RecoveryKeeper::StrokeBegan() {
    StrokeOpen_ = true;
}

void RecoveryKeeper::StrokeEnded() {
    StrokeOpen_ = false;
    if (DueAtStrokeEnd_) {
        DueAtStrokeEnd_ = false;
        Commit();
    }
    if (!FailureToShow_.isEmpty() && OnWriteFailed)
        OnWriteFailed(std::exchange(FailureToShow_, QString()));
}

void RecoveryKeeper::Flush() {
    Delay_.stop();
    DueAtStrokeEnd_ = false;
    if (Pending_)
        Commit();
    WaitForWrites();
}

void RecoveryKeeper::Commit() {
    Pending_ = false;
    const bool couldRestore = CanRestore();
    const DocumentStatus status = Editor_.Status();
    if (IsUnsavedWork(Editor_)) {
        // The copy is all the GUI thread does; it is encoded and written elsewhere.
        KeptIsCurrent_ = true;
        Post([this, path = FilePath_,
              work = CopyOfWork(Editor_, QDateTime::currentMSecsSinceEpoch())] {
            const auto failure =
                path.isEmpty()
                    ? QStringLiteral("there is no folder for the program's data")
                    : WriteKeptFile(path, EncodeKeptWork(WorkToKeep(work))).value_or(QString());
            QMetaObject::invokeMethod(
                this, [this, failure] { WriteDone(failure); }, Qt::QueuedConnection);
        });
    } else if (KeptIsCurrent_ && status.HasPath && !status.Modified) {
        // The kept work is saved now, or undone back to what its file holds.
        KeptIsCurrent_ = false;
        FileExists_ = false;
        Post([path = FilePath_] { QFile::remove(path); });
    }
    if (couldRestore != CanRestore() && OnRestorableChanged)
        OnRestorableChanged();
}

void RecoveryKeeper::WriteDone(const QString& failure) {
    if (failure.isEmpty()) {
        FailureShown_ = false;
        SetFileExists(true);
        return;
    }
    if (FailureShown_)
        return;
    FailureShown_ = true;
    if (StrokeOpen_)
        FailureToShow_ = failure;
    else if (OnWriteFailed)
        OnWriteFailed(failure);
}

void RecoveryKeeper::SetFileExists(bool exists) {
    const bool couldRestore = CanRestore();
    FileExists_ = exists;
    if (couldRestore != CanRestore() && OnRestorableChanged)
        OnRestorableChanged();
}

std::variant<KeptWork, QString> RecoveryKeeper::ReadKept() {
    WaitForWrites();
    QFile file(FilePath_);
    if (FilePath_.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        SetFileExists(false);
        return FilePath_.isEmpty() ? QStringLiteral("there is no folder for the program's data")
                                   : file.errorString();
    }
    const QByteArray bytes = file.read(MostKeptBytes + 1);
    file.close();
    auto work = bytes.size() > MostKeptBytes
                    ? std::variant<KeptWork, QString>(QStringLiteral("the file is too long"))
                    : DecodeKeptWork(bytes);
    if (std::holds_alternative<QString>(work)) {
        const QString aside = FilePath_ + DamagedSuffix;
        QFile::remove(aside);
        QFile::rename(FilePath_, aside);
        SetFileExists(QFileInfo::exists(FilePath_));
    }
    return work;
}

void RecoveryKeeper::Restored() {
    Pending_ = true;
    Flush();
}

void RecoveryKeeper::Post(std::function<void()> job) {
    if (!Writer_) {
        Writer_ = new QObject;
        Writer_->moveToThread(&Thread_);
        connect(&Thread_, &QThread::finished, Writer_, &QObject::deleteLater);
        Thread_.setObjectName(QStringLiteral("Kept work"));
        Thread_.start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(Writer_, std::move(job), Qt::QueuedConnection);
}

void RecoveryKeeper::WaitForWrites() {
    if (Writer_ && Thread_.isRunning())
        QMetaObject::invokeMethod(
            Writer_, [] {}, Qt::BlockingQueuedConnection);
}

} // namespace vorlath
