// Every slot of the published swatch libraries suite, called as another
// plug-in would, over a catalogue with a colour book and its legacy companion.
#include "Fixtures.h"
#include "LibraryHost.h"

using namespace libtest;

namespace {

// Legacy companion searched by FindLegacyColorBookColor. A colour's full name is Prefix plus
// swatch name, so "OLD " and "Moss" give "OLD Moss". Only the Sp entry is found; the Pl entry is
// not.
constexpr char kLegacyBook[] = R"(<?xml version="1.0"?>
<CorvaneSwatchbook Version="1" Title="Old" BookID="7" Prefix="OLD " Postfix="">
 <Formats><Format ID="lab" ColorSpace="LAB" Encoding="Float"/></Formats>
 <Swatches><Sp N="Moss"><C F="lab">40 -20 30</C></Sp><Pl N="Plain"><C F="lab">40 0 0</C></Pl></Swatches>
</CorvaneSwatchbook>
)";

// Fixture with a user catalogue of a colour book, its legacy companion and an exchange file. SetUp
// also builds an open document, "Poster", holding one custom, one gradient and one pattern swatch.
class LibrariesSuite : public LibraryHost {
protected:
    void SetUp() override
    {
        // The base SetUp runs first, before any file is written under home.
        LibraryHost::SetUp();
        // The book id 7 here is what FindColorBookColorInBook matches below, and Orange is its one
        // colour.
        WriteFile(home / "Swatches" / "Brights.vcb", LabBook(7, {{u"Orange", {255, 128, 0}}}).data);
        WriteFile(home / "Swatches" / "Brights.vcbl", kLegacyBook);
        WriteFile(home / "Swatches" / "Warm.cse", SampleExchange().data);
        // The library files exist before start(), so the catalogue lists them.
        start();
        // Built-in [None] and [Registration] swatches plus Sea, Dusk and Dots give the five
        // document swatches counted later.
        for (const char* line : {
                 R"(doc.new {"model": "rgb", "name": "Poster"})",
                 R"(custom.add {"name": "Sea", "model": "cmyk", "values": [0.5, 0, 0, 0.25]})",
                 R"(gradient.add {"name": "Dusk"})",
                 R"(pattern.add {"name": "Dots"})",
                 R"(swatch.add {"name": "Sea", "color": {"custom": "Sea"}})",
                 R"(swatch.add {"name": "Dusk", "color": {"gradient": "Dusk"}})",
                 R"(swatch.add {"name": "Dots", "color": {"pattern": "Dots"}})",
             })
            run(line);
    }
    // Each suite slot is reached through the "libsuite" script command. The version defaults to 7,
    // and the version-6 tests pass 6 to get the older slot table.
    std::string call(const std::string& fn, const std::string& args = "{}", int version = 7)
    {
        return run("libsuite {\"fn\": \"" + fn + "\", \"args\": " + args + ", \"version\": " + std::to_string(version) +
                   "}");
    }
};

TEST_F(LibrariesSuite, CatalogueSlots)
{
    // Libraries 1 to 3: Brights.vcb, its companion Brights.vcbl (listed like any file), Warm.cse.
    EXPECT_EQ(call("CountLibraries"), R"({"result":0,"count":4})");
    EXPECT_EQ(call("CountLibraries", "{}", 6), R"({"result":0,"count":4})");
    // The document's entry has an empty name. Its list is named after the document, "Poster".
    EXPECT_EQ(call("GetLibraryName", R"({"index": 0})"), R"({"result":0,"name":""})");
    EXPECT_EQ(call("GetLibraryName", R"({"index": 2})"), R"({"result":0,"name":"Brights.vcbl"})");
    // Index 4 is past the end. The reply is PARM, and the name output keeps the value it had
    // before the call.
    EXPECT_EQ(call("GetLibraryName", R"({"index": 4})"), R"({"result":"PARM","name":"unchanged"})");
    EXPECT_EQ(call("GetLibrarySwatchList", R"({"index": 0})"), R"({"result":0,"list":"Poster"})");
    // A library's list is null until something loads it.
    EXPECT_EQ(call("GetLibrarySwatchList", R"({"index": 3})"), R"({"result":0,"list":null})") << "not open yet";
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 3})"), R"({"result":false})");
    EXPECT_EQ(call("OpenLibrary", R"({"index": 3})"), R"({"result":0,"list":"Warm.cse"})");
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 3, "requireVisible": true})"), R"({"result":true})")
        << "shown in its panel";
    // Hiding the panel leaves the library open. Only the requireVisible check changes.
    run(R"(ui.show {"panel": "CorvaneSwatchLibrary_1", "shown": false})");
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 3})"), R"({"result":true})");
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 3, "requireVisible": true})"), R"({"result":false})");
    EXPECT_EQ(call("OpenLibrary", R"({"index": 3})"), R"({"result":0,"list":"Warm.cse"})");
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 3, "requireVisible": true})"), R"({"result":true})")
        << "its hidden panel shows again";
    EXPECT_EQ(call("GetLibrarySwatchList", R"({"index": 3})"), R"({"result":0,"list":"Warm.cse"})");
    EXPECT_EQ(call("OpenLibrary", R"({"index": 2})"), R"({"result":"FMT?","list":null})") << "no format reads it";
    // Opening index 0 returns the document's list and does not load a file.
    EXPECT_EQ(call("OpenLibrary", R"({"index": 0})"), R"({"result":0,"list":"Poster"})") << "the Swatches panel's";
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 0})"), R"({"result":true})");
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 0, "requireVisible": true})"), R"({"result":false})")
        << "the Swatches panel is not shown";
    // Brights.vcb carries 30000; an unknown number gives no list and no error.
    EXPECT_EQ(call("GetLibrarySwatchListByMenuID", R"({"menuId": 30000})"), R"({"result":0,"list":"Brights.vcb"})");
    // Looking up by menu ID loaded Brights.vcb's list without opening a panel. So it counts as not
    // open.
    EXPECT_EQ(call("IsLibraryOpen", R"({"index": 1})"), R"({"result":false})") << "loaded without a panel";
    // Both 0 and 39999 carry no library.
    EXPECT_EQ(call("GetLibrarySwatchListByMenuID", R"({"menuId": 0})"), R"({"result":0,"list":null})");
    EXPECT_EQ(call("GetLibrarySwatchListByMenuID", R"({"menuId": 39999})"), R"({"result":0,"list":null})");
    // Even a colour present in a loaded book gives empty text here.
    EXPECT_EQ(call("GetLibraryTextForName", R"({"name": "Orange"})"), R"({"result":0,"text":""})");
}

TEST_F(LibrariesSuite, DocumentSwatchSlots)
{
    // The document holds [None], [Registration], Sea, Dusk and Dots. Index 2 is Sea, and 5 is one
    // past the end.
    EXPECT_EQ(call("CountDocumentSwatches"), R"({"result":0,"count":5})");
    EXPECT_EQ(call("GetDocumentSwatch", R"({"index": 2})"), R"({"result":0,"swatch":"Sea"})");
    EXPECT_EQ(call("GetDocumentSwatch", R"({"index": 5})"), R"({"result":"PARM","swatch":null})");
    EXPECT_EQ(call("CountPatternSwatches"), R"({"result":0,"count":1})");
    EXPECT_EQ(call("GetPatternSwatch", R"({"n": 0})"), R"({"result":0,"pattern":"Dots"})");
    EXPECT_EQ(call("GetPatternSwatch", R"({"n": 1})"), R"({"result":"PARM","pattern":null})");
    EXPECT_EQ(call("CountGradientSwatches"), R"({"result":0,"count":1})");
    EXPECT_EQ(call("GetGradientSwatch", R"({"n": 0})"), R"({"result":0,"gradient":"Dusk"})");
    // The registration swatch is a custom colour too.
    EXPECT_EQ(call("CountCustomColorSwatches"), R"({"result":0,"count":2})");
    // Registration takes custom slot 0, so Sea, the only added custom colour, is n 1.
    EXPECT_EQ(call("GetCustomColorSwatch", R"({"n": 1})"), R"({"result":0,"customColor":"Sea"})");
}

TEST_F(LibrariesSuite, ColourBookSlots)
{
    // The full name is the book's prefix "PX ", the colour "Orange", then the postfix " C". The
    // Lab bytes 255, 128, 0 read as L 100, a 0, b -128: L is scaled from 255 to 100, and a and b
    // are offset by 128.
    EXPECT_EQ(call("FindColorBookColor", R"({"name": "PX Orange C"})"),
              R"({"result":true,"color":{"kind":"lab","spot":true,"values":[100.0,0.0,-128.0]}})");
    // The bare colour name without prefix and postfix does not match.
    EXPECT_EQ(call("FindColorBookColor", R"({"name": "Orange"})"), R"({"result":false})");
    EXPECT_EQ(call("FindColorBookColorInBook", R"({"name": "PX Orange C", "bookId": 7})"),
              R"({"result":true,"color":{"kind":"lab","spot":true,"values":[100.0,0.0,-128.0]}})");
    // Only book 7 exists, so asking book 8 finds nothing even for a valid name.
    EXPECT_EQ(call("FindColorBookColorInBook", R"({"name": "PX Orange C", "bookId": 8})"), R"({"result":false})");
    // Legacy values are taken as written in the XML, 40 -20 30, with no byte scaling.
    EXPECT_EQ(call("FindLegacyColorBookColor", R"({"name": "OLD Moss"})"),
              R"({"result":true,"color":{"kind":"lab","spot":true,"values":[40.0,-20.0,30.0]}})");
    EXPECT_EQ(call("FindLegacyColorBookColor", R"({"name": "OLD Plain"})"), R"({"result":false})") << "not spot";
}

TEST_F(LibrariesSuite, DamagedLegacyBookIsReportedOnce)
{
    // The companion is overwritten after SetUp's start(), yet the lookups below see the damage.
    WriteFile(home / "Swatches" / "Brights.vcbl", "<CorvaneSwatchbook><Swatches><Sp N=\"Moss\">");
    EXPECT_EQ(call("FindLegacyColorBookColor", R"({"name": "OLD Moss"})"), R"({"result":false})");
    // The second failed lookup adds no alert, so the count below stays at one.
    EXPECT_EQ(call("FindLegacyColorBookColor", R"({"name": "OLD Moss"})"), R"({"result":false})");
    auto alerts = json(R"(dump {"what": "alerts"})");
    ASSERT_EQ(alerts["alerts"].Size(), 1u);
    EXPECT_EQ(std::string(alerts["alerts"][0]["text"].GetString()),
              "An error occurred when reading the legacy color book '" + (home / "Swatches" / "Brights.vcb").string() +
                  "'.");
}

TEST_F(LibrariesSuite, PanelSlotsAnswerThroughTheSwatchesPanel)
{
    run(R"(group.add {"name": "Warm"})");
    run(R"(swatch.add {"name": "Ember", "color": {"rgb": [0.9, 0.3, 0.1]}, "group": "Warm"})");
    // Rows: [None], [Registration], Sea, Dusk, Dots, then Ember under its group's header.
    EXPECT_EQ(call("CountPanelSwatches"), R"({"count":6})");
    EXPECT_EQ(call("CountPanelSwatchesOfTopLevel"), R"({"count":5})");
    // With a capacity of 7 the six names fill the first slots, and the unused seventh comes back
    // null.
    EXPECT_EQ(call("GetPanelSwatches", R"({"capacity": 7})"),
              R"({"result":0,"swatches":["[None]","[Registration]","Sea","Dusk","Dots","Ember",null]})");
    // A capacity of 2 cuts the top-level list to its first two rows.
    EXPECT_EQ(call("GetPanelSwatchesOfTopLevel", R"({"capacity": 2})"),
              R"({"result":0,"swatches":["[None]","[Registration]"]})");

    EXPECT_EQ(call("SelectPanelSwatch", R"({"row": 2, "exclusive": true})"), R"({"result":true})");
    // A non-exclusive select adds Ember to Sea.
    EXPECT_EQ(call("SelectPanelSwatch", R"({"row": 5, "exclusive": false})"), R"({"result":true})");
    // Row 6 is one past the last row.
    EXPECT_EQ(call("SelectPanelSwatch", R"({"row": 6, "exclusive": false})"), R"({"result":false})");
    EXPECT_EQ(call("CountSelectedSwatches"), R"({"count":2})");
    // The third slot of a capacity-3 buffer is null, because only two rows are selected.
    EXPECT_EQ(call("GetSelectedSwatches", R"({"capacity": 3})"), R"({"result":0,"swatches":["Sea","Ember",null]})");
    EXPECT_EQ(call("GetSelectedColors", R"({"capacity": 3})"),
              R"({"result":0,"colors":[{"custom":"Sea","tint":0.0},{"rgb":[0.9,0.3,0.1]},{"none":true}]})");
    auto panel = json(R"(dump {"what": "panel", "panel": "CorvaneSwatch_"})");
    std::vector<std::string> selected;
    for (auto& row : panel["rows"].GetArray())
        if (row["selected"].GetBool()) selected.push_back(row["name"].GetString());
    EXPECT_EQ(selected, (std::vector<std::string>{"Sea", "Ember"})) << "the panel shows what the suite selected";
    // Selecting exclusively clears Sea and Ember, leaving only Dusk (row 3).
    EXPECT_EQ(call("SelectPanelSwatch", R"({"row": 3, "exclusive": true})"), R"({"result":true})");
    EXPECT_EQ(call("GetSelectedSwatches", R"({"capacity": 1})"), R"({"result":0,"swatches":["Dusk"]})");
    // A capacity of 0 is refused with PARM for both colour and swatch lists.
    EXPECT_EQ(call("GetSelectedColors", R"({"capacity": 0})"), R"({"result":"PARM","colors":[]})");
    EXPECT_EQ(call("GetSelectedSwatches", R"({"capacity": 0})"), R"({"result":"PARM","swatches":[]})");
    // The three slots with nothing to do here.
    EXPECT_EQ(call("RowMatchesFindText", R"({"row": 0})"), R"({"result":false})");
    EXPECT_EQ(call("ArtSwatchPosition"), R"({"result":0})");
    EXPECT_EQ(call("MovePanelSelection"), R"({"result":0})");

    // Without a document the panel shows none.
    run(R"(doc.close {})");
    EXPECT_EQ(call("CountPanelSwatches"), R"({"count":0})");
    EXPECT_EQ(call("CountSelectedSwatches"), R"({"count":0})");
    EXPECT_EQ(call("SelectPanelSwatch", R"({"row": 0, "exclusive": true})"), R"({"result":false})");
    // Colours still fill the buffer with a none entry and return 0.
    EXPECT_EQ(call("GetSelectedColors", R"({"capacity": 1})"), R"({"result":0,"colors":[{"none":true}]})");
    // Swatch-name slots return DOC? and leave the buffer's "unset" value untouched.
    EXPECT_EQ(call("GetSelectedSwatches", R"({"capacity": 1})"), R"({"result":"DOC?","swatches":["unset"]})");
    EXPECT_EQ(call("GetPanelSwatches", R"({"capacity": 1})"), R"({"result":"DOC?","swatches":["unset"]})");
    EXPECT_EQ(call("OpenLibrary", R"({"index": 0})"), R"({"result":"DOC?","list":null})");
}

TEST_F(LibrariesSuite, ADocumentChangeDropsTheListedDocumentSwatches)
{
    // Counting builds the list that GetDocumentSwatch indexes into.
    EXPECT_EQ(call("CountDocumentSwatches"), R"({"result":0,"count":5})");
    EXPECT_EQ(call("GetDocumentSwatch", R"({"index": 4})"), R"({"result":0,"swatch":"Dots"})");
    run(R"(doc.new {"model": "rgb", "name": "Other"})");
    // After the new document, the list built for "Poster" is dropped. Index 4 fails until a fresh
    // count rebuilds it.
    EXPECT_EQ(call("GetDocumentSwatch", R"({"index": 4})"), R"({"result":"PARM","swatch":null})")
        << "listed again only when counted";
    // The new document holds only its two built-in swatches, [None] and [Registration].
    EXPECT_EQ(call("CountDocumentSwatches"), R"({"result":0,"count":2})");
}

TEST_F(LibrariesSuite, VersionSixHasNoTopLevelSlots)
{
    // The top-level slots are absent from the version-6 table, so the call raises ScriptError
    // instead of replying.
    EXPECT_THROW(call("CountPanelSwatchesOfTopLevel", "{}", 6), lumarch::app::ScriptError);
    // The 15 characters are exactly {"result":true, so only the reply's start is compared.
    EXPECT_EQ(call("FindColorBookColor", R"({"name": "PX Orange C"})", 6).substr(0, 15), R"({"result":true,)");
}

}  // namespace
