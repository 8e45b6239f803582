/*
 * Keeps a JSON object's members in one vector sorted by name, so every lookup is a binary search
 * with std::lower_bound. The constructors that take members call normalise to sort them and drop
 * earlier duplicates. operator[], insert_or_assign and erase each find the lower bound first, and
 * inserting at that position keeps the order without a re-sort. find and findValue share the test
 * that the bound's name matches exactly.
 */
#include "themes/json/JsonObject.h"

#include "themes/json/JsonValue.h"

#include <algorithm>

namespace jorvi::serialize {

namespace {

// Comparator for lower_bound that compares a member's name against a bare name without building a
// pair.
bool nameLess(const JsonObject::value_type& member, std::string_view name) { return member.first < name; }

}  // namespace

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) = default;
JsonObject& JsonObject::operator=(const JsonObject& other) = default;

JsonObject::JsonObject(std::initializer_list<value_type> members) : members_(members) { normalise(); }

JsonObject::JsonObject(std::vector<value_type> members) : members_(std::move(members)) { normalise(); }

// Sorts by name; of members sharing a name only the last given survives.
void JsonObject::normalise()
{
    const auto byName = [](const value_type& a, const value_type& b) { return a.first < b.first; };
    // is_sorted alone accepts equal neighbours, so adjacent_find also checks for repeated names.
    // An empty or one-member vector returns here, so the loop below always has a first element.
    if (std::is_sorted(members_.begin(), members_.end(), byName) &&
        std::adjacent_find(members_.begin(), members_.end(), [](const value_type& a, const value_type& b) {
            return a.first == b.first;
        }) == members_.end())
        return;
    // Objects are mostly small: insertion sort is stable and needs no buffer.
    if (members_.size() <= 32) {
        for (auto it = members_.begin() + 1; it < members_.end(); ++it) {
            // An element not less than its left neighbour stays put. Equal names never move past
            // each other, so members sharing a name keep the order they were given in.
            if (!byName(*it, *(it - 1))) continue;
            value_type moving = std::move(*it);
            auto hole = it;
            for (; hole != members_.begin() && byName(moving, *(hole - 1)); --hole) *hole = std::move(*(hole - 1));
            *hole = std::move(moving);
        }
    } else {
        std::stable_sort(members_.begin(), members_.end(), byName);
    }
    auto out = members_.begin();
    // Keep an element only when the next one has another name, so the last of each run survives.
    // For example, b=1, a=2, b=3 sorts stably to a=2, b=1, b=3 and leaves a=2, b=3.
    for (auto it = members_.begin(); it != members_.end(); ++it) {
        const auto next = it + 1;
        if (next != members_.end() && next->first == it->first) continue;
        if (out != it) *out = std::move(*it);
        ++out;
    }
    members_.erase(out, members_.end());
}

std::size_t JsonObject::size() const noexcept { return members_.size(); }
bool JsonObject::empty() const noexcept { return members_.empty(); }
JsonObject::const_iterator JsonObject::begin() const noexcept { return members_.begin(); }
JsonObject::const_iterator JsonObject::end() const noexcept { return members_.end(); }

std::vector<JsonObject::value_type>::iterator JsonObject::lowerBound(std::string_view name)
{
    return std::lower_bound(members_.begin(), members_.end(), name, nameLess);
}

JsonObject::const_iterator JsonObject::find(std::string_view name) const
{
    const auto it = std::lower_bound(members_.begin(), members_.end(), name, nameLess);
    // A lower bound whose name differs means the name is absent, and end() is returned.
    return it != members_.end() && it->first == name ? it : members_.end();
}

bool JsonObject::contains(std::string_view name) const { return find(name) != end(); }

JsonValue* JsonObject::findValue(std::string_view name)
{
    const auto it = lowerBound(name);
    return it != members_.end() && it->first == name ? &it->second : nullptr;
}

JsonValue& JsonObject::operator[](std::string_view name)
{
    auto it = lowerBound(name);
    // Inserting at the lower bound keeps the vector sorted. The insertion may move later members,
    // so the returned reference holds only until the next insertion or erase.
    if (it == members_.end() || it->first != name) it = members_.emplace(it, std::string(name), JsonValue());
    return it->second;
}

JsonValue& JsonObject::insert_or_assign(std::string_view name, JsonValue value)
{
    // Goes through operator[], so an absent name is first added as null and then overwritten.
    JsonValue& slot = (*this)[name];
    slot = std::move(value);
    return slot;
}

bool JsonObject::erase(std::string_view name)
{
    const auto it = lowerBound(name);
    // Returns false, and changes nothing, when no member has the name.
    if (it == members_.end() || it->first != name) return false;
    members_.erase(it);
    return true;
}

}  // namespace jorvi::serialize
