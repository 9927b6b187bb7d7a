#include "arena/node_recycler.h"

#include <new>

namespace vorlath {

namespace {
constexpr bool OverAligned(std::size_t alignment) {
    return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
}
} // namespace

NodeRecycler::~NodeRecycler() {
    while (Free_) {
        FreeBlock* next = Free_->Next;
        ::operator delete(Free_);
        Free_ = next;
    }
}

void* NodeRecycler::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (OverAligned(alignment))
        return ::operator new (bytes, std::align_val_t{alignment});
    if (Free_ && bytes == BlockSize_) {
        FreeBlock* block = Free_;
        Free_ = block->Next;
        return block;
    }
    return ::operator new(bytes);
}

void NodeRecycler::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    if (OverAligned(alignment)) {
        ::operator delete (block, std::align_val_t{alignment});
        return;
    }
    // Only blocks of the first size given back, big enough for the link, are kept.
    if (bytes < sizeof(FreeBlock) || (BlockSize_ != 0 && bytes != BlockSize_)) {
        ::operator delete(block);
        return;
    }
    BlockSize_ = bytes;
    Free_ = ::new (block) FreeBlock{Free_};
}

} // namespace vorlath
