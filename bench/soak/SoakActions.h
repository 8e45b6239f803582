// The user's actions of the soak run: script lines as the panel's events become, drawn at
// random over a large document whose size stays within a band, so that memory that grows
// over the run is memory kept, not swatches made.
#pragma once

#include "app/ScriptHost.h"

#include <cstdint>
#include <random>
#include <string>

namespace lumarch::soak {

class SoakActions {
public:
    SoakActions(app::ScriptHost& hosted, uint64_t seed, int swatches);

    // The panel as a list with its find field; before start-up.
    void preferList();
    // A front document of `swatches` swatches and some art, the panel shown as a list.
    void setUp();
    // One random action; false when its line could not run (the line is kept in lastLine()).
    bool step();
    const std::string& lastLine() const { return line_; }
    const std::string& lastError() const { return error_; }

private:
    void run(const std::string& line);
    int randomRow();
    size_t swatchCount() const;

    app::ScriptHost& hosted_;
    std::mt19937_64 random_;
    int swatches_;
    std::string line_, error_;
    uint64_t names_ = 0;
};

}  // namespace lumarch::soak
