#include "document/document.h"

#include "document/arena_file.h"
#include "document/format/arena_code.h"
#include "document/format/description_text.h"
#include "document/saved_record.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace vorlath {

namespace {

std::u16string_view Utf16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

Document::Document(Arena& arena) : Arena_(arena) {}

void Document::New() {
    Arena_.FillArena(Lava);
    File_ = {};
    Description_.clear();
    DescriptionEdited_ = true;
    Record_.SetTerrainStyle(0);
    Record_.SetPillarStyle(0);
}

ArenaRecord RecordToSave(ArenaRecord record, const ArenaGrid& grid, const QString& description,
                         bool descriptionEdited) {
    EncodeArena(grid, record.Code());
    // An unedited description goes back as it was read: its text would not
    // give every byte back (a lone LF, the bytes after the first zero).
    if (descriptionEdited)
        StoreDescription(Utf16(description), record.Description());
    return record;
}

ArenaRecord Document::RecordToSave() const {
    return vorlath::RecordToSave(Record_, Arena_.Grid(), Description_, DescriptionEdited_);
}

bool Document::SaveArena(const QString& path) {
    // Built apart, so that a failed write leaves the record as it was.
    const ArenaRecord saved = RecordToSave();
    if (!WriteArenaFile(path, saved.Raw()))
        return false;
    Record_ = saved;
    DescriptionEdited_ = false;
    File_ = {path, true};
    return true;
}

bool Document::LoadArena(const QString& path) {
    const auto bytes = ReadArenaFileStart(path);
    return bytes && LoadArenaFromBytes(*bytes, path);
}

bool Document::LoadArenaFromBytes(std::span<const std::uint8_t> fileBytes, const QString& path) {
    // A shorter file would leave part of the previous record in the new one.
    if (fileBytes.size() < record_layout::RecordSize)
        return false;
    // A damaged code would leave cells of the previous arena in the new one.
    const std::optional<ArenaGrid> grid =
        DecodeArena(fileBytes.subspan(record_layout::CodeAreaOffset, CodeLength));
    if (!grid)
        return false;
    std::copy_n(fileBytes.begin(), record_layout::RecordSize, Record_.Raw().begin());
    Arena_.ReplaceGrid(*grid);
    const std::u16string description = LoadDescription(Record_.Description());
    Description_ =
        QString::fromUtf16(description.data(), static_cast<qsizetype>(description.size()));
    DescriptionEdited_ = false;
    File_ = {path, true};
    return true;
}

void Document::RestoreState(DocumentState state) {
    Record_ = state.Record;
    Description_ = std::move(state.Description);
    DescriptionEdited_ = state.DescriptionEdited;
    File_ = std::move(state.File);
}

void Document::ChangeTerrainStyle(int index) {
    Record_.SetTerrainStyle(index);
}

void Document::ChangePillarStyle(int index) {
    Record_.SetPillarStyle(index);
}

bool Document::ChangeDescription(const QString& text) {
    const std::u16string stored = LoadDescription(Record_.Description());
    if (Utf16(text) == ShownDescription(stored)) {
        Description_ = QString::fromUtf16(stored.data(), static_cast<qsizetype>(stored.size()));
        DescriptionEdited_ = false;
    } else {
        if (!IsStorableDescription(Utf16(text)) ||
            StoredDescriptionLength(Utf16(text)) > record_layout::DescriptionSize)
            return false;
        Description_ = text;
        DescriptionEdited_ = true;
    }
    return true;
}

} // namespace vorlath
