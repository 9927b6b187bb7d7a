#pragma once

namespace vorlath {

// Told what happens to the document as the user edits it, so that something
// beside the editing (the keeping of unsaved work) can follow without the
// editing knowing of it.
class DocumentListener {
  public:
    virtual ~DocumentListener() = default;

    // An operation or command has ended that may have changed the document or
    // its status: an edit of the arena, a style or the description, New, a
    // load, a save, an undo or a redo.
    virtual void DocumentChanged() = 0;
    // A command is about to put another document in place of this one (New, a
    // load, a restore); the document still stands as it was.
    virtual void DocumentReplacing() = 0;
    // The command did: the document is another one now (a failed load is not
    // followed by this).
    virtual void DocumentReplaced() = 0;
    // A stroke on the arena began or ended: its operations count as one.
    virtual void StrokeBegan() = 0;
    virtual void StrokeEnded() = 0;
};

} // namespace vorlath
