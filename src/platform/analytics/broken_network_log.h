// The analytics events that wait for a network. They are saved after every change, and resent a few in each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace lk {

// An entry is one event's text, or several joined by ",". The queue takes entries before its component exists.
class BrokenNetworkLog : public Component {
public:
    static constexpr std::string_view FKKeyName = "FKJsonName";
    // Beyond it the oldest is dropped.
    static constexpr size_t SaveMaxNum = 3000;
    static constexpr int SendNumPer = 5;

    // Only the first call counts. Without `resend` the entries wait.
    static void Init(Ref<Node> parent, Callback<const std::string&> resend);
    static void AddNewLog(std::string json);
    // For a post that failed: tries it again at once, unless the server found fault with it.
    static void AddNewLog(std::string_view error, const std::string& json);
    // The entries of a saved text, as they stand: each is resent in a request of its own.
    static std::vector<std::string> ReadSaved(std::string_view text);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    static void Save();
};

}  // namespace lk
