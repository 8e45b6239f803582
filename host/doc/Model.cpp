#include "doc/Model.h"

#include "lmsdk/LMErrors.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace lumarch::doc {

Model& model()
{
    static Model m;
    return m;
}

void Model::seedDocument(DocState& s)
{
    Id main = s.addGroup("");
    CustomColor reg;
    reg.name = "[Registration]";
    reg.model = kLMCustomFourColor;
    reg.flags = kLMCustomRegistrationColor;
    std::fill(std::begin(reg.values), std::end(reg.values), 1.0);
    Paint regPaint;
    regPaint.kind = kLMCustomColor;
    regPaint.ref = s.addCustom(reg);
    s.insertSwatch(main, kAtEnd, "[None]", Paint{});
    s.insertSwatch(main, kAtEnd, "[Registration]", regPaint);
    Art layerGroup;
    layerGroup.type = kGroupArt;
    s.addLayer(Layer{0, "Layer 1", s.addArt(layerGroup)});
    // White fill, black stroke.
    PathStyle style;
    style.fillPaint = style.strokePaint = true;
    style.fill.kind = style.stroke.kind = kLMGrayColor;
    style.stroke.v[0] = 1;
    s.setNewArtStyle(style);
}

Document& Model::newDocument(const std::string& name, int32_t colorModel)
{
    auto doc = std::make_unique<Document>();
    doc->name = name;
    if (colorModel != 1) doc->s.setColorModel(colorModel);
    seedDocument(doc->s);
    return open(std::move(doc));
}

Document& Model::open(std::unique_ptr<Document> doc)
{
    doc->serial = nextSerial_++;
    docs_.push_back(std::move(doc));
    return *docs_.back();
}

void Model::close(Document* doc)
{
    std::erase_if(docs_, [&](auto& d) { return d.get() == doc; });
}

void Model::bringToFront(Document* doc)
{
    auto it = std::find_if(docs_.begin(), docs_.end(), [&](auto& d) { return d.get() == doc; });
    if (it == docs_.end()) return;
    auto owned = std::move(*it);
    docs_.erase(it);
    docs_.push_back(std::move(owned));
}

void Model::sendToBack(Document* doc)
{
    auto it = std::find_if(docs_.begin(), docs_.end(), [&](auto& d) { return d.get() == doc; });
    if (it != docs_.end()) std::rotate(docs_.begin(), it, it + 1);
}

Document* Model::bySerial(uint32_t serial) const
{
    for (auto& d : docs_)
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
    for (auto& d : docs_) {
        auto& j = d->s.journal_;
        if (j.marks_.size() < size_t(depth_)) j.marks_.resize(size_t(depth_), j.mark());
    }
}

void Model::endTransaction()
{
    if (depth_ == 0) return;
    --depth_;
    for (auto& d : docs_) {
        auto& j = d->s.journal_;
        if (depth_ > 0 || j.marks_.empty()) {
            // A nested message's changes join the one around it.
            if (j.marks_.size() > size_t(depth_)) j.marks_.resize(size_t(depth_));
            continue;
        }
        j.marks_.clear();
        if (j.open_.empty()) continue;
        if (silent_ && !j.past_.empty()) {
            // A silent change joins the step before it.
            auto& entries = j.past_.back().entries;
            std::move(j.open_.begin(), j.open_.end(), std::back_inserter(entries));
        } else {
            j.past_.push_back(UndoStep{std::move(j.open_), undoText_, redoText_});
        }
        j.open_.clear();
        j.future_.clear();
        assert(d->s.checkInvariants());
    }
}

void Model::rollback()
{
    for (auto& d : docs_) {
        auto& j = d->s.journal_;
        if (j.marks_.empty()) continue;
        auto& start = j.marks_.back();
        while (j.open_.size() > start.at) {
            j.open_.back().undo(d->s);
            j.open_.pop_back();
        }
        std::copy(std::begin(start.changed), std::end(start.changed), j.changed_);
        assert(d->s.checkInvariants());
    }
}

void Model::setUndoTexts(std::string undo, std::string redo)
{
    undoText_ = std::move(undo);
    redoText_ = std::move(redo);
}

bool Model::undo(Document& doc)
{
    auto& j = doc.s.journal_;
    if (j.past_.empty()) return false;
    auto& step = j.past_.back();
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) {
        it->undo(doc.s);
        j.touch(it->changes);
    }
    j.future_.push_back(std::move(step));
    j.past_.pop_back();
    assert(doc.s.checkInvariants());
    return true;
}

bool Model::redo(Document& doc)
{
    auto& j = doc.s.journal_;
    if (j.future_.empty()) return false;
    auto& step = j.future_.back();
    for (auto& e : step.entries) {
        e.redo(doc.s);
        j.touch(e.changes);
    }
    j.past_.push_back(std::move(step));
    j.future_.pop_back();
    assert(doc.s.checkInvariants());
    return true;
}

void Model::reset()
{
    progress.reset();
    docs_.clear();
    alerts.reset();
    host::operationFaults().clear();
    depth_ = 0;
    spotColorMode_ = 0;
}

Document* docOf(uint64_t raw)
{
    if (raw == 0) return nullptr;
    return model().bySerial(serialOf(raw));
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
    // A definition of this document, of the kind the colour names.
    auto refOf = [&]<class T>(uint64_t raw) -> LMErr {
        if (raw == 0 || serialOf(raw) != doc.serial || !doc.s.find<T>(idOf(raw))) return kLMBadParameterErr;
        p.ref = idOf(raw);
        return kLMNoErr;
    };
    switch (c.kind) {
    case kLMGrayColor: p.v[0] = c.c.g.gray; return kLMNoErr;
    case kLMFourColor:
        p.v[0] = c.c.f.cyan, p.v[1] = c.c.f.magenta, p.v[2] = c.c.f.yellow, p.v[3] = c.c.f.black;
        return kLMNoErr;
    case kLMThreeColor: p.v[0] = c.c.rgb.red, p.v[1] = c.c.rgb.green, p.v[2] = c.c.rgb.blue; return kLMNoErr;
    case kLMNoneColor: return kLMNoErr;
    case kLMCustomColor: p.tint = c.c.c.tint; return refOf.operator()<CustomColor>(rawOf(c.c.c.color));
    case kLMPatternColor: return refOf.operator()<Pattern>(rawOf(c.c.p.pattern));
    case kLMGradientColor: return refOf.operator()<Gradient>(rawOf(c.c.b.gradient));
    default: return kLMBadParameterErr;
    }
}

std::string localize(const std::string& key)
{
    if (key.rfind("$$$/", 0) != 0) return key;
    auto eq = key.find('=');
    return eq == std::string::npos ? key : key.substr(eq + 1);
}

}  // namespace lumarch::doc
