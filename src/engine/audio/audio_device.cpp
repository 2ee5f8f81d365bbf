/*
 * Owns the one OpenAL device and context, opened either for the speakers or as a loopback that
 * renders into memory. Update runs the sources, lets go of voices that have finished ringing out
 * and, when capturing, renders one tick of sound. Whether sCaptured holds a value tells the two
 * modes apart.
 */
#include "engine/audio/audio_device.h"

#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/os/quiet_terminal.h"
#include "engine/time/time.h"

namespace lk::AudioDevice {

namespace {

constexpr int kCaptureChannels = 2;
// No voice goes to an effect, and each send to one that a context offers costs every one of its voices memory.
constexpr ALCint kSends = 0;

ALCdevice* sDevice = nullptr;
ALCcontext* sContext = nullptr;
std::optional<std::vector<float>> sCaptured;
std::vector<std::shared_ptr<Voice>> sRingingOut;

bool Open(ALCdevice* device, const ALCint* attributes) {
    sDevice = device;
    if (sDevice) sContext = alcCreateContext(sDevice, attributes);
    if (sContext && alcMakeContextCurrent(sContext)) return true;
    // Releases a device that opened without a usable context, so that IsOpen stays false and
    // another try can be made.
    Close();
    return false;
}

void CaptureOneTick() {
    // A whole division, so the captured sound keeps step with the game if the rate is a multiple
    // of the ticks in a second.
    constexpr int kFrames = kCaptureRate / Time::kTicksPerSecond;
    const size_t start = sCaptured->size();
    sCaptured->resize(start + kFrames * kCaptureChannels);
    alcRenderSamplesSOFT(sDevice, sCaptured->data() + start, kFrames);
}

}  // namespace

bool OpenSpeakers() {
    const QuietTerminal quiet;
    constexpr ALCint kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, kSends, 0};
    // Succeeds if anything is open already, while OpenCapture fails then.
    return IsOpen() || Open(alcOpenDevice(nullptr), kAttributes);
}

bool OpenCapture() {
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kCaptureRate,
                             ALC_MAX_AUXILIARY_SENDS,  kSends,          0};
    if (IsOpen() || !Open(alcLoopbackOpenDeviceSOFT(nullptr), format)) return false;
    sCaptured.emplace();
    return true;
}

// Leaves an empty buffer behind, so capturing goes on and each call gives just the sound since the
// last.
std::vector<float> TakeCaptured() { return sCaptured ? std::exchange(*sCaptured, {}) : std::vector<float>{}; }

bool IsOpen() { return sContext != nullptr; }

// Holding the voice here keeps it alive until Update finds it silent.
void LetRingOut(std::shared_ptr<Voice> voice) { sRingingOut.push_back(std::move(voice)); }

void SetPaused(bool paused) {
    // A loopback device renders when CaptureOneTick asks for it, so it has nothing to pause.
    if (IsOpen() && !sCaptured) paused ? alcDevicePauseSOFT(sDevice) : alcDeviceResumeSOFT(sDevice);
}

void Update() {
    // The sources move first, so that the captured tick already has their changes in it.
    AudioSource::AdvanceAll();
    std::erase_if(sRingingOut, [](const auto& voice) { return !voice->IsSounding(); });
    if (sCaptured) CaptureOneTick();
}

void Close() {
    // The order matters: the voices go while the context still exists, the context is released
    // before it is destroyed, and the device comes last, since OpenAL will not close one that
    // still has a context.
    sRingingOut.clear();
    sCaptured.reset();
    if (sContext) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(std::exchange(sContext, nullptr));
    }
    if (sDevice) alcCloseDevice(std::exchange(sDevice, nullptr));
}

}  // namespace lk::AudioDevice
