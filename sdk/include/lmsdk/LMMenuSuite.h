/* Menus: items in named groups, submenus, texts, enabled and checked states. */
#ifndef LMSDK_LMMENUSUITE_H
#define LMSDK_LMMENUSUITE_H

#include "LMTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

#define kLMMenuSuite "LM Menu Suite"
#define kLMMenuSuiteVersion 11

typedef struct LMMenuSuite {
    /* `name` may be null for a separator; `text` is a localisable key. */
    LMErr (*AddMenuItem)(LMPluginRef plugin, const char* name, const char* group, const char* text, uint32_t options,
                         LMMenuItemHandle* item);
    /* Makes group `group` the submenu of `parent`, creating the group when needed. */
    LMErr (*AddGroupAsSubmenu)(const char* group, uint32_t options, LMMenuItemHandle parent,
                               LMMenuGroupHandle* menuGroup);
    LMErr (*SetItemText)(LMMenuItemHandle item, const char* text);
    LMErr (*Enable)(LMMenuItemHandle item);
    LMErr (*Disable)(LMMenuItemHandle item);
    LMErr (*Check)(LMMenuItemHandle item, LMBool checked);
    /* Hands the item to the host's automatic item updating with two values the host interprets. */
    LMErr (*UpdateMenuItemAutomatically)(LMMenuItemHandle item, int32_t action, int32_t criteria);
    LMErr (*GetItemName)(LMMenuItemHandle item, const char** name);
    LMErr (*RemoveMenuItem)(LMMenuItemHandle item);
    LMErr (*GetItemPlugin)(LMMenuItemHandle item, LMPluginRef* plugin);
} LMMenuSuite;

#ifdef __cplusplus
}
#endif

#endif
