#pragma once

#include "arena/arena.h"
#include "document/document.h"
#include "document/document_status.h"
#include "document/format/arena_record.h"

#include <cstdint>

namespace vorlath {

class ArenaEditor;

// Unsaved work as it is kept between runs: the record as Save would write it
// and what a record lacks.
struct KeptWork {
    ArenaRecord Record;
    DocumentStatus Status;
    bool DescriptionEdited = false;
    // When it was kept, in milliseconds since 1970 UTC.
    std::int64_t KeptAtMs = 0;
    bool operator==(const KeptWork& other) const {
        return Record.Raw() == other.Record.Raw() && Status == other.Status &&
               DescriptionEdited == other.DescriptionEdited && KeptAtMs == other.KeptAtMs;
    }
};

// The document's work as it stands now, copied as it is held, so that the
// copy is quick; WorkToKeep makes the record Save would write from it.
struct WorkCopy {
    ArenaGrid Grid;
    DocumentState State;
    bool Modified = false;
    std::int64_t KeptAtMs = 0;
};
WorkCopy CopyOfWork(const ArenaEditor& editor, std::int64_t nowMs);
KeptWork WorkToKeep(const WorkCopy& copy);

// Whether the document holds work that no file does: a document with a file
// when it is modified, a new one when it differs from what New makes (every
// cell Lava, both styles 0, no description).
bool IsUnsavedWork(const ArenaEditor& editor);

// Puts work back into the document and onto the arena: cells, record,
// description and file (its status is the edit history's to follow). False,
// with nothing changed, when its record does not hold a whole arena.
bool PutBackWork(Document& document, const KeptWork& work);

} // namespace vorlath
