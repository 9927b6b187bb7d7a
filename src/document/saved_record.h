#pragma once

#include "arena/grid.h"
#include "document/format/arena_record.h"

#include <QString>

namespace vorlath {

// The record Save writes for these contents: the grid encoded into the code
// area and, when it was edited, the description stored in its area; the rest
// of record as it is.
ArenaRecord RecordToSave(ArenaRecord record, const ArenaGrid& grid, const QString& description,
                         bool descriptionEdited);

} // namespace vorlath
