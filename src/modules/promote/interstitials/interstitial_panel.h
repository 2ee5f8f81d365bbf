// The base of the full-screen panels that advertise another of our games.
#pragma once

#include "engine/scene/component.h"
#include "modules/promote/client/display_models.h"

namespace lk::QVPromote {

// Feeds the bridge one of its interstitial replies, as if the native layer had sent it. The start silences the game.
void TellBridge(int action);

// It destroys its own node in the end.
class InterstitialPanel : public Component {
public:
    // Fills and starts it, and reports that it is shown.
    void SetData(DisplayInterstitialModel data);
    // Reports the click, and opens the game's link.
    void OnClickPlay();

protected:
    virtual void Fill() = 0;

    DisplayInterstitialModel model;

private:
    void ReportAd(const char* actionType) const;
};

}  // namespace lk::QVPromote
