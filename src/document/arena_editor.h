#pragma once

#include "arena/arena.h"
#include "arena/arena_hooks.h"
#include "arena/brush.h"
#include "arena/change_set.h"
#include "arena/pointer_input.h"
#include "arena/pointer_tools.h"
#include "arena/shape_drag.h"
#include "document/document.h"
#include "document/document_status.h"
#include "document/edit_history.h"
#include "document/format/arena_code.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vorlath {

struct KeptWork;

// What one operation of the editor did beside changing cells.
struct EditorEvents {
    // The styles and the description may differ from what is shown: New, a
    // load, a restore, an undo or a redo.
    bool FieldsChanged = false;
    // New, a load or a restore put another document in place.
    bool DocumentReplaced = false;
    bool SelectedTypeChanged = false;
    bool StrokeBegan = false;
    bool StrokeEnded = false;
    // Recording the step found no memory: the history was dropped.
    bool HistoryDropped = false;

    bool Any() const {
        return FieldsChanged || DocumentReplaced || SelectedTypeChanged || StrokeBegan ||
               StrokeEnded || HistoryDropped;
    }
};

// What one operation of the editor changed, told once when it has ended. The
// grid, the document and the history already stand as it left them.
struct EditorReport {
    // The cells it changed, each once with its type before and after; empty
    // when it changed none.
    const ChangeSet& Cells;
    // The smallest box that holds them; Right < Left when there are none.
    ChangeSet::Box ChangedBox;
    const TypeCounts& Counts;
    bool TooManyPillars = false;
    int PillarCount = 0;
    bool NoReviveArea = false;
    DocumentStatus Status;
    bool CanUndo = false;
    bool CanRedo = false;
    // Something of the document may have changed: cells, styles, description,
    // file or status.
    bool DocumentEdited = false;
    EditorEvents Events;
};

// Told what the editor does. A listener reads the editor from here and never
// changes it while it is told.
class EditorListener {
  public:
    virtual ~EditorListener() = default;
    // Once at the end of every operation.
    virtual void EditorChanged(const EditorReport& report) = 0;
    // New, a load or a restore is about to put another document in place; the
    // document still stands as it was.
    virtual void DocumentReplacing() {}
};

// The editing rules without a window: the arena, its document and their
// history, with the tool settings, and every command as a method. Each
// command tells the listeners once, when it has ended. Commands report a
// failure by their result and then leave everything as it was.
class ArenaEditor final : private ArenaHooks {
  public:
    explicit ArenaEditor(EditHistory::Limits limits = {});
    ~ArenaEditor() override;
    ArenaEditor(const ArenaEditor&) = delete;
    ArenaEditor& operator=(const ArenaEditor&) = delete;

    // Listeners are told in the order they were added.
    void AddListener(EditorListener& listener) { Listeners_.push_back(&listener); }
    void RemoveListener(EditorListener& listener);

    const Arena& Cells() const { return Arena_; }
    const Document& Doc() const { return Document_; }
    const EditHistory& History() const { return History_; }
    // Modified is the history's to say: see EditHistory::Modified.
    DocumentStatus Status() const;
    std::int32_t TerrainStyle() const { return Document_.TerrainStyle(); }
    std::int32_t PillarStyle() const { return Document_.PillarStyle(); }
    const QString& Description() const { return Document_.Description(); }
    bool DescriptionEdited() const { return Document_.DescriptionEdited(); }
    const ArenaRecord& Record() const { return Document_.Record(); }

    // The arena for edits from outside the commands (tests, tools that set
    // cells themselves): each operation on it is reported, and recorded as a
    // step, as a command's would be.
    Arena& EditableArena() { return Arena_; }

    // The tool settings, read by every press and move.
    CellType SelectedType() const { return SelectedType_; }
    const BrushSettings& Brush() const { return Brush_; }
    EditTool Tool() const { return Tool_; }
    MirrorModes Mirror() const { return Mirror_; }
    const ImageGeometry& Geometry() const { return Geometry_; }
    // Where a Shift-line starts; see PointerTools::LastPainted.
    std::optional<CellPos> LastPainted() const { return Pointer_.LastPainted(); }
    void SelectType(CellType type);
    // The size track's rule: see BrushSettings::ChangeSize.
    void ChangeBrushSize(int size) { Brush_.ChangeSize(size); }
    void ChooseTool(EditTool tool) { Tool_ = tool; }
    void ChangeMirror(MirrorModes mirror) { Mirror_ = mirror; }
    void ChangeGeometry(const ImageGeometry& geometry) { Geometry_ = geometry; }

    // The history begins at the document as it stands: nothing to undo.
    void BeginHistory();

    // The document commands.
    void New();
    // Load of a file already read; false, with nothing changed, as
    // Document::LoadArenaFromBytes refuses.
    bool LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path);
    // Load of the file at path, as Document::LoadArena reads it.
    bool LoadArena(const QString& path);
    // Restore Unsaved Arena: the kept work in place of the document.
    bool Restore(const KeptWork& work);
    // See Document::SaveArena.
    bool SaveArena(const QString& path);
    void ChangeTerrainStyle(int index);
    void ChangePillarStyle(int index);
    // See Document::ChangeDescription.
    bool ChangeDescription(const QString& text);

    // The pointer on the arena image, at pixel (x, y). A press paints with the
    // tool, or picks: see PointerTools::Press; a pick selects the type. With a
    // shape tool, the left or the right button begins a shape at the cell
    // under the pointer, in the type that button paints, and paints nothing
    // yet; other presses during the drag do nothing.
    void Press(MouseButton button, PressModifiers modifiers, int x, int y);
    // See PointerTools::Move: the cell under the pointer, if inside the image.
    // A shape being dragged ends at the cell under the pointer, kept square (a
    // circle, or a line at 0, 45 or 90 degrees) while shift is held.
    std::optional<CellPos> Move(ButtonsHeld buttons, int x, int y, bool shift = false);
    // From a press with no other button held to the release of the last one,
    // everything painted is one step. The release paints a shape being
    // dragged, with the brush and the mirrors.
    void BeginStroke();
    void Release();
    // The shape being dragged, if any: ShapeDrag::Cover gives its preview.
    const std::optional<ShapeDrag>& DraggedShape() const { return Shape_; }
    // Drops the shape being dragged; nothing is painted.
    void CancelShape() { Shape_.reset(); }
    // The cells to outline under the pointer at (x, y): see PressOutline.
    CellSet OutlineAt(int x, int y) const;

    // Whole-arena commands, each one step even during a stroke.
    void FillAll();
    void Reset();
    // An edit of cells from outside the tools (a picture taken as the arena, a
    // stamp placed, a box filled): one step even during a stroke, reported as
    // the commands are.
    void ApplyEdit(const std::function<void(Arena&)>& edit);
    // The flood fill from a cell with type, as FloodFillCell gives it.
    void FloodFillCell(int column, int row, CellType type);

    void Undo();
    void Redo();

    // What a transfer types: the code of the arena as it stands.
    ArenaCodeBuffer TransferCode() const { return EncodeArena(Arena_.Grid()); }

  private:
    // What the operation under way has to report.
    struct Pending : EditorEvents {
        bool StatusChanged = false;
    };

    // Runs command as one operation of the editor and tells the listeners.
    template <class Command> auto Run(Command&& command);
    // Runs command (true when it replaced the document) as one step that puts
    // another document in place.
    bool ReplaceDocument(const std::function<bool()>& command, bool standsSaved);
    void ArenaChanged(const ChangeSet& changes) override;
    void Tell();
    PointerSettings Settings() const;

    Arena Arena_;
    Document Document_{Arena_};
    EditHistory History_;
    CellType SelectedType_ = Platform;
    BrushSettings Brush_;
    EditTool Tool_ = EditTool::Brush;
    MirrorModes Mirror_;
    ImageGeometry Geometry_;
    PointerTools Pointer_;
    std::optional<ShapeDrag> Shape_;
    std::vector<EditorListener*> Listeners_;
    // The cells changed by the operation under way.
    ChangeSet Changed_;
    Pending Pending_;
    int Depth_ = 0;
    bool Telling_ = false;
};

} // namespace vorlath
