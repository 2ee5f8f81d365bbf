// A native layer that notes its calls and answers from a table.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/bridge/native_host.h"

namespace lk {

// Attaches itself when built, so a test creates it before the calls it wants noted.
class RecordingHost : public NativeHost {
public:
    // "code text"
    using Calls = std::vector<std::string>;

    RecordingHost() { Attach(*this); }

    // Empties the list too, so each check sees only the calls since the last one.
    Calls Take() { return std::exchange(mCalls, {}); }

    // Empty text still leaves the space: action 34 is noted as "34 ".
    void Perform(int action, const std::string& text) override {
        mCalls.push_back(std::to_string(action) + " " + text);
    }
    void Request(int action, int, const std::string& text) override { Perform(action, text); }
    void PerformAd(int action, const std::string& text) override { Perform(action, text); }
    // Queries are not noted, and a code without an entry answers with an empty string.
    std::string Query(int action, const std::string&) override { return answers[action]; }
    std::string QueryChannel(int action, const std::string&) override { return answers[action]; }

    std::map<int, std::string> answers;

private:
    Calls mCalls;
};

}  // namespace lk
