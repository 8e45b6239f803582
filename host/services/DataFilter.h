// Data filters: file streams for plug-ins.
#pragma once

#include "lmsdk/LMDataFilterSuite.h"

#include <map>
#include <memory>

namespace lumarch::host {

// Open data filters: file streams for reading, and for writing through a
// temporary file that replaces the target only on commit.
class DataFilters {
public:
    struct Filter;
    DataFilters();
    ~DataFilters();
    DataFilters(const DataFilters&) = delete;
    DataFilters& operator=(const DataFilters&) = delete;
    LMErr create(const char* path, const char* mode, LMDataFilterRef* out);
    Filter* find(LMDataFilterRef ref);
    LMErr link(LMDataFilterRef ref);
    LMErr read(LMDataFilterRef ref, void* buffer, size_t* count);
    LMErr write(LMDataFilterRef ref, const void* buffer, size_t* count);
    LMErr commit(LMDataFilterRef ref);
    LMErr unlink(LMDataFilterRef ref);
    size_t open() const { return filters_.size(); }

private:
    static void discard(Filter& f);
    std::map<LMDataFilterRef, std::unique_ptr<Filter>> filters_;
};

}  // namespace lumarch::host
