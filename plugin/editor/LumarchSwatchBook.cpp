/*
 * Presents a document's swatch list through the swatch-book interface, in one of two modes chosen
 * at construction. Given a list, the object is a read-only snapshot with four double-valued
 * formats: gray, RGB, Lab and CMYK. Given only a document, it is live and writes through to the
 * host. Every setter edits a single pending colour through Touch, and CommitPending stores that
 * colour into the host swatch at its index before the pending colour moves. Commits also happen on
 * group changes, additions and destruction. Every query reads a copy of all groups, and
 * TakeSnapshot rebuilds that copy lazily after any write clears taken_.
 */
#include "editor/LumarchSwatchBook.h"

#include <cstring>

#include "base/Error.h"
#include "editor/host/CustomColorChanges.h"
#include "editor/host/SwatchGroupChanges.h"
#include "editor/host/SwatchListChanges.h"
#include "formats/ColorCodes.h"
#include "formats/ConvertValues.h"
#include "lmsdk/LMColor.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/CustomColorCalls.h"
#include "swatches/suites/DocumentCalls.h"
#include "swatches/suites/SwatchGroupCalls.h"
#include "swatches/suites/SwatchListCalls.h"

namespace lm {

namespace {

std::u16string FromHost(const char* utf8) { return SwatchbookString::FromUtf8(utf8).ToUtf16(); }

std::string ToHost(const std::u16string& text) { return SwatchbookString::FromUtf16(text).ToUtf8(); }

// A zero code passes; any other code is thrown as an Error.
void Throw(LMErr code)
{
    if (code) throw Error(code);
}

}  // namespace

// The name is measured as UTF-16 units plus a terminator at two bytes each; a 10-unit name needs
// 22 bytes.
bool FitsSwatchName(const std::u16string& name) { return (name.size() + 1) * 2 <= LumarchSwatchBook::kMaxNameBytes; }

LumarchSwatchBook::LumarchSwatchBook(LMDocumentHandle document, LMSwatchListHandle list)
    : document_(document), list_(list), snapshot_(list != nullptr)
{
    // Snapshot mode registers its formats here and stores their indices in snapshotFormats_, then
    // never writes to the host.
    if (snapshot_) {
        constexpr int32_t kTypes[] = {ColorType::Gray, ColorType::Rgb, ColorType::Lab, ColorType::Cmyk};
        for (size_t i = 0; i < 4; ++i) {
            const int32_t f = AddFormat();
            SetFormatValueFormat(f, ValueFormat::Double);
            SetFormatColorType(f, kTypes[i]);
            snapshotFormats_[i] = f;
        }
        return;
    }
    // In live mode the list comes from the document; without the document suite it stays null and
    // every host step that needs it yields nothing.
    if (Document.Available() && document_) list_ = Document.FindSwatchList(document_);
    if (SwatchGroup.Available() && list_) {
        try {
            // The first group is current; if it cannot be read currentHostGroup_ stays null, so
            // SetGroupName returns 0 and AddColor throws.
            currentHostGroup_ = SwatchGroup.GetNthGroup(list_, 0);
        } catch (const Error&) {}
    }
}

LumarchSwatchBook::~LumarchSwatchBook()
{
    try {
        // The last pending colour is stored here; any error is dropped because a destructor must
        // not throw.
        CommitPending();
    } catch (...) {}
}

// ---- live mode: groups ----

int32_t LumarchSwatchBook::LiveGroupCount() const
{
    // A missing suite or a failed count both read as no groups.
    if (!SwatchGroup.Available()) return 0;
    try {
        return SwatchGroup.CountGroups(list_);
    } catch (const Error&) {
        return 0;
    }
}

int32_t LumarchSwatchBook::AddGroup()
{
    if (snapshot_) return -1;
    // The pending colour is stored first, because its index refers to the current group.
    CommitPending();
    LMSwatchGroupHandle group = nullptr;
    try {
        if (SwatchGroup.Available()) group = SwatchGroupChanges.NewGroup(list_);
    } catch (const Error&) {}
    // Any failure to make the group is raised as out of memory.
    if (!group) throw Error(kLMOutOfMemoryErr);
    taken_ = false;
    // The new group is taken to be the last one; it does not become current.
    return LiveGroupCount() - 1;
}

int32_t LumarchSwatchBook::CountGroups(int32_t* rootCount) const
{
    // The root count is always reported as 1.
    if (rootCount) *rootCount = 1;
    // Live mode counts the host's groups directly; snapshot mode counts the copy.
    if (!snapshot_) return LiveGroupCount();
    TakeSnapshot();
    return int32_t(groups_.size());
}

int32_t LumarchSwatchBook::SelectGroup(int32_t group)
{
    if (snapshot_) {
        TakeSnapshot();
        if (group < 0 || size_t(group) >= groups_.size()) return 0;
        currentGroup_ = group;
        return 1;
    }
    // The pending colour is stored in its own group before the selection moves.
    CommitPending();
    if (group < 0 || !SwatchGroup.Available()) return 0;
    LMSwatchGroupHandle handle = nullptr;
    try {
        handle = SwatchGroup.GetNthGroup(list_, group);
    } catch (const Error&) {
        return 0;
    }
    if (!handle) return 0;
    // committed_ is indexed by position within one group, so it is emptied when a different group
    // is selected and kept when the same group is selected again.
    if (handle != currentHostGroup_) committed_.clear();
    // currentGroup_ is updated in live mode too, so the copy-based queries read the same group.
    currentGroup_ = group;
    currentHostGroup_ = handle;
    return 1;
}

int32_t LumarchSwatchBook::CountGroupColors() const
{
    TakeSnapshot();
    // A negative group index wraps to a huge size_t and fails this check too.
    if (size_t(currentGroup_) >= groups_.size()) return 0;
    return int32_t(groups_[size_t(currentGroup_)].entries.size());
}

int32_t LumarchSwatchBook::SetGroupName(const SwatchbookString& name)
{
    if (snapshot_) return 0;
    std::u16string full = prefix_ + name.ToUtf16() + postfix_;
    if (!FitsSwatchName(full) || !currentHostGroup_) return 0;
    taken_ = false;
    return SwatchGroupChanges.TrySetGroupName(currentHostGroup_, ToHost(full)) == kLMNoErr ? 1 : 0;
}

SwatchbookString LumarchSwatchBook::GetGroupName() const
{
    TakeSnapshot();
    if (size_t(currentGroup_) >= groups_.size()) return {};
    return SwatchbookString::FromUtf16(groups_[size_t(currentGroup_)].name);
}

// ---- live mode: the pending colour ----

void LumarchSwatchBook::Touch(int32_t color)
{
    // Repeated setters on the same colour keep building one pending change.
    if (color == pending_.index) return;
    CommitPending();
    // A colour committed already is changed from what it holds, not started afresh.
    const bool known = size_t(color) < committed_.size() && committed_[size_t(color)].index == color;
    pending_ = known ? committed_[size_t(color)] : Pending{};
    pending_.index = color;
    // The colour is marked dirty before any field changes, so it is stored at the next commit.
    pending_.dirty = true;
}

int32_t LumarchSwatchBook::AddColor(int32_t index)
{
    if (snapshot_) return -1;
    CommitPending();
    LMSwatchHandle swatch = nullptr;
    try {
        if (currentHostGroup_) swatch = SwatchGroupChanges.InsertNthSwatchInGroup(currentHostGroup_, index);
    } catch (const Error&) {}
    if (!swatch) throw Error(kLMOutOfMemoryErr);
    int32_t count = 0;
    try {
        count = SwatchGroup.CountSwatchesInGroup(currentHostGroup_);
    } catch (const Error&) {}
    // A negative or too-large index appends: with three swatches and index 5, the count becomes 4
    // and `at` is 3; an index of 1 stays 1.
    const int32_t at = (index < 0 || index >= count - 1) ? count - 1 : index;
    // Empty slots fill any gap so the insert position exists.
    if (committed_.size() < size_t(at)) committed_.resize(size_t(at));
    committed_.insert(committed_.begin() + at, Pending{});
    // Entries after the insert move up one place and have their stored index renumbered; empty
    // slots keep no index.
    for (size_t i = size_t(at) + 1; i < committed_.size(); ++i)
        if (committed_[i].index >= 0) committed_[i].index = int32_t(i);
    taken_ = false;
    // The new colour starts from defaults and is dirty, so it is stored even if no setter follows.
    pending_ = Pending{};
    pending_.index = at;
    pending_.dirty = true;
    return at;
}

int32_t LumarchSwatchBook::SetSwatchType(int32_t color, int32_t swatchType)
{
    // Only swatch types from Spot through Normal, inclusive, are accepted.
    if (snapshot_ || color < 0 || swatchType < SwatchType::Spot || swatchType > SwatchType::Normal) return 0;
    Touch(color);
    pending_.swatchType = swatchType;
    return 1;
}

int32_t LumarchSwatchBook::SetColorName(int32_t color, const SwatchbookString& name)
{
    if (snapshot_ || color < 0) return 0;
    Touch(color);
    std::u16string full = prefix_ + name.ToUtf16() + postfix_;
    // Touch has already run, so a name that is too long still commits the previous colour, but
    // leaves this colour's name unchanged.
    if (!FitsSwatchName(full)) return 0;
    pending_.name = std::move(full);
    return 1;
}

int32_t LumarchSwatchBook::SetTint(int32_t color, double tint)
{
    if (snapshot_ || color < 0) return 0;
    Touch(color);
    pending_.tint = tint;
    return 1;
}

int32_t LumarchSwatchBook::SetColorValuesNative(int32_t color, int32_t format, const void* values)
{
    if (snapshot_ || color < 0 || !ValidFormat(format) || !values) return 0;
    const int32_t type = FormatColorType(format);
    const int32_t n = FixedComponentCount(type);
    if (n == 0) return 0;
    double converted[4] = {};
    // Values are converted before Touch, so a failed conversion leaves the pending colour as it
    // was.
    if (!ConvertValues(type, GetFormatValueFormat(format), values, ValueFormat::Double, converted)) return 0;
    Touch(color);
    pending_.colorType = type;
    // Components past the type's count are zeroed; for RGB, values[3] becomes 0.
    for (int32_t i = 0; i < 4; ++i) pending_.values[size_t(i)] = i < n ? converted[i] : 0.0;
    return 1;
}

void LumarchSwatchBook::CommitPending()
{
    // Nothing happens in snapshot mode, with no pending index, or when nothing has changed.
    if (snapshot_ || pending_.index < 0 || !pending_.dirty) return;
    LMSwatchHandle swatch = nullptr;
    try {
        if (currentHostGroup_) swatch = SwatchGroup.GetNthSwatchInGroup(currentHostGroup_, pending_.index);
    } catch (const Error&) {}
    // A missing swatch throws with the colour still dirty.
    if (!swatch) throw Error(kLMOutOfMemoryErr);
    // dirty is cleared before storing, so a colour whose store throws is not retried and is not
    // recorded in committed_.
    pending_.dirty = false;
    taken_ = false;
    StoreColor(swatch);
    // committed_ grows so the index fits; for example, index 4 gives it five slots.
    if (committed_.size() <= size_t(pending_.index)) committed_.resize(size_t(pending_.index) + 1);
    committed_[size_t(pending_.index)] = pending_;
}

void LumarchSwatchBook::StoreColor(LMSwatchHandle swatch)
{
    const auto& v = pending_.values;
    const std::string name = ToHost(pending_.name);
    LMColor color{};
    color.kind = kLMNoneColor;
    // Lab values go to RGB through the colour-conversion service, and a failed conversion throws.
    auto labToRgb = [&](double* rgb) { Throw(sColorConversion->Convert(kLMSpaceLab, v.data(), kLMSpaceRGB, rgb)); };

    if (pending_.swatchType == SwatchType::Spot || pending_.swatchType == SwatchType::Global) {
        LMCustomColorDefinition def{};
        bool known = true;
        switch (pending_.colorType) {
        // Gray becomes a four-colour definition with black only; a gray value of 0.25 stores black
        // 0.75.
        case ColorType::Gray:
            def.model = kLMCustomFourColor;
            def.values[3] = 1.0 - v[0];
            break;
        case ColorType::Rgb:
            def.model = kLMCustomThreeColor;
            std::memcpy(def.values, v.data(), 3 * sizeof(double));
            break;
        case ColorType::Cmyk:
            def.model = kLMCustomFourColor;
            std::memcpy(def.values, v.data(), 4 * sizeof(double));
            break;
        case ColorType::Lab:
            // Lab stays Lab only for a spot colour; a global Lab colour is stored as RGB.
            if (pending_.swatchType == SwatchType::Spot) {
                def.model = kLMCustomLabColor;
                std::memcpy(def.values, v.data(), 3 * sizeof(double));
            } else {
                def.model = kLMCustomThreeColor;
                labToRgb(def.values);
            }
            break;
        // For an unknown colour type, the swatch is set to None.
        default: known = false;
        }
        if (known) {
            // Spot colours carry the spot flag; global colours carry no flags.
            def.flags = pending_.swatchType == SwatchType::Spot ? kLMCustomSpotColor : 0;
            color.kind = kLMCustomColor;
            color.c.c.color = StoreCustomColor(name, def);
            color.c.c.tint = pending_.tint;
        }
    } else {
        switch (pending_.colorType) {
        case ColorType::Gray:
            color.kind = kLMGrayColor;
            // Process gray is inverted in the same way: 0.25 becomes 0.75.
            color.c.g.gray = 1.0 - v[0];
            break;
        case ColorType::Rgb:
            color.kind = kLMThreeColor;
            color.c.rgb = {v[0], v[1], v[2]};
            break;
        case ColorType::Cmyk:
            color.kind = kLMFourColor;
            color.c.f = {v[0], v[1], v[2], v[3]};
            break;
        case ColorType::Lab: {
            double rgb[3];
            labToRgb(rgb);
            color.kind = kLMThreeColor;
            color.c.rgb = {rgb[0], rgb[1], rgb[2]};
            break;
        }
        default: break;
        }
    }
    // Host failures while storing are reported as out of memory, as the host's swatch services fail for that.
    try {
        // The colour is set before the name.
        SwatchListChanges.SetSwatchColor(swatch, color);
        SwatchListChanges.SetSwatchName(swatch, name);
    } catch (const Error&) {
        throw Error(kLMOutOfMemoryErr);
    }
}

LMCustomColorHandle LumarchSwatchBook::StoreCustomColor(const std::string& name,
                                                        const LMCustomColorDefinition& definition)
{
    // Stored again under its name, a colour redefines the custom colour it made.
    if (pending_.custom && pending_.ownCustom && CustomColor.GetCustomColorName(pending_.custom) == name) {
        // Only a custom colour this book created is redefined in place.
        CustomColorChanges.SetCustomColor(pending_.custom, definition);
        return pending_.custom;
    }
    // The name is checked before creating, so a colour the document already had is marked as not
    // owned; a later store then goes through NewOrExistingCustomColor again instead of redefining
    // it.
    const bool taken = CustomColor.GetCustomColorByName(name) != nullptr;
    pending_.custom = CustomColorChanges.NewOrExistingCustomColor(name, definition);
    pending_.ownCustom = !taken;
    return pending_.custom;
}

// ---- the copy every query answers from ----

void LumarchSwatchBook::TakeSnapshot() const
{
    // The copy is rebuilt only after a write has cleared taken_.
    if (taken_) return;
    taken_ = true;
    // The old copy is dropped first, so a failed read leaves an empty copy, not a stale one.
    groups_.clear();
    if (!SwatchGroup.Available() || !list_) return;
    // What the host cannot read is left out of the copy.
    int32_t groupCount = 0;
    try {
        groupCount = SwatchGroup.CountGroups(list_);
    } catch (const Error&) {
        return;
    }
    for (int32_t g = 0; g < groupCount; ++g) {
        LMSwatchGroupHandle group = nullptr;
        try {
            group = SwatchGroup.GetNthGroup(list_, g);
        } catch (const Error&) {}
        // An unreadable group ends the copy, so every later group is missing.
        if (!group) break;
        Group out;
        try {
            out.name = FromHost(SwatchGroup.GetGroupName(group).c_str());
        } catch (const Error&) {}
        int32_t count = 0;
        try {
            count = SwatchGroup.CountSwatchesInGroup(group);
        } catch (const Error&) {}
        for (int32_t i = 0; i < count; ++i) {
            LMSwatchHandle swatch = nullptr;
            LMColor color{};
            try {
                swatch = SwatchGroup.GetNthSwatchInGroup(group, i);
                if (swatch) color = SwatchList.GetSwatchColor(swatch);
            } catch (const Error&) {
                // Unreadable swatches are skipped one by one, so positions in the copy can differ
                // from the host's positions.
                continue;
            }
            if (!swatch) continue;
            Entry e;
            e.swatchType = SwatchType::Normal;
            switch (color.kind) {
            case kLMGrayColor:
                e.colorType = ColorType::Gray;
                e.count = 1;
                e.values[0] = color.c.g.gray;
                break;
            case kLMFourColor:
                e.colorType = ColorType::Cmyk;
                e.count = 4;
                e.values = {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black};
                break;
            case kLMThreeColor:
                e.colorType = ColorType::Rgb;
                e.count = 3;
                e.values = {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue, 0};
                break;
            case kLMCustomColor: {
                if (!CustomColor.Available()) continue;
                LMCustomColorDefinition def{};
                try {
                    def = CustomColor.GetCustomColor(color.c.c.color);
                } catch (const Error&) {
                    continue;
                }
                // Registration colours never appear in the copy.
                if (def.flags & kLMCustomRegistrationColor) continue;
                e.swatchType = (def.flags & kLMCustomSpotColor) ? SwatchType::Spot : SwatchType::Global;
                e.tint = color.c.c.tint;
                // Four-colour maps to CMYK, three-colour to RGB, and any other model to Lab.
                e.colorType = def.model == kLMCustomFourColor    ? ColorType::Cmyk
                              : def.model == kLMCustomThreeColor ? ColorType::Rgb
                                                                 : ColorType::Lab;
                e.count = FixedComponentCount(e.colorType);
                for (int32_t k = 0; k < e.count; ++k) e.values[size_t(k)] = def.values[k];
                break;
            }
            // None, gradients, patterns and other kinds are left out.
            default: continue;
            }
            try {
                // A name that cannot be read leaves the entry unnamed, not missing.
                e.name = FromHost(SwatchList.GetSwatchName(swatch).c_str());
            } catch (const Error&) {}
            out.entries.push_back(e);
        }
        groups_.push_back(std::move(out));
    }
}

const LumarchSwatchBook::Entry* LumarchSwatchBook::EntryAt(int32_t color) const
{
    TakeSnapshot();
    if (size_t(currentGroup_) >= groups_.size()) return nullptr;
    const auto& entries = groups_[size_t(currentGroup_)].entries;
    // Indices count within the current group only.
    return color >= 0 && size_t(color) < entries.size() ? &entries[size_t(color)] : nullptr;
}

int32_t LumarchSwatchBook::CountColors() const
{
    TakeSnapshot();
    size_t n = 0;
    // The total covers every group, unlike CountGroupColors.
    for (const auto& g : groups_) n += g.entries.size();
    return int32_t(n);
}

SwatchbookString LumarchSwatchBook::GetColorName(int32_t color, bool) const
{
    const Entry* e = EntryAt(color);
    // Names in the document are whole already: affixes belong to colour books only.
    return e ? SwatchbookString::FromUtf16(e->name) : SwatchbookString();
}

int32_t LumarchSwatchBook::GetSwatchType(int32_t color) const
{
    const Entry* e = EntryAt(color);
    return e ? e->swatchType : 0;
}

int32_t LumarchSwatchBook::GetColorNativeType(int32_t color) const
{
    const Entry* e = EntryAt(color);
    return e ? e->colorType : 0;
}

double LumarchSwatchBook::GetTint(int32_t color, int32_t* hasColor) const
{
    const Entry* e = EntryAt(color);
    // hasColor is always set to 1, even when no entry exists.
    if (hasColor) *hasColor = 1;
    return e ? e->tint : 0.0;
}

int32_t LumarchSwatchBook::GetColorFormats(int32_t color, std::vector<int32_t>* formats) const
{
    const Entry* e = EntryAt(color);
    if (formats) formats->clear();
    if (!e) return 0;
    // Only the first format whose type matches is listed, and the search stops there.
    for (int32_t f = 0; f < CountFormats(); ++f)
        if (FormatColorType(f) == e->colorType) {
            if (formats) formats->push_back(f);
            return 1;
        }
    return 0;
}

int32_t LumarchSwatchBook::GetColorValuesNative(int32_t color, int32_t format, void* buffer) const
{
    const Entry* e = EntryAt(color);
    if (!e || !buffer || !ValidFormat(format) || FormatColorType(format) != e->colorType) return 0;
    // The stored doubles are converted into the format's value format, with 1 on success and 0 on
    // failure.
    return ConvertValues(e->colorType, ValueFormat::Double, e->values.data(), GetFormatValueFormat(format), buffer) ? 1
                                                                                                                    : 0;
}

}  // namespace lm
