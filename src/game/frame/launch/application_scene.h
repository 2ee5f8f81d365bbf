// On the host object, for the whole run: starts the bridge and analytics, preloads the tables, and minds the focus.
#pragma once

#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace lk {

struct CommonTemplate;

class ApplicationScene : public Component {
public:
    // The row of the bridge's channel, or else the fallback channel's.
    static const CommonTemplate& ChannelInfo();

    void ApplicationDidEnterBackground();
    void ApplicationWillEnterForeground() {}

    void OnCreate() override;
    void OnStart() override { Start(StartServices()); }
    void OnFocus(bool focused) override;

private:
    Routine StartServices();

    DateTime mEnterBackgroundTime = Time::LocalNow();
    // The tables are preloaded once.
    bool _isInitConfig = false;
};

}  // namespace lk
