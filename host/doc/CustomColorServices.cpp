// The custom colour suite: global, spot and registration colour definitions.
#include "doc/Definitions.h"
#include "doc/Workspace.h"

#include "lmsdk/LMCustomColorSuite.h"

namespace lumarch::doc {
namespace {

// A definition passes only if it is present and checkCustomDefinition reports nothing wrong with
// its model, flags and values.
bool allowed(const LMCustomColorDefinition* def)
{
    return def && !checkCustomDefinition(def->model, def->flags, def->values);
}

using CustomColorEntries = DefinitionEntries<CustomColor>;

LMErr newCustomColor(const char* name, const LMCustomColorDefinition* def, LMCustomColorHandle* color)
{
    LM_HOST_OPERATION("CustomColor.NewCustomColor");
    auto* d = workspace().model.front();
    if (!d) return kLMNoDocumentErr;
    // Bad names and null pointers are rejected before any name lookup takes place.
    if (!name || checkName(name) || !color || !allowed(def)) return kLMBadParameterErr;
    // A name already in use is not replaced: the existing colour's handle is written out along
    // with kLMNameInUseErr, so the caller can still use that colour.
    if (auto* existing = d->s.byName<CustomColor>(name)) {
        *color = handleOf<LMCustomColorHandle>(*d, existing->id);
        return kLMNameInUseErr;
    }
    CustomColor c;
    c.name = name;
    c.model = def->model;
    c.flags = def->flags;
    // Copies the whole values array, whatever number of components the model uses.
    std::copy(std::begin(def->values), std::end(def->values), c.values);
    *color = handleOf<LMCustomColorHandle>(*d, d->s.addCustom(c));
    return kLMNoErr;
}

LMErr deleteCustomColor(LMCustomColorHandle color)
{
    LM_HOST_OPERATION("CustomColor.DeleteCustomColor");
    auto r = lookup<CustomColor>(color);
    if (!r) return kLMBadParameterErr;
    // Locked colours report kLMNameNotAllowedErr, while the registration colour is refused as a
    // bad parameter; in both cases nothing is removed.
    if (r->locked) return kLMNameNotAllowedErr;
    if (r->flags & kLMCustomRegistrationColor) return kLMBadParameterErr;
    r.state().removeCustom(r->id);
    return kLMNoErr;
}

LMErr getCustomColor(LMCustomColorHandle color, LMCustomColorDefinition* def)
{
    LM_HOST_OPERATION("CustomColor.GetCustomColor");
    // readItem resolves the handle and writes the lambda's result into def, with model, flags and
    // every value copied.
    return readItem<CustomColor>(color, def, [](auto& r) {
        LMCustomColorDefinition out{r->model, r->flags, {}};
        std::copy(std::begin(r->values), std::end(r->values), out.values);
        return out;
    });
}

LMErr setCustomColor(LMCustomColorHandle color, const LMCustomColorDefinition* def)
{
    LM_HOST_OPERATION("CustomColor.SetCustomColor");
    auto r = lookup<CustomColor>(color);
    if (!r || !allowed(def)) return kLMBadParameterErr;
    if (r->locked) return kLMNameNotAllowedErr;
    // Replaces model, flags and values together; the name and the locked state are left unchanged.
    r.state().setCustomDefinition(r->id, def->model, def->flags, def->values);
    return kLMNoErr;
}

LMErr isCustomColorLocked(LMCustomColorHandle color, LMBool* locked)
{
    LM_HOST_OPERATION("CustomColor.IsCustomColorLocked");
    return readItem<CustomColor>(color, locked, [](auto& r) { return LMBool(r->locked); });
}

// The name, rename, count, index and name-lookup entries are shared DefinitionEntries
// instantiations, each tagged with this suite's own operation name.
const LMCustomColorSuite kCustomColor = {
    .NewCustomColor = newCustomColor,
    .DeleteCustomColor = deleteCustomColor,
    .GetCustomColor = getCustomColor,
    .SetCustomColor = setCustomColor,
    .GetCustomColorName = CustomColorEntries::name<"CustomColor.GetCustomColorName">,
    .SetCustomColorName = CustomColorEntries::rename<"CustomColor.SetCustomColorName">,
    .CountCustomColors = CustomColorEntries::count<"CustomColor.CountCustomColors">,
    .GetNthCustomColor = CustomColorEntries::nth<"CustomColor.GetNthCustomColor">,
    .GetCustomColorByName = CustomColorEntries::byName<"CustomColor.GetCustomColorByName">,
    .IsCustomColorLocked = isCustomColorLocked,
};

}  // namespace

void registerCustomColorSuite(host::Host& host)
{
    host.suites().add(kLMCustomColorSuite, kLMCustomColorSuiteVersion, &kCustomColor);
}

}  // namespace lumarch::doc
