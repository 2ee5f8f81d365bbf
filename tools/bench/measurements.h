// The measurements behind the benchmarks. Each runs the real game, and needs a fresh process to do it in.
#pragma once

#include <map>
#include <string>

namespace lk::bench {

using Figures = std::map<std::string, double>;

// On the steady clock, which all processes share.
double Milliseconds();

// Leaves the profile as a first launch and a long career would.
Figures Install(const std::string& profile);

// The rest need a profile that Install has made.

// As the game's own main does it, until the home page's first frame has been drawn. "shown_at" is that moment.
Figures Launch(const std::string& profile);
// Frames of the last level: the tick and all that the renderer works out before it calls OpenGL.
Figures FramesWithoutDriver(const std::string& profile);
// The same in the window, until the picture is finished.
Figures WholeFrames(const std::string& profile);
// The last level and every page, in the window.
Figures Tour(const std::string& profile);
// The bot plays the last level without pictures.
Figures Playtest(const std::string& profile);
Figures PageSwitches(const std::string& profile);

}  // namespace lk::bench
