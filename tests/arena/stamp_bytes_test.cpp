// The clipboard form of a stamp: what is written comes back, and nothing else
// is taken.
#include "arena/stamp_bytes.h"
#include "support/counting_stamp.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vorlath::test {
namespace {

TEST(StampBytesTest, EveryStampComesBack) {
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 65}, {65, 1}, {7, 4}, {65, 65}}) {
        const Stamp stamp = CountingStamp(width, height);
        const std::vector<std::uint8_t> bytes = EncodeStamp(stamp);
        EXPECT_EQ(bytes.size(), 7u + static_cast<std::size_t>(width * height));
        EXPECT_EQ(DecodeStamp(bytes), stamp) << width << "x" << height;
    }
}

TEST(StampBytesTest, AnythingElseIsRefused) {
    const std::vector<std::uint8_t> good = EncodeStamp(CountingStamp(2, 3));
    struct Case {
        const char* name;
        std::size_t index; // the byte changed, or the length for a cut or longer copy
        int value;         // -1: cut to index bytes; -2: one byte added
    };
    const Case cases[] = {
        {"no bytes", 0, -1},
        {"header only", 7, -1},
        {"a cell missing", 12, -1},
        {"a byte left over", 0, -2},
        {"another magic", 0, 'v'},
        {"another version", 4, 2},
        {"version 0", 4, 0},
        {"width 0", 5, 0},
        {"width 66", 5, 66},
        {"height 0", 6, 0},
        {"height 255", 6, 255},
        {"type 7", 8, 7},
        {"Unset", 9, 8},
        {"type 255", 12, 255},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        if (c.value == -1)
            bytes.resize(c.index);
        else if (c.value == -2)
            bytes.push_back(0);
        else
            bytes[c.index] = static_cast<std::uint8_t>(c.value);
        EXPECT_FALSE(DecodeStamp(bytes)) << c.name;
    }
}

TEST(StampBytesTest, RandomBytesAfterAGoodHeaderDecodeOnlyWhenEveryCellIsAType) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> bytes = {'V', 'R', 'L', 'S', 1, 3, 2};
        bool allTypes = true;
        for (int i = 0; i < 6; ++i) {
            const auto cell = static_cast<std::uint8_t>(random() % 10);
            allTypes = allTypes && cell < TerrainTypeCount;
            bytes.push_back(cell);
        }
        const auto stamp = DecodeStamp(bytes);
        EXPECT_EQ(stamp.has_value(), allTypes);
    }
}

} // namespace
} // namespace vorlath::test
