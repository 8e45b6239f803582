#include "formats/LocalisedName.h"

namespace lm {

std::u16string StripLocalisationKey(std::u16string text, KeyWithoutText rule) {
    if (text.size() < 3 || text[0] != u'$' || text[1] != u'$' || text[2] != u'$') return text;
    const auto eq = text.find(u'=');
    if (eq == std::u16string::npos) return rule == KeyWithoutText::KeepWhole ? text : std::u16string();
    return text.substr(eq + 1);
}

}  // namespace lm
