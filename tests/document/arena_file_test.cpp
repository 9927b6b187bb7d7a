#include "document/arena_file.h"

#include <gtest/gtest.h>

namespace vorlath {
namespace {

TEST(ArenaFileNameTest, AppendsTheExtensionUnlessTheNameEndsInItInAnyLetterCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/arena", "/a/arena.vrl"},
        {"/a/arena.txt", "/a/arena.txt.vrl"},
        {"/a/arena.vrl", "/a/arena.vrl"},
        {"/a/arena.VRL", "/a/arena.VRL"},
        {"/a/arena.Vrl", "/a/arena.Vrl"},
        {"/a/arena.vRl", "/a/arena.vRl"},
        {"/a/arena.vrL", "/a/arena.vrL"},
        {"/a/ARENA.VRL", "/a/ARENA.VRL"},
        {"/a/arena.VR", "/a/arena.VR.vrl"},
        {"/a/arenaVRL", "/a/arenaVRL.vrl"},
        {"/a/arena.vrl ", "/a/arena.vrl .vrl"},
        {"/a/arena.vrl.bak", "/a/arena.vrl.bak.vrl"},
        {"ab", "ab.vrl"},
        {"vrl", "vrl.vrl"},
        {".vrl", ".vrl"},
        {".VRL", ".VRL"},
        {"", ".vrl"},
    };
    for (const auto& [chosen, written] : cases) {
        EXPECT_EQ(WithArenaExtension(chosen).toStdString(), written) << chosen;
        EXPECT_TRUE(HasArenaExtension(WithArenaExtension(chosen))) << chosen;
    }
}

} // namespace
} // namespace vorlath
