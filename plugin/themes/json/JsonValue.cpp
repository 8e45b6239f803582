/*
 * Implements the JsonValue tagged union: typed accessors that throw MismatchedType on the wrong
 * tag, lookups by name and index, setters that go through move assignment, and the lifetime
 * operations. Copying and deep equality walk the tree with an explicit work list of node pairs.
 * Release frees containers by recursion down to a fixed budget, then moves deeper subtrees onto a
 * heap list. Move construction leaves the source null, and both move assignment and releaseDeep
 * rely on that.
 */
#include "themes/json/JsonValue.h"

#include "themes/json/MismatchedType.h"
#include "themes/json/Rounding.h"

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

namespace jorvi::serialize {

namespace {

// Only a container with children needs detaching in releaseDeep; an empty container or a string
// holds nothing nested, so its own destructor stays shallow.
bool isNonEmptyContainer(const JsonValue& value)
{
    return (value.isObject() && !value.asObject().empty()) || (value.isArray() && !value.asArray().empty());
}

}  // namespace

// Calls visit(child) for every direct child of a container.
template <typename Visit>
void JsonValue::visitChildren(Visit visit)
{
    if (type_ == JsonType::Object) {
        for (auto& member : object_.members_) visit(member.second);
    } else if (type_ == JsonType::Array) {
        for (auto& element : array_) visit(element);
    }
}

// Starts null so that if copyFrom throws partway, release frees only the nodes already tagged;
// targets not yet reached are still null.
JsonValue::JsonValue(const JsonValue& other) : number_(0.0)
{
    try {
        copyFrom(other);
    } catch (...) {
        release();
        throw;
    }
}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    // Copy first, then move in: a failed copy leaves this value untouched, and a source inside
    // this value's own tree is copied before anything is freed.
    if (this != &other) *this = JsonValue(other);
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept
{
    if (this != &other) {
        // The source may live inside this value's own tree, which release frees.
        JsonValue taken(std::move(other));
        release();
        // Release has set the tag to null, so placement new over the old storage leaks nothing and
        // runs no destructor twice.
        new (this) JsonValue(std::move(taken));
    }
    return *this;
}

JsonValue::JsonValue(Object object) : type_(JsonType::Object), object_(std::move(object)) {}
JsonValue::JsonValue(Array array) : type_(JsonType::Array), array_(std::move(array)) {}
JsonValue::JsonValue(std::string text) : type_(JsonType::String), string_(std::move(text)) {}

const JsonValue& JsonValue::null() noexcept
{
    static const JsonValue value;
    return value;
}

const JsonValue& JsonValue::trueValue() noexcept
{
    static const JsonValue value(true);
    return value;
}

const JsonValue::Object& JsonValue::asObject() const
{
    if (type_ != JsonType::Object) throw MismatchedType();
    return object_;
}

// Reuses the const check; casting away const is allowed because the object itself is not const
// here.
JsonValue::Object& JsonValue::asObject() { return const_cast<Object&>(std::as_const(*this).asObject()); }

const JsonValue::Array& JsonValue::asArray() const
{
    if (type_ != JsonType::Array) throw MismatchedType();
    return array_;
}

JsonValue::Array& JsonValue::asArray() { return const_cast<Array&>(std::as_const(*this).asArray()); }

const std::string& JsonValue::asString() const
{
    if (type_ != JsonType::String) throw MismatchedType();
    return string_;
}

double JsonValue::asNumber() const
{
    if (type_ != JsonType::Number) throw MismatchedType();
    return number_;
}

std::int64_t JsonValue::asInteger() const
{
    if (type_ != JsonType::Integer) throw MismatchedType();
    return integer_;
}

bool JsonValue::asBoolean() const
{
    if (type_ != JsonType::Boolean) throw MismatchedType();
    return boolean_;
}

std::int64_t JsonValue::asRoundedInteger() const
{
    // An Integer value throws here, because asNumber accepts only Number. Example: 2.5 gives 3,
    // -2.5 gives -3, and 1e19 saturates to the int64 maximum.
    const double rounded = roundNumber(asNumber(), RoundingMode::HalfAwayFromZero);
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // NaN compares false against both bounds, so it has to be caught before the range tests.
    if (std::isnan(rounded)) return 0;
    if (rounded >= limit) return std::numeric_limits<std::int64_t>::max();
    // -2^63 is representable and passes through, but +2^63 is not, hence >= above and < here.
    if (rounded < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

const JsonValue& JsonValue::operator[](std::string_view name) const
{
    const JsonValue* member = find(name);
    // A missing name gives a reference to the static null, never to a temporary; a non-object
    // still throws MismatchedType through find.
    return member != nullptr ? *member : null();
}

const JsonValue* JsonValue::find(std::string_view name) const
{
    const Object& object = asObject();
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &it->second;
}

const JsonValue& JsonValue::at(std::ptrdiff_t index) const
{
    const Array& array = asArray();
    // The sign is tested first because the index is then cast to size_t for the bound check.
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        throw std::out_of_range("Index into JsonValue array is out of bounds");
    return array[static_cast<std::size_t>(index)];
}

JsonValue& JsonValue::at(std::ptrdiff_t index) { return const_cast<JsonValue&>(std::as_const(*this).at(index)); }

// Setters build the new payload before releasing the old one, because the
// argument may have been copied out of this very value.
void JsonValue::setObject(Object object) { *this = JsonValue(std::move(object)); }
void JsonValue::setArray(Array array) { *this = JsonValue(std::move(array)); }
void JsonValue::setString(std::string text) { *this = JsonValue(std::move(text)); }
void JsonValue::setNumber(double number) noexcept { *this = JsonValue(number); }
void JsonValue::setInteger(std::int64_t integer) noexcept { *this = JsonValue(integer); }
void JsonValue::setBoolean(bool boolean) noexcept { *this = JsonValue(boolean); }
void JsonValue::setNull() noexcept { release(); }

void JsonValue::release() noexcept { releaseWithin(kRecursionBudget); }

// Frees children by plain recursion while the budget lasts, which is fast and
// covers every ordinary document; a subtree deeper than that goes the
// iterative way so that depth can never exhaust the call stack. Children go
// last first, the reverse of how the reader built them: the heap then keeps
// the space for the next tree rather than giving it back to the system and
// faulting it in again.
void JsonValue::releaseWithin(int budget) noexcept
{
    // Only objects, arrays and strings recurse, each with one less budget; scalars and nulls hold
    // nothing to free.
    const auto releaseChild = [budget](JsonValue& child) {
        if (child.ownsPayload()) child.releaseWithin(budget - 1);
    };
    switch (type_) {
    case JsonType::Object:
    case JsonType::Array:
        // Example: the root starts at 200, so a container 200 levels below it reaches 0 and passes
        // its subtree to releaseDeep.
        if (budget == 0) {
            releaseDeep();
            break;
        }
        if (type_ == JsonType::Object) {
            auto& members = object_.members_;
            for (auto it = members.rbegin(); it != members.rend(); ++it) releaseChild(it->second);
            // Each child has already been released and tagged null, so this destructor runs
            // ~JsonValue only on null nodes and does not recurse again.
            object_.~Object();
        } else {
            for (auto it = array_.rbegin(); it != array_.rend(); ++it) releaseChild(*it);
            array_.~Array();
        }
        break;
    case JsonType::String: string_.~basic_string(); break;
    default: break;
    }
    // Resetting the tag keeps a later destructor or assignment from freeing the payload a second
    // time.
    type_ = JsonType::Null;
    number_ = 0.0;
}

// Frees a deep tree without recursion: nested containers are moved out into a
// flat list, so every destructor that runs sees only shallow children.
void JsonValue::releaseDeep() noexcept
{
    std::vector<JsonValue> pending;
    const auto detach = [&pending](JsonValue& value) {
        value.visitChildren([&pending](JsonValue& child) {
            // Moving out leaves the child null, so destroying its parent container touches only
            // shallow nodes.
            if (isNonEmptyContainer(child)) pending.push_back(std::move(child));
        });
    };
    detach(*this);
    // Only objects and arrays arrive here, so the other branch is always the array.
    if (type_ == JsonType::Object) {
        object_.~Object();
    } else {
        array_.~Array();
    }
    type_ = JsonType::Null;
    while (!pending.empty()) {
        // The popped value has its nested containers detached, then its destructor at the end of
        // the loop body frees only shallow children.
        JsonValue value = std::move(pending.back());
        pending.pop_back();
        detach(value);
    }
}

// Copies without recursion; the target nodes exist before they are filled, and
// map nodes and sized vectors keep their addresses while the work list holds them.
void JsonValue::copyFrom(const JsonValue& other)
{
    struct Step {
        const JsonValue* from;
        JsonValue* to;
    };
    // Each step pairs a source node with a target that is still null.
    std::vector<Step> work{{&other, this}};
    while (!work.empty()) {
        const Step step = work.back();
        work.pop_back();
        const JsonValue& from = *step.from;
        JsonValue& to = *step.to;
        switch (from.type_) {
        case JsonType::Object: {
            // The payload is built before the tag is set; if an allocation throws, the target
            // stays null and the copy constructor's release sees a consistent tree.
            new (&to.object_) Object();
            to.type_ = JsonType::Object;
            auto& members = to.object_.members_;
            members.reserve(from.object_.size());
            for (const auto& member : from.object_.members_) members.emplace_back(member.first, JsonValue());
            // Pointers into members are taken only after every member is added, so no later
            // emplace can move a node the work list points to.
            for (std::size_t i = 0; i < members.size(); ++i)
                work.push_back({&from.object_.members_[i].second, &members[i].second});
            break;
        }
        case JsonType::Array: {
            // The sized array starts with null elements, which the steps pushed next fill in.
            new (&to.array_) Array(from.array_.size());
            to.type_ = JsonType::Array;
            for (std::size_t i = 0; i < from.array_.size(); ++i) work.push_back({&from.array_[i], &to.array_[i]});
            break;
        }
        case JsonType::String:
            new (&to.string_) std::string(from.string_);
            to.type_ = JsonType::String;
            break;
        // The target is null here, so assigning a fresh scalar frees nothing.
        case JsonType::Number: to = JsonValue(from.number_); break;
        case JsonType::Integer: to = JsonValue(from.integer_); break;
        case JsonType::Boolean: to = JsonValue(from.boolean_); break;
        case JsonType::Null: break;
        }
    }
}

// Compares the tag and the node's own payload, and for containers only the size, leaving children
// to operator==. Numbers use ==, so NaN never equals itself and 0.0 equals -0.0.
bool JsonValue::sameShallow(const JsonValue& other) const noexcept
{
    if (type_ != other.type_) return false;
    switch (type_) {
    case JsonType::Object: return object_.size() == other.object_.size();
    case JsonType::Array: return array_.size() == other.array_.size();
    case JsonType::String: return string_ == other.string_;
    case JsonType::Number: return number_ == other.number_;
    case JsonType::Integer: return integer_ == other.integer_;
    case JsonType::Boolean: return boolean_ == other.boolean_;
    case JsonType::Null: return true;
    }
    return false;
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    std::vector<std::pair<const JsonValue*, const JsonValue*>> work{{&a, &b}};
    while (!work.empty()) {
        const auto [left, right] = work.back();
        work.pop_back();
        if (!left->sameShallow(*right)) return false;
        if (left->isObject()) {
            // sameShallow has already matched the sizes, so r never runs past the end; members are
            // compared position by position in stored order.
            auto r = right->object_.begin();
            for (const auto& member : left->object_) {
                if (member.first != r->first) return false;
                work.emplace_back(&member.second, &r->second);
                ++r;
            }
        } else if (left->isArray()) {
            for (std::size_t i = 0; i < left->array_.size(); ++i)
                work.emplace_back(&left->array_[i], &right->array_[i]);
        }
    }
    // Every pair matched; any mismatch returned false earlier.
    return true;
}

}  // namespace jorvi::serialize
