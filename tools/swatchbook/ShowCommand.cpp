/*
 * Draws a book file as a swatch sheet by checking the output name, loading the book, filling in a
 * title, building the SVG and converting it to PNG when asked. The bytes are written to OUT only
 * after every earlier step has succeeded, so a failed load or render leaves OUT as it was.
 */
#include <filesystem>

#include "BookReaders.h"
#include "Commands.h"
#include "SvgToPng.h"
#include "fileio/AtomicFile.h"
#include "formats/MemoryBook.h"

namespace swatchbook {

int Show(const Report& report, const std::string& path, const std::string& out, const SheetLayout& layout)
{
    // The extension is checked before loading, so a misnamed output fails as a usage error without
    // FILE being read.
    const std::string ext = std::filesystem::path(out).extension().string();
    if (ext != ".svg" && ext != ".png")
        return report.Fail(Exit::Usage, "cannot tell the picture format of " + out + "; name it .svg or .png");
    lm::MemoryBook book;
    Loaded loaded;
    if (!LoadBook(path, std::nullopt, 0, book, loaded))
        return report.Fail(Exit::Failed, loaded.error,
                           loaded.result >= 0 ? std::optional<int>(loaded.result) : std::nullopt);
    SheetLayout sheet = layout;
    // An empty title falls back to the input's stem, e.g. books/warm.acb gives warm.
    if (sheet.title.empty()) sheet.title = std::filesystem::path(path).stem().string();
    std::string bytes = PaletteSheetSvg(book, sheet), error;
    if (ext == ".png") {
        std::string png;
        if (!SvgToPng(bytes, png, error)) return report.Fail(Exit::Failed, "cannot draw " + path + ": " + error);
        bytes = std::move(png);
    }
    if (!lm::fileio::writeFileAtomically(out, bytes, error)) return report.Fail(Exit::Failed, error);
    return Exit::Ok;
}

}  // namespace swatchbook
