#pragma once

#include "themes/json/JsonObject.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace jorvi::serialize {

// The values are the tags stored with each node; they are part of the contract.
enum class JsonType : int {
    Object = 0,
    Array = 1,
    String = 2,
    Number = 3,
    Integer = 4,
    Boolean = 5,
    Null = 6,
};

// One node of a JSON tree: a type tag and the payload for that type. Strings,
// arrays and objects live in the node itself, which saves an allocation per
// node. Destroying, copying and comparing never recurse without bound, so
// trees of any depth are safe to drop or duplicate.
class JsonValue {
public:
    using Object = JsonObject;
    using Array = std::vector<JsonValue>;

    JsonValue() noexcept : number_(0.0) {}
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept : type_(other.type_), number_(0.0)
    {
        switch (type_) {
        case JsonType::Number: number_ = other.number_; break;
        case JsonType::Integer: integer_ = other.integer_; break;
        case JsonType::Boolean: boolean_ = other.boolean_; break;
        case JsonType::Null: break;
        // The emptied source payload is dropped here, in line: trees are built
        // and taken apart by moving nodes in bulk.
        case JsonType::Object:
            new (&object_) Object(std::move(other.object_));
            other.object_.~Object();
            break;
        case JsonType::Array:
            new (&array_) Array(std::move(other.array_));
            other.array_.~Array();
            break;
        case JsonType::String:
            new (&string_) std::string(std::move(other.string_));
            other.string_.~basic_string();
            break;
        }
        other.type_ = JsonType::Null;
        other.number_ = 0.0;
    }
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue()
    {
        if (ownsPayload()) release();
    }

    explicit JsonValue(Object object);
    explicit JsonValue(Array array);
    explicit JsonValue(std::string text);
    explicit JsonValue(const char* text) : JsonValue(std::string(text)) {}
    explicit JsonValue(double number) noexcept : type_(JsonType::Number), number_(number) {}
    explicit JsonValue(std::int64_t integer) noexcept : type_(JsonType::Integer), integer_(integer) {}
    explicit JsonValue(bool boolean) noexcept : type_(JsonType::Boolean), boolean_(boolean) {}

    // Shared immutable values for functions that return by reference.
    static const JsonValue& null() noexcept;
    static const JsonValue& trueValue() noexcept;

    JsonType type() const noexcept { return type_; }
    bool isObject() const noexcept { return type_ == JsonType::Object; }
    bool isArray() const noexcept { return type_ == JsonType::Array; }
    bool isString() const noexcept { return type_ == JsonType::String; }
    bool isNumber() const noexcept { return type_ == JsonType::Number; }
    bool isInteger() const noexcept { return type_ == JsonType::Integer; }
    bool isBoolean() const noexcept { return type_ == JsonType::Boolean; }
    bool isNull() const noexcept { return type_ == JsonType::Null; }

    // Typed accessors throw MismatchedType unless the value has that type.
    const Object& asObject() const;
    Object& asObject();
    const Array& asArray() const;
    Array& asArray();
    const std::string& asString() const;
    double asNumber() const;
    std::int64_t asInteger() const;
    bool asBoolean() const;

    // The number rounded half away from zero. Values beyond the 64-bit range
    // saturate to its ends; NaN gives 0.
    std::int64_t asRoundedInteger() const;

    // Member by name; a missing member gives the shared null value.
    const JsonValue& operator[](std::string_view name) const;
    // Member by name, or nullptr when absent.
    const JsonValue* find(std::string_view name) const;

    // Element by index; throws std::out_of_range for an index outside the array.
    const JsonValue& at(std::ptrdiff_t index) const;
    JsonValue& at(std::ptrdiff_t index);

    void setObject(Object object);
    void setArray(Array array);
    void setString(std::string text);
    void setNumber(double number) noexcept;
    void setInteger(std::int64_t integer) noexcept;
    void setBoolean(bool boolean) noexcept;
    void setNull() noexcept;

    // Deep comparison; a number and an integer of the same value differ.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    static constexpr int kRecursionBudget = 200;

    // Objects, arrays and strings are the tags whose payload holds memory.
    bool ownsPayload() const noexcept { return type_ <= JsonType::String; }

    // The reader's strings go straight into a null node, without a temporary.
    friend class JsonTreeBuilder;
    void becomeString(const char* text, std::size_t length)
    {
        new (&string_) std::string(text, length);
        type_ = JsonType::String;
    }

    void release() noexcept;
    void releaseWithin(int budget) noexcept;
    void copyFrom(const JsonValue& other);
    template <typename Visit>
    void visitChildren(Visit visit);
    void releaseDeep() noexcept;
    bool sameShallow(const JsonValue& other) const noexcept;

    JsonType type_ = JsonType::Null;
    union {
        double number_;
        std::int64_t integer_;
        bool boolean_;
        Object object_;
        Array array_;
        std::string string_;
    };
};

}  // namespace jorvi::serialize
