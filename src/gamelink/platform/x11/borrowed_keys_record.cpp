#include "gamelink/platform/x11/borrowed_keys_record.h"

#include <array>

namespace vorlath::platform {

namespace {

// "VK" and the version of the layout below.
constexpr std::uint32_t RecordTag = 0x564b0001;
constexpr std::uint32_t LastRecordKey = 255;
constexpr std::uint32_t NoSymbol = 0;

} // namespace

std::vector<std::uint32_t> EncodeRecord(const BorrowedKeysRecord& record) {
    std::vector<std::uint32_t> items{RecordTag, record.Owner,
                                     static_cast<std::uint32_t>(record.Keys.size())};
    for (const RecordedKey& key : record.Keys) {
        items.insert(items.end(), {key.Key, key.Lower, key.Upper,
                                   static_cast<std::uint32_t>(key.Previous.size())});
        items.insert(items.end(), key.Previous.begin(), key.Previous.end());
    }
    return items;
}

std::optional<BorrowedKeysRecord> DecodeRecord(std::span<const std::uint32_t> items) {
    if (items.size() < 3 || items.size() > MaxRecordItems || items[0] != RecordTag)
        return std::nullopt;
    BorrowedKeysRecord record;
    record.Owner = items[1];
    const std::uint32_t count = items[2];
    if (count > LastRecordKey - FirstRecordKey + 1)
        return std::nullopt;
    std::array<bool, LastRecordKey + 1> seen{};
    std::size_t at = 3;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (items.size() - at < 4)
            return std::nullopt;
        const std::uint32_t key = items[at];
        const std::uint32_t previousCount = items[at + 3];
        if (key < FirstRecordKey || key > LastRecordKey || seen[key] ||
            previousCount > MaxPreviousSymbols || items.size() - at - 4 < previousCount)
            return std::nullopt;
        seen[key] = true;
        RecordedKey recorded;
        recorded.Key = static_cast<std::uint8_t>(key);
        recorded.Lower = items[at + 1];
        recorded.Upper = items[at + 2];
        const auto previous = items.subspan(at + 4, previousCount);
        recorded.Previous.assign(previous.begin(), previous.end());
        record.Keys.push_back(std::move(recorded));
        at += 4 + previousCount;
    }
    if (at != items.size())
        return std::nullopt;
    return record;
}

bool HoldsWhatWasPut(const std::vector<std::uint32_t>& now, std::uint32_t lower,
                     std::uint32_t upper) {
    const std::uint32_t first = now.size() > 0 ? now[0] : NoSymbol;
    const std::uint32_t second = now.size() > 1 ? now[1] : NoSymbol;
    if (first == NoSymbol || first != lower)
        return false;
    return second == upper || (second == NoSymbol && upper == lower);
}

LeftoverDecision DecideLeftover(const std::optional<BorrowedKeysRecord>& record, bool ownerExists,
                                const KeySymbolsNow& symbolsNow) {
    LeftoverDecision decision;
    if (!record || ownerExists)
        return decision;
    decision.DeleteRecord = true;
    for (const RecordedKey& key : record->Keys)
        if (HoldsWhatWasPut(symbolsNow(key.Key), key.Lower, key.Upper))
            decision.GiveBack.push_back(key);
    return decision;
}

} // namespace vorlath::platform
