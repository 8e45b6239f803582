// Localisable text "$$$/path=default": this host shows the default text.
#pragma once

#include <string>
#include <string_view>

namespace lm {

inline std::string Localize(std::string_view key)
{
    auto eq = key.find('=');
    return std::string(eq == std::string_view::npos ? key : key.substr(eq + 1));
}

}  // namespace lm
