// A step that finds no memory while it is recorded: the edit stands, the
// history is dropped and the user is told once. The program's allocations go
// through this file's operator new, which can be made to fail.
#include "document/edit_history.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Allocations of at least this many bytes fail while it is not zero.
std::size_t FailFrom = 0;
} // namespace

void* operator new(std::size_t size) {
    if (FailFrom != 0 && size >= FailFrom)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace vorlath::test {
namespace {

TEST(HistoryOutOfMemoryTest, TheEditStandsAndTheHistoryIsDroppedWithOneNotice) {
    Arena arena;
    Document document(arena);
    EditHistory history(arena, document);
    int notices = 0;
    history.OnDroppedForMemory = [&] { ++notices; };
    document.New();
    history.Clear();
    arena.SetCell(1, 1, Ice);
    arena.SetCell(2, 2, Ice);
    ASSERT_EQ(history.StepCount(), 2u);

    // The whole-arena step needs one block of a cell per byte.
    FailFrom = CellTotal;
    arena.FillArena(Revive);
    FailFrom = 0;
    EXPECT_EQ(arena.Counts()[Revive], CellTotal);
    EXPECT_FALSE(arena.NoReviveArea());
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.StepCount(), 0u);
    EXPECT_EQ(notices, 1);

    // Recording goes on with the next edit.
    arena.SetCell(3, 3, Ice);
    EXPECT_TRUE(history.CanUndo());
    history.Undo();
    EXPECT_EQ(arena.Cell(3, 3), Revive);
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace vorlath::test
