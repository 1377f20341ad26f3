#pragma once
// Size-class slabs for objects and components: blocks of one size class sit side by side in
// large chunks, so the per-frame walks touch few cache lines, and a freed block is reused by the
// next object of its class without a trip to the general allocator. Chunks are kept for the
// whole run. Under AddressSanitizer every block comes from the general allocator, so that a use
// after free is still caught.
#include <cstddef>

namespace engine::slab {

// The largest block served from a slab; bigger ones go to the general allocator.
inline constexpr std::size_t kLargestClass = 1024;

void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;

}  // namespace engine::slab
