/*
 * Appends groups; an index stays valid until Clear empties the list.
 */
#include "themes/model/ThemeSwatchList.h"

namespace lm::themes {

std::size_t ThemeSwatchList::AddGroup(std::string name)
{
    groups_.push_back(ThemeGroup{std::move(name), {}});
    return groups_.size() - 1;
}

}  // namespace lm::themes
