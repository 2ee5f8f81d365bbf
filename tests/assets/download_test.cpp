/*
 * Drives bundle downloads of "food" from a loopback HTTP server and checks the file, status, error
 * and progress that they leave. Each route of the server answers in its own sound or faulty way,
 * and a test picks one by its path. Requests go through Begin or Download into BaseDownloader and
 * move on as the test thread ticks, while the handlers run on the server's threads. ResLoadFrom
 * selects how the bytes are taken: the fixture starts with the file download, and some tests
 * switch to the fetch in memory.
 */
#include <atomic>
#include <mutex>

#include <fmt/core.h>

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_helper.h"
#include "assets/download/base_downloader.h"
#include "assets/package_test.h"
#include "engine/net/web_request.h"
#include "engine/time/time.h"
#include "foundation/settings/setting_asset.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

using httplib::Request;
using httplib::Response;
using From = SettingAsset::WebResLoadFrom;

class Downloads : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        Launch();
        body = Packaged("food");
        file = Utils::GetFileFullName("food");
        // A file left from before would be resumed, or taken as whole and not fetched, so each
        // test starts without one.
        FileHelper::DeleteFile(file);
        Settings().ResLoadFrom = From::LocalServer;

        // The HTTP library applies a Range header to the content by itself, so a request for
        // bytes=19- gets the body from offset 19 with status 206.
        server.Get("/food.*", [this](const Request& request, Response& response) {
            const std::scoped_lock lock(mutex);
            ranges.push_back(request.get_header_value("Range"));
            response.set_content(body, "application/octet-stream");
        });
        server.Get("/whole", [this](const Request& request, Response& response) {
            // With its parsed ranges cleared, the request gets the full body and status 200, as
            // from a server that knows no ranges.
            const_cast<Request&>(request).ranges.clear();
            response.set_content(body, "application/octet-stream");
        });
        server.Get("/part", [this](const Request& request, Response& response) {
            // Cleared so that the library does not cut the hand-made part a second time.
            const_cast<Request&>(request).ranges.clear();
            response.status = 206;
            // The size is the second argument, so a pattern can put it anywhere with {1}. The
            // bytes sent start at offset 19 whatever the header claims.
            response.set_header("Content-Range", fmt::format(fmt::runtime(partRange), body.size() - 1, body.size()));
            response.set_content(body.substr(19), "application/octet-stream");
        });
        server.Get("/unsized", [this](const Request&, Response& response) {
            // A provider without a length sends no Content-Length, so the client learns the size
            // only when the data ends.
            response.set_content_provider("application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        });
        server.Get("/short", [this](const Request&, Response& response) {
            response.set_content(body.substr(0, 20), "text/plain");
        });
        server.Get("/long",
                   [this](const Request&, Response& response) { response.set_content(body + "+", "text/plain"); });
        server.Get("/flaky", [this](const Request&, Response& response) {
            response.set_content(body, "application/octet-stream");
            // Calls 1 and 2 answer 503, and the body arrives with success from call 3 on.
            if (++flakyCalls < 3) response.status = 503;
        });
        // The routes are registered before the server starts, so no request can meet a half-filled
        // table.
        url = server.Start();
    }

    std::shared_ptr<BaseDownloader> Begin(const std::string& path) {
        return BaseDownloader::DownloadAsync({Info("food"), file, url + path});
    }
    // The transfers take real time, so this sets no limit in game time.
    void TickUntil(const std::function<bool()>& test) {
        // The condition is tested first, so nothing is ticked when it already holds. The yield
        // gives the server's threads a chance to run between ticks.
        for (; !test(); std::this_thread::yield()) Tick();
    }
    std::shared_ptr<BaseDownloader> Download(const std::string& path) {
        const auto download = Begin(path);
        TickUntil([&] { return download->IsDone(); });
        // Two more ticks let the queue drop the finished download before the caller goes on.
        Tick(2);
        return download;
    }

    std::string body, file, url;
    // Guards ranges, and also serves as a gate: while a test holds it, requests for /food wait in
    // their handler, but the other routes still answer.
    std::mutex mutex;
    std::vector<std::string> ranges;
    // Filled with the last byte and the size.
    std::string partRange;
    std::atomic<int> flakyCalls = 0;
    // Declared last, so it is destroyed before the members that its handlers use.
    LoopbackServer server;
};

TEST_F(Downloads, APartialFileIsResumedAndAWholeOneLeftAlone) {
    // This failure leaves its 20 bytes on disk. The next request starts at 19, fetching the last
    // byte again, and the third finds the file whole and sends nothing, so just one range is
    // recorded.
    EXPECT_EQ(Download("/short")->Error(),
              fmt::format("RawHttpRequestDownloader length 20 mismatch to {}", body.size()));
    EXPECT_EQ(Download("/food")->Progress(), 1);
    EXPECT_EQ(Download("/food")->Status(), RequestStatus::Success);

    const std::scoped_lock lock(mutex);
    EXPECT_EQ(ranges, std::vector<std::string>{"bytes=19-"});
    EXPECT_EQ(FileHelper::ReadBytes(file), body);
    EXPECT_EQ(Text("Food/Bun"), "bun");
}

TEST_F(Downloads, ServersThatIgnoreTheRangeOrGiveNoLengthStillDeliverTheFile) {
    FileHelper::WriteBytesToFile(file, body.substr(0, 20));
    EXPECT_EQ(Download("/whole")->Error(), "");
    EXPECT_EQ(FileHelper::ReadBytes(file), body);

    // Both sizes are read before the first pass, so setting the size to 0 there does not spoil the
    // second. Each pass expects the real size to be written back.
    for (const std::int64_t listedSize : {std::int64_t{0}, Info("food")->size}) {
        FileHelper::DeleteFile(file);
        Info("food")->size = listedSize;
        // No tick has run yet, so the progress must be 0, also when the listed size is 0 and gives
        // no divisor.
        EXPECT_EQ(Begin("/unsized")->Progress(), 0);
        EXPECT_EQ(Download("/unsized")->Error(), "");
        EXPECT_EQ(FileHelper::ReadBytes(file), body);
        EXPECT_EQ(Info("food")->size, std::ssize(body));
    }
}

// Its bytes would land at the wrong place, or leave half the file as the whole.
TEST_F(Downloads, APartThatDoesNotGoOnWhereTheFileEndsIsRefused) {
    // For a body of n bytes, the first range starts at 0 instead of 19, the second ends before it
    // starts, and the third ends at n although the last offset is n - 1. Only the fourth fits, and
    // a refused part must leave the 20 bytes as they were.
    for (const char* range : {"bytes 0-{}/{}", "bytes 19-10/{1}", "bytes 19-{1}/{1}", "bytes 19-{}/{}"}) {
        partRange = range;
        FileHelper::WriteBytesToFile(file, body.substr(0, 20));
        const bool isSound = partRange == "bytes 19-{}/{}";
        EXPECT_EQ(Download("/part")->Status(), isSound ? RequestStatus::Success : RequestStatus::Failed) << range;
        EXPECT_EQ(FileHelper::ReadBytes(file), isSound ? body : body.substr(0, 20)) << range;
    }
}

TEST_F(Downloads, AFailureLeavesNoUselessFile) {
    // No route matches /missing, which gives a 404, and /long sends one byte too many. Unlike a
    // file that is too short, neither leaves anything that could be resumed.
    for (const char* path : {"/missing", "/long"}) {
        EXPECT_EQ(Download(path)->Status(), RequestStatus::Failed) << path;
        EXPECT_FALSE(FileHelper::Exists(file)) << path;
    }
}

TEST_F(Downloads, APreloadTriesThreeTimes) {
    FileHelper::DeleteFile(Utils::GetInitialFileFullName("food"));
    const RoutineHandle preload =
        manager->Start(AssetBundleDownloadHelper::PreloadAssetBundleCoroutine(Info("food"), url + "/flaky"));
    TickUntil([&] { return preload.IsDone(); });
    // Two refusals and one success make three calls; a fourth would mean that the preload went on
    // after succeeding.
    EXPECT_EQ(flakyCalls, 3);
    EXPECT_TRUE(AssetBundleHelper::GetCachedAssetBundle(*Info("food")));
}

// Two preloads of one source share its download, and the later one takes over what it tells.
TEST_F(Downloads, ALaterPreloadOfTheSameSourceTakesOverItsProgress) {
    FileHelper::DeleteFile(Utils::GetInitialFileFullName("food"));
    std::vector<float> first, second;
    const auto preload = [&](std::vector<float>& heard) {
        return manager->Start(AssetBundleDownloadHelper::PreloadAssetBundleCoroutine(
            Info("food"), url + "/food", {}, {kNoOwner, [&heard](AssetBundleInfo*, float p) { heard.push_back(p); }},
            {}));
    };
    // Taken before the first preload, so its request hangs in the handler and cannot finish before
    // the second one joins.
    std::unique_lock stalled(mutex);
    const RoutineHandle earlier = preload(first);
    Tick(3);
    const RoutineHandle later = preload(second);
    // Read with no tick since the later preload started, so the takeover must already hold at the
    // next tick for the count to stay the same.
    const size_t heardBefore = first.size();
    stalled.unlock();
    TickUntil([&] { return earlier.IsDone() && later.IsDone(); });
    EXPECT_GT(heardBefore, 0u);
    EXPECT_EQ(first.size(), heardBefore);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), 1);
}

TEST_F(Downloads, TheRequestInMemorySucceedsOnlyWithABundle) {
    Settings().ResLoadFrom = From::LocalAppAssets;
    EXPECT_EQ(Download("/missing")->Error(), "Not found:404    " + url + "/missing");
    for (const bool isUsingLRU : {false, true}) {
        manager->ResourcesManifest().isUsingLRU = isUsingLRU;
        // The 20 bytes arrive without a transport error but are no bundle, so the status must
        // still be a failure.
        EXPECT_EQ(Download("/short")->Status(), RequestStatus::Failed);
        EXPECT_EQ(Download("/food")->Status(), RequestStatus::Success);
        ASSERT_TRUE(AssetBundleHelper::GetCachedAssetBundle(*Info("food")));
        // Without this, the second pass would find the bundle open and not build it from its own
        // fetch.
        AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
    }
}

// Without the cache hook, the bundle is taken out of its fetch one step after the fetch is done, from a file as from a
// server; a bundle that is open already ends the fetch at once and stays the one in use.
TEST_F(Downloads, AFetchTakesItsBundleAStepLaterUnlessItIsOpen) {
    Settings().ResLoadFrom = From::LocalAppAssets;
    manager->ResourcesManifest().isUsingLRU = false;
    FileHelper::WriteBytesToFile(file, body);
    // A server's answer is in at the start of the step after the one that sent the request.
    WebRequest::SetLockstep(true);
    // A server source costs one step more than a file, and an open bundle saves one: 2 and 1 from
    // the file, 3 and 2 from the server.
    const struct {
        std::string source;
        bool isOpen;
        int steps;
    } cases[] = {{file, false, 2}, {file, true, 1}, {url + "/food", false, 3}, {url + "/food", true, 2}};
    for (const auto& [source, isOpen, steps] : cases) {
        const Ref<Bundle> open = isOpen ? AssetBundleHelper::CreateFromFile(*Info("food"), file) : nullptr;
        const auto download = BaseDownloader::DownloadAsync({Info("food"), file, source});
        int taken = 0;
        // The limit of 5 turns a fetch that never ends into a wrong count instead of a hang.
        for (; !download->IsDone() && taken < 5; ++taken) Tick();
        EXPECT_EQ(taken, steps) << source << isOpen;
        EXPECT_EQ(download->Status(), RequestStatus::Success) << source << isOpen;
        const Ref<Bundle> inUse = AssetBundleHelper::GetCachedAssetBundle(*Info("food"));
        ASSERT_TRUE(inUse);
        if (isOpen) EXPECT_EQ(inUse, open) << source;
        Tick(2);
        AssetBundleHelper::DisposeAssetBundle(*Info("food"), true);
    }
    WebRequest::SetLockstep(false);
}

TEST_F(Downloads, FourRunAtOnceSourcesAreSharedAndACancelHolds) {
    for (const From from : {From::LocalAppAssets, From::LocalServer}) {
        Settings().ResLoadFrom = from;
        std::unique_lock stalled(mutex);
        std::vector<std::shared_ptr<BaseDownloader>> all;
        int completed = 0;
        // Source 0 comes twice, so six requests make five downloads: 0 to 3 fill the four running
        // places, and 4 has to wait.
        for (const int source : {0, 1, 2, 3, 4, 0}) {
            const RequestInfo request{Info("food"), profile / std::to_string(source),
                                      fmt::format("{}/food{}", url, source)};
            all.push_back(BaseDownloader::DownloadAsync(request, {kNoOwner, [&] { ++completed; }}));
        }
        Tick();
        EXPECT_EQ(all[0], all[5]);
        EXPECT_EQ(all[3]->Status(), RequestStatus::Progressing);
        EXPECT_EQ(all[4]->Status(), RequestStatus::Wait);

        // Cancelled while the answers are still held back, so those that arrive later must not
        // turn a cancelled download into a success. The waiting one is not cancelled and runs
        // afterwards.
        BaseDownloader::ClearAllDownloads();
        stalled.unlock();
        // Six, not five, because the callback of the repeated request is called as well.
        TickUntil([&] { return completed == 6; });
        EXPECT_EQ(all[3]->Error(), "User Cancel.");
        EXPECT_EQ(all[4]->Status(), RequestStatus::Success);

        all[3]->Retry();
        TickUntil([&] { return all[3]->IsDone(); });
        EXPECT_EQ(all[3]->Status(), RequestStatus::Success);
        Tick(2);
    }
}

TEST_F(Downloads, TheQueueTellsItsSizeAndBandwidthAndAPausedDownloadGoesOn) {
    std::unique_lock stalled(mutex);
    // This one hangs on the mutex, while /whole, which does not take it, can finish beside it.
    const auto held = Begin("/food0");
    const auto whole = BaseDownloader::DownloadAsync({Info("food"), profile / "whole", url + "/whole"});
    EXPECT_FALSE(BaseDownloader::Working());
    Tick();
    EXPECT_TRUE(BaseDownloader::Working());
    EXPECT_EQ(BaseDownloader::TotalSize(), 2 * Info("food")->size);

    std::int64_t fastest = 0;
    const auto tickWatching = [&] {
        Tick();
        fastest = std::max(fastest, BaseDownloader::TotalBandwidth());
    };
    while (!whole->IsDone()) tickWatching();
    // After two seconds of ticks, the bytes of the finished transfer lie outside the last second,
    // and the held one has brought none.
    for (int i = 0; i < 2 * Time::kTicksPerSecond; ++i) tickWatching();
    EXPECT_EQ(whole->Progress(), 1);
    EXPECT_GT(fastest, 0);
    // Only one body has come in so far, so no single second can count more than its size.
    EXPECT_LE(fastest, std::ssize(body));
    EXPECT_EQ(BaseDownloader::TotalBandwidth(), 0) << "nothing came in the last second";

    // Both changes of status show at once, without a tick between them.
    held->Pause();
    EXPECT_EQ(held->Status(), RequestStatus::Wait);
    held->UnPause();
    EXPECT_EQ(held->Status(), RequestStatus::Progressing);
    stalled.unlock();
    TickUntil([&] { return held->IsDone(); });
    EXPECT_EQ(held->Status(), RequestStatus::Success);
    Tick(2);
    EXPECT_FALSE(BaseDownloader::Working());
    EXPECT_EQ(BaseDownloader::TotalSize(), 0);
}

}  // namespace
}  // namespace lk
