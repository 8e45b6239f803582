#pragma once
// One entry of the library catalogue: a library file or a folder of them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "lmsdk/LMTypes.h"

namespace lm {

class ReferenceBook;

// The host's order of names, as people read them ("apple" before "Zebra"); by bytes
// while the host has not given its comparison. Only identical names are equal.
int CompareLibraryNames(const std::string& a, const std::string& b);

// Libraries and folders are listed in the host's order of names.
struct LibraryNameOrder {
    bool operator()(const std::string& a, const std::string& b) const { return CompareLibraryNames(a, b) < 0; }
};

class CLMLibrary {
public:
    CLMLibrary(std::string path, std::string name, bool folder, int32_t id);
    virtual ~CLMLibrary();
    CLMLibrary(const CLMLibrary&) = delete;
    CLMLibrary& operator=(const CLMLibrary&) = delete;

    // Start of the names of this entry's menu items.
    virtual const char* MenuPrefix() const { return "_Base"; }

    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }
    const std::string& name() const { return name_; }
    bool isFolder() const { return folder_; }
    int32_t id() const { return id_; }
    bool hidden = false;
    bool persistent = false;

    using Children = std::map<std::string, std::unique_ptr<CLMLibrary>, LibraryNameOrder>;
    Children children;

    LMMenuItemHandle menuItem = nullptr;
    LMMenuGroupHandle submenu = nullptr;
    // The library's document once it is open.
    LMDocumentHandle document = nullptr;

    // Colour-book lookups: the book itself and its legacy companion, each loaded once.
    std::unique_ptr<ReferenceBook> colorBook;
    std::unique_ptr<ReferenceBook> legacyBook;
    bool colorBookTried = false;
    bool legacyBookTried = false;

private:
    std::string path_;
    std::string name_;
    bool folder_;
    int32_t id_;
};

// The entry class of swatch libraries.
class Swatches : public CLMLibrary {
public:
    using CLMLibrary::CLMLibrary;
    const char* MenuPrefix() const override { return "_Swatch"; }
};

}  // namespace lm
