#include "document/edit_history.h"

#include "document/file_identity.h"

#include <new>
#include <utility>

namespace vorlath {

namespace {

// Sets a flag while the scope lasts, also when it ends by an exception.
class FlagScope {
  public:
    explicit FlagScope(bool& flag) : Flag_(flag) { Flag_ = true; }
    ~FlagScope() { Flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& Flag_;
};

} // namespace

EditHistory::EditHistory(Arena& arena, Document& document, Limits limits)
    : Arena_(arena), Document_(document), Limits_(limits) {
    Arena_.AddHooks(*this);
}

EditHistory::~EditHistory() {
    Arena_.RemoveHooks(*this);
}

void EditHistory::ArenaChanged(const ChangeSet& changes) {
    if (Replaying_)
        return;
    if (Open_) {
        const bool first = Open_->Cells.Empty();
        Open_->Cells.Merge(changes);
        // The first edit of a stroke makes it something to undo.
        if (first && StrokeOpen())
            Changed();
        return;
    }
    Record([&] { return CellsStep(changes); });
    Changed();
}

void EditHistory::BeginStroke() {
    if (Open_)
        FlushStroke();
    else
        Open_.emplace();
}

void EditHistory::EndStroke() {
    if (!StrokeOpen())
        return;
    FlushStroke();
    Open_.reset();
}

void EditHistory::RunApart(const std::function<void()>& command) {
    if (!StrokeOpen()) {
        command();
        return;
    }
    FlushStroke();
    // The stroke steps aside while the command runs, and goes on after it.
    std::optional<OpenStep> stroke = std::move(Open_);
    Open_.reset();
    try {
        command();
    } catch (...) {
        Open_ = std::move(stroke);
        throw;
    }
    Open_ = std::move(stroke);
}

void EditHistory::FlushStroke() {
    if (!StrokeOpen())
        return;
    if (!Open_->Cells.Empty()) {
        Record([&] { return CellsStep(Open_->Cells); });
        Changed();
    }
    Open_->Cells.Clear();
}

void EditHistory::ReplaceDocument(const std::function<void()>& command, bool standsSaved) {
    FlushStroke();
    std::unique_ptr<DocumentSide> before;
    try {
        before = std::make_unique<DocumentSide>(DocumentSide{Document_.State(), SavedAt_});
    } catch (const std::bad_alloc&) {
        DropForMemory();
    }

    // An open stroke steps aside while the document is replaced.
    std::optional<OpenStep> stroke = std::move(Open_);
    Open_.emplace();
    Open_->Of = OpenStep::Kind::Document;
    const auto finish = [&] {
        OpenStep done = std::move(*Open_);
        Open_ = std::move(stroke);
        const bool cellsChanged = !done.Cells.Empty();
        const bool changed = cellsChanged || !before || !(before->State == Document_.State());
        if (before && changed) {
            Record([&] {
                Step step = CellsStep(done.Cells);
                step.Bytes += BytesOf(*before);
                step.OtherDocument = std::move(before);
                return step;
            });
        }
        if (changed) {
            if (standsSaved)
                SavedAt_ = Position_;
            else
                SavedAt_.reset();
        }
        Changed();
    };
    try {
        command();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

bool EditHistory::Modified() const {
    if (!Document_.File().HasPath)
        return true;
    return SavedAt_ != Position_ || (StrokeOpen() && !Open_->Cells.Empty());
}

void EditHistory::ChangeStyles(const std::function<void()>& command) {
    FlushStroke();
    const Styles before = CurrentStyles();
    command();
    const Styles after = CurrentStyles();
    if (before != after) {
        Record([&] {
            Step step;
            step.StylesBefore = before;
            step.StylesAfter = after;
            step.Bytes = sizeof(Step);
            return step;
        });
    }
    Changed();
}

void EditHistory::Saved() {
    FlushStroke();
    SavedAt_ = Position_;
    // That file no longer holds what another stretch of the history saved or
    // loaded, by whatever name that stretch knows it.
    const QString& path = Document_.File().Path;
    for (Step& step : Steps_) {
        if (!step.OtherDocument)
            continue;
        const DocumentFile& other = step.OtherDocument->State.File;
        if (!other.HasPath)
            continue;
        // A step whose file cannot be told apart gives up its claim.
        bool same = true;
        try {
            same = SameFile(other.Path, path);
        } catch (const std::bad_alloc&) {
        }
        if (same)
            step.OtherDocument->SavedAt.reset();
    }
}

void EditHistory::DescriptionChanged() {
    if (!Replaying_)
        SavedAt_.reset();
}

bool EditHistory::Undo() {
    FlushStroke();
    if (!CanUndo())
        return false;
    const bool document = Replay(Steps_[Done_ - 1], false);
    --Done_;
    --Position_;
    Changed();
    return document;
}

bool EditHistory::Redo() {
    FlushStroke();
    if (!CanRedo())
        return false;
    const bool document = Replay(Steps_[Done_], true);
    ++Done_;
    ++Position_;
    Changed();
    return document;
}

bool EditHistory::Replay(Step& step, bool forward) {
    FlagScope replaying(Replaying_);
    // Taken first: a failure here leaves everything as it was.
    std::unique_ptr<DocumentSide> current;
    if (step.OtherDocument)
        current = std::make_unique<DocumentSide>(DocumentSide{Document_.State(), SavedAt_});
    step.Cells.Replay(Arena_, forward);
    if (step.StylesBefore)
        ApplyStyles(forward ? step.StylesAfter : *step.StylesBefore);
    if (!current)
        return false;
    SwapDocument(step, std::move(current));
    return true;
}

void EditHistory::Clear() {
    const bool saved = !Modified();
    Steps_.clear();
    Done_ = 0;
    Bytes_ = 0;
    Open_.reset();
    if (saved)
        SavedAt_ = Position_;
    else
        SavedAt_.reset();
    Changed();
}

void EditHistory::Push(Step step) {
    // A new edit after undos: the undone steps can no longer be redone.
    while (Steps_.size() > Done_) {
        Bytes_ -= Steps_.back().Bytes;
        Steps_.pop_back();
    }
    if (SavedAt_ && *SavedAt_ > Position_)
        SavedAt_.reset();
    const std::size_t bytes = step.Bytes;
    Steps_.push_back(std::move(step));
    Bytes_ += bytes;
    ++Done_;
    ++Position_;
    while (Steps_.size() > static_cast<std::size_t>(Limits_.MaxSteps) ||
           (Bytes_ > Limits_.MaxBytes && Steps_.size() > 1))
        DropOldest();
}

void EditHistory::Record(const std::function<Step()>& makeStep) {
    try {
        Push(makeStep());
    } catch (const std::bad_alloc&) {
        DropForMemory();
    }
}

void EditHistory::DropOldest() {
    Bytes_ -= Steps_.front().Bytes;
    Steps_.pop_front();
    --Done_;
}

void EditHistory::DropForMemory() {
    Steps_.clear();
    Steps_.shrink_to_fit();
    Done_ = 0;
    Bytes_ = 0;
    // The edit that could not be recorded moved the document on all the same.
    ++Position_;
    if (OnDroppedForMemory)
        OnDroppedForMemory();
}

void EditHistory::ApplyStyles(const Styles& styles) {
    Document_.ChangeTerrainStyle(styles.Terrain);
    Document_.ChangePillarStyle(styles.Pillar);
}

void EditHistory::SwapDocument(Step& step, std::unique_ptr<DocumentSide> current) {
    const std::size_t keptBefore = BytesOf(*step.OtherDocument);
    Document_.RestoreState(std::move(step.OtherDocument->State));
    SavedAt_ = step.OtherDocument->SavedAt;
    step.OtherDocument = std::move(current);
    const std::size_t keptAfter = BytesOf(*step.OtherDocument);
    step.Bytes = step.Bytes - keptBefore + keptAfter;
    Bytes_ = Bytes_ - keptBefore + keptAfter;
}

EditHistory::Step EditHistory::CellsStep(const ChangeSet& changes) {
    Step step;
    step.Cells = CellStep(changes);
    step.Bytes = sizeof(Step) + step.Cells.Bytes();
    return step;
}

void EditHistory::Changed() {
    if (OnChanged)
        OnChanged();
}

std::size_t EditHistory::BytesOf(const DocumentSide& side) {
    const auto textBytes = [](const QString& text) {
        return static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
    };
    return sizeof(DocumentSide) + textBytes(side.State.Description) +
           textBytes(side.State.File.Path);
}

EditHistory::Styles EditHistory::CurrentStyles() const {
    return {Document_.TerrainStyle(), Document_.PillarStyle()};
}

} // namespace vorlath
