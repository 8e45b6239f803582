/*
 * Keeps the user's design libraries in a JSON file under the host's home, with no state held
 * between calls. Each call rereads the file, and each change rewrites it whole through AtomicFile,
 * so a failed save leaves the previous file. `load` first repairs whatever the file holds into a
 * fixed shape. That shape is an array of objects, each with a string name, a bool readOnly and a
 * colors array, plus an int "current". The suite entries can then read members without checking
 * types. Plug-ins use the suite; `designlib::set` and `dump` replace or show the whole state.
 */
#include "services/DesignLibraries.h"
#include "kernel/HandOut.h"

#include "fileio/AtomicFile.h"
#include "kernel/Host.h"
#include "kernel/OperationFaults.h"
#include "lmsdk/LMDesignLibrarySuite.h"
#include "lmsdk/LMErrors.h"
#include "services/HostServices.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace lumarch::host {
namespace {

using Alloc = rapidjson::Document::AllocatorType;

// An empty path when there is no home folder: `load` then reads nothing and yields no libraries,
// and `save` answers a file error.
std::filesystem::path settingsFile()
{
    auto home = homeFolder();
    return home.empty() ? std::filesystem::path() : home / "designlibraries.json";
}

// The settings as read from the file; a missing or unreadable file is no libraries.
rapidjson::Document load()
{
    // Text that is empty or does not parse becomes an empty object before the repair below.
    // Example: a file holding {"libraries":[5]} loads as
    // {"libraries":[{"name":"","readOnly":false,"colors":[]}],"current":-1}.
    rapidjson::Document d;
    std::ifstream in(settingsFile());
    std::stringstream text;
    text << in.rdbuf();
    d.Parse(text.str().c_str());
    if (d.HasParseError() || !d.IsObject()) d.SetObject();
    auto& a = d.GetAllocator();
    if (!d.HasMember("libraries") || !d["libraries"].IsArray()) {
        d.RemoveMember("libraries");
        d.AddMember("libraries", rapidjson::Value(rapidjson::kArrayType), a);
    }
    for (auto& lib : d["libraries"].GetArray()) {
        if (!lib.IsObject()) lib.SetObject();
        // Each comma expression removes a wrong-typed member before adding its default, so no
        // duplicate key is left behind.
        if (!lib.HasMember("name") || !lib["name"].IsString()) lib.RemoveMember("name"), lib.AddMember("name", "", a);
        if (!lib.HasMember("readOnly") || !lib["readOnly"].IsBool())
            lib.RemoveMember("readOnly"), lib.AddMember("readOnly", false, a);
        if (!lib.HasMember("colors") || !lib["colors"].IsArray())
            lib.RemoveMember("colors"), lib.AddMember("colors", rapidjson::Value(rapidjson::kArrayType), a);
    }
    // Only the type of "current" is repaired here, not its range. Each caller that uses it as an
    // index checks the range itself.
    if (!d.HasMember("current") || !d["current"].IsInt()) d.RemoveMember("current"), d.AddMember("current", -1, a);
    return d;
}

std::string text(const rapidjson::Document& d)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    d.Accept(w);
    return buffer.GetString();
}

// Complete or untouched: a colour added is on disk before the call answers.
LMErr save(const rapidjson::Document& d)
{
    // A failure to create the folder is ignored here; it shows up as the AtomicFile open failing.
    auto file = settingsFile();
    if (file.empty()) return kLMFileErr;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    lm::fileio::AtomicFile out;
    if (!out.open(file.string()) || !out.write(text(d) + "\n") || !out.commit()) return kLMFileErr;
    return kLMNoErr;
}

LMErr getLibraries(int32_t* count)
{
    LM_HOST_OPERATION("DesignLibrary.GetLibraries");
    return handOut(count, [&] { return int32_t(load()["libraries"].Size()); });
}

LMErr getLibrary(int32_t n, char* name, size_t size, LMBool* readOnly)
{
    LM_HOST_OPERATION("DesignLibrary.GetLibrary");
    auto d = load();
    auto& libs = d["libraries"];
    // All of these cases answer the same bad-parameter error. `size` must include the terminating
    // NUL, so the name "Reds" needs at least 5.
    if (n < 0 || rapidjson::SizeType(n) >= libs.Size() || !name || !readOnly) return kLMBadParameterErr;
    std::string s = libs[rapidjson::SizeType(n)]["name"].GetString();
    if (s.size() + 1 > size) return kLMBadParameterErr;
    std::memcpy(name, s.c_str(), s.size() + 1);
    *readOnly = libs[rapidjson::SizeType(n)]["readOnly"].GetBool();
    return kLMNoErr;
}

LMErr getCurrentLibrary(int32_t* n)
{
    LM_HOST_OPERATION("DesignLibrary.GetCurrentLibrary");
    // This is -1 when no library has been chosen.
    return handOut(n, [&] { return load()["current"].GetInt(); });
}

LMErr setCurrentLibrary(int32_t n)
{
    LM_HOST_OPERATION("DesignLibrary.SetCurrentLibrary");
    auto d = load();
    // Only an existing index is accepted, so -1 cannot be restored through this entry.
    if (n < 0 || rapidjson::SizeType(n) >= d["libraries"].Size()) return kLMBadParameterErr;
    d["current"] = n;
    return save(d);
}

LMErr createLibrary(const char* name, int32_t* n)
{
    LM_HOST_OPERATION("DesignLibrary.CreateLibrary");
    auto d = load();
    auto& a = d.GetAllocator();
    auto& libs = d["libraries"];
    // A missing or empty name is numbered from the count after adding. With two libraries, the new
    // one is called "Library 3". Names are not checked for uniqueness.
    std::string given = name && *name ? name : "Library " + std::to_string(libs.Size() + 1);
    rapidjson::Value lib(rapidjson::kObjectType);
    lib.AddMember("name", rapidjson::Value(given.c_str(), a), a);
    lib.AddMember("readOnly", false, a);
    lib.AddMember("colors", rapidjson::Value(rapidjson::kArrayType), a);
    libs.PushBack(lib, a);
    // The new library becomes the current one in the same save.
    d["current"] = int(libs.Size() - 1);
    if (LMErr e = save(d)) return e;
    // `n` is written only after the save succeeds.
    if (n) *n = int32_t(libs.Size() - 1);
    return kLMNoErr;
}

LMErr addToCurrentLibrary(const char* name, const LMColor* color)
{
    LM_HOST_OPERATION("DesignLibrary.AddToCurrentLibrary");
    if (!name || !color) return kLMBadParameterErr;
    auto d = load();
    auto& a = d.GetAllocator();
    // A current library is required. -1 or an out-of-range index answers bad parameter, and a
    // read-only library answers kLMCantHappenErr.
    int current = d["current"].GetInt();
    auto& libs = d["libraries"];
    if (current < 0 || rapidjson::SizeType(current) >= libs.Size()) return kLMBadParameterErr;
    auto& lib = libs[rapidjson::SizeType(current)];
    if (lib["readOnly"].GetBool()) return kLMCantHappenErr;
    rapidjson::Value values(rapidjson::kArrayType);
    const char* key = nullptr;
    // Gray is stored as a single number, RGB and CMYK as arrays. For example:
    // {"name":"Sky","color":{"rgb":[0.2,0.5,0.9]}}.
    switch (color->kind) {
    case kLMGrayColor: key = "gray"; break;
    case kLMThreeColor:
        key = "rgb";
        for (double v : {color->c.rgb.red, color->c.rgb.green, color->c.rgb.blue}) values.PushBack(v, a);
        break;
    case kLMFourColor:
        key = "cmyk";
        for (double v : {color->c.f.cyan, color->c.f.magenta, color->c.f.yellow, color->c.f.black})
            values.PushBack(v, a);
        break;
    default: return kLMBadParameterErr;
    }
    rapidjson::Value c(rapidjson::kObjectType);
    if (color->kind == kLMGrayColor) c.AddMember("gray", color->c.g.gray, a);
    else c.AddMember(rapidjson::StringRef(key), values, a);
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("name", rapidjson::Value(name, a), a);
    entry.AddMember("color", c, a);
    // Entries are appended, and a name already in the library is added again.
    lib["colors"].PushBack(entry, a);
    return save(d);
}

const LMDesignLibrarySuite kSuite = {.GetLibraries = getLibraries,
                                     .GetLibrary = getLibrary,
                                     .GetCurrentLibrary = getCurrentLibrary,
                                     .SetCurrentLibrary = setCurrentLibrary,
                                     .CreateLibrary = createLibrary,
                                     .AddToCurrentLibrary = addToCurrentLibrary};

}  // namespace

void registerDesignLibraryService(Host& host)
{
    host.suites().add(kLMDesignLibrarySuite, kLMDesignLibrarySuiteVersion, &kSuite);
}

namespace designlib {

// Builds a fresh document and saves it only after every library has been checked, so nothing is
// written for the first bad entry. Colours are not taken over: each library starts with an empty
// list, and readOnly is true only for a JSON true. With two libraries, "current" may be -1, 0 or
// 1.
std::string set(const std::string& librariesJson, int current)
{
    rapidjson::Document given;
    given.Parse(librariesJson.c_str());
    if (given.HasParseError() || !given.IsArray()) return "\"libraries\" must be an array";
    rapidjson::Document d(rapidjson::kObjectType);
    auto& a = d.GetAllocator();
    rapidjson::Value libs(rapidjson::kArrayType);
    for (auto& g : given.GetArray()) {
        if (!g.IsObject() || !g.HasMember("name") || !g["name"].IsString()) return "each library needs a \"name\"";
        rapidjson::Value lib(rapidjson::kObjectType);
        lib.AddMember("name", rapidjson::Value(g["name"].GetString(), a), a);
        lib.AddMember("readOnly", g.HasMember("readOnly") && g["readOnly"].IsBool() && g["readOnly"].GetBool(), a);
        lib.AddMember("colors", rapidjson::Value(rapidjson::kArrayType), a);
        libs.PushBack(lib, a);
    }
    if (current < -1 || current >= int(libs.Size())) return "\"current\" must be -1 or the index of a library";
    d.AddMember("libraries", libs, a);
    d.AddMember("current", current, a);
    return save(d) == kLMNoErr ? std::string() : "the design-library settings could not be written";
}

// Shows the repaired form that the suite sees, not the raw file text.
std::string dump() { return text(load()); }

}  // namespace designlib
}  // namespace lumarch::host
