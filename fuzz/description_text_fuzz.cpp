// Takes the first 750 bytes of the input as the description area of a loaded
// arena file and the rest as a text the user might leave in the memo (UTF-16
// code units). Checks the road from record bytes to the memo's text and back:
// a loaded description is never refused, its text taken back is the
// description as loaded, written byte for byte; the stored text reads back as
// it was; and an edit is taken exactly when the area holds it whole.
#include "arena_invariants.h"
#include "document/document.h"
#include "document/format/description_text.h"
#include "document/format/windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace vorlath;
using Area = std::array<std::uint8_t, record_layout::DescriptionSize>;

QString ToQString(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// The oracle's own store: bytes up to the first zero, a lone LF as CR LF,
// at most 750 bytes and never half a pair, then zeros.
Area StoredAgain(const Area& area) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < area.size() && area[i] != 0; ++i) {
        if (area[i] == '\n' && (i == 0 || area[i - 1] != '\r'))
            bytes.push_back('\r');
        bytes.push_back(area[i]);
    }
    if (bytes.size() > area.size())
        bytes.resize(bytes[area.size() - 1] == '\r' && bytes[area.size()] == '\n' ? area.size() - 1
                                                                                  : area.size());
    Area stored{};
    std::copy(bytes.begin(), bytes.end(), stored.begin());
    return stored;
}

QString Shown(const std::u16string& text) {
    return ToQString(ShownDescription(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Area area{};
    std::copy_n(data, std::min(size, area.size()), area.begin());

    // Bytes to text and back.
    const std::u16string loaded = LoadDescription(area);
    fuzz::Check(IsStorableDescription(loaded), "a loaded description holds a refused character");
    Area stored{};
    StoreDescription(loaded, stored);
    fuzz::Check(stored == StoredAgain(area), "the text stores back otherwise than its bytes");

    // The same through a document: the memo's text of the loaded description
    // is that description, unedited, and its record keeps the file's bytes.
    // The document is put in the state a load leaves, without the decoding
    // that a load spends its time on.
    static Arena arena;
    static Document document(arena);
    ArenaRecord record;
    std::copy(area.begin(), area.end(), record.Description().begin());
    document.RestoreState({record, ToQString(loaded), false, {QStringLiteral("/a.vrl"), true}});
    fuzz::Check(document.ChangeDescription(Shown(loaded)), "the loaded text shown was refused");
    fuzz::Check(!document.DescriptionEdited() && FromQString(document.Description()) == loaded,
                "the loaded text shown is no longer the description as loaded");
    fuzz::Check(std::equal(area.begin(), area.end(), document.Record().Description().begin()),
                "the record lost the file's description bytes");

    // A text from the memo: taken exactly when the area holds all of it, and
    // then what a save stores reads back as that text.
    std::u16string typed;
    for (std::size_t i = area.size(); i + 1 < size; i += 2)
        typed += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    const QString typedText = ToQString(typed);
    const bool fits = IsStorableDescription(typed) &&
                      StoredDescriptionLength(typed) <= record_layout::DescriptionSize;
    const bool taken = document.ChangeDescription(typedText);
    if (typedText != Shown(loaded))
        fuzz::Check(taken == fits, "an edit was refused though it fits, or taken though not");
    if (taken && document.DescriptionEdited()) {
        fuzz::Check(document.Description() == typedText, "the taken text is not the description");
        Area saved{};
        StoreDescription(typed, saved);
        fuzz::Check(LoadDescription(saved) == typed, "a taken text does not read back whole");
        for (const char16_t unit : typed)
            fuzz::Check(FromWindows1252(ToWindows1252(unit)) == unit,
                        "a taken character changes on its way through the code page");
    }
    return 0;
}
