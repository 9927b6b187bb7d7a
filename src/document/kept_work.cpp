#include "document/kept_work.h"

#include "document/arena_editor.h"
#include "document/saved_record.h"

#include <utility>

namespace vorlath {

WorkCopy CopyOfWork(const ArenaEditor& editor, std::int64_t nowMs) {
    return {editor.Cells().Grid(), editor.Doc().State(), editor.Status().Modified, nowMs};
}

KeptWork WorkToKeep(const WorkCopy& copy) {
    const DocumentState& state = copy.State;
    return {RecordToSave(state.Record, copy.Grid, state.Description, state.DescriptionEdited),
            DocumentStatus{state.File.Path, state.File.HasPath, copy.Modified},
            state.DescriptionEdited, copy.KeptAtMs};
}

bool IsUnsavedWork(const ArenaEditor& editor) {
    const DocumentStatus status = editor.Status();
    const Document& document = editor.Doc();
    const Arena& arena = editor.Cells();
    if (status.HasPath)
        return status.Modified;
    return status.Modified && (arena.Counts()[Lava] != CellTotal || document.TerrainStyle() != 0 ||
                               document.PillarStyle() != 0 || !document.Description().isEmpty());
}

bool PutBackWork(Document& document, const KeptWork& work) {
    if (!document.LoadArenaFromBytes(work.Record.Raw(), work.Status.Path))
        return false;
    DocumentState state = document.State();
    state.File = {work.Status.Path, work.Status.HasPath};
    state.DescriptionEdited = work.DescriptionEdited;
    document.RestoreState(std::move(state));
    return true;
}

} // namespace vorlath
