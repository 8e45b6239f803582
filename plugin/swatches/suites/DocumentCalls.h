// Typed calls of the host's document suite: outputs come back as values and a failing
// code is raised as lm::Error.
#pragma once

#include "lmsdk/LMDocumentSuite.h"

#include <optional>
#include <string>

namespace lm {

struct DocumentCalls {
    // False until the host has given the suite; the other calls need it.
    bool Available() const noexcept;

    // The front document; null when none is open.
    LMDocumentHandle GetDocument() const;
    // The front document; null when none is open or the host cannot tell. Never throws.
    LMDocumentHandle FindDocument() const noexcept;
    int32_t GetDocumentColorModel() const;
    std::string GetDocumentName(LMDocumentHandle document) const;
    LMDictionaryRef GetDictionary(LMDocumentHandle document) const;
    LMSwatchListHandle GetSwatchList(LMDocumentHandle document) const;
    // Null when the host cannot tell. Never throws.
    LMSwatchListHandle FindSwatchList(LMDocumentHandle document) const noexcept;
    int32_t GetSpotColorMode() const;
    // Empty when the host cannot tell. Never throws.
    std::optional<int32_t> TryGetSpotColorMode() const noexcept;
};

inline constexpr DocumentCalls Document{};

}  // namespace lm
