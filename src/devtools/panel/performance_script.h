// The debug panel's tab that shows the frame rate, the ping and the memory in use.
#pragma once

#include <array>

#include "engine/ui/label.h"

namespace lk {

class PerformanceScript : public Component {
public:
    void Describe(Fields& f) override { f("infoText", infoText); }
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    static constexpr size_t mMaxFrameCount = 4;

    Routine KeepRefreshing();
    Routine KeepPinging();
    // Answers the average of the last few, which start as zeros.
    float AddSample(float fps);

    Ref<Label> infoText;
    // In milliseconds.
    float ping = 0;
    std::string pingUrl;
    std::array<float, mMaxFrameCount> mAverageFrame{};
    size_t mFrameIndex = 0;
};

}  // namespace lk
