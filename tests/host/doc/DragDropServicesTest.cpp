// The host's drag-and-drop service: flavour names, data sent on request or through the
// clipboard, and drops that paint the art under a point.
#include "DocFixture.h"
#include "app/DocumentVerbs.h"
#include "app/Script.h"
#include "doc/DragDrop.h"
#include "doc/Workspace.h"
#include "lmsdk/LMDragDropSuite.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPluginGroupSuite.h"

#include <cstring>
#include <sstream>

using namespace lumarch;
using namespace lumarch::testing;

namespace {

// Fixture for the drag-and-drop tests: a host with the document services, a script engine with the
// kernel and document verbs, and an RGB document named "Poster" made through doc.new. dd is the
// drag-and-drop suite from that host, and m is the workspace model that the tests read dropped
// paint from.
class DragDropServices : public ::testing::Test {
protected:
    DragDropServices()
    {
        app::addKernelVerbs(engine);
        app::addDocumentVerbs(engine);
        run(R"(doc.new {"model": "rgb", "name": "Poster"})");
    }
    // Runs one script line against the shared context and returns what the verb printed. The tests
    // here use it for the verb's effect on the model and ignore the text.
    std::string run(const std::string& line)
    {
        std::ostringstream out;
        engine.runLine(line, ctx, out);
        return out.str();
    }
    // Builds the raw bytes of a swatch record, the form a drop of kLMSwatchDragType carries. The
    // record is value-initialised, so unused bytes are zero, and r.name must have room for
    // "Dropped" and its terminator. The string takes the struct's exact size, embedded zeros
    // included.
    static std::string Record(const LMColor& color)
    {
        LMDragSwatchRecord r{};
        r.color = color;
        std::strcpy(r.name, "Dropped");
        return {reinterpret_cast<const char*>(&r), sizeof r};
    }

    host::Host host;
    // The comma expression registers the document services while members are being built. ctx, s
    // and dd are declared after it, so they are initialised after it and find the suites already
    // present.
    bool registered = (host::registerDocumentServices(host), true);
    app::ScriptContext ctx{host};
    app::ScriptEngine engine;
    Suites s{host};
    const LMDragDropSuite* dd = acquire<LMDragDropSuite>(host, kLMDragDropSuite, kLMDragDropSuiteVersion);
    doc::Model& m = doc::workspace().model;
};

// Each flavour code must map to its name, and the name must map back to the same code. An unknown
// code succeeds with an empty name. An unknown name, here one whose version part differs, is
// refused.
TEST_F(DragDropServices, FlavourNamesMapBothWaysAndRefuseStrangers)
{
    const std::pair<uint32_t, const char*> table[] = {
        {kLMSwatchDragType, "Corvane Lumarch Swatch 21.0"},
        {kLMColorDragType, "Corvane Lumarch Color 21.0"},
        {kLMGradientDragType, "Corvane Lumarch Gradient 21.0"},
        {kLMPatternDragType, "Corvane Lumarch Pattern 21.0"},
        {kLMNoneSwatchDragType, "Corvane Lumarch None Swatch 21.0"},
        {kLMSwatchSetDragType, "Corvane Lumarch Swatch Set 21.0"},
        {kLMColorGroupDragType, "Corvane Lumarch Color Folder 21.0"},
        {kLMColorGroupSetDragType, "Corvane Lumarch Color Folder Set 21.0"},
        {kLMBrushDragType, "Corvane Lumarch Brush 21.0"},
        {kLMArtDragType, "Corvane Lumarch 21.0"},
    };
    for (auto& [code, flavour] : table) {
        char name[64] = {};
        // The longest name in the table is 37 characters, so the 64-byte buffer holds any of them
        // with its terminator.
        ASSERT_EQ(dd->GetFlavourName(code, name, sizeof name), 0);
        EXPECT_STREQ(name, flavour);
        uint32_t back = 0;
        ASSERT_EQ(dd->GetFlavourType(flavour, &back), 0);
        EXPECT_EQ(back, code) << flavour;
    }
    // The buffer starts as "x" so the check below shows that GetFlavourName overwrites it rather
    // than leaving it untouched.
    char name[64] = "x";
    EXPECT_EQ(dd->GetFlavourName(uint32_t(lmFourCC("Xxxx")), name, sizeof name), 0);
    EXPECT_STREQ(name, "") << "a code not in the table has the empty name";
    uint32_t type = 0;
    EXPECT_EQ(dd->GetFlavourType("Corvane Lumarch Swatch 20.0", &type), kLMBadParameterErr);
}

// A data producer that counts its calls through the refcon pointer. It supplies the four bytes
// "made" for the swatch type and fails with kLMCantHappenErr for any other type, which lets the
// test tell a made type from a failed one.
struct Producer {
    const LMDragDropSuite* dd;
    int calls = 0;
    static LMErr Make(void* refcon, LMSendDataRef data, uint32_t type)
    {
        auto* self = static_cast<Producer*>(refcon);
        ++self->calls;
        if (type != kLMSwatchDragType) return kLMCantHappenErr;
        return self->dd->SetData(data, type, "made", 4);
    }
};

// Two types are promised without data. The producer runs only when a receiver asks for a type, and
// its result is kept, so a second read does not call it again. A type whose producer fails, or
// that was never promised, reads as kLMBadParameterErr.
TEST_F(DragDropServices, PromisedDataIsMadeOnceWhenATargetAsks)
{
    tk::DragData data;
    LMSendDataRef send = nullptr;
    // The send side here and the received side below both wrap the same tk::DragData, so promises
    // made on one are visible on the other without a real drag.
    ASSERT_EQ(dd->NewSendData(&data, &send), 0);
    Producer producer{dd};
    ASSERT_EQ(dd->SetProducer(send, &Producer::Make, &producer), 0);
    ASSERT_EQ(dd->AddPromisedType(send, kLMSwatchDragType), 0);
    ASSERT_EQ(dd->AddPromisedType(send, kLMColorDragType), 0);
    // Only known flavour codes can be promised.
    EXPECT_EQ(dd->AddPromisedType(send, uint32_t(lmFourCC("Xxxx"))), kLMBadParameterErr);
    EXPECT_EQ(producer.calls, 0) << "nothing is made before a target asks";

    LMReceivedDataRef received = nullptr;
    ASSERT_EQ(dd->GetReceivedData(&data, &received), 0);
    LMBool has = 0;
    // HasType answers from the promise alone: the count is 1 at the check below, so asking about
    // the colour type did not run the producer.
    ASSERT_EQ(dd->HasType(received, kLMColorDragType, &has), 0);
    EXPECT_TRUE(has);
    char bytes[8] = {};
    size_t length = 0;
    ASSERT_EQ(dd->GetData(received, kLMSwatchDragType, bytes, sizeof bytes, &length), 0);
    EXPECT_EQ(std::string(bytes, length), "made");
    // This read must come from the kept data; if the producer ran again, the count check below
    // would see 2.
    ASSERT_EQ(dd->GetData(received, kLMSwatchDragType, bytes, sizeof bytes, &length), 0);
    EXPECT_EQ(producer.calls, 1) << "made once";
    // Here the producer does run for the colour type and returns kLMCantHappenErr; the caller sees
    // kLMBadParameterErr and no data.
    EXPECT_EQ(dd->GetData(received, kLMColorDragType, bytes, sizeof bytes, &length), kLMBadParameterErr)
        << "a producer that fails gives no data";
    EXPECT_EQ(dd->GetData(received, kLMPatternDragType, bytes, sizeof bytes, &length), kLMBadParameterErr);
}

// Two white 10 x 10 rectangles sit at x 0 to 10 and x 20 to 30. A red swatch record goes onto the
// clipboard and is dropped at (25, 5), which lies only inside the second rectangle.
TEST_F(DragDropServices, TheClipboardDropsOnTheArtUnderThePoint)
{
    run(R"(art.add {"kind": "rect", "bounds": [0, 0, 10, 10], "fill": {"rgb": [1, 1, 1]}})");
    run(R"(art.add {"kind": "rect", "bounds": [20, 0, 30, 10], "fill": {"rgb": [1, 1, 1]}})");
    LMSendDataRef send = nullptr;
    // The record set on the clipboard's send side is what ClipboardReceivedData then reads back,
    // so the clipboard stands in for a drag.
    ASSERT_EQ(dd->ClipboardSendData(&send), 0);
    LMColor red{};
    red.kind = kLMThreeColor;
    red.c.rgb = {1, 0, 0};
    std::string bytes = Record(red);
    ASSERT_EQ(dd->SetData(send, kLMSwatchDragType, bytes.data(), bytes.size()), 0);
    LMReceivedDataRef clip = nullptr;
    ASSERT_EQ(dd->ClipboardReceivedData(&clip), 0);

    // effect starts at -1 so that each check below shows the drop actually wrote it.
    int32_t effect = -1;
    ASSERT_EQ(dd->DropIntoDocument(clip, kLMSwatchDragType, nullptr, 25, 5, &effect), 0);
    EXPECT_EQ(effect, kLMDropEffectCopy);
    auto& s0 = m.front()->s;
    auto art = s0.allArt();
    // The layer comes first in allArt, then the rectangles in the order they were added, so art[1]
    // is the left rectangle and art[2] the right one.
    ASSERT_EQ(art.size(), 3u) << "the layer and two rectangles";
    const auto* first = s0.find<doc::Art>(art[1]);
    const auto* second = s0.find<doc::Art>(art[2]);
    // fill.v holds the RGB components. Red is 1, 0, 0, while the untouched white rectangle keeps 1
    // in v[1].
    EXPECT_EQ(second->style.fill.v[0], 1);
    EXPECT_EQ(second->style.fill.v[1], 0) << "the one under the point is red";
    EXPECT_EQ(first->style.fill.v[1], 1) << "the other stays white";

    // Nothing under the point, or a type the clipboard does not hold: nothing painted.
    ASSERT_EQ(dd->DropIntoDocument(clip, kLMSwatchDragType, nullptr, 50, 50, &effect), 0);
    // A drop that hits nothing still returns success; the miss shows only as kLMDropEffectNone.
    EXPECT_EQ(effect, kLMDropEffectNone);
    // A type the clipboard does not hold is an error, not just an empty effect.
    EXPECT_EQ(dd->DropIntoDocument(clip, kLMPatternDragType, nullptr, 5, 5, &effect), kLMBadParameterErr);

    // With the stroke active, the stroke takes it.
    run(R"(paint.active {"side": "stroke"})");
    // (5, 5) hits the left rectangle. Its stroke becomes painted, while its fill's green component
    // stays 1, so the fill is still white.
    ASSERT_EQ(dd->DropIntoDocument(clip, kLMSwatchDragType, nullptr, 5, 5, &effect), 0);
    EXPECT_TRUE(s0.find<doc::Art>(art[1])->style.strokePaint);
    EXPECT_EQ(s0.find<doc::Art>(art[1])->style.fill.v[1], 1);
}

// A plug-in group whose edit art holds a 10 x 10 tile at the origin is repeated 100 units to the
// right. A drop at (105, 5) hits only the copy the repeat shows, and the paint lands on the source
// tile in the edit art.
TEST_F(DragDropServices, ADropOnARepeatPaintsTheArtItShows)
{
    auto* groups = acquire<LMPluginGroupSuite>(host, kLMPluginGroupSuite, kLMPluginGroupSuiteVersion);
    LMPluginGroupHandle cls = nullptr;
    LMArtHandle group = nullptr, edit = nullptr, tile = nullptr, repeat = nullptr;
    ASSERT_EQ(groups->AddPluginGroup(nullptr, "Tiler", "", 0, &cls), 0);
    ASSERT_EQ(groups->NewPluginArt(cls, nullptr, &group), 0);
    ASSERT_EQ(groups->GetPluginArtEditArt(group, &edit), 0);
    ASSERT_EQ(s.art->NewArt(kLMArtPathType, edit, &tile), 0);
    // LMRect is left, top, right, bottom with y running up, so {0, 10, 10, 0} is a 10 x 10 square
    // at the origin.
    const LMRect r{0, 10, 10, 0};
    ASSERT_EQ(s.art->SetPathShape(tile, kLMRectangleShape, &r), 0);
    // The matrix is a, b, c, d, tx, ty: the identity with a move of 100 in x, so the repeat shows
    // the tile over x 100 to 110.
    const LMArtMatrix move{1, 0, 0, 1, 100, 0};
    ASSERT_EQ(groups->NewPluginArtRepeat(group, &move, &repeat), 0);

    LMSendDataRef send = nullptr;
    ASSERT_EQ(dd->ClipboardSendData(&send), 0);
    LMColor green{};
    green.kind = kLMThreeColor;
    green.c.rgb = {0, 1, 0};
    std::string bytes = Record(green);
    ASSERT_EQ(dd->SetData(send, kLMSwatchDragType, bytes.data(), bytes.size()), 0);
    LMReceivedDataRef clip = nullptr;
    ASSERT_EQ(dd->ClipboardReceivedData(&clip), 0);
    int32_t effect = -1;
    ASSERT_EQ(dd->DropIntoDocument(clip, kLMSwatchDragType, nullptr, 105, 5, &effect), 0);
    EXPECT_EQ(effect, kLMDropEffectCopy);
    // The tile's handle is turned into its document id through rawOf and idOf, so it can be looked
    // up in the front document's state.
    const auto* painted = m.front()->s.find<doc::Art>(doc::idOf(doc::rawOf(tile)));
    EXPECT_TRUE(painted->style.fillPaint);
    EXPECT_EQ(painted->style.fill.v[1], 1) << "the tile the repeat shows is green";
}

}  // namespace
