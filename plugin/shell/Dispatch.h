#pragma once

#include "lmsdk/LMMessage.h"

// Routes one host call, identified by caller and selector, to its handler and
// returns the result code for the host. Never throws.
LMErr Dispatch(const char* caller, const char* selector, LMMessage* message);
