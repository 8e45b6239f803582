/*
 * Drives the soak run's random user actions by sending the script lines that the panel's events
 * become to the hosted engine. preferList sets the panel's list style and find field before
 * start-up, and setUp builds the front document directly in the model, then announces it once and
 * shows the panel. step then draws one action at a time. Every line goes through run, which
 * records it so that a failing line can be reported together with the error step caught. Cases 5
 * and 6 steer the swatch count so it stays within kBand of where it started.
 */
#include "SoakActions.h"

#include "app/FrontDocument.h"
#include "doc/DocumentServices.h"

#include <array>
#include <sstream>

namespace lumarch::soak {
namespace {

// Spliced in right after the opening brace of each panel command's JSON object.
constexpr char kPanel[] = R"("panel": "CorvaneSwatch_")";
constexpr int kArt = 1000;
// How far the swatch count may wander from where it started.
constexpr int kBand = 50;

// Builds a JSON array of count consecutive row numbers starting at first; for example, rowsOf(5,
// 3) gives "[5, 6, 7]".
std::string rowsOf(int first, int count)
{
    std::string rows;
    for (int i = 0; i < count; ++i) rows += (i ? ", " : "") + std::to_string(first + i);
    return "[" + rows + "]";
}

}  // namespace

SoakActions::SoakActions(app::ScriptHost& hosted, uint64_t seed, int swatches)
    : hosted_(hosted), random_(seed), swatches_(swatches)
{}

void SoakActions::run(const std::string& line)
{
    // Stored before running, so lastLine still names this line when runLine throws.
    line_ = line;
    std::ostringstream out;
    hosted_.engine.runLine(line, *hosted_.ctx, out);
}

size_t SoakActions::swatchCount() const { return app::frontDocument().s.mainGroup().swatches.size(); }

// Draws uniformly over the rows after the two fixed ones; with 12 entries in the main group it
// returns 2 to 11.
int SoakActions::randomRow()
{
    // Rows 0 and 1 are [None] and [Registration].
    return 2 + int(random_() % (swatchCount() - 2));
}

void SoakActions::preferList()
{
    run(R"(prefs.set {"key": "CorvaneSwatch_/CurrentListStyle", "value": 3})");
    run(R"(prefs.set {"key": "CorvaneSwatch_/ShowFindField", "value": true})");
}

void SoakActions::setUp()
{
    run(R"(doc.new {"model": "rgb", "name": "Soak"})");
    auto& s = app::frontDocument().s;
    // Swatches and art go straight into the model, so set-up leaves no undo steps and causes no
    // panel refresh per swatch; the notify line below announces them all at once.
    for (int i = 0; i < swatches_; ++i) {
        doc::Paint c;
        c.kind = kLMThreeColor;
        // The colours vary with i: swatch 300 gets v0 = 44/255, v1 = 6/6 and v2 = 0.25.
        c.v[0] = double(i % 256) / 255, c.v[1] = double(i % 7) / 6, c.v[2] = 0.25;
        s.insertSwatch(s.mainGroup().id, doc::kAtEnd, "Swatch " + std::to_string(i), c);
    }
    for (int i = 0; i < kArt; ++i) {
        doc::Art a;
        a.type = doc::kPathArt;
        a.shape = doc::kRectShape;
        // Makes unit squares on a 100 by 10 grid, all in the first layer's group; art 250 spans
        // 50,2 to 51,3.
        a.bounds[0] = i % 100, a.bounds[1] = i / 100, a.bounds[2] = a.bounds[0] + 1, a.bounds[3] = a.bounds[1] + 1;
        a.style = s.newArtStyle();
        a.parent = s.layers().front().group;
        s.addArt(a);
    }
    run(R"(notify {"type": "LM Swatch List Changed Notifier"})");
    run(std::string("ui.show {") + kPanel + R"(, "shown": true})");
    // Delete asks once; the answer is kept for the run.
    run(R"(alerts.answer {"answers": [100]})");
}

bool SoakActions::step()
{
    // The starting count, including the two fixed rows. With 10,000 swatches, base is 10,002: New
    // is clicked while the count is below 10,052, and Delete while it is above 9,952. Past either
    // edge, the action becomes undo or redo instead.
    const int base = swatches_ + 2;
    const int count = int(swatchCount());
    std::string line;
    // Each of the 12 values is equally likely, so selects and row clicks each take 2 in 12 steps.
    // Only value 11 reaches the default.
    switch (random_() % 12) {
    case 0:
    case 1:
        line = std::string("ui.select {") + kPanel + R"(, "id": "multicolumntree", "rows": )" +
               rowsOf(randomRow(), 1 + int(random_() % 3)) + "}";
        break;
    case 2:
    case 3:
        // With art selected, a click paints it: one undo step.
        line = std::string("ui.click {") + kPanel + R"(, "id": "multicolumntree", "row": )" +
               std::to_string(randomRow()) + "}";
        break;
    case 4:
        // Names repeat after 100,000 renames, so the rename text does not grow without bound.
        line = std::string("ui.rename {") + kPanel + R"(, "row": )" + std::to_string(randomRow()) +
               R"(, "text": "Soak )" + std::to_string(names_++ % 100000) + R"("})";
        break;
    case 5:
        if (count < base + kBand) line = std::string("ui.click {") + kPanel + R"(, "id": "NewButton"})";
        else line = "undo {}";
        break;
    case 6:
        if (count > base - kBand) {
            // Runs as a line of its own, before the delete line.
            run(std::string("ui.select {") + kPanel + R"(, "id": "multicolumntree", "rows": )" +
                rowsOf(randomRow(), 1) + "}");
            line = std::string("ui.click {") + kPanel + R"(, "id": "DeleteButton"})";
        } else {
            line = "redo {}";
        }
        break;
    case 7: line = "undo {}"; break;
    case 8: line = "redo {}"; break;
    case 9:
        // The list filtered and back, so that row numbers keep meaning the whole list.
        run(std::string("ui.type {") + kPanel + R"(, "id": "FindTextBox", "text": "Swatch )" +
            std::to_string(random_() % 100) + R"("})");
        line = std::string("ui.type {") + kPanel + R"(, "id": "FindTextBox", "text": ""})";
        break;
    case 10:
        // Selecting art starts the undo history anew, so it is rare enough for the history to fill.
        if (random_() % 32) line = R"(dump {"what": "undo"})";
        else line = random_() % 4 ? R"(art.select {"all": true})" : R"(art.select {"none": true})";
        break;
    default: line = R"(dump {"what": "undo"})"; break;
    }
    // A refused line returns false instead of ending the run; the caller counts these failures.
    try {
        run(line);
        error_.clear();
        return true;
    } catch (const std::exception& e) {
        error_ = e.what();
        return false;
    }
}

}  // namespace lumarch::soak
