// Records the host owns and hands to plug-ins by an opaque reference, the
// record's address; a reference that names no live record finds nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace lumarch::host {

template <class T, class Ref>
class OwnedRecords {
public:
    T* add()
    {
        items_.push_back(std::make_unique<T>());
        return items_.back().get();
    }
    T* find(Ref ref)
    {
        auto it = position(ref);
        return it == items_.end() ? nullptr : it->get();
    }
    bool dispose(Ref ref)
    {
        auto it = position(ref);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }
    size_t size() const { return items_.size(); }

private:
    auto position(Ref ref)
    {
        return std::find_if(items_.begin(), items_.end(),
                            [ref](auto& item) { return reinterpret_cast<Ref>(item.get()) == ref; });
    }
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace lumarch::host
