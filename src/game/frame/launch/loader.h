// Tells the dynamic pictures where their textures come from.
#pragma once

namespace lk::Loader {

// Installs the texture hook: a path's texture from the bundles first, then from the package. It runs once by itself
// as the program starts, since any scene may be the first to show one.
void InitLoader();

}  // namespace lk::Loader
