/*
 * Runs WebRequestDownload, ImageDownloader and WebImage against an HTTP server on the loopback.
 * Download() sets a mood, starts the routine and ticks the engine until it ends, while Serve(), on
 * a server thread, reads that mood to choose how the answer goes wrong. Both sides meet in the
 * fixture's atomics: the server notes the range it was asked for, the callbacks note progress and
 * errors. The tests then compare the target file with the temporary one beside it, since the bytes
 * that one download keeps decide how the next one goes.
 */
#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/os/background.h"
#include "engine/os/screen.h"
#include "foundation/download/image_downloader.h"
#include "foundation/download/web_request_download.h"
#include "foundation/files/file_helper.h"
#include "foundation/routines/coroutine_runner.h"
#include "foundation/widgets/web_image.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

using Code = WebRequestDownload::ErrorCodeEnum;
using FileHelper::ReadFileAllText;
using testing::ElementsAre;

constexpr const char* kModified = "Sat, 07 Mar 2026 12:00:00 GMT";
constexpr size_t kCutAt = 5000;

struct DownloaderTest : EngineTest {
    // How Serve() answers: in full, broken off after kCutAt bytes, silent after them, without a
    // length, as if the file had changed since the kept part, or with a Content-Range of the
    // test's choosing.
    enum class Mood { Whole, Cut, Stalled, Unsized, Changed, Misplaced };

    DownloaderTest() {
        // The numbers from 0 on, run together: 2890 characters for those of up to three digits,
        // then 4278 numbers of four digits, 20002 characters in all. Bytes put at a wrong offset
        // show up when this is compared.
        for (int i = 0; body.size() < 20000; ++i) body += std::to_string(i);
        server.Get("/file",
                   [this](const httplib::Request& request, httplib::Response& answer) { Serve(request, answer); });
        server.Get("/secret", [](auto&, httplib::Response& answer) { answer.status = 403; });
        server.Get("/picture", [](auto&, httplib::Response& answer) {
            answer.set_content(Pixels{1, 2, std::vector<std::uint8_t>(8)}.EncodePng(), "image/png");
        });
        // Larger than a tall phone's screen, and within the limits.
        server.Get("/large", [](auto&, httplib::Response& answer) {
            answer.set_content(Pixels::Filled(2000, 1200, {}).EncodePng(), "image/png");
        });
        server.Get("/wide", [](auto&, httplib::Response& answer) {
            answer.set_content(Pixels{4000, 1, std::vector<std::uint8_t>(16000)}.EncodePng(), "image/png");
        });
        url = server.Start() + "/";
    }

    // Runs on a server thread for each request to /file. The date is looked at first, so a request
    // that names kModified gets a 304 in every mood but Changed.
    void Serve(const httplib::Request& request, httplib::Response& answer) {
        answer.set_header("Last-Modified", kModified);
        if (request.has_header("Range")) rangeFrom = request.ranges.at(0).first;
        if (mood != Mood::Changed && request.get_header_value("If-Modified-Since") == kModified) {
            answer.status = 304;
        } else if (mood == Mood::Misplaced && request.has_header("Range")) {
            // Otherwise the server cuts the body to the range that was asked for.
            const_cast<httplib::Request&>(request).ranges.clear();
            answer.status = 206;
            // Set by hand, as the library no longer sees a range to answer. With 20002 bytes,
            // "bytes 5000-{}/{}0" becomes "bytes 5000-20001/200020".
            answer.set_header("Content-Range", fmt::format(fmt::runtime(partRange), body.size() - 1, body.size()));
            answer.set_content(body, "x/y");
        } else if (mood == Mood::Unsized) {
            answer.set_chunked_content_provider("x/y", [this](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        } else if (mood == Mood::Cut || mood == Mood::Stalled) {
            // Promises the full size but delivers kCutAt bytes. When the library calls again at
            // offset 5000, Cut returns false, which drops the connection, while Stalled goes on
            // returning true without writing until the client has gone.
            answer.set_content_provider(body.size(), "x/y", [this](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset == 0) return sink.write(body.data(), kCutAt);
                std::this_thread::yield();
                return mood == Mood::Stalled && sink.is_writable();
            });
        } else {
            answer.set_content(body, "x/y");
        }
    }

    // Pumps the engine from the test's own thread. There is no time limit, so the condition has to
    // come true on failure as well.
    void WaitUntil(const std::function<bool()>& test) {
        while (!test()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Tick();
        }
    }

    // Runs one download to its end and returns its code. The object lives on the stack, so the
    // wait must outlast the routine. Over the calls of one test errors adds up, while progress
    // holds the last fraction told.
    Code Download(Mood how, const std::string& name = "file", int timeout = WebRequestDownload::TIMEOUT_TIME) {
        mood = how;
        WebRequestDownload download(url, timeout);
        const auto notify = [this](auto&, auto, auto, float fraction) { progress = fraction; };
        const RoutineHandle routine = Routines::Start(
            kNoOwner, download.StartYield(profile / "sub", name, 0, notify, [this](auto&) { ++errors; }));
        WaitUntil([&] { return routine.IsDone(); });
        return download.errorCode.load();
    }

    std::string body, url;
    const std::string target = profile / "sub/file", temporary = target + ".download";
    std::atomic<Mood> mood = Mood::Whole;
    std::atomic<long> rangeFrom = -1;
    // Filled with the last byte and the size.
    std::string partRange;
    std::atomic<float> progress = 0;
    std::atomic<int> errors = 0;
    // Declared last and so destroyed first, while the members that its handlers read still exist.
    LoopbackServer server;
};

TEST_F(DownloaderTest, ACutDownloadKeepsTheOldFileAndResumes) {
    FileHelper::WriteTextToFile(target, "the old file");
    EXPECT_EQ(Download(Mood::Cut), Code::UnmatchedLength);
    EXPECT_EQ(ReadFileAllText(target), "the old file");
    EXPECT_LT(progress, 1);
    // Behind the 5000 kept bytes stand 14 + 3 + 15 = 32 digits that are no part of the body. The
    // resumed range below starts at 5000, not 5032, so they are left out of it.
    EXPECT_THAT(ReadFileAllText(temporary).substr(kCutAt), testing::MatchesRegex("0{14}639[0-9]{15}"));

    EXPECT_EQ(Download(Mood::Whole), Code::None);
    EXPECT_EQ(rangeFrom, kCutAt);
    EXPECT_EQ(ReadFileAllText(target), body);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(FileHelper::Exists(temporary));
}

TEST_F(DownloaderTest, ARunningDownloadTellsItsTargetAndSize) {
    WebRequestDownload download(url);
    EXPECT_EQ(download.fullName, "");
    EXPECT_EQ(download.length.load(), 0);
    const RoutineHandle routine = Routines::Start(kNoOwner, download.StartYield(profile / "sub", "file"));
    EXPECT_EQ(download.rootPath, profile / "sub");
    EXPECT_EQ(download.localName, "file");
    EXPECT_EQ(download.fullName, target);
    // IsDone() ends the wait if the download fails before a length is known; the test then fails
    // instead of hanging.
    WaitUntil([&] { return download.length.load() > 0 || routine.IsDone(); });
    EXPECT_EQ(download.length.load(), static_cast<std::int64_t>(body.size()));
    WaitUntil([&] { return routine.IsDone(); });
}

// A server that answers a resumed request with another part must not leave its bytes after the kept ones.
TEST_F(DownloaderTest, APartialAnswerFromTheWrongOffsetOrAnImpossibleRangeIsRefused) {
    // In turn: a start at 0 instead of 5000, an end before the start, and a size ten times too
    // large behind a correct start. {1} picks the second argument, the size, and skips the first.
    for (const char* range : {"bytes 0-{}/{}", "bytes 5000-1000/{1}", "bytes 5000-{}/{}0"}) {
        partRange = range;
        Download(Mood::Cut);
        EXPECT_EQ(Download(Mood::Misplaced), Code::DownloadError) << range;
        EXPECT_EQ(rangeFrom, kCutAt);
        EXPECT_FALSE(FileHelper::Exists(target) || FileHelper::Exists(temporary)) << range;
    }
    EXPECT_EQ(Download(Mood::Whole), Code::None);
    EXPECT_EQ(ReadFileAllText(target), body);
}

TEST_F(DownloaderTest, ANameThatLeavesTheFolderIsRefused) {
    // The second name climbs out only after going down a folder, so looking at its first part is
    // not enough.
    for (const std::string name : {"../file", "a/../../file", "/file", ""}) {
        EXPECT_EQ(Download(Mood::Whole, name), Code::DownloadError) << name;
        EXPECT_FALSE(FileHelper::Exists(profile / "file") || FileHelper::Exists("/file")) << name;
    }
    EXPECT_EQ(errors, 4);
}

TEST_F(DownloaderTest, StartsAfreshWhenTheKeptBytesAreOfNoUse) {
    Download(Mood::Cut);
    EXPECT_EQ(Download(Mood::Changed), Code::None);
    EXPECT_EQ(ReadFileAllText(target), body);

    FileHelper::DeleteFile(target);
    FileHelper::WriteTextToFile(temporary, std::string(50000, 'x'));
    EXPECT_EQ(Download(Mood::Whole), Code::None);
    EXPECT_EQ(ReadFileAllText(target), body);
}

// A body that only the closing of the connection ends may have been cut off anywhere, so it is never taken as whole.
TEST_F(DownloaderTest, AnAnswerWithoutALengthNeverReplacesTheTarget) {
    FileHelper::WriteTextToFile(target, "the old file");
    FileHelper::WriteTextToFile(temporary, std::string(50000, 'x'));
    EXPECT_EQ(Download(Mood::Unsized), Code::UnmatchedLength);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(progress, 1) << "the last progress call follows the end of the body";
    EXPECT_EQ(ReadFileAllText(target), "the old file");
    EXPECT_EQ(ReadFileAllText(temporary).substr(0, body.size()), body);
    // 20034 bytes rather than 50000: the longer old file is cut to the new length, not just
    // written over.
    EXPECT_EQ(ReadFileAllText(temporary).size(), body.size() + 32);
}

TEST_F(DownloaderTest, ARefusalLeavesNothingBehind) {
    EXPECT_EQ(Download(Mood::Whole, "nothing"), Code::NotFound);
    EXPECT_EQ(Download(Mood::Whole, "secret"), Code::Forbidden);
    server.stop();
    EXPECT_EQ(Download(Mood::Whole), Code::NoResponse);
    EXPECT_EQ(errors, 3);
    EXPECT_FALSE(FileHelper::Exists(temporary) || FileHelper::Exists(target));
}

TEST_F(DownloaderTest, AStalledBodyEndsByTimeOutCancelOrAbort) {
    EXPECT_EQ(Download(Mood::Stalled, "file", 1000), Code::TimeOut);
    for (const Code expected : {Code::Cancel, Code::Abort}) {
        // With a kept part the request would start at 5000, where the provider sends nothing. From
        // 0 the progress rises, which shows that the body is under way.
        FileHelper::DeleteFile(temporary);
        WebRequestDownload download(url);
        download.Start(profile / "sub", "file");
        WaitUntil([&] { return download.progress() > 0; });
        expected == Code::Cancel ? download.Cancel() : download.Abort();
        WaitUntil([&] { return download.isDone.load(); });
        EXPECT_EQ(download.errorCode.load(), expected);
    }
}

TEST_F(DownloaderTest, IsDoneOnlyOnceADownloadEndsOrACancelFindsNothingRunning) {
    WebRequestDownload download(url);
    EXPECT_FALSE(download.isDone);
    // Nothing was started, so Cancel() itself has to set isDone, or whoever waits for it would
    // wait for ever.
    download.Cancel();
    EXPECT_TRUE(download.isDone);
    EXPECT_EQ(download.errorCode, Code::None);
}

// A temporary file that can be neither opened nor made fails the first write of the answer.
TEST_F(DownloaderTest, WithoutATemporaryFileTheFirstWriteFails) {
    // Makes a folder of the temporary path, with a file deep inside, so that it cannot be opened
    // as a file.
    FileHelper::WriteTextToFile(temporary + "/in/the/way", "");
    // The worker's lines reach only the file.
    Log::SetEnabled(true);
    Log::Open(profile / "game.log", false);
    EXPECT_EQ(Download(Mood::Whole), Code::DownloadError);
    EXPECT_THAT(ReadFileAllText(profile / "game.log"), testing::HasSubstr("WebRequestDownload - rs.FS==null  file\n"));
    EXPECT_FALSE(FileHelper::Exists(target));
}

TEST_F(DownloaderTest, TheErrorCallbackMayTryAgain) {
    WebRequestDownload download(url);
    download.Start(profile / "sub", "nothing", 0, {},
                   [this](WebRequestDownload& failed) { failed.Start(profile / "sub", "file"); });
    // If isDone turned true between the failure and the retry, this wait could end before the file
    // is there.
    WaitUntil([&] { return download.isDone.load(); });
    EXPECT_EQ(ReadFileAllText(target), body);
}

TEST_F(DownloaderTest, ADownloadKeepsTheScreenAwakeForTheRestOfTheRun) {
    EXPECT_FALSE(Screen::neverSleeps);
    EXPECT_EQ(Download(Mood::Whole), Code::None);
    EXPECT_TRUE(Screen::neverSleeps);
}

TEST_F(DownloaderTest, PicturesReachTheirCallbacksAndFailuresOnlyTheEvent) {
    WebRequest::SetLockstep(true);
    Background::lockstep = true;
    std::vector<std::string> heard;
    const auto images = ImageDownloader::Instance();
    const ImageDownloader::OnTexture own(
        images, [&](Asset<Texture> texture) { heard.push_back("own " + std::to_string(texture->Height())); });
    images->OnDone.Add(images, [&] { heard.emplace_back("done"); });
    images->OnError.Add(images, [&] { heard.emplace_back("error"); });
    // Callbacks go with addresses by position, four for five, so the second picture yields a bare
    // "done". The missing page, the file that is no picture and the one 4000 wide each give
    // "error" without reaching own.
    images->GetAll({url + "picture", url + "nothing", url + "file", url + "wide", url + "picture"},
                   {own, own, own, own});
    Tick(8);
    images->Start(CoroutineRunner::WebLoader(
        url + "secret", {images, [&](const WebRequest& done) { heard.push_back(std::to_string(done.Status())); }}));
    Tick(2);
    EXPECT_THAT(heard, ElementsAre("own 2", "done", "error", "error", "error", "done", "403"));

    heard.clear();
    images->GetOne(url + "picture", own);
    images->GetOne(url + "large", own);
    Tick(6);
    EXPECT_THAT(heard, ElementsAre("own 2", "done", "own 1200", "done"));
}

// A web image shows what it downloaded, and hands it to its cache, at the picture's own size.
TEST_F(DownloaderTest, AWebImageShowsALargePictureAsItCame) {
    WebRequest::SetLockstep(true);
    Background::lockstep = true;
    const Ref<WebImage> image = Node::Create("web")->Add<WebImage>();
    int cachedWidth = 0;
    image->cacheImageAction = {image,
                               [&](Asset<Texture> picture, const std::string&) { cachedWidth = picture->Width(); }};
    // Set last, so that the cache action is in place before a tick can deliver the picture.
    image->url = url + "large";
    Tick(6);
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture->Width(), 2000);
    EXPECT_EQ(image->texture->Height(), 1200);
    EXPECT_EQ(cachedWidth, 2000);
}

}  // namespace
}  // namespace lk
