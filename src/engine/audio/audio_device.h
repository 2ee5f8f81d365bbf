// Where sound goes. Until something is opened the game runs silently, and nothing is decoded.
#pragma once

#include <memory>
#include <vector>

namespace lk {
class Voice;
}

namespace lk::AudioDevice {

inline constexpr int kCaptureRate = 48000;

// False when there is no sound device.
bool OpenSpeakers();
// For tests: each tick mixes one tick's worth of sound into memory.
bool OpenCapture();
// The samples since the last call, left and right in turn.
std::vector<float> TakeCaptured();
bool IsOpen();

// The device runs a little behind the ticks, so the voice of a clip that has ended is kept until it falls silent.
void LetRingOut(std::shared_ptr<Voice> voice);

// For the frame loop.
void SetPaused(bool paused);
void Update();
void Close();

}  // namespace lk::AudioDevice
