#include "swatches/suites/DocumentCalls.h"

#include "lmsdk/LMErrors.h"
#include "shell/Error.h"
#include "swatches/DocumentSuites.h"
#include "swatches/suites/NameBuffer.h"

namespace lm {

bool DocumentCalls::Available() const noexcept { return sDocument != nullptr; }

LMDocumentHandle DocumentCalls::GetDocument() const
{
    LMDocumentHandle document = nullptr;
    Check(sDocument->GetDocument(&document));
    return document;
}

LMDocumentHandle DocumentCalls::FindDocument() const noexcept
{
    LMDocumentHandle document = nullptr;
    return sDocument->GetDocument(&document) == kLMNoErr ? document : nullptr;
}

int32_t DocumentCalls::GetDocumentColorModel() const
{
    int32_t model = 0;
    Check(sDocument->GetDocumentColorModel(&model));
    return model;
}

std::string DocumentCalls::GetDocumentName(LMDocumentHandle document) const
{
    char name[kNameBufferSize];
    Check(sDocument->GetDocumentName(document, name, sizeof name));
    return name;
}

LMDictionaryRef DocumentCalls::GetDictionary(LMDocumentHandle document) const
{
    LMDictionaryRef dictionary = nullptr;
    Check(sDocument->GetDictionary(document, &dictionary));
    return dictionary;
}

LMSwatchListHandle DocumentCalls::GetSwatchList(LMDocumentHandle document) const
{
    LMSwatchListHandle list = nullptr;
    Check(sDocument->GetSwatchList(document, &list));
    return list;
}

LMSwatchListHandle DocumentCalls::FindSwatchList(LMDocumentHandle document) const noexcept
{
    LMSwatchListHandle list = nullptr;
    return sDocument->GetSwatchList(document, &list) == kLMNoErr ? list : nullptr;
}

int32_t DocumentCalls::GetSpotColorMode() const
{
    int32_t mode = 0;
    Check(sDocument->GetSpotColorMode(&mode));
    return mode;
}

std::optional<int32_t> DocumentCalls::TryGetSpotColorMode() const noexcept
{
    int32_t mode = 0;
    if (sDocument->GetSpotColorMode(&mode) != kLMNoErr) return std::nullopt;
    return mode;
}

LMErr DocumentCalls::TrySetSpotColorMode(int32_t mode) const noexcept { return sDocument->SetSpotColorMode(mode); }

}  // namespace lm
