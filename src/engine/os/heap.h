// How the C library's allocator treats the game.
#pragma once

namespace lk::Heap {

// Large blocks, such as a software renderer's textures, go back to the system when they are freed. Left to itself the
// allocator soon puts them among the small ones, where each page of the game leaves holes for the next.
void KeepLargeBlocksApart();
// Hands the system the pages that lie free among the small blocks, as a page leaves them when it goes.
void GiveBackFreePages();

}  // namespace lk::Heap
