/*
 * Runs two loops while the tab is enabled: one pings over and over and stores the latest result,
 * the other writes that result, the frame rate and the memory figures to the label every half
 * second. They meet only in ping and pingUrl, so a slow ping does not hold up the text.
 */
#include "devtools/panel/performance_script.h"

#include <numeric>

#include <fmt/core.h>

#include "assets/dynamic/dynamic_asset_manager.h"
#include "devtools/panel/qorvel_debug_panel_script.h"
#include "engine/net/ping.h"
#include "engine/os/diagnostics.h"
#include "engine/os/window.h"
#include "engine/time/time.h"
#include "foundation/settings/setting_asset.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(PerformanceScript);

namespace {

// Without a window every tick counts as a frame.
float FramesPerSecond() {
    const Window* window = Window::Current();
    return window && window->frameSeconds > 0 ? 1 / window->frameSeconds : Time::kTicksPerSecond;
}

}  // namespace

void PerformanceScript::OnStart() { QorvelDebugPanelScript::fontAsset.ApplyTo(*infoText); }

void PerformanceScript::OnEnable() {
    Start(KeepRefreshing());
    Start(KeepPinging());
}

Routine PerformanceScript::KeepRefreshing() {
    while (true) {
        const float fps = FramesPerSecond();
        infoText->SetText(fmt::format(
            "帧率：{:.1f}\n平均帧率：{:.1f}\n延迟：{:.1f}ms\n\t{}\nUID：{}\n\n二进制图：{:.2f}MB/Vessa内存：{:.2f}",
            fps, AddSample(fps), ping, pingUrl, QVNative::Instance().GetDeviceUID(),
            Diagnostics::Megabytes(DynamicAssetManager::Instance()->GetUsedMemories()),
            Diagnostics::Megabytes(Diagnostics::AllocatedBytes())));
        co_await QorvelDebugPanelScript::HalfSeconds;
    }
}

float PerformanceScript::AddSample(float fps) {
    // A ring of four: the fifth sample replaces the first. With zeros at the start, a steady 60
    // averages 15, 30, 45 and then 60.
    mAverageFrame[mFrameIndex++ % mMaxFrameCount] = fps;
    return std::accumulate(mAverageFrame.begin(), mAverageFrame.end(), 0.0f) / mMaxFrameCount;
}

Routine PerformanceScript::KeepPinging() {
    while (true) {
        const Ping trip(Settings().PingUrl());
        // Without a deadline, an unanswered ping could keep this loop waiting for good.
        const double deadline = Time::Real() + Ping::kTimeoutSeconds;
        while (!trip.IsDone() && Time::Real() < deadline) co_await NextFrame();
        ping = trip.Milliseconds();
        pingUrl = trip.Address();
        // Gives up at least one frame each turn; a ping that is done at once would otherwise spin
        // here without yielding.
        co_await NextFrame();
    }
}

}  // namespace lk
