#include "document/kept_work.h"

#include "document/saved_record.h"

#include <utility>

namespace vorlath {

WorkCopy CopyOfWork(const Document& document, const Arena& arena, std::int64_t nowMs) {
    return {arena.Grid(), document.State(), nowMs};
}

KeptWork WorkToKeep(const WorkCopy& copy) {
    const DocumentState& state = copy.State;
    return {RecordToSave(state.Record, copy.Grid, state.Description, state.DescriptionEdited),
            state.Status, state.DescriptionEdited, copy.KeptAtMs};
}

bool IsUnsavedWork(const Document& document, const Arena& arena) {
    const DocumentStatus& status = document.Status();
    if (status.HasPath)
        return status.Modified;
    return status.Modified && (arena.Counts()[Lava] != CellTotal || document.TerrainStyle() != 0 ||
                               document.PillarStyle() != 0 || !document.Description().isEmpty());
}

bool PutBackWork(Document& document, const KeptWork& work) {
    if (!document.LoadArenaFromBytes(work.Record.Raw(), work.Status.Path))
        return false;
    DocumentState state = document.State();
    state.Status = work.Status;
    state.DescriptionEdited = work.DescriptionEdited;
    document.RestoreState(std::move(state));
    return true;
}

} // namespace vorlath
