// The small expression language of property sheets: literals, cell names, arithmetic,
// comparisons, and, or, not, and the conditional "c ? a : b".
#pragma once

#include "toolkit/Export.h"
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Value.h"

namespace tk {

struct TK_API ExpressionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TK_API Expression {
public:
    struct Node;
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    // Throws ExpressionError with the reason.
    static Expression parse(std::string_view text);

    using Lookup = std::function<Value(const std::string& name)>;
    // Division by zero gives no value (which reads as false); other errors come from the lookup.
    Value evaluate(const Lookup& lookup) const;
    // Cell names the expression refers to.
    const std::vector<std::string>& names() const { return names_; }
    bool empty() const { return !root_; }

private:
    std::unique_ptr<Node> root_;
    std::vector<std::string> names_;
};

}  // namespace tk
