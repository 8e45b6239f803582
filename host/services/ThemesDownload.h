// One HTTP download of the themes document, run on a worker thread.
#pragma once

#include "lmsdk/LMTypes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

namespace lumarch::host {

struct DownloadLimits {
    long timeoutMs = 15000;
    std::size_t maxBytes = 4u << 20;
};

struct DownloadResult {
    LMErr result = 0;
    int32_t httpStatus = 0;
    std::string body;
    std::string error;  // what went wrong, for the host's own report
};

// Fetches `url`; `cancel` set from another thread ends it with 101.
// Never throws; every failure is a result code.
DownloadResult downloadThemes(const std::string& url, const DownloadLimits& limits, const std::atomic<bool>& cancel);

}  // namespace lumarch::host
