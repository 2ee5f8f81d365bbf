// The in-house interstitials that wait to be shown. A video is passed over until its file is cached.
#pragma once

#include <deque>
#include <optional>

#include "engine/core/object.h"
#include "modules/promote/client/display_models.h"
#include "modules/promote/client/wire_models.h"

namespace lk::QVPromote {

class InterstitialQueue : public Object {
public:
    void Add(InterstitialDataModel model);
    // Without the current one.
    size_t WaitingCount() const { return mInterstitialData.size(); }

    // The one to show next, which leaves the queue when it is first asked for; null when there is none.
    const InterstitialDataModel* currentInterstitial();
    void ClearCurrent() { _currentInterstitial.reset(); }
    // Moves uncached videos to the tail, each with one more attempt at its download, until the current one can be
    // shown.
    bool isInterstitialReady();
    // None unless one is ready.
    std::optional<DisplayInterstitialModel> GetInterstitialDisplayModel();
    // The current one to the tail, marked and with one more attempt at its download.
    void Recycle();
    // Counts an attempt at a video's download, and starts one when the file is missing.
    void CacheVideo(InterstitialDataModel& model);

private:
    void TakeNext();

    std::deque<InterstitialDataModel> mInterstitialData;
    std::optional<InterstitialDataModel> _currentInterstitial;
};

}  // namespace lk::QVPromote
