#include "themes/json/JsonTreeBuilder.h"

#include <iterator>
#include <utility>

namespace jorvi::serialize {

JsonTreeBuilder::JsonTreeBuilder(JsonValue& root, std::size_t depthLimit, std::size_t arrayLimit)
    : root_(root), depthLimit_(depthLimit), arrayLimit_(arrayLimit)
{
}

// Checks that one more value may join the open container; false stops the
// parse when there is none (a scalar or second value at the root).
bool JsonTreeBuilder::admit()
{
    if (open_.empty()) {
        rootRejected_ = true;
        return false;
    }
    const Frame& frame = open_.back();
    if (!frame.isObject && arrayLimit_ != 0 && values_.size() - frame.firstValue > arrayLimit_)
        throw ExceededListLimit();
    return true;
}

bool JsonTreeBuilder::add(JsonValue&& value)
{
    if (!admit()) return false;
    values_.push_back(std::move(value));
    return true;
}

bool JsonTreeBuilder::open(bool isObject)
{
    if (open_.empty()) {
        if (rootDone_) {
            rootRejected_ = true;
            return false;
        }
        rootDone_ = true;
    } else {
        admit();
        if (depthLimit_ != 0 && open_.size() > depthLimit_) throw ExceededDepthLimit();
    }
    open_.push_back({isObject, values_.size(), keys_.size()});
    return true;
}

bool JsonTreeBuilder::EndArray(rapidjson::SizeType)
{
    const auto first = values_.begin() + static_cast<std::ptrdiff_t>(open_.back().firstValue);
    JsonValue::Array array(std::make_move_iterator(first), std::make_move_iterator(values_.end()));
    values_.erase(first, values_.end());
    return finish(JsonValue(std::move(array)));
}

// A repeated member name keeps the last value, as a later assignment would.
bool JsonTreeBuilder::EndObject(rapidjson::SizeType)
{
    const Frame& frame = open_.back();
    auto key = keys_.begin() + static_cast<std::ptrdiff_t>(frame.firstKey);
    const auto first = values_.begin() + static_cast<std::ptrdiff_t>(frame.firstValue);
    std::vector<JsonObject::value_type> members;
    members.reserve(static_cast<std::size_t>(values_.end() - first));
    for (auto value = first; value != values_.end(); ++value, ++key)
        members.emplace_back(std::move(*key), std::move(*value));
    JsonValue::Object object(std::move(members));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(frame.firstKey), keys_.end());
    values_.erase(first, values_.end());
    return finish(JsonValue(std::move(object)));
}

bool JsonTreeBuilder::finish(JsonValue&& container)
{
    open_.pop_back();
    if (open_.empty()) {
        root_ = std::move(container);
    } else {
        values_.push_back(std::move(container));
    }
    return true;
}

}  // namespace jorvi::serialize
