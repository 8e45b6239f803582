#pragma once
// Visiting every colour of a book, group by group.

#include <cstdint>
#include <string>

#include "formats/CorvaneSwatchbook.h"

namespace swatchbook {

// Calls `visit(color)` for each colour with its group selected; books
// without groups are visited as one list.
template <class Visit>
void ForEachColor(lm::CorvaneSwatchbook& book, Visit visit)
{
    int32_t roots = 0;
    const int32_t groups = book.CountGroups(&roots);
    if (groups == 0) {
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) visit(i);
        return;
    }
    for (int32_t g = 0; g < groups; ++g) {
        book.SelectGroup(g);
        for (int32_t i = 0; i < book.CountGroupColors(); ++i) visit(i);
    }
}

// Text for a one-line format: line breaks become spaces.
inline std::string OneLine(std::string s)
{
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace swatchbook
