// The fault campaign: each command run once fault-free with the host's operations
// counted, then once for each counted (operation, N) with that call failing.
#pragma once

#include "Commands.h"

#include <iosfwd>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace faults {

// What one run of a command left behind.
struct Outcome {
    bool ran = false;  // the command's line ran and the event did not fail
    bool refused = false;  // the user could not make the event (a disabled item, say)
    std::string output;
    std::string before, after;  // the document's .lm text
    std::string undoBefore, undoAfter;
    bool errorAlert = false;  // an alert of kind "error" was shown
    std::map<std::string, int> calls;
    bool fired = false;  // the armed fault was reached
};

struct Fault {
    std::string op;
    int nth = 0;
};

// How a case with its fault fired ended.
enum class Verdict {
    NotReached,  // the command never made that call
    Restored,  // the document and undo history exactly as before
    Completed,  // exactly as the fault-free run leaves them: a call it may do without
    Broken,
};

// A fault found and not mended yet: failures of that kind ("changed": the document left
// changed, "step": an undo step left, "untold": no alert, "next": the same command after
// the failure does not do what it does in a fresh host) of the commands and operations
// the patterns match are counted, not failed.
struct KnownFault {
    std::string line;
    std::string kind;
    std::regex label, op;
};
std::vector<KnownFault> readKnownFaults(std::istream& in);

struct Tally {
    int commands = 0, changing = 0, cases = 0, casesPlanned = 0;
    std::map<Verdict, int> verdicts;
    int failures = 0;
    std::map<std::string, int> known;  // cases of each known fault's line
};

struct Options {
    int maxCases = 0;  // 0: every case; else that many, spread evenly over the list
    bool verbose = false;
    std::string keep;
    std::vector<KnownFault> known;  // a folder to keep the documents of the failing cases in
};

Outcome runOnce(const Fixture& fixture, const Command& command, const Fault* fault);

// Runs the whole campaign, reporting each broken case on `report`.
Tally runCampaign(const Fixture& fixture, const std::vector<Command>& commands, const Options& options,
                  std::ostream& report);

}  // namespace faults
