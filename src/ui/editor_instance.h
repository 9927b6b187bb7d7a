#pragma once

#include "instance/editor_lock.h"
#include "ui/arriving_files.h"

#include <QString>

#include <memory>

namespace vorlath {

class TMainForm;

// The one running editor per user and display. Created before the F2 hot key
// is taken: a start with a file while another editor runs hands the file to
// that editor and ends; the editor that runs loads the files handed to it.
class EditorInstance {
  public:
    EditorInstance();
    ~EditorInstance();
    EditorInstance(const EditorInstance&) = delete;
    EditorInstance& operator=(const EditorInstance&) = delete;

    // When another editor runs: hands it file, as an absolute path. True once
    // it has taken the file: this process then ends with status 0. False
    // when no other editor runs (this one may then take files itself).
    bool HandOver(const QString& file);

    // Files handed over from now on are loaded into window, as a drop would
    // load them.
    void Receive(TMainForm& window);

  private:
    std::unique_ptr<instance::EditorLock> Lock_;
    std::unique_ptr<ArrivingFiles> Arriving_;
};

// file as an absolute, clean path with the system's separators.
QString AbsoluteFilePath(const QString& file);

} // namespace vorlath
