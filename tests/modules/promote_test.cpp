// The promotion client against the stand-in, and against a service that misbehaves.
#include <filesystem>
#include <future>
#include <mutex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/os/system_info.h"
#include "engine/storage/prefs.h"
#include "engine/video/video_decoder.h"
#include "foundation/files/file_helper.h"
#include "foundation/helpers/vessa_helper.h"
#include "foundation/settings/setting_asset.h"
#include "modules/module_test.h"
#include "modules/promote/client/cache_files.h"
#include "modules/promote/client/promote_constants.h"
#include "modules/promote/client/video_cache.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/promote_ui_manager.h"
#include "modules/promote/widgets/icon_script.h"
#include "modules/promote/widgets/more_game_buttons.h"
#include "modules/promote/widgets/promote_ui_script.h"
#include "platform/sound/kd_sound_2d.h"
#include "stand_in/stand_in.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"

namespace lk::QVPromote {
namespace {

using namespace QVNativeAction;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using namespace std::string_literals;

constexpr const char* kEntryPath = "/promote_app/more/icon_info/v1";
constexpr const char* kAdPath = "/promote_app/cross/ad_info/v1";
// One round of the client's repeated work, with a little to spare. Within one such step the client
// asks again for a list it could not read, and sends up to five waiting reports.
constexpr float kCycle = 10.2f;

// The pixels do not matter, but the size does: the image cache refuses some widths, so each caller
// picks its numbers on purpose.
std::string Png(int width, int height) { return Pixels::Filled(width, height, {}).EncodePng(); }

// Runs the real client against an HTTP server on this machine. A test first sets its own answers,
// then calls Connect, then moves time on with Step and looks at what the server was asked for,
// what the host was told and what lies on disk.
class Promote : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // With lockstep on, tests can count on an answer after a short Step, with no real waiting.
        // A test that holds an answer back has to switch it off before the held request goes out.
        WebRequest::SetLockstep(true);
        Background::lockstep = true;
        // The channel, package name, version and device id set here come back word for word in the
        // request bodies that the first test expects, so the two must change together.
        SetChannel("GOOGLE_PLAY");
        host.answers[_ACTION_RETSTR_GET_ANDROID_PACKAGENAME] = "our.game";
        SystemInfo::Get().appVersion = "1.0";
        host.answers[ACTION_RETSTR_GET_IDFA_ORIGINAL] = "device";

        // Runs on the server's own threads, hence the lock. It counts a request before its handler
        // starts, so a visit shows even while the handler is stuck; Unhandled lets the normal
        // routing go on.
        server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
            const std::scoped_lock lock(mutex);
            ++visits[request.path];
            return httplib::Server::HandlerResponse::Unhandled;
        });
        standIn.onRequest = [this](const httplib::Request& request) {
            const std::scoped_lock lock(mutex);
            bodies[request.path].push_back(request.body);
        };
    }

    // Before Connect; it goes before the stand-in's own answer. "URL/" in the body becomes the server's address.
    void Answer(const std::string& path, std::string body) {
        // The server has no address until Connect starts it, and answers are set before that. The
        // handler therefore takes host and port from the request itself, and keeps its own copy of
        // the body because it runs long after Answer has returned.
        const auto handler = [body](const httplib::Request& request, httplib::Response& response) {
            response.body = Strings::Replace(body, "URL/", "http://" + request.get_header_value("Host") + "/");
        };
        // Lists are asked for by POST and pictures by GET, so one answer serves both. The path is
        // a regular expression to the server, which lets one call cover many addresses, as
        // "/(a|b)/.*" does below.
        server.Post(path, handler).Get(path, handler);
    }
    // The name is used twice, as the app's name and as the description. The body still holds
    // "URL/" where the caller wrote it, and Answer fills that in when the request comes.
    void OfferVideo(const std::string& video, const std::string& link = "https://store/game",
                    const std::string& name = "Game") {
        Answer(
            kAdPath,
            json{{"act", 1},
                 {"data",
                  {{"appLink", link},
                   {"appName", name},
                   {"appId", "other"},
                   {"materialType", "vid"},
                   {"linkType", ""},
                   {"appLaunchUrl", ""},
                   {"videoJumpDelay", 0},
                   {"isVideoSkip", false},
                   {"materials", {{"vid", video}, {"name", "film"}, {"pic", "file:///etc/passwd"}, {"desc", name}}}}}}
                .dump());
    }
    PromoteManager& Connect() {
        standIn.Serve(server);
        url = Settings().PromoteUrl = server.Start();
        PromoteManager::Instance()->Startup();
        Step(0.2f);
        return *PromoteManager::Instance();
    }

    // The files of the profile, less those of the save, from its persistent folder.
    std::vector<std::string> Files() const {
        // The walk covers the whole profile, while the names are relative to its "files" folder. A
        // file written elsewhere in the profile thus appears with a leading ".." and spoils the
        // comparison instead of going unseen.
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(profile.Path())) {
            const std::string name = entry.path().filename();
            if (entry.is_regular_file() && !name.starts_with("save.") && name != "lock")
                files.push_back(entry.path().lexically_relative(profile / "files"));
        }
        return files;
    }
    // A path that was never asked for gives 0. Handlers may call this too, since the counting
    // handler has let go of the lock by the time they run.
    int Visits(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return visits[path];
    }
    // Returns a copy made under the lock, so a test can go through it while the server's threads
    // add more.
    std::vector<std::string> Bodies(const std::string& path) {
        const std::scoped_lock lock(mutex);
        return bodies[path];
    }

    // Empty until Connect sets it, and without a slash at its end. Answers written before that use
    // the "URL/" mark instead.
    std::string url;
    std::mutex mutex;
    std::map<std::string, int> visits;
    std::map<std::string, std::vector<std::string>> bodies;
    StandIn standIn;
    LoopbackServer server;
};

TEST_F(Promote, SendsItsRequestsToTheByteAndStopsAskingOnceItHasEnough) {
    PromoteManager& client = Connect();
    client.reports.ReportAd({.promoteAppId = "other", .actionType = "show"});
    // Three cycles leave room for requests too many. The list must have been asked for just once
    // and the ad twice, with no third.
    Step(3 * kCycle);

    EXPECT_THAT(Bodies(kEntryPath), ElementsAre(R"({"channel":"GOOGLE_PLAY","appId":"our.game","language":"EN"})"));
    // The launch time is in milliseconds since the Unix epoch. 1772884800 seconds is the noon that
    // localTime gives in the report below, and 1772884799 is the second before it, so a start just
    // short of noon passes too.
    EXPECT_THAT(
        Bodies(kAdPath),
        ElementsAre(
            testing::_,
            testing::MatchesRegex(
                R"(\{"appId":"our.game","channel":"GOOGLE_PLAY","deviceType":"IOS","landOrPort":"PORT","language":"EN",)"
                R"("udid":"device","launchTime":"177288(4799|4800)[0-9]{3}(\.[0-9]{1,2})?","installList":\[\]\})")));
    // The stand-in takes only what is rightly signed.
    EXPECT_THAT(
        Bodies("/v2/promo"),
        ElementsAre(
            R"({"udid":"device","appId":"our.game","promoteAppId":"other","deviceType":"IOS","channel":"GOOGLE_PLAY",)"
            R"("version":"1.0","actionType":"show","adSource":"","adShowType":"","entranceSource":"","pictureId":"",)"
            R"("videoName":"","videoId":"","pictureName":"","adLocation":"","localTime":"2026-03-07 12:00:00","localTimeZone":"+00:00"})"));
    EXPECT_EQ(TimeZoneText(5 * 3600 + 1800), "+05:00");
    EXPECT_EQ(TimeZoneText(-5 * 3600), "-+05:00");
}

TEST_F(Promote, TheLaunchTimeStaysWhileTheGameTicksAndWhileItIsHeld) {
    const auto launched = [] { return std::stod(PromoteManager::launchTime()); };
    Step(1);
    const double before = launched();
    Step(2);
    EXPECT_NEAR(launched(), before, 1);
    // Sixty seconds pass here with no tick, where the line before had two seconds of ticking. A
    // launch time worked out from a clock that stands still while the game is held would move by
    // far more than the one millisecond allowed.
    clock.Skip(60);
    EXPECT_NEAR(launched(), before, 1);
}

TEST_F(Promote, TheStoreLinkNamesThisGameAndTheSessionFlagIsTheRunsNumber) {
    EXPECT_EQ(C::DEFAULT_URL_ANDROID(), "market://details?id=our.game");
    PromoteManager& manager = Connect();
    EXPECT_EQ(manager.sessionFlag(), "1");
    // Asking for the flag a second time must not advance it, or one run would count as several
    // sessions.
    EXPECT_EQ(manager.sessionFlag(), std::to_string(manager.sessionId())) << "asked again in the same run";
}

TEST_F(Promote, ReportsWaitOfflineSurviveTheirSeparatorAndGoFiveACycle) {
    PromoteManager& client = Connect();
    ReportQueue earlier;
    // The names hold two to eight plus signs: fewer than, as many as and more than the three that
    // separate saved reports. A plain split of the saved text at "+++" would cut most of these
    // reports apart.
    for (size_t pluses = 0; pluses < 7; ++pluses) earlier.ReportAd({.videoName = std::string(pluses + 2, '+')});
    earlier.SaveReportLog();
    // The reports went into the saved text through another queue, as if from an earlier run. The
    // client's queue takes them up from there.
    client.reports.InitReportLog();

    Network::SetReachability(Reachability::NotReachable);
    Step(kCycle);
    Network::SetReachability(Reachability::ReachableViaLocalAreaNetwork);
    Step(kCycle + 0.5f);
    // This also shows that nothing went out during the offline cycle: five sent then and two sent
    // now would make seven already.
    EXPECT_EQ(Bodies("/v2/promo").size(), 5u);
    Step(kCycle);
    ASSERT_EQ(Bodies("/v2/promo").size(), 7u);
    for (size_t pluses = 2; const std::string& report : Bodies("/v2/promo"))
        EXPECT_EQ(json::parse(report)["videoName"], std::string(pluses++, '+'));
    // The default "?" tells a missing entry from an empty one. The saved text must be there and be
    // empty, so that reports already sent are not sent again by the next run.
    EXPECT_EQ(Prefs::GetString("MORE_GAME_REPORT_EVENT", "?"), "");
}

TEST_F(Promote, AFullReportQueueDropsItsOldest) {
    ReportQueue queue;
    // Numbers 0 to 2000 make 2001 reports, one more than the queue holds. Number 0 has to go,
    // which leaves 1 in front.
    for (int i = 0; i <= 2000; ++i) queue.ReportAd({.videoId = std::to_string(i)});
    queue.SaveReportLog();
    const auto saved = Strings::SplitNonEmpty(Prefs::GetString("MORE_GAME_REPORT_EVENT"), "+++");
    ASSERT_EQ(saved.size(), 2000u);
    EXPECT_EQ(json::parse(saved[0])["videoId"], "1");
}

TEST_F(Promote, GarbageIsAskedForAgainUntilAnAnswerWithoutDataEndsIt) {
    // Eleven bodies: nothing, no JSON, the wrong kind of root, an act that is text or too big for
    // an integer, nesting deep enough to exhaust a recursive reader, a megabyte of blanks, and
    // fields of the wrong type. Only the last, well formed but without data, ends the asking.
    const std::vector<std::string> answers{"",
                                           "<html>",
                                           "[]",
                                           R"({"act":"one"})",
                                           R"({"act":1e300})",
                                           std::string(200000, '['),
                                           std::string(100000, '[') + std::string(100000, ']'),
                                           std::string(1 << 20, ' ') + "{}",
                                           R"({"act":1,"data":{"appInfo":[{"appName":7}]}})",
                                           R"({"act":1,"data":{"appInfo":7}})",
                                           R"({"act":1})"};
    for (const char* path : {kEntryPath, kAdPath}) {
        server.Post(path, [=, this](const httplib::Request&, httplib::Response& response) {
            // The present request has been counted already, so the first one gets answers[0]. Were
            // there a twelfth, it would start again from the front.
            response.body = answers[(Visits(path) - 1) % answers.size()];
        });
    }
    PromoteManager& client = Connect();
    // Twelve cycles are more than eleven answers need, so a client that went on asking after the
    // last one would show a higher count.
    Step(kCycle * 12);
    EXPECT_EQ(Visits(kEntryPath), std::ssize(answers));
    EXPECT_FALSE(client.isMoreGameEnabled());
    EXPECT_FALSE(PromoteUIManager::ShowInterstitial());
}

TEST_F(Promote, AnAnswerMayComeByRedirectFromAnotherHostAndHoldLongTexts) {
    const std::string link = "https://store/" + std::string(3000, 'n');
    LoopbackServer elsewhere;
    elsewhere.Post(kEntryPath, [link](const httplib::Request&, httplib::Response& response) {
        // The third brace around the app makes appInfo an array holding one object. With two, it
        // would be that object itself.
        response.body = json{{"act", 1}, {"data", {{"appInfo", {{{"appLaunchUrl", link}}}}}}}.dump();
    });
    const std::string away = elsewhere.Start() + kEntryPath;
    server.Post(kEntryPath, [away](const httplib::Request&, httplib::Response& response) {
        // Status 307 has the client repeat the same method and body at the new address. That
        // matters because the other server answers this path to POST alone.
        response.status = 307;
        response.set_header("Location", away);
    });
    PromoteManager& client = Connect();
    ASSERT_TRUE(client.isMoreGameEnabled());
    EXPECT_EQ(client.GetRandomIcon(true).link, link);
}

TEST_F(Promote, AFailedAnswerIsLoggedWholeAndAnUnreadableOneWithWhereItFailed) {
    // The padding stands before the marker, so a log that cut long answers short would lose the
    // marker and fail the counts below.
    const std::string pad(5000, 'p');
    server.Post(kEntryPath, [pad](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.body = pad + "entry's end";
    });
    Answer(kAdPath, json{{"act", 1}, {"data", {{"appName", pad + "ad's end"}}}}.dump());
    // Made before Connect, because both failures happen in there.
    const LogLines log;
    Connect();
    EXPECT_EQ(log.Count("  <- MOREGAME: "), 1);
    EXPECT_EQ(log.Count(pad + "entry's end"), 1);
    // The reader's complaint, where the program was, and the answer.
    EXPECT_EQ(log.Count(kAdPath + "\n-> "s), 1);
    EXPECT_EQ(log.Count("\nat "), 1);
    // The quote and the two braces are the last bytes of the dumped answer, so finding them proves
    // that it was logged to its end.
    EXPECT_EQ(log.Count(pad + "ad's end\"}}"), 1);
}

TEST_F(Promote, AStalledServiceHoldsUpNoTick) {
    std::mutex stall;
    std::unique_lock stalled(stall);
    // The handler waits on the server's thread for a mutex that the test's thread holds. Should a
    // tick wait for the answer, the test would hang, since nobody else can unlock it.
    server.Post(kEntryPath, [&](const httplib::Request&, httplib::Response&) { std::scoped_lock wait(stall); });
    WebRequest::SetLockstep(false);
    Connect();
    while (Visits(kEntryPath) == 0) Tick();
    Step(2);
    // The ad is asked for only after the list request has ended. Once the handler is let go, the
    // loop below sees that second request arrive.
    EXPECT_EQ(Visits(kAdPath), 0);
    stalled.unlock();
    while (Visits(kAdPath) == 0) Tick();
}

TEST_F(Promote, HostileNamesAndPicturesStayInsideTheCacheOrOutOfIt) {
    Answer(kEntryPath, "{}");
    Answer(kAdPath, "{}");
    Answer("/bad/huge.png", Png(4000, 70));
    Answer("/bad/narrow.png", Png(64, 70));
    Answer("/bad/broken.png", Png(200, 200).substr(0, 60));
    server.Get("/bad/away.png", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("file:///etc/passwd");
    });
    // A width of 65 is accepted where 64, at the same height, is refused above. These pictures are
    // therefore good, and only their addresses are put to the test.
    Answer("/(a|b)/.*", Png(65, 70));
    ImageCache& images = Connect().images;

    std::vector<std::string> expected{"more_game/icon.png"};
    images.GetTexture(url + "/a/icon.png");
    // The last part of an address normally names the file. Here it is already taken by another
    // address, a dot name, empty, the name of the folder that holds the videos, an encoded way
    // upwards, or longer than file systems commonly allow. The digest of the whole address then
    // serves as the name.
    for (const std::string& end : {"/b/icon.png"s, "/a/?/.."s, "/a/?/."s, "/a/"s, "/a/video"s, "/a/..%2Fsave.db"s,
                                   "/a/" + std::string(300, 'n')}) {
        images.GetTexture(url + end);
        expected.push_back("more_game/" + CacheFiles::Digest(url + end));
    }
    // None of these may leave a file or an index entry. The first four fail by their content; the
    // last two hold "|" and a line break, which part the fields and the entries of the saved
    // index.
    for (const char* end :
         {"/bad/huge.png", "/bad/narrow.png", "/bad/broken.png", "/bad/away.png", "/a/x|y", "/a/x\ny"})
        images.GetTexture(url + end);
    images.GetTexture("file:///etc/passwd");
    Step(0.5f);
    EXPECT_THAT(Files(), testing::UnorderedElementsAreArray(expected));
    EXPECT_EQ(images.Index().size(), expected.size());

    images.GetTexture(url + "/bad/broken.png");
    Step(0.5f);
    // A picture that could not be read is not remembered as cached, so asking again fetches it
    // again.
    EXPECT_EQ(Visits("/bad/broken.png"), 2);
    EXPECT_THAT(VideoCache::GetVideoShortLocalPath(url + "/film.mp4"),
                testing::MatchesRegex("more_game/video/-?[0-9]+\\.mp4"));
    // An ending with backslashes and dots cannot be kept as a file's extension, so the name
    // becomes 32 hexadecimal digits. An ordinary ending stays behind a number, even with a query
    // after it.
    EXPECT_THAT(VideoCache::GetVideoShortLocalPath(url + "/film.\\..\\x?y"),
                testing::MatchesRegex("more_game/video/[0-9a-f]{32}"));
    EXPECT_THAT(VideoCache::GetVideoShortLocalPath(url + "/film.mp4?size=big&v=2"),
                testing::MatchesRegex("more_game/video/-?[0-9]+\\.mp4\\?size=big&v=2"));
}

TEST_F(Promote, APictureIsGoodForADayAndTheIndexKeepsOnlyFilesOfTheCache) {
    Answer("/big.png", Png(2048, 1200));
    ImageCache& images = Connect().images;
    const std::string picture = url + "/big.png";
    EXPECT_FALSE(images.GetTexture(picture));
    Step(0.5f);

    const std::string folder = CacheFiles::Folder(), good = picture + "|" + folder + "big.png\n";
    // Of five entries only the last may stay. The others climb out of the folder, lie outside it,
    // name a file that is gone, or have three fields instead of two. InitDict must also write the
    // shortened index back.
    Prefs::SetString("more_game_texs", fmt::format("a|{0}../../save.db\nb|{1}\nc|{0}gone.png\nd|e|{0}big.png\n{2}",
                                                   folder, profile / "save.db", good));
    images.InitDict();
    EXPECT_EQ(Prefs::GetString("more_game_texs"), good);

    clock.ShiftDate(23 * 3600);
    const Asset<Texture> yesterdays = images.GetTexture(picture);
    EXPECT_EQ(yesterdays->Width(), 2048) << "kept at its own size";
    EXPECT_EQ(yesterdays->ReadPixels().At(9, 9).a, 1);
    EXPECT_EQ(images.GetTexture(picture), yesterdays);
    // 23 and 2 hours make 25, past the day. The call returns nothing but starts a new download,
    // and the next call must give the new texture, not the one held in memory.
    clock.ShiftDate(2 * 3600);
    EXPECT_FALSE(images.GetTexture(picture));
    Step(0.5f);
    EXPECT_THAT(images.GetTexture(picture), testing::AllOf(testing::NotNull(), testing::Ne(yesterdays)));
}

TEST_F(Promote, TheNativeLoadersFilesAreFoundByDigestAndMayBeDamaged) {
    const auto find = [&](const std::string& bytes) {
        // The file is named by the digest of the text "abc", with ".1" behind it, which is where
        // the lookup for "abc" must arrive.
        CacheFiles::Write(profile / "cache/cache/picasso-cache/900150983cd24fb0d6963f7d28e17f72.1",
                          [=] { return bytes; });
        return NativeCachedFile::GetPicassoTexture("abc");
    };
    EXPECT_FALSE(NativeCachedFile::GetPicassoTexture("abc"));
    EXPECT_FALSE(find("no picture"));
    const std::string png = Png(200, 100);
    EXPECT_EQ(find(png)->ReadPixels().At(199, 99).a, 1);
    // A PNG's closing chunk takes 12 bytes, so a cut of 40 reaches into the pixel data. The
    // picture still comes back, with the pixels that could not be read left transparent, the very
    // last one among them.
    EXPECT_EQ(find(png.substr(0, png.size() - 40))->ReadPixels().At(199, 99).a, 0);
}

TEST_F(Promote, APlacementIsOursOneTimeInFourAndOtherwiseTheNetworks) {
    InterstitialQueue& queue = PromoteManager::Instance()->interstitials;
    const auto countOurs = [&] {
        int ours = 0;
        for (int placement = 0; placement < 100; ++placement) {
            // Empties the host's record, so that the count below sees this placement's call alone.
            // Each placement must give either our panel or one call to the networks, never both or
            // neither.
            host.Take();
            PromoteUIManager::ShowAds(KDAdUtils::ChartboostLevel::LEVEL_RESUME);
            const Ref<Node> panel = Node::FindActive("InterstitialPanelPic");
            EXPECT_EQ(std::ranges::count(host.Take(), "2000 2"), panel ? 0 : 1);
            if (!panel) continue;
            ++ours;
            panel->DestroyNow();
        }
        return ours;
    };
    EXPECT_EQ(countOurs(), 0);
    // One for each placement, so the queue cannot run dry however the draws fall.
    for (int i = 0; i < 100; ++i) queue.Add({.materialType = "pic"});
    // A one in four chance over 100 draws has a standard deviation of about 4.3. The margin of 15
    // is some three and a half of these, which makes a failure by bad luck rare.
    EXPECT_NEAR(countOurs(), 25, 15);
}

TEST_F(Promote, AVideoWhoseSoundWouldSwellIsRefused) {
    const auto decode = [](const char* file) { return VideoDecoder::DecodeSound(file).size(); };
    // Shows that decoding works at all here, so that the error below can be put down to the second
    // file.
    EXPECT_GT(decode(LK_STAND_IN_FILES "/rabbit.webm"), 0u);
    EXPECT_THROW(decode("test_data/slow_sound.ogg"), VideoDecoder::VideoError);
}

TEST_F(Promote, AVideoThatCannotBeCachedIsPassedOverAndInTheEndDropped) {
    // With act 0 the service offers no ad of its own, which leaves the queue to what the test
    // adds.
    Answer(kAdPath, R"({"act":0})");
    Answer("/stub.mp4", "0123456789");
    InterstitialQueue& queue = Connect().interstitials;
    queue.Add({.materialsVid = {url + "/stub.mp4"}, .materialType = "vid"});
    queue.Add({.appId = "picture", .materialType = "pic"});
    // The video stands first but is not cached, so the picture behind it is taken.
    EXPECT_EQ(queue.GetInterstitialDisplayModel().value().packageName, "picture");
    queue.ClearCurrent();
    // No Step lies between adding the video and the first of these tests, so all requests up to
    // then fall in one tick. From then on each test of readiness has a tick of its own.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(queue.isInterstitialReady());
        Step(0.1f);
    }
    // Five attempts, of which the three in the first tick share one download.
    EXPECT_EQ(Visits("/stub.mp4"), 3);
    EXPECT_FALSE(queue.currentInterstitial());
}

TEST_F(Promote, AVideoThatComesInPartIsNotCachedAsTheWhole) {
    Answer(kAdPath, R"({"act":0})");
    const std::string film(20000, 'v');
    // The ranges that the server names, and whether its answer is the whole video.
    const std::vector<std::pair<std::string, bool>> answers{
        {"bytes 5000-1000/20000", false}, {"bytes 10000-19999/20000", false}, {"bytes 0-19999/20000", true}};
    for (size_t i = 0; i < answers.size(); ++i) {
        server.Get(fmt::format("/part{}.mp4", i), [&, i](const httplib::Request& request, httplib::Response& response) {
            // The library would otherwise cut the body to the range asked for and write its own
            // Content-Range. Without a range in the request, the header and body set below go out
            // as they are.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 206;
            response.set_header("Content-Range", answers[i].first);
            // The film has 20000 bytes, so this is its second half. It fits the second range,
            // while the first range ends before it begins. The third answer holds everything, and
            // counts as whole in spite of its status 206.
            response.body = answers[i].second ? film : film.substr(10000);
        });
    }
    InterstitialQueue& queue = Connect().interstitials;
    for (size_t i = 0; i < answers.size(); ++i)
        queue.Add({.materialsVid = {fmt::format("{}/part{}.mp4", url, i)}, .materialType = "vid"});
    Step(0.5f);
    for (size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(VideoCache::IsCached(fmt::format("{}/part{}.mp4", url, i)), answers[i].second) << answers[i].first;
}

// A slow server must not have one video fetched again at every readiness test while the first download runs.
TEST_F(Promote, AVideoIsFetchedOnceAtATime) {
    Answer(kAdPath, R"({"act":0})");
    std::promise<void> release;
    // The server stores its handlers in a copyable function object, and a plain future cannot be
    // copied, so the lambda holds a shared one.
    std::shared_future<void> released = release.get_future().share();
    server.Get("/slow.mp4", [released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.body = std::string(20000, 'v');
    });
    InterstitialQueue& queue = Connect().interstitials;
    // Switched off only after Connect, whose own requests still gain from lockstep. The slow
    // download must not hold up the ticks below.
    WebRequest::SetLockstep(false);
    queue.Add({.materialsVid = {url + "/slow.mp4"}, .materialType = "vid"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(queue.isInterstitialReady());
        Step(0.1f);
    }
    // Step moves only the game's time. This real pause gives a second request, wrongly sent, the
    // time to reach the server and be counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(Visits("/slow.mp4"), 1);
    release.set_value();
    // Waits at most 500 times 10 milliseconds, about five seconds. The steps in between let the
    // client take in the finished download.
    for (int i = 0; i < 500 && !VideoCache::IsCached(url + "/slow.mp4"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Step(0.1f);
    }
    EXPECT_TRUE(queue.isInterstitialReady());
    EXPECT_EQ(Visits("/slow.mp4"), 1);
}

TEST_F(Promote, ABrokenVideoEndsOnItsCardWhoseTextAndLinkAreHarmless) {
    const std::string tail(90, '!');
    OfferVideo("URL/film.mp4", "file:///bin/sh", "<size=9999>\U0002A6A5\U0001F600 \u5954\u8DD1" + tail);
    Answer("/film.mp4", std::string(999, 'x'));
    Connect();
    int failures = 0;
    QVNative::Instance().OnInterstitialFail.Add(kNoOwner, [&] { ++failures; });
    ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
    // A second call while the first ad is still on the screen must be turned down.
    EXPECT_FALSE(PromoteUIManager::ShowInterstitial());
    Step(0.5f);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(AudioListener::volume, 1);
    // The size tag appears as plain text instead of taking effect. The two characters beyond
    // U+FFFF each become a box, while the two Chinese ones and the long tail stay whole.
    EXPECT_EQ(Node::FindActive("finalPanel/card/gameName")->Get<Label>()->PlainText(),
              "<size=9999>□□ \u5954\u8DD1" + tail);
    TapOn("playBtn");
    // The offer's link is a file address, so the tap must not pass it on to the host.
    EXPECT_TRUE(host.Take().empty());
}

TEST_F(Promote, AVideoThatTellsNoLengthGivesWayAfterAFewSeconds) {
    // A live stream's header: the stand-in's video, with the id of its duration changed to one that means nothing.
    std::string film = FileHelper::ReadBytes(LK_STAND_IN_FILES "/rabbit.webm").value();
    // Two bytes take the place of two, so the sizes and offsets in the rest of the file still
    // hold. The third byte only narrows the search and stays as it was.
    film.replace(film.find("\x44\x89\x88"), 2, "\x44\x8F");
    // Set directly, since Answer would rewrite any "URL/" it met in the film's bytes.
    server.Get("/live.webm", [film](const httplib::Request&, httplib::Response& response) { response.body = film; });
    OfferVideo("URL/live.webm");
    Connect();
    ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
    // The video is still there after three seconds and has given way after five, so the limit lies
    // between the two.
    Step(3);
    EXPECT_TRUE(Node::FindActive("videoPanel"));
    Step(2);
    EXPECT_TRUE(Node::FindActive("finalPanel"));
}

TEST_F(Promote, AVideoStartsWithItsSoundOnWhichItsButtonTurnsOff) {
    const std::string film = FileHelper::ReadBytes(LK_STAND_IN_FILES "/rabbit.webm").value();
    server.Get("/rabbit.webm", [film](const httplib::Request&, httplib::Response& response) { response.body = film; });
    OfferVideo("URL/rabbit.webm");
    // The game's own sound is muted, yet the video must start with sound: the mark is missing
    // until the button is tapped.
    KDSound2D::SetMute(true);
    Connect();
    ASSERT_TRUE(PromoteUIManager::ShowInterstitial());
    Step(0.1f);
    EXPECT_FALSE(Node::FindActive("soundBtnMark"));
    TapOn("soundBtn");
    EXPECT_TRUE(Node::FindActive("soundBtnMark"));
}

TEST_F(Promote, ThePagesButtonOpensItOnceThereArePicturesAndTheCarouselGoesRound) {
    const auto moreGames = VessaHelper::InstantiateBlueprint(PromoteUIScript::kBlueprint)->Get<PromoteUIScript>();
    Step(4);
    Connect();
    // Asking for the rows fetches their pictures; the page shows those that are cached when it opens.
    moreGames->IsDataValid();
    Step(1);
    moreGames->OpenP1(false);
    TapOn("MoreGameButton/en");
    Step(1.2f);
    const auto carousel = Node::FindActive("bannerView")->Get<MoreGame::UI::PageView>();
    EXPECT_EQ(Node::FindActive("tableRoot")->ChildCount(), 4);
    // The carousel moves on by one banner in three seconds, and after the fourth it returns to the
    // first.
    for (const int banner : {1, 2, 3, 0}) {
        Step(3);
        EXPECT_EQ(carousel->currentPage(), banner);
    }
    TapOn("installButton");
    EXPECT_THAT(host.Take(), ElementsAre("1 " + url + "/files/panda_en.jpg"));

    moreGames->CloseAll();
    Step(1.5f);
    EXPECT_FALSE(Node::FindActive("bannerView"));
}

TEST_F(Promote, ThePageOpensWithTheRowsOfItsLastTest) {
    const auto moreGames = VessaHelper::InstantiateBlueprint(PromoteUIScript::kBlueprint)->Get<PromoteUIScript>();
    Connect();
    // The first game's pictures come with the list; asking for the rows fetches the others.
    ASSERT_TRUE(moreGames->IsDataValid());
    Step(1);
    moreGames->OnClickMoreGame();
    Step(1.2f);
    // The other pictures have arrived by now, but OnClickMoreGame takes the rows that IsDataValid
    // last found, and that was one. Only the second IsDataValid below brings all four.
    EXPECT_EQ(Node::FindActive("tableRoot")->ChildCount(), 1);
    moreGames->CloseAll();
    Step(1.5f);
    moreGames->IsDataValid();
    moreGames->OnClickMoreGame();
    Step(1.2f);
    EXPECT_EQ(Node::FindActive("tableRoot")->ChildCount(), 4);
}

TEST_F(Promote, ABannerAndARowShowTheirGameAndOpenOnlyItsLatestPage) {
    const Asset<Texture> picture = Texture::FromPixels(Pixels::Filled(4, 4, {}), "picture");
    // 20 characters and then a word of 90 letters that offers no place to break. The row must keep
    // all 110.
    const std::string story = "Lunch in the woods, " + std::string(90, 'a');
    DisplayModel model{
        .desc = story, .icon = picture, .banner = picture, .appName = "Panda Picnic", .buttonText = "Install"};
    const Ref<Node> banner = VessaHelper::InstantiateBlueprint("BannerItem", page);
    const Ref<Node> row = VessaHelper::InstantiateBlueprint("TableItem", page);
    banner->SetSize({425, 153});
    banner->SetAnchoredPosition({0, -300});
    // Down from the page's top edge, so that the row's button lies on the screen.
    row->SetAnchoredPosition(row->AnchoredPosition() - Vec2(0, 300));
    // Rows and banners are set up again with new games. Setting up twice must replace the first
    // link; if it only added one, a single tap would open both pages.
    for (const std::string url : {"https://store/old", "https://store/panda"}) {
        model.launchUrl = url;
        banner->Get<BannerItemScript>()->Setup(model, 0);
        row->Get<TableItemScript>()->Setup(model, 0);
    }
    Step(0.1f);
    const auto text = [](Ref<Node> parent, std::string_view path) {
        return parent->FindDeep(path)->Get<Label>()->PlainText();
    };
    EXPECT_EQ(banner->Get<Image>()->texture, picture);
    EXPECT_EQ(row->FindDeep("picture")->Get<Image>()->texture, picture);
    EXPECT_EQ(text(row, "appName"), "Panda Picnic");
    EXPECT_EQ(text(row, "desc"), story);
    EXPECT_EQ(text(row, "label"), "Install");

    host.Take();
    // Half of the banner's width of 425 is 212.5, so a tap 200 to the right of its middle still
    // hits it, close to the edge.
    Tap(Vec2(page->ToLocal(banner->Position())) + Vec2(200, 0));
    Step(0.3f);
    EXPECT_THAT(host.Take(), ElementsAre("1 https://store/panda"));
    TapOn("installButton");
    EXPECT_THAT(host.Take(), ElementsAre("1 https://store/panda"));
}

TEST_F(Promote, TheBigButtonStepsAsideWhileAnotherAdIsShown) {
    PromoteUIManager::InitCallback();
    const Ref<Node> button = VessaHelper::InstantiateBlueprint("Promotion/more_games_entry", page);
    Tick(2);
    button->FindDeep("icon")->Get<EmbededMoreGameScript>()->SetCornerMark("missing", 15);
    // The two ads overlap. When the banner stops, the interstitial is still running, so the button
    // may come back only after the second stop.
    const std::pair<int, bool> steps[] = {{_ACTION_VOID_CALLBACK_BANNER_START, false},
                                          {_ACTION_VOID_CALLBACK_INTERSTITIAL_START, false},
                                          {_ACTION_VOID_CALLBACK_BANNER_STOP, false},
                                          {_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP, true}};
    for (const auto& [reply, shown] : steps) {
        Reply(reply);
        EXPECT_EQ(button->IsActive(), shown) << reply;
    }
}

TEST_F(Promote, AnIconThatOutlivesTheClientStaysAndStillOpensTheDialog) {
    VessaHelper::InstantiateBlueprint("Promotion/more_games_entry", page);
    Tick(2);
    Settings().IsParentControlEnable = false;
    PromoteManager::Instance()->DestroySelf();
    // Longer than one cycle, so that anything the icon does at intervals happens at least once
    // with the client gone.
    Step(11);
    host.Take();
    TapOn("en/icon");
    EXPECT_THAT(host.Take(), Contains(fmt::format("{} ,", QVNativeAction::_ACTION_VOID_MOREGAME_SHOW_DIALOG)));
}

TEST_F(Promote, AFadingIconTakesEachNamedPictureInTurn) {
    const Ref<Node> icon = VessaHelper::InstantiateBlueprint("Promotion/fading_icon", page);
    const auto named = [](std::string name) { return Texture::FromPixels(Pixels::Filled(1, 1, {}), name); };
    const std::vector supplies{named("first"), named(""), named("second")};
    size_t asked = 0;
    // The fields are set in the order written, so isNew already sees the raised count and is true
    // for the third supply alone, "second". A fourth request would make at() throw.
    icon->Get<IconScript>()->SetAction([&] { return DisplayModel{.icon = supplies.at(asked++), .isNew = asked == 3}; },
                                       named("default"));
    // The image keeps the picture it fades from. At the third look that is "first", while the new
    // mark already belongs to "second", which is fading in. The supply without a name never shows.
    for (const std::string fadingFrom : {"default", "default", "first"}) {
        Step(2.5f);
        EXPECT_EQ(icon->Get<Image>()->texture->name, fadingFrom);
        EXPECT_EQ(icon->Find("newIcon")->IsActive(), fadingFrom == "first");
    }
}

TEST_F(Promote, TheIconsMayShowOnceTheListHasComeAndNoOtherAdIsShown) {
    PromoteUIManager::InitCallback();
    Connect();
    EXPECT_TRUE(PromoteUIManager::isMoreGameCanShow());
    Reply(_ACTION_VOID_CALLBACK_BANNER_START);
    EXPECT_FALSE(PromoteUIManager::isMoreGameCanShow()) << "one ad at a time on this channel";
    // No stop has been reported, so the banner still counts as shown. Only the change of channel
    // lets the icons appear again.
    SetChannel("OTHER");
    EXPECT_TRUE(PromoteUIManager::isMoreGameCanShow());
}

TEST_F(Promote, ASwitchedOffListLetsNoIconShowNorFade) {
    Answer(kEntryPath, R"({"act":0})");
    PromoteManager& manager = Connect();
    EXPECT_FALSE(PromoteUIManager::isMoreGameCanShow());
    EXPECT_FALSE(manager.GetTexAction());
}

TEST_F(Promote, AFadingIconTakesACachedPictureWithTheLinkOfItsRow) {
    json apps;
    for (const char* app : {"a", "b"})
        apps.push_back(
            {{"lowIconUrl", fmt::format("URL/{}.png", app)}, {"appLaunchUrl", fmt::format("https://{}", app)}});
    Answer(kEntryPath, json{{"act", 1}, {"data", {{"appInfo", apps}}}}.dump());
    Answer("/a.png", Png(80, 80));
    PromoteManager& manager = Connect();
    // Only the first row's picture is answered here. If the choice fell on either row alike, five
    // requests would all hit the first by luck just once in 32 runs.
    for (int ask = 0; ask < 5; ++ask) {
        const std::optional<DisplayModel> picked = manager.GetTexAction();
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->link, "https://a");
        EXPECT_EQ(picked->textureId, "a.png");
        EXPECT_TRUE(picked->icon);
    }
}

// Larger than a tall phone's screen, the picture comes at its own size.
TEST_F(Promote, APictureIsFetchedAgainOnlyOnceItsCopyHasExpired) {
    Answer("/a.png", Png(2000, 1200));
    ImageCache& images = Connect().images;
    const std::string picture = url + "/a.png";
    std::vector<std::string> fetched;
    // Returns the number of pictures delivered so far, not those of this call alone.
    const auto request = [&] {
        Routines::Start(kNoOwner,
                        images.RequestImage(picture, {kNoOwner, [&](Asset<Texture> texture, const std::string& from) {
                                                          if (texture) fetched.push_back(from);
                                                          if (texture) EXPECT_EQ(texture->Width(), 2000);
                                                      }}));
        Step(0.5f);
        return fetched.size();
    };
    EXPECT_EQ(request(), 0u) << "never cached";
    // RequestImage delivers nothing for a picture that was never cached. GetTexture makes the
    // first copy, and only once that has expired does RequestImage fetch it anew.
    images.GetTexture(picture);
    Step(0.5f);
    EXPECT_EQ(request(), 0u) << "fresh";
    clock.ShiftDate(25 * 3600);
    EXPECT_EQ(request(), 1u);
    EXPECT_THAT(fetched, ElementsAre(picture));
}

TEST_F(Promote, OnlyTheIconsWhollyOnTheScreenAreFound) {
    const Ref<Node> button = VessaHelper::InstantiateBlueprint("Promotion/more_games_entry", page);
    const Vec2 home = button->AnchoredPosition();
    // Moved right by so many of the screen's widths: the second puts its middle on the right edge.
    for (const auto& [widths, found] : {std::pair{0.0f, true}, {0.5f, false}, {5.0f, false}}) {
        // Each move starts from the first position, so the offsets do not add up.
        button->SetAnchoredPosition(home + Vec2(widths * page->Size().x, 0));
        Tick(2);
        const auto icons = EmbededMoreGameScript::GetAllVisibleScripts();
        const auto buttons = EmbededMoreGameScript::GetAllVisibleBigMoreGame();
        if (found) {
            EXPECT_THAT(icons, ElementsAre(button->FindDeep("icon")->Get<EmbededMoreGameScript>()));
            EXPECT_THAT(buttons, ElementsAre(button->Get<MoreGameBigButton>()));
        } else {
            EXPECT_TRUE(icons.empty()) << widths;
            EXPECT_TRUE(buttons.empty()) << widths;
        }
    }
}

TEST_F(Promote, ATapOnAFadingIconAsksItsSupplier) {
    const Ref<IconScript> icon = VessaHelper::InstantiateBlueprint("Promotion/fading_icon", page)->Get<IconScript>();
    // No supplier has been set yet, and the tap must pass without harm.
    icon->OnClicked();
    int asked = 0;
    icon->SetAction([&] { return ++asked, std::optional<DisplayModel>(); }, {});
    icon->OnClicked();
    // One request, from the tap: setting the supplier must not ask it by itself, and an empty
    // answer has to be accepted.
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace lk::QVPromote
