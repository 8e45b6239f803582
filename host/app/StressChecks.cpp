/*
 * Checks the host's invariants for the stress campaign: after each step, over each document's undo
 * history, and once every plug-in is shut down. Each check answers empty text when its rule holds,
 * so callers only test for empty. The step and shut-down checks both report windows of gone
 * plug-ins first, through the same helper. The step and undo checks stop at the first broken rule.
 * The shut-down check gathers every leftover suite and block into one message.
 */
#include "app/StressChecks.h"

#include "doc/Workspace.h"

#include <sstream>

namespace lumarch::app {
namespace {

// Windows with no plug-in belong to the host and are skipped. A plug-in window is reported when
// its reference no longer resolves to a loaded plug-in, or when the plug-in resolves but has no
// globals.
std::string windowsOfGonePlugins(ScriptHost& session)
{
    std::string out;
    for (auto* w : session.windows.windows()) {
        if (!w->plugin) continue;
        auto* plugin = session.host.pluginByRef(w->plugin);
        if (!plugin) out += " \"" + w->identifier + "\" (of no loaded plug-in)";
        else if (!plugin->globals)
            out += " \"" + w->identifier + "\" (of " + plugin->properties().name + ", which is shut down)";
    }
    // The heading is added only when something was found, so an empty result still means the rule
    // holds.
    return out.empty() ? out : "windows registered to plug-ins that no longer exist:" + out;
}

std::string documentName(const doc::Document& d) { return "document \"" + d.name + "\""; }

}  // namespace

std::string checkAfterStep(ScriptHost& session)
{
    if (auto gone = windowsOfGonePlugins(session); !gone.empty()) return gone;
    auto& model = doc::workspace().model;
    // The checks run in order and return at the first failure, so an open transaction hides any
    // later document that breaks the rules.
    if (model.inTransaction()) return "an undo transaction is still open between steps";
    if (session.host.contextDepth() != 0)
        return std::to_string(session.host.contextDepth()) + " application context(s) still pushed between steps";
    for (auto& d : model.docs())
        if (!d->s.checkInvariants()) return documentName(*d) + " breaks the model's rules";
    return {};
}

std::string checkUndoSteps()
{
    for (auto& d : doc::workspace().model.docs()) {
        // Undo and redo run on a copy, so the live document is never touched, and d->s stays as
        // the reference for the final comparison.
        doc::DocState copy = d->s;
        // Counted before any undo changes the copy's journal. With 0 steps both loops are skipped
        // and only the equality test runs.
        size_t steps = copy.journal().past().size();
        for (size_t n = 1; n <= steps; ++n) {
            // Read before undo() so the message names the step about to be taken back.
            std::string text = copy.journal().past().back().undoText;
            if (!copy.undo()) return documentName(*d) + ": undo step " + std::to_string(n) + " (" + text + ") failed";
            if (!copy.checkInvariants())
                return documentName(*d) + ": undoing step " + std::to_string(n) + " (" + text +
                       ") breaks the model's rules";
        }
        for (size_t n = 1; n <= steps; ++n)
            if (!copy.redo() || !copy.checkInvariants())
                return documentName(*d) + ": redoing step " + std::to_string(n) + " failed";
        // Every step is undone and then redone, e.g. 3 undos followed by 3 redos, and the copy
        // must then compare equal to the live state.
        if (!(copy == d->s)) return documentName(*d) + ": undoing and redoing every step does not give it back";
    }
    return {};
}

std::string checkAfterShutdown(ScriptHost& session)
{
    if (auto gone = windowsOfGonePlugins(session); !gone.empty()) return gone;
    std::ostringstream out;
    // A suite counts as still published only while its provider still resolves to a loaded
    // plug-in.
    for (auto& u : session.host.suites().usage())
        if (u.live && u.published && session.host.pluginByRef(u.provider))
            out << " suite \"" << u.name << "\" " << u.version << " still published;";
    for (auto& u : session.host.suites().unbalanced())
        out << " suite \"" << u.name << "\" " << u.version << " acquired " << u.acquired << ", released " << u.released
            << ";";
    for (auto& [ptr, name] : session.host.blocks().live()) out << " block \"" << name << "\" not freed;";
    return out.str().empty() ? std::string() : "after shut-down:" + out.str();
}

}  // namespace lumarch::app
