/*
 * Reads a sheet file line by line into named cells and forces, then checks the sheet as a whole:
 * every referenced name exists, only input cells are forced, and derived cells form no cycle. At
 * run time, get reads an input from its forced value if one holds and from its own value
 * otherwise. It computes derived and invariant cells on demand through evalCell. set changes an
 * input's own value; update recomputes forced_ until it stops changing and then calls each
 * watcher.
 */
#include "toolkit/resources/Sheet.h"

#include <cctype>
#include <set>
#include <sstream>

#include "toolkit/resources/ResourceError.h"

namespace tk {

namespace {

// A name is a letter or underscore followed by letters, digits or underscores; "_a1" passes, while
// "1a" and "" do not.
bool isName(std::string_view s)
{
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Cuts a trailing '#' comment that is not inside a string.
std::string_view stripComment(std::string_view s)
{
    bool inString = false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Inside a string, a backslash skips the next character, so an escaped quote does not end
        // the string.
        if (s[i] == '\\' && inString) ++i;
        else if (s[i] == '"') inString = !inString;
        else if (s[i] == '#' && !inString) return s.substr(0, i);
    }
    return s;
}

// These words are refused as cell names.
bool isKeyword(std::string_view w) { return w == "and" || w == "or" || w == "not" || w == "true" || w == "false"; }

}  // namespace

SheetPtr Sheet::load(const std::string& path) { return parse(readResourceFile(path), path); }

SheetPtr Sheet::parse(std::string_view text, const std::string& file)
{
    SheetPtr sheet(new Sheet);
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    std::map<std::string, int> forceLines;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Example: "  cell width = 10  # px" becomes "cell width = 10", giving the keyword "cell"
        // and the rest "width = 10".
        auto line = trim(stripComment(raw));
        if (line.empty()) continue;
        auto sp = line.find_first_of(" \t");
        auto keyword = line.substr(0, sp);
        auto rest = sp == std::string_view::npos ? std::string_view() : trim(line.substr(sp));
        auto fail = [&](const std::string& why) { throw ResourceError(file, lineNo, why); };
        // Until the name is set, the first non-blank line must be the sheet header.
        if (sheet->name_.empty()) {
            if (keyword != "sheet") fail("a sheet file starts with 'sheet NAME'");
            if (!isName(rest)) fail("sheet name '" + std::string(rest) + "' is not a name");
            sheet->name_ = rest;
            continue;
        }
        if (keyword == "sheet") fail("only one sheet per file");
        auto eq = rest.find('=');
        if (eq == std::string_view::npos) fail("expected '" + std::string(keyword) + " NAME = EXPRESSION'");
        std::string cellName(trim(rest.substr(0, eq)));
        auto exprText = trim(rest.substr(eq + 1));
        if (!isName(cellName) || isKeyword(cellName)) fail("'" + cellName + "' is not a cell name");
        // Turns expression errors into ResourceErrors at the current line; fail always throws.
        auto parseExpr = [&](std::string_view t) {
            if (trim(t).empty()) fail("missing expression");
            try {
                return Expression::parse(t);
            } catch (const ExpressionError& e) {
                fail(e.what());
            }
            return Expression();
        };
        if (keyword == "force") {
            auto when = exprText.find(" when ");
            if (when == std::string_view::npos) fail("expected 'force NAME = EXPRESSION when CONDITION'");
            // Splits at the first " when ". For example, "5 when big" gives the value "5" and the
            // condition "big", since 6 is the length of " when ".
            Force f{cellName, parseExpr(exprText.substr(0, when)), parseExpr(exprText.substr(when + 6))};
            // Kept so the whole-sheet checks after the loop can report this force's line.
            forceLines[cellName] = lineNo;
            sheet->forces_.push_back(std::move(f));
            continue;
        }
        Cell cell;
        cell.line = lineNo;
        if (keyword == "cell") cell.kind = CellKind::Input;
        else if (keyword == "derived") cell.kind = CellKind::Derived;
        else if (keyword == "invariant") cell.kind = CellKind::Invariant;
        else fail("unknown statement '" + std::string(keyword) + "' (cell, derived, invariant, force)");
        // Forces are stored apart from cells_, so a cell may be both defined and forced; only a
        // second definition fails.
        if (sheet->cells_.count(cellName)) fail("cell '" + cellName + "' is defined twice");
        cell.expr = parseExpr(exprText);
        if (cell.kind == CellKind::Input) {
            // An input's default may name no cells, so it is evaluated once here, with a lookup
            // that returns an empty Value.
            if (!cell.expr.names().empty())
                fail("the default of '" + cellName + "' refers to cell '" + cell.expr.names().front() + "'");
            cell.value = cell.expr.evaluate([](const std::string&) { return Value{}; });
        }
        sheet->cells_.emplace(cellName, std::move(cell));
        // order_ keeps the file's order, which cellNames, the cycle walk and failedInvariants
        // follow.
        sheet->order_.push_back(cellName);
    }
    // A file that is blank or holds only comments fails here, at its last line number.
    if (sheet->name_.empty()) throw ResourceError(file, lineNo, "empty sheet: expected 'sheet NAME'");

    // Every name must exist, forced cells must be inputs, and derived cells may not depend on themselves.
    for (auto& [name, cell] : sheet->cells_)
        for (auto& ref : cell.expr.names())
            if (!sheet->cells_.count(ref)) throw ResourceError(file, cell.line, "unknown cell '" + ref + "'");
    for (auto& f : sheet->forces_) {
        int at = forceLines[f.cell];
        auto it = sheet->cells_.find(f.cell);
        if (it == sheet->cells_.end() || it->second.kind != CellKind::Input)
            throw ResourceError(file, at, "only input cells can be forced ('" + f.cell + "')");
        for (auto* e : {&f.value, &f.when})
            for (auto& ref : e->names())
                if (!sheet->cells_.count(ref)) throw ResourceError(file, at, "unknown cell '" + ref + "'");
    }
    // Depth-first walk. State 1 means the cell is on the current path, so reaching it again is a
    // cycle. An input cell ends the walk down that branch.
    std::map<std::string, int> state;  // 1 visiting, 2 done
    std::function<void(const std::string&, int)> visit = [&](const std::string& n, int line) {
        auto& cell = sheet->cells_.at(n);
        if (cell.kind == CellKind::Input || state[n] == 2) return;
        // The error is reported at the line of the cell whose expression led back to n.
        if (state[n] == 1) throw ResourceError(file, line, "cell '" + n + "' depends on itself");
        state[n] = 1;
        for (auto& ref : cell.expr.names()) visit(ref, cell.line);
        state[n] = 2;
    };
    // Cells already marked done return at once, so each derived cell's references are walked only
    // once.
    for (auto& n : sheet->order_) visit(n, sheet->cells_.at(n).line);
    return sheet;
}

std::vector<std::string> Sheet::cellNames() const { return order_; }

bool Sheet::has(std::string_view cell) const { return cells_.count(cell) != 0; }

Sheet::CellKind Sheet::kindOf(std::string_view cell) const
{
    auto it = cells_.find(cell);
    if (it == cells_.end()) throw SheetError("sheet '" + name_ + "' has no cell '" + std::string(cell) + "'");
    return it->second.kind;
}

Value Sheet::evalCell(const std::string& name, int depth) const
{
    auto it = cells_.find(name);
    if (it == cells_.end()) throw SheetError("sheet '" + name_ + "' has no cell '" + name + "'");
    // An input is never computed; it shows its forced value while a force holds and its own value
    // otherwise.
    if (it->second.kind == CellKind::Input) {
        auto f = forced_.find(name);
        return f == forced_.end() ? it->second.value : f->second;
    }
    // Cycles are refused at load, so depth only bounds very long chains.
    if (depth > 200) throw SheetError("sheet '" + name_ + "': derived cells nest too deeply");
    // Each referenced cell is evaluated afresh on every read; nothing is cached between reads.
    return it->second.expr.evaluate([&](const std::string& ref) { return evalCell(ref, depth + 1); });
}

Value Sheet::get(std::string_view cell) const { return evalCell(std::string(cell), 0); }

void Sheet::set(std::string_view cell, Value v)
{
    auto it = cells_.find(cell);
    if (it == cells_.end()) throw SheetError("sheet '" + name_ + "' has no cell '" + std::string(cell) + "'");
    if (it->second.kind != CellKind::Input)
        throw SheetError("cell '" + std::string(cell) + "' is computed and cannot be set");
    // A forced cell can still be set; only its own value changes, and get keeps showing the forced
    // value.
    it->second.value = std::move(v);
}

Value Sheet::ownValue(std::string_view cell) const
{
    if (kindOf(cell) != CellKind::Input)
        throw SheetError("cell '" + std::string(cell) + "' is computed and has no value of its own");
    return cells_.find(cell)->second.value;
}

void Sheet::update()
{
    // Goes through evalCell, so the conditions and values of a round see the forced_ of the
    // previous round.
    auto lookup = [&](const std::string& ref) { return evalCell(ref, 0); };
    // Both maps are sorted by key, so walking them side by side compares keys, value type indexes
    // and sameValue pair by pair.
    auto same = [](const std::map<std::string, Value, std::less<>>& a,
                   const std::map<std::string, Value, std::less<>>& b) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia->first != ib->first || ia->second.index() != ib->second.index() ||
                !sameValue(ia->second, ib->second))
                return false;
        return true;
    };
    // Forces may depend on forced cells: apply them until nothing changes. A sheet whose
    // forces settle does so within one round per force.
    for (size_t round = 0;; ++round) {
        std::map<std::string, Value, std::less<>> next;
        for (auto& f : forces_)
            if (truthy(f.when.evaluate(lookup))) next[f.cell] = f.value.evaluate(lookup);
        if (same(next, forced_)) break;
        forced_ = std::move(next);
        // The throw happens once a changed map has been stored in round forces_.size() + 5
        // (counting from 0); with two forces, that is round 7.
        if (round > forces_.size() + 4) throw SheetError("sheet '" + name_ + "': forced values do not settle");
    }
    ++updates_;
    // Watchers are called from a copy, so a watcher may call watch or unwatch without disturbing
    // this loop.
    auto watchers = watchers_;
    for (auto& [token, fn] : watchers) fn(*this);
}

std::vector<std::string> Sheet::failedInvariants() const
{
    std::vector<std::string> out;
    for (auto& n : order_)
        if (cells_.at(n).kind == CellKind::Invariant && !truthy(get(n))) out.push_back(n);
    return out;
}

int Sheet::watch(WatchFn fn)
{
    // Tokens start at 1 and rise with each call; unwatch with an unknown token erases nothing.
    watchers_.emplace(nextToken_, std::move(fn));
    return nextToken_++;
}

void Sheet::unwatch(int token) { watchers_.erase(token); }

}  // namespace tk
