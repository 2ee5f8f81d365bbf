// One clip being sounded: an OpenAL source that is kept fed from the decoder.
#pragma once

#include <memory>

#include "engine/audio/sample_reader.h"

namespace lk {

class Voice {
public:
    struct Settings {
        float gain = 1, pitch = 1;
        // What is left of the high frequencies, from 0 to 1.
        float treble = 1;
        bool loop = false, paused = false;
    };

    explicit Voice(std::unique_ptr<SampleReader> reader);
    ~Voice();

    // Call it once a tick. The first call starts the sound.
    void Update(const Settings& settings);
    bool IsSounding() const;

private:
    int Ask(int property) const;
    void DropBuffers(int count);
    void QueueMore(bool loop);
    void SetTreble(float treble);

    std::unique_ptr<SampleReader> mReader;
    // 0 when the device had none to give.
    unsigned mSource = 0;
    float mTreble = 1;
    bool mDecodedAll = false;
};

}  // namespace lk
