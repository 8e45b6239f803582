// The libsuite verb: one call of the published swatch libraries suite.
#pragma once

#include "app/Script.h"

namespace lumarch::app {

void libsuiteVerb(const rapidjson::Value& args, ScriptContext& ctx, rapidjson::Document& out);

}  // namespace lumarch::app
