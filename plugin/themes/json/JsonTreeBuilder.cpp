#include "themes/json/JsonTreeBuilder.h"

#include <utility>

namespace jorvi::serialize {

JsonTreeBuilder::JsonTreeBuilder(JsonValue& root, std::size_t depthLimit, std::size_t arrayLimit)
    : root_(root), depthLimit_(depthLimit), arrayLimit_(arrayLimit)
{
}

// Puts a value where the open containers say it belongs and returns its new
// home, or nullptr to stop the parse (a scalar or second value at the root).
JsonValue* JsonTreeBuilder::place(JsonValue&& value)
{
    if (open_.empty()) {
        if (rootDone_ || !(value.isObject() || value.isArray())) {
            rootRejected_ = true;
            return nullptr;
        }
        rootDone_ = true;
        root_ = std::move(value);
        return &root_;
    }
    JsonValue& container = *open_.back();
    if (container.isArray()) {
        JsonValue::Array& array = container.asArray();
        if (arrayLimit_ != 0 && array.size() > arrayLimit_) throw ExceededListLimit();
        array.push_back(std::move(value));
        return &array.back();
    }
    // A repeated member name keeps the last value, as a later assignment would.
    return &container.asObject().insert_or_assign(key_, std::move(value)).first->second;
}

// The open containers are each the last element of their parent, and a parent
// gains no elements while its child is open, so these pointers stay valid.
bool JsonTreeBuilder::open(JsonValue&& container)
{
    const bool isRoot = open_.empty();
    JsonValue* placed = place(std::move(container));
    if (placed == nullptr) return false;
    if (!isRoot && depthLimit_ != 0 && open_.size() > depthLimit_) throw ExceededDepthLimit();
    open_.push_back(placed);
    return true;
}

bool JsonTreeBuilder::close()
{
    open_.pop_back();
    return true;
}

}  // namespace jorvi::serialize
