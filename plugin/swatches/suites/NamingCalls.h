// Typed calls of the host's unique-name and colour-conversion suites: outputs come back
// as values and a failing code is raised as lm::Error.
#pragma once

#include "lmsdk/LMColorConversionSuite.h"
#include "lmsdk/LMUniqueNameSuite.h"

#include <array>
#include <string>

namespace lm {

struct UniqueNameCalls {
    // A name no `exists` answers yes for, at most `maxLength` characters; `number` is the
    // first number tried and receives the one used.
    std::string MakeUniqueName(const std::string& base, int32_t maxLength, bool generated, int32_t& number,
                               LMNameExistsProc exists, void* data) const;
};

struct ColorConversionCalls {
    std::array<double, 4> Convert(int32_t fromSpace, const double* from, int32_t toSpace) const;
    // False when the host cannot convert; never throws.
    bool TryConvert(int32_t fromSpace, const double* from, int32_t toSpace, double* to) const noexcept;
};

inline constexpr UniqueNameCalls UniqueName{};
inline constexpr ColorConversionCalls ColorConversion{};

}  // namespace lm
