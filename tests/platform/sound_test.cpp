/*
 * Plays effects and music through the static sound player and checks sources, volumes, logs and
 * captured loudness. The fixture puts a KDApplication on a node whose own audio source carries the
 * music, while the effects' sources are counted on that node and below it. Time moves only by Step
 * and Tick, so each wait is chosen against a clip's length or a fade's length. The mute switches
 * also live in the saved preferences, which makes the order of reading and writing them matter.
 */
#include <set>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "platform/bridge/kd_application.h"
#include "platform/sound/kd_sound_2d.h"
#include "support/captured_sound.h"
#include "support/engine_test.h"
#include "support/log_lines.h"

namespace lk {
namespace {

using Sound = KDSound2D;

// "a" and "b" last half a second, and "b" is in the language's folder. "tune" lasts three seconds.
class SoundTest : public EngineTest {
protected:
    SoundTest() { options.packageFolder = "test_data/sound_package"; }
    void SetUp() override {
        EngineTest::SetUp();
        player = Node::Create("host")->Add<KDApplication>()->node;
        // Read only after KDApplication is added, since nothing in this fixture adds the music's
        // source itself.
        music = player->Get<AudioSource>();
    }

    static SoundBaseInfo Info(const std::string& name) { return {.Key = name, .Name = name, .Volume = 1}; }
    // The id must belong to an existing entry; the result of the search is used unchecked.
    static std::string ClipOf(int id) { return Sound::FindEffect(id)->Source->clip->Name(); }
    // Leaves out the one source that plays the music.
    size_t EffectSources() const { return player->GetAllInChildren<AudioSource>().size() - 1; }

    Ref<Node> player;
    Ref<AudioSource> music;
};

TEST_F(SoundTest, VariantsFollowThePlayMode) {
    // The default mode walks round the names in order. The first clip may be any of them, so the
    // walk is checked from wherever it began.
    const std::map<std::string, std::string> next{{"a", "b"}, {"b", "tune"}, {"tune", "a"}};
    SoundBaseInfo st = Info("a:b:tune");
    std::string last = ClipOf(Sound::PlaySoundEffect(st));
    for (int i = 0; i < 4; ++i) {
        // An index picks its clip outright and must not move the walk: the next check still
        // follows the last clip that the walk chose.
        EXPECT_EQ(ClipOf(Sound::PlaySoundEffect(st, 1)), "b");
        const std::string& expected = next.at(last);
        EXPECT_EQ(last = ClipOf(Sound::PlaySoundEffect(st)), expected);
    }

    st.PlayMode = "NoRepetitionRandom";
    std::set<std::string> steps;
    // Sixty draws give each of the six possible steps ample chance to occur, and a repeat such as
    // "a>a" would add a seventh. The first step starts from the walk's last clip, so a change of
    // mode may not repeat either.
    for (int i = 0; i < 60; ++i) {
        const std::string now = ClipOf(Sound::PlaySoundEffect(st));
        steps.insert(std::exchange(last, now) + ">" + now);
    }
    EXPECT_EQ(steps, (std::set<std::string>{"a>b", "a>tune", "b>a", "b>tune", "tune>a", "tune>b"}));
}

TEST_F(SoundTest, OneSoundRefusesOrStopsAnother) {
    EXPECT_EQ(Sound::PlaySoundEffect(Info("a")), 1025);
    SoundBaseInfo polite = Info("b"), rude = Info("missing");
    // The list is split at commas. Nothing called "x" is playing, so the second name has to be
    // read as well.
    polite.MutexSoundID = rude.MutexAndStopSoundID = "x,a";
    EXPECT_EQ(Sound::PlaySoundEffect(polite), Sound::kNoEffect);
    // The missing clip cannot play, yet the sound it names is stopped all the same.
    EXPECT_EQ(Sound::PlaySoundEffect(rude), Sound::kNoEffect);
    EXPECT_FALSE(Sound::IsPlaySoundEffect("a"));
    // The number follows directly on 1025, so the two refusals used up none.
    EXPECT_EQ(Sound::PlaySoundEffect(polite), 1026);

    Sound::SetMuteSoundEffect(true);
    EXPECT_EQ(Sound::PlaySoundEffect(Info("a")), Sound::kNoEffect);
    // Muting refuses new effects but does not end one that is already playing.
    EXPECT_TRUE(Sound::IsPlaySoundEffect("b"));
}

TEST_F(SoundTest, IdleSourcesAreReusedAndSweptButPausedOnesKept) {
    for (int i = 0; i < 4; ++i) Sound::PlaySoundEffect(Info("a"));
    Sound::PlaySoundEffect(Info("b"));
    Sound::PauseEffect("b");
    // Longer than the half second of "a", so its four sources fall idle, while "b" is held by its
    // pause.
    Step(0.6f);
    Sound::PlaySoundEffect(Info("a"));
    EXPECT_EQ(EffectSources(), 5u);
    Step(2);
    // The sweep takes two of the idle sources. The one of "b" must be among the three left, or it
    // could not resume below.
    EXPECT_EQ(EffectSources(), 3u);
    Sound::ResumeEffect("b");
    EXPECT_TRUE(Sound::IsPlaySoundEffect("b"));
    Sound::StopAllEffect(true);
    EXPECT_EQ(EffectSources(), 2u);
}

// A reused entry keeps the record that it was made for, whose fade-out a faded stop follows, but not the fades of its
// last sound.
TEST_F(SoundTest, AReusedEntryKeepsItsRecordButNotItsLastSoundsFades) {
    SoundBaseInfo slowToFade = Info("a");
    slowToFade.FadeOutTime = 1.5f;
    const int first = Sound::PlaySoundEffect(slowToFade);
    Sound::StopEffect(first, false);
    // The clip ends by itself at 0.5 seconds, with most of the 1.5 second fade still to run when
    // the entry is reused.
    Step(0.6f);

    SoundBaseInfo looping = Info("tune");
    // Without the loop the three second clip would end within the 3.6 seconds stepped below, and
    // the last check would prove nothing about the fade.
    looping.IsLoop = true;
    const int second = Sound::PlaySoundEffect(looping);
    ASSERT_EQ(EffectSources(), 1u);
    // Past the end of the old fade, which would have lowered or stopped this sound had it lived
    // on.
    Step(2);
    EXPECT_TRUE(Sound::IsPlaying(second));
    EXPECT_EQ(Sound::FindEffect(second)->Source->volume, 1);
    Sound::StopEffect(second, false);
    Step(0.5f);
    // The looping sound set no fade of its own; the 1.5 seconds come from the entry's first
    // record, so it plays at 0.5 and is over at 1.6.
    EXPECT_TRUE(Sound::IsPlaying(second));
    Step(1.1f);
    EXPECT_FALSE(Sound::IsPlaying(second));
}

TEST_F(SoundTest, MusicFadesOutliveAPageSwitchAndYieldToNewMusic) {
    SoundBaseInfo st = Info("tune");
    st.FadeInTime = st.FadeOutTime = 1;
    Sound::PlayBackground(st);
    Step(0.5f);
    Sound::PlayBackground(st);
    // Asking for the same music again leaves the fade where it was, half way, and does not start
    // it over.
    EXPECT_NEAR(music->volume, 0.5f, 0.02f);
    Tweens::KillAll();
    Step(0.6f);
    // The fade had 0.5 seconds to go when the tweens were killed, and still arrives.
    EXPECT_EQ(music->volume, 1);

    Sound::StopBackgroundMusic();
    Step(0.5f);
    Sound::PlayBackground(st);
    Sound::PlayBackground(Info("missing"));
    // Outlasts both the stop's remaining fade and the three second clip, so the music must have
    // dropped the stop and must loop. The missing clip in between changes nothing.
    Step(5);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->volume, 1);

    Sound::StopBackgroundMusic();
    Step(1.1f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundTest, MusicPausesResumesAndRestarts) {
    SoundBaseInfo st = Info("tune");
    st.FadeOutTime = 1;
    {
        // The routine starts the music through the waiting loader, which brings the clip's data in again first.
        const LogLines log;
        Sound::LoadAudioClip("tune")->UnloadAudioData();
        Routines::Start(kNoOwner, Sound::PlayBackgroundAsync(st));
        // Gives the index of the first line with the text, or the number of lines if there is
        // none. A missing start line would thus pass the comparison, which is why it is counted as
        // well.
        const auto lineOf = [&log](std::string_view text) {
            return std::ranges::find_if(log.Lines(),
                                        [&](const std::string& line) { return line.find(text) != line.npos; }) -
                   log.Lines().begin();
        };
        EXPECT_LT(lineOf("Try Loading Data: Unloaded  name:"), lineOf("PlayBackgroundMusic Audio/tune"));
        EXPECT_EQ(log.Count("PlayBackgroundMusic"), 1);
    }
    EXPECT_TRUE(music->IsPlaying());
    Step(1);
    Sound::PauseBackgroundMusic();
    EXPECT_FALSE(music->IsPlaying());
    Sound::ResumeBackgroundMusic();
    EXPECT_TRUE(music->IsPlaying());

    // A restart leaves the fade of a stop running, and the music still ends with it.
    Sound::StopBackgroundMusic();
    Step(0.5f);
    EXPECT_LT(music->volume, 1);
    Sound::PlayBackgroundMusic();
    EXPECT_TRUE(music->IsPlaying());
    // Brings the stop's fade to 1.1 seconds, just past its length of 1.
    Step(0.6f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundTest, EffectsByNameAsyncAndOnANodesOwnSources) {
    const int id = Sound::PlayEffect("a");
    EXPECT_TRUE(Sound::IsPlaySoundEffect(id));
    EXPECT_EQ(ClipOf(id), "a");
    EXPECT_EQ(Sound::PlayEffect("missing"), Sound::kNoEffect);
    Sound::PlayEffectOneShot("b");
    {
        // The routine plays through the waiting loader, which brings the clip's data in again.
        const LogLines log;
        Sound::LoadAudioClip("b")->UnloadAudioData();
        Routines::Start(kNoOwner, Sound::PlaySoundEffectAsync(Info("b")));
        // No step comes before this, so the routine has to reload the data and start the sound
        // within Start.
        EXPECT_TRUE(Sound::IsPlaySoundEffect("b"));
        EXPECT_EQ(log.Count("Try Loading Data: Unloaded  name:"), 1);
    }
    Asset<AudioClip> loaded;
    Routines::Start(kNoOwner, Sound::LoadAudioClip("tune", {kNoOwner, [&](Asset<AudioClip> clip) { loaded = clip; }}));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsDataLoaded());

    const Ref<Node> stove = Node::Create("stove");
    Sound::PlaySoundEffect3D(stove, Info("a"), 1, 10, 1);
    const auto sources = stove->GetAllInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    Sound::StopSoundEffect3D(stove);
    // The source stays on the node after the stop and is only silenced.
    EXPECT_FALSE(sources[0]->IsPlaying());

    Sound::CreateAudioListener();
    EXPECT_TRUE(player->Get<AudioListener>());
    Sound::RemoveAudioListener();
    EXPECT_FALSE(player->Get<AudioListener>());
}

TEST_F(SoundTest, TheBackgroundFadeRestoresOnlyAVolumeThatItSaved) {
    Sound::PlayBackground(Info("tune"));
    // The first argument picks the form: false puts a low-pass filter on the player's node and
    // saves no volume, true lowers the music to the given volume.
    Sound::SetBackgroundFade(false);
    Step(0.5f);
    EXPECT_EQ(player->Get<AudioLowPassFilter>()->cutoffFrequency, 800);
    Sound::RemoveBackgroundFade();
    EXPECT_FALSE(player->Get<AudioLowPassFilter>());
    EXPECT_EQ(music->volume, 1);

    Sound::SetBackgroundFade(true, 0.2f);
    Tick();
    EXPECT_EQ(music->volume, 0.2f);
    Sound::RemoveBackgroundFade();
    EXPECT_EQ(music->volume, 1);

    // Once saved, the volume is brought back by every later removal.
    Sound::SetBackgroundMusicVolume(0.5f);
    Sound::SetBackgroundFade(false);
    Sound::RemoveBackgroundFade();
    EXPECT_EQ(music->volume, 1);
}

// A fade-in goes on under the stepped-back volume, and what comes back is the volume heard when the music stepped back.
TEST_F(SoundTest, TheVolumeFormOfTheFadeSavesThePresentVolume) {
    SoundBaseInfo slow = Info("tune");
    slow.FadeInTime = 1;
    Sound::PlayBackground(slow);
    Step(0.5f);
    const float present = music->volume;
    // Well away from full volume, or the last check could not tell the saved volume from the end
    // of the fade.
    ASSERT_GT(present, 0.1f);
    ASSERT_LT(present, 0.9f);
    Sound::SetBackgroundFade(true, 0.2f);
    EXPECT_EQ(music->volume, 0.2f);
    Step(1);
    EXPECT_EQ(music->volume, 1);
    Sound::RemoveBackgroundFade();
    EXPECT_EQ(music->volume, present);
}

// The effect and music switches are read from the store once; after that only their setters change them.
TEST_F(SoundTest, TwoSwitchesAreReadFromTheStoreOnce) {
    // These first reads have to come before the writes, as they fix the values that the later ones
    // return.
    EXPECT_FALSE(Sound::MuteSoundEffect());
    EXPECT_FALSE(Sound::MuteBackground());
    Prefs::SetInt("isSound2DMuteSoundEffect", 1);
    Prefs::SetInt("isSound2DMuteBackground", 1);
    Prefs::SetInt("isSound2DMute", 1);
    EXPECT_FALSE(Sound::MuteSoundEffect());
    EXPECT_FALSE(Sound::MuteBackground());
    EXPECT_TRUE(Sound::Mute());

    Sound::SetMuteSoundEffect(true);
    Prefs::SetInt("isSound2DMuteSoundEffect", 0);
    EXPECT_TRUE(Sound::MuteSoundEffect());
    EXPECT_EQ(Sound::PlaySoundEffect(Info("a")), Sound::kNoEffect);
}

TEST_F(SoundTest, TheSwitchesAreHeardAndSaved) {
    ASSERT_TRUE(AudioDevice::OpenCapture());
    const auto loudness = [this] {
        // Time has to pass before the measurement, so that there is sound to measure.
        Step(0.2f);
        return TakeLoudness();
    };
    Sound::PlayBackground(Info("tune"));
    EXPECT_GT(loudness(), kAudible);

    Sound::SetMuteBackground(true);
    Sound::PlaySoundEffectOneShot(Info("a"));
    // A one-shot effect falls silent with the music, whereas the ordinary effect below is still
    // heard.
    EXPECT_LT(loudness(), kSilent);
    // Lasts three seconds, so the silence after the next switch cannot come from the clip's end.
    Sound::PlaySoundEffect(Info("tune"));
    EXPECT_GT(loudness(), kAudible);

    Sound::SetMute(true);
    EXPECT_LT(loudness(), kSilent);
    // Compares the whole store: the effects' switch was never set, so it must have no entry.
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"isSound2DMute", 1}, {"isSound2DMuteBackground", 1}}));
}

}  // namespace
}  // namespace lk
