/* Caller and selector strings of the message protocol. Tests are exact and case-sensitive. */
#ifndef LMSDK_LMCALLERS_H
#define LMSDK_LMCALLERS_H

/* The host sends each message as a caller string plus a selector string; each group below pairs
   one caller with the selectors it carries. */
#define kLMInterfaceCaller "SP Interface"
#define kLMStartupSelector "Startup"
#define kLMShutdownSelector "Shutdown"

/* The plug-in's skins are unregistered at Unload and registered again at Reload. */
#define kLMAccessCaller "SP Access"
#define kLMUnloadSelector "Unload"
#define kLMReloadSelector "Reload"

#define kLMCacheCaller "SP Cache"
#define kLMPurgeSelector "Plug-in Purge"

#define kLMActionCaller "Action Manager"
#define kLMDoActionSelector "Do Action"

/* kLMFileFormatOpenAsLibrary at the end is an option of this caller's messages. */
#define kLMFileFormatCaller "LM File Format"
#define kLMGetParametersSelector "LM Get Parameters"
#define kLMCheckSelector "LM Check"
#define kLMGoSelector "LM Go"
#define kLMUpdateSelector "LM Update"
#define kLMNotifySelector "LM Notify"

#define kLMPluginGroupCaller "LM Plugin Group"
#define kLMNotifyEditsSelector "LM Notify Edits"

/* Sent to active annotators: Draw comes with a drawbot in view coordinates, and Invalidate comes
   when the host asks for areas to redraw. */
#define kLMAnnotationCaller "LM Annotation"
#define kLMDrawSelector "LM Draw"
#define kLMInvalidateSelector "LM Invalidate"

#define kLMToolCaller "LM Tool"
#define kLMTrackCursorSelector "LM Track Cursor"
#define kLMMouseDownSelector "LM Mouse Down"
#define kLMMouseDragSelector "LM Mouse Drag"
#define kLMMouseUpSelector "LM Mouse Up"
#define kLMSelectSelector "LM Select"
#define kLMDeselectSelector "LM Deselect"

/* Callers listed without selectors have none defined in this header. */
#define kLMTimerCaller "LM Timer"

#define kLMControlPanelCaller "Vazezo Control Panel"
#define kLMCreateControlGroupSelector "LM Control Panel Create ControlGroup"
#define kLMGroupVisibilitySelector "LM Control Panel Group Visibility"

#define kLMScriptMessageCaller "LM Script Message Caller"

#define kLMNotifierCaller "LM Notifier"
#define kLMMenuCaller "LM Menu"

/* File-format option flag: open the file as a swatch library. */
#define kLMFileFormatOpenAsLibrary 0x10u

#endif
