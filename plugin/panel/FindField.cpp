/*
 * Type-ahead for a find field: each edit is turned into a search prefix, the looker-up completes
 * it to a whole name, and the part past the typed text is shown selected. Positions given to the
 * widget are counted in UTF-8 characters, and strings are cut in bytes. The helpers convert
 * between the two. Each edit, and the start of an interactive edit, restarts the reset timer. When
 * the timer expires, the prefix is forgotten and the next keystroke begins a new search.
 */
#include "panel/FindField.h"

#include <cctype>

namespace panel {

namespace {

// Counts UTF-8 characters in the first `bytes` bytes by counting bytes that are not continuation
// bytes (10xxxxxx). `bytes` is clamped to the string's size.
int Characters(const std::string& s, size_t bytes)
{
    int n = 0;
    for (size_t i = 0; i < bytes && i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// Byte offset of the character numbered `characters`. Asking for a character past the end gives
// the string's size.
size_t ByteOf(const std::string& s, int characters)
{
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == characters) return i;
            ++n;
        }
    }
    return s.size();
}

// Where the prefix lies in a found name (first at the start, else anywhere), folding case
// as the search does.
size_t Locate(const std::string& name, const std::string& prefix)
{
    auto fold = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    // Returns 0 when the prefix occurs nowhere, so the completion then starts right after the
    // prefix's length.
    for (size_t at = 0; at + prefix.size() <= name.size(); ++at) {
        bool same = true;
        for (size_t i = 0; same && i < prefix.size(); ++i) same = fold(name[at + i]) == fold(prefix[i]);
        if (same) return at;
    }
    return 0;
}

}  // namespace

void FindField::Edited(const std::string& text)
{
    // An edit that leaves the text as the field last showed it changes nothing, but it still
    // restarts the timer.
    if (text == fLastText) {
        fTimer.start(kResetSeconds, [this] { Expired(); });
        return;
    }
    std::string prefix = text;
    // The user edits around the selected completion. If the completion is deleted (text equals the
    // part before it), one character is dropped from the prefix. If the completion is typed over,
    // the new characters extend the prefix. Example: "Deep Ocean" shown with "an" selected after
    // prefix "oce"; backspace gives "Deep Oce", so the prefix becomes "oc".
    if (fLength > 0) {
        std::string before = fText.substr(0, ByteOf(fText, fStart));
        if (text == before && !fPrefix.empty())
            prefix = fPrefix.substr(0, ByteOf(fPrefix, Characters(fPrefix, fPrefix.size()) - 1));
        else if (text.size() > before.size() && text.compare(0, before.size(), before) == 0)
            prefix = fPrefix + text.substr(before.size());
    }
    fPrefix = prefix;
    auto found = prefix.empty() ? std::nullopt : fFind(prefix);
    if (found) {
        fText = *found;
        // The completion starts where the prefix ends inside the found name. For example, "Deep
        // Ocean" with prefix "oce" is located at 5, so the end is 8, fStart is 8 and fLength is 2.
        size_t end = Locate(fText, prefix) + prefix.size();
        fStart = Characters(fText, end);
        fLength = Characters(fText, fText.size()) - fStart;
    } else {
        // With no match, the field keeps what was typed, the caret sits at its end and nothing is
        // selected. The error is set only for a non-empty prefix.
        fText = prefix;
        fStart = Characters(fText, fText.size());
        fLength = 0;
    }
    fError = !prefix.empty() && !found;
    fLastText = fText;
    fTimer.start(kResetSeconds, [this] { Expired(); });
    Changed();
}

void FindField::EditBegan()
{
    fTimer.start(kResetSeconds, [this] { Expired(); });
}

void FindField::EditEnded() { fTimer.stop(); }

// Selecting the whole text lets the next keystroke replace it, starting a new search from an empty
// prefix.
void FindField::Expired()
{
    fPrefix.clear();
    fStart = 0;
    fLength = Characters(fText, fText.size());
    Changed();
}

}  // namespace panel
