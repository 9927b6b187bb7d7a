// The record of borrowed keys kept on the X server: its items, read back as
// hostile bytes, and what a start does with a record it finds.

#include "gamelink/platform/x11/borrowed_keys_record.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vorlath::platform {
namespace {

constexpr std::uint32_t Tag = 0x564b0001;
constexpr std::uint32_t Backslash = '\\', Caret = '^', BracketRight = ']', At = '@';
constexpr std::uint32_t Grave = '`', Multiply = 0xd7, Adiaeresis = 0xe4;

const BorrowedKeysRecord DeRecord{0x01400007,
                                  {{8, {}, Backslash, Caret},
                                   {93, {}, BracketRight, At},
                                   {97, {0xff9e, 0, 0xffb0}, Multiply, Grave}}};

TEST(BorrowedKeysRecordTest, RecordsComeBackAsWritten) {
    const BorrowedKeysRecord records[] = {
        {0, {}},
        DeRecord,
        {0xffffffff, {{255, std::vector<std::uint32_t>(MaxPreviousSymbols, 0x1000000), 1, 2}}},
    };
    for (const auto& record : records) {
        SCOPED_TRACE(record.Keys.size());
        EXPECT_EQ(DecodeRecord(EncodeRecord(record)), record);
    }
    // The items, as another program (or a later start) reads them.
    EXPECT_EQ(EncodeRecord({5, {{8, {0x61}, 0x62, 0x63}}}),
              (std::vector<std::uint32_t>{Tag, 5, 1, 8, 0x62, 0x63, 1, 0x61}));
}

TEST(BorrowedKeysRecordTest, ItemsThatAreNotARecordAreRefused) {
    const auto items = [](std::vector<std::uint32_t> keys) {
        std::vector<std::uint32_t> all{Tag, 7, 1};
        all.insert(all.end(), keys.begin(), keys.end());
        return all;
    };
    std::vector<std::uint32_t> tooMany{Tag, 7, 249};
    for (std::uint32_t key = 8; key <= 255; ++key)
        tooMany.insert(tooMany.end(), {key, 1, 2, 0});
    const struct {
        const char* what;
        std::vector<std::uint32_t> items;
    } cases[] = {
        {"nothing", {}},
        {"no key count", {Tag, 7}},
        {"another tag", {Tag + 1, 7, 0}},
        {"a key cut short", items({8, 1, 2})},
        {"previous keysyms missing", items({8, 1, 2, 2, 0x61})},
        {"items left over", items({8, 1, 2, 0, 9})},
        {"more keys than listed", {Tag, 7, 2, 8, 1, 2, 0}},
        {"keycode below 8", items({7, 1, 2, 0})},
        {"keycode above 255", items({256, 1, 2, 0})},
        {"the same key twice", {Tag, 7, 2, 8, 1, 2, 0, 8, 3, 4, 0}},
        {"more keys than keycodes", tooMany},
        {"more previous keysyms than a key has", items({8, 1, 2, MaxPreviousSymbols + 1})},
        {"a count that wraps around", items({8, 1, 2, 0xffffffff, 0})},
        {"a key count that wraps around", {Tag, 7, 0xffffffff, 8, 1, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeRecord(c.items), std::nullopt);
    }
}

TEST(BorrowedKeysRecordTest, AStartTakesBackOnlyADeadCopysKeysThatStillHoldWhatItPut) {
    // The keys as the server has them now.
    const std::map<std::uint8_t, std::vector<std::uint32_t>> now{
        {8, {Backslash, Caret}},                // as the editor left it
        {93, {BracketRight, At, BracketRight}}, // the same, wider
        {97, {Adiaeresis, 0xc4}},               // another layout loaded since
    };
    const auto symbolsNow = [&](std::uint8_t key) {
        const auto found = now.find(key);
        return found == now.end() ? std::vector<std::uint32_t>{} : found->second;
    };
    const struct {
        const char* what;
        std::optional<BorrowedKeysRecord> record;
        bool ownerExists;
        bool deleted;
        std::vector<std::uint8_t> givenBack;
    } cases[] = {
        {"owner gone", DeRecord, false, true, {8, 93}},
        {"owner running: a copy that may be typing", DeRecord, true, false, {}},
        {"unreadable", std::nullopt, false, false, {}},
        {"keys already given back", BorrowedKeysRecord{1, {{20, {}, 1, 2}}}, false, true, {}},
        {"owner gone, nothing borrowed", BorrowedKeysRecord{1, {}}, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LeftoverDecision decision = DecideLeftover(c.record, c.ownerExists, symbolsNow);
        EXPECT_EQ(decision.DeleteRecord, c.deleted);
        std::vector<std::uint8_t> givenBack;
        for (const RecordedKey& key : decision.GiveBack)
            givenBack.push_back(key.Key);
        EXPECT_EQ(givenBack, c.givenBack);
    }
    // A key is given back its own previous keysyms.
    const auto decision = DecideLeftover(DeRecord, false, [](std::uint8_t key) {
        return std::vector<std::uint32_t>{key == 97 ? Multiply : 0, Grave};
    });
    ASSERT_EQ(decision.GiveBack.size(), 1u);
    EXPECT_EQ(decision.GiveBack[0], DeRecord.Keys[2]);
}

TEST(BorrowedKeysRecordTest, AKeyHoldsWhatWasPutOnlyWithBothSymbolsInPlace) {
    const struct {
        std::vector<std::uint32_t> now;
        std::uint32_t lower, upper;
        bool holds;
    } cases[] = {
        {{Backslash, Caret}, Backslash, Caret, true},
        {{Backslash, Caret, Backslash, Caret}, Backslash, Caret, true},
        {{At}, At, At, true}, // one character on both levels
        {{At, 0}, At, At, true},
        {{At, At}, At, At, true},
        {{Backslash}, Backslash, Caret, false},
        {{Caret, Backslash}, Backslash, Caret, false},
        {{}, Backslash, Caret, false},
        {{0, 0}, 0, 0, false}, // an empty key holds nothing the editor put
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.now));
        EXPECT_EQ(HoldsWhatWasPut(c.now, c.lower, c.upper), c.holds);
    }
}

} // namespace
} // namespace vorlath::platform
