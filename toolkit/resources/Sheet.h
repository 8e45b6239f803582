// Property sheets: named input cells with defaults, derived cells and invariants given by
// expressions, and forced values. Loaded from ".zod" files (see docs/resources.md).
#pragma once

#include "toolkit/Export.h"
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include "toolkit/resources/Expression.h"

namespace tk {

struct TK_API SheetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TK_API Sheet : public boost::intrusive_ref_counter<Sheet, boost::thread_unsafe_counter> {
public:
    enum class CellKind { Input, Derived, Invariant };

    // Throws ResourceError naming the file and line.
    static boost::intrusive_ptr<Sheet> parse(std::string_view text, const std::string& fileName);
    static boost::intrusive_ptr<Sheet> load(const std::string& path);

    const std::string& name() const { return name_; }
    std::vector<std::string> cellNames() const;
    bool has(std::string_view cell) const;
    CellKind kindOf(std::string_view cell) const;

    // Derived cells and invariants are computed when read. Throws SheetError for an unknown cell.
    Value get(std::string_view cell) const;
    // Input cells only; the change shows after update(). A forced cell keeps the value set
    // underneath its force and shows it again once the force lifts.
    void set(std::string_view cell, Value v);
    // Recomputes the forced values until they settle, then tells every watcher; counted.
    // Throws SheetError when forces keep changing each other.
    void update();
    bool isForced(std::string_view cell) const { return forced_.count(cell) != 0; }
    // The value under a force (the input's own value); throws SheetError for a computed cell.
    Value ownValue(std::string_view cell) const;
    int updateCount() const { return updates_; }

    std::vector<std::string> failedInvariants() const;

    using WatchFn = std::function<void(Sheet&)>;
    int watch(WatchFn fn);
    void unwatch(int token);

private:
    struct Cell {
        CellKind kind = CellKind::Input;
        Value value;
        Expression expr;
        int line = 0;
    };
    struct Force {
        std::string cell;
        Expression value, when;
    };
    Value evalCell(const std::string& name, int depth) const;

    std::string name_;
    std::map<std::string, Cell, std::less<>> cells_;
    std::vector<std::string> order_;
    std::vector<Force> forces_;
    std::map<std::string, Value, std::less<>> forced_;
    std::map<int, WatchFn> watchers_;
    int nextToken_ = 1;
    int updates_ = 0;
};
using SheetPtr = boost::intrusive_ptr<Sheet>;

}  // namespace tk
