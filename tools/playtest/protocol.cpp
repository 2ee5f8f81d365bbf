#include "playtest/protocol.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "platform/analytics/ferrowick_helper.h"
#include "playtest/chef_bot.h"
#include "playtest/monkey.h"

namespace lk::playtest {

class Protocol::Arguments {
public:
    explicit Arguments(const std::string& line) : mWords(line) {}

    std::string Word() {
        std::string word;
        if (!(mWords >> word)) throw std::runtime_error("a word is missing");
        return word;
    }
    std::string Rest() {
        std::string rest = Word(), more;
        std::getline(mWords, more);
        return std::string(Strings::Trim(rest + more));
    }
    float Number() {
        const std::string word = Word();
        const auto number = Strings::ParseFloat(word);
        if (!number || !std::isfinite(*number)) throw std::runtime_error("not a number: " + word);
        return *number;
    }
    float Seconds() {
        constexpr float kLongest = 1e6f;
        const float seconds = Number();
        if (seconds < 0 || seconds > kLongest) throw std::runtime_error("seconds are out of range");
        return seconds;
    }
    Vec2 Point() { return Vec2{Number(), Number()}; }
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        const std::string word = Strings::ToLower(Word());
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
        }
        throw std::runtime_error("not one of the choices: " + word);
    }
    bool OnOrOff() { return OneOf<bool>({{"on", true}, {"off", false}}); }

private:
    std::istringstream mWords;
};

namespace {

Prefs::Value ToPref(const Json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("a saved value is a number or a text");
}

Json DescribeObjects(const Driver& driver) {
    Json objects = Json::array();
    for (const ScreenObject& object : ScreenObjects()) {
        const Rect rect = driver.ToPicture(object.rect);
        objects.push_back({
            {"path", object.node->Path()},
            {"rect", {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)}},
            {"text", object.text},
            {"tappable", object.tappable},
        });
    }
    return objects;
}

Json DescribePrefs() {
    Json prefs = Json::object();
    for (const auto& [key, value] : Prefs::All()) std::visit([&](const auto& held) { prefs[key] = held; }, value);
    return prefs;
}

Json DescribeStats() {
    const Renderer::Stats drawn = Renderer::LastStats();
    return {
        {"draw_calls", drawn.drawCalls}, {"triangles", drawn.triangles},  {"objects", Scenes::NodeCount()},
        {"tweens", Tweens::Count()},     {"routines", Routines::Count()}, {"texture_bytes", drawn.textureBytes},
    };
}

}  // namespace

Protocol::Protocol(const DriverOptions& options) : mDriver(options), mMonkeyRandom(options.seed) {
    mDriver.GetGame().GetHost().OnCall.Add(
        this, [this](int code, const std::string& text) { mCalls.emplace_back(code, text); });
    FerrowickHelper::OnEventBuilt.Add(this, [this](const std::string& event) { mEvents.push_back(event); });
}

std::string Protocol::Answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        if (!RunInputCommand(command, arguments) && !RunGameCommand(command, arguments) && !RunQuery(command, answer)) {
            throw std::runtime_error("no such command: " + command);
        }
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    answer["time"] = std::round(mDriver.Elapsed() * 1000) / 1000;
    answer["page"] = mDriver.Page();
    answer["popups"] = mDriver.Popups();
    answer["faults"] = Faults::Count();
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Protocol::RunInputCommand(const std::string& command, Arguments& arguments) {
    if (command == "tap") {
        mDriver.Tap(mDriver.ToScreen(arguments.Point()));
    } else if (command == "down") {
        mDriver.Down(mDriver.ToScreen(arguments.Point()));
    } else if (command == "move") {
        mDriver.Move(mDriver.ToScreen(arguments.Point()));
    } else if (command == "up") {
        mDriver.Up();
    } else if (command == "key") {
        mDriver.Press(arguments.OneOf<Key>({{"escape", Key::Escape}, {"menu", Key::Menu}, {"f", Key::F}}));
    } else if (command == "focus") {
        mDriver.SetFocused(arguments.OnOrOff());
    } else if (command == "video") {
        using enum VideoMode;
        mDriver.GetGame().GetHost().videoMode =
            arguments.OneOf<VideoMode>({{"complete", Complete}, {"cancel", Cancel}, {"unready", Unready}});
    } else if (command == "network") {
        Network::SetReachability(arguments.OnOrOff() ? Reachability::ReachableViaLocalAreaNetwork
                                                     : Reachability::NotReachable);
    } else {
        return false;
    }
    return true;
}

bool Protocol::RunGameCommand(const std::string& command, Arguments& arguments) {
    if (command == "step") {
        mDriver.Step(arguments.Seconds());
    } else if (command == "shot") {
        mDriver.Shot(arguments.Rest());
    } else if (command == "set") {
        if (mDriver.HasStarted()) throw std::runtime_error("values can be set only before the first step");
        const std::string key = arguments.Word();
        Prefs::Set(key, ToPref(Json::parse(arguments.Rest())));
    } else if (command == "level") {
        OpenLevel(mDriver, static_cast<int>(std::clamp(arguments.Number(), 0.0f, 1000.0f)));
    } else if (command == "bot") {
        const std::string kind = arguments.Word();
        RunBot(kind, arguments.Seconds());
    } else if (command == "quit") {
        mDriver.Quit();
        mQuit = true;
    } else {
        return false;
    }
    return true;
}

bool Protocol::RunQuery(const std::string& command, Json& answer) {
    if (command == "objects") {
        answer["objects"] = DescribeObjects(mDriver);
    } else if (command == "calls") {
        Json& calls = answer["calls"] = Json::array();
        for (const auto& [code, text] : std::exchange(mCalls, {})) calls.push_back({{"code", code}, {"text", text}});
    } else if (command == "events") {
        Json& events = answer["events"] = Json::array();
        for (const std::string& event : std::exchange(mEvents, {})) events.push_back(Json::parse(event));
    } else if (command == "prefs") {
        answer["prefs"] = DescribePrefs();
    } else if (command == "stats") {
        mDriver.Draw();
        answer.update(DescribeStats());
    } else {
        return false;
    }
    return true;
}

void Protocol::RunBot(const std::string& kind, float seconds) {
    if (kind == "monkey") {
        PlayLikeAMonkey(mDriver, mMonkeyRandom, seconds);
    } else if (kind == "good" || kind == "idle") {
        PlayLevel(mDriver, kind == "good" ? Chef::Good : Chef::Idle, seconds);
    } else {
        throw std::runtime_error("no such bot: " + kind);
    }
}

}  // namespace lk::playtest
