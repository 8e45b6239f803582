/*
 * Keeps the open documents in a list whose last entry is the front one, and gives each one a
 * serial number when it is opened. It also seeds new documents with a main swatch group, a
 * registration colour, one layer and a style for new art. Transactions are counted by depth: only
 * the outermost begin clears the undo and redo texts and the silent flag, while every begin and
 * end reaches each open document's DocState with the depth. Paints convert to and from LMColor,
 * where definition references travel as handles carrying the document serial.
 */
#include "doc/Model.h"

#include "lmsdk/LMErrors.h"

#include <algorithm>
#include <utility>

namespace lumarch::doc {

void Model::seedDocument(DocState& s)
{
    // The main swatch group has an empty name.
    Id main = s.addGroup("");
    CustomColor reg;
    reg.name = "[Registration]";
    reg.model = kLMCustomFourColor;
    reg.flags = kLMCustomRegistrationColor;
    std::fill(std::begin(reg.values), std::end(reg.values), 1.0);
    Paint regPaint;
    regPaint.kind = kLMCustomColor;
    // The registration swatch refers to its custom colour by the number addCustom returned.
    regPaint.ref = s.addCustom(reg);
    s.insertSwatch(main, kAtEnd, "[None]", Paint{});
    s.insertSwatch(main, kAtEnd, "[Registration]", regPaint);
    Art layerGroup;
    layerGroup.type = kGroupArt;
    // The layer's group is a root group created just before the layer.
    s.addLayer(Layer{0, "Layer 1", s.addArt(layerGroup)});
    // White fill, black stroke.
    PathStyle style;
    style.fillPaint = style.strokePaint = true;
    style.fill.kind = style.stroke.kind = kLMGrayColor;
    // Only the stroke's first value is set to 1; the fill keeps its default values.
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
    // Serials start at 1 and only ever increase, so a handle carrying a closed document's serial
    // matches no open document in bySerial.
    doc->serial = nextSerial_++;
    docs_.push_back(std::move(doc));
    return *docs_.back();
}

void Model::close(Document* doc)
{
    // Destroys the Document, so pointers to it dangle afterwards; an unknown pointer changes
    // nothing.
    std::erase_if(docs_, [&](auto& d) { return d.get() == doc; });
}

void Model::bringToFront(Document* doc)
{
    auto it = std::find_if(docs_.begin(), docs_.end(), [&](auto& d) { return d.get() == doc; });
    if (it == docs_.end()) return;
    // The owner is moved out before erase, so the Document is not destroyed together with its
    // slot.
    auto owned = std::move(*it);
    docs_.erase(it);
    docs_.push_back(std::move(owned));
}

void Model::sendToBack(Document* doc)
{
    auto it = std::find_if(docs_.begin(), docs_.end(), [&](auto& d) { return d.get() == doc; });
    // rotate moves the found entry to the start and keeps the others in order, e.g. [A, B, C] with
    // C gives [C, A, B].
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
    // Only the outermost begin resets the texts and the silent flag; nested begins keep what the
    // outer message has set.
    if (depth_++ == 0) {
        undoText_.clear();
        redoText_.clear();
        silent_ = false;
    }
    for (auto& d : docs_) d->s.beginMessage(size_t(depth_));
}

void Model::endTransaction()
{
    // An end without a matching begin is ignored.
    if (depth_ == 0) return;
    --depth_;
    // The depth after decrementing is passed, so 0 marks the outermost end.
    for (auto& d : docs_) d->s.endMessage(size_t(depth_), undoText_, redoText_, silent_);
}

void Model::rollback()
{
    // Every open document rolls back, not only one of them.
    for (auto& d : docs_) d->s.rollBackMessage();
}

void Model::setUndoTexts(std::string undo, std::string redo)
{
    undoText_ = std::move(undo);
    redoText_ = std::move(redo);
}

bool Model::undo(Document& doc) { return doc.s.undo(); }

bool Model::redo(Document& doc) { return doc.s.redo(); }

LMColor toColor(const Document& doc, const Paint& p)
{
    // Zero-initialised, so an unknown kind comes back with only its kind set.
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
    // p is reset first, so on an error it holds only the kind and, for a custom colour, the tint.
    p = Paint{};
    p.kind = c.kind;
    // A definition of this document, of the kind the colour names.
    auto refOf = [&]<class T>(uint64_t raw) -> LMErr {
        // Refused when the handle is null, when its serial belongs to another document, or when it
        // names no definition of type T in this document.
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
    // Keys that do not start with "$$$/" are returned unchanged; e.g. "$$$/a/b=Open" gives "Open",
    // and a key with no '=' gives itself.
    if (key.rfind("$$$/", 0) != 0) return key;
    auto eq = key.find('=');
    return eq == std::string::npos ? key : key.substr(eq + 1);
}

}  // namespace lumarch::doc
