// Every suite the host offers or a plug-in publishes, by name and version,
// with a count of acquisitions and releases so a run can prove it is balanced.
#pragma once

#include "lmsdk/LMTypes.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumarch::host {

class SuiteRegistry {
public:
    struct Usage {
        std::string name;
        int32_t version = 0;
        uint32_t acquired = 0;
        uint32_t released = 0;
        bool published = false;  // offered by a plug-in, not by the host
        bool live = false;  // its table is still offered (not removed)
        LMPluginRef provider = nullptr;
    };

    // A host suite. `table` must outlive the registry entry.
    void add(const std::string& name, int32_t version, const void* table);
    LMErr publish(LMPluginRef provider, const std::string& name, int32_t version, int32_t internalVersion,
                  const void* table);
    void remove(const std::string& name, int32_t version);
    void removePublishedBy(LMPluginRef provider);
    // An absent suite answers every acquisition with kLMSuiteNotFoundErr.
    void setPresent(const std::string& name, bool present);

    LMErr acquire(const std::string& name, int32_t version, const void** table);
    LMErr release(const std::string& name, int32_t version);
    LMPluginRef provider(const std::string& name, int32_t version) const;
    bool has(const std::string& name, int32_t version) const;
    // The table offered under a name and version, without counting a use; null when none.
    const void* table(const std::string& name, int32_t version) const;

    // Fault injection: acquisitions of a named suite fail until cleared.
    void failAcquisition(const std::string& name) { failing_.insert(name); }
    void clearFaults() { failing_.clear(); }

    std::vector<Usage> usage() const;
    // Suites acquired more often than released.
    std::vector<Usage> unbalanced() const;

private:
    struct Entry {
        const void* table = nullptr;
        LMPluginRef provider = nullptr;
        int32_t internalVersion = 0;
        bool present = true;
        uint32_t acquired = 0;
        uint32_t released = 0;
        size_t order = 0;
    };
    using Key = std::pair<std::string, int32_t>;
    std::map<Key, Entry> entries_;
    std::set<std::string> failing_;
    std::set<std::string> absent_;
    size_t nextOrder_ = 0;
};

}  // namespace lumarch::host
