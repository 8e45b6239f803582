#include "themes/json/JsonTreeBuilder.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace jorvi::serialize {

namespace {

// The order of std::string, bytes compared unsigned; names mostly differ in
// their first byte, which a library compare call would cost more to find.
bool nameLess(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

}  // namespace

JsonTreeBuilder::JsonTreeBuilder(JsonValue& root, std::size_t depthLimit, std::size_t arrayLimit)
    : root_(root), depthLimit_(depthLimit), arrayLimit_(arrayLimit)
{}

void JsonTreeBuilder::overList() { throw ExceededListLimit(); }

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
    finish(JsonValue(std::move(array)));
    return true;
}

// Members go into the object straight from the stacks, already in name order,
// so the object never sorts or moves them again.
bool JsonTreeBuilder::EndObject(rapidjson::SizeType)
{
    const Frame& frame = open_.back();
    orderMembers(frame.firstKey, values_.size() - frame.firstValue);
    JsonValue::Object object;
    auto& members = object.members_;
    members.reserve(order_.size());
    for (const std::size_t i : order_) {
        const std::string_view name = keyAt(frame.firstKey + i);
        members.emplace_back(std::piecewise_construct, std::forward_as_tuple(name.data(), name.size()),
                             std::forward_as_tuple(std::move(values_[frame.firstValue + i])));
    }
    if (frame.firstKey < keys_.size()) keyBytes_.resize(keys_[frame.firstKey].offset);
    keys_.resize(frame.firstKey);
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(frame.firstValue), values_.end());
    finish(JsonValue(std::move(object)));
    return true;
}

// Leaves in order_ the indices of the open object's members sorted by name.
// A repeated name keeps only its last value, as a later assignment would.
void JsonTreeBuilder::orderMembers(std::size_t firstKey, std::size_t count)
{
    order_.resize(count);
    for (std::size_t i = 0; i < count; ++i) order_[i] = i;
    const auto name = [this, firstKey](std::size_t i) { return keyAt(firstKey + i); };
    const auto byName = [&name](std::size_t a, std::size_t b) { return nameLess(name(a), name(b)); };
    std::size_t sortedUpTo = 1;
    while (sortedUpTo < count && byName(sortedUpTo - 1, sortedUpTo)) ++sortedUpTo;
    if (sortedUpTo >= count) return;  // the usual case: written in order, no name twice

    // Objects are mostly small: insertion sort is stable and needs no buffer.
    if (count <= 32) {
        for (std::size_t i = sortedUpTo; i < count; ++i) {
            const std::size_t moving = order_[i];
            std::size_t hole = i;
            for (; hole > 0 && byName(moving, order_[hole - 1]); --hole) order_[hole] = order_[hole - 1];
            order_[hole] = moving;
        }
    } else {
        std::stable_sort(order_.begin(), order_.end(), byName);
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && name(order_[i + 1]) == name(order_[i])) continue;
        order_[out++] = order_[i];
    }
    order_.resize(out);
}

void JsonTreeBuilder::finish(JsonValue&& container)
{
    open_.pop_back();
    if (open_.empty()) {
        root_ = std::move(container);
    } else {
        values_.push_back(std::move(container));
    }
}

}  // namespace jorvi::serialize
