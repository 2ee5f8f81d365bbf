// The playtest tool's commands: one line in, one line of JSON out. See docs/playtest.md.
#pragma once

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lk::playtest {

class Protocol : public Object {
public:
    explicit Protocol(const DriverOptions& options);

    // Never throws: a bad command answers an error.
    std::string Answer(const std::string& line);
    bool HasQuit() const { return mQuit; }

private:
    class Arguments;
    // What a command does once all its words have been read: it adds its members to the answer. Reading them first
    // means that a line with a word too few or too many does nothing at all.
    using Action = std::function<void(Json& answer)>;
    // Empty for a command of another kind.
    Action ReadInputCommand(const std::string& command, Arguments& arguments);
    Action ReadGameCommand(const std::string& command, Arguments& arguments);
    Action ReadQuery(const std::string& command);
    Action ReadBot(Arguments& arguments);

    Driver mDriver;
    RandomStream mMonkeyRandom;
    // Since they were last asked for.
    std::vector<std::pair<int, std::string>> mCalls;
    std::vector<std::string> mEvents;
    bool mQuit = false;
};

}  // namespace lk::playtest
