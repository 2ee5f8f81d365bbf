/*
 * Turns a line of words into an action on the driver, and its outcome into a line of JSON. Answer
 * offers the command to three readers in turn; the one that knows it takes its words and returns a
 * closure, which runs only when no word is left over. Between commands the host's calls and the
 * analytics events pile up in two lists, and a query empties its list. Failed or not, an answer
 * also carries the time, the page, the open popups and the number of faults.
 */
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

// Hands out the words of one line from left to right. A reader uses up what it returns and throws
// when the word is missing or does not fit, which Answer turns into an error.
class Protocol::Arguments {
public:
    explicit Arguments(const std::string& line) : mWords(line) {}

    std::string Word() {
        std::string word;
        if (!(mWords >> word)) throw std::runtime_error("a word is missing");
        return word;
    }
    std::string Rest() {
        // Word skips the blanks in front and insists on at least one word; getline then takes what
        // is left, inner blanks included. So "shot my file.png" writes to "my file.png", and End
        // finds nothing more.
        std::string rest = Word(), more;
        std::getline(mWords, more);
        return std::string(Strings::Trim(rest + more));
    }
    float Number() {
        const std::string word = Word();
        const auto number = Strings::ParseFloat(word);
        // NaN has to be stopped here: both comparisons in Seconds are false for it, so it would
        // pass as a valid time.
        if (!number || !std::isfinite(*number)) throw std::runtime_error("not a number: " + word);
        return *number;
    }
    float Seconds() {
        // The driver counts ticks in an int, which holds this many seconds at up to about 2147
        // ticks per second.
        constexpr float kLongest = 1e6f;
        const float seconds = Number();
        if (seconds < 0 || seconds > kLongest) throw std::runtime_error("seconds are out of range");
        return seconds;
    }
    // Braces evaluate from left to right, so the first word is x. With parentheses the two could
    // be read in either order.
    Vec2 Point() { return Vec2{Number(), Number()}; }
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        // Only the typed word is put into lower case, so the names of the choices must be written
        // in lower case to be found.
        const std::string word = Strings::ToLower(Word());
        for (const auto& [name, value] : choices) {
            if (name == word) return value;
        }
        throw std::runtime_error("not one of the choices: " + word);
    }
    bool OnOrOff() { return OneOf<bool>({{"on", true}, {"off", false}}); }
    void End() {
        if (std::string more; mWords >> more) throw std::runtime_error("more words than the command takes: " + more);
    }

private:
    std::istringstream mWords;
};

namespace {

Prefs::Value ToPref(const Json& value) {
    // Integers come first because is_number holds for them too: 3 is saved as an int, 3.0 as a
    // float. True, false, null, lists and objects are refused.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    throw std::runtime_error("a saved value is a number or a text");
}

Json DescribeObjects(const Driver& driver) {
    Json objects = Json::array();
    for (const ScreenObject& object : ScreenObjects()) {
        // In picture pixels, which tap, down and move read as well, so the middle of a rectangle
        // from here can be sent back as it is.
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
    // The visit hands over the value in the type it is held in, so numbers stay numbers in the
    // JSON and texts stay texts.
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
    // Added before the first tick, and so before the launch: what the game calls or reports while
    // it launches is recorded too.
    mDriver.GetGame().GetHost().OnCall.Add(
        this, [this](int code, const std::string& text) { mCalls.emplace_back(code, text); });
    FerrowickHelper::OnEventBuilt.Add(this, [this](const std::string& event) { mEvents.push_back(event); });
}

std::string Protocol::Answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string command = arguments.Word();
        Action action = ReadInputCommand(command, arguments);
        if (!action) action = ReadGameCommand(command, arguments);
        if (!action) action = ReadQuery(command);
        if (!action) throw std::runtime_error("no such command: " + command);
        arguments.End();
        action(answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so members that an action added before it threw are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // From here on outside the try block, so errors carry these members as well. Times are rounded
    // to milliseconds: 1.23456 becomes 1.235.
    answer["time"] = std::round(mDriver.Elapsed() * 1000) / 1000;
    answer["page"] = mDriver.Page();
    answer["popups"] = mDriver.Popups();
    answer["faults"] = Faults::Count();
    // An indent of -1 keeps the answer on one line, as the caller reads line by line. Bytes that
    // are not valid UTF-8 become replacement characters; by default dump would throw on them, here
    // outside the try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Protocol::Action Protocol::ReadInputCommand(const std::string& command, Arguments& arguments) {
    const auto onScreen = [this](Vec2 pixel) { return mDriver.ToScreen(pixel); };
    // The capture list reads the point now, while the body runs after End. Read in the body, the
    // numbers would still be there for End to reject. onScreen is captured by copy because this
    // function has returned by the time the action runs.
    if (command == "tap") return [=, this, point = arguments.Point()](Json&) { mDriver.Tap(onScreen(point)); };
    if (command == "down") return [=, this, point = arguments.Point()](Json&) { mDriver.Down(onScreen(point)); };
    if (command == "move") return [=, this, point = arguments.Point()](Json&) { mDriver.Move(onScreen(point)); };
    if (command == "up") return [this](Json&) { mDriver.Up(); };
    if (command == "key") {
        return [this, key = arguments.OneOf<Key>({{"escape", Key::Escape}, {"menu", Key::Menu}, {"f", Key::F}})](
                   Json&) { mDriver.Press(key); };
    }
    if (command == "focus") return [this, focused = arguments.OnOrOff()](Json&) { mDriver.SetFocused(focused); };
    if (command == "video") {
        using enum VideoMode;
        return [this,
                mode = arguments.OneOf<VideoMode>({{"complete", Complete}, {"cancel", Cancel}, {"unready", Unready}})](
                   Json&) { mDriver.GetGame().GetHost().videoMode = mode; };
    }
    if (command == "network") {
        return [reachable = arguments.OnOrOff()](Json&) {
            Network::SetReachability(reachable ? Reachability::ReachableViaLocalAreaNetwork
                                               : Reachability::NotReachable);
        };
    }
    return {};
}

Protocol::Action Protocol::ReadGameCommand(const std::string& command, Arguments& arguments) {
    if (command == "step") return [this, seconds = arguments.Seconds()](Json&) { mDriver.Step(seconds); };
    if (command == "shot") return [this, file = arguments.Rest()](Json&) { mDriver.Shot(file); };
    if (command == "set") {
        if (mDriver.HasStarted()) throw std::runtime_error("values can be set only before the first step");
        const std::string key = arguments.Word();
        // The rest of the line is read as JSON, so a text needs its quotation marks while a number
        // stands bare. Text that is not JSON throws here, before anything is saved.
        return [key, value = ToPref(Json::parse(arguments.Rest()))](Json&) { Prefs::Set(key, value); };
    }
    if (command == "level") {
        // Clamped before the cast, since converting a float beyond the range of int is undefined.
        // 7.9 gives 7, -3 gives 0 and 5000 gives 1000.
        return [this, level = static_cast<int>(std::clamp(arguments.Number(), 0.0f, 1000.0f))](Json&) {
            OpenLevel(mDriver, level);
        };
    }
    if (command == "bot") return ReadBot(arguments);
    if (command == "quit") {
        return [this](Json&) {
            // Set before the game quits, so a refused save answers an error but still ends the
            // session.
            mQuit = true;
            if (!mDriver.Quit()) throw std::runtime_error("the last progress could not be saved");
        };
    }
    return {};
}

Protocol::Action Protocol::ReadQuery(const std::string& command) {
    if (command == "objects") return [this](Json& answer) { answer["objects"] = DescribeObjects(mDriver); };
    if (command == "calls") {
        return [this](Json& answer) {
            Json& calls = answer["calls"] = Json::array();
            // The exchange empties the list as it is read, so a call is reported once.
            for (const auto& [code, text] : std::exchange(mCalls, {}))
                calls.push_back({{"code", code}, {"text", text}});
        };
    }
    if (command == "events") {
        return [this](Json& answer) {
            Json& events = answer["events"] = Json::array();
            // An event arrives as JSON text and is parsed, so that it nests in the answer as a
            // value and not as a quoted string.
            for (const std::string& event : std::exchange(mEvents, {})) events.push_back(Json::parse(event));
        };
    }
    if (command == "prefs") return [](Json& answer) { answer["prefs"] = DescribePrefs(); };
    if (command == "stats") {
        return [this](Json& answer) {
            // Drawn first, so that the draw calls and triangles belong to the present scene and
            // not to an earlier picture.
            mDriver.Draw();
            answer.update(DescribeStats());
        };
    }
    return {};
}

Protocol::Action Protocol::ReadBot(Arguments& arguments) {
    // None is the monkey.
    using Kind = std::optional<Chef>;
    const Kind kind = arguments.OneOf<Kind>({{"monkey", std::nullopt},
                                             {"good", Chef::Good},
                                             {"slow", Chef::Slow},
                                             {"young", Chef::Young},
                                             {"idle", Chef::Idle}});
    return [this, kind, seconds = arguments.Seconds()](Json&) {
        if (kind) {
            PlayLevel(mDriver, *kind, seconds);
        } else {
            // The stream lives as long as the protocol, so a second monkey goes on with new
            // choices instead of repeating the first one's.
            PlayLikeAMonkey(mDriver, mMonkeyRandom, seconds);
        }
    };
}

}  // namespace lk::playtest
