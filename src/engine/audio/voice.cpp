#include "engine/audio/voice.h"

#include <array>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

namespace lk {

namespace {

// Decoding runs about two seconds ahead, which outlasts any slow frame, and gets there a few pieces a tick.
constexpr size_t kFramesPerPiece = 8192;
constexpr int kPiecesAhead = 12;
constexpr int kPiecesPerTick = 3;

}  // namespace

Voice::Voice(std::unique_ptr<SampleReader> reader) : mReader(std::move(reader)) { alGenSources(1, &mSource); }

Voice::~Voice() {
    if (!mSource) return;
    alSourceStop(mSource);
    DropBuffers(Ask(AL_BUFFERS_PROCESSED));
    alDeleteSources(1, &mSource);
}

bool Voice::IsSounding() const { return Ask(AL_SOURCE_STATE) == AL_PLAYING; }

void Voice::Update(const Settings& settings) {
    if (!mSource) return;
    alSourcef(mSource, AL_GAIN, settings.gain);
    alSourcef(mSource, AL_PITCH, settings.pitch);
    SetTreble(settings.treble);
    if (settings.paused) {
        alSourcePause(mSource);
        return;
    }

    // Asked before the played buffers are dropped, or a source that ran dry in between would start over with them.
    const bool wasPlaying = IsSounding();
    DropBuffers(Ask(AL_BUFFERS_PROCESSED));
    for (int i = 0; i < kPiecesPerTick && Ask(AL_BUFFERS_QUEUED) < kPiecesAhead; ++i) QueueMore(settings.loop);
    if (!wasPlaying && Ask(AL_BUFFERS_QUEUED) > 0) alSourcePlay(mSource);
}

int Voice::Ask(int property) const {
    int value = 0;
    if (mSource) alGetSourcei(mSource, property, &value);
    return value;
}

void Voice::DropBuffers(int count) {
    for (ALuint buffer = 0; count > 0; --count) {
        alSourceUnqueueBuffers(mSource, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void Voice::QueueMore(bool loop) {
    if (mDecodedAll) {
        if (!loop) return;
        mReader->Rewind();
    }
    std::array<std::int16_t, kFramesPerPiece * 2> samples;
    const size_t wanted = kFramesPerPiece * mReader->Channels();
    const size_t count = mReader->Read(std::span(samples).first(wanted));
    mDecodedAll = count < wanted;
    if (count == 0) return;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, mReader->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(count * sizeof samples[0]), mReader->Rate());
    alSourceQueueBuffers(mSource, 1, &buffer);
}

void Voice::SetTreble(float treble) {
    if (std::exchange(mTreble, treble) == treble) return;
    // A source copies its filter's values, so the filter need not be kept.
    ALuint filter = 0;
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(filter, AL_LOWPASS_GAINHF, treble);
    alSourcei(mSource, AL_DIRECT_FILTER, static_cast<ALint>(filter));
    alDeleteFilters(1, &filter);
}

}  // namespace lk
