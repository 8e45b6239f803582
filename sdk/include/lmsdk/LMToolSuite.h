/* Tools: a plug-in's tool in the host's toolbox. The selected tool gets the
   mouse messages of the artboard ("LM Tool" caller): "LM Track Cursor" as the
   pointer moves, "LM Mouse Down", "LM Mouse Drag" and "LM Mouse Up" for a drag,
   and "LM Select" / "LM Deselect" when it is chosen or given up. */
#ifndef LMSDK_LMTOOLSUITE_H
#define LMSDK_LMTOOLSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMToolSuite "LM Tool Suite"
#define kLMToolSuiteVersion 1

/* Modifier keys held during a mouse message. */
#define kLMShiftKeyModifier 0x0200
#define kLMOptionKeyModifier 0x0800

typedef struct LMToolData {
    const char* title; /* localisable, at most 255 characters */
    const char* tooltip; /* localisable, at most 255 characters */
    int32_t options;
    const char* iconName;
    const char* darkIconName;
} LMToolData;

/* The data of a tool message. */
typedef struct LMToolEvent {
    LMPoint cursor; /* artboard coordinates */
    int32_t modifiers;
} LMToolEvent;

typedef struct LMToolSuite {
    LMErr (*AddTool)(LMPluginRef plugin, const char* name, const LMToolData* data, LMToolHandle* tool);
    LMErr (*GetToolName)(LMToolHandle tool, char* name, size_t size);
    /* Makes the tool the selected one: the tool before it hears "LM Deselect", this one "LM Select". */
    LMErr (*SetSelectedTool)(LMToolHandle tool);
    /* Null when the selected tool is the host's own. */
    LMErr (*GetSelectedTool)(LMToolHandle* tool);
    /* The cursor shown over the artboard: a cursor resource of the plug-in by name, with its hot spot. */
    LMErr (*SetCursor)(LMPluginRef plugin, const char* cursorName, int32_t hotX, int32_t hotY);
    /* The point as the host's snapping (grid, points) moves it. */
    LMErr (*SnapPoint)(const LMPoint* point, LMPoint* snapped);
} LMToolSuite;

#ifdef __cplusplus
}
#endif

#endif
