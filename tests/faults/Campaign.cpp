/*
 * Runs the fault campaign. Each command first runs fault-free in a fresh CampaignHost, which
 * counts the host operations it calls. It then runs again once for each chosen (operation, Nth
 * call), with that call failing with "!MEM". Each faulty run is judged by comparing its document
 * text and undo dump with the state before the command and with the fault-free result. Failures
 * that no known-fault pattern matches go to the report, and g_current names the running case so
 * the crash handler can print it.
 */
#include "Campaign.h"

#include <rapidjson/document.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include <unistd.h>

namespace faults {

namespace {

// What ran when a case brings the process down.
std::string g_current;

// Only write(2) is used here, because it is async-signal-safe. Putting back the default handler
// and raising the signal again makes the process still die of the original signal.
void onCrash(int signal)
{
    const char* text = "\nfault campaign: crashed in case: ";
    (void)!write(2, text, std::strlen(text));
    (void)!write(2, g_current.data(), g_current.size());
    (void)!write(2, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Fills the call counts and the fired flag from the operations dump; text that fails to parse, or
// is not an object, leaves the outcome as it was.
void readOperations(const std::string& text, Outcome& out)
{
    rapidjson::Document d;
    d.Parse(text.c_str());
    if (d.HasParseError() || !d.IsObject()) return;
    for (auto& m : d["calls"].GetObject()) out.calls[m.name.GetString()] = m.value.GetInt();
    for (auto& f : d["faults"].GetArray())
        if (f["fired"].GetBool()) out.fired = true;
}

// A dump without an "alerts" member counts as no error alert.
bool hasErrorAlert(const std::string& text)
{
    rapidjson::Document d;
    d.Parse(text.c_str());
    if (d.HasParseError() || !d.IsObject() || !d.HasMember("alerts")) return false;
    for (auto& a : d["alerts"].GetArray())
        if (std::string(a["kind"].GetString()) == "error") return true;
    return false;
}

// Joins the command's label and line, and for a faulted case appends "op #nth", for example "… | …
// | op #3".
std::string describe(const Command& c, const Fault* f)
{
    std::string s = c.label + " | " + c.line;
    if (f) s += " | " + f->op + " #" + std::to_string(f->nth);
    return s;
}

// The first line where two texts differ, for the report.
std::string firstDifference(const std::string& a, const std::string& b)
{
    // i stops at the first differing character, and start backs up to the beginning of that line.
    // For "ab\ncd" against "ab\nce", i is 4 and start is 3, which gives the lines "cd" and "ce".
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    size_t start = a.rfind('\n', i);
    start = start == std::string::npos ? 0 : start + 1;
    auto line = [&](const std::string& s) { return s.substr(start, s.find('\n', start) - start); };
    return "    expected: " + line(a) + "\n    found:    " + line(b);
}

// The Nth calls tried for an operation called n times: all of a few, else the first two,
// the middle and the last two.
std::set<int> nthsFor(int n)
{
    // A count of 10 gives {1, 2, 5, 9, 10}, and a count of 0 gives an empty set, so that operation
    // gets no case.
    if (n <= 4) {
        std::set<int> all;
        for (int i = 1; i <= n; ++i) all.insert(i);
        return all;
    }
    return {1, 2, (n + 1) / 2, n - 1, n};
}

// A host that cannot show an alert cannot be asked for one.
bool alertExpected(const Fault& f) { return f.op.rfind("User.", 0) != 0; }

// Returns the first entry whose kind matches exactly and whose patterns are found anywhere in the
// label and the operation, since regex_search needs no full match.
const KnownFault* findKnown(const std::vector<KnownFault>& known, const std::string& label, const std::string& op,
                            const std::string& kind)
{
    for (auto& k : known)
        if (k.kind == kind && std::regex_search(label, k.label) && std::regex_search(op, k.op)) return &k;
    return nullptr;
}

struct Case {
    size_t command;
    Fault fault;
};

}  // namespace

// Blank lines and lines starting with '#' are skipped. A line needs three tab-separated fields, or
// std::runtime_error is thrown. The whole line is kept as the key under which matches are tallied.
std::vector<KnownFault> readKnownFaults(std::istream& in)
{
    std::vector<KnownFault> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind, label, op;
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, label, '\t') || !std::getline(fields, op, '\t'))
            throw std::runtime_error("a known fault is KIND<tab>LABEL<tab>OPERATION<tab>why: " + line);
        out.push_back({line, kind, std::regex(label), std::regex(op)});
    }
    return out;
}

// If a setup line fails, the outcome comes back with ran false and no documents. Otherwise the
// state before is captured, counting is switched on, the fault is armed and any answer is queued,
// all before the command line runs.
Outcome runOnce(const Fixture& fixture, const Command& command, const Fault* fault)
{
    Outcome o;
    CampaignHost host(fixture, command.themes);
    for (auto& line : command.before)
        if (!host.tryRun(line, o.output)) return o;
    o.before = host.documentText("before");
    o.undoBefore = host.run(R"(dump {"what": "undo"})");
    host.run(R"(dump {"what": "alerts"})");
    host.run(R"(fail {"count": true})");
    if (fault)
        host.run(R"(fail {"op": ")" + fault->op + R"(", "nth": )" + std::to_string(fault->nth) +
                 R"(, "code": "!MEM"})");
    if (!command.answer.empty()) host.run(command.answer);
    try {
        o.output = host.run(command.line);
        // ran is true only when the output holds no "ok":false.
        o.ran = o.output.find("\"ok\":false") == std::string::npos;
        // A drag the target turns away shows the no-drop cursor and changes nothing.
        o.refused = o.output.find("\"dropped\":false") != std::string::npos &&
                    o.output.find("\"no-drop\"") != std::string::npos;
    } catch (const lumarch::app::ScriptError& e) {
        // A ScriptError means the command could not be made at all, so it counts as refused.
        o.output = e.what();
        o.refused = true;
    }
    readOperations(host.run(R"(dump {"what": "operations"})"), o);
    // The fault is cleared before the document and undo state are read, so reading them no longer
    // runs with the armed fault.
    host.run(R"(fail {"clear": true})");
    o.after = host.documentText("after");
    o.undoAfter = host.run(R"(dump {"what": "undo"})");
    o.errorAlert = hasErrorAlert(host.run(R"(dump {"what": "alerts"})"));
    return o;
}

namespace {

// The command again, fault-free, in the host the failure left: it must do what it does
// in a fresh one.
bool nextCommandWorks(const Fixture& fixture, const Command& command, const Fault& fault, const Outcome& base,
                      std::string& why)
{
    // Replays the faulty run, clears the fault and runs the command again. It passes only when the
    // document text and undo dump equal those of the fault-free run; otherwise why gets the first
    // differing line, or both undo dumps.
    CampaignHost host(fixture, command.themes);
    for (auto& line : command.before) host.run(line);
    host.run(R"(fail {"op": ")" + fault.op + R"(", "nth": )" + std::to_string(fault.nth) + R"(, "code": "!MEM"})");
    if (!command.answer.empty()) host.run(command.answer);
    std::string output;
    host.tryRun(command.line, output);
    host.run(R"(fail {"clear": true})");
    host.run(R"(dump {"what": "alerts"})");
    if (!command.answer.empty()) host.run(command.answer);
    host.tryRun(command.line, output);
    std::string after = host.documentText("again");
    std::string undo = host.run(R"(dump {"what": "undo"})");
    if (after == base.after && undo == base.undoAfter) return true;
    why =
        after != base.after ? firstDifference(base.after, after) : "    undo: " + base.undoAfter + "    found: " + undo;
    return false;
}

}  // namespace

// The crash handlers are installed first. Commands whose fault-free run fails, or leaves the
// document unchanged, get no cases.
Tally runCampaign(const Fixture& fixture, const std::vector<Command>& commands, const Options& options,
                  std::ostream& report)
{
    std::signal(SIGSEGV, onCrash);
    std::signal(SIGABRT, onCrash);
    Tally t;
    t.commands = int(commands.size());
    std::vector<Outcome> base(commands.size());
    std::vector<Case> cases;
    for (size_t i = 0; i < commands.size(); ++i) {
        g_current = describe(commands[i], nullptr);
        base[i] = runOnce(fixture, commands[i], nullptr);
        if (!base[i].ran || base[i].after == base[i].before) continue;
        ++t.changing;
        if (options.verbose) report << "command: " << commands[i].label << "\n";
        for (auto& [op, n] : base[i].calls)
            for (int nth : nthsFor(n)) cases.push_back({i, {op, nth}});
    }
    t.casesPlanned = int(cases.size());
    // A maxCases of zero or below, or one at least as large as the case list, takes every case.
    size_t take = options.maxCases > 0 && size_t(options.maxCases) < cases.size() ? options.maxCases : cases.size();
    for (size_t k = 0; k < take; ++k) {
        // Spreads the chosen cases evenly: 10 cases with take 4 pick indices 0, 2, 5 and 7.
        const Case& c = cases[k * cases.size() / take];
        const Command& command = commands[c.command];
        const Outcome& b = base[c.command];
        g_current = describe(command, &c.fault);
        ++t.cases;
        Outcome o = runOnce(fixture, command, &c.fault);
        Verdict v = Verdict::Broken;
        std::string kind, why;
        // The checks run in order: fault not reached, then restored, then completed, then a
        // changed document, and otherwise an undo step left over.
        if (!o.fired) v = Verdict::NotReached;
        else if (o.after == o.before && o.undoAfter == o.undoBefore) {
            // Even a restored case fails when no error alert or refusal came, or when the command
            // misbehaves on the next try.
            v = Verdict::Restored;
            // A failure while the panel readies the command leaves it unavailable, unrun.
            if (!o.errorAlert && !o.refused && alertExpected(c.fault)) kind = "untold";
            else if (!nextCommandWorks(fixture, command, c.fault, b, why)) kind = "next";
        } else if (o.after == b.after && o.undoAfter == b.undoAfter) v = Verdict::Completed;
        else if (o.after != o.before) {
            // The document changed, but not into the fault-free result.
            kind = "changed";
            why = firstDifference(o.before, o.after);
        } else {
            kind = "step";
            why = "    undo: " + o.undoAfter;
        }
        ++t.verdicts[v];
        if (kind.empty()) continue;
        // A case matched by a known fault is tallied under that fault's line and does not count as
        // a failure.
        if (const KnownFault* known = findKnown(options.known, command.label, c.fault.op, kind)) {
            ++t.known[known->line];
            continue;
        }
        ++t.failures;
        // Each failure keeps three documents, named by its failure number: before, after and
        // fault-free.
        if (!options.keep.empty()) {
            std::string stem = options.keep + "/" + std::to_string(t.failures);
            std::ofstream(stem + "-before.lm") << o.before;
            std::ofstream(stem + "-after.lm") << o.after;
            std::ofstream(stem + "-fault-free.lm") << b.after;
        }
        report << "FAULT " << t.failures << " " << kind << ": " << g_current << "\n"
               << (why.empty() ? "" : why + "\n") << "    output: " << o.output << "\n";
    }
    // Cleared so that a crash after the campaign is not blamed on its last case.
    g_current.clear();
    return t;
}

}  // namespace faults
