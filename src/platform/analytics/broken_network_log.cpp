/*
 * Queues event texts in static storage and mirrors the queue in the preferences as one text. Init
 * creates the component, which reads the entries of the last run back and then, frame by frame,
 * hands queued ones to sResend while the network is reachable.
 */
#include "platform/analytics/broken_network_log.h"

#include <deque>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/scene/node.h"
#include "engine/storage/prefs.h"

namespace lk {

namespace {

// In JSON the separator can only stand inside a string, where the escaped form means the same.
constexpr std::string_view kSeparator = "+++", kEscapedSeparator = R"(\u002b\u002b\u002b)";

Ref<BrokenNetworkLog> sInstance;
std::deque<std::string> sEntries;
Callback<const std::string&> sResend;

}  // namespace

void BrokenNetworkLog::Init(Ref<Node> parent, Callback<const std::string&> resend) {
    if (sInstance) return;
    sResend = std::move(resend);
    sInstance = Node::Create("BrokenNetworkLog", parent)->Add<BrokenNetworkLog>();
}

void BrokenNetworkLog::AddNewLog(std::string json) {
    if (sEntries.size() >= SaveMaxNum) sEntries.pop_front();
    sEntries.push_back(std::move(json));
    // Before the component exists the saved entries have not been read back yet, and saving now
    // would overwrite them.
    if (sInstance) Save();
}

void BrokenNetworkLog::AddNewLog(std::string_view error, const std::string& json) {
    if (error != "400 Bad Request") sResend(json);
}

void BrokenNetworkLog::Save() {
    std::string text;
    for (const std::string& entry : sEntries)
        text.append(Strings::Replace(entry, kSeparator, kEscapedSeparator)).append(kSeparator);
    Prefs::Set(FKKeyName, std::move(text));
    Prefs::Save();
}

std::vector<std::string> BrokenNetworkLog::ReadSaved(std::string_view text) {
    // Save puts a separator after the last entry too; the empty piece behind it is dropped here.
    return Strings::SplitNonEmpty(text, kSeparator);
}

void BrokenNetworkLog::OnCreate() {
    for (std::string& entry : ReadSaved(Prefs::GetString(FKKeyName))) sEntries.push_back(std::move(entry));
}

void BrokenNetworkLog::OnUpdate() {
    if (sEntries.empty() || !sResend || !Network::IsReachable()) return;
    for (int sent = 0; sent < SendNumPer && !sEntries.empty(); ++sent) {
        // Taken out of the queue before the call, so the text stays valid if sResend adds entries,
        // and one added again goes to the back.
        const std::string entry = std::move(sEntries.front());
        sEntries.pop_front();
        if (!entry.empty()) sResend(entry);
    }
    Save();
}

void BrokenNetworkLog::OnPause(bool paused) {
    if (paused) Save();
}

void BrokenNetworkLog::OnDestroy() {
    // Has to come before the clearing, or an empty queue would replace the saved one.
    Save();
    sEntries.clear();
    sResend = nullptr;
}

}  // namespace lk
