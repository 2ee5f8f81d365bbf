// The library that VideoDecoder loads when it is first used: VideoCodec on libavformat and libavcodec.
#include "engine/video/video_codec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/audio/audio_clip.h"
#include "engine/video/video_decoder.h"

namespace lk {

namespace {

// Matched against libav's own names for its demuxers; a file in another form fails in
// avformat_open_input.
constexpr const char* kFormats = "mov,matroska,ogg";
// These are names of decoders, not of codecs, so mp3 and mp3float are two entries. avcodec_open2
// refuses a decoder that is not listed.
constexpr const char* kCodecs = "h264,hevc,mpeg4,vp8,vp9,theora,aac,mp3,mp3float,vorbis,opus";
// Bounds one call's work when a file crowds its pictures into an instant.
constexpr int kMostPicturesSkipped = 30;
// At a rate of a few hertz, one frame of sound would be converted into gigabytes.
constexpr int kLowestSoundRate = 8000;

// The free functions of libav take the address of a pointer and clear it, so the deleter passes
// them its own copy.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(&object); })>;
using Frame = Owned<AVFrame, av_frame_free>;

// Lets counts and other results from zero up through, and turns a negative libav code into an
// exception that names the step.
int Check(int result, const char* step) {
    if (result < 0) throw VideoDecoder::VideoError(result, step);
    return result;
}

// For conditions that come with no libav code of their own.
void Require(bool holds, const char* step) { Check(holds ? 0 : AVERROR_INVALIDDATA, step); }

// avio_closep returns an int, and Owned takes only functions that return nothing.
void CloseFile(AVIOContext** file) { avio_closep(file); }

// A demuxer asks through this callback for further files that the first one refers to, and each
// such request fails.
int RefuseOtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

// The decoded frames of the file's picture or of its sound.
class Track {
public:
    // A file without such a stream is no error here: mIndex stays negative and mCodec null. Exists
    // must then be asked before anything that uses the stream or the decoder.
    Track(const std::string& file, AVMediaType type) {
        av_log_set_level(AV_LOG_QUIET);
        Open(file);
        const AVCodec* codec = nullptr;
        mIndex = av_find_best_stream(mFormat.get(), type, -1, -1, &codec, 0);
        if (!Exists()) return;
        mCodec.reset(avcodec_alloc_context3(codec));
        Check(avcodec_parameters_to_context(mCodec.get(), Stream().codecpar), "reading the codec's settings");
        // The context frees this string with itself, so it needs a copy from libav's allocator.
        // Both limits must be set before avcodec_open2, which checks the list.
        mCodec->codec_whitelist = av_strdup(kCodecs);
        mCodec->max_pixels = VideoDecoder::kMostPixels;
        Check(avcodec_open2(mCodec.get(), codec, nullptr), "opening the codec");
    }

    bool Exists() const { return mIndex >= 0; }
    // Some forms give the length of the whole, and some of each stream.
    double Seconds() const {
        // An unknown length is a huge negative number, which the 0.0 outdoes. A stream of 90000
        // units of 1/30000 second gives 3.
        return std::max({0.0, static_cast<double>(mFormat->duration) / AV_TIME_BASE,
                         static_cast<double>(Stream().duration) * av_q2d(Stream().time_base)});
    }
    double TimeOf(const AVFrame& frame) const {
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(Stream().time_base);
    }

    // Null at the end.
    Frame Next() {
        // A packet may yield no frame or several, so it feeds the decoder only while that asks for
        // more. The end is reported once the frames held back in the decoder are out too.
        Frame frame(av_frame_alloc());
        int result = 0;
        while ((result = avcodec_receive_frame(mCodec.get(), frame.get())) == AVERROR(EAGAIN)) Feed();
        if (result == AVERROR_EOF) return nullptr;
        Check(result, "decoding");
        return frame;
    }

private:
    // The streams are taken as the header describes them: probing them would run decoders without our limits.
    void Open(const std::string& file) {
        AVIOContext* opened = nullptr;
        // The prefix keeps a path with a colon in it from being read as another protocol.
        Check(avio_open(&opened, ("file:" + file).c_str(), AVIO_FLAG_READ), "opening the file");
        mFile.reset(opened);
        AVFormatContext* format = avformat_alloc_context();
        format->pb = opened;
        format->io_open = RefuseOtherFiles;
        format->format_whitelist = av_strdup(kFormats);
        // On failure this call frees the context itself, so mFormat takes it over only afterwards.
        Check(avformat_open_input(&format, "", nullptr, nullptr), "reading the header");
        mFormat.reset(format);
    }

    // Comes only after the decoder has asked for input, when it is bound to accept a packet.
    // Packets of other streams are dropped. A failed read counts as the end of the file, and the
    // null packet then makes the decoder give out what it still holds.
    void Feed() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        const bool ended = av_read_frame(mFormat.get(), packet.get()) < 0;
        if (ended || packet->stream_index == mIndex)
            Check(avcodec_send_packet(mCodec.get(), ended ? nullptr : packet.get()), "decoding");
    }

    const AVStream& Stream() const { return *mFormat->streams[mIndex]; }

    // Members are destroyed in reverse order, so the format is closed before the file that it
    // reads from. Closing the format leaves a file that was handed to it open, hence the separate
    // owner.
    Owned<AVIOContext, CloseFile> mFile;
    Owned<AVFormatContext, avformat_close_input> mFormat;
    Owned<AVCodecContext, avcodec_free_context> mCodec;
    int mIndex = -1;
};

// Keeps one picture decoded ahead, since only the next one's time shows whether the current one is
// still due.
class LibavCodec : public VideoCodec {
public:
    explicit LibavCodec(const std::string& file) : mTrack(file, AVMEDIA_TYPE_VIDEO) {
        Require(mTrack.Exists(), "finding its picture");
        Require(Seconds() <= VideoDecoder::kLongestSeconds, "checking its length");
        mNext = mTrack.Next();
        Require(mNext != nullptr, "finding its first picture");
    }
    ~LibavCodec() override { sws_freeContext(mConverter); }

    double Seconds() const override { return mTrack.Seconds(); }

    // Gives the last picture due by then, or nothing if no new one is. With pictures at 0, 0.04
    // and 0.08, asking for 0.05 takes two and returns the second; asking for 0.06 next returns
    // nothing. It cannot go back. After a long gap, several calls may be needed to catch up.
    std::optional<Pixels> PictureAt(double seconds) override {
        Frame due;
        for (int taken = 0; taken < kMostPicturesSkipped; ++taken) {
            if (!mNext || mTrack.TimeOf(*mNext) > seconds) break;
            due = std::exchange(mNext, mTrack.Next());
        }
        // Only the last picture taken is converted; those skipped cost just their decoding.
        return due ? std::optional(Convert(*due)) : std::nullopt;
    }

private:
    Pixels Convert(const AVFrame& frame) {
        // The converter writes whole vectors, so it gets a frame whose rows have room to spare.
        const Frame rgba(av_frame_alloc());
        rgba->width = frame.width;
        rgba->height = frame.height;
        rgba->format = AV_PIX_FMT_RGBA;
        Check(av_frame_get_buffer(rgba.get(), 0), "making room for a picture");
        // Reuses the converter while size and format stay the same and replaces it when they
        // change, so the result must be stored again.
        mConverter =
            sws_getCachedContext(mConverter, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                 frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        Require(mConverter, "converting a picture");
        Check(sws_scale_frame(mConverter, rgba.get(), &frame), "converting a picture");

        Pixels pixels{frame.width, frame.height};
        pixels.rgba.reserve(static_cast<size_t>(frame.width) * frame.height * 4);
        for (int y = 0; y < frame.height; ++y) {
            // A row may be longer in memory than its pixels, so the rows are copied one by one:
            // 400 bytes each at a width of 100.
            const std::uint8_t* row = rgba->data[0] + y * rgba->linesize[0];
            pixels.rgba.insert(pixels.rgba.end(), row, row + frame.width * 4);
        }
        return pixels;
    }

    Track mTrack;
    // Decoded, and not yet due.
    Frame mNext;
    SwsContext* mConverter = nullptr;
};

// A file without sound gives an empty string. The limit is tested before each frame, so the result
// may exceed it by up to one converted frame.
std::string DecodeSound(const std::string& file) {
    constexpr size_t kMostBytes = VideoDecoder::kLongestSeconds * AudioClip::kRawRate * AudioClip::kRawFrameBytes;
    Track track(file, AVMEDIA_TYPE_AUDIO);
    const Owned<SwrContext, swr_free> converter(swr_alloc());
    std::string samples;
    while (track.Exists() && samples.size() < kMostBytes) {
        const Frame frame = track.Next(), raw(av_frame_alloc());
        if (!frame) break;
        Require(frame->sample_rate >= kLowestSoundRate, "checking its sound");
        // The converter needs to know which channel is which, so a bare count gets the usual
        // layout: two become stereo.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        av_channel_layout_default(&raw->ch_layout, AudioClip::kRawChannels);
        raw->sample_rate = AudioClip::kRawRate;
        raw->format = AV_SAMPLE_FMT_S16;
        // The first call sets the converter up from the two frames, and each call allocates the
        // samples of `raw`.
        Check(swr_convert_frame(converter.get(), raw.get(), frame.get()), "converting the sound");
        // This sample format is interleaved, so the first plane holds all channels.
        samples.append(reinterpret_cast<const char*>(raw->data[0]), raw->nb_samples * AudioClip::kRawFrameBytes);
    }
    return samples;
}

std::unique_ptr<VideoCodec> Open(const std::string& file) { return std::make_unique<LibavCodec>(file); }

}  // namespace

}  // namespace lk

// Has C linkage so that it can be looked up by its plain name. Written directly on the
// declaration, it also makes the object visible outside, which a const at this level is not by
// default.
extern "C" const lk::VideoCodec::Library lkVideoLibrary{.open = lk::Open, .decodeSound = lk::DecodeSound};
