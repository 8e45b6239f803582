/* The panel window suite: how a plug-in registers its panels and dialogs with the host,
   shows and hides them, and runs modal dialogs. The content of every window is a tree of
   toolkit nodes, passed to the host as an opaque pointer to its root. */
#ifndef LMSDK_LMWINDOWSUITE_H
#define LMSDK_LMWINDOWSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMPanelWindowSuite "LM Panel Window Suite"
#define kLMPanelWindowSuiteVersion 1

typedef struct LMOpaqueWindow* LMWindowRef;

/* Window kinds. */
enum {
    kLMWindowPanel = 0, /* dockable panel */
    kLMWindowDialog = 1, /* modal dialog */
    kLMWindowFloating = 2, /* floating dialog */
    kLMWindowPopupModal = 3, /* popup modal dialog */
    kLMWindowControlGroup = 4, /* group in the host's control panel */
    kLMWindowOther = 5 /* other dockable kinds */
};

/* Modal results. */
enum { kLMDialogOK = 1, kLMDialogCancel = 2 };

/* Events the host delivers to a window's handler. */
enum { kLMWindowEventShown = 1, kLMWindowEventHidden = 2, kLMWindowEventResized = 3, kLMWindowEventClosed = 4 };

typedef LMErr (*LMWindowEventProc)(void* refcon, LMWindowRef window, int32_t event);

typedef struct LMWindowInfo {
    int32_t kind; /* one of the window kinds */
    const char* identifier; /* unique among registered windows, UTF-8 */
    const char* title; /* may be a localisable key */
    const char* iconName; /* may be null */
    const char* darkIconName; /* may be null */
    float width; /* default size in pixels */
    float height;
    LMBool windowMenuItem; /* the host lists the window in its Window menu */
    void* rootNode; /* the toolkit root (a tk::UI_Node*); the host keeps a reference while registered */
} LMWindowInfo;

typedef struct LMPanelWindowSuite {
    /* "PARM" for a missing field or a kind out of range, "NAM?" for an identifier in use. */
    LMErr (*Register)(LMPluginRef plugin, const LMWindowInfo* info, LMWindowRef* window);
    LMErr (*Unregister)(LMWindowRef window);
    LMErr (*Show)(LMWindowRef window, LMBool show);
    LMErr (*IsShown)(LMWindowRef window, LMBool* shown);
    LMErr (*GetSize)(LMWindowRef window, float* width, float* height);
    LMErr (*SetSize)(LMWindowRef window, float width, float height);
    LMErr (*SetTitle)(LMWindowRef window, const char* title);
    LMErr (*SetWindowMenuItem)(LMWindowRef window, LMBool wanted);
    LMErr (*SetEventHandler)(LMWindowRef window, LMWindowEventProc proc, void* refcon);
    /* Runs a dialog window until it closes; *result is kLMDialogOK or kLMDialogCancel. */
    LMErr (*RunModal)(LMWindowRef window, int32_t* result);
} LMPanelWindowSuite;

#ifdef __cplusplus
}
#endif

#endif
