// The host's extension panels: windows of the toolkit, each known by its extension id,
// whose content is a web page the host's web server serves. "TNR" is the host's own
// colour-theme browser. A panel's state is its window's: none before it is loaded, then
// shown or hidden like any other window.
#pragma once

#include "kernel/Host.h"
#include "ui/WindowService.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumarch::host {

class ExtensionPanels : public HostPart {
public:
    struct Extension {
        std::string id, title, page;
    };

    explicit ExtensionPanels(ui::WindowService& windows);

    const std::vector<Extension>& extensions() const { return extensions_; }
    const Extension* find(std::string_view id) const;

    // kLMExtensionNotLoaded, kLMExtensionShown or kLMExtensionHidden; each entry answers
    // kLMUnknownExtensionErr for an id not in the registry.
    LMErr state(std::string_view id, int32_t& state) const;
    LMErr load(std::string_view id);
    LMErr show(std::string_view id, bool loadFirst);
    LMErr hide(std::string_view id);

    // {"extensions": [{"id", "title", "page", "state"}]}
    std::string dump() const;

private:
    ui::WindowService& windows_;
    std::vector<Extension> extensions_;
};

// The running host's extension panels, or null.
ExtensionPanels* extensionPanels();
// Registers "LM Extension Container Suite" over `windows`, which must outlive the host's
// use of the suite.
void registerExtensionPanelService(Host& host, ui::WindowService& windows);

}  // namespace lumarch::host
