/*
 * Runs the nearest command: parses the colour text, loads the book by content detection and prints
 * the closest colours as JSON.
 */
#include "BookReaders.h"
#include "Commands.h"
#include "NearestColors.h"
#include "formats/MemoryBook.h"

namespace swatchbook {

int Nearest(const Report& report, const std::string& path, const std::string& color, int count)
{
    // Parsed before the file is opened, so bad colour text is a usage error even when the file is
    // missing.
    const std::optional<Lab> target = ParseColor(color);
    if (!target)
        return report.Fail(Exit::Usage,
                           "cannot read the colour '" + color + "'; give #RRGGBB, 'lab(L a b)' or 'cmyk(c m y k)'");
    lm::MemoryBook book;
    Loaded loaded;
    if (!LoadBook(path, std::nullopt, 0, book, loaded))
        return report.Fail(Exit::Failed, loaded.error,
                           loaded.result >= 0 ? std::optional<int>(loaded.result) : std::nullopt);
    report.Json(NearestToJson(*target, NearestColors(book, *target, size_t(count))));
    return Exit::Ok;
}

}  // namespace swatchbook
