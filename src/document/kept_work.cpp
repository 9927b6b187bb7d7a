#include "document/kept_work.h"

#include <utility>

namespace vorlath {

KeptWork CopyOfWork(const Document& document, std::int64_t nowMs) {
    return {document.RecordToSave(), document.Status(), document.DescriptionEdited(), nowMs};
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
