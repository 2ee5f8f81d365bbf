#include "engine/os/heap.h"

#include <malloc.h>

namespace lk::Heap {

void KeepLargeBlocksApart() {
    // Both are above what a frame allocates and frees, so that frames cause no page faults.
    constexpr int kLargeBlock = 1 << 20, kMostKeptFree = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
}

void GiveBackFreePages() { malloc_trim(0); }

}  // namespace lk::Heap
