/*
 * Reads both folders from the engine's options at each call, and creates neither.
 */
#include "foundation/files/platform.h"

#include "engine/engine.h"

namespace lk::Platform {

std::string APP_ASSETS_PATH() { return Engine::Get().Options().packageFolder; }

std::string PERSISTENT_DATA_PATH() { return Engine::Get().Options().dataFolder + "/files"; }

}  // namespace lk::Platform
