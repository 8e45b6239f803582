/*
 * Removes the key part of "$$$"-prefixed names; the string overload delegates to the view
 * overload.
 */
#include "formats/LocalisedName.h"

namespace lm {

std::u16string_view StripLocalisationKey(std::u16string_view text, KeyWithoutText rule)
{
    if (text.size() < 3 || text[0] != u'$' || text[1] != u'$' || text[2] != u'$') return text;
    const auto eq = text.find(u'=');
    // For "$$$key" with no "=", KeepWhole returns it unchanged and Empty returns an empty view.
    if (eq == std::u16string_view::npos) return rule == KeyWithoutText::KeepWhole ? text : std::u16string_view();
    return text.substr(eq + 1);
}

std::u16string StripLocalisationKey(std::u16string text, KeyWithoutText rule)
{
    const std::u16string_view kept = StripLocalisationKey(std::u16string_view(text), rule);
    // Same length means nothing was dropped, so the argument is returned by move without a copy.
    if (kept.size() == text.size()) return text;
    return std::u16string(kept);
}

}  // namespace lm
