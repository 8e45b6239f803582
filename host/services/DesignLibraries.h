// The user's cloud design libraries, kept in a JSON settings file under the host's home
// ("designlibraries.json"): names, read-only flags, the colours added and the current one.
#pragma once

#include <string>

namespace lumarch::host {

class Host;

void registerDesignLibraryService(Host& host);

namespace designlib {
// Replaces the libraries (JSON array of {"name", "readOnly"}) and the current index; the
// file is rewritten. Returns an error text, or empty.
std::string set(const std::string& librariesJson, int current);
// {"libraries": [{"name", "readOnly", "colors": [...]}], "current": N}
std::string dump();
}  // namespace designlib

}  // namespace lumarch::host
