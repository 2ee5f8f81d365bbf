/*
 * Answers promotion and tracking requests with JSON built from a small table of games. Serve ties
 * each route to a member function through one wrapper, which passes the request to onRequest once
 * the handler has accepted it. ListGames and OfferInterstitial build a Listing for the language
 * and host of the request and send it through Answer. The count of interstitials is the only state
 * carried from one request to the next.
 */
#include "stand_in/stand_in.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "foundation/files/crypt_utils.h"

namespace lk {

namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

struct Game {
    std::string id, english, chinese;
};

const Game kGames[] = {
    {"panda", "Panda Picnic", "熊猫野餐"},
    {"rabbit", "Moon Rabbit", "月亮小兔"},
    {"ducks", "Duck Parade", "小鸭排排游"},
    {"cat", "Sleepy Cat", "瞌睡猫"},
};
// The description in OfferInterstitial is written for this game, so the two must change together.
const Game& kFilmedGame = kGames[1];

// The addresses and texts of a game, as that request needs them.
struct Listing {
    // Members are initialised in the order of their declaration, and each builds on earlier ones,
    // so keep chinese, name, files, poster. For panda, "CN" gives a poster ending in
    // /files/panda_zh.jpg, and any other language _en.jpg. Using the Host header keeps links on
    // the address the client reached. A body that is not JSON throws.
    Listing(const Game& game, const Request& request)
        : chinese(json::parse(request.body).value("language", "") == "CN"),
          name(chinese ? game.chinese : game.english),
          files("http://" + request.get_header_value("Host") + "/files/" + game.id),
          poster(files + (chinese ? "_zh.jpg" : "_en.jpg")) {}

    bool chinese;
    std::string name, files;
    // It also serves as the game's page in a store.
    std::string poster;
};

void Answer(Response& response, const json& data) {
    response.set_content(json{{"act", 1}, {"data", data}}.dump(), "application/json");
}

}  // namespace

void StandIn::Serve(httplib::Server& server) {
    const auto route = [this](void (StandIn::*handle)(const Request&, Response&)) {
        return [this, handle](const Request& request, Response& response) {
            (this->*handle)(request, response);
            // httplib leaves the status at -1 until a handler sets it, so an untouched response
            // passes as accepted, while the 403 from TakeReport is not passed on.
            if (response.status < 400) onRequest(request);
        };
    };
    server.Post("/promote_app/more/icon_info/v1", route(&StandIn::ListGames));
    server.Post("/promote_app/cross/ad_info/v1", route(&StandIn::OfferInterstitial));
    server.Post("/v2/promo", route(&StandIn::TakeReport));
    server.Post("/v1/track/.+", route(&StandIn::TakeEvents));
    server.Get("/installs.do/.+", route(&StandIn::TakeEvents));
    // The path must match the one Listing puts into its addresses. Files are served without the
    // wrapper, so onRequest does not hear of them.
    server.set_mount_point("/files", LK_STAND_IN_FILES);
}

void StandIn::ListGames(const Request& request, Response& response) {
    json apps;
    for (const Game& game : kGames) {
        const Listing listing(game, request);
        apps.push_back({{"markType", "ad"},
                        {"roundAngle", 30},
                        {"highIconUrl", listing.files + "_large.png"},
                        {"lowIconUrl", listing.files + ".png"},
                        {"appLaunchUrl", listing.poster},
                        {"appName", listing.name}});
    }
    Answer(response, {{"appInfo", apps}});
}

void StandIn::OfferInterstitial(const Request& request, Response& response) {
    // Reading and raising the count is one atomic step, so requests on different threads get
    // different turns.
    const size_t turn = mInterstitialsOffered++;
    const bool isVideo = turn % 2 == 1;
    // Even turns walk through the table: 0, 2, 4 and 6 show panda, rabbit, ducks and cat, and 8
    // starts again. Odd turns show the filmed game.
    const Game& game = isVideo ? kFilmedGame : kGames[turn / 2 % std::size(kGames)];
    const Listing listing(game, request);
    json materials{{"pic", listing.poster}};
    if (isVideo) {
        materials["vid"] = listing.files + ".webm";
        materials["name"] = game.id + "-trailer";
        materials["desc"] = listing.chinese ? "蹦蹦跳跳，跳上月亮！" : "Hop all the way to the moon!";
    }
    Answer(response, {{"appLink", listing.poster},
                      {"appName", listing.name},
                      {"appId", "org.lanternkitchen." + game.id},
                      {"materialType", isVideo ? "vid" : "pic"},
                      {"icon", listing.files + ".png"},
                      {"linkType", "web"},
                      {"appLaunchUrl", listing.poster},
                      {"videoJumpDelay", 2},
                      {"isVideoSkip", true},
                      {"materials", materials}});
}

void StandIn::TakeReport(const Request& request, Response& response) {
    const std::string key = json::parse(request.body).value("appId", "");
    // The digest covers the raw body followed by its own appId, so the bytes must be hashed as
    // received, not written out again from the parsed JSON. The comparison expects lower-case hex.
    const bool isSigned = request.get_header_value("sign") == Strings::ToLower(CryptUtils::Md5(request.body + key));
    response.status = isSigned ? 200 : 403;
}

}  // namespace lk
