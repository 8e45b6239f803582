#pragma once
// The swatch book over a host document. Live: a reader writes colours straight
// into the document's swatch list, one pending colour at a time. Snapshot: the
// document's exchangeable swatches are copied once and every query answers
// from the copy, for writing them to a file.

#include <array>
#include <string>
#include <vector>

#include "formats/StoredBookHeader.h"
#include "lmsdk/LMCustomColorSuite.h"
#include "lmsdk/LMTypes.h"

namespace lm {

class LumarchSwatchBook : public StoredBookHeader {
public:
    // Live mode when `list` is null: the document's own swatch list.
    explicit LumarchSwatchBook(LMDocumentHandle document, LMSwatchListHandle list = nullptr);
    // Commits the pending colour; a failure then is lost, so callers commit first.
    ~LumarchSwatchBook() override;

    // Stores the pending colour in its swatch (live mode). Throws lm::Error.
    void CommitPending();
    bool IsSnapshot() const { return snapshot_; }

    int32_t CountColors() const override;
    int32_t AddGroup() override;
    int32_t EndGroup() override { return 1; }
    int32_t CountGroups(int32_t* rootCount) const override;
    int32_t SelectGroup(int32_t group) override;
    int32_t IsRootGroup(int32_t group) const override { return group == 0 ? 1 : 0; }
    int32_t CountGroupColors() const override;
    int32_t SetGroupName(const SwatchbookString& name) override;
    SwatchbookString GetGroupName() const override;

    SwatchbookString GetColorName(int32_t color, bool withAffixes) const override;
    SwatchbookString GetColorKey(int32_t) const override { return {}; }
    int32_t GetSwatchType(int32_t color) const override;
    int32_t GetColorNativeType(int32_t color) const override;
    double GetTint(int32_t color, int32_t* hasColor) const override;
    int32_t GetColorValuesNative(int32_t color, int32_t format, void* buffer) const override;
    int32_t GetColorFormats(int32_t color, std::vector<int32_t>* formats) const override;
    int32_t AddColor(int32_t index) override;
    int32_t SetSwatchType(int32_t color, int32_t swatchType) override;
    int32_t SetColorName(int32_t color, const SwatchbookString& name) override;
    int32_t SetColorKey(int32_t, const SwatchbookString&) override { return 1; }
    int32_t SetTint(int32_t color, double tint) override;
    int32_t SetColorValuesNative(int32_t color, int32_t format, const void* values) override;

    // A name longer than this many UTF-16 bytes, terminator included, is refused.
    static constexpr size_t kMaxNameBytes = 64;

private:
    struct Entry {
        std::u16string name;
        int32_t swatchType = 0;
        int32_t colorType = 0;
        int32_t count = 0;
        std::array<double, 4> values{};
        double tint = 0;
    };
    struct Group {
        std::u16string name;
        std::vector<Entry> entries;
    };
    struct Pending {
        int32_t index = -1;
        bool dirty = false;
        int32_t swatchType = 3;
        std::u16string name;
        int32_t colorType = 2;
        std::array<double, 4> values{};
        double tint = 0;
        // The custom colour the colour was stored with, and whether this book made it.
        LMCustomColorHandle custom = nullptr;
        bool ownCustom = false;
    };

    void TakeSnapshot() const;
    const Entry* EntryAt(int32_t color) const;
    // Commits the pending colour when `color` is another one and makes it the pending one.
    void Touch(int32_t color);
    void StoreColor(LMSwatchHandle swatch);
    LMCustomColorHandle StoreCustomColor(const std::string& name, const LMCustomColorDefinition& definition);
    int32_t LiveGroupCount() const;

    LMDocumentHandle document_;
    LMSwatchListHandle list_;
    bool snapshot_;
    int32_t currentGroup_ = 0;
    LMSwatchGroupHandle currentHostGroup_ = nullptr;
    Pending pending_;
    // The colours of the current group committed so far, by index: a reader may set one
    // again (a colour book's trailer makes all its colours spot or process).
    std::vector<Pending> committed_;
    mutable bool taken_ = false;
    mutable std::vector<Group> groups_;
    std::array<int32_t, 4> snapshotFormats_{-1, -1, -1, -1};  // gray, RGB, LAB, CMYK
};

// A name's size in UTF-16 bytes with its terminator stays within a host swatch name.
bool FitsSwatchName(const std::u16string& name);

}  // namespace lm
