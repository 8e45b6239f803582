#pragma once
// The two file formats through which the host opens colour books and swatch
// exchange files: the check by extension or content, and the read into the
// new document the host made for the file.

#include <string>
#include <string_view>

#include "lmsdk/LMMessage.h"

namespace lm {

class LibraryFormats {
public:
    LMErr Register(LMPluginRef plugin);
    // "LM Check", "LM Get Parameters" and "LM Go" for one of the two formats.
    LMErr Message(const char* selector, LMMessage* message);

    static constexpr LMErr kNotThisFormat = lmFourCC("FMT?");

private:
    enum class Kind { None, ColorBook, Exchange };
    Kind KindOf(LMFileFormatHandle format) const;
    LMErr Check(Kind kind, const std::string& path) const;
    LMErr Read(Kind kind, const std::string& path) const;

    LMFileFormatHandle colorBook_ = nullptr;
    LMFileFormatHandle exchange_ = nullptr;
};

// Reads a colour book or exchange file into the front document with a live book;
// shows the questions and errors a user sees. "STOP" when the user cancelled.
LMErr ReadLibraryFile(const std::string& path, bool exchange);

// "The file ^Q%s^Q ..." with %s, ^0 and ^Q filled in.
std::string FormatMessage(std::string text, const std::string& argument);

// Whether the file's extension is `extension` (without its dot), in any case: BOOK.VCB is a colour book.
bool HasExtension(const std::string& path, std::string_view extension);

// Tells the user that the library at `path` could not be opened, with `code` the failure:
// nothing for the user's stop, nor for a read whose reader has told them already.
void ReportOpenFailure(const std::string& path, LMErr code);

}  // namespace lm
