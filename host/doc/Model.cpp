#include "doc/Model.h"

#include "lmsdk/LMErrors.h"

#include <algorithm>

namespace lumarch::doc {

namespace {
template <class T> T* findId(std::vector<T>& v, Id id)
{
    for (auto& x : v)
        if (x.id == id) return &x;
    return nullptr;
}
template <class T> T* findName(std::vector<T>& v, const std::string& name)
{
    for (auto& x : v)
        if (x.name == name) return &x;
    return nullptr;
}
} // namespace

SwatchGroup* DocState::group(Id id) { return id ? findId(groups, id) : nullptr; }

Swatch* DocState::swatch(Id id, SwatchGroup** owner)
{
    for (auto& g : groups)
        for (auto& s : g.swatches)
            if (s.id == id) {
                if (owner) *owner = &g;
                return &s;
            }
    return nullptr;
}

CustomColor* DocState::custom(Id id) { return findId(customs, id); }
CustomColor* DocState::customByName(const std::string& name) { return findName(customs, name); }
Gradient* DocState::gradient(Id id) { return findId(gradients, id); }
Gradient* DocState::gradientByName(const std::string& name) { return findName(gradients, name); }
Pattern* DocState::pattern(Id id) { return findId(patterns, id); }
Pattern* DocState::patternByName(const std::string& name) { return findName(patterns, name); }
Art* DocState::art_(Id id) { return id ? findId(art, id) : nullptr; }
Layer* DocState::layer(Id id) { return findId(layers, id); }

std::vector<Id> DocState::children(Id parent) const
{
    std::vector<Id> out;
    for (auto& a : art)
        if (a.parent == parent && parent != 0) out.push_back(a.id);
    return out;
}

std::vector<Id> DocState::subtree(Id root) const
{
    std::vector<Id> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (auto c : children(out[i])) out.push_back(c);
    return out;
}

void DocState::removeArt(Id root)
{
    auto ids = subtree(root);
    std::erase_if(art, [&](const Art& a) { return std::find(ids.begin(), ids.end(), a.id) != ids.end(); });
}

Id DocState::copyArt(Id root, Id newParent)
{
    std::vector<Art> copies;
    std::map<Id, Id> renumber;
    for (Id id : subtree(root)) {
        Art a = *art_(id);
        Id old = a.id;
        a.id = newId();
        renumber[old] = a.id;
        a.parent = old == root ? newParent : renumber[a.parent];
        a.attrs &= ~1; // copies start unselected
        copies.push_back(std::move(a));
    }
    Id top = copies.front().id;
    for (auto& c : copies) art.push_back(std::move(c));
    return top;
}

Id DocState::rootOf(Id id) const
{
    for (;;) {
        auto it = std::find_if(art.begin(), art.end(), [&](const Art& a) { return a.id == id; });
        if (it == art.end()) return 0;
        if (it->parent == 0) return id;
        id = it->parent;
    }
}

bool DocState::inLayer(Id id) const
{
    Id root = rootOf(id);
    return root && std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.group == root; });
}

Model& model()
{
    static Model m;
    return m;
}

void Model::seedDocument(DocState& s)
{
    SwatchGroup main;
    main.id = s.newId();
    CustomColor reg;
    reg.id = s.newId();
    reg.name = "[Registration]";
    reg.model = kLMCustomFourColor;
    reg.flags = kLMCustomRegistrationColor;
    std::fill(std::begin(reg.values), std::end(reg.values), 1.0);
    s.customs.push_back(reg);
    Swatch none{s.newId(), "[None]", Paint{}};
    Paint regPaint;
    regPaint.kind = kLMCustomColor;
    regPaint.ref = reg.id;
    Swatch registration{s.newId(), "[Registration]", regPaint};
    main.swatches = {none, registration};
    s.groups.push_back(std::move(main));
    Art layerGroup;
    layerGroup.id = s.newId();
    layerGroup.type = kGroupArt;
    s.art.push_back(layerGroup);
    s.layers.push_back(Layer{s.newId(), "Layer 1", layerGroup.id});
    s.newArtFill.kind = kLMGrayColor; // white fill, black stroke
    s.newArtStroke.kind = kLMGrayColor;
    s.newArtStroke.v[0] = 1;
}

Document& Model::newDocument(const std::string& name, int32_t colorModel)
{
    auto doc = std::make_unique<Document>();
    doc->serial = nextSerial++;
    doc->name = name;
    doc->s.colorModel = colorModel;
    seedDocument(doc->s);
    docs.push_back(std::move(doc));
    return *docs.back();
}

void Model::close(Document* doc)
{
    std::erase_if(docs, [&](auto& d) { return d.get() == doc; });
}

void Model::bringToFront(Document* doc)
{
    auto it = std::find_if(docs.begin(), docs.end(), [&](auto& d) { return d.get() == doc; });
    if (it == docs.end()) return;
    auto owned = std::move(*it);
    docs.erase(it);
    docs.push_back(std::move(owned));
}

Document* Model::bySerial(uint32_t serial)
{
    for (auto& d : docs)
        if (d->serial == serial) return d.get();
    return nullptr;
}

void Model::beginTransaction()
{
    if (depth_++ == 0) {
        undoText_.clear();
        redoText_.clear();
        silent_ = false;
    }
    // A document opened during a message has no start at the outer levels.
    for (auto& d : docs)
        if (int(d->transactionStarts.size()) < depth_) d->transactionStarts.resize(size_t(depth_), d->s);
}

void Model::endTransaction()
{
    if (depth_ == 0) return;
    --depth_;
    for (auto& d : docs) {
        if (int(d->transactionStarts.size()) > depth_ + 1) d->transactionStarts.resize(size_t(depth_ + 1));
        if (depth_ > 0 || d->transactionStarts.empty()) {
            if (int(d->transactionStarts.size()) > depth_) d->transactionStarts.resize(size_t(depth_));
            continue;
        }
        DocState before = std::move(d->transactionStarts.front());
        d->transactionStarts.clear();
        if (before == d->s) continue;
        if (silent_ && !d->past.empty()) {
            // A silent change joins the step before it.
            d->past.back().after = d->s;
        } else {
            d->past.push_back(UndoStep{std::move(before), d->s, undoText_, redoText_});
        }
        d->future.clear();
    }
}

void Model::rollback()
{
    for (auto& d : docs)
        if (!d->transactionStarts.empty()) d->s = d->transactionStarts.back();
}

void Model::setUndoTexts(std::string undo, std::string redo)
{
    undoText_ = std::move(undo);
    redoText_ = std::move(redo);
}

bool Model::undo(Document& doc)
{
    if (doc.past.empty()) return false;
    doc.s = doc.past.back().before;
    doc.future.push_back(std::move(doc.past.back()));
    doc.past.pop_back();
    return true;
}

bool Model::redo(Document& doc)
{
    if (doc.future.empty()) return false;
    doc.s = doc.future.back().after;
    doc.past.push_back(std::move(doc.future.back()));
    doc.future.pop_back();
    return true;
}

int32_t Model::alert(const std::string& kind, const std::string& text, int32_t buttons, int32_t defaultButton,
                     const char* dontShowKey, bool* suppressNow)
{
    if (suppressNow) *suppressNow = false;
    if (dontShowKey && suppressed.count(dontShowKey)) return defaultButton;
    int32_t answer = defaultButton;
    bool dontShow = false;
    if (!answers.empty()) {
        int32_t a = answers.front();
        answers.pop_front();
        // 100 + N: button N with "don't show again" ticked.
        if (a >= 100) {
            dontShow = true;
            a -= 100;
        }
        if (a >= 0 && a < buttons) answer = a;
    }
    alerts.push_back(AlertRecord{kind, localize(text), answer});
    if (dontShow && dontShowKey) {
        suppressed.insert(dontShowKey);
        if (suppressNow) *suppressNow = true;
    }
    return answer;
}

void Model::reset()
{
    docs.clear();
    answers.clear();
    alerts.clear();
    suppressed.clear();
    clearFaults();
    depth_ = 0;
}

Document* docOf(uint64_t raw)
{
    if (raw == 0) return nullptr;
    return model().bySerial(uint32_t(raw >> 32));
}

LMColor toColor(const Document& doc, const Paint& p)
{
    LMColor c{};
    c.kind = p.kind;
    switch (p.kind) {
    case kLMGrayColor: c.c.g.gray = p.v[0]; break;
    case kLMFourColor: c.c.f = {p.v[0], p.v[1], p.v[2], p.v[3]}; break;
    case kLMThreeColor: c.c.rgb = {p.v[0], p.v[1], p.v[2]}; break;
    case kLMCustomColor:
        c.c.c.color = handleOf<LMCustomColorHandle>(doc, p.ref);
        c.c.c.tint = p.tint;
        break;
    case kLMPatternColor: c.c.p.pattern = handleOf<LMPatternHandle>(doc, p.ref); break;
    case kLMGradientColor: c.c.b.gradient = handleOf<LMGradientHandle>(doc, p.ref); break;
    default: break;
    }
    return c;
}

LMErr fromColor(const Document& doc, const LMColor& c, Paint& p)
{
    p = Paint{};
    p.kind = c.kind;
    auto refOf = [&](uint64_t raw) -> LMErr {
        if (raw == 0 || (raw >> 32) != doc.serial) return kLMBadParameterErr;
        p.ref = idOf(raw);
        return kLMNoErr;
    };
    auto& s = const_cast<DocState&>(doc.s);
    switch (c.kind) {
    case kLMGrayColor: p.v[0] = c.c.g.gray; return kLMNoErr;
    case kLMFourColor:
        p.v[0] = c.c.f.cyan, p.v[1] = c.c.f.magenta, p.v[2] = c.c.f.yellow, p.v[3] = c.c.f.black;
        return kLMNoErr;
    case kLMThreeColor: p.v[0] = c.c.rgb.red, p.v[1] = c.c.rgb.green, p.v[2] = c.c.rgb.blue; return kLMNoErr;
    case kLMNoneColor: return kLMNoErr;
    case kLMCustomColor:
        if (LMErr e = refOf(rawOf(c.c.c.color))) return e;
        p.tint = c.c.c.tint;
        return s.custom(p.ref) ? kLMNoErr : kLMBadParameterErr;
    case kLMPatternColor:
        if (LMErr e = refOf(rawOf(c.c.p.pattern))) return e;
        return s.pattern(p.ref) ? kLMNoErr : kLMBadParameterErr;
    case kLMGradientColor:
        if (LMErr e = refOf(rawOf(c.c.b.gradient))) return e;
        return s.gradient(p.ref) ? kLMNoErr : kLMBadParameterErr;
    default: return kLMBadParameterErr;
    }
}

std::string localize(const std::string& key)
{
    if (key.rfind("$$$/", 0) != 0) return key;
    auto eq = key.find('=');
    return eq == std::string::npos ? key : key.substr(eq + 1);
}

} // namespace lumarch::doc
