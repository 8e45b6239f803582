// The plug-in group suite: classes registered by plug-ins and the art of those classes.
#include "doc/PluginGroups.h"
#include "doc/Rules.h"
#include "doc/Services.h"

#include "kernel/Host.h"
#include "lmsdk/LMCallers.h"
#include "lmsdk/LMPluginGroupSuite.h"

#include <cstdint>

namespace lumarch::doc {

// An empty or already registered name is refused. The returned pointer stays valid afterwards
// because a deque's push_back never moves the elements already stored.
const PluginGroupClass* PluginGroupRegistry::add(PluginGroupClass c)
{
    if (c.name.empty() || byName(c.name)) return nullptr;
    classes_.push_back(std::move(c));
    return &classes_.back();
}

const PluginGroupClass* PluginGroupRegistry::byName(const std::string& name) const
{
    for (auto& c : classes_)
        if (c.name == name) return &c;
    return nullptr;
}

// The handle is read as an integer. Handle 0 and anything past the count answer null; with three
// classes, handle 3 gives classes_[2].
const PluginGroupClass* PluginGroupRegistry::byHandle(const void* handle) const
{
    auto n = reinterpret_cast<uintptr_t>(handle);
    return n >= 1 && n <= classes_.size() ? &classes_[n - 1] : nullptr;
}

// Found by comparing addresses, so a pointer that did not come from this registry answers null.
const void* PluginGroupRegistry::handleOf(const PluginGroupClass* c) const
{
    for (size_t i = 0; i < classes_.size(); ++i)
        if (&classes_[i] == c) return reinterpret_cast<const void*>(uintptr_t(i + 1));
    return nullptr;
}

namespace {

LMPluginGroupHandle groupHandle(const PluginGroupClass* c)
{
    return static_cast<LMPluginGroupHandle>(const_cast<void*>(workspace().pluginGroups.handleOf(c)));
}

LMErr addPluginGroup(LMPluginRef plugin, const char* name, const char* objectType, int32_t options,
                     LMPluginGroupHandle* out)
{
    LM_HOST_OPERATION("PluginGroup.AddPluginGroup");
    if (!name || !out) return kLMBadParameterErr;
    // A null object type is stored as an empty string. The strings are copied, so the caller's
    // buffers need not outlive the call.
    auto* c = workspace().pluginGroups.add(PluginGroupClass{name, objectType ? objectType : "", plugin, options});
    if (!c) return kLMBadParameterErr;
    *out = groupHandle(c);
    return kLMNoErr;
}

LMErr getPluginGroupName(LMPluginGroupHandle group, char* name, size_t size)
{
    LM_HOST_OPERATION("PluginGroup.GetPluginGroupName");
    auto* c = workspace().pluginGroups.byHandle(group);
    return c ? copyOut(c->name, name, size) : kLMBadParameterErr;
}

LMErr newPluginArt(LMPluginGroupHandle group, LMArtHandle parent, LMArtHandle* out)
{
    LM_HOST_OPERATION("PluginGroup.NewPluginArt");
    auto* c = workspace().pluginGroups.byHandle(group);
    if (!c || !out) return kLMBadParameterErr;
    Document* d = workspace().model.front();
    // Without a parent, the art goes into the group of the front document's first layer. A given
    // parent must be a group, and its document is used instead of the front one.
    Id parentId = d ? d->s.layers().front().group : 0;
    if (parent) {
        auto p = lookup<Art>(parent);
        if (!p || p->type != kGroupArt) return kLMBadParameterErr;
        d = p.doc;
        parentId = p->id;
    }
    if (!d) return kLMNoDocumentErr;
    *out = handleOf<LMArtHandle>(*d, d->s.addPluginGroup(parentId, c->name));
    return kLMNoErr;
}

LMErr getPluginArtClass(LMArtHandle art, LMPluginGroupHandle* group)
{
    LM_HOST_OPERATION("PluginGroup.GetPluginArtClass");
    auto r = lookup<Art>(art);
    // hasParts is what marks art as plug-in group art; other art is refused.
    if (!r || !group || !hasParts(*r.item)) return kLMBadParameterErr;
    auto* c = workspace().pluginGroups.byName(r->pluginClass);
    // Art of a class no plug-in registered in this run answers no class.
    *group = c ? groupHandle(c) : nullptr;
    return kLMNoErr;
}

template <size_t Part>
LMErr partOf(LMArtHandle art, LMArtHandle* out)
{
    auto r = lookup<Art>(art);
    if (!r || !out || !hasParts(*r.item)) return kLMBadParameterErr;
    *out = handleOf<LMArtHandle>(*r.doc, r->children[Part]);
    return kLMNoErr;
}

LMErr getEditArt(LMArtHandle art, LMArtHandle* edit)
{
    LM_HOST_OPERATION("PluginGroup.GetPluginArtEditArt");
    return partOf<0>(art, edit);
}

LMErr getResultArt(LMArtHandle art, LMArtHandle* result)
{
    LM_HOST_OPERATION("PluginGroup.GetPluginArtResultArt");
    return partOf<1>(art, result);
}

LMErr markChanged(LMArtHandle art)
{
    LM_HOST_OPERATION("PluginGroup.MarkPluginArtChanged");
    auto r = lookup<Art>(art);
    if (!r || !hasParts(*r.item)) return kLMBadParameterErr;
    // Only the registry's shared redraw counter goes up; nothing records which art changed.
    workspace().pluginGroups.markChanged();
    return kLMNoErr;
}

LMErr newRepeat(LMArtHandle art, const LMArtMatrix* m, LMArtHandle* out)
{
    LM_HOST_OPERATION("PluginGroup.NewPluginArtRepeat");
    auto r = lookup<Art>(art);
    if (!r || !m || !out || !hasParts(*r.item)) return kLMBadParameterErr;
    const double v[6] = {m->a, m->b, m->c, m->d, m->tx, m->ty};
    // Only moving and scaling are accepted. For example, {2,0,0,3,10,0} passes, but a rotation
    // with nonzero b or c is refused.
    if (checkMatrix(v)) return kLMBadParameterErr;
    *out = handleOf<LMArtHandle>(*r.doc, r.state().addRepeat(r->id, v));
    return kLMNoErr;
}

const LMPluginGroupSuite kPluginGroup = {
    .AddPluginGroup = addPluginGroup,
    .GetPluginGroupName = getPluginGroupName,
    .NewPluginArt = newPluginArt,
    .GetPluginArtClass = getPluginArtClass,
    .GetPluginArtEditArt = getEditArt,
    .GetPluginArtResultArt = getResultArt,
    .MarkPluginArtChanged = markChanged,
    .NewPluginArtRepeat = newRepeat,
};

}  // namespace

namespace {

// Answers no error and sends nothing when the art is missing or not a plug-in group, when no class
// of its name is registered, or when the class's plug-in is gone or has no globals.
LMErr sendToGroup(Document& d, Id group, const char* selector, LMPluginGroupEvent* event)
{
    const Art* art = d.s.find<Art>(group);
    if (!art || !hasParts(*art)) return kLMNoErr;
    const PluginGroupClass* c = workspace().pluginGroups.byName(art->pluginClass);
    auto& host = host::Host::instance();
    auto* plugin = c ? host.pluginByRef(c->plugin) : nullptr;
    if (!plugin || !plugin->globals) return kLMNoErr;
    LMMessage m = host.newMessage(*plugin);
    // The message names the plug-in art as its target and carries the event, which may be null.
    m.target.pluginArt = handleOf<LMArtHandle>(d, group);
    m.data.groupEvent = event;
    return host.send(*plugin, kLMPluginGroupCaller, selector, m);
}

}  // namespace

LMErr notifyPluginGroupEdits(Document& d, Id group, const char* time, const char* code, int32_t kind)
{
    // The event lives on this stack frame, so the plug-in may use it only during the send.
    LMPluginGroupEvent event{time, code, kind};
    return sendToGroup(d, group, kLMNotifyEditsSelector, &event);
}

// An update carries no event, only the target art.
LMErr updatePluginGroup(Document& d, Id group) { return sendToGroup(d, group, kLMUpdateSelector, nullptr); }

void registerPluginGroupSuite(host::Host& host)
{
    host.suites().add(kLMPluginGroupSuite, kLMPluginGroupSuiteVersion, &kPluginGroup);
}

}  // namespace lumarch::doc
