/*
 * Plays one video at a time in a routine. Open ends the routine that is running and starts Play,
 * which has a background job open the file and decode the whole sound track, then starts the sound
 * and asks for one picture after another until the file's length has passed. A VideoError stops
 * the sound, ends the routine and goes to OnError.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/os/background.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace lk {

LK_COMPONENT(VideoPlayer);

void VideoPlayer::OnCreate() {
    mSound = node->GetOrAdd<AudioSource>();
    mSound->ignoreListenerVolume = true;
}

void VideoPlayer::Open(std::string file) {
    StopAllRoutines();
    mDurationMs = 0;
    Start(Play(std::move(file)));
}

void VideoPlayer::SetMuted(bool muted) { mSound->mute = muted; }

Routine VideoPlayer::Play(std::string file) {
    co_await NextFrame();
    try {
        const auto opening = Background::Run([file] {
            const auto decoder = std::make_shared<VideoDecoder>(file);
            return std::pair(decoder, std::make_shared<const std::string>(VideoDecoder::DecodeSound(file)));
        });
        co_await opening;
        const auto [decoder, samples] = opening.Result();
        const double length = decoder->Seconds(), start = Time::Now();
        mDurationMs = static_cast<float>(length * 1000);
        mSound->clip = std::make_shared<AudioClip>(samples);
        mSound->Play();

        // The clock is read again after each decode, so one that takes 200 ms moves the next
        // request on by at least as much. A length of 0 skips the loop: the sound plays without
        // pictures.
        for (double time = 0; time < length; time = Time::Now() - start) {
            const auto decoding = Background::Run([decoder, time] { return decoder->PictureAt(time); });
            co_await NextFrame();
            co_await decoding;
            if (decoding.Result()) Show(*decoding.Result());
        }
    } catch (const VideoDecoder::VideoError& error) {
        mSound->Stop();
        OnError.Raise(error.code);
    }
}

void VideoPlayer::Show(const Pixels& picture) {
    const Ref<Image> image = node->Get<Image>();
    Asset<Texture>& texture = image->texture;
    if (!texture || texture->Width() != picture.width || texture->Height() != picture.height)
        texture = Texture::FromPixels(picture, "video");
    texture->Update(0, 0, picture);
    image->color = {};
}

}  // namespace lk
