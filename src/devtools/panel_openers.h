// Opens the modules' panels that play never reaches.
#pragma once

namespace lk::DevTools {

void OpenGate();
// Forgets an earlier consent.
void OpenPrivacy();
void OpenTransition();

// These two need a promotion service.
void OpenMoreGames();
// Each as it becomes ready, for as long as the game runs.
void OpenInterstitials();

}  // namespace lk::DevTools
