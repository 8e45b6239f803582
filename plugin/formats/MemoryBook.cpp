#include "formats/MemoryBook.h"

#include <cstring>

#include "formats/ColorCodes.h"

namespace lm {

MemoryBook::MemoryBook() : groups_(1) {}

int32_t MemoryBook::CountColors() const {
    size_t n = 0;
    for (const Group& g : groups_) n += g.colors.size();
    return int32_t(n);
}

void MemoryBook::BeginRead() {
    CorvaneSwatchbookFormat::BeginRead();
    version_ = colorsPerPage_ = keyColor_ = bookId_ = 0;
    title_.clear();
    description_.clear();
    prefix_.clear();
    postfix_.clear();
    groups_.assign(1, Group());
    current_ = 0;
}

void MemoryBook::EndRead() {
    CorvaneSwatchbookFormat::EndRead();
    current_ = 0;
}

int32_t MemoryBook::AddGroup() {
    groups_.emplace_back();
    return int32_t(groups_.size() - 1);
}

// Colours that follow the end of a group belong to no group, so they go back
// to the root group rather than the group selected last.
int32_t MemoryBook::EndGroup() {
    current_ = 0;
    return 1;
}

int32_t MemoryBook::CountGroups(int32_t* rootCount) const {
    if (rootCount) *rootCount = 1;
    return int32_t(groups_.size());
}

int32_t MemoryBook::SelectGroup(int32_t group) {
    if (group < 0 || size_t(group) >= groups_.size()) return 0;
    current_ = group;
    return 1;
}

int32_t MemoryBook::IsRootGroup(int32_t group) const { return group == 0 ? 1 : 0; }

int32_t MemoryBook::CountGroupColors() const { return int32_t(groups_[size_t(current_)].colors.size()); }

int32_t MemoryBook::SetGroupName(const SwatchbookString& name) {
    groups_[size_t(current_)].name = name.ToUtf16();
    return 1;
}

SwatchbookString MemoryBook::GetGroupName() const {
    return SwatchbookString::FromUtf16(groups_[size_t(current_)].name);
}

const MemoryBook::Color* MemoryBook::Find(int32_t color) const {
    const auto& colors = groups_[size_t(current_)].colors;
    return color >= 0 && size_t(color) < colors.size() ? &colors[size_t(color)] : nullptr;
}

MemoryBook::Color* MemoryBook::Find(int32_t color) {
    return const_cast<Color*>(static_cast<const MemoryBook*>(this)->Find(color));
}

SwatchbookString MemoryBook::GetColorName(int32_t color, bool withAffixes) const {
    const Color* c = Find(color);
    if (!c) return {};
    return SwatchbookString::FromUtf16(withAffixes ? prefix_ + c->name + postfix_ : c->name);
}

SwatchbookString MemoryBook::GetColorKey(int32_t color) const {
    const Color* c = Find(color);
    return c ? SwatchbookString::FromUtf16(c->key) : SwatchbookString();
}

int32_t MemoryBook::GetSwatchType(int32_t color) const {
    const Color* c = Find(color);
    return c ? c->swatchType : 0;
}

int32_t MemoryBook::GetColorNativeType(int32_t color) const {
    const Color* c = Find(color);
    return c ? c->nativeType : 0;
}

double MemoryBook::GetTint(int32_t color, int32_t* hasColor) const {
    const Color* c = Find(color);
    if (hasColor) *hasColor = c ? 1 : 0;
    return c ? c->tint : 0.0;
}

int32_t MemoryBook::GetColorValuesNative(int32_t color, int32_t format, void* buffer) const {
    const Color* c = Find(color);
    if (!c) return 0;
    const auto it = c->values.find(format);
    if (it == c->values.end() || it->second.size() != ValueBytes(format)) return 0;
    if (!it->second.empty()) std::memcpy(buffer, it->second.data(), it->second.size());
    return 1;
}

int32_t MemoryBook::GetColorFormats(int32_t color, std::vector<int32_t>* formats) const {
    if (formats) formats->clear();
    const Color* c = Find(color);
    if (!c) return 0;
    for (const auto& [format, bytes] : c->values)
        if (formats) formats->push_back(format);
    return int32_t(c->values.size());
}

int32_t MemoryBook::AddColor(int32_t index) {
    auto& colors = groups_[size_t(current_)].colors;
    if (index < 0 || size_t(index) >= colors.size()) {
        colors.emplace_back();
        return int32_t(colors.size() - 1);
    }
    colors.insert(colors.begin() + index, Color());
    return index;
}

int32_t MemoryBook::SetSwatchType(int32_t color, int32_t swatchType) {
    Color* c = Find(color);
    if (!c || swatchType < SwatchType::Spot || swatchType > SwatchType::Blank) return 0;
    c->swatchType = swatchType;
    return 1;
}

int32_t MemoryBook::SetColorName(int32_t color, const SwatchbookString& name) {
    Color* c = Find(color);
    if (!c) return 0;
    c->name = name.ToUtf16();
    return 1;
}

int32_t MemoryBook::SetColorKey(int32_t color, const SwatchbookString& key) {
    Color* c = Find(color);
    if (!c) return 0;
    c->key = key.ToUtf16();
    return 1;
}

int32_t MemoryBook::SetTint(int32_t color, double tint) {
    Color* c = Find(color);
    if (!c) return 0;
    c->tint = tint;
    return 1;
}

int32_t MemoryBook::SetColorValuesNative(int32_t color, int32_t format, const void* values) {
    Color* c = Find(color);
    const size_t bytes = ValueBytes(format);
    if (!c || bytes == 0) return 0;
    c->values[format].assign(static_cast<const char*>(values), bytes);
    if (c->nativeType == 0) c->nativeType = GetFormatColorType(format);
    return 1;
}

}  // namespace lm
