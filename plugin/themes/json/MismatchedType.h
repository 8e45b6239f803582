#pragma once

#include "themes/json/Exception.h"

namespace jorvi::serialize {

// Thrown by the typed accessors of JsonValue when the value holds another type.
class MismatchedType : public jorvi::Exception {
public:
    const char* what() const noexcept override
    {
        return "Require failure: The invoked JsonValue method assumes a value type does not match "
               "the object's actual type";
    }
};

}  // namespace jorvi::serialize
