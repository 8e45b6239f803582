/*
 * Runs a randomised stress campaign over a folder's plug-ins. Each round starts the plug-ins,
 * shows panels, may build a document, takes random steps with the invariants checked after each,
 * then shuts down. Lines run through the ScriptHost's engine; refused lines still count as steps,
 * and only the checks decide failure. Modal dialogs call back into the campaign, which acts on
 * them with nested lines. The seed drives StressRandom, the failure report prints a replay
 * command, and fatal signals print the step held in a fixed buffer.
 */
#include "app/Stress.h"

#include "app/Session.h"
#include "app/StressChecks.h"
#include "app/StressSteps.h"
#include "doc/Workspace.h"
#include "services/HostServices.h"
#include "services/MainLoop.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <ostream>
#include <sstream>
#include <unistd.h>

// Declared weak, so its address is null without a sanitizer runtime; stressPlugins checks it
// before calling.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace lumarch::app {
namespace {

// Rounds used when neither a round count nor a time limit is given.
constexpr int kDefaultRounds = 20;
constexpr int kStepsPerRound = 60;
constexpr int kDialogEvents = 8;

// What runs now, kept where a crash report can reach it without allocating.
char gRunning[2048];

// Uses only write and strlen, with no allocation, so it can run from a signal handler or a
// sanitizer death callback.
void reportCrash()
{
    const char* head = "\nstress: crashed during ";
    (void)!write(STDERR_FILENO, head, std::strlen(head));
    (void)!write(STDERR_FILENO, gRunning, std::strlen(gRunning));
    (void)!write(STDERR_FILENO, "\n", 1);
}

void onFatalSignal(int signal)
{
    reportCrash();
    // Restores the default action and raises again, so the process still ends by the same signal
    // after the report.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// snprintf truncates to the buffer and keeps it NUL-terminated for reportCrash.
void setRunning(const std::string& text) { std::snprintf(gRunning, sizeof gRunning, "%s", text.c_str()); }

// The campaign keeps the user's home folder out of it: preferences, libraries and
// everything the plug-ins write go to a folder of its own.
class ScratchHome {
public:
    // The process id in the folder name keeps concurrent campaigns apart.
    ScratchHome() : dir_(std::filesystem::temp_directory_path() / ("lumarch-stress-" + std::to_string(::getpid())))
    {
        if (const char* h = std::getenv("LUMARCH_HOME")) previous_ = h;
        std::filesystem::create_directories(dir_);
        ::setenv("LUMARCH_HOME", dir_.c_str(), 1);
    }
    ~ScratchHome()
    {
        // Restores the earlier LUMARCH_HOME, or removes it if there was none, then deletes the
        // folder and ignores any errors.
        if (previous_) ::setenv("LUMARCH_HOME", previous_->c_str(), 1);
        else ::unsetenv("LUMARCH_HOME");
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
    std::optional<std::string> previous_;
};

class Campaign {
public:
    Campaign(ScriptHost& session, const std::filesystem::path& folder, const StressOptions& options, std::ostream& out)
        : session_(session), folder_(folder), options_(options), out_(out), random_(options.seed)
    {
        // Each modal dialog's wait is handed to actOnDialog; the destructor clears the hook so it
        // never calls a destroyed Campaign.
        session_.windows.setModalWait(
            [this](const ui::WindowService::Window& dialog, const std::function<bool()>& settled) {
                actOnDialog(dialog.identifier, settled);
            });
    }
    ~Campaign() { session_.windows.setModalWait({}); }

    // False after the first failure, which it has printed.
    bool round(int number)
    {
        round_ = number;
        // step_ restarts each round, while total_ keeps counting across rounds.
        step_ = 0;
        if (!startUp()) return false;
        // Every panel has its chance to be on screen.
        for (auto* w : session_.windows.windows())
            if (!w->shown && w->kind == kLMWindowPanel && random_.chance(0.5))
                if (!run(lineStep("ui.show {\"panel\": \"" + w->identifier + "\", \"shown\": true}"))) return false;
        // A new document is built when none is open, and otherwise half the time.
        bool newDocument = doc::workspace().model.docs().empty() || random_.chance(0.5);
        for (auto& text : newDocument ? randomDocument(random_) : std::vector<std::string>{})
            if (!run(lineStep(text))) return false;
        for (int n = 0; n < kStepsPerRound; ++n)
            if (!run(randomStep(random_, session_))) return false;
        if (!fail("undo steps", checkUndoSteps())) return false;
        return shutDown();
    }
    int steps() const { return total_; }

private:
    StressStep lineStep(const std::string& text)
    {
        // `text` is captured by value so the step carries its own copy.
        return {text, [this, text] {
                    std::ostringstream ignored;
                    session_.engine.runLine(text, *session_.ctx, ignored);
                }};
    }

    // A step the host refuses (the user could not take it) is part of the campaign;
    // only the invariants decide.
    bool run(const StressStep& step)
    {
        ++step_, ++total_;
        if (options_.trace) out_ << round_ << '.' << step_ << ' ' << step.text << '\n' << std::flush;
        current_ = step.text;
        trail_.clear();
        setRunning("round " + std::to_string(round_) + ", step " + std::to_string(step_) + ": " + step.text +
                   " (seed " + std::to_string(options_.seed) + ")");
        try {
            host::turnMainLoop();
            step.run();
        } catch (const std::exception& e) {
            if (options_.trace) out_ << "  refused: " << e.what() << '\n';
        }
        // The checks run whether or not the step was refused.
        return fail(step.text, checkAfterStep(session_));
    }

    bool startUp()
    {
        for (auto& p : session_.host.plugins())
            if (!p->globals) session_.host.startPlugin(*p);
        // Sometimes the application-started notification never comes, sometimes twice.
        size_t started = random_.below(3);
        for (size_t n = 0; n < started; ++n)
            if (!run(lineStep(std::string("notify {\"type\": \"") + kApplicationStarted + "\"}"))) return false;
        return fail("start-up", checkAfterStep(session_));
    }

    bool shutDown()
    {
        current_ = "shut-down";
        trail_.clear();
        // 70% of shut-downs send the stopping and shut-down notifications; the rest shut plug-ins
        // down directly, without them.
        if (random_.chance(0.7)) shutDownApplication(session_.host, out_);
        else
            for (auto& p : session_.host.plugins())
                if (p->globals) session_.host.shutdownPlugin(*p);
        if (!fail("shut-down", checkAfterShutdown(session_))) return false;
        // Documents carry into the next round unless this 30% chance closes every one.
        if (random_.chance(0.3))
            while (!doc::workspace().model.docs().empty()) doc::workspace().model.close(doc::workspace().model.front());
        return true;
    }

    // A person in front of a modal dialog: a few events on its controls, the document
    // closed under it now and then, then OK, Cancel or nothing (the host cancels it).
    void actOnDialog(const std::string& identifier, const std::function<bool()>& settled)
    {
        // At two nested dialogs it returns at once without acting, which bounds recursion through
        // nested lines.
        if (dialogDepth_ >= 2) return;
        ++dialogDepth_;
        // A random number of events, ending early once settled() reports true or the dialog is
        // gone.
        for (size_t n = random_.below(kDialogEvents); n > 0 && !settled(); --n) {
            auto* dialog = session_.windows.find(identifier);
            if (!dialog) break;
            // windowEvent may give empty text, which is skipped.
            std::string text = random_.chance(0.05) ? "doc.close {}" : windowEvent(random_, *dialog);
            if (!text.empty()) nested(text);
        }
        if (!settled() && random_.chance(0.7))
            nested(std::string("dialog.answer {\"button\": \"") + (random_.chance(0.5) ? "ok" : "cancel") + "\"}");
        --dialogDepth_;
    }

    void nested(const std::string& text)
    {
        // trail_ gathers the current step's dialog lines so fail can print them.
        trail_.push_back(text);
        if (options_.trace) out_ << "  in its dialog: " << text << '\n' << std::flush;
        setRunning("round " + std::to_string(round_) + ", step " + std::to_string(step_) + ": " + current_ +
                   ", in its dialog: " + text + " (seed " + std::to_string(options_.seed) + ")");
        try {
            std::ostringstream ignored;
            session_.engine.runLine(text, *session_.ctx, ignored);
        } catch (const std::exception& e) {
            if (options_.trace) out_ << "  refused: " << e.what() << '\n';
        }
    }

    bool fail(const std::string& what, const std::string& problem)
    {
        // An empty problem is a pass.
        if (problem.empty()) return true;
        out_ << "FAIL stress round " << round_ << ", step " << step_ << ": " << what << '\n';
        for (auto& t : trail_) out_ << "  in its dialog: " << t << '\n';
        out_ << "  " << problem << '\n';
        // The replay reuses the seed and stops at this round: a failure in round 3 replays with
        // --rounds 3.
        out_ << "replay: lumarch validate --stress --plugins " << folder_.string() << " --seed " << options_.seed
             << " --rounds " << round_ << '\n';
        return false;
    }

    ScriptHost& session_;
    std::filesystem::path folder_;
    StressOptions options_;
    std::ostream& out_;
    StressRandom random_;
    int round_ = 0, step_ = 0, total_ = 0;
    int dialogDepth_ = 0;
    std::string current_;
    std::vector<std::string> trail_;
};

}  // namespace

int stressPlugins(const std::filesystem::path& folder, const StressOptions& options, std::ostream& out)
{
    // 0 means no round limit: seconds 30 with no rounds runs until the time is up, and with
    // neither given the campaign runs 20 rounds.
    int rounds = options.rounds > 0 ? options.rounds : options.seconds > 0 ? 0 : kDefaultRounds;
    out << "stress: seed " << options.seed << '\n' << std::flush;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, onFatalSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(reportCrash);

    // The scratch home is set before the ScriptHost exists, so plug-ins load with the scratch
    // LUMARCH_HOME; it is removed last, on return.
    ScratchHome home;
    std::unique_ptr<ScriptHost> session;
    try {
        session = std::make_unique<ScriptHost>(folder, false);
    } catch (const std::exception& e) {
        out << "FAIL stress: " << e.what() << '\n';
        return 1;
    }
    bool ok = true;
    int done = 0;
    {
        // The Campaign lives in this block so that its destructor clears the modal hook before
        // services and host go away.
        Campaign campaign(*session, folder, options, out);
        auto start = std::chrono::steady_clock::now();
        auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
        // The time limit is checked only between rounds, so the last round always runs to its end.
        while ((rounds == 0 || done < rounds) && (options.seconds <= 0 || elapsed() < options.seconds)) {
            ok = campaign.round(done + 1);
            if (!ok) break;
            ++done;
        }
        if (ok)
            out << "PASS stress: " << done << " rounds, " << campaign.steps() << " steps (seed " << options.seed
                << ")\n";
        setRunning("the host's shut-down after the campaign (seed " + std::to_string(options.seed) + ")");
        // Plug-ins still running after the last round are shut down under a crash label of their
        // own.
        for (auto& p : session->host.plugins())
            if (p->globals) session->host.shutdownPlugin(*p);
    }
    // Host services shut down before the ScriptHost is destroyed.
    host::shutDownHostServices();
    session.reset();
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, SIG_DFL);
    return ok ? 0 : 1;
}

}  // namespace lumarch::app
