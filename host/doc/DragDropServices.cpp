/*
 * Implements the drag-and-drop suite over the toolkit's drag data. Refs handed to plug-ins are the
 * addresses of SendData or DragData objects, cast to the opaque ref types. A source makes a send
 * data over a toolkit drag or over the workspace's clipboard. It then either adds payloads at once
 * or promises types whose payload its producer supplies later: during that request `asked` names
 * the type, and SetData fills `answer`. A receiver wraps toolkit data or the clipboard, tests for
 * and copies payloads, or drops one type on a document, where the first swatch record found
 * repaints the path under the point on the active side.
 */
#include "doc/DragDrop.h"

#include "doc/ArtGeometry.h"
#include "doc/Services.h"
#include "doc/Workspace.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMPaintStyleSuite.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace lumarch::doc {

namespace {

// Refs are the objects' own addresses reinterpreted, with nothing checked on the way back, so a
// ref is only as good as the object it was made from.
LMSendDataRef refOf(SendData* s) { return reinterpret_cast<LMSendDataRef>(s); }
SendData* sendOf(LMSendDataRef r) { return reinterpret_cast<SendData*>(r); }
// The const is cast away only because the ref type is non-const; received data is read, never
// written, through receivedOf.
LMReceivedDataRef refOf(const tk::DragData* d)
{
    return reinterpret_cast<LMReceivedDataRef>(const_cast<tk::DragData*>(d));
}
const tk::DragData* receivedOf(LMReceivedDataRef r) { return reinterpret_cast<const tk::DragData*>(r); }

// A null handle means the front document, which may itself be null. Otherwise only a document's
// own handle, whose lower 32 bits are 0, is accepted; an art or other object handle gives null, as
// does docOf for a document that is not open.
Document* documentOf(LMDocumentHandle h)
{
    if (!h) return workspace().model.front();
    uint64_t raw = rawOf(h);
    return idOf(raw) == 0 ? docOf(raw) : nullptr;
}

// The topmost path of the document's layers whose bounds, where it is drawn, hold the
// point; over a repeat, the path of its source that is drawn there.
Id artAt(const DocState& s, double x, double y)
{
    // Each hit overwrites `found`, so the last path hit in iteration order wins. Only paths with
    // paintEditable count. Bounds are normalised with min/max, so either corner order works: b =
    // {10, 20, 0, 0} holds x = 5, y = 5.
    Id found = 0;
    for (Id root : s.allArt()) {
        // Only roots that sit in a layer are walked; forEachPlacedPath reaches the placed paths
        // beneath each one.
        if (!s.isRoot(root) || !s.inLayer(root)) continue;
        forEachPlacedPath(s, root, [&](const Art& a, const double b[4]) {
            if (a.paintEditable && x >= std::min(b[0], b[2]) && x <= std::max(b[0], b[2]) &&
                y >= std::min(b[1], b[3]) && y <= std::max(b[1], b[3]))
                found = a.id;
        });
    }
    return found;
}

// ---- the suite ----

LMErr getFlavourName(uint32_t type, char* name, size_t size)
{
    LM_HOST_OPERATION("DragDrop.GetFlavourName");
    return copyOut(flavourName(type), name, size);
}

LMErr getFlavourType(const char* name, uint32_t* type)
{
    LM_HOST_OPERATION("DragDrop.GetFlavourType");
    if (!name || !type) return kLMBadParameterErr;
    // An unknown name fails with kLMBadParameterErr; *type is written only on a match.
    return flavourType(name, *type) ? kLMNoErr : kLMBadParameterErr;
}

LMErr newSendData(void* toolkitDragData, LMSendDataRef* data)
{
    LM_HOST_OPERATION("DragDrop.NewSendData");
    if (!toolkitDragData || !data) return kLMBadParameterErr;
    // The drag data is given the shared pointer through attach, and the local one is released on
    // return; the raw pointer handed out as the ref depends on what attach keeps.
    auto send = std::make_shared<SendData>();
    send->data = static_cast<tk::DragData*>(toolkitDragData);
    send->data->attach(send);
    *data = refOf(send.get());
    return kLMNoErr;
}

LMErr clipboardSendData(LMSendDataRef* data)
{
    LM_HOST_OPERATION("DragDrop.ClipboardSendData");
    if (!data) return kLMBadParameterErr;
    auto& clipboard = workspace().dragClipboard;
    // There is one workspace clipboard, and each call resets it: earlier payloads, producer and
    // promises are dropped, and a ref from an earlier call now names this fresh send data.
    clipboard.data.clear();
    clipboard.send = SendData{};
    // The send data points into the same DragClipboard, so ClipboardReceivedData later reads what
    // this source adds.
    clipboard.send.data = &clipboard.data;
    *data = refOf(&clipboard.send);
    return kLMNoErr;
}

LMErr addPromisedType(LMSendDataRef ref, uint32_t type)
{
    LM_HOST_OPERATION("DragDrop.AddPromisedType");
    SendData* send = sendOf(ref);
    std::string flavour = flavourName(type);
    // Unknown types are refused before anything is registered or promised.
    if (!send || flavour.empty()) return kLMBadParameterErr;
    tk::RegisterDragType(flavour);
    // The promise keeps the raw SendData pointer. When the toolkit asks for the data, the producer
    // runs with `asked` set, so its SetData call fills `answer` instead of adding new data. For
    // example: promise T, the toolkit requests T, asked becomes T, the producer calls SetData(T,
    // bytes), and bytes are returned. A missing producer or a non-zero error is thrown to the
    // toolkit.
    send->data->promise(flavour, [send, type] {
        if (!send->producer) throw std::runtime_error("no producer");
        send->asked = type;
        send->answer.clear();
        LMErr e = send->producer(send->refcon, refOf(send), type);
        // `asked` is cleared before the error check, so a failing producer does not leave later
        // SetData calls redirected.
        send->asked = 0;
        if (e) throw std::runtime_error("the producer failed");
        return std::move(send->answer);
    });
    return kLMNoErr;
}

LMErr setProducer(LMSendDataRef ref, LMDragDataProducer producer, void* refcon)
{
    LM_HOST_OPERATION("DragDrop.SetProducer");
    SendData* send = sendOf(ref);
    if (!send) return kLMBadParameterErr;
    // A null producer is accepted; a promise asked for afterwards then throws.
    send->producer = producer;
    send->refcon = refcon;
    return kLMNoErr;
}

LMErr setData(LMSendDataRef ref, uint32_t type, const void* bytes, size_t size)
{
    LM_HOST_OPERATION("DragDrop.SetData");
    SendData* send = sendOf(ref);
    std::string flavour = flavourName(type);
    // Zero size with a null pointer is allowed and gives an empty payload.
    if (!send || flavour.empty() || (size && !bytes)) return kLMBadParameterErr;
    std::string payload(static_cast<const char*>(bytes), size);
    // While the producer answers a request for this type, the payload becomes the answer. Any
    // other type, or no pending request, adds it to the drag data directly.
    if (send->asked == type) {
        send->answer = std::move(payload);
        return kLMNoErr;
    }
    tk::RegisterDragType(flavour);
    send->data->add(flavour, std::move(payload));
    return kLMNoErr;
}

LMErr getReceivedData(const void* toolkitDragData, LMReceivedDataRef* data)
{
    LM_HOST_OPERATION("DragDrop.GetReceivedData");
    if (!toolkitDragData || !data) return kLMBadParameterErr;
    *data = refOf(static_cast<const tk::DragData*>(toolkitDragData));
    return kLMNoErr;
}

LMErr clipboardReceivedData(LMReceivedDataRef* data)
{
    LM_HOST_OPERATION("DragDrop.ClipboardReceivedData");
    if (!data) return kLMBadParameterErr;
    *data = refOf(&workspace().dragClipboard.data);
    return kLMNoErr;
}

LMErr hasType(LMReceivedDataRef ref, uint32_t type, LMBool* has)
{
    LM_HOST_OPERATION("DragDrop.HasType");
    if (!ref || !has) return kLMBadParameterErr;
    std::string flavour = flavourName(type);
    *has = !flavour.empty() && receivedOf(ref)->has(flavour);
    return kLMNoErr;
}

LMErr getData(LMReceivedDataRef ref, uint32_t type, void* bytes, size_t size, size_t* length)
{
    LM_HOST_OPERATION("DragDrop.GetData");
    // A size of 0 with a null buffer only queries the length.
    if (!ref || !length || (size && !bytes)) return kLMBadParameterErr;
    std::string flavour = flavourName(type);
    const std::string* payload = flavour.empty() ? nullptr : receivedOf(ref)->get(flavour);
    if (!payload) return kLMBadParameterErr;
    *length = payload->size();
    if (size) std::memcpy(bytes, payload->data(), std::min(size, payload->size()));
    return kLMNoErr;
}

LMErr dropIntoDocument(LMReceivedDataRef ref, uint32_t type, LMDocumentHandle document, double x, double y,
                       int32_t* effect)
{
    LM_HOST_OPERATION("DragDrop.DropIntoDocument");
    if (!ref || !effect) return kLMBadParameterErr;
    // The document is resolved first, so a bad handle reports kLMNoDocumentErr before the type is
    // checked.
    Document* d = documentOf(document);
    if (!d) return kLMNoDocumentErr;
    std::string flavour = flavourName(type);
    const tk::DragData* data = receivedOf(ref);
    if (flavour.empty() || !data->has(flavour)) return kLMBadParameterErr;
    // Only the type asked for is offered to the document.
    tk::DragData one;
    tk::RegisterDragType(flavour);
    if (auto* payload = data->get(flavour)) one.add(flavour, *payload);
    *effect = dropOnDocument(one, document, x, y).accept ? kLMDropEffectCopy : kLMDropEffectNone;
    return kLMNoErr;
}

const LMDragDropSuite kSuite = {
    .GetFlavourName = getFlavourName,
    .GetFlavourType = getFlavourType,
    .NewSendData = newSendData,
    .ClipboardSendData = clipboardSendData,
    .AddPromisedType = addPromisedType,
    .SetProducer = setProducer,
    .SetData = setData,
    .GetReceivedData = getReceivedData,
    .ClipboardReceivedData = clipboardReceivedData,
    .HasType = hasType,
    .GetData = getData,
    .DropIntoDocument = dropIntoDocument,
};

}  // namespace

std::string flavourName(uint32_t type)
{
    // Linear search of the shared name table; the first entry with the code wins.
    for (auto& t : kLMDragTypeNames)
        if (t.type == type) return t.flavour;
    return {};
}

bool flavourType(const std::string& name, uint32_t& type)
{
    for (auto& t : kLMDragTypeNames)
        if (name == t.flavour) {
            type = t.type;
            return true;
        }
    return false;
}

tk::DropAnswer dropOnDocument(const tk::DragData& data, LMDocumentHandle document, double x, double y)
{
    Document* d = documentOf(document);
    // A handle that names no open document gets the default answer, which does not accept.
    if (!d) return {};
    // The art takes the first paint of the single-swatch kinds.
    for (uint32_t type :
         {kLMSwatchDragType, kLMColorDragType, kLMGradientDragType, kLMPatternDragType, kLMNoneSwatchDragType}) {
        // Types are tried in this fixed order. A payload shorter than a swatch record is skipped,
        // so a truncated swatch falls through to the next kind.
        const std::string* payload = data.get(flavourName(type));
        if (!payload || payload->size() < sizeof(LMDragSwatchRecord)) continue;
        LMDragSwatchRecord record;
        // The record is copied out of the string because the string's bytes need not be aligned
        // for it.
        std::memcpy(&record, payload->data(), sizeof record);
        // The point is looked up only once a usable record is found. No art there ends the drop
        // unaccepted without trying the other kinds.
        Id art = artAt(d->s, x, y);
        if (!art) return {};
        Paint paint;
        // A non-zero result from fromColor refuses the drop.
        if (fromColor(*d, record.color, paint)) return {};
        PathStyle style = d->s.find<Art>(art)->style;
        // The paint goes to whichever side is active. That side's paint flag is set unless the
        // colour kind is none, so a none-swatch drop turns the side off; the rest of the style is
        // written back unchanged.
        bool stroke = d->s.activeSide() == kLMStrokeSide;
        (stroke ? style.stroke : style.fill) = paint;
        (stroke ? style.strokePaint : style.fillPaint) = paint.kind != kLMNoneColor;
        d->s.setPathStyle(art, style);
        return {true, "", kLMDropEffectCopy};
    }
    return {};
}

void registerDragDropSuite(host::Host& host)
{
    // Every flavour is registered with the toolkit at registration, before any drag can name one.
    for (auto& t : kLMDragTypeNames) tk::RegisterDragType(t.flavour);
    host.suites().add(kLMDragDropSuite, kLMDragDropSuiteVersion, &kSuite);
}

}  // namespace lumarch::doc
