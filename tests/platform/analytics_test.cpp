#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/os/system_info.h"
#include "engine/storage/prefs.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/settings/setting_asset.h"
#include "platform/analytics/broken_network_log.h"
#include "platform/analytics/ferrowick_format.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/analytics/ferrowick_setting_asset.h"
#include "platform/recording_host.h"
#include "support/engine_test.h"
#include "support/log_lines.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

using Texts = std::vector<std::string>;

// One launch of the game against a real server. Launches that share a profile go through RunApart.
class Launch {
public:
    explicit Launch(const ScratchFolder& profile, DateTime date = {2026, 3, 7, 12})
        : clock(date), engine({.dataFolder = profile.Path()}, clock) {
        const auto receive = [this](const httplib::Request& request, httplib::Response& answer) {
            const std::lock_guard lock(mMutex);
            mRequests.push_back(request);
            answer.status = status;
        };
        mServer.Post("/v1/track/app1", receive).Get("/installs.do/app/app1", receive);
        Settings().AnalyticsUrl = mServer.Start();
        WebRequest::SetLockstep(true);
        FerrowickSettingAsset::Instance().appID = "app1";
        FerrowickSettingAsset::Instance().appKey = "key";
        SystemInfo::Get().appVersion = "1.2";
        mHost.answers = {{105, "abc123"}, {126, "A&B"}, {107, "灯 1"}, {106, "Android 9"}};
    }

    // Starts the client as the game does.
    void Start() {
        Routines::Start(kNoOwner, client->InitializeAsync({.getFKLevel = [](auto) { return 7; }}));
        Step(0.2f);
        client->TriggerAppStartEvent();
        Step(0.1f);
    }
    void StartQuietly() {
        Start();
        Take();
    }

    void Step(float seconds) {
        for (int i = 0; i < std::lround(seconds * Time::kTicksPerSecond); ++i) engine.Tick();
    }

    std::vector<httplib::Request> Take() {
        const std::lock_guard lock(mMutex);
        return std::exchange(mRequests, {});
    }

    // For each request the names of its events, each with its parameters when `detailed`.
    Texts TakeNames(bool detailed = false) {
        Texts requests;
        for (const httplib::Request& request : Take()) {
            const Json events = request.method == "GET" ? Json::array() : Json::parse(request.body)["$events"];
            Texts words;
            for (const Json& event : events) {
                words.push_back(event["$action"]);
                for (const char* key : {"v1", "v2"}) {
                    if (detailed && event.contains(key)) words.push_back(event[key]);
                }
            }
            requests.push_back(words.empty() ? "GET" : Strings::Join(words, " "));
        }
        return requests;
    }

    SteppedClock clock;
    Engine engine;
    Ref<FerrowickHelper> client = FerrowickHelper::Instance();
    std::atomic<int> status = 200;

private:
    RecordingHost mHost;
    std::mutex mMutex;
    std::vector<httplib::Request> mRequests;
    LoopbackServer mServer;
};

class AnalyticsTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Faults::First(), Texts{}); }

    ScratchFolder profile;
};

TEST_F(AnalyticsTest, ABatchGoesOutAfterTheGapSignedAndToTheByte) {
    Launch game(profile);
    game.client->Track("tooEarly");
    game.StartQuietly();
    Prefs::SetInt("FerrowickSeq", 1'000'000);
    game.client->Track("buy", "say \"hi\"\\", 3, true, std::optional<int>());
    game.client->Track("tooMany", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
    game.Step(1.9f);
    game.client->Track("leave");
    EXPECT_TRUE(game.Take().empty());
    game.Step(0.2f);

    const auto requests = game.Take();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body,
              R"({"$uid": "abc123","$client": "Android","$timezone": "GMT+00:00","$events": [)"
              R"({"$action": "buy","$time": 1772884800,"$seq": 1000000,"$network_type": "WIFI","$app_version": "1.2",)"
              R"("$conf_version": "1200","v1": "say \"hi\"\\","v2": "3","v3": "True","v4": "","level": 7},)"
              R"({"$action": "leave","$time": 1772884802,"$seq": 1,"$network_type": "WIFI","$app_version": "1.2",)"
              R"("$conf_version": "1200","level": 7}]})");
    EXPECT_EQ(requests[0].get_header_value("sign"), Strings::ToLower(CryptUtils::Md5(requests[0].body + "key")));
    EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
}

TEST_F(AnalyticsTest, OnlyTheFirstRunTellsOfTheInstallation) {
    RunApart([&] {
        Launch first(profile);
        first.Start();
        EXPECT_EQ(first.TakeNames(), (Texts{"$damnit", "$install", "deviceinfo", "GET", "$login"}));
        first.engine.Quit();
    });
    Launch second(profile);
    second.Start();
    EXPECT_EQ(second.TakeNames(), (Texts{"$damnit", "$login"}));
}

TEST_F(AnalyticsTest, TheUserIdIsLoggedWithoutSwitchingTheLog) {
    for (const bool logging : {false, true}) {
        RunApart([&] {
            Launch game(profile);
            Texts lines;
            Log::SetEnabled(logging);
            Log::OnLine().Add(kNoOwner, [&](const LogLine& line) { lines.push_back(line.text); });
            game.Start();
            Log::OnLine().Clear();
            EXPECT_THAT(lines, testing::Contains("==========> 供代码使用的UID:abc123 <=========="));
            EXPECT_EQ(Log::IsEnabled(), logging);
        });
    }
}

TEST_F(AnalyticsTest, TheInstallRequestIsEscapedAndSignedAndPropsStandInForDeviceInfo) {
    Launch game(profile);
    FerrowickSettingAsset::Instance().trackDeviceInfo = false;
    game.Start();
    const auto requests = game.Take();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_THAT(requests[1].body,
                testing::ContainsRegex(R"("v4": "[^"]*","\$props":\{"\$os": .*"\$screen_height": 2400\},"level": 7)"));
    const std::string query =
        "app1?id=abc123&network=A%26B&country=CN&deviceName=%E7%81%AF%201&osName=android&osVersion=9";
    EXPECT_EQ(requests[2].target, "/installs.do/app/" + query);
    EXPECT_EQ(requests[2].get_header_value("sign"), Strings::ToLower(CryptUtils::Md5(query + "key")));
}

TEST_F(AnalyticsTest, AServerErrorEarnsOneResendAndAnyOtherNone) {
    Launch game(profile);
    game.StartQuietly();
    for (const auto& [status, attempts] : {std::pair{503, 2}, {404, 1}, {200, 1}}) {
        game.status = status;
        game.client->Track("event");
        game.Step(10);
        EXPECT_EQ(game.TakeNames(), Texts(attempts, "event")) << status;
    }
}

TEST_F(AnalyticsTest, TheOfflineQueueIsSentAfterARestart) {
    RunApart([&] {
        Launch offline(profile);
        offline.StartQuietly();
        offline.client->Track("batched", 1);
        Network::SetReachability(Reachability::NotReachable);
        offline.Step(3);
        offline.client->Track("awkward", "a++++b");
        EXPECT_TRUE(offline.Take().empty());
    });
    Launch online(profile);
    online.Start();
    EXPECT_EQ(online.TakeNames(true), (Texts{"$damnit", "batched 1", "awkward a++++b", "$login"}));
    EXPECT_EQ(Prefs::GetString("FKJsonName"), "");
}

// The saved queue is read back piece by piece as it stands, whatever a piece holds, and without a word in the log.
TEST_F(AnalyticsTest, TheSavedPiecesAreReadBackAsTheyStand) {
    const std::string event = R"({"$action":"kept"})", pair = event + "," + R"({"$action":"also"})";
    {
        const LogLines log;
        EXPECT_EQ(BrokenNetworkLog::ReadSaved("x++++++" + event + "+++]+++" + pair + "+++42+++{\"open\":"),
                  (Texts{"x", event, "]", pair, "42", "{\"open\":"}));
        EXPECT_EQ(log.Count(""), 0);
    }

    RunApart([&] {
        Launch offline(profile);
        Prefs::Set("FKJsonName", "x+++" + event + "+++" + "{\"$action\":1}],\"$events\":[{}+++");
        Prefs::Save();
    });
    // Each piece goes out in a request of its own, so a damaged one spoils only its own.
    Launch online(profile);
    online.Start();
    int resent = 0;
    for (const httplib::Request& request : online.Take()) {
        if (request.method != "POST" || request.body.find("\"$time\"") != std::string::npos) continue;
        ++resent;
        const Json body = Json::parse(request.body, nullptr, false);
        if (request.body.find("kept") != std::string::npos)
            EXPECT_EQ(body["$events"], Json::array({Json::parse(event)}));
    }
    EXPECT_EQ(resent, 3);
}

TEST_F(AnalyticsTest, TheQueueDropsItsOldestAndResendsFiveAFrame) {
    Launch game(profile);
    Texts resent;
    for (int i = 1; i <= 3001; ++i) BrokenNetworkLog::AddNewLog(std::to_string(i));
    BrokenNetworkLog::Init(game.client->node, {kNoOwner, [&](const std::string& entry) { resent.push_back(entry); }});
    game.engine.Tick();
    EXPECT_EQ(resent, (Texts{"2", "3", "4", "5", "6"}));
    EXPECT_THAT(Prefs::GetString("FKJsonName"),
                testing::AllOf(testing::StartsWith("7+++8+++"), testing::EndsWith("3001+++")));

    // A failed send goes again at once, unless the server refused the entry itself.
    resent.clear();
    BrokenNetworkLog::AddNewLog("503 Service Unavailable", "again");
    BrokenNetworkLog::AddNewLog("400 Bad Request", "refused");
    EXPECT_EQ(resent, Texts{"again"});
}

TEST_F(AnalyticsTest, WithoutAnAddressEventsAreListedButNeitherSentNorQueued) {
    Launch game(profile);
    Settings().AnalyticsUrl = "";
    int built = 0;
    FerrowickHelper::OnEventBuilt.Add(game.client, [&] { ++built; });
    game.Start();
    Network::SetReachability(Reachability::NotReachable);
    game.client->Track("event");
    game.Step(3);
    EXPECT_EQ(built, 5);
    EXPECT_EQ(Prefs::GetString("FKJsonName"), "");
}

TEST_F(AnalyticsTest, ASessionEndsAfterAMinuteAwayAndAtMidnight) {
    Launch game(profile, {2026, 3, 7, 23, 57});
    game.StartQuietly();
    const auto beAway = [&](double seconds) {
        game.engine.SetFocused(false);
        game.clock.Skip(seconds);
        game.engine.SetFocused(true);
        game.Step(0.1f);
        return game.TakeNames(true);
    };
    game.Step(2.4f);
    game.client->Track("collected");
    EXPECT_EQ(beAway(30), (Texts{"collected", "background 2.500", "$session 2 1", "$login"}));
    EXPECT_EQ(beAway(62), (Texts{"background 0.100", "$login"}));
    EXPECT_EQ(Prefs::GetInt("SessionIndex"), 2);

    game.Step(90);
    EXPECT_EQ(game.TakeNames(), (Texts{"background", "$session", "$login"}));
    EXPECT_EQ(Prefs::GetInt("SessionIndex"), 3);
}

TEST_F(AnalyticsTest, AnAdEventCarriesItsIdsAndPlayTimeLeavesTheBackgroundOut) {
    Launch game(profile);
    game.StartQuietly();
    EXPECT_TRUE(game.client->IsFerrowickEnabled());
    game.client->TrackAds("adShow", "banner", "home", AdsFailReason::None);
    game.Step(3);
    EXPECT_EQ(game.TakeNames(true), (Texts{"adShow banner home"}));

    game.client->TimeStart();
    game.Step(2);
    game.engine.SetFocused(false);
    game.clock.Skip(30);
    game.engine.SetFocused(true);
    game.Step(1);
    EXPECT_NEAR(game.client->TimeEnd(), 3, 0.1);
}

TEST(AnalyticsFormatTest, VersionsZonesAndFormats) {
    EXPECT_EQ(FerrowickFormat::BaseConfVersion("10.2.30"), "10230");
    EXPECT_EQ(FerrowickFormat::TimeZone(20700), "GMT+05:45");
    EXPECT_EQ(FerrowickFormat::TimeZone(-12600), "GMT-03:30");
    EXPECT_EQ(FerrowickFormat::TextureFormats({1, 2, 3, 4, 5, 7, 10, 11}), "1-5|7|A-2");
    EXPECT_EQ(FerrowickFormat::TextureFormats({45, 46, 47, 48, 48, 49, 49}), "2D-4|30-2|31");

    const DateTime noon{2026, 3, 7, 12, 0, 30, 250};
    EXPECT_EQ(FerrowickHelper::ConvertToUnixTimestamp(noon), 1772884830);
    EXPECT_EQ(FerrowickHelper::ConvertFromUnixTimestamp(1772884830.25), noon);
    EXPECT_FALSE(FerrowickHelper::CheckDateChange(noon, noon.AddSeconds(3600)));
    EXPECT_TRUE(FerrowickHelper::CheckDateChange(noon, noon.AddSeconds(43200)));
}

}  // namespace
}  // namespace lk
