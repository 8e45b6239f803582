// The host's block allocator: memory a plug-in gets from the host and gives back
// to it. Live blocks are tracked by their debug name so leaks can be reported.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace lumarch::host {

class BlockAllocator {
public:
    ~BlockAllocator();
    void* allocate(size_t size, const char* debugName);
    bool free(void* block);
    void* reallocate(void* block, size_t size);

    // Fault injection: every allocation fails while armed.
    void setFailing(bool failing) { failing_ = failing; }
    bool failing() const { return failing_; }

    size_t liveBlocks() const { return live_.size(); }
    std::map<void*, std::string> live() const;

private:
    struct Block {
        size_t size;
        std::string name;
    };
    std::map<void*, Block> live_;
    bool failing_ = false;
};

}  // namespace lumarch::host
