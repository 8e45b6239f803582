#include "libraries/CLMLibrary.h"

#include "base/HostSuites.h"
#include "formats/ReferenceBook.h"
#include "lmsdk/LMStringSuite.h"

namespace lm {

int CompareLibraryNames(const std::string& a, const std::string& b)
{
    // Kept once given: the catalogue's sorted maps must see one order all their lives.
    static decltype(LMUnicodeStringSuite::Compare) compare = nullptr;
    if (!compare && sUnicodeString) compare = sUnicodeString->Compare;
    int32_t order = 0;
    if (compare && compare(a.data(), a.size(), b.data(), b.size(), &order) == 0) return order;
    return a.compare(b);
}

CLMLibrary::CLMLibrary(std::string path, std::string name, bool folder, int32_t id)
    : path_(std::move(path)), name_(std::move(name)), folder_(folder), id_(id)
{}

CLMLibrary::~CLMLibrary() = default;

}  // namespace lm
