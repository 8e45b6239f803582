/*
 * A single global pointer that stays null until SetPrompts stores one.
 */
#include "editor/Prompts.h"

namespace swatches {
namespace {
Prompts* gPrompts = nullptr;
}

void SetPrompts(Prompts* prompts) { gPrompts = prompts; }

Prompts* CurrentPrompts() { return gPrompts; }

}  // namespace swatches
