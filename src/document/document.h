#pragma once

#include "arena/arena.h"
#include "document/document_status.h"
#include "document/format/arena_record.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vorlath {

// What New and a load replace besides the cells: the record, the description
// and the file with its status. Undo and redo put it back whole.
struct DocumentState {
    ArenaRecord Record;
    QString Description;
    // See Document::DescriptionEdited.
    bool DescriptionEdited = false;
    DocumentFile File;
    bool operator==(const DocumentState& other) const {
        return Record.Raw() == other.Record.Raw() && Description == other.Description &&
               DescriptionEdited == other.DescriptionEdited && File == other.File;
    }
};

// The document being edited: its styles and description, the record they are
// kept in between loads and saves and its file, with the commands New, Load
// and Save. Whether it holds unsaved changes is the edit history's to say. It
// changes the grid only through the arena. Commands report a failure by their
// result and then leave everything as it was; nothing here talks to the user.
class Document {
  public:
    // A record that is all zero but the format version, no path, an empty
    // description. Touches the arena not.
    explicit Document(Arena& arena);

    const DocumentFile& File() const { return File_; }
    std::int32_t TerrainStyle() const { return Record_.TerrainStyle(); }
    std::int32_t PillarStyle() const { return Record_.PillarStyle(); }
    // "\n" between lines.
    const QString& Description() const { return Description_; }
    // Set by New and by the user's edits: the next save writes the description
    // area from Description. Otherwise the area holds the description as the
    // last load or save left it, and is written back byte for byte.
    bool DescriptionEdited() const { return DescriptionEdited_; }
    // The record as last loaded or saved, with the styles as chosen since.
    const ArenaRecord& Record() const { return Record_; }

    // New: an all-Lava arena with no file, an empty description and both
    // styles 0. The rest of the record stays until the next save.
    void New();

    // Writes the grid, the styles and the description to path as one record
    // and makes path the document's file. False when the file cannot be
    // written; the file on disk, the record and the status are then as they were.
    bool SaveArena(const QString& path);
    // The record that SaveArena would write now.
    ArenaRecord RecordToSave() const;

    // Reads the first record of the regular file at path, decodes its arena
    // onto the grid, takes its styles and description and makes path the
    // document's file. False, with nothing changed, when the file cannot be
    // read, is shorter than a record or holds a code that leaves some cell
    // without a terrain type. Any format version and style values are taken.
    bool LoadArena(const QString& path);
    // LoadArena for the bytes of a file already read.
    bool LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path);

    DocumentState State() const { return {Record_, Description_, DescriptionEdited_, File_}; }
    // Puts back a state taken before, as undo and redo of New and a load do.
    void RestoreState(DocumentState state);

    // The user's edits, stored as they are.
    void ChangeTerrainStyle(int index);
    void ChangePillarStyle(int index);
    // text as a text box holds it ("\n" between lines, a lone CR shown as a
    // line break). Refused, with nothing changed, when the area could not hold
    // it exactly: a character it lacks, or more than its 750 bytes. The text of
    // the description last loaded or saved is taken as that description again,
    // to be written back byte for byte.
    bool ChangeDescription(const QString& text);

  private:
    Arena& Arena_;
    ArenaRecord Record_;
    QString Description_;
    bool DescriptionEdited_ = false;
    DocumentFile File_;
};

} // namespace vorlath
