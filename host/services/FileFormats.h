// File formats plug-ins register, and the files the host opens through them.
#pragma once

#include "lmsdk/LMMessage.h"

#include <cstdint>
#include <deque>
#include <string>

namespace lumarch::host {

class FileFormats {
public:
    struct Format {
        LMPluginRef owner = nullptr;
        std::string name;
        std::string title;
        uint32_t options = 0;
        std::string extensions;
    };
    LMErr add(LMPluginRef owner, const char* name, const char* title, uint32_t options, const char* extensions,
              LMFileFormatHandle* out);
    Format* find(LMFileFormatHandle handle);
    Format* byName(const std::string& name);
    // Sends `selector` ("LM Check", "LM Get Parameters", "LM Go") to the format's owner.
    LMErr call(Format& format, const char* selector, const std::string& path, uint32_t options);
    const std::deque<Format>& formats() const { return formats_; }
    std::deque<Format>& formats() { return formats_; }
    static LMFileFormatHandle handle(Format& f) { return reinterpret_cast<LMFileFormatHandle>(&f); }

private:
    std::deque<Format> formats_;
};

}  // namespace lumarch::host
