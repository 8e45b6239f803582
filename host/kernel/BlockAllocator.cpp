/*
 * Records every block it hands out in a map keyed by its pointer. Because of this, free and
 * reallocate act only on live pointers, and the destructor releases whatever is still outstanding.
 * While the failing flag is set, allocation and reallocation return null without touching memory.
 */
#include "kernel/BlockAllocator.h"

#include <cstdlib>

namespace lumarch::host {

BlockAllocator::~BlockAllocator()
{
    for (auto& [p, b] : live_) std::free(p);
}

void* BlockAllocator::allocate(size_t size, const char* debugName)
{
    if (failing_) return nullptr;
    // A zero-byte request becomes one byte, so success never yields the null that callers read as
    // a failure.
    void* p = std::malloc(size ? size : 1);
    if (p) live_[p] = Block{size, debugName ? debugName : ""};
    return p;
}

bool BlockAllocator::free(void* block)
{
    auto it = live_.find(block);
    if (it == live_.end()) return false;
    std::free(block);
    live_.erase(it);
    return true;
}

void* BlockAllocator::reallocate(void* block, size_t size)
{
    if (failing_) return nullptr;
    if (!block) return allocate(size, "");
    auto it = live_.find(block);
    if (it == live_.end()) return nullptr;
    // If realloc fails, the original block stays allocated and tracked. If it succeeds, the record
    // moves to the new key and keeps its name.
    void* p = std::realloc(block, size ? size : 1);
    if (!p) return nullptr;
    Block b = std::move(it->second);
    live_.erase(it);
    b.size = size;
    live_[p] = std::move(b);
    return p;
}

std::map<void*, std::string> BlockAllocator::live() const
{
    std::map<void*, std::string> out;
    for (auto& [p, b] : live_) out[p] = b.name;
    return out;
}

}  // namespace lumarch::host
