// Where a suite acquired by name and version is kept: each subsystem lists its slots and
// the shell acquires them as one set.
#pragma once

#include <cstdint>

namespace lm {

struct SuiteSlot {
    const char* name;
    int32_t version;
    const void** table;
};

// The slot a suite pointer is acquired into.
template <typename Suite>
const void** SlotOf(const Suite*& pointer)
{
    return reinterpret_cast<const void**>(&pointer);
}

}  // namespace lm
