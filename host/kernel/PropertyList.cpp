/*
 * Writes and reads the binary plug-in property list, little-endian throughout. A list is a header
 * (version, zero reserved word, property count) followed by exactly six properties. Each property
 * is a vendor code, a key code, an id, a length, and its data padded to four bytes. Writer builds
 * the bytes for writePropertyList. Reader walks them for readPropertyList, which checks each
 * header field and the layout of every property. It then decodes the six required properties into
 * PluginProperties, so readPropertyListFile only adds reading the file and prefixing errors with
 * its path.
 */
#include "kernel/PropertyList.h"

#include <array>
#include <fstream>
#include <iterator>
#include <map>

namespace lumarch::host {
namespace {

constexpr uint16_t kListVersion = 1;
// The reader requires exactly this many properties, and the writer always writes this many.
constexpr uint32_t kPropertyCount = 6;
// A list is tiny; anything much larger is not a property list.
constexpr size_t kMaxListSize = 64 * 1024;

// Rounds n up to a multiple of `to`: padded(5, 4) = 8, padded(8, 4) = 8, padded(0, 4) = 0.
size_t padded(size_t n, size_t to) { return (n + to - 1) / to * to; }

class Writer {
public:
    void u16(uint16_t v)
    {
        for (int i = 0; i < 2; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    }
    // Four-character codes are stored as little-endian 32-bit values: reversed.
    void code(const std::string& c)
    {
        // c.at throws if the code has fewer than four characters.
        for (int i = 3; i >= 0; --i) bytes.push_back(uint8_t(c.at(size_t(i))));
    }
    void text(const std::string& s, size_t pad)
    {
        // The NUL counts toward the padded size: "main" padded to 8 takes 4 characters and then 4
        // zero bytes.
        size_t n = padded(s.size() + 1, pad);
        bytes.insert(bytes.end(), s.begin(), s.end());
        bytes.resize(bytes.size() + n - s.size(), 0);
    }
    std::vector<uint8_t> bytes;
};

class Reader {
public:
    explicit Reader(std::span<const uint8_t> b) : bytes(b) {}
    void need(size_t n, const char* what) const
    {
        // pos never passes the end, so the subtraction cannot wrap.
        if (bytes.size() - pos < n)
            throw PropertyListError(std::string("truncated property list: ") + what + " runs past the end at byte " +
                                    std::to_string(pos));
    }
    uint16_t u16(const char* what)
    {
        need(2, what);
        uint16_t v = uint16_t(bytes[pos] | bytes[pos + 1] << 8);
        pos += 2;
        return v;
    }
    uint32_t u32(const char* what)
    {
        need(4, what);
        uint32_t v = uint32_t(bytes[pos]) | uint32_t(bytes[pos + 1]) << 8 | uint32_t(bytes[pos + 2]) << 16 |
                     uint32_t(bytes[pos + 3]) << 24;
        pos += 4;
        return v;
    }
    std::string code(const char* what)
    {
        need(4, what);
        // Reverses the byte order Writer::code used, so a code written as "kind" reads back as
        // "kind".
        std::string c{char(bytes[pos + 3]), char(bytes[pos + 2]), char(bytes[pos + 1]), char(bytes[pos])};
        pos += 4;
        return c;
    }
    std::span<const uint8_t> take(size_t n, const char* what)
    {
        need(n, what);
        auto s = bytes.subspan(pos, n);
        pos += n;
        return s;
    }
    bool atEnd() const { return pos == bytes.size(); }
    size_t pos = 0;

private:
    std::span<const uint8_t> bytes;
};

std::string textIn(std::span<const uint8_t> data, const std::string& key)
{
    // Text ends at the first NUL, and any padding after it is ignored. A value with no NUL at all
    // is an error.
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i] == 0) return std::string(data.begin(), data.begin() + ptrdiff_t(i));
    throw PropertyListError("property '" + key + "' holds text without a terminating NUL");
}

int32_t int32In(std::span<const uint8_t> data, const std::string& key)
{
    if (data.size() != 4) throw PropertyListError("property '" + key + "' must hold one 32-bit value");
    Reader r(data);
    return int32_t(r.u32(key.c_str()));
}

std::vector<ExportedSuite> exportsIn(std::span<const uint8_t> data)
{
    Reader r(data);
    uint32_t count = r.u32("export count");
    // A count that could not fit at 8 bytes per entry is refused before the loop: 20 bytes of data
    // allow at most 2.
    if (count > data.size() / 8) throw PropertyListError("property 'expt' claims more suites than it can hold");
    std::vector<ExportedSuite> out;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t length = r.u32("export entry length");
        // Each entry is at least four bytes of name (one character and its NUL, padded) plus the
        // four-byte version, and is word aligned.
        if (length < 8 || length % 4 != 0)
            throw PropertyListError("property 'expt' has an export entry of bad length " + std::to_string(length));
        // The entry is the padded name followed by the version.
        auto entry = r.take(length, "export entry");
        ExportedSuite suite;
        // The last four bytes of the entry are the version, and everything before them is the
        // padded name.
        suite.name = textIn(entry.subspan(0, length - 4), "expt");
        suite.version = int32In(entry.subspan(length - 4, 4), "expt");
        out.push_back(std::move(suite));
    }
    // Stray bytes after the counted entries make the whole property invalid.
    if (!r.atEnd()) throw PropertyListError("property 'expt' has bytes after its last suite");
    return out;
}

}  // namespace

std::vector<uint8_t> writePropertyList(const PluginProperties& p)
{
    Writer w;
    w.u16(kListVersion);
    w.u32(0);
    w.u32(kPropertyCount);
    // The length written is already padded, so reading back a written list always finds zero bytes
    // of padding.
    auto property = [&](const char* key, const std::vector<uint8_t>& data) {
        w.code(kPropertyVendor);
        w.code(key);
        w.u32(0);
        w.u32(uint32_t(padded(data.size(), 4)));
        w.bytes.insert(w.bytes.end(), data.begin(), data.end());
        w.bytes.resize(w.bytes.size() + padded(data.size(), 4) - data.size(), 0);
    };
    Writer d;
    d.code(p.kind);
    property("kind", d.bytes);
    d = {};
    d.u32(uint32_t(p.interfaceVersion));
    property("ivrs", d.bytes);
    d = {};
    d.u32(uint32_t(p.adapterMask));
    property("AcpM", d.bytes);
    d = {};
    // The entry point is padded to 8 bytes and the name to 16. The reader accepts any padding that
    // holds a NUL.
    d.text(p.entryPoint, 8);
    property("wx86", d.bytes);
    d = {};
    d.text(p.name, 16);
    property("pinm", d.bytes);
    d = {};
    d.u32(uint32_t(p.exports.size()));
    for (const auto& e : p.exports) {
        // Entry length is the padded name plus the version: "Foo" gives padded(4, 4) + 4 = 8, and
        // "ABCD" gives 8 + 4 = 12.
        d.u32(uint32_t(padded(e.name.size() + 1, 4) + 4));
        d.text(e.name, 4);
        d.u32(uint32_t(e.version));
    }
    property("expt", d.bytes);
    return w.bytes;
}

PluginProperties readPropertyList(std::span<const uint8_t> bytes)
{
    // A list over 64 KiB is refused before parsing.
    if (bytes.size() > kMaxListSize) throw PropertyListError("property list is too large to be one");
    Reader r(bytes);
    uint16_t version = r.u16("version");
    if (version != kListVersion)
        throw PropertyListError("property list version is " + std::to_string(version) + ", expected 1");
    if (r.u32("reserved word") != 0) throw PropertyListError("property list reserved word is not zero");
    uint32_t count = r.u32("property count");
    if (count != kPropertyCount)
        throw PropertyListError("property list has " + std::to_string(count) + " properties, expected 6");

    std::map<std::string, std::span<const uint8_t>> found;
    for (uint32_t i = 0; i < count; ++i) {
        std::string vendor = r.code("property vendor");
        std::string key = r.code("property key");
        if (vendor != kPropertyVendor)
            throw PropertyListError("property '" + key + "' has vendor '" + vendor + "', expected 'CRVN'");
        r.u32("property id");
        uint32_t length = r.u32("property length");
        // A length beyond the whole list is reported with its claimed size, before take would
        // report the overrun.
        if (length > bytes.size())
            throw PropertyListError("truncated property list: property '" + key + "' claims " + std::to_string(length) +
                                    " bytes");
        auto data = r.take(length, ("data of property '" + key + "'").c_str());
        // Padding up to four bytes must be present even after the last property.
        r.take(padded(length, 4) - length, ("padding of property '" + key + "'").c_str());
        // A repeated key is an error rather than a silent replacement.
        if (!found.emplace(key, data).second) throw PropertyListError("property '" + key + "' appears twice");
    }
    if (!r.atEnd()) throw PropertyListError("property list has bytes after its last property");

    auto require = [&](const char* key) {
        auto it = found.find(key);
        if (it == found.end()) throw PropertyListError(std::string("property list lacks the '") + key + "' property");
        return it->second;
    };
    PluginProperties p;
    // Each required property is decoded with its own Reader, so a wrong size is reported against
    // that key.
    Reader kind(require("kind"));
    p.kind = kind.code("kind");
    p.interfaceVersion = int32In(require("ivrs"), "ivrs");
    p.adapterMask = int32In(require("AcpM"), "AcpM");
    p.entryPoint = textIn(require("wx86"), "wx86");
    if (p.entryPoint.empty()) throw PropertyListError("property 'wx86' names no entry point");
    p.name = textIn(require("pinm"), "pinm");
    p.exports = exportsIn(require("expt"));
    // The kind is checked only after every other property has decoded, so a malformed property is
    // reported before a wrong kind.
    if (p.kind != "SPEA") throw PropertyListError("property list kind is '" + p.kind + "', expected 'SPEA'");
    return p;
}

PluginProperties readPropertyListFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PropertyListError("cannot read property list " + path.string());
    std::vector<uint8_t> bytes;
    std::array<char, 4096> buffer;
    // read fails on a short last chunk, but gcount still holds how much it got, so the tail is
    // appended before the loop stops.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + in.gcount());
        // The size limit is checked as the file is read, so a large file stops growing the buffer
        // early.
        if (bytes.size() > kMaxListSize) throw PropertyListError(path.string() + ": property list is too large");
    }
    try {
        return readPropertyList(bytes);
    } catch (const PropertyListError& e) {
        // Errors from parsing gain the file path as a prefix.
        throw PropertyListError(path.string() + ": " + e.what());
    }
}

}  // namespace lumarch::host
