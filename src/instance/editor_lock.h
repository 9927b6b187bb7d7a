#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vorlath::instance {

// One running editor per user and X display (per session on Windows). The
// first start takes the lock; a later start with a file hands the file to the
// editor that holds it instead of running beside it.
class EditorLock {
  public:
    enum class State {
        Held,        // this process is the running editor
        OtherRuns,   // another editor holds the lock
        Unavailable, // no lock to be had here: the editor runs as if alone
    };

    virtual ~EditorLock() = default;

    virtual State LockState() const = 0;
    // Only while OtherRuns: hands an absolute path (UTF-8) to the running
    // editor and lets it come to the front. True once that editor has taken
    // the path; false when it could not be reached.
    virtual bool HandOver(const std::string& path) = 0;
    // Only while Held: each path handed over from now on reaches onFile, on
    // the GUI thread, from its event loop (possibly a nested one). onFile must
    // not run an event loop of its own.
    virtual void Receive(std::function<void(const std::string& path)> onFile) = 0;
};

// Takes the lock or finds the editor that holds it; once the application
// object exists (Linux: the X display names the lock).
std::unique_ptr<EditorLock> TakeEditorLock();

} // namespace vorlath::instance
