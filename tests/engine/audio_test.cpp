/*
 * Checks sources both by their playing state, counted in ticks, and by the loudness of what a
 * capture device records. SourceOf builds a speaker for a named clip, and LoudnessOver measures a
 * stretch of engine time. Loudness can be measured once OpenCapture has succeeded, while the
 * playing state has to advance without any device.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "support/captured_sound.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// "a" is half a second at 440 Hz, and "tune" three seconds at 8 kHz.
class AudioTest : public EngineTest {
protected:
    AudioTest() { options.packageFolder = "test_data/sound_package"; }

    static Ref<AudioSource> SourceOf(const std::string& clip) {
        const Ref<AudioSource> source = Node::Create("speaker")->Add<AudioSource>();
        source->clip = Resources::Load<AudioClip>("Audio/" + clip);
        return source;
    }

    // Throws away what was captured earlier, so that the result covers just the seconds stepped
    // here.
    float LoudnessOver(float seconds) {
        AudioDevice::TakeCaptured();
        Step(seconds);
        return TakeLoudness();
    }
};

TEST_F(AudioTest, PlayingFollowsTheTicksWithOrWithoutADevice) {
    const auto ticksPlayed = [this](float delay, float pitch) {
        const Ref<AudioSource> source = SourceOf("a");
        source->pitch = pitch;
        source->PlayDelayed(delay);
        // Pausing straight after the start checks that the two seconds that follow use up neither
        // the delay nor the clip. Play then resumes with both intact.
        source->Pause();
        Step(2);
        EXPECT_FALSE(source->IsPlaying());
        source->Play();
        int ticks = 0;
        for (; source->IsPlaying(); ++ticks) Tick();
        return ticks;
    };
    // Half a second at 60 ticks a second is 30 ticks. Pitch 2 halves the clip to 15 but leaves the
    // one-second delay at 60, which makes 75.
    const int plain = ticksPlayed(0, 1), delayedAndFast = ticksPlayed(1, 2);
    EXPECT_NEAR(plain, 30, 1);
    EXPECT_NEAR(delayedAndFast, 75, 1);

    ASSERT_TRUE(AudioDevice::OpenCapture());
    EXPECT_EQ(ticksPlayed(0, 1), plain);
    EXPECT_EQ(ticksPlayed(1, 2), delayedAndFast);
}

TEST_F(AudioTest, AClipSoundsAfterItsDelayAndOnlyOnce) {
    ASSERT_TRUE(AudioDevice::OpenCapture());
    SourceOf("a")->PlayDelayed(0.5f);
    // The clip sounds from 0.5 to 1.0 s. The three windows end at 0.45, 1.05 and 2.05 s, so they
    // cover the delay, the whole clip and the silence after it.
    EXPECT_LT(LoudnessOver(0.45f), kSilent);
    EXPECT_GT(LoudnessOver(0.6f), kAudible);
    EXPECT_LT(LoudnessOver(1), kSilent);
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndEndsWithItsNode) {
    ASSERT_TRUE(AudioDevice::OpenCapture());
    const Ref<AudioSource> source = SourceOf("tune");
    source->loop = true;
    source->Play();
    // Unloading the clip's data must not silence a source that is already playing.
    source->clip->UnloadAudioData();
    const float level = LoudnessOver(0.1f);
    ASSERT_GT(level, kAudible);
    // 140 windows of 0.05 s make 7 s, so the three-second clip passes its loop point twice. A gap
    // there would lower the loudness of its window.
    for (int i = 0; i < 140; ++i) ASSERT_NEAR(LoudnessOver(0.05f), level, level / 10) << i;

    source->node->DestroyNow();
    EXPECT_LT(LoudnessOver(0.1f), kSilent);
}

TEST_F(AudioTest, VolumesDistanceAndTheFilterShapeTheSound) {
    ASSERT_TRUE(AudioDevice::OpenCapture());
    const Ref<AudioSource> source = SourceOf("tune");
    source->Play();
    const float full = LoudnessOver(0.2f);
    // Loudness relative to the untouched source. The windows of 0.2 s in which it plays add up to
    // 1.4 s, so the three-second clip does not run out.
    const auto share = [&] { return LoudnessOver(0.2f) / full; };

    AudioListener::volume = 0.5f;
    EXPECT_NEAR(share(), 0.5f, 0.03f);
    // Stays set from here on, so the later shares are compared with full volume although the
    // listener remains at one half.
    source->ignoreListenerVolume = true;
    EXPECT_NEAR(share(), 1, 0.03f);

    source->positional = true;
    source->minDistance = 2;
    source->maxDistance = 10;
    source->node->SetPosition({8, 0, 0});
    EXPECT_NEAR(share(), 0.25f, 0.03f);
    source->positional = false;

    source->node->Add<AudioLowPassFilter>()->cutoffFrequency = 800;
    EXPECT_LT(share(), 0.1f);
    source->node->Get<AudioLowPassFilter>()->DestroyNow();
    EXPECT_NEAR(share(), 1, 0.03f);

    source->Pause();
    EXPECT_LT(LoudnessOver(0.2f), kSilent);
    source->UnPause();
    EXPECT_NEAR(share(), 1, 0.03f);
}

}  // namespace
}  // namespace lk
