// On the host object: keeps the answer to "is a rewarded video ready" fresh, and reports every ad event to analytics.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class UpdateGetfreeRewardStatu : public Component {
public:
    // Once true, it is not asked again until something clears it.
    static inline bool s_isGetfreeRewardReady = false;
    // Polling waits for the first page.
    static inline bool s_gameInitComplete = false;

    // The arguments change nothing.
    static bool IsGetFreeRewardVideoReady(bool /*removeGetFreeByAdsRemoved*/ = true,
                                          std::string_view /*getFreeLockKey*/ = "") {
        return s_isGetfreeRewardReady;
    }

    void OnStart() override;
};

}  // namespace lk
