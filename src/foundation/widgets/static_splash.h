// One picture of the package over the whole screen, which outlives scenes until it is faded out.
#pragma once

#include <string>

namespace lk::StaticSplash {

// Shows Default-Portrait.png or Default-Landscape.png of that folder; plain white when it cannot be read.
void Show(const std::string& splashPath);
// Show may be called again at once.
void Hide();

}  // namespace lk::StaticSplash
