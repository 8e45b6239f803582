/*
 * Forms free names for swatches, groups and patterns by passing a base name and the caller's
 * taken-test to the host's unique-name service. The service calls back into that test through a C
 * function. The three name tests look names up in the front document. FreeName returns a free or
 * empty name unchanged and otherwise numbers it from 2.
 */
#include "swatches/UniqueNames.h"

#include "base/Error.h"
#include "swatches/suites/NamingCalls.h"
#include "swatches/suites/PatternCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace swatches {
namespace {

// The host asks through a C callback: nothing may be thrown back across it.
LMBool AskTaken(const char* name, void* data)
{
    try {
        // `data` is the NameTaken that NumberedName passed in; any exception the test throws is
        // reported to the host as a free name (0).
        return (*static_cast<const NameTaken*>(data))(name) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

}  // namespace

std::string NumberedName(const std::string& base, size_t maxLength, bool generated, int32_t& number,
                         const NameTaken& taken)
{
    // The const_cast only fits the callback's void* data; AskTaken reads it back as const.
    return lm::UniqueName.MakeUniqueName(base, int32_t(maxLength), generated, number, AskTaken,
                                         const_cast<NameTaken*>(&taken));
}

std::string FreeName(const std::string& name, size_t maxLength, const NameTaken& taken)
{
    if (name.empty() || !taken(name)) return name;
    int32_t number = 2;
    return NumberedName(name, maxLength, false, number, taken);
}

bool SwatchNameTaken(const std::string& name) { return lm::SwatchList.GetSwatchByName(nullptr, name) != nullptr; }

bool GroupNameTaken(const std::string& name)
{
    try {
        const int32_t count = lm::SwatchGroup.CountGroups();
        // Starts at index 1, like ValidateGroupName; a host failure partway through the scan
        // reports the name as free.
        for (int32_t i = 1; i < count; ++i)
            if (lm::SwatchGroup.GetGroupName(lm::SwatchGroup.GetNthGroup(nullptr, i)) == name) return true;
    } catch (const lm::Error&) {}
    return false;
}

bool PatternNameTaken(const std::string& name)
{
    try {
        return lm::Pattern.GetPatternByName(name) != nullptr;
    } catch (const lm::Error&) {
        return false;
    }
}

}  // namespace swatches
