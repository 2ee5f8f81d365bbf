// The app's two base folders.
#pragma once

#include <string>

namespace lk::Platform {

// The packaged, read-only files.
std::string APP_ASSETS_PATH();
// The files that the game writes and keeps.
std::string PERSISTENT_DATA_PATH();

}  // namespace lk::Platform
