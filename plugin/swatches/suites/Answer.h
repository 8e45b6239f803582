// The shapes of a typed call: the slot's last arguments receive the answer, and a failing
// code is raised as lm::Error.
#pragma once

#include "shell/Error.h"
#include "swatches/suites/NameBuffer.h"

#include <string>
#include <utility>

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

}  // namespace lm
