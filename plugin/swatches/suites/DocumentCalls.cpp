/*
 * Wraps each call of the host's document suite held in sDocument. The Get calls go through Answer
 * or NameAnswer. FindDocument, FindSwatchList and TryGetSpotColorMode call the suite directly and
 * turn any code other than kLMNoErr into null or an empty optional. Available reports whether
 * sDocument is set.
 */
#include "swatches/suites/DocumentCalls.h"

#include "base/Error.h"
#include "lmsdk/LMErrors.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/Answer.h"

namespace lm {

bool DocumentCalls::Available() const noexcept { return sDocument != nullptr; }

LMDocumentHandle DocumentCalls::GetDocument() const { return Answer<LMDocumentHandle>(sDocument->GetDocument); }

LMDocumentHandle DocumentCalls::FindDocument() const noexcept
{
    LMDocumentHandle document = nullptr;
    // document starts null, but the ternary returns null on any failing code anyway, so a handle
    // the host may have written before failing is dropped.
    return sDocument->GetDocument(&document) == kLMNoErr ? document : nullptr;
}

int32_t DocumentCalls::GetDocumentColorModel() const { return Answer<int32_t>(sDocument->GetDocumentColorModel); }

std::string DocumentCalls::GetDocumentName(LMDocumentHandle document) const
{
    return NameAnswer(sDocument->GetDocumentName, document);
}

LMDictionaryRef DocumentCalls::GetDictionary(LMDocumentHandle document) const
{
    return Answer<LMDictionaryRef>(sDocument->GetDictionary, document);
}

LMSwatchListHandle DocumentCalls::GetSwatchList(LMDocumentHandle document) const
{
    return Answer<LMSwatchListHandle>(sDocument->GetSwatchList, document);
}

LMSwatchListHandle DocumentCalls::FindSwatchList(LMDocumentHandle document) const noexcept
{
    LMSwatchListHandle list = nullptr;
    // The same shape as FindDocument: a failing code gives null whatever list holds.
    return sDocument->GetSwatchList(document, &list) == kLMNoErr ? list : nullptr;
}

int32_t DocumentCalls::GetSpotColorMode() const { return Answer<int32_t>(sDocument->GetSpotColorMode); }

std::optional<int32_t> DocumentCalls::TryGetSpotColorMode() const noexcept
{
    int32_t mode = 0;
    // The 0 in mode is never returned on failure, so a caller can tell "cannot tell" apart from
    // mode 0.
    if (sDocument->GetSpotColorMode(&mode) != kLMNoErr) return std::nullopt;
    return mode;
}

}  // namespace lm
