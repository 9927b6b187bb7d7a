#include "document/document.h"

#include "document/arena_code.h"
#include "document/arena_file.h"
#include "document/description_text.h"

#include <algorithm>

namespace vorlath {

namespace {
constexpr int LoadFilterIndex = 2;

FileDialogSettings LoadDialogSettings() {
    FileDialogSettings settings;
    settings.Filter = ArenaFileFilter;
    settings.FilterIndex = LoadFilterIndex;
    settings.InitialDir = ArenaFolder;
    settings.FileMustExist = true;
    return settings;
}

FileDialogSettings SaveDialogSettings() {
    FileDialogSettings settings;
    settings.Filter = ArenaFileFilter;
    settings.InitialDir = ArenaFolder;
    return settings;
}
} // namespace

Document::Document(Arena& arena, DocumentView& view) : Arena_(arena), View_(view) {}

void Document::MarkModified() {
    if (Status_.Modified)
        return;
    Status_.Modified = true;
    View_.SetFileStatusText(StatusModifiedText);
}

void Document::SaveArena(const QString& path) {
    // Built apart, so that a failed write leaves the record as it was.
    ArenaRecord saved = Record_;
    EncodeArena(Arena_, saved.Code());
    StoreDescription(View_.DescriptionText(), saved.Description());
    if (!WriteArenaFile(path, saved.Raw())) {
        View_.ShowMessage(WriteFailedText + path);
        return;
    }
    Record_ = saved;
    BecomeSaved(path);
}

void Document::LoadArena(const QString& path) {
    const auto bytes = ReadArenaFileStart(path);
    if (!bytes) {
        View_.ShowMessage(ReadFailedText + path);
        return;
    }
    LoadArenaFromBytes(*bytes, path);
}

void Document::LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path) {
    // A shorter file would leave part of the previous record in the new one.
    if (fileBytes.size() < record_layout::RecordSize) {
        View_.ShowMessage(ReadFailedText + path);
        return;
    }
    std::copy_n(fileBytes.begin(), record_layout::RecordSize, Record_.Raw().begin());
    DecodeArena(Arena_, Record_.Code());
    View_.SelectTerrainStyle(Record_.TerrainStyle());
    View_.SelectPillarStyle(Record_.PillarStyle());
    // May run the memo's change handler; the status is set after it in any case.
    View_.SetDescriptionText(LoadDescription(Record_.Description()));
    BecomeSaved(path);
}

void Document::Menu_NewClick() {
    Arena_.FillArena(Lava);
    Status_.HasPath = false;
    Status_.Modified = true;
    Status_.Path.clear();
    View_.SetFileNameText(NewFileNameText);
    View_.SetFileStatusText(StatusNewText);
    View_.ClearDescription();
    View_.SelectTerrainStyle(0);
    View_.SelectPillarStyle(0);
    Record_.SetTerrainStyle(0);
    Record_.SetPillarStyle(0);
}

void Document::Menu_SaveClick() {
    if (Status_.HasPath)
        SaveArena(Status_.Path);
    else
        SaveAsAction();
}

void Document::SaveAsAction() {
    const auto name = View_.ExecuteSaveDialog(SaveDialogSettings());
    if (!name)
        return;
    SaveArena(WithArenaExtension(*name));
}

void Document::LoadAction() {
    const auto path = View_.ExecuteOpenDialog(LoadDialogSettings());
    if (!path)
        return;
    LoadArena(*path);
}

void Document::Combo_TerrainStyleChange(int selectedIndex) {
    Record_.SetTerrainStyle(selectedIndex);
    MarkModified();
}

void Document::Combo_PillarStyleChange(int selectedIndex) {
    Record_.SetPillarStyle(selectedIndex);
    MarkModified();
}

void Document::Memo_DescriptionChange() {
    MarkModified();
}

void Document::BecomeSaved(const QString& path) {
    Status_.HasPath = true;
    Status_.Modified = false;
    Status_.Path = path;
    View_.SetFileNameText(FileNamePrefix + path);
    View_.SetFileStatusText(StatusSavedText);
}

} // namespace vorlath
