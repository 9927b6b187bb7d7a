#include "document/arena_file.h"

#include <gtest/gtest.h>

namespace vorlath {
namespace {

TEST(ArenaFileNameTest, AppendsTheExtensionUnlessTheLastFourCharactersAreExactlyIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/arena", "/a/arena.vrl"},
        {"/a/arena.txt", "/a/arena.txt.vrl"},
        {"/a/arena.vrl", "/a/arena.vrl"},
        {"/a/arena.VRL", "/a/arena.VRL.vrl"},
        {"/a/arena.Vrl", "/a/arena.Vrl.vrl"},
        {"/a/arena.vrl ", "/a/arena.vrl .vrl"},
        {"/a/arena.vrl.bak", "/a/arena.vrl.bak.vrl"},
        {"ab", "ab.vrl"},
        {"vrl", "vrl.vrl"},
        {".vrl", ".vrl"},
        {"", ".vrl"},
    };
    for (const auto& [chosen, written] : cases)
        EXPECT_EQ(WithArenaExtension(chosen).toStdString(), written) << chosen;
}

} // namespace
} // namespace vorlath
