// A component that tries the downloader out against the resource server and logs how it goes.
#include "foundation/download/web_request_download.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "foundation/files/platform.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

class WebRequestDownloadTest : public Component {
public:
    void OnStart() override { Start(Download()); }

private:
    Routine Download() {
        // In KiB a second, so 1000 KiB take about five seconds at best.
        constexpr int kSpeedLimit = 200;
        // Held in the routine's own frame, so it stays alive across the co_await below, while the
        // worker may still call the two callbacks.
        WebRequestDownload download(Settings().GetBaseUrl());
        co_await download.StartYield(
            Platform::PERSISTENT_DATA_PATH(), "p001main", 0,
            [](WebRequestDownload&, std::int64_t bytes, float speed, float progress) {
                // Progress runs from 0 to 1, so 0.5 is logged as 50; an unknown size shows as 0.
                Log::Info("---->{}   {}KB/S  {}%", bytes, speed, progress * 100);
            },
            [](WebRequestDownload& failed) { Log::Error("{}", EnumName(failed.errorCode.load())); }, kSpeedLimit);
        Log::Error("----Finished");
    }
};

LK_COMPONENT(WebRequestDownloadTest);

}  // namespace lk
