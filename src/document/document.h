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
    DocumentStatus Status;
    bool operator==(const DocumentState& other) const {
        return Record.Raw() == other.Record.Raw() && Description == other.Description &&
               DescriptionEdited == other.DescriptionEdited && Status == other.Status;
    }
};

// The document being edited: its styles and description, the record they are
// kept in between loads and saves, its file and whether it holds unsaved
// changes, with the commands New, Load and Save. It changes the grid only
// through the arena. Commands report a failure by their result and then leave
// everything as it was; nothing here talks to the user.
class Document {
  public:
    // A record that is all zero but the format version, no path, unmodified,
    // an empty description. Touches the arena not.
    explicit Document(Arena& arena);

    const DocumentStatus& Status() const { return Status_; }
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

    // The modified rule, run by every change: a saved document becomes modified.
    void MarkModified() { Status_.Modified = true; }

    // New: an all-Lava arena with no file, modified, an empty description and
    // both styles 0. The rest of the record stays until the next save.
    void New();

    // Writes the grid, the styles and the description to path as one record
    // and makes path the document's file, saved. False when the file cannot be
    // written; the file on disk, the record and the status are then as they were.
    bool SaveArena(const QString& path);
    // The record that SaveArena would write now.
    ArenaRecord RecordToSave() const;

    // Reads the first record of the regular file at path, decodes its arena
    // onto the grid, takes its styles and description and makes path the
    // document's file, saved. False, with nothing changed, when the file cannot
    // be read, is shorter than a record or holds a code that leaves some cell
    // without a terrain type. Any format version and style values are taken.
    bool LoadArena(const QString& path);
    // LoadArena for the bytes of a file already read.
    bool LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path);

    DocumentState State() const { return {Record_, Description_, DescriptionEdited_, Status_}; }
    // Puts back a state taken before, as undo and redo of New and a load do.
    void RestoreState(DocumentState state);
    // Whether the document holds what its file does not, as the edit history
    // finds it when it goes back to a state or forth again.
    void SetModified(bool modified) { Status_.Modified = modified; }

    // The user's edits: stored as they are, then the modified rule.
    void ChangeTerrainStyle(int index);
    void ChangePillarStyle(int index);
    // text as a text box holds it ("\n" between lines, a lone CR shown as a
    // line break). Refused, with nothing changed, when the area could not hold
    // it exactly: a character it lacks, or more than its 750 bytes. The text of
    // the description last loaded or saved is taken as that description again,
    // to be written back byte for byte.
    bool ChangeDescription(const QString& text);

  private:
    void BecomeSaved(const QString& path);

    Arena& Arena_;
    ArenaRecord Record_;
    QString Description_;
    bool DescriptionEdited_ = false;
    DocumentStatus Status_;
};

} // namespace vorlath
