#pragma once

#include "arena/arena.h"
#include "arena/arena_hooks.h"
#include "arena/cell_step.h"
#include "arena/change_set.h"
#include "document/document.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace vorlath {

// Undo and redo of the edits of one document. A step is one arena operation
// (a brush square, a flood fill, Reset, Fill All), a whole stroke from press to
// release, a change of the styles, a New or a load; an edit that changes
// nothing is no step. Undo and redo replay cells through SetCell in one
// operation each, so counts, warnings and the view follow; the history does
// not record its own replays.
//
// New and load begin a stretch of the history that belongs to one file: its
// path, its description and the step at which it was last saved or loaded. A
// document with a path is unmodified exactly when it stands at that step;
// once that step is dropped, it stays modified until saved.
//
// It listens to the arena for itself from construction to destruction.
class EditHistory final : private ArenaHooks {
  public:
    struct Limits {
        // At least this many steps are kept; past it the oldest go first.
        int MaxSteps = 1000;
        // The memory the steps may hold; past it the oldest go first.
        std::size_t MaxBytes = 16u << 20;
    };

    EditHistory(Arena& arena, Document& document, Limits limits);
    EditHistory(Arena& arena, Document& document) : EditHistory(arena, document, Limits{}) {}
    ~EditHistory() override;
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // Told after a step is added, undone, redone or dropped.
    std::function<void()> OnChanged;
    // Told once when recording a step found no memory and the history was
    // dropped; the arena stays as the operation made it.
    std::function<void()> OnDroppedForMemory;

    // Everything the arena reports from a press on the arena to the release of
    // the button is one step.
    void BeginStroke();
    void EndStroke();
    // Runs command, an arena operation that is a step of its own (Reset, Fill
    // All), as one step even while a stroke is open; the stroke goes on after
    // it as a step of its own.
    void RunApart(const std::function<void()>& command);

    // Runs command, New or a load, as one step: the cells it changes, and the
    // document (record, description, file) as it was before, to be put back by
    // undo. A command that changes nothing (a failed load) adds no step. When
    // it changed something, standsSaved tells whether the document now holds
    // what its file does (a load), or not (New).
    void ReplaceDocument(const std::function<void()>& command, bool standsSaved);
    // Runs command, a change of the styles, as one step.
    void ChangeStyles(const std::function<void()>& command);
    // The document was just written to its file: the current step is its
    // saved state, and no other stretch of the history with that path is.
    void Saved();
    // The description was edited: no step, but the state last saved is gone.
    void DescriptionChanged();

    // Whether the document holds anything its file does not: always for a
    // document without a file, otherwise whenever it stands elsewhere than at
    // the step it was last saved or loaded at (an open stroke that changed
    // cells included).
    bool Modified() const;

    // The edits of an open stroke can be undone before it ends.
    bool CanUndo() const { return Done_ > 0 || (StrokeOpen() && !Open_->Cells.Empty()); }
    bool CanRedo() const { return Done_ < Steps_.size(); }
    // True when the step undone or redone put another document in place.
    bool Undo();
    bool Redo();

    // Forgets every step; the document as it stands stays as modified as it was.
    void Clear();

    std::size_t StepCount() const { return Steps_.size(); }
    std::size_t Bytes() const { return Bytes_; }

  private:
    // A document with the step at which it was last saved or loaded.
    struct DocumentSide {
        DocumentState State;
        std::optional<std::int64_t> SavedAt;
    };
    struct Styles {
        std::int32_t Terrain = 0;
        std::int32_t Pillar = 0;
        bool operator==(const Styles&) const = default;
    };
    // The step being gathered: the cells of an open stroke, or of New or a load
    // while it runs.
    struct OpenStep {
        enum class Kind { Stroke, Document };
        Kind Of = Kind::Stroke;
        ChangeSet Cells;
    };
    struct Step {
        CellStep Cells;
        // New and load: the document on the other side of the step, before it
        // while the step is done and after it while it is undone.
        std::unique_ptr<DocumentSide> OtherDocument;
        // A style change.
        std::optional<Styles> StylesBefore;
        Styles StylesAfter;
        std::size_t Bytes = 0;
    };

    // Adds step after the current one, dropping the steps that could be redone
    // and, past the limits, the oldest.
    void Push(Step step);
    // A step of the cells changes holds, with its size.
    static Step CellsStep(const ChangeSet& changes);
    // The arena's report of an operation that changed cells. Outside a stroke
    // and a document command it is a step of its own.
    void ArenaChanged(const ChangeSet& changes) override;
    bool StrokeOpen() const { return Open_ && Open_->Of == OpenStep::Kind::Stroke; }
    // Undoes (forward false) or redoes step on the arena and the document;
    // true when it put another document in place.
    bool Replay(Step& step, bool forward);
    // Records step, or drops the whole history when memory runs out.
    void Record(const std::function<Step()>& makeStep);
    // The cells of the stroke so far as a step of their own; the stroke stays open.
    void FlushStroke();
    void DropOldest();
    // Forgets every step after a failed allocation and tells the window.
    void DropForMemory();
    void ApplyStyles(const Styles& styles);
    // Puts back the document kept by step and keeps current in its place.
    void SwapDocument(Step& step, std::unique_ptr<DocumentSide> current);
    void Changed();
    static std::size_t BytesOf(const DocumentSide& side);
    Styles CurrentStyles() const;

    Arena& Arena_;
    Document& Document_;
    Limits Limits_;
    std::deque<Step> Steps_;
    // Steps_[0, Done_) are done, the rest undone.
    std::size_t Done_ = 0;
    // Steps done since the history began, dropped ones included: names the
    // state the document stands in.
    std::int64_t Position_ = 0;
    std::optional<std::int64_t> SavedAt_;
    std::size_t Bytes_ = 0;
    std::optional<OpenStep> Open_;
    // Undo and redo replay cells that are no step of their own.
    bool Replaying_ = false;
};

} // namespace vorlath
