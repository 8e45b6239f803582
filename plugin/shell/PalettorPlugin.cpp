#include "shell/PalettorPlugin.h"

#include "lmsdk/LMErrors.h"
#include "shell/HostSuites.h"
#include "shell/Trace.h"
#include "swatches/ColorRecord.h"
#include "swatches/DocumentSuites.h"
#include "themes/panel/TintaraColorThemePanel.h"

PalettorPlugin* gPlugin = nullptr;

PalettorPlugin::PalettorPlugin(LMPluginRef plugin)
    : fPluginRef(plugin),
      fLibrariesSuite(std::make_unique<lm::LibrariesSuiteProvider>()),
      fPatternEditor(std::make_unique<lm::PatternEditor>()),
      fCatalogue(std::make_unique<lm::LibraryCatalogue>())
{
}

PalettorPlugin::~PalettorPlugin()
{
    fDesignLibraryFollower.reset();
    fTouchPanel.reset();
    fMinimisedTouchPanel.reset();
    fDragDrop.reset();
    fCatalogue.reset();
    fPatternEditor.reset();
    fLibrariesSuite.reset();
}

LMErr PalettorPlugin::AllocateUtilsSuite()
{
    if (!lm::sBlock) return kLMCantHappenErr;
    return lm::sBlock->AllocateBlock(sizeof(LMPalettorUtilsSuite), kLMPalettorUtilsSuite, &fUtilsSuite);
}

LMErr PalettorPlugin::FillUtilsSuite()
{
    return swatches::FillUtilsSuite(static_cast<LMPalettorUtilsSuite*>(fUtilsSuite));
}

void PalettorPlugin::ClearUtilsSuite()
{
    if (fUtilsSuite) swatches::ClearUtilsSuite(static_cast<LMPalettorUtilsSuite*>(fUtilsSuite));
}

LMErr PalettorPlugin::CreateControlGroup(LMMessage*)
{
    if (fFillStrokeGroup) fFillStrokeGroup->Tell("CreateControlGroup");
    if (fTouchFillGroup) fTouchFillGroup->Tell("CreateControlGroup");
    return kLMNoErr;
}

LMErr PalettorPlugin::DoAction(LMMessage*) { return kLMNoErr; }
bool PalettorPlugin::HasFileFormatHandler() const { return fFileFormats != nullptr; }
LMErr PalettorPlugin::FileFormatMessage(const char* selector, LMMessage* message)
{
    return fFileFormats ? fFileFormats->Message(selector, message) : kLMNoErr;
}
LMErr PalettorPlugin::OpenLibraryAtPath(const std::string&) { return kLMNoErr; }
bool PalettorPlugin::PatternEditorPublished() const { return fPatternEditor && fPatternEditor->Published(); }
LMErr PalettorPlugin::PluginGroupMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor->PluginGroup(selector, message);
}
LMErr PalettorPlugin::AnnotationMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor->Annotation(selector, message);
}
LMErr PalettorPlugin::ToolMessage(const char* selector, LMMessage* message)
{
    return fPatternEditor->Tool(selector, message);
}

LMErr PalettorPlugin::TimerGo(LMMessage* message)
{
    if (fColorThemes) fColorThemes->Timer(message->target.timer);
    return kLMNoErr;
}

void PalettorPlugin::ShowSwatchesPanel()
{
    if (fSwatchesPanel && !fSwatchesPanel->IsShown()) fSwatchesPanel->Show();
}

void PalettorPlugin::RunDragDropAutomation(const DragDropAutomation& params)
{
    lm::Trace::add("DragDropAutomation " + params.operation);
}

LMErr PalettorPlugin::GetFrontDocument(LMDocumentHandle* document)
{
    if (!document) return kLMBadParameterErr;
    *document = nullptr;
    return lm::sDocument ? lm::sDocument->GetDocument(document) : kLMNoDocumentErr;
}

bool PalettorPlugin::CurrentStrokeWeight(double*) { return false; }
