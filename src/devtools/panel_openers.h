// Opens the panels that play never reaches.
#pragma once

namespace lk::DevTools {

void OpenGate();
// Forgets an earlier consent.
void OpenPrivacy();
void OpenTransition();
// The small popup that offers a video to carry on.
void OpenWatchAds();
// The device's yes-or-no question, and then its notice of the answer.
void AskThroughTheDevice();

// These two need a promotion service.
void OpenMoreGames();
// Each as it becomes ready, for as long as the game runs.
void OpenInterstitials();

}  // namespace lk::DevTools
