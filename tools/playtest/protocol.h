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
    bool RunInputCommand(const std::string& command, Arguments& arguments);
    bool RunGameCommand(const std::string& command, Arguments& arguments);
    bool RunQuery(const std::string& command, Json& answer);
    void RunBot(const std::string& kind, float seconds);

    Driver mDriver;
    RandomStream mMonkeyRandom;
    // Since they were last asked for.
    std::vector<std::pair<int, std::string>> mCalls;
    std::vector<std::string> mEvents;
    bool mQuit = false;
};

}  // namespace lk::playtest
