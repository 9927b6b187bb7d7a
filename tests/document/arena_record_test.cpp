#include "document/format/arena_record.h"

#include <gtest/gtest.h>

namespace vorlath {
namespace {

TEST(ArenaRecordTest, FreshRecordIsZeroButTheFormatVersion) {
    const ArenaRecord record;
    const auto& bytes = record.Raw();
    EXPECT_EQ(bytes.size(), 2964u);
    EXPECT_EQ(bytes[0], 3);
    for (std::size_t i = 1; i < bytes.size(); ++i)
        ASSERT_EQ(bytes[i], 0) << i;
}

TEST(ArenaRecordTest, IntegersAreLittleEndianAtTheirOffsets) {
    ArenaRecord record;
    record.SetFormatVersion(0x01020304);
    record.SetTerrainStyle(-2);
    record.SetPillarStyle(7);
    const auto& bytes = record.Raw();
    EXPECT_EQ((std::array<int, 12>{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5],
                                   bytes[6], bytes[7], bytes[8], bytes[9], bytes[10], bytes[11]}),
              (std::array<int, 12>{4, 3, 2, 1, 0xfe, 0xff, 0xff, 0xff, 7, 0, 0, 0}));
    EXPECT_EQ(record.FormatVersion(), 0x01020304);
    EXPECT_EQ(record.TerrainStyle(), -2);
    EXPECT_EQ(record.PillarStyle(), 7);
}

TEST(ArenaRecordTest, AreasSitAtTheirOffsets) {
    ArenaRecord record;
    EXPECT_EQ(record.Code().data() - record.Raw().data(), 12);
    EXPECT_EQ(record.Description().data() - record.Raw().data(), 2212);
    EXPECT_EQ(record.Description().data() + record.Description().size() + 2,
              record.Raw().data() + record.Raw().size());
}

} // namespace
} // namespace vorlath
