/*
 * Plays a short film through a VideoPlayer and checks its picture, length and sound, then checks
 * which files a VideoDecoder refuses to open.
 */
#include <fstream>

#include "engine/audio/audio_listener.h"
#include "engine/os/background.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_player.h"
#include "support/captured_sound.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// One second with a tone, half of it red and half blue.
constexpr const char* kFilm = "test_data/red_then_blue.mp4";

class Video : public EngineTest {};

TEST_F(Video, PlaysItsPicturesInTimeAndItsSoundPastASilencedListener) {
    Background::lockstep = true;
    ASSERT_TRUE(AudioDevice::OpenCapture());
    AudioListener::volume = 0;
    const Ref<Node> screen = Node::Create("screen");
    const Ref<Image> image = screen->Add<Image>();
    const Ref<VideoPlayer> player = screen->Add<VideoPlayer>();
    player->Open(kFilm);

    // This stops at 0.3, in the red half, and the later step leads to 0.7, in the blue one. The
    // tone is heard although the listener's volume is 0, so it takes SetMuted to silence it.
    Step(0.3f);
    EXPECT_NEAR(player->DurationMs(), 1000, 60);
    EXPECT_GT(image->texture->ReadPixels().At(65, 49).r, 0.9f);
    EXPECT_GT(TakeLoudness(), kAudible);

    player->SetMuted(true);
    Step(0.4f);
    EXPECT_GT(image->texture->ReadPixels().At(65, 49).b, 0.9f);
    EXPECT_LT(TakeLoudness(), kSilent);
}

TEST_F(Video, RefusesWhatIsNoVideoAndWhatPointsAtOtherFiles) {
    // The lists below name this copy, so they are not refused merely because their film is
    // missing. The stream is a temporary that closes with the statement, so the bytes are written
    // before a decoder opens the file.
    std::ofstream(profile / "film.mp4") << std::ifstream(kFilm).rdbuf();
    const std::pair<const char*, std::string> files[] = {
        {"empty.mp4", ""},
        {"garbage.webm", std::string(5000, 'x')},
        {"list.mp4", "ffconcat version 1.0\nfile film.mp4\n"},
        {"list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfilm.mp4\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& [name, bytes] : files) {
        std::ofstream(profile / name) << bytes;
        EXPECT_THROW(VideoDecoder{profile / name}, VideoDecoder::VideoError) << name;
    }
    EXPECT_THROW(VideoDecoder{"concat:" + profile / "film.mp4"}, VideoDecoder::VideoError);
    // The same file opens under its plain path, so the throw above is due to the prefix.
    EXPECT_NO_THROW(VideoDecoder{profile / "film.mp4"});
}

}  // namespace
}  // namespace lk
