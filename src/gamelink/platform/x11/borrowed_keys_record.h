#pragma once

// The record of borrowed keys that the editor keeps on the X server while it
// has changed them, so that a later start can give them back after the
// editor ended without doing so itself (killed, crashed, connection lost).
// Pure: values in and out; the X side is in x11_key_ledger.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vorlath::platform {

// One borrowed key: its core keysyms before the editor changed it (trailing
// NoSymbol left out) and what the editor put on its two levels.
struct RecordedKey {
    std::uint8_t Key = 0;
    std::vector<std::uint32_t> Previous;
    std::uint32_t Lower = 0;
    std::uint32_t Upper = 0;
    bool operator==(const RecordedKey&) const = default;
};

// Owner: a window of the editor's that lives exactly as long as it runs.
struct BorrowedKeysRecord {
    std::uint32_t Owner = 0;
    std::vector<RecordedKey> Keys;
    bool operator==(const BorrowedKeysRecord&) const = default;
};

// Bounds that a record must keep: keycodes of the core protocol, and no more
// previous keysyms than a core mapping has per key.
inline constexpr std::uint32_t FirstRecordKey = 8;
inline constexpr std::uint32_t MaxPreviousSymbols = 255;
// Property items (32-bit values) of the longest record.
inline constexpr std::uint32_t MaxRecordItems = 3 + (255 - 8 + 1) * (4 + MaxPreviousSymbols);

// The record as 32-bit property items (format 32, type CARDINAL): a tag with
// the version, the owner, the key count, then for each key its keycode, the
// two symbols put, the count of previous keysyms and those keysyms.
std::vector<std::uint32_t> EncodeRecord(const BorrowedKeysRecord& record);

// The record back from property items, or nullopt when they are not one
// written by this version: wrong tag, counts out of bounds, keycodes out of
// range or twice, items missing or left over. Items are hostile.
std::optional<BorrowedKeysRecord> DecodeRecord(std::span<const std::uint32_t> items);

// The core keysyms of a key now, trailing NoSymbol included or not.
using KeySymbolsNow = std::function<std::vector<std::uint32_t>(std::uint8_t key)>;

// Whether a key's core keysyms show what the editor put there: the two
// symbols on the first two places (one symbol on its own the same as twice).
bool HoldsWhatWasPut(const std::vector<std::uint32_t>& now, std::uint32_t lower,
                     std::uint32_t upper);

// What to do with a record found on the server at start.
struct LeftoverDecision {
    bool DeleteRecord = false;
    // The keys to give their previous keysyms back.
    std::vector<RecordedKey> GiveBack;
};

// A record whose owner window no longer exists is taken back: each key that
// still holds what the editor put there is given back, and the record is
// deleted. A record whose owner exists (a running copy's), or one that could
// not be read, is left alone.
LeftoverDecision DecideLeftover(const std::optional<BorrowedKeysRecord>& record, bool ownerExists,
                                const KeySymbolsNow& symbolsNow);

} // namespace vorlath::platform
