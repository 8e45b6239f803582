#include "libraries/CLMLibrary.h"

#include "formats/ReferenceBook.h"

namespace lm {

CLMLibrary::CLMLibrary(std::string path, std::string name, bool folder, int32_t id)
    : path_(std::move(path)), name_(std::move(name)), folder_(folder), id_(id)
{}

CLMLibrary::~CLMLibrary() = default;

}  // namespace lm
