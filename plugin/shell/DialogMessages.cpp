/*
 * Serves the swatch dialog script message. The JSON parameters name a dialog and its starting
 * values, Make builds that dialog, and RunSwatchDialogMessage either renders it to SVG or runs it
 * modally and writes the outcome as JSON. Missing or mistyped values fall back to defaults, but an
 * unknown dialog or an unknown swatch name ends the call with an error and leaves result
 * untouched. A confirmed New Swatch dialog also adds the swatch, and a confirmed spot colour
 * dialog changes the spot mode when the choice changed.
 */
#include "shell/DialogMessages.h"

#include "base/Error.h"
#include "dialogs/ColorGroupOptionsDlg.h"
#include "dialogs/NewSwatchDialog.h"
#include "dialogs/SpotColorOptionsDialog.h"
#include "dialogs/SwatchOptionsDialog.h"
#include "editor/Commands.h"
#include "editor/Settings.h"
#include "lmsdk/LMErrors.h"
#include "swatches/SwatchNames.h"
#include "swatches/suites/SwatchListCalls.h"
#include "toolkit/Render.h"
#include "ui/LMUIContext.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace lm {
namespace {

// Null when the key is absent; callers still check the value's type.
const rapidjson::Value* Member(const rapidjson::Value& o, const char* key)
{
    auto it = o.FindMember(key);
    return it == o.MemberEnd() ? nullptr : &it->value;
}

// An absent key and a non-string value both give fallback, so {"name": 5} reads as the fallback.
std::string Text(const rapidjson::Value& o, const char* key, const std::string& fallback = {})
{
    auto* v = Member(o, key);
    return v && v->IsString() ? v->GetString() : fallback;
}

// Starts as gray 1, so a missing or malformed "color" object still yields a usable colour.
LMColor ColorOf(const rapidjson::Value& o)
{
    LMColor c{};
    c.kind = kLMGrayColor;
    c.c.g.gray = 1;
    auto* v = Member(o, "color");
    if (!v || !v->IsObject()) return c;
    // Accepts only an array of exactly n entries; non-numeric entries read as 0, so ["x", 1, 0] as
    // rgb gives 0, 1, 0.
    auto list = [&](const char* key, double* out, rapidjson::SizeType n) {
        auto* l = Member(*v, key);
        if (!l || !l->IsArray() || l->Size() != n) return false;
        for (rapidjson::SizeType i = 0; i < n; ++i) out[i] = (*l)[i].IsNumber() ? (*l)[i].GetDouble() : 0;
        return true;
    };
    double x[4] = {0, 0, 0, 0};
    // rgb wins over cmyk and cmyk over gray; an object with none of these keeps gray 1.
    if (list("rgb", x, 3)) c.kind = kLMThreeColor, c.c.rgb = {x[0], x[1], x[2]};
    else if (list("cmyk", x, 4)) c.kind = kLMFourColor, c.c.f = {x[0], x[1], x[2], x[3]};
    else if (auto* g = Member(*v, "gray"); g && g->IsNumber()) c.c.g.gray = g->GetDouble();
    return c;
}

std::vector<LMSwatchHandle> SwatchesNamed(const rapidjson::Value& o)
{
    std::vector<LMSwatchHandle> out;
    auto* v = Member(o, "swatches");
    if (!v || !v->IsArray()) return out;
    for (auto& n : v->GetArray()) {
        // Each entry is looked up by name in the current swatch list; one non-string entry or
        // unknown name throws not found and fails the whole request.
        LMSwatchHandle w = n.IsString() ? SwatchList.GetSwatchByName(nullptr, n.GetString()) : nullptr;
        if (!w) throw Error(kLMNotFoundErr);
        out.push_back(w);
    }
    return out;
}

// Makes the swatch New Swatch's dialog asked for, at the end of the list.
LMErr CreateSwatch(const NewSwatchDialog& d)
{
    // A colour type of 2 sets spot, which also forces the swatch to be global.
    const bool spot = d.ColorType() == 2;
    return swatches::AddSwatch(d.Color(), d.Name(), d.Global() || spot, spot);
}

boost::intrusive_ptr<LMUIBaseDialog> Make(const std::string& kind, const rapidjson::Value& p)
{
    if (kind == "NewSwatch") {
        LMColor c = ColorOf(p);
        // Without a name, the colour's default name is used, or an empty string when it has none.
        std::string name = Text(p, "name", swatches::DefaultColorName(c).value_or(""));
        return new NewSwatchDialog(c, name);
    }
    if (kind == "SwatchOptions") return new SwatchOptionsDialog(SwatchesNamed(p));
    if (kind == "SpotColorOptions") return new SpotColorOptionsDialog;
    if (kind == "ColorGroupOptions") {
        auto* art = Member(p, "art");
        // Only "existing" selects the existing-group mode and only "SelectedArtwork" the artwork
        // source; any other or missing value gives the defaults, and art counts only when it is
        // the boolean true.
        return new ColorGroupOptionsDlg(Text(p, "mode") == "existing" ? ColorGroupOptionsDlg::Mode::ExistingGroup
                                                                      : ColorGroupOptionsDlg::Mode::NewGroup,
                                        Text(p, "name", "Color Group"),
                                        Text(p, "createFrom") == "SelectedArtwork"
                                            ? ColorGroupOptionsDlg::CreateFrom::SelectedArtwork
                                            : ColorGroupOptionsDlg::CreateFrom::SelectedSwatches,
                                        art && art->IsBool() && art->GetBool());
    }
    // A missing or unknown dialog kind is refused.
    throw Error(kLMBadParameterErr);
}

}  // namespace

LMErr RunSwatchDialogMessage(const char* params, std::string& result)
{
    rapidjson::Document p;
    // A null params reads as an empty object, which then fails in Make because it names no dialog.
    p.Parse(params ? params : "{}");
    // Invalid JSON or a top level that is not an object is refused before any dialog is built.
    if (p.HasParseError() || !p.IsObject()) return kLMBadParameterErr;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    try {
        // The intrusive_ptr releases the dialog on every way out of the try block.
        auto dialog = Make(Text(p, "dialog"), p);
        w.StartObject();
        if (auto* preview = Member(p, "preview"); preview && preview->IsBool() && preview->GetBool()) {
            // With preview true, the dialog's root is rendered in the current theme instead of
            // shown, and nothing is created or changed.
            std::string svg = tk::renderSvg(*dialog->GetRoot(), lmui::GetContext().resources,
                                            lmui::DarkTheme() ? tk::Theme::Dark : tk::Theme::Light);
            w.Key("svg");
            w.String(svg.c_str(), rapidjson::SizeType(svg.size()));
        } else {
            // Any result other than OK is reported as cancel.
            bool ok = dialog->RunModal() == LMUIBaseDialog::Result::OK;
            w.Key("button");
            w.String(ok ? "ok" : "cancel");
            if (ok) {
                if (auto* n = dynamic_cast<NewSwatchDialog*>(dialog.get())) {
                    w.Key("created");
                    // created holds the code returned by adding the swatch, while the message
                    // itself still succeeds.
                    w.Int(CreateSwatch(*n));
                } else if (auto* s = dynamic_cast<SpotColorOptionsDialog*>(dialog.get())) {
                    // The mode is written only when the user changed it; lab is true exactly when
                    // the final choice is 1.
                    if (s->Choice() != s->InitialChoice()) swatches::SetSpotColorMode(s->Choice());
                    w.Key("lab");
                    w.Bool(s->Choice() == 1);
                } else if (auto* g = dynamic_cast<ColorGroupOptionsDlg*>(dialog.get())) {
                    w.Key("name");
                    w.String(g->Name().c_str());
                    w.Key("createFrom");
                    w.String(g->From() == ColorGroupOptionsDlg::CreateFrom::SelectedArtwork ? "SelectedArtwork"
                                                                                            : "SelectedSwatches");
                    w.Key("makeGlobal");
                    w.Bool(g->MakeGlobal());
                    w.Key("includeTints");
                    w.Bool(g->IncludeTints());
                }
            }
        }
        w.EndObject();
    } catch (const Error& e) {
        return e.code();
    } catch (const lmui::Error& e) {
        return e.code() ? e.code() : kLMCantHappenErr;
    }
    // result is written only on success; after an exception the buffer's partial output is
    // dropped.
    result = buffer.GetString();
    return kLMNoErr;
}

}  // namespace lm
