// The journalled edits every part of DocState is written with, and the list
// helpers they use. Only DocState's own sources include this.
#pragma once

#include "doc/DocState.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace lumarch::doc {

template <class T>
size_t indexOf(const std::vector<T>& list, Id id)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id) return i;
    return kAtEnd;
}

inline size_t positionOf(const std::vector<Id>& list, Id id)
{
    auto it = std::find(list.begin(), list.end(), id);
    assert(it != list.end());
    return size_t(it - list.begin());
}

template <class T>
void insertAt(std::vector<T>& list, size_t at, T value)
{
    list.insert(list.begin() + std::ptrdiff_t(at), std::move(value));
}

template <class T>
void eraseAt(std::vector<T>& list, size_t at)
{
    list.erase(list.begin() + std::ptrdiff_t(at));
}

template <class Redo, class Undo>
void DocState::change(uint8_t changes, Redo redo, Undo undo, size_t held)
{
    redo(*this);
    record(changes, std::move(redo), std::move(undo), held);
}

template <class Redo, class Undo>
void DocState::record(uint8_t changes, Redo redo, Undo undo, size_t held)
{
    journal_.touch(changes);
    if (!journal_.recording()) {
        journal_.forget();
        return;
    }
    journal_.add(JournalEntry{std::move(undo), std::move(redo), changes, sizeof(Redo) + sizeof(Undo) + held});
}

// A journalled change of one field of the document.
template <class T>
void DocState::setField(uint8_t changes, T DocState::*field, T value)
{
    T before = this->*field;
    change(
        changes, [field, value](DocState& s) { s.*field = value; },
        [field, before](DocState& s) { s.*field = before; });
}

// Journalled additions to and removals from one of the document's lists: an
// addition is undone by taking the last entry off, a removal puts `restored` back.
template <class T>
void DocState::append(uint8_t changes, std::vector<T> DocState::*list, T value)
{
    change(
        changes, [list, value](DocState& s) { (s.*list).push_back(value); },
        [list](DocState& s) { (s.*list).pop_back(); });
}

template <class T>
void DocState::eraseEntry(uint8_t changes, std::vector<T> DocState::*list, size_t at, T restored)
{
    change(
        changes, [list, at](DocState& s) { eraseAt(s.*list, at); },
        [list, at, restored](DocState& s) { insertAt(s.*list, at, restored); });
}

}  // namespace lumarch::doc
