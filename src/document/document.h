#pragma once

#include "arena/arena.h"
#include "document/arena_record.h"
#include "document/document_status.h"
#include "document/document_view.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vorlath {

// The document being edited: the arena record, the status, and the commands
// New, Load, Save and Save As with the style and description handlers. It
// changes the grid only through the arena (FillArena, DecodeArena) and reaches
// the window through the view. No command asks before the document is replaced.
class Document {
  public:
    // A record that is all zero but the format version, and the starting status
    // (no path, unmodified). Touches neither the arena nor the view.
    Document(Arena& arena, DocumentView& view);

    const DocumentStatus& Status() const { return Status_; }
    // The record as last loaded or saved, with the styles as chosen since. The
    // game transfer encodes its code area and reads the styles from it.
    ArenaRecord& Record() { return Record_; }
    const ArenaRecord& Record() const { return Record_; }

    // The modified rule: the first change after a save or a load shows
    // "Status: MODIFIED"; later changes, and changes of a new document, leave
    // the status label alone. The window's arena hooks forward to it.
    void MarkModified();

    // Writes the grid, the styles and the memo's description to path as one
    // record, and on success makes path the document's file ("Status: SAVED").
    // On failure shows "Failed to write file: " and the path; the file on disk,
    // the record and the status stay as they were.
    void SaveArena(const QString& path);

    // Reads the first record of the regular file at path, decodes its arena
    // onto the grid, selects its styles, shows its description and makes path
    // the document's file ("Status: SAVED"). A file that cannot be read or is
    // shorter than a record is refused with "Failed to read file: " and the
    // path, and nothing changes.
    void LoadArena(const QString& path);

    // LoadArena for the bytes of a file already read: the same size check and
    // the same steps after it. path only names the file in the status and messages.
    void LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path);

    // New: an all-Lava arena with no file, "Status: NEW", an empty description
    // and both styles 0. The format version, code area and description area of
    // the record are left as they are until the next save.
    void Menu_NewClick();
    // Save to the document's file, or Save As when it has none.
    void Menu_SaveClick();
    // The save dialog (no overwrite prompt); ".vrl" appended unless the chosen
    // name ends in it; then SaveArena. A cancelled dialog changes nothing.
    void SaveAsAction();
    // The load dialog (existing files only); then LoadArena. A cancelled dialog
    // changes nothing.
    void LoadAction();

    // A style picked by the user: stored as it is, then the modified rule.
    void Combo_TerrainStyleChange(int selectedIndex);
    void Combo_PillarStyleChange(int selectedIndex);
    // Any change of the memo's text; the text reaches the record only on save.
    void Memo_DescriptionChange();

  private:
    void BecomeSaved(const QString& path);

    Arena& Arena_;
    DocumentView& View_;
    ArenaRecord Record_;
    DocumentStatus Status_;
};

} // namespace vorlath
