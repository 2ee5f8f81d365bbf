// Where sound goes. Until something is opened the game runs silently, and nothing is decoded.
#pragma once

#include <vector>

namespace lk::AudioDevice {

inline constexpr int kCaptureRate = 48000;

// False when there is no sound device.
bool OpenSpeakers();
// For tests: each tick mixes one tick's worth of sound into memory.
bool OpenCapture();
// The samples since the last call, left and right in turn.
std::vector<float> TakeCaptured();
bool IsOpen();

// For the frame loop.
void SetPaused(bool paused);
void Update();
void Close();

}  // namespace lk::AudioDevice
