// The shapes of a typed call: the slot's last arguments receive the answer, and a failing
// code is raised as lm::Error.
#pragma once

#include "base/Error.h"
#include "swatches/suites/NameBuffer.h"

#include <string>
#include <utility>
#include <vector>

namespace lm {

template <class Out, class... Params, class... Args>
Out Answer(LMErr (*slot)(Params...), Args&&... args)
{
    Out out{};
    Check(slot(std::forward<Args>(args)..., &out));
    return out;
}

// A name the slot copies into a buffer.
template <class... Params, class... Args>
std::string NameAnswer(LMErr (*slot)(Params...), Args&&... args)
{
    char name[kNameBufferSize];
    Check(slot(std::forward<Args>(args)..., name, sizeof name));
    return name;
}

// Every item of a list the host numbers: `nth(i)` for i below `count`.
template <class H, class Nth>
std::vector<H> AllOf(int32_t count, Nth nth)
{
    std::vector<H> out;
    out.reserve(size_t(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; ++i) out.push_back(nth(i));
    return out;
}

}  // namespace lm
