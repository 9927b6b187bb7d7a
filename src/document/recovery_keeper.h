#pragma once

#include "document/arena_editor.h"
#include "document/kept_work.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <functional>
#include <variant>

namespace vorlath {

// Keeps the document's unsaved work in a file, so that closing the program, a
// crash or a power cut loses none of it. The file is written from a copy of
// the document on a thread of its own, about a second after the edits (at a
// stroke's end during a stroke), at once on Flush, and removed once that work
// is saved or undone back to its saved state. New and a load leave it: the
// work they replaced stays in it until new unsaved work takes its place.
class RecoveryKeeper final : public QObject, public EditorListener {
  public:
    // Waits this long after an edit before writing, so that a drag writes at
    // most about once a second.
    static constexpr int DelayMs = 1000;

    // filePath: where the work is kept; empty when the system gives the
    // program no data folder (every write then fails with its reason).
    // It listens to editor from here on.
    RecoveryKeeper(ArenaEditor& editor, QString filePath);
    // Writes what is pending and waits for it.
    ~RecoveryKeeper() override;

    // Told on the GUI thread, once the stroke has ended, when a write failed;
    // then not again until a write has succeeded. Editing goes on.
    std::function<void(const QString& reason)> OnWriteFailed;
    // Told when CanRestore changes.
    std::function<void()> OnRestorableChanged;

    // EditorListener.
    void EditorChanged(const EditorReport& report) override;
    void DocumentReplacing() override;

    // Writes pending work at once and returns when it is on disk (or failed).
    void Flush();

    // A kept file exists that holds other work than the document's own.
    bool CanRestore() const { return FileExists_ && !KeptIsCurrent_; }
    // The kept work, or why it cannot be had. A file that cannot be read as
    // kept work is renamed aside (DamagedSuffix appended), not deleted.
    std::variant<KeptWork, QString> ReadKept();
    // The document now holds the kept work: it is written back at once (the
    // document it replaced may have been kept in the meantime).
    void Restored();

    const QString& FilePath() const { return FilePath_; }
    static constexpr QLatin1String DamagedSuffix{".damaged"};

  private:
    void DocumentChanged();
    // The document is another one now (a failed load is not followed by this).
    void DocumentReplaced();
    void StrokeBegan();
    void StrokeEnded();
    // Writes the work or removes the file, as the document now asks.
    void Commit();
    void WriteDone(const QString& failure);
    // Runs job on the writing thread, after every job posted before it.
    void Post(std::function<void()> job);
    void WaitForWrites();
    void SetFileExists(bool exists);

    ArenaEditor& Editor_;
    QString FilePath_;
    QTimer Delay_;
    QThread Thread_;
    QObject* Writer_ = nullptr;
    // Edits since the last commit.
    bool Pending_ = false;
    bool StrokeOpen_ = false;
    // The delay ran out during a stroke.
    bool DueAtStrokeEnd_ = false;
    // The file holds, or is being given, the document's own work.
    bool KeptIsCurrent_ = false;
    bool FileExists_ = false;
    bool FailureShown_ = false;
    // A failure that came during a stroke, shown at its end.
    QString FailureToShow_;
};

} // namespace vorlath
