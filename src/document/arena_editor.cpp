#include "document/arena_editor.h"

#include "arena/flood_fill.h"
#include "arena/press_outline.h"
#include "document/kept_work.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace vorlath {

ArenaEditor::ArenaEditor(EditHistory::Limits limits) : History_(Arena_, Document_, limits) {
    // After the history, so that it has taken each change when the editor hears of it.
    Arena_.AddHooks(*this);
    History_.OnDroppedForMemory = [this] { Pending_.HistoryDropped = true; };
}

ArenaEditor::~ArenaEditor() {
    Arena_.RemoveHooks(*this);
}

void ArenaEditor::RemoveListener(EditorListener& listener) {
    Listeners_.erase(std::remove(Listeners_.begin(), Listeners_.end(), &listener),
                     Listeners_.end());
}

DocumentStatus ArenaEditor::Status() const {
    return {Document_.File().Path, Document_.File().HasPath, History_.Modified()};
}

template <class Command> auto ArenaEditor::Run(Command&& command) {
    // A listener that changed the editor while told would be told of it
    // inside its own report.
    assert(!Telling_);
    ++Depth_;
    struct Leave {
        ArenaEditor& Editor;
        bool Done = false;
        ~Leave() {
            if (!Done)
                --Editor.Depth_;
        }
    } leave{*this};
    if constexpr (std::is_void_v<decltype(command())>) {
        command();
        leave.Done = true;
        if (--Depth_ == 0)
            Tell();
    } else {
        auto result = command();
        leave.Done = true;
        if (--Depth_ == 0)
            Tell();
        return result;
    }
}

void ArenaEditor::ArenaChanged(const ChangeSet& changes) {
    assert(!Telling_);
    Changed_.Merge(changes);
    if (Depth_ == 0)
        Tell();
}

void ArenaEditor::Tell() {
    const Pending pending = std::exchange(Pending_, Pending{});
    // Cleared also when a listener throws, so that the next operation starts empty.
    struct ClearAfter {
        ChangeSet& Changes;
        bool& Telling;
        ~ClearAfter() {
            Changes.Clear();
            Telling = false;
        }
    } clearAfter{Changed_, Telling_};
    const bool cells = !Changed_.Empty();
    if (!cells && !pending.Any() && !pending.StatusChanged)
        return;
    const EditorReport report{
        .Cells = Changed_,
        .ChangedBox = Changed_.NotedBox(),
        .Counts = Arena_.Counts(),
        .TooManyPillars = Arena_.TooManyPillars(),
        .PillarCount = Arena_.PillarCount(),
        .NoReviveArea = Arena_.NoReviveArea(),
        .Status = Status(),
        .CanUndo = History_.CanUndo(),
        .CanRedo = History_.CanRedo(),
        .DocumentEdited =
            cells || pending.FieldsChanged || pending.DocumentReplaced || pending.StatusChanged,
        .Events = pending,
    };
    Telling_ = true;
    for (EditorListener* listener : Listeners_)
        listener->EditorChanged(report);
}

PointerSettings ArenaEditor::Settings() const {
    return {Tool_, SelectedType_, Brush_, Geometry_, Mirror_};
}

void ArenaEditor::SelectType(CellType type) {
    if (!IsTerrainType(type))
        return;
    Run([&] {
        SelectedType_ = type;
        Pending_.SelectedTypeChanged = true;
    });
}

void ArenaEditor::BeginHistory() {
    Run([&] {
        History_.Clear();
        Pending_.StatusChanged = true;
    });
}

bool ArenaEditor::ReplaceDocument(const std::function<bool()>& command, bool standsSaved) {
    Telling_ = true;
    try {
        for (EditorListener* listener : Listeners_)
            listener->DocumentReplacing();
    } catch (...) {
        Telling_ = false;
        throw;
    }
    Telling_ = false;
    bool replaced = false;
    History_.ReplaceDocument([&] { replaced = command(); }, standsSaved);
    if (replaced) {
        // A line from a cell of the arena before would cross into this one,
        // and so would a shape.
        Pointer_.ForgetLastPainted();
        Shape_.reset();
        Pending_.DocumentReplaced = true;
        Pending_.FieldsChanged = true;
    }
    return replaced;
}

void ArenaEditor::New() {
    Run([&] {
        ReplaceDocument(
            [&] {
                Document_.New();
                return true;
            },
            false);
    });
}

bool ArenaEditor::LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path) {
    return Run([&] {
        return ReplaceDocument([&] { return Document_.LoadArenaFromBytes(fileBytes, path); }, true);
    });
}

bool ArenaEditor::LoadArena(const QString& path) {
    return Run([&] { return ReplaceDocument([&] { return Document_.LoadArena(path); }, true); });
}

bool ArenaEditor::Restore(const KeptWork& work) {
    return Run([&] {
        return ReplaceDocument([&] { return PutBackWork(Document_, work); },
                               work.Status.HasPath && !work.Status.Modified);
    });
}

bool ArenaEditor::SaveArena(const QString& path) {
    return Run([&] {
        if (!Document_.SaveArena(path))
            return false;
        History_.Saved();
        Pending_.StatusChanged = true;
        return true;
    });
}

void ArenaEditor::ChangeTerrainStyle(int index) {
    Run([&] {
        History_.ChangeStyles([&] { Document_.ChangeTerrainStyle(index); });
        Pending_.StatusChanged = true;
    });
}

void ArenaEditor::ChangePillarStyle(int index) {
    Run([&] {
        History_.ChangeStyles([&] { Document_.ChangePillarStyle(index); });
        Pending_.StatusChanged = true;
    });
}

bool ArenaEditor::ChangeDescription(const QString& text) {
    return Run([&] {
        if (!Document_.ChangeDescription(text))
            return false;
        History_.DescriptionChanged();
        Pending_.StatusChanged = true;
        return true;
    });
}

void ArenaEditor::Press(MouseButton button, PressModifiers modifiers, int x, int y) {
    if (Shape_)
        return;
    const bool picks =
        button == MouseButton::Middle || (button == MouseButton::Left && modifiers.Alt);
    if (const auto kind = ShapeOfTool(Tool_); kind && !picks) {
        if (const auto type = ButtonType(button, SelectedType_))
            Shape_.emplace(*kind, CellAtPointer(x, y, Geometry_), *type);
        return;
    }
    Run([&] {
        if (const auto picked = Pointer_.Press(Arena_, button, modifiers, x, y, Settings())) {
            SelectedType_ = *picked;
            Pending_.SelectedTypeChanged = true;
        }
    });
}

std::optional<CellPos> ArenaEditor::Move(ButtonsHeld buttons, int x, int y, bool shift) {
    if (Shape_) {
        Shape_->MoveTo(CellAtPointer(x, y, Geometry_), shift);
        if (!IsInsideImage(x, y, Geometry_))
            return std::nullopt;
        return CellAtPointer(x, y, Geometry_);
    }
    return Run([&] { return Pointer_.Move(Arena_, buttons, x, y, Settings()); });
}

CellSet ArenaEditor::OutlineAt(int x, int y) const {
    return PressOutline(x, y, Settings());
}

void ArenaEditor::BeginStroke() {
    Run([&] {
        History_.BeginStroke();
        Pending_.StrokeBegan = true;
    });
}

void ArenaEditor::Release() {
    Run([&] {
        // Painted inside the stroke, so that it is one step with it.
        if (const std::optional<ShapeDrag> shape = std::exchange(Shape_, std::nullopt))
            shape->Paint(Arena_, Brush_, Mirror_);
        History_.EndStroke();
        Pending_.StrokeEnded = true;
    });
}

void ArenaEditor::FillAll() {
    Run([&] { History_.RunApart([&] { Arena_.FillArena(SelectedType_); }); });
}

void ArenaEditor::Reset() {
    Run([&] { History_.RunApart([&] { Arena_.FillArena(Lava); }); });
}

void ArenaEditor::ApplyEdit(const std::function<void(Arena&)>& edit) {
    Run([&] { History_.RunApart([&] { edit(Arena_); }); });
}

void ArenaEditor::FloodFillCell(int column, int row, CellType type) {
    Run([&] { vorlath::FloodFillCell(Arena_, column, row, type); });
}

void ArenaEditor::Undo() {
    Run([&] {
        if (History_.Undo())
            Pointer_.ForgetLastPainted();
        Pending_.FieldsChanged = true;
    });
}

void ArenaEditor::Redo() {
    Run([&] {
        if (History_.Redo())
            Pointer_.ForgetLastPainted();
        Pending_.FieldsChanged = true;
    });
}

} // namespace vorlath
