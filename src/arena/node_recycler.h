#pragma once

#include <cstddef>
#include <memory_resource>

namespace vorlath {

// Memory for the nodes of one short-lived container: a block given back is
// kept for the next request of the same size instead of going back to the
// heap, and all are released with the recycler. Not thread-safe.
class NodeRecycler final : public std::pmr::memory_resource {
  public:
    NodeRecycler() = default;
    NodeRecycler(const NodeRecycler&) = delete;
    NodeRecycler& operator=(const NodeRecycler&) = delete;
    ~NodeRecycler() override;

  private:
    struct FreeBlock {
        FreeBlock* Next;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    FreeBlock* Free_ = nullptr;
    std::size_t BlockSize_ = 0;
};

} // namespace vorlath
