/*
 * Compiles an expression text into a tree of Nodes and evaluates that tree against a
 * caller-supplied lookup for cell names. A hand-written lexer feeds a recursive-descent Parser
 * whose functions run from the lowest precedence (the conditional) to the highest (literals,
 * names, calls and parentheses). While parsing, each name that is not a keyword or function is
 * appended once to the Expression's name list. Parse errors throw ExpressionError, and both
 * nesting depth and tree height are capped so that neither parsing nor evaluation recurses without
 * bound.
 */
#include "toolkit/resources/Expression.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tk {

// One tree node: literal holds the value of a Literal, name the cell of a Name, and a, b, c the
// operands. A Cond keeps its condition in c, its then branch in a and its else branch in b; unary
// operators and length use only a.
struct Expression::Node {
    enum class Op {
        Literal,
        Name,
        Not,
        Negate,
        And,
        Or,
        Add,
        Sub,
        Mul,
        Div,
        Mod,
        Eq,
        Ne,
        Lt,
        Le,
        Gt,
        Ge,
        Cond,
        Length,
        StartsWith,
        EndsWith
    };
    Op op = Op::Literal;
    // A leaf has height 1, and make() sets each parent to one more than its tallest child.
    int height = 1;  // evaluation recurses this deep
    Value literal;
    std::string name;
    std::unique_ptr<Node> a, b, c;
};

namespace {

using Node = Expression::Node;
using Op = Node::Op;

// text keeps the source spelling of a number, the unescaped contents of a string, or the
// identifier or operator itself, and is what error messages quote; number is set only for Number
// tokens.
struct Token {
    enum Kind { End, Number, String, Ident, Punct } kind = End;
    std::string text;
    double number = 0;
};

class Parser {
public:
    // The constructor reads the first token at once, so a bad character at the very start throws
    // from here; names receives every cell name met while parsing.
    Parser(std::string_view text, std::vector<std::string>& names) : s_(text), names_(names) { next(); }

    std::unique_ptr<Node> parseAll()
    {
        auto n = conditional();
        // The whole text must be used: a token left after the top-level conditional, such as the
        // second '<' of "a < b < c", is reported as unexpected.
        if (tok_.kind != Token::End) fail("unexpected '" + tok_.text + "'");
        return n;
    }

private:
    [[noreturn]] void fail(const std::string& why) { throw ExpressionError(why); }

    // Reads one token into tok_ and moves pos_ past it; at the end of the text tok_ stays an End
    // token with empty text.
    void next()
    {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        tok_ = Token{};
        if (pos_ >= s_.size()) return;
        char ch = s_[pos_];
        // A number starts with a digit, or with a dot followed by a digit, so ".5" is a number
        // while a lone '.' falls through to the punctuation check and is refused.
        if (std::isdigit(static_cast<unsigned char>(ch)) ||
            (ch == '.' && pos_ + 1 < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_ + 1])))) {
            std::string num;
            // Digits and dots are gathered greedily and strtod must consume them all, so "1.2.3"
            // stops at the second dot and throws as a bad number.
            while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
                num += s_[pos_++];
            char* end = nullptr;
            tok_.number = std::strtod(num.c_str(), &end);
            if (*end) fail("bad number '" + num + "'");
            tok_.kind = Token::Number, tok_.text = num;
        } else if (ch == '"') {
            ++pos_;
            std::string str;
            while (true) {
                if (pos_ >= s_.size()) fail("string without closing quote");
                char c = s_[pos_++];
                if (c == '"') break;
                // A backslash makes the next character literal, so \" puts a quote into the text
                // and \n gives a plain n; no other escapes are translated.
                if (c == '\\' && pos_ < s_.size()) c = s_[pos_++];
                str += c;
            }
            tok_.kind = Token::String, tok_.text = str;
        } else if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '_') {
            std::string id;
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_'))
                id += s_[pos_++];
            tok_.kind = Token::Ident, tok_.text = id;
        } else {
            // Two-character operators are tried first so that "<=" becomes one token instead of
            // '<' followed by '='.
            static const char* two[] = {"==", "!=", "<=", ">="};
            for (auto t : two)
                if (s_.substr(pos_, 2) == t) {
                    tok_.kind = Token::Punct, tok_.text = t, pos_ += 2;
                    return;
                }
            // Any other character, including a lone '!' or '=', is refused here.
            if (std::string_view("+-*/%()<>?:,").find(ch) == std::string_view::npos)
                fail(std::string("unexpected character '") + ch + "'");
            tok_.kind = Token::Punct, tok_.text = std::string(1, ch), ++pos_;
        }
    }

    bool isPunct(std::string_view p) const { return tok_.kind == Token::Punct && tok_.text == p; }
    bool isWord(std::string_view w) const { return tok_.kind == Token::Ident && tok_.text == w; }

    // A long chain of operators ("a + b + c ...") nests as deeply as it is long; evaluating
    // and freeing it recurse that far, so its height is bounded like parentheses are.
    static constexpr int kMaxHeight = 256;

    // Builds a node from up to three operands and refuses it when its height passes kMaxHeight. In
    // a left-leaning chain each operator adds one: for "a + b + c" the leaves have height 1, a + b
    // has 2 and the whole has 3, so 255 operators in a row are accepted and the 256th throws.
    std::unique_ptr<Node> make(Op op, std::unique_ptr<Node> a, std::unique_ptr<Node> b = nullptr,
                               std::unique_ptr<Node> c = nullptr)
    {
        auto n = std::make_unique<Node>();
        for (auto* child : {&a, &b, &c})
            if (*child) n->height = std::max(n->height, (*child)->height + 1);
        if (n->height > kMaxHeight)
            fail("expression too long: more than " + std::to_string(kMaxHeight) + " operators deep");
        n->op = op, n->a = std::move(a), n->b = std::move(b), n->c = std::move(c);
        return n;
    }

    // Deep nesting is refused rather than allowed to exhaust the stack.
    struct Depth {
        // Counts active recursive parse levels through conditional, not, unary minus and function
        // calls, which also covers parentheses and arguments; the 101st level throws, and the
        // destructor lowers the count again as the stack unwinds.
        explicit Depth(Parser& p) : p(p)
        {
            if (++p.depth_ > 100) p.fail("expression nested too deeply");
        }
        ~Depth() { --p.depth_; }
        Parser& p;
    };

    // Right-associative: the condition is an or-expression and both branches recurse into
    // conditional, so "p ? x : q ? y : z" reads as p ? x : (q ? y : z).
    std::unique_ptr<Node> conditional()
    {
        Depth guard(*this);
        auto c = orExpr();
        if (!isPunct("?")) return c;
        next();
        auto a = conditional();
        if (!isPunct(":")) fail("expected ':' in a conditional");
        next();
        auto b = conditional();
        // Operand order is then, else, condition, which eval reads back as c ? a : b.
        return make(Op::Cond, std::move(a), std::move(b), std::move(c));
    }

    std::unique_ptr<Node> orExpr()
    {
        // 'or' and 'and' are words, chained to the left, and 'and' binds tighter, so "a or b and
        // c" is a or (b and c).
        auto l = andExpr();
        while (isWord("or")) next(), l = make(Op::Or, std::move(l), andExpr());
        return l;
    }

    std::unique_ptr<Node> andExpr()
    {
        auto l = notExpr();
        while (isWord("and")) next(), l = make(Op::And, std::move(l), notExpr());
        return l;
    }

    std::unique_ptr<Node> notExpr()
    {
        // 'not' sits below the comparisons, so "not a == b" means not (a == b); repeated 'not'
        // recurses without passing through conditional, hence its own Depth guard.
        if (isWord("not")) {
            Depth guard(*this);
            next();
            return make(Op::Not, notExpr());
        }
        return comparison();
    }

    std::unique_ptr<Node> comparison()
    {
        // At most one comparison is taken, so comparisons do not chain; a second operator is left
        // for the caller to reject.
        auto l = additive();
        static const std::pair<const char*, Op> ops[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<=", Op::Le},
                                                         {">=", Op::Ge}, {"<", Op::Lt},  {">", Op::Gt}};
        for (auto& [text, op] : ops)
            if (isPunct(text)) {
                next();
                return make(op, std::move(l), additive());
            }
        return l;
    }

    std::unique_ptr<Node> additive()
    {
        // + and - chain to the left, so "8 - 3 - 2" is (8 - 3) - 2 = 3.
        auto l = multiplicative();
        while (isPunct("+") || isPunct("-")) {
            Op op = isPunct("+") ? Op::Add : Op::Sub;
            next();
            l = make(op, std::move(l), multiplicative());
        }
        return l;
    }

    std::unique_ptr<Node> multiplicative()
    {
        auto l = unary();
        while (isPunct("*") || isPunct("/") || isPunct("%")) {
            Op op = isPunct("*") ? Op::Mul : isPunct("/") ? Op::Div : Op::Mod;
            next();
            l = make(op, std::move(l), unary());
        }
        return l;
    }

    std::unique_ptr<Node> unary()
    {
        // Unary minus binds tighter than *, so "-a * b" is (-a) * b; like 'not', a run of minus
        // signs needs its own Depth guard.
        if (isPunct("-")) {
            Depth guard(*this);
            next();
            return make(Op::Negate, unary());
        }
        return primary();
    }

    std::unique_ptr<Node> primary()
    {
        // Parses one operand and then consumes its last token (the literal, the name or the
        // closing parenthesis); a function call consumes its own tokens and returns early.
        auto n = std::make_unique<Node>();
        switch (tok_.kind) {
        // fail never returns, so this case does not fall through.
        case Token::End: fail("expression ends too soon");
        case Token::Number: n->literal = tok_.number; break;
        case Token::String: n->literal = tok_.text; break;
        case Token::Ident:
            // Here and, or or not means an operator without its operand, as in "or b".
            if (tok_.text == "true" || tok_.text == "false") n->literal = (tok_.text == "true");
            else if (tok_.text == "and" || tok_.text == "or" || tok_.text == "not")
                fail("'" + tok_.text + "' needs an operand");
            else if (auto call = function(tok_.text)) return call;
            else {
                n->op = Op::Name, n->name = tok_.text;
                // Each name is recorded once, in order of first appearance, so "x + x * y" lists x
                // and then y.
                if (std::find(names_.begin(), names_.end(), tok_.text) == names_.end()) names_.push_back(tok_.text);
            }
            break;
        case Token::Punct:
            if (tok_.text != "(") fail("unexpected '" + tok_.text + "'");
            next();
            // Parentheses add no node of their own, so they do not raise the tree's height.
            n = conditional();
            if (!isPunct(")")) fail("expected ')'");
            break;
        }
        next();
        return n;
    }

    // Text functions: length(t), startsWith(t, prefix), endsWith(t, suffix). A name followed
    // by '(' is a call; null when the name is not followed by one.
    std::unique_ptr<Node> function(std::string name)
    {
        // Looks one token ahead; when no '(' follows, pos_ and tok_ are put back exactly, since
        // pos_ already sat just past the name.
        size_t save = pos_;
        Token ident = tok_;
        next();
        if (!isPunct("(")) {
            pos_ = save, tok_ = ident;
            return nullptr;
        }
        // Op::Literal serves only as the marker for a name that is none of the three functions.
        Op op = name == "length"       ? Op::Length
                : name == "startsWith" ? Op::StartsWith
                : name == "endsWith"   ? Op::EndsWith
                                       : Op::Literal;
        if (op == Op::Literal) fail("unknown function '" + name + "' (length, startsWith, endsWith)");
        Depth guard(*this);
        next();
        auto a = conditional();
        std::unique_ptr<Node> b;
        // length takes one argument; the other two take the text and then the prefix or suffix.
        if (op != Op::Length) {
            if (!isPunct(",")) fail("'" + name + "' takes two arguments");
            next();
            b = conditional();
        }
        if (!isPunct(")")) fail("expected ')' after the arguments of '" + name + "'");
        next();
        return make(op, std::move(a), std::move(b));
    }

    std::string_view s_;
    size_t pos_ = 0;
    int depth_ = 0;
    Token tok_;
    std::vector<std::string>& names_;
};

bool isText(const Value& v) { return std::holds_alternative<std::string>(v); }

// If either value is text, both are compared as text, byte by byte, so the texts "10" and "9" give
// -1; otherwise both are converted to numbers.
int compare(const Value& a, const Value& b)
{
    if (isText(a) || isText(b)) {
        auto x = toText(a), y = toText(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    double x = toNumber(a), y = toNumber(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

// Recurses to a depth equal to the node's height. The first switch handles nodes with fewer than
// two operands and those that must not evaluate everything: and, or and the conditional evaluate
// only what they need, and and/or give a boolean rather than an operand's value.
Value eval(const Node& n, const Expression::Lookup& lookup)
{
    switch (n.op) {
    case Op::Literal: return n.literal;
    case Op::Name: return lookup(n.name);
    case Op::Not: return !truthy(eval(*n.a, lookup));
    case Op::Negate: return -toNumber(eval(*n.a, lookup));
    case Op::And: return truthy(eval(*n.a, lookup)) && truthy(eval(*n.b, lookup));
    case Op::Or: return truthy(eval(*n.a, lookup)) || truthy(eval(*n.b, lookup));
    case Op::Cond: return truthy(eval(*n.c, lookup)) ? eval(*n.a, lookup) : eval(*n.b, lookup);
    case Op::Length: {
        double characters = 0;
        // Counts UTF-8 characters by skipping continuation bytes of the form 10xxxxxx: "é" is the
        // bytes 0xC3 0xA9, and only 0xC3 counts, giving 1.
        for (char ch : toText(eval(*n.a, lookup))) characters += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
        return characters;
    }
    default: break;
    }
    // Every remaining operator is binary, so both operands exist and both are evaluated before the
    // operator is chosen.
    Value a = eval(*n.a, lookup), b = eval(*n.b, lookup);
    switch (n.op) {
    case Op::Add:
        // Text wins: if either side is text, + joins the two as text, and it adds numbers
        // otherwise.
        if (isText(a) || isText(b)) return toText(a) + toText(b);
        return toNumber(a) + toNumber(b);
    case Op::Sub: return toNumber(a) - toNumber(b);
    case Op::Mul: return toNumber(a) * toNumber(b);
    case Op::Div:
        // A zero divisor gives an empty value instead of an infinity or NaN.
        if (toNumber(b) == 0) return Value{};
        return toNumber(a) / toNumber(b);
    case Op::Mod:
        if (toNumber(b) == 0) return Value{};
        // fmod keeps the sign of the dividend and allows fractions: -7 % 3 is -1 and 5.5 % 2 is
        // 1.5.
        return std::fmod(toNumber(a), toNumber(b));
    case Op::Eq: return compare(a, b) == 0;
    case Op::Ne: return compare(a, b) != 0;
    case Op::Lt: return compare(a, b) < 0;
    case Op::Le: return compare(a, b) <= 0;
    case Op::Gt: return compare(a, b) > 0;
    case Op::Ge: return compare(a, b) >= 0;
    case Op::StartsWith: return toText(a).starts_with(toText(b));
    case Op::EndsWith: return toText(a).ends_with(toText(b));
    default: return Value{};
    }
}

}  // namespace

// These members are defined here, where Node is complete, because destroying or move-assigning a
// unique_ptr<Node> needs the full type.
Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// Names go straight into the new Expression's list. Empty text throws as ending too soon and every
// other error throws before the return, so a parsed Expression always has a root.
Expression Expression::parse(std::string_view text)
{
    Expression e;
    Parser p(text, e.names_);
    e.root_ = p.parseAll();
    return e;
}

Value Expression::evaluate(const Lookup& lookup) const
{
    // Only a default-constructed or moved-from Expression lacks a root, and it evaluates to an
    // empty value.
    if (!root_) return Value{};
    return eval(*root_, lookup);
}

}  // namespace tk
