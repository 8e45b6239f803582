#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jorvi::serialize {

class JsonValue;

// The members of a JSON object, kept sorted by name in one block so that an
// object costs one allocation however many members it has. Names are unique;
// where a name is given twice, the later value wins. Members are iterated in
// name order and read-only; values change through operator[], find and
// insert_or_assign, which keep the order intact.
class JsonObject {
public:
    using value_type = std::pair<std::string, JsonValue>;
    using const_iterator = std::vector<value_type>::const_iterator;

    JsonObject();
    JsonObject(std::initializer_list<value_type> members);
    JsonObject(const JsonObject& other);
    // Inline so that moving and dropping nodes in bulk costs no calls.
    JsonObject(JsonObject&& other) noexcept = default;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept = default;
    ~JsonObject() = default;

    // Takes members in any order.
    explicit JsonObject(std::vector<value_type> members);

    std::size_t size() const noexcept;
    bool empty() const noexcept;
    const_iterator begin() const noexcept;
    const_iterator end() const noexcept;

    const_iterator find(std::string_view name) const;
    JsonValue* findValue(std::string_view name);
    bool contains(std::string_view name) const;

    // The member's value, added as null when absent.
    JsonValue& operator[](std::string_view name);
    JsonValue& insert_or_assign(std::string_view name, JsonValue value);
    bool erase(std::string_view name);

private:
    friend class JsonValue;
    friend class JsonTreeBuilder;  // hands over members already in order

    std::vector<value_type>::iterator lowerBound(std::string_view name);
    void normalise();

    std::vector<value_type> members_;
};

}  // namespace jorvi::serialize
