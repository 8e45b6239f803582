// Free names over the reference host's unique-name service: lengths count UTF-16 units and
// a shortened name never ends inside a character.
#include "SwatchFixture.h"

#include "base/Error.h"
#include "swatches/SwatchNames.h"
#include "swatches/UniqueNames.h"

#include <set>

using namespace lumarch::testing;
using namespace swatches;

namespace {

std::string Repeat(const char* text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

constexpr char kTwo[] = "\u00e9", kThree[] = "\u20ac", kFour[] = "\U0001F600";

class UniqueNames : public SwatchTest {};

TEST_F(UniqueNames, FreeNamesFitTheLimitInWholeCharacters)
{
    struct Case {
        std::string name;
        std::set<std::string> taken;
        std::string expected;
    } cases[] = {
        {"Blue", {}, "Blue"},
        {"Blue", {"Blue"}, "Blue 2"},
        {"Blue", {"Blue", "Blue 2"}, "Blue 3"},
        {"", {""}, ""},
        // Over the limit but free: the caller's own rule refuses it.
        {Repeat(kTwo, 32), {}, Repeat(kTwo, 32)},
        // Room for the number without shortening.
        {Repeat(kTwo, 29), {Repeat(kTwo, 29)}, Repeat(kTwo, 29) + " 2"},
        // At the limit in 2-, 3- and 4-byte characters: two units make room for " 2".
        {Repeat(kTwo, 31), {Repeat(kTwo, 31)}, Repeat(kTwo, 29) + " 2"},
        {Repeat(kThree, 31), {Repeat(kThree, 31)}, Repeat(kThree, 29) + " 2"},
        {"x" + Repeat(kFour, 15), {"x" + Repeat(kFour, 15)}, "x" + Repeat(kFour, 14) + " 2"},
        // A pair of units is never split: one unit stays unused.
        {Repeat(kFour, 15) + "x", {Repeat(kFour, 15) + "x"}, Repeat(kFour, 14) + " 2"},
        // Over the limit and taken.
        {Repeat(kFour, 16), {Repeat(kFour, 16)}, Repeat(kFour, 14) + " 2"},
        {Repeat(kThree, 40), {Repeat(kThree, 40), Repeat(kThree, 29) + " 2"}, Repeat(kThree, 29) + " 3"},
    };
    for (const auto& c : cases) {
        const std::string made =
            FreeName(c.name, kMaxSwatchNameLength, [&](const std::string& n) { return c.taken.count(n) > 0; });
        EXPECT_EQ(made, c.expected) << c.name;
    }
}

TEST_F(UniqueNames, AGeneratedNumberIsReplacedAndNoFreeNameIsAnError)
{
    int32_t number = 5;
    EXPECT_EQ(NumberedName("New Color Swatch 4", kMaxSwatchNameLength, true, number,
                           [](const std::string&) { return false; }),
              "New Color Swatch 5");
    EXPECT_EQ(number, 5);
    try {
        FreeName("Blue", kMaxSwatchNameLength, [](const std::string&) { return true; });
        ADD_FAILURE() << "every name taken";
    } catch (const lm::Error& e) {
        EXPECT_EQ(e.code(), kLMNameTakenErr);
    }
}

}  // namespace
