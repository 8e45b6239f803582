// Opening colour books and exchange files as libraries, and saving a
// document's swatches as a library, through the host as a user would.
#include "Fixtures.h"
#include "LibraryHost.h"

#include <gmock/gmock.h>

#include <map>

using namespace libtest;
using namespace fixture;

namespace {

// Fixture for opening and saving library files through host commands. start() runs in SetUp with
// no library folders filled, and each test writes its own files under root/files.
class LibraryFiles : public LibraryHost {
protected:
    void SetUp() override
    {
        LibraryHost::SetUp();
        start();
    }
    // Replies to library.open carry "library" only on success. The helpers below rely on this.
    rapidjson::Document open(const fs::path& path) { return json("library.open {\"path\": " + Quoted(path) + "}"); }
    rapidjson::Document alerts() { return json(R"(dump {"what": "alerts"})"); }
    // Names of the swatches of an opened library.
    static std::vector<std::string> Names(const rapidjson::Document& opened)
    {
        std::vector<std::string> out;
        // A failed open has no "library" member and yields an empty list. So failures compare
        // equal to {}.
        if (!opened.HasMember("library")) return out;
        for (auto& s : opened["library"]["swatches"].GetArray()) out.push_back(s["name"].GetString());
        return out;
    }
    // Linear search of the opened library's swatches by name. With no match, a function-static
    // null value is returned, so the reference stays valid.
    static const rapidjson::Value& Swatch(const rapidjson::Document& opened, const char* name)
    {
        for (auto& s : opened["library"]["swatches"].GetArray())
            if (s["name"] == name) return s;
        static rapidjson::Value none;
        return none;
    }
    // The same search over the library's custom colour definitions, which the swatches refer to by
    // name.
    static const rapidjson::Value& Custom(const rapidjson::Document& opened, const char* name)
    {
        for (auto& s : opened["library"]["customColors"].GetArray())
            if (s["name"] == name) return s;
        static rapidjson::Value none;
        return none;
    }
    fs::path file(const std::string& name, const Bytes& bytes)
    {
        auto path = root / "files" / name;
        WriteFile(path, bytes.data);
        return path;
    }
};

TEST_F(LibraryFiles, ExchangeFileBecomesALibraryOfItsColours)
{
    auto opened = open(file("Sample.cse", SampleExchange()));
    EXPECT_EQ(Result(opened), "0");
    // The group start and end blocks give Red its group but are not swatches themselves, so five
    // names come out.
    EXPECT_THAT(Names(opened), testing::ElementsAre("Paper", "Ink", "Sea", "Red", "Rose"));
    // Exchange files keep gray as lightness; the document keeps ink.
    EXPECT_NEAR(Swatch(opened, "Paper")["color"]["gray"].GetDouble(), 0.2, 1e-6);
    // ExColor's last argument picks the kind. 1 gives spot, 0 global and 2 plain, as
    // GlobalLabBecomesRgbAndSpotLabStaysLab's names show.
    EXPECT_STREQ(Swatch(opened, "Ink")["kind"].GetString(), "spot");
    EXPECT_STREQ(Custom(opened, "Ink")["model"].GetString(), "lab");
    // The file stores L as 0.5, and the colour reads it as 50. So L runs 0 to 1 in the file and 0
    // to 100 in the library.
    EXPECT_DOUBLE_EQ(Custom(opened, "Ink")["values"][0].GetDouble(), 50.0);
    EXPECT_STREQ(Swatch(opened, "Sea")["kind"].GetString(), "global");
    EXPECT_STREQ(Swatch(opened, "Red")["group"].GetString(), "Warm");
    // The tinted block gives Rose its tint of 0.25 over its base colour.
    EXPECT_DOUBLE_EQ(Swatch(opened, "Rose")["color"]["tint"].GetDouble(), 0.25);
    // The front document is not the library.
    EXPECT_EQ(alerts()["alerts"].Size(), 0u);
}

TEST_F(LibraryFiles, AddToSwatchesCopiesTheChosenSwatchesWithTheirColours)
{
    const auto path = file("Sample.cse", SampleExchange());
    // With no document open, adding fails with DOC? before any swatch is copied.
    EXPECT_EQ(Result(json("library.add {\"path\": " + Quoted(path) + "}")), "DOC?") << "not open";
    run(R"(doc.new {"model": "rgb", "name": "Poster"})");
    // The document already owns an RGB custom colour named Sea, which the added swatch must not
    // replace.
    run(R"(custom.add {"name": "Sea", "model": "rgb", "values": [0, 0, 1]})");
    open(path);
    EXPECT_EQ(Result(json("library.add {\"path\": " + Quoted(path) + ", \"swatches\": [\"Ink\", \"Sea\", \"Rose\"]}")),
              "0");
    auto doc = json(R"(dump {"what": "swatches"})");
    std::vector<std::string> names;
    for (auto& s : doc["swatches"].GetArray()) names.push_back(s["name"].GetString());
    // Only the three chosen swatches are added, after the document's built-in [None] and
    // [Registration].
    EXPECT_THAT(names, testing::ElementsAre("[None]", "[Registration]", "Ink", "Sea", "Rose"));
    std::map<std::string, std::string> models;
    for (auto& c : doc["customColors"].GetArray()) models[c["name"].GetString()] = c["model"].GetString();
    EXPECT_EQ(models["Ink"], "lab") << "the spot colour's definition came along";
    EXPECT_EQ(models["Sea"], "rgb") << "the document's own colour of that name is kept";
    // Index 4 is Rose, after [None], [Registration], Ink and Sea. It keeps its 0.25 tint.
    EXPECT_DOUBLE_EQ(doc["swatches"][4]["color"]["tint"].GetDouble(), 0.25);
}

TEST_F(LibraryFiles, GlobalLabBecomesRgbAndSpotLabStaysLab)
{
    auto opened = open(file("Lab.cse", ExFile({ExColor(u"Global Lab", "LAB ", {0.5f, 20, -30}, 0),
                                               ExColor(u"Spot Lab", "LAB ", {0.5f, 20, -30}, 1),
                                               ExColor(u"Plain Lab", "LAB ", {0.5f, 0, 0}, 2)})));
    // A global Lab colour is stored as RGB and loses nothing but its model. A spot Lab colour
    // keeps Lab.
    EXPECT_STREQ(Custom(opened, "Global Lab")["model"].GetString(), "rgb");
    EXPECT_FALSE(Custom(opened, "Global Lab")["spot"].GetBool());
    EXPECT_STREQ(Custom(opened, "Spot Lab")["model"].GetString(), "lab");
    EXPECT_TRUE(Custom(opened, "Spot Lab")["spot"].GetBool());
    // A plain Lab swatch's colour is stored as RGB.
    EXPECT_TRUE(Swatch(opened, "Plain Lab")["color"].HasMember("rgb"));
}

TEST_F(LibraryFiles, NamesOfMoreThan31CharactersAreLeftEmpty)
{
    const std::u16string n31(31, u'x'), n32(32, u'y');
    auto opened =
        open(file("Long.cse", ExFile({ExColor(n31, "RGB ", {1, 0, 0}, 2), ExColor(n32, "RGB ", {0, 1, 0}, 2)})));
    // The 32-character name is emptied, not cut to 31. The 31-character one is kept whole.
    EXPECT_THAT(Names(opened), testing::ElementsAre(std::string(31, 'x'), ""));
}

TEST_F(LibraryFiles, UnsupportedTypesAskFirstAndCancelReadsNothing)
{
    // Block type 0x0003 is one the reader does not import. Its body is just a 16-bit zero.
    const Bytes withOther = ExFile({ExColor(u"Red", "RGB ", {1, 0, 0}, 2), ExBlock(0x0003, Bytes().U16(0))});
    const auto path = file("Odd.cse", withOther);
    // Answer 1 is taken by the prompt on the first open, which then ends with STOP and no library.
    run(R"(alerts.answer {"answers": [1]})");
    auto cancelled = open(path);
    EXPECT_EQ(Result(cancelled), "STOP");
    EXPECT_FALSE(cancelled.HasMember("library"));
    auto shown = alerts();
    ASSERT_EQ(shown["alerts"].Size(), 1u);
    EXPECT_STREQ(shown["alerts"][0]["text"].GetString(),
                 "The file \"Odd.cse\" contains unsupported swatch types.  Some swatches will not be imported.");

    // Opened again, the same file gives only Red, and the unsupported block is skipped.
    auto accepted = open(path);
    EXPECT_EQ(Result(accepted), "0");
    EXPECT_THAT(Names(accepted), testing::ElementsAre("Red"));
}

TEST_F(LibraryFiles, DamagedFileShowsItsErrorOnce)
{
    // Detection walks block headers only; the reader finds the name running past the end.
    const auto path = file("Cut.cse", ExFile({ExColor(u"Red", "RGB ", {1, 0, 0}, 2), ExBlock(0x0001, Bytes().U16(5))}));
    auto opened = open(path);
    EXPECT_EQ(Result(opened), "CANT");
    auto shown = alerts();
    ASSERT_EQ(shown["alerts"].Size(), 1u);
    EXPECT_STREQ(shown["alerts"][0]["kind"].GetString(), "error");
    // The alert carries the file's full path, where the unsupported-type prompt used only its
    // name.
    EXPECT_EQ(std::string(shown["alerts"][0]["text"].GetString()),
              "An error occurred when reading the swatch exchange file '" + path.string() + "'.");
}

TEST_F(LibraryFiles, FormatsAreChosenByExtensionOrContent)
{
    struct Case {
        const char* name;
        Bytes bytes;
        const char* result;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"NotReally.cse", Bytes().Ascii("plain text"), "0", {}},
        {"bookwithoutextension", LabBook(5, {{u"Teal", {128, 100, 100}}}), "0", {"PX Teal C"}},
        {"exchangewithoutextension", ExFile({ExColor(u"Red", "RGB ", {1, 0, 0}, 2)}), "0", {"Red"}},
        {"plain", Bytes().Ascii("plain text"), "FMT?", {}},
        {"Wrong.txt", SampleExchange(), "FMT?", {}},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the case's file name.
        SCOPED_TRACE(c.name);
        auto opened = open(file(c.name, c.bytes));
        EXPECT_EQ(Result(opened), c.result);
        EXPECT_EQ(Names(opened), c.names);
    }
}

// ---- saving ----

class SaveSwatches : public LibraryFiles {
protected:
    // Builds "Poster" with a gray swatch, a Lab spot colour and a CMYK global colour. It also adds
    // that colour's half tint, placed with it in group Cold.
    void poster()
    {
        for (const char* line : {
                 R"(doc.new {"model": "rgb", "name": "Poster"})",
                 R"(custom.add {"name": "Ink", "model": "lab", "values": [50, 20, -30], "spot": true})",
                 R"(custom.add {"name": "Sea", "model": "cmyk", "values": [0.5, 0, 0, 0.25]})",
                 R"(group.add {"name": "Cold"})",
                 R"(swatch.add {"name": "Shade", "color": {"gray": 0.2}})",
                 R"(swatch.add {"name": "Ink", "color": {"custom": "Ink"}})",
                 R"(swatch.add {"name": "Sea", "color": {"custom": "Sea"}, "group": "Cold"})",
                 R"(swatch.add {"name": "Sea Half", "color": {"custom": "Sea", "tint": 0.5}, "group": "Cold"})",
             })
            run(line);
    }
    rapidjson::Document save(const std::string& format, const fs::path& path)
    {
        // The queued path is what the save dialog returns. It must be set before library.save asks
        // for it.
        run("file.answer {\"path\": " + Quoted(path) + "}");
        return json("library.save {\"format\": \"" + format + "\"}");
    }
    // Counts a folder's entries, so tests can see that no extra file was left behind.
    static size_t FilesIn(const fs::path& folder)
    {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(folder)) ++n;
        return n;
    }
};

TEST_F(SaveSwatches, ExchangeFileReadsBackAsTheSameColours)
{
    poster();
    const auto path = root / "out" / "Poster.cse";
    fs::create_directories(path.parent_path());
    EXPECT_EQ(Result(save("cse", path)), "0");
    auto dialogs = json(R"(dump {"what": "fileDialogs"})");
    ASSERT_EQ(dialogs["fileDialogs"].Size(), 1u);
    // The dialog's default name is the document name plus the format's extension.
    EXPECT_STREQ(dialogs["fileDialogs"][0]["defaultName"].GetString(), "Poster.cse");
    EXPECT_STREQ(dialogs["fileDialogs"][0]["title"].GetString(), "Save Swatches as Library");
    EXPECT_EQ(alerts()["alerts"].Size(), 0u) << "colour swatches only: no question";

    auto opened = open(path);
    // The built-in [None] and [Registration] are not written, so only the four poster swatches
    // come back, in document order.
    EXPECT_THAT(Names(opened), testing::ElementsAre("Shade", "Ink", "Sea", "Sea Half"));
    EXPECT_NEAR(Swatch(opened, "Shade")["color"]["gray"].GetDouble(), 0.2, 1e-6);
    EXPECT_STREQ(Custom(opened, "Ink")["model"].GetString(), "lab");
    EXPECT_TRUE(Custom(opened, "Ink")["spot"].GetBool());
    EXPECT_STREQ(Swatch(opened, "Sea")["kind"].GetString(), "global");
    EXPECT_STREQ(Swatch(opened, "Sea")["group"].GetString(), "Cold");
    EXPECT_DOUBLE_EQ(Swatch(opened, "Sea Half")["color"]["tint"].GetDouble(), 0.5);
}

TEST_F(SaveSwatches, GradientsAskFirstAndCancelWritesNothing)
{
    poster();
    run(R"(gradient.add {"name": "Dusk"})");
    run(R"(swatch.add {"name": "Dusk", "color": {"gradient": "Dusk"}})");
    const auto path = root / "out" / "Poster.cse";
    fs::create_directories(path.parent_path());
    // Answer 1 cancels the gradient prompt. The save then ends with STOP before anything is
    // created.
    run(R"(alerts.answer {"answers": [1]})");
    EXPECT_EQ(Result(save("cse", path)), "STOP");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(FilesIn(path.parent_path()), 0u);

    EXPECT_EQ(Result(save("cse", path)), "0");
    auto shown = alerts();
    // Both saves prompted once each, giving two alerts. The gradient swatch itself is never in the
    // written file.
    ASSERT_EQ(shown["alerts"].Size(), 2u);
    EXPECT_STREQ(shown["alerts"][0]["kind"].GetString(), "okcancel");
    EXPECT_THAT(Names(open(path)), testing::ElementsAre("Shade", "Ink", "Sea", "Sea Half"));
}

TEST_F(SaveSwatches, FailedWriteKeepsTheOldFileAndLeavesNoOtherFile)
{
    poster();
    const auto folder = root / "out";
    const auto path = folder / "Poster.cse";
    WriteFile(path, "the old file");
    // Injects a FILE error into the second DataFilter.WriteDataFilter call of the save.
    run(R"(fail {"op": "DataFilter.WriteDataFilter", "nth": 2, "code": "FILE"})");
    EXPECT_EQ(Result(save("cse", path)), "CANT");
    EXPECT_EQ(ReadFile(path), "the old file");
    // Only the old Poster.cse remains, with no extra file beside it.
    EXPECT_EQ(FilesIn(folder), 1u);
    auto shown = alerts();
    ASSERT_EQ(shown["alerts"].Size(), 1u);
    EXPECT_STREQ(shown["alerts"][0]["text"].GetString(), "Palettor could not write the file: Poster.cse.");

    // A folder that does not exist gives CANT for both the exchange and the host-document format.
    EXPECT_EQ(Result(save("cse", root / "no such folder" / "Poster.cse")), "CANT");
    EXPECT_EQ(Result(save("lm", root / "no such folder" / "Poster.lm")), "CANT");
}

TEST_F(SaveSwatches, CancelledDialogAndMissingDocumentEndTheCommand)
{
    run(R"(file.answer {"cancel": true})");
    // Without a document the cancelled save replies PARM. Once poster() has made one, the
    // cancelled dialog gives STOP.
    EXPECT_EQ(Result(json(R"(library.save {"format": "cse"})")), "PARM");
    poster();
    run(R"(file.answer {"cancel": true})");
    EXPECT_EQ(Result(json(R"(library.save {"format": "lm"})")), "STOP");
}

TEST_F(SaveSwatches, HostDocumentLibraryOpensWithItsSwatches)
{
    poster();
    const auto path = home / "Swatches" / "Poster.lm";
    EXPECT_EQ(Result(save("lm", path)), "0");
    auto dialogs = json(R"(dump {"what": "fileDialogs"})");
    // For the lm format the dialog opens in the user Swatches folder.
    EXPECT_EQ(std::string(dialogs["fileDialogs"][0]["folder"].GetString()), (home / "Swatches").string());
    EXPECT_STREQ(dialogs["fileDialogs"][0]["filter"].GetString(), "Swatch Files (*.lm)");
    auto opened = open(path);
    EXPECT_EQ(Result(opened), "0");
    // Only the four poster swatches are required. Any other swatches the saved document lists are
    // not checked.
    EXPECT_THAT(Names(opened), testing::IsSupersetOf({"Shade", "Ink", "Sea", "Sea Half"}));
}

TEST_F(SaveSwatches, OtherLibraryOpensTheChosenFile)
{
    const auto path = file("Chosen.cse", SampleExchange());
    // The queued path answers the open dialog that the Other Library menu item shows.
    run("file.answer {\"path\": " + Quoted(path) + "}");
    EXPECT_EQ(run(R"(menu.invoke {"item": "CorvaneSwatch_ Other libraries menu item"})"), R"({"result":0})");
    auto c = json(R"(dump {"what": "catalogue"})");
    ASSERT_TRUE(c["catalogue"]["other"].IsArray());
    // A file chosen this way is listed under "other", not under the user root, and is open at
    // once.
    EXPECT_STREQ(c["catalogue"]["other"][0]["name"].GetString(), "Chosen.cse");
    EXPECT_TRUE(c["catalogue"]["other"][0]["open"].GetBool());
    auto dialogs = json(R"(dump {"what": "fileDialogs"})");
    EXPECT_STREQ(dialogs["fileDialogs"][0]["kind"].GetString(), "get");
    EXPECT_STREQ(dialogs["fileDialogs"][0]["title"].GetString(), "Select a library to open:");
}

}  // namespace
