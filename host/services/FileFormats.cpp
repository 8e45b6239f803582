// File formats plug-ins add to the host's open and save dialogs, and the
// check, parameter and go calls the host makes on them.
#include "kernel/OperationFaults.h"
#include "kernel/RecordEntries.h"
#include "services/HostServices.h"

#include "lmsdk/LMCallers.h"
#include "lmsdk/LMErrors.h"
#include "lmsdk/LMFileFormatSuite.h"

namespace lumarch::host {

// The owner must be a plug-in the host knows. Names are unique across all plug-ins, and a repeat
// answers kLMNameInUseErr. A null title or extension list is stored as an empty string.
LMErr FileFormats::add(LMPluginRef owner, const char* name, const char* title, uint32_t options, const char* extensions,
                       LMFileFormatHandle* out)
{
    if (!out || !name || !*name) return kLMBadParameterErr;
    *out = nullptr;
    // `*out` was nulled just before, so every failure from here on hands back null.
    if (!Host::instance().pluginByRef(owner)) return kLMBadParameterErr;
    if (byName(name)) return kLMNameInUseErr;
    formats_.push_back(Format{owner, name, title ? title : "", options, extensions ? extensions : ""});
    *out = handle(formats_.back());
    return kLMNoErr;
}

FileFormats::Format* FileFormats::find(LMFileFormatHandle h) { return recordOf(formats_, h); }

FileFormats::Format* FileFormats::byName(const std::string& name) { return recordNamed(formats_, name); }

// Sends `selector` to the plug-in that owns the format, with the format's handle, the options and
// the path in the message. If that plug-in is no longer known, the answer is kLMNotFoundErr.
// `filePath` points into `path`, which lives through the whole `send`.
LMErr FileFormats::call(Format& format, const char* selector, const std::string& path, uint32_t options)
{
    auto& host = Host::instance();
    auto* plugin = host.pluginByRef(format.owner);
    if (!plugin) return kLMNotFoundErr;
    LMMessage m = host.newMessage(*plugin);
    m.target.fileFormat = handle(format);
    m.detail.fileFormatOptions = options;
    m.filePath = path.c_str();
    return host.send(*plugin, kLMFileFormatCaller, selector, m);
}

namespace {

LMErr addFileFormat(LMPluginRef plugin, const char* name, const char* title, uint32_t options, const char* extensions,
                    LMFileFormatHandle* format)
{
    LM_HOST_OPERATION("FileFormat.AddFileFormat");
    // Plug-ins reach the single FileFormats held by the Services instance through this entry.
    return Services::instance().formats.add(plugin, name, title, options, extensions, format);
}

LMErr getFileFormatName(LMFileFormatHandle format, const char** name)
{
    LM_HOST_OPERATION("FileFormat.GetFileFormatName");
    // The returned name points into the stored record, so it lasts as long as the format is
    // registered.
    return readRecord(Services::instance().formats.find(format), name, [](auto& f) { return f.name.c_str(); });
}

const LMFileFormatSuite kFormats = {.AddFileFormat = addFileFormat, .GetFileFormatName = getFileFormatName};

}  // namespace

void registerFileFormatService(Host& host)
{
    host.suites().add(kLMFileFormatSuite, kLMFileFormatSuiteVersion, &kFormats);
}

}  // namespace lumarch::host
