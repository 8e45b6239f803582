#include "doc/ModelChanges.h"

#include "lmsdk/LMArtSuite.h"
#include "lmsdk/LMNotifierTypes.h"

#include <algorithm>

namespace lumarch::doc {

using namespace lm::notifier;

namespace {

bool has(const std::vector<ModelSnapshot::Open>& docs, uint32_t serial)
{
    return std::any_of(docs.begin(), docs.end(), [&](auto& d) { return d.serial == serial; });
}

} // namespace

ModelSnapshot snapshot(Model& model)
{
    ModelSnapshot s;
    for (auto& d : model.docs) s.documents.push_back({d->serial, !d->file.empty()});
    Document* front = model.front();
    if (!front) return s;
    s.front = front->serial;
    const DocState& st = front->s;
    s.groups = st.groups;
    s.customs = st.customs;
    s.gradients = st.gradients;
    s.patterns = st.patterns;
    for (const Art& a : st.art) {
        if (a.attrs & kLMArtIsSelected) s.selection.push_back(a.id);
        s.paint.push_back({a.id, a.fillPaint, a.strokePaint, a.fill, a.stroke, a.strokeWeight});
    }
    return s;
}

std::vector<std::string> notificationsBetween(const ModelSnapshot& before, const ModelSnapshot& after,
                                              ChangeScope scope)
{
    std::vector<std::string> out;
    if (scope == ChangeScope::Everything) {
        for (auto& d : before.documents)
            if (!has(after.documents, d.serial)) out.push_back(kDocumentClosed);
        for (auto& d : after.documents)
            if (!has(before.documents, d.serial)) out.push_back(d.fromFile ? kDocumentOpened : kDocumentNew);
    }
    if (before.front != after.front) {
        if (scope == ChangeScope::Everything) out.push_back(kDocumentChanged);
        return out;
    }
    if (!after.front) return out;
    if (scope == ChangeScope::Everything &&
        (before.groups != after.groups || before.customs != after.customs || before.gradients != after.gradients ||
         before.patterns != after.patterns))
        out.push_back(kSwatchListChanged);
    if (before.selection != after.selection) out.push_back(kArtSelectionChanged);
    // Art that is still there and was painted differently.
    for (auto& p : after.paint) {
        auto it = std::find_if(before.paint.begin(), before.paint.end(), [&](auto& q) { return q.id == p.id; });
        if (it != before.paint.end() && !(*it == p)) {
            out.push_back(kArtPropertiesChanged);
            break;
        }
    }
    return out;
}

} // namespace lumarch::doc
